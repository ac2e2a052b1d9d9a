// The chapter and verse lists of the Bible tab, the chapter strip that grows
// and trims itself while the operator scrolls, and restoring a place.
#include "bible/bibeltextnavigatorview.h"

#include "database/database.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Above this many verse rows the strip drops chapters at its far end.
constexpr int hoechstVerszeilen = 400;
// Trimming stops at this many chapters even above the row limit, which leaves room for a chapter
// and both its neighbours.
constexpr int mindestKapitel = 3;
// Stands for the topmost visible row.
const QPoint obenImViewport(4, 1);

} // namespace

void BibeltextNavigatorView::onBuchGewechselt(int)
{
    kapitelNeuLaden();
}

// The row argument is not needed, as verseNeuLaden reads the current chapter from the list itself.
void BibeltextNavigatorView::onKapitelGewechselt(int)
{
    verseNeuLaden();
}

// Signals stay blocked while rows come and go, so no handler loads chapters from a half-filled
// list. The work is remembered in buchListeWerk, which lets positionWiederherstellen skip a
// needless refill. Choosing a current row is left to the caller.
void BibeltextNavigatorView::buchListeFuellen(int werk)
{
    const QSignalBlocker sperre(buchListe);
    buchListe->clear();
    if (werk >= 0 && datenbank) {
        for (const BuchInfo& info : datenbank->buecherLaden(werk)) {
            auto* item = new QListWidgetItem(info.name, buchListe);
            item->setData(Qt::UserRole, info.standardBuchnummer);
        }
    }
    buchListeWerk = werk;
    buchListe->setFixedWidth(breiteFuerListeninhalt(buchListe, 80, 40));
}

// Works like buchListeFuellen but depends on aktuellesBuch, which must be set before. Work and
// book are both remembered, because the same work has other chapters in another book.
void BibeltextNavigatorView::kapitelListeFuellen(int werk)
{
    const QSignalBlocker sperre(kapitelListe);
    kapitelListe->clear();
    if (werk >= 0 && aktuellesBuch > 0 && datenbank) {
        for (int kapitel : datenbank->anzeigeKapitelnummernLaden(werk, aktuellesBuch)) {
            auto* item = new QListWidgetItem(QString::number(kapitel), kapitelListe);
            item->setData(Qt::UserRole, kapitel);
        }
    }
    kapitelListeWerk = werk;
    kapitelListeBuch = aktuellesBuch;
    kapitelListe->setFixedWidth(breiteFuerListeninhalt(kapitelListe, 40, 30));
}

// Takes the book from the list and starts at its first chapter. Without a current book
// aktuellesBuch becomes 0, which empties the chapter list and, through verseNeuLaden, the verses.
// With verseLaden false the verse list keeps its old rows until the caller loads them.
void BibeltextNavigatorView::kapitelNeuLaden(bool verseLaden)
{
    const QListWidgetItem* buch = buchListe->currentItem();
    aktuellesBuch = buch ? buch->data(Qt::UserRole).toInt() : 0;
    kapitelListeFuellen(aktuellesReferenzWerk());
    if (kapitelListe->count() > 0) {
        // Row 0 is set silently, since the change handler would load the verses here and the call
        // below would do it again.
        const QSignalBlocker sperre(kapitelListe);
        kapitelListe->setCurrentRow(0);
    }
    if (verseLaden)
        verseNeuLaden();
}

void BibeltextNavigatorView::verseNeuLaden()
{
    const QListWidgetItem* kapitelItem = kapitelListe->currentItem();
    aktuellesKapitel = kapitelItem ? kapitelItem->data(Qt::UserRole).toInt() : 0;
    const int werk = aktuellesReferenzWerk();
    if (kapitelstreifen && werk >= 0) {
        if (aktuellesBuch > 0 && aktuellesKapitel > 0) {
            // A chapter already in the strip is only scrolled to. Work and book must match too,
            // because the same chapter number occurs in other books.
            if (streifenWerk == werk && streifenBuch == aktuellesBuch && streifenKapitel.contains(aktuellesKapitel)) {
                if (QListWidgetItem* kopf = kapitelKopf(aktuellesKapitel)) {
                    versListe->scrollToItem(kopf, QAbstractItemView::PositionAtTop);
                    kapitelMarkierungSetzen(aktuellesKapitel);
                }
            } else {
                streifenAufbauen(aktuellesKapitel);
            }
            return;
        }
        // Work -1 and book 0 mark the strip as belonging to nothing, so the next valid chapter is
        // built afresh instead of being looked for in an empty list.
        versListe->clear();
        streifenKapitel.clear();
        streifenWerk = -1;
        streifenBuch = 0;
        return;
    }
    versListe->clear();
    streifenKapitel.clear();
    streifenWerk = -1;
    streifenBuch = 0;
    if (werk < 0 || aktuellesBuch < 1 || aktuellesKapitel < 1 || !datenbank)
        return;
    const QList<AnzeigeVersInfo> verse = datenbank->anzeigeVerseLaden(werk, aktuellesBuch, aktuellesKapitel);
    for (const AnzeigeVersInfo& vers : verse)
        verszeileAnhaengen(vers, versListe->count());
}

