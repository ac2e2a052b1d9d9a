#include "app/katalogfrage.h"

#include "app/oeffnungsworte.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// A box without a parent opens on the screen under the mouse, which may be
// the projector's: it opens centred over the operator's (primary) screen.
QWidget* aufBedienbildschirm(QWidget& anker)
{
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        anker.setGeometry(schirm->availableGeometry());
    return &anker;
}

} // namespace

Rueckholung::Antwort Katalogfrage::fragen(const Rueckholung::Angebot& angebot)
{
    using Antwort = Rueckholung::Antwort;
    QWidget anker;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumenvia"), Oeffnungsworte::frage(angebot),
                    QMessageBox::NoButton, aufBedienbildschirm(anker));
    box.setTextFormat(Qt::PlainText);
    QPushButton* zurueck = box.addButton(Oeffnungsworte::knopfZurueckholen(), QMessageBox::AcceptRole);
    QPushButton* geprueft =
            angebot.geprueft.isEmpty()
                    ? nullptr
                    : box.addButton(Oeffnungsworte::knopfGeprueftZurueckholen(), QMessageBox::AcceptRole);
    const QString weiterText = Oeffnungsworte::knopfWeiter(angebot.lage);
    QPushButton* weiter = weiterText.isEmpty() ? nullptr : box.addButton(weiterText, QMessageBox::ActionRole);
    QPushButton* beenden = box.addButton(Oeffnungsworte::knopfBeenden(), QMessageBox::RejectRole);
    // The default keeps the most rows: a damaged catalogue that opens
    // holds more than an older backup, unless a copy of all its readable
    // rows (or a sound copy of this start) is offered.
    const bool katalogHaeltMehr = angebot.lage == Rueckholung::Lage::Beschaedigt && !angebot.vonDiesemStart
                                  && !angebot.ausRohkopie;
    // A copy that differs from the damaged catalogue is taken only by a
    // choice made after reading what it lacks and holds beyond it.
    if (Oeffnungsworte::kopieWeichtAb(angebot))
        box.setDefaultButton(beenden);
    else
        box.setDefaultButton(katalogHaeltMehr && weiter ? weiter : zurueck);
    box.setEscapeButton(beenden);
    box.exec();
    if (box.clickedButton() == zurueck)
        return Antwort::Zurueckholen;
    if (geprueft && box.clickedButton() == geprueft)
        return Antwort::GeprueftZurueckholen;
    if (weiter && box.clickedButton() == weiter)
        return Antwort::WeiterBenutzen;
    return Antwort::Beenden;
}

void Katalogfrage::scheitern(const Rueckholung::Scheitern& scheitern, const QString& datenbankpfad)
{
    QWidget anker;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumenvia"),
                    Oeffnungsworte::scheitern(scheitern, datenbankpfad), QMessageBox::Ok, aufBedienbildschirm(anker));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
