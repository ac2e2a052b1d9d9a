// The context menu of the Bible tab's translation list: a new abbreviation,
// or deleting the translation.
#include "bible/bibeltextnavigatorview.h"

#include "bible/bibeluebersetzungenverwaltendialog.h"
#include "calendar/klartext.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/kuerzelherkunft.h"
#include "shell/meldungstitel.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

// The position counts in the coordinates of the list's viewport, as both itemAt and the mapping to
// the screen below take it. A click beside the rows hits no item and opens no menu.
void BibeltextNavigatorView::onUebersetzungKontextmenue(const QPoint& pos)
{
    const QListWidgetItem* item = uebersetzungsListe->itemAt(pos);
    if (!item || !datenbank)
        return;
    const int werkId = item->data(Qt::UserRole).toInt();
    // The row's own text stands in as the title if the loaded translations no longer hold this id;
    // the abbreviation then stays empty.
    QString titel = item->text();
    QString kuerzel;
    for (const BibeltextWerkInfo& werk : datenbank->bibeltextWerkeLaden()) {
        if (werk.id == werkId) {
            titel = werk.titel;
            kuerzel = werk.kuerzel;
            break;
        }
    }

    QMenu menue(this);
    const QAction* bearbeiten = menue.addAction(tr("Kürzel bearbeiten..."));
    const QAction* loeschen = menue.addAction(tr("Übersetzung löschen"));
    const QAction* gewaehlt = menue.exec(uebersetzungsListe->viewport()->mapToGlobal(pos));
    // A menu closed without a choice returns null, which matches neither action, so nothing
    // happens.
    if (gewaehlt == bearbeiten)
        kuerzelBearbeiten(werkId, titel, kuerzel);
    else if (gewaehlt == loeschen)
        uebersetzungLoeschen(werkId, titel);
}

void BibeltextNavigatorView::kuerzelBearbeiten(int werkId, const QString& titel, const QString& kuerzel)
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Kürzel bearbeiten"));
    dialog.setLabelText(tr("Kürzel für \"%1\" (erscheint z. B. als \"ZQU, Sprüche 7,1-3\"):").arg(titel));
    // The title comes from an imported file: markup in it stays visible.
    if (auto* beschriftung = dialog.findChild<QLabel*>())
        beschriftung->setTextFormat(Qt::PlainText);
    dialog.setTextValue(kuerzel);
    Meldungstitel::einpassen(&dialog);
    // The dialog keeps what the operator typed until it is stored.
    int wiederverbunden = 0;
    // Each round shows the same dialog object again, so a failed write brings the operator back to
    // the typed text. The loop ends on cancel, on empty input or once the abbreviation is stored.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString neu = dialog.textValue().trimmed();
        // Blanks alone count as empty and end the dialog like a cancel, so an abbreviation can be
        // replaced here but not removed.
        if (neu.isEmpty())
            return;
        Fehlschlag fehler;
        if (datenbank->schreibmeldung().ergebnis(datenbank->bibeltextWerkKuerzelSetzen(werkId, neu, &fehler,
                                                                                       KuerzelHerkunft::Nutzer,
                                                                                       &wiederverbunden),
                                                 tr("Kürzel „%1“").arg(neu), fehler))
            break;
    }
    // Reached only after a successful write. The list is reloaded before the notice about
    // reconnected entries, which would otherwise hold the reload up until it is closed.
    werkeNeuLaden();
    if (wiederverbunden > 0)
        klartext::meldung(this, QMessageBox::Information, tr("Kürzel bearbeiten"),
                          BibeluebersetzungenVerwaltenDialog::wiederverbundenText(wiederverbunden));
}

void BibeltextNavigatorView::uebersetzungLoeschen(int werkId, const QString& titel)
{
    // The count is taken before the question because it chooses the wording: none, one or several
    // entries that use the translation.
    const int verwendungen = datenbank->bibeltextWerkVerwendungen(werkId);
    if (!klartext::frage(this, QMessageBox::Question, tr("Übersetzung löschen"),
                         BibeluebersetzungenVerwaltenDialog::loeschfrage(titel, verwendungen)))
        return;
    Fehlschlag fehler;
    // After a failed delete the list is left as it was; only a successful one reloads it.
    if (!datenbank->schreibmeldung().ergebnis(datenbank->bibeltextWerkLoeschen(werkId, &fehler),
                                              tr("Löschen von „%1“").arg(titel), fehler))
        return;
    werkeNeuLaden();
}