// Inserts at the given row, which need not be the end. The item is created without a parent so
// that insertItem can place it there and the list then owns it. It carries the display numbers for
// labels and references and the stored numbers for finding the verse again.
void BibeltextNavigatorView::verszeileAnhaengen(const AnzeigeVersInfo& vers, int zeile)
{
    auto* item = new QListWidgetItem(tr("%1: %2").arg(QString::number(vers.anzeigeVersnummer), vers.text));
    item->setData(AnzeigeVersRolle, vers.anzeigeVersnummer);
    item->setData(KapitelRolle, vers.kapitelnummer);
    item->setData(VersRolle, vers.versnummer);
    item->setData(AnzeigeKapitelRolle, vers.anzeigeKapitelnummer);
    versListe->insertItem(zeile, item);
}

// Accepts null and answers false, so verszeileAb can test a row that does not exist.
bool BibeltextNavigatorView::istVerszeile(const QListWidgetItem* item)
{
    if (!item || item->data(KapitelzeileRolle).toBool())
        return false;
    return item->data(AnzeigeVersRolle).isValid();
}

// Both roles are checked because verse rows carry the display chapter as well. The result is null
// when the chapter is not loaded.
QListWidgetItem* BibeltextNavigatorView::kapitelKopf(int kapitel) const
{
    for (int i = 0; i < versListe->count(); ++i) {
        QListWidgetItem* item = versListe->item(i);
        if (item->data(KapitelzeileRolle).toBool() && item->data(AnzeigeKapitelRolle).toInt() == kapitel)
            return item;
    }
    return nullptr;
}

// Step 0 only tests the start row. Otherwise the search moves by the step and passes over chapter
// rows: with one at row 5 between verses, start 5 gives 6 for step 1 and 4 for step -1. It returns
// -1 when the list ends first.
int BibeltextNavigatorView::verszeileAb(int start, int schritt) const
{
    if (schritt == 0)
        return istVerszeile(versListe->item(start)) ? start : -1;
    for (int zeile = start; zeile >= 0 && zeile < versListe->count(); zeile += schritt) {
        if (istVerszeile(versListe->item(zeile)))
            return zeile;
    }
    return -1;
}

// The old selection is cleared first so that the jump leaves just this verse selected. In strip
// mode the verse may lie in another chapter, so the chapter mark follows it.
void BibeltextNavigatorView::zuVerszeileSpringen(QListWidgetItem* item)
{
    if (!item)
        return;
    versListe->clearSelection();
    item->setSelected(true);
    versListe->setCurrentItem(item);
    versListe->scrollToItem(item, QAbstractItemView::EnsureVisible);
    if (kapitelstreifen)
        kapitelMarkierungSetzen(item->data(AnzeigeKapitelRolle).toInt());
}

// Paging forward starts from the last selected row and paging back from the first: rows 3 to 5
// give 5 or 3. Without a selection the current row counts, which is -1 when there is none.
int BibeltextNavigatorView::blaetterAusgangspunkt(bool vorwaerts) const
{
    const QList<QListWidgetItem*> gewaehlt = versListe->selectedItems();
    if (gewaehlt.isEmpty())
        return versListe->currentRow();
    int ergebnis = vorwaerts ? -1 : versListe->count();
    for (const QListWidgetItem* item : gewaehlt) {
        const int zeile = versListe->row(item);
        ergebnis = vorwaerts ? std::max(ergebnis, zeile) : std::min(ergebnis, zeile);
    }
    return ergebnis;
}

