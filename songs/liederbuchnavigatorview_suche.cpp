// Finding songs in the songbook tab and bringing them back: the title and
// number search, the full-text search over all songbooks, the history of this
// run, and the jump to a songbook, song and section.
#include "songs/liederbuchnavigatorview.h"

#include "database/database.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Full-text hits.
constexpr int volltextBuchRolle = Qt::UserRole;
// The roles of both kinds of hits must stay distinct, since onSuchergebnisDoppelklick tells the
// kinds apart by which roles an item carries.
constexpr int volltextLiedRolle = Qt::UserRole + 1;
// Title and number hits: the row at the time of the search, the mark of the
// kind, and the song, which is what a double-click selects.
constexpr int trefferZeileRolle = Qt::UserRole + 2;
// Full-text hits do not set this role; reading it there gives an invalid value, which toBool()
// turns into false.
constexpr int trefferArtRolle = Qt::UserRole + 3;
constexpr int trefferLiedRolle = Qt::UserRole + 4;

constexpr int historieGroesse = 50;
// Counted without the ellipsis, so a shortened text has 61 characters.
constexpr int trefferTextLaenge = 60;
constexpr int titelSpalte = 1;

} // namespace

void LiederbuchNavigatorView::suchbereichZeigen(bool sichtbar)
{
    suchergebnisLabel->setVisible(sichtbar);
    sucheZuruecksetzenKnopf->setVisible(sichtbar);
    suchergebnisListe->setVisible(sichtbar);
}

QString LiederbuchNavigatorView::sucheBeginnen(QLineEdit* feld)
{
    // A blank text only clears the results; the area stays as it was.
    suchergebnisListe->clear();
    const QString suchtext = feld->text().trimmed();
    if (!suchtext.isEmpty())
        suchbereichZeigen(true);
    return suchtext;
}

// Searches the table as it stands, not the database. The text may occur anywhere in the number or
// title: "12" also finds number 112.
void LiederbuchNavigatorView::onSucheAusgefuehrt()
{
    const QString suchtext = sucheBeginnen(suchfeld);
    if (suchtext.isEmpty())
        return;

    for (int zeile = 0; zeile < liedTabelle->rowCount(); ++zeile) {
        // Hidden rows are left out, so the search stays within the songs the table currently
        // shows.
        if (liedTabelle->isRowHidden(zeile))
            continue;
        const QTableWidgetItem* nummerZelle = liedTabelle->item(zeile, 0);
        const QTableWidgetItem* titelZelle = liedTabelle->item(zeile, titelSpalte);
        const QString nummer = nummerZelle ? nummerZelle->text() : QString();
        const QString titel = titelZelle ? titelZelle->text() : QString();
        if (!nummer.contains(suchtext, Qt::CaseInsensitive) && !titel.contains(suchtext, Qt::CaseInsensitive))
            continue;
        auto* treffer = new QListWidgetItem(
                nummer.isEmpty() ? titel : QStringLiteral("%1 \u2013 %2").arg(nummer, titel), suchergebnisListe);
        treffer->setData(trefferZeileRolle, zeile);
        treffer->setData(trefferArtRolle, true);
        treffer->setData(trefferLiedRolle, nummerZelle ? nummerZelle->data(Qt::UserRole).toInt() : -1);
    }
    // This item carries none of the roles, so a double-click on it does nothing.
    if (suchergebnisListe->count() == 0)
        suchergebnisListe->addItem(tr("Keine Treffer."));
}

