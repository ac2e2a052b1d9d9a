/*
 * Turns a failed full check of a backup into a log entry and a lasting note in the window's status
 * bar. melden is the entry: it logs the finding, then either hands damaged full-text indexes to
 * the rebuild or adds a note with a button. That button opens a non-modal box, from which a rescue
 * can be noted for the next start and the window closed. The finding is copied into the button
 * handlers, because they run long after melden has returned. Object names serve as the mark that a
 * note is already there.
 */
#include "app/vollpruefungshinweis.h"

#include "app/betriebsprotokoll.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "app/tabellenbereich.h"
#include "app/volltextpflege.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

// Several damaged tables of one part collapse into one name, as namen drops repeats; an empty
// table list joins to an empty string, which the callers use to choose the wording without a list.
QString Vollpruefungshinweis::betroffen(const Sicherungspruefung::Befund& befund)
{
    return Tabellenbereich::namen(befund.tabellen).join(QStringLiteral(", "));
}

QString Vollpruefungshinweis::zeile(const Sicherungspruefung::Befund& befund)
{
    const QString teile = betroffen(befund);
    return teile.isEmpty() ? tr("Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden. Die "
                                "Veranstaltung kann weiterlaufen.")
                           : tr("Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden (betroffen: %1). "
                                "Die Veranstaltung kann weiterlaufen.")
                                     .arg(teile);
}

// Built from blank-line separated paragraphs: what was found, that the event can go on, which
// backup passed, and what to do afterwards. Only the first and third depend on the arguments.
QString Vollpruefungshinweis::text(const Sicherungspruefung::Befund& befund, const QString& geprueft)
{
    const QString teile = betroffen(befund);
    QString text = teile.isEmpty()
                           ? tr("Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden, die die Prüfung "
                                "beim Start nicht sieht. Ein Teil der Daten kann fehlen oder einen älteren Stand "
                                "zeigen.")
                           : tr("Die Prüfung im Hintergrund hat Fehler in der Datenbank gefunden, die die Prüfung "
                                "beim Start nicht sieht. Betroffen: %1. Dort können Einträge fehlen oder einen "
                                "älteren Stand zeigen.")
                                     .arg(teile);
    text += QStringLiteral("\n\n")
            + tr("Die Veranstaltung kann weiterlaufen: Lumenvia ändert von sich aus nichts an der Datenbank, und "
                 "was der Beamer zeigt, bleibt, wie es ist.");
    text += QStringLiteral("\n\n");
    // The backup's time is read from `geprueft` only in the second branch, so an empty value never
    // reaches sicherungszeit.
    text += geprueft.isEmpty() ? tr("Keine Sicherung hat die vollständige Prüfung bisher bestanden.")
                               : tr("Die Sicherung vom %1 hat die vollständige Prüfung bestanden. Lumenvia behält "
                                    "sie, bis die Datenbank wieder fehlerfrei ist.")
                                         .arg(Rueckholung::sicherungszeit(geprueft));
    text += QStringLiteral("\n\n")
            + tr("Wenn die Veranstaltung vorbei ist: Mit „Beenden und beim nächsten Start retten“ baut Lumenvia "
                 "beim nächsten Start aus den lesbaren Daten und den Sicherungen eine unbeschädigte Kopie und "
                 "bietet Ihnen diese oder die geprüfte Sicherung an.");
    return text;
}