// The strip finds neighbours by position in this list, not by adding one to the number, so in 1,
// 2, 4 the chapter after 2 is 4.
QList<int> BibeltextNavigatorView::buchKapitel() const
{
    QList<int> kapitel;
    for (int i = 0; i < kapitelListe->count(); ++i)
        kapitel.append(kapitelListe->item(i)->data(Qt::UserRole).toInt());
    return kapitel;
}

// Moves the mark in the chapter list without loading or scrolling any verses. A chapter the list
// does not hold leaves both the mark and aktuellesKapitel as they were.
void BibeltextNavigatorView::kapitelMarkierungSetzen(int kapitel)
{
    int zeile = -1;
    for (int i = 0; i < kapitelListe->count(); ++i) {
        if (kapitelListe->item(i)->data(Qt::UserRole).toInt() == kapitel) {
            zeile = i;
            break;
        }
    }
    if (zeile < 0)
        return;
    aktuellesKapitel = kapitel;
    if (kapitelListe->currentRow() != zeile) {
        // A row change with signals on would run verseNeuLaden, which scrolls to the chapter row
        // and would pull the text away from where the operator is reading. The former blocking
        // state is put back afterwards, so an outer block survives.
        const bool vorher = kapitelListe->blockSignals(true);
        kapitelListe->setCurrentRow(zeile);
        kapitelListe->scrollToItem(kapitelListe->item(zeile), QAbstractItemView::EnsureVisible);
        kapitelListe->blockSignals(vorher);
    }
}

QListWidgetItem* BibeltextNavigatorView::obersteZeile() const
{
    return versListe->itemAt(obenImViewport);
}

void BibeltextNavigatorView::kapitelMarkierungNachziehen()
{
    if (const QListWidgetItem* oben = obersteZeile())
        kapitelMarkierungSetzen(oben->data(AnzeigeKapitelRolle).toInt());
}

// An end counts as reached half a view before it comes into sight. Positions are relative to the
// viewport: at a height of 600 the first row's bottom must be below -300, or the last row's top
// above 900, so rows are added before the operator meets the end.
bool BibeltextNavigatorView::randErreicht(bool oben) const
{
    if (versListe->count() == 0)
        return false;
    const int hoehe = std::max(1, versListe->viewport()->height());
    const int haelfte = hoehe / 2;
    if (oben)
        return versListe->visualItemRect(versListe->item(0)).bottom() > -haelfte;
    return versListe->visualItemRect(versListe->item(versListe->count() - 1)).top() < hoehe + haelfte;
}

// Reads from streifenWerk and streifenBuch, which must be set before the call. At row 0 with three
// verses the chapter row lands at 0, the verses at 1 to 3, and the result is 4. A chapter without
// verses still gets its chapter row.
int BibeltextNavigatorView::kapitelZeilenEinfuegen(int kapitel, int zeile)
{
    const QList<AnzeigeVersInfo> verse = datenbank && streifenWerk >= 0
            ? datenbank->anzeigeVerseLaden(streifenWerk, streifenBuch, kapitel)
            : QList<AnzeigeVersInfo>();
    // Seen only by the operator: the output never shows chapter rows.
    auto* kopf = new QListWidgetItem(QStringLiteral("%1 %2").arg(kapitelLabel->text(), QString::number(kapitel)));
    kopf->setData(AnzeigeKapitelRolle, kapitel);
    kopf->setData(KapitelzeileRolle, true);
    // Leaving out the selectable flag keeps chapter rows out of the selection, and so out of the
    // copied text.
    kopf->setFlags(Qt::ItemIsEnabled);
    kopf->setTextAlignment(Qt::AlignCenter);
    QFont schrift = versListe->font();
    schrift.setWeight(QFont::Bold);
    kopf->setFont(schrift);
    kopf->setToolTip(tr("Kapitelgrenze – nur in der Bedienung sichtbar, nicht auf dem Beamer."));
    versListe->insertItem(zeile, kopf);
    for (int i = 0; i < verse.size(); ++i)
        verszeileAnhaengen(verse.at(i), zeile + 1 + i);
    return 1 + static_cast<int>(verse.size());
}

void BibeltextNavigatorView::kapitelZeilenEntfernen(int kapitel)
{
    // Runs from the end because taking a row shifts the ones after it. takeItem hands the item
    // over, so it is deleted here. Chapter row and verses carry the same chapter role and go
    // together.
    for (int i = versListe->count() - 1; i >= 0; --i) {
        if (versListe->item(i)->data(AnzeigeKapitelRolle).toInt() == kapitel)
            delete versListe->takeItem(i);
    }
    streifenKapitel.removeAll(kapitel);
}