void LiederbuchNavigatorView::onVolltextsucheAusgefuehrt()
{
    const QString suchtext = sucheBeginnen(volltextfeld);
    if (suchtext.isEmpty())
        return;

    // An invalid value means that no category restricts the search. Validity is passed separately
    // because toString() makes an empty string of it, which could not be told from an empty
    // category.
    const QVariant kategorie = kategorieFilter->currentData();
    const QList<LiedSucheErgebnis> treffer =
            datenbank->liederVolltextSuchen(suchtext, kategorie.isValid(), kategorie.toString());
    for (const LiedSucheErgebnis& t : treffer) {
        QString gefunden = t.abschnittText;
        // A text of 75 characters is cut to 60 plus the ellipsis; one of exactly 60 stays whole.
        if (gefunden.size() > trefferTextLaenge)
            gefunden = gefunden.left(trefferTextLaenge) + QChar(0x2026);
        // A negative number stands for a song without one and is not displayed.
        const QString name = t.nummer < 0 ? t.liedTitel
                                          : QStringLiteral("%1 \u2013 %2").arg(QString::number(t.nummer), t.liedTitel);
        const QString text = gefunden.isEmpty() ? QStringLiteral("%1 (%2)").arg(name, t.liederbuchTitel)
                                                : QStringLiteral("%1 (%2): %3").arg(name, t.liederbuchTitel, gefunden);
        auto* eintrag = new QListWidgetItem(text, suchergebnisListe);
        // The songbook is stored along with the song because a hit may belong to another songbook
        // than the one shown.
        eintrag->setData(volltextBuchRolle, t.liederbuchId);
        eintrag->setData(volltextLiedRolle, t.liedId);
    }
    if (treffer.isEmpty())
        suchergebnisListe->addItem(tr("Keine Treffer."));
}

void LiederbuchNavigatorView::onSuchergebnisDoppelklick(QListWidgetItem* item)
{
    if (!item)
        return;
    if (item->data(trefferArtRolle).toBool()) {
        // The song the hit names, wherever it stands now: the row of the
        // search may hold another song after re-sorting or reloading.
        const int zeile = zeileVonLied(item->data(trefferLiedRolle).toInt());
        // The song is not in the table now, perhaps because another songbook was chosen since the
        // search; the selection then stays as it is.
        if (zeile < 0)
            return;
        // Signals stay on, so the change of row reaches the table's slots, unlike in
        // liedUndAbschnittSpringen, which blocks them and reloads the sections itself.
        liedTabelle->setCurrentCell(zeile, titelSpalte);
        liedTabelle->scrollToItem(liedTabelle->item(zeile, titelSpalte));
        abschnittListe->setFocus();
    } else if (item->data(volltextBuchRolle).isValid()) {
        // The hit does not carry the section it was found in, so the jump goes to the song's first
        // section. The check above uses isValid() because toInt() would turn a missing id into 0.
        liedUndAbschnittSpringen(item->data(volltextBuchRolle).toInt(), item->data(volltextLiedRolle).toInt(), 0);
        abschnittListe->setFocus();
    }
}

// Hides the result area too, which a search with a blank text does not do.
void LiederbuchNavigatorView::onSucheZuruecksetzen()
{
    suchfeld->clear();
    volltextfeld->clear();
    suchergebnisListe->clear();
    suchbereichZeigen(false);
}

// Keeps historie and historieListe in step, newest first, so that a list row is also the index of
// its entry. Showing songs A, A, B, A leaves three entries: A, B, A.
void LiederbuchNavigatorView::historieAufnehmen(const LiedAbschnittAnzeige& anzeige)
{
    HistorieEintrag eintrag;
    eintrag.anzeige = anzeige;
    eintrag.liederbuchId = aktuellesLiederbuchId;
    eintrag.liedId = aktuelleLiedId();
    eintrag.abschnittIndex = anzeige.index;

    // Consecutive displays of one song make one entry: the last one shown.
    if (!historie.isEmpty() && historie.first().liedId == eintrag.liedId
        && historie.first().liederbuchId == eintrag.liederbuchId) {
        // The list row can stay, since it names the song and not the section.
        historie.first() = eintrag;
        return;
    }
    historie.prepend(eintrag);
    historieListe->insertItem(0, anzeige.liedTitel);
    while (historie.size() > historieGroesse) {
        historie.removeLast();
        // takeItem() hands the item over to the caller, hence the delete. The 51st entry pushes
        // the oldest out of both lists.
        delete historieListe->takeItem(historieListe->count() - 1);
    }
}

