#include "app/katalogfrage.h"

#include "app/fundbuerofenster.h"
#include "app/oeffnungsbox.h"
#include "app/oeffnungsworte.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A box without a parent opens on the screen under the mouse, which may be
// the projector's: it opens on the operator's (primary) screen, laid out
// to fit it.
int aufBedienbildschirm(Oeffnungsbox& box)
{
    if (QScreen* schirm = QGuiApplication::primaryScreen())
        box.setScreen(schirm);
    return box.exec();
}

} // namespace

Rueckholung::Antwort Katalogfrage::fragen(const Rueckholung::Angebot& angebot)
{
    using Antwort = Rueckholung::Antwort;
    Oeffnungsbox box(QMessageBox::Warning, Oeffnungsworte::zusammenfassung(angebot),
                     Oeffnungsworte::einzelheiten(angebot));
    // What lies in the lost-and-found of this start's copy can be seen
    // before the copy is taken; the copy is not written to then.
    if (angebot.vonDiesemStart && angebot.rettung.gebaut && angebot.rettung.fundbuero > 0) {
        QPushButton* fund = box.knopf(Oeffnungsworte::knopfFundbuero(), QDialogButtonBox::HelpRole, false);
        const QString kopie = angebot.sicherung;
        QObject::connect(fund, &QPushButton::clicked, &box, [&box, kopie] {
            Fundbuerofenster fenster(kopie, true, &box);
            fenster.exec();
        });
    }
    QPushButton* zurueck = box.knopf(Oeffnungsworte::knopfZurueckholen(angebot), QDialogButtonBox::AcceptRole);
    QPushButton* geprueft = angebot.geprueft.isEmpty()
                                    ? nullptr
                                    : box.knopf(Oeffnungsworte::knopfGeprueftZurueckholen(),
                                                QDialogButtonBox::AcceptRole);
    const QString weiterText = Oeffnungsworte::knopfWeiter(angebot.lage);
    QPushButton* weiter = weiterText.isEmpty() ? nullptr : box.knopf(weiterText, QDialogButtonBox::ActionRole);
    QPushButton* beenden = box.knopf(Oeffnungsworte::knopfBeenden(), QDialogButtonBox::RejectRole);
    // The default keeps the most rows: a damaged catalogue that opens
    // holds more than an older backup, unless a copy of all its readable
    // rows (or a sound copy of this start) is offered.
    const bool katalogHaeltMehr = angebot.lage == Rueckholung::Lage::Beschaedigt && !angebot.vonDiesemStart
                                  && !angebot.ausRohkopie;
    // A copy that differs from the damaged catalogue is taken only by a
    // choice made after reading what it lacks and holds beyond it.
    if (Oeffnungsworte::kopieWeichtAb(angebot))
        box.standard(beenden);
    else
        box.standard(katalogHaeltMehr && weiter ? weiter : zurueck);
    // Escape and closing the box end, which changes nothing.
    aufBedienbildschirm(box);
    if (box.geklickt() == zurueck)
        return Antwort::Zurueckholen;
    if (geprueft && box.geklickt() == geprueft)
        return Antwort::GeprueftZurueckholen;
    if (weiter && box.geklickt() == weiter)
        return Antwort::WeiterBenutzen;
    return Antwort::Beenden;
}

void Katalogfrage::scheitern(const Rueckholung::Scheitern& scheitern, const QString& datenbankpfad)
{
    // A few lines: a message box of its own fits every screen.
    QWidget anker;
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        anker.setGeometry(schirm->availableGeometry());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumenvia"),
                    Oeffnungsworte::scheitern(scheitern, datenbankpfad), QMessageBox::Ok, &anker);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