// obenVorher must be measured before the rows change, and the anchor must still be in the list.
void BibeltextNavigatorView::ankerOben(QListWidgetItem* anker, int obenVorher)
{
    // Puts the anchor back where it was in the view, so the rows the
    // operator reads do not jump when rows are inserted or removed above them.
    versListe->doItemsLayout();
    versListe->scrollToItem(anker, QAbstractItemView::PositionAtTop);
    // The bar counts pixels only in this mode. An anchor whose top stood at -12 is first put at 0,
    // then the bar moves 12 further and the top is at -12 again. When the bar counts rows, the
    // anchor simply stays at the top.
    if (versListe->verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        QScrollBar* leiste = versListe->verticalScrollBar();
        leiste->setValue(leiste->value() - obenVorher);
    }
}

// Builds the strip from the chapter and its direct neighbours. streifenInArbeit is held meanwhile,
// so the scrolling caused here does not make onVersListeGescrollt extend a half-built strip.
void BibeltextNavigatorView::streifenAufbauen(int kapitel)
{
    streifenInArbeit = true;
    versListe->clear();
    streifenKapitel.clear();
    streifenWerk = aktuellesReferenzWerk();
    streifenBuch = aktuellesBuch;
    const QList<int> alle = buchKapitel();
    const int n = static_cast<int>(alle.indexOf(kapitel));
    // The flag has to be released on this way out too, otherwise the strip would never grow again.
    if (n < 0 || streifenWerk < 0 || streifenBuch < 1) {
        streifenInArbeit = false;
        return;
    }
    // The bounds are clamped to the book: of five chapters, index 2 loads 1 to 3, while index 0
    // loads only 0 and 1.
    for (int i = std::max(0, n - 1); i <= std::min(n + 1, static_cast<int>(alle.size()) - 1); ++i) {
        kapitelZeilenEinfuegen(alle.at(i), versListe->count());
        streifenKapitel.append(alle.at(i));
    }
    versListe->doItemsLayout();
    if (QListWidgetItem* kopf = kapitelKopf(kapitel))
        versListe->scrollToItem(kopf, QAbstractItemView::PositionAtTop);
    streifenInArbeit = false;
    // Comes after the flag is released, because streifenErweitern refuses to work while it is set.
    // The mark is set last, so scrolling during the filling cannot leave another chapter marked.
    streifenAuffuellen();
    kapitelMarkierungSetzen(kapitel);
}

// Adds the one chapter next to the given end. False means nothing was added: the strip is empty or
// busy, or the book ends there.
bool BibeltextNavigatorView::streifenErweitern(bool oben)
{
    if (streifenKapitel.isEmpty() || streifenInArbeit)
        return false;
    const QList<int> alle = buchKapitel();
    const int ende = oben ? streifenKapitel.first() : streifenKapitel.last();
    const int n = static_cast<int>(alle.indexOf(ende));
    const int neuIndex = oben ? n - 1 : n + 1;
    // The test of n matters when growing downwards: an end chapter missing from the list gives -1,
    // and n + 1 would wrongly point to the first chapter.
    if (n < 0 || neuIndex < 0 || neuIndex >= alle.size())
        return false;
    const int neu = alle.at(neuIndex);
    streifenInArbeit = true;
    if (oben) {
        // Rows inserted above push everything down, so the topmost visible row and its offset are
        // noted first and restored afterwards. Appending below moves nothing in view and needs no
        // anchor.
        QListWidgetItem* anker = obersteZeile();
        const int obenVorher = anker ? versListe->visualItemRect(anker).top() : 0;
        kapitelZeilenEinfuegen(neu, 0);
        streifenKapitel.prepend(neu);
        versListe->doItemsLayout();
        if (anker)
            ankerOben(anker, obenVorher);
    } else {
        kapitelZeilenEinfuegen(neu, versListe->count());
        streifenKapitel.append(neu);
        versListe->doItemsLayout();
    }
    // Trims the end opposite to the growth, still under the flag because removing rows can scroll
    // the list.
    streifenBegrenzen(oben);
    streifenInArbeit = false;
    return true;
}

