// Managing songbooks and songs from the songbook tab. The tab only warns
// before imported content changes; it never refuses.
#include "songs/liederbuchnavigatorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "songs/liederbucheditordialog.h"
#include "songs/liederbuchfragen.h"
#include "songs/liedmeldung.h"
#include "shell/eingabedialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QTableWidget>

#include <functional>

namespace {

// Jumps to a row make the title cell current; the current song depends on the row alone.
constexpr int titelSpalte = 1;

// Asks before deleting; a failed deletion goes through the write channel.
// False when the operator said No.
bool nachFrageLoeschen(QWidget* eltern, Database* datenbank, const QString& titel, const QString& text,
                       const std::function<bool(QString*)>& loeschen)
{
    // Whatever answer is not Yes counts as a refusal, and loeschen is not called.
    if (QMessageBox::question(eltern, titel, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(loeschen(&fehler), titel, fehler);
    // Also true when the deletion failed: the callers then reload and show what the database
    // really holds.
    return true;
}

} // namespace

// Imported means not created by hand. A songbook that the database does not list counts as not
// imported, so the warnings that depend on this are left out.
bool LiederbuchNavigatorView::aktuellesLiederbuchIstImportiert() const
{
    for (const LiederbuchInfo& buch : datenbank->liederbuecherLaden()) {
        if (buch.id == aktuellesLiederbuchId)
            return !buch.manuellErstellt;
    }
    return false;
}

void LiederbuchNavigatorView::onNeuesLiederbuchErstellen()
{
    const int id = neuesLiederbuchErfragen(this, datenbank);
    if (id < 0)
        return;
    // The chooser must contain the new songbook before liederbuchWaehlen can find it. The reload
    // alone would keep the songbook shown before.
    liederbuecherNeuLaden();
    liederbuchWaehlen(id);
}

void LiederbuchNavigatorView::onLiederbuchLoeschen()
{
    if (aktuellesLiederbuchId < 0)
        return;
    QString text = tr("Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?");
    if (aktuellesLiederbuchIstImportiert())
        text += tr("\n\nHinweis: Dieses Liederbuch wurde importiert. Sie sind im Begriff, importierten Inhalt zu "
                   "verändern.");
    // A copy of the id, so the deletion concerns the songbook the question was about, even if the
    // current one changes while the box is open.
    const int id = aktuellesLiederbuchId;
    if (nachFrageLoeschen(this, datenbank, tr("Liederbuch löschen"), text,
                          [this, id](QString* fehler) { return datenbank->liederbuchLoeschen(id, fehler); }))
        liederbuecherNeuLaden();
}

void LiederbuchNavigatorView::onLiederbuchSpracheWaehlen()
{
    if (aktuellesLiederbuchId < 0)
        return;
    // Both lists belong together by index: the dialog returns a name, and its place in namen gives
    // the stored value in werte. A new language needs an entry at the same place in each.
    const QStringList werte = {QString(), QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("gemischt")};
    const QStringList namen = {tr("Nicht festgelegt"), tr("Deutsch (Vers, Refrain …)"),
                               tr("Russisch (Куплет, Припев …)"), tr("Gemischt (je Folie nach Schrift)")};
    // "ru" preselects entry 2. A stored value that is not in the list gives -1, which max() raises
    // to 0, "Nicht festgelegt".
    const int vorher = std::max(0, int(werte.indexOf(datenbank->liederbuchSprache(aktuellesLiederbuchId))));

    bool ok = false;
    const QString gewaehlt = Eingabedialog::auswahl(
            this, tr("Sprache des Liederbuchs"),
            tr("Die Kennungen der Abschnitte (Vers, Refrain, Bridge …) werden in diese Sprache gebracht.\n"
               "Bei „Gemischt“ entscheidet je Folie die Schrift: kyrillischer Text ergibt Куплет/Припев, sonst "
               "Vers/Refrain.\nDer Liedtext selbst bleibt unverändert."),
            namen, vorher, &ok);
    // Cancelling ends here, before anything is written; the returned text alone would not tell it
    // from a choice.
    if (!ok)
        return;
    const QString sprache = werte.value(std::max(0, int(namen.indexOf(gewaehlt))));

    Fehlschlag fehler;
    // The language is stored first, and the labels are corrected after that has succeeded.
    if (!datenbank->schreibmeldung().ergebnis(
                datenbank->liederbuchSpracheSetzen(aktuellesLiederbuchId, sprache, &fehler),
                tr("Sprache des Liederbuchs"), fehler))
        return;
    // Choosing "Nicht festgelegt" stores the setting but leaves the existing labels as they are.
    if (!sprache.isEmpty()) {
        const int geaendert = datenbank->liederbuchKennungenKorrigieren(aktuellesLiederbuchId, &fehler);
        if (!datenbank->schreibmeldung().ergebnis(geaendert, tr("Sprache des Liederbuchs"), fehler))
            return;
        liedMeldungZeigen(this, QMessageBox::Information, tr("Sprache des Liederbuchs"),
                          geaendert == 0 ? tr("Alle Kennungen passen bereits zur gewählten Sprache.")
                                         : tr("Angepasste Kennungen: %1").arg(geaendert));
    }
    // Reached for the unset language too; the failure branches above return before it.
    liederNeuLaden();
    aktualisiereBearbeitenButtons();
}

void LiederbuchNavigatorView::onLiederbuchExportieren()
{
    if (aktuellesLiederbuchId < 0)
        return;
    liederbuchExportierenFragen(this, datenbank, aktuellesLiederbuchId, liederbuchAuswahl->currentText());
}

void LiederbuchNavigatorView::onNeuesLiedErstellen()
{
    if (aktuellesLiederbuchId < 0)
        return;
    // The -1 stands in the place of the song id, where onLiedBearbeiten passes an existing song,
    // and makes the editor start a new one.
    LiederbuchEditorDialog editor(datenbank, aktuellesLiederbuchId, -1, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The editor may have saved into another songbook. The tab then switches to it through the
    // chooser, with signals on, instead of reloading the list shown.
    const int ziel = editor.zielLiederbuchId();
    if (ziel == aktuellesLiederbuchId)
        liederNeuLaden();
    else
        liederbuchWaehlen(ziel);
    // The new song may bring a new category, so the choices are renewed before the filter is
    // applied to the reloaded list.
    kategorieFilterNeuLaden();
    liedlisteNachKategorieFiltern();
    // In an empty table the last row would be -1, so selection and focus are left alone.
    if (liedTabelle->rowCount() > 0) {
        liedTabelle->setCurrentCell(liedTabelle->rowCount() - 1, titelSpalte);
        liedTabelle->setFocus();
    }
}

void LiederbuchNavigatorView::onLiedBearbeiten()
{
    const int liedId = aktuelleLiedId();
    if (liedId < 0)
        return;
    // The message informs without offering a way to cancel; the operator can still leave the
    // editor without saving.
    if (aktuellesLiederbuchIstImportiert())
        liedMeldungZeigen(this, QMessageBox::Information, tr("Importierten Inhalt bearbeiten"),
                          tr("Hinweis: Sie sind im Begriff, ein importiertes Lied zu verändern. Die Änderungen "
                             "werden nur in dieser App gespeichert, nicht in der ursprünglichen Quelldatei."));
    LiederbuchEditorDialog editor(datenbank, aktuellesLiederbuchId, liedId, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    liederNeuLaden();
    kategorieFilterNeuLaden();
    liedlisteNachKategorieFiltern();
    // The row is looked up again by song id, because the reload may have moved the song. If it is
    // no longer in this list, the selection stays as the reload left it and the table still gets
    // the focus.
    const int zeile = zeileVonLied(liedId);
    if (zeile >= 0)
        liedTabelle->setCurrentCell(zeile, titelSpalte);
    liedTabelle->setFocus();
}

void LiederbuchNavigatorView::onLiedLoeschen()
{
    // The id is taken before the question and captured by the deletion, so the song asked about is
    // the one deleted.
    const int liedId = aktuelleLiedId();
    if (liedId < 0)
        return;
    QString text = tr("Dieses Lied wirklich löschen?");
    if (aktuellesLiederbuchIstImportiert())
        text += tr("\n\nHinweis: Dieses Lied stammt aus einem importierten Liederbuch. Sie sind im Begriff, "
                   "importierten Inhalt zu verändern.");
    // After a Yes the song list is reloaded even if the deletion failed; after a No it stays
    // untouched, along with the current selection.
    if (nachFrageLoeschen(this, datenbank, tr("Lied löschen"), text,
                          [this, liedId](QString* fehler) { return datenbank->liedLoeschen(liedId, fehler); }))
        liederNeuLaden();
}