QWidget* Vollpruefungshinweis::einzelheitenZeigen(QMainWindow* fenster, const QString& datenordner,
                                                  const Sicherungspruefung::Befund& befund, const QString& geprueft)
{
    // The window owns the box, so the box cannot outlive it; WA_DeleteOnClose frees it earlier, as
    // soon as it is closed. Callers that keep the returned pointer need a QPointer.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lumenvia"), text(befund, geprueft),
                                QMessageBox::NoButton, fenster);
    box->setObjectName(QStringLiteral("vollpruefungEinzelheiten"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Names of unknown tables can be part of the text; as plain text they are shown literally and
    // not read as markup.
    box->setTextFormat(Qt::PlainText);
    // Opened by the operator, yet never modal: the live keys of the window
    // behind it keep working.
    box->setWindowModality(Qt::NonModal);
    QPushButton* retten = box->addButton(tr("Beenden und beim nächsten Start retten"), QMessageBox::AcceptRole);
    QPushButton* spaeter = box->addButton(tr("Später"), QMessageBox::RejectRole);
    // Enter, as the box opens, and Esc both lead to the button that changes nothing, so a stray
    // key does not end the program during an event.
    box->setDefaultButton(spaeter);
    box->setEscapeButton(spaeter);
    // `fenster` is the context object: the connection ends with the window, so the handler cannot
    // run on a destroyed one.
    QObject::connect(box, &QMessageBox::buttonClicked, fenster,
                     [box, retten, fenster, datenordner, befund](QAbstractButton* knopf) {
                         if (knopf != retten)
                             return;
                         // The rescue is noted before anything closes, since closing the window
                         // may end the program.
                         Sicherungspruefung::rettungVormerken(datenordner, befund);
                         box->close();
                         fenster->close();
                     });
    box->show();
    return box;
}

void Vollpruefungshinweis::melden(QMainWindow* fenster, const QString& datenordner, const QString& datenbankpfad,
                                  const QString& sicherung, const Sicherungspruefung::Befund& befund,
                                  Volltextpflege* pflege)
{
    // Without a backup there is nothing the verdict could refer to; any verdict other than
    // Fehlerhaft ends here too, without a log entry.
    if (sicherung.isEmpty() || befund.urteil != Sicherungspruefung::Urteil::Fehlerhaft)
        return;
    // Logged before the branches below, so SQLite's own lines are kept even when there is no
    // window or a note is already shown.
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenbank"),
                                 QStringLiteral("Vollständige Prüfung der Sicherung %1: SQLite meldet: %2")
                                         .arg(QDir::toNativeSeparators(sicherung),
                                              Sicherungspruefung::befundZeile(befund)));
    // The label is connected before erneuern is called, so it sees the first change of state.
    // Without a `pflege` even a finding in full-text indexes alone gets the general note. Without
    // a window the rebuild still starts, only its label is left out.
    const QStringList volltexte = Sicherungspruefung::nurVolltexte(befund);
    if (pflege && !volltexte.isEmpty()) {
        volltextMelden(fenster, pflege);
        pflege->erneuern(volltexte);
        return;
    }
    const QString geprueft = Sicherungspruefung::neuesteVollHeile(datenordner, sicherung);
    // One note per window: a later finding leaves the first note and its details as they are.
    if (!fenster || fenster->findChild<QWidget*>(QStringLiteral("vollpruefungHinweis")))
        return;
    // A note that stays for the run (passing messages do not cover it); its
    // button never takes the focus from where the operator works.
    auto* hinweis = new QWidget(fenster->statusBar());
    hinweis->setObjectName(QStringLiteral("vollpruefungHinweis"));
    auto* reihe = new QHBoxLayout(hinweis);
    reihe->setContentsMargins(0, 0, 0, 0);
    auto* worte = new QLabel(zeile(befund), hinweis);
    worte->setObjectName(QStringLiteral("vollpruefungZeile"));
    worte->setWordWrap(false);
    auto* knopf = new QPushButton(tr("Einzelheiten …"), hinweis);
    knopf->setObjectName(QStringLiteral("vollpruefungKnopf"));
    knopf->setFocusPolicy(Qt::NoFocus);
    reihe->addWidget(worte);
    reihe->addWidget(knopf);
    // Shared by all clicks, as the handler needs a place that outlasts each call. The QPointer
    // turns null when the box deletes itself on closing: a click while it is open raises it, the
    // next one after that builds a new box.
    auto offen = std::make_shared<QPointer<QWidget>>();
    QObject::connect(knopf, &QPushButton::clicked, fenster, [fenster, datenordner, befund, geprueft, offen] {
        if (*offen) {
            (*offen)->raise();
            return;
        }
        *offen = einzelheitenZeigen(fenster, datenordner, befund, geprueft);
    });
    fenster->statusBar()->addPermanentWidget(hinweis);
}

void Vollpruefungshinweis::volltextMelden(QMainWindow* fenster, Volltextpflege* pflege)
{
    if (!fenster || fenster->findChild<QWidget*>(QStringLiteral("volltextHinweis")))
        return;
    auto* zeile = new QLabel(fenster->statusBar());
    zeile->setObjectName(QStringLiteral("volltextHinweis"));
    zeile->setWordWrap(false);
    // An empty line hides the label, so it takes no room in the status bar while the rebuild is at
    // rest.
    const auto folgen = [zeile, pflege] {
        zeile->setText(pflege->zeile());
        zeile->setVisible(!zeile->text().isEmpty());
    };
    // The label is the context object, so the connection goes with it and the captured pointer is
    // not used after its end.
    QObject::connect(pflege, &Volltextpflege::standGeaendert, zeile, folgen);
    fenster->statusBar()->addPermanentWidget(zeile);
    // The signal reports changes only; this call shows the state that already holds. It comes
    // after addPermanentWidget, which would show a label hidden before.
    folgen();
}