// Counts again after each removal. Four chapters of 150 verses make 600 rows, so one goes; the
// remaining three hold 450, still above the limit, but mindestKapitel ends the loop.
void BibeltextNavigatorView::streifenBegrenzen(bool oben)
{
    while (streifenKapitel.size() > mindestKapitel) {
        int verszeilen = 0;
        for (int i = 0; i < versListe->count(); ++i)
            verszeilen += istVerszeile(versListe->item(i)) ? 1 : 0;
        if (verszeilen <= hoechstVerszeilen)
            return;
        const int kapitel = oben ? streifenKapitel.last() : streifenKapitel.first();
        // The operator's selection and current row are never dropped.
        for (const QListWidgetItem* item : versListe->selectedItems()) {
            // Gives up instead of trying the next chapter, since removing one from the middle
            // would tear a hole into the strip.
            if (item->data(AnzeigeKapitelRolle).toInt() == kapitel)
                return;
        }
        if (const QListWidgetItem* aktuell = versListe->currentItem();
            aktuell && aktuell->data(AnzeigeKapitelRolle).toInt() == kapitel)
            return;
        // After growth at the top the last chapter goes. Its rows lie below the others, so nothing
        // above them shifts.
        if (oben) {
            kapitelZeilenEntfernen(kapitel);
            continue;
        }
        QListWidgetItem* anker = obersteZeile();
        // An anchor inside the chapter being removed would be deleted with it and must not be used
        // afterwards, so this case goes without one.
        if (!anker || anker->data(AnzeigeKapitelRolle).toInt() == kapitel) {
            kapitelZeilenEntfernen(kapitel);
            continue;
        }
        const int obenVorher = versListe->visualItemRect(anker).top();
        kapitelZeilenEntfernen(kapitel);
        ankerOben(anker, obenVorher);
    }
}

// Adds chapters until both ends lie beyond the reach of randErreicht, which matters when short
// chapters do not fill the view. It ends early when neither end can grow, and six rounds are the
// upper bound.
void BibeltextNavigatorView::streifenAuffuellen()
{
    for (int durchgang = 0; durchgang < 6; ++durchgang) {
        bool gewachsen = false;
        if (versListe->count() > 0 && randErreicht(false)) {
            gewachsen = streifenErweitern(false);
            // The test is repeated because the growth below may have trimmed or moved the top. The
            // call stands before the "or" so that it runs even when the lower end has already
            // grown.
            if (versListe->count() > 0 && randErreicht(true))
                gewachsen = streifenErweitern(true) || gewachsen;
        } else if (versListe->count() > 0 && randErreicht(true)) {
            gewachsen = streifenErweitern(true);
        } else {
            return;
        }
        if (!gewachsen)
            return;
    }
}

// Scrolling caused by the strip's own work is ignored through streifenInArbeit. The chapter mark
// is updated last, once both ends have settled and the topmost row is final.
void BibeltextNavigatorView::onVersListeGescrollt()
{
    if (!kapitelstreifen || streifenInArbeit || streifenKapitel.isEmpty())
        return;
    if (versListe->count() > 0 && randErreicht(true))
        streifenErweitern(true);
    if (versListe->count() > 0 && randErreicht(false))
        streifenErweitern(false);
    kapitelMarkierungNachziehen();
}

// Compares the stored numbers, not the displayed ones, so a place is found even where the
// reference work numbers it differently.
QListWidgetItem* BibeltextNavigatorView::verszeileMitStelle(int kapitel, int vers) const
{
    for (int i = 0; i < versListe->count(); ++i) {
        QListWidgetItem* item = versListe->item(i);
        if (istVerszeile(item) && item->data(KapitelRolle).toInt() == kapitel && item->data(VersRolle).toInt() == vers)
            return item;
    }
    return nullptr;
}