void LiederbuchNavigatorView::onHistorieLeeren()
{
    // Both must be emptied together, because a double-click uses the list row as an index into
    // historie.
    historie.clear();
    historieListe->clear();
}

void LiederbuchNavigatorView::onHistorieDoppelklick(QListWidgetItem* item)
{
    const int zeile = item ? historieListe->row(item) : -1;
    if (zeile < 0 || zeile >= historie.size())
        return;
    // A copy, so the entry stays intact even if the history changes during the jump.
    const HistorieEintrag eintrag = historie.at(zeile);
    liedUndAbschnittSpringen(eintrag.liederbuchId, eintrag.liedId, eintrag.abschnittIndex);
    abschnittListe->setFocus();
    // Sends the stored display instead of calling liveAnzeigen, so it appears as it was then, even
    // if the song was changed or deleted since. The history gains no entry and keeps its order.
    emit liedLiveAnzeigenAngefordert(eintrag.anzeige);
}

// Goes from the outside in: songbook, then song, then section, each step relying on the lists the
// one before has filled. A negative or unknown songbook id keeps the songbook shown.
void LiederbuchNavigatorView::liedUndAbschnittSpringen(int liederbuchId, int liedId, int abschnittIndex)
{
    if (liederbuchId >= 0 && liederbuchId != aktuellesLiederbuchId) {
        const int index = liederbuchAuswahl->findData(liederbuchId);
        if (index >= 0) {
            {
                // While the chooser is quiet none of its slots run, so the id, category filter,
                // song list and buttons are updated by hand below, the id before the reloads.
                const QSignalBlocker sperre(liederbuchAuswahl);
                liederbuchAuswahl->setCurrentIndex(index);
            }
            aktuellesLiederbuchId = liederbuchId;
            kategorieFilterNeuLaden();
            liederNeuLaden();
            aktualisiereBearbeitenButtons();
        }
    }

    const int zeile = zeileVonLied(liedId);
    if (zeile >= 0) {
        {
            // The sections are loaded by the direct call below, not through a signal. That also
            // works when the song's row is already current, in which case no change would be
            // signalled.
            const QSignalBlocker sperre(liedTabelle);
            liedTabelle->setCurrentCell(zeile, titelSpalte);
        }
        abschnitteNeuLaden();
        // The buttons follow the song chosen while the table was quiet.
        aktualisiereBearbeitenButtons();
    }

    if (abschnittIndex >= 0 && abschnittIndex < abschnittListe->count())
        abschnittWaehlen(abschnittIndex);
}

void LiederbuchNavigatorView::aufLiedauswahlSpringen(int liedauswahlId)
{
    int liedId = -1;
    int reihenfolge = -1;
    if (!datenbank->liedauswahlErstePosition(liedauswahlId, &liedId, &reihenfolge))
        return;
    const int liederbuchId = datenbank->liederbuchIdVonLied(liedId);
    if (liederbuchId < 0)
        return;
    // Must come before the search below, because the jump fills logischeAbschnitte with this
    // song's sections.
    liedUndAbschnittSpringen(liederbuchId, liedId, 0);

    int abschnittId = -1;
    // The selection names its first section by its place in the song; this finds the id for it. If
    // place 3 is the section with id 42 and the second logical section holds ids 41 and 42,
    // logischerIndex becomes 1.
    for (const LiedAbschnittInfo& abschnitt : datenbank->liedAbschnitteLaden(liedId)) {
        if (abschnitt.reihenfolge == reihenfolge) {
            abschnittId = abschnitt.id;
            break;
        }
    }
    // Stays 0 when no logical section contains the id, so the tab then shows the song's first
    // section.
    int logischerIndex = 0;
    for (int i = 0; i < logischeAbschnitte.size(); ++i) {
        if (logischeAbschnitte.at(i).abschnittIds.contains(abschnittId)) {
            logischerIndex = i;
            break;
        }
    }
    if (logischerIndex < abschnittListe->count())
        abschnittWaehlen(logischerIndex);
    abschnittListe->setFocus();
}