// Chapter and verse are stored numbers, as in a history entry. A book or chapter that is not found
// falls back to the first row, and a verse below 1 means the start of the chapter.
void BibeltextNavigatorView::positionWiederherstellen(int buch, int kapitel, int vers)
{
    const int werk = aktuellesReferenzWerk();
    int buchZeile = 0;
    // Lists already filled for this work are kept, so jumps within one work do not read the books
    // again.
    if (buchListeWerk != werk || buchListe->count() == 0)
        buchListeFuellen(werk);
    for (int i = 0; buch >= 1 && i < buchListe->count(); ++i) {
        if (buchListe->item(i)->data(Qt::UserRole).toInt() == buch) {
            buchZeile = i;
            break;
        }
    }
    if (buchListe->count() == 0) {
        kapitelNeuLaden();
        return;
    }
    // The lists are refilled here in one go; the change handlers would only
    // load the same book and chapter a second time.
    {
        const bool vorher = buchListe->blockSignals(true);
        buchListe->setCurrentRow(buchZeile);
        buchListe->blockSignals(vorher);
    }
    aktuellesBuch = buchListe->item(buchZeile)->data(Qt::UserRole).toInt();

    if (kapitelListeWerk != werk || kapitelListeBuch != aktuellesBuch || kapitelListe->count() == 0)
        kapitelListeFuellen(werk);
    if (kapitelListe->count() == 0) {
        verseNeuLaden();
        return;
    }
    int kapitelZeile = 0;
    // Only numbers are read to find the display chapter: loading the verses
    // of every chapter before it made a jump deep into a long book wait for
    // all their texts.
    const int ziel = kapitel > 0 && datenbank ? datenbank->anzeigeKapitelVonKapitel(werk, aktuellesBuch, kapitel) : 0;
    // Without a matching display chapter ziel is 0, the loop does not run and the first chapter
    // stays chosen.
    for (int i = 0; ziel > 0 && i < kapitelListe->count(); ++i) {
        if (kapitelListe->item(i)->data(Qt::UserRole).toInt() == ziel) {
            kapitelZeile = i;
            break;
        }
    }
    {
        const bool vorher = kapitelListe->blockSignals(true);
        kapitelListe->setCurrentRow(kapitelZeile);
        kapitelListe->blockSignals(vorher);
    }
    aktuellesKapitel = kapitelListe->item(kapitelZeile)->data(Qt::UserRole).toInt();

    if (!kapitelstreifen) {
        versListe->clear();
        streifenKapitel.clear();
        streifenWerk = -1;
        streifenBuch = 0;
        const QList<AnzeigeVersInfo> verse = datenbank->anzeigeVerseLaden(werk, aktuellesBuch, aktuellesKapitel);
        for (const AnzeigeVersInfo& v : verse)
            verszeileAnhaengen(v, versListe->count());
        if (vers > 0) {
            if (QListWidgetItem* ziel = verszeileMitStelle(kapitel, vers))
                ziel->setSelected(true);
        }
        return;
    }
    // A strip that already holds the chapter stays; only the selection moves.
    if (streifenWerk == werk && streifenBuch == aktuellesBuch && streifenKapitel.contains(aktuellesKapitel)) {
        versListe->clearSelection();
        // The chapter row is the target only when no verse is asked for. Otherwise the verse
        // search below does the scrolling.
        if (QListWidgetItem* kopf = vers < 1 ? kapitelKopf(aktuellesKapitel) : nullptr) {
            versListe->scrollToItem(kopf, QAbstractItemView::PositionAtTop);
            kapitelMarkierungSetzen(aktuellesKapitel);
        }
    } else {
        streifenAufbauen(aktuellesKapitel);
    }
    if (vers < 1)
        return;
    // Making the verse current as well as selected keeps streifenBegrenzen from dropping its
    // chapter. The mark comes last: with verse 1 of chapter 5 centred, the topmost row can still
    // belong to chapter 4.
    if (QListWidgetItem* ziel = verszeileMitStelle(kapitel, vers)) {
        ziel->setSelected(true);
        versListe->setCurrentItem(ziel);
        versListe->scrollToItem(ziel, QAbstractItemView::PositionAtCenter);
        kapitelMarkierungSetzen(ziel->data(AnzeigeKapitelRolle).toInt());
    }
}

// A negative or unlisted work keeps the current reference work, and the place is then looked up in
// that one.
void BibeltextNavigatorView::werkUndPositionSpringen(int werk, int buch, int kapitel, int vers)
{
    if (werk >= 0) {
        const int index = referenzWerkAuswahl->findData(werk);
        if (index >= 0 && index != referenzWerkAuswahl->currentIndex()) {
            // With signals blocked nothing connected to the selector runs, so the labels are
            // refreshed here. The call below notices that the lists belong to another work and
            // refills them.
            referenzWerkAuswahl->blockSignals(true);
            referenzWerkAuswahl->setCurrentIndex(index);
            referenzWerkAuswahl->blockSignals(false);
            navigationslabelsAktualisieren();
        }
    }
    positionWiederherstellen(buch, kapitel, vers);
}
