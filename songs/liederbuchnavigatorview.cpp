// The songbook tab: its layout, the songbook chooser, the category filter and
// the song table. Sections and display requests, search and history, and the
// management slots are in the files of the same name with a suffix.
#include "songs/liederbuchnavigatorview.h"

#include "database/database.h"
#include "shell/hinweistext.h"
#include "shell/tastenbelegung.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Set on the number and title cells; aktuelleLiedId and zeileVonLied read it from column 0.
constexpr int liedIdRolle = Qt::UserRole;
// Holds the sort value of the number cell, which for a song without a number differs from the
// shown text.
constexpr int nummerRolle = Qt::UserRole + 1;
// Sorts songs without a number after every numbered one.
constexpr int ohneNummerSortwert = 999999;

// The number cell sorts by the number, not by its text.
class NummerTableWidgetItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    // Compared as text, "10" would come before "9"; as numbers 9 comes first. Both cells need
    // nummerRolle set, since a missing value reads as 0.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(nummerRolle).toInt() < other.data(nummerRolle).toInt();
    }
};

// Any other code, and the empty one of a songbook without a language, is shown as not set.
QString spracheName(const QString& sprache)
{
    if (sprache == QLatin1String("de"))
        return LiederbuchNavigatorView::tr("Deutsch");
    if (sprache == QLatin1String("ru"))
        return LiederbuchNavigatorView::tr("Russisch");
    if (sprache == QLatin1String("gemischt"))
        return LiederbuchNavigatorView::tr("Gemischt");
    return LiederbuchNavigatorView::tr("nicht festgelegt");
}

} // namespace

// The widgets have to exist first, because both loading steps write into them.
// liederbuecherNeuLaden comes last and ends by loading the songs and setting the buttons.
LiederbuchNavigatorView::LiederbuchNavigatorView(Database* db, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
{
    oberflaecheAufbauen();
    kategorieFilterNeuLaden();
    liederbuecherNeuLaden();
}

// Builds the rows from top to bottom and makes the connections at the end. The object names set
// here are plain strings that a lookup by name relies on, so they are not translated.
void LiederbuchNavigatorView::oberflaecheAufbauen()
{
    auto* layout = new QVBoxLayout(this);

    auto* buchZeile = new QHBoxLayout;
    liederbuchAuswahl = new QComboBox(this);
    neuesLiederbuchKnopf = new QPushButton(tr("Neu..."), this);
    spracheKnopf = new QPushButton(tr("Sprache..."), this);
    liederbuchLoeschenKnopf = new QPushButton(tr("Löschen"), this);
    exportierenKnopf = new QPushButton(tr("Exportieren..."), this);
    buchZeile->addWidget(new QLabel(tr("Liederbuch"), this));
    buchZeile->addWidget(liederbuchAuswahl, 1);
    for (QPushButton* k : {neuesLiederbuchKnopf, spracheKnopf, liederbuchLoeschenKnopf, exportierenKnopf})
        buchZeile->addWidget(k);
    layout->addLayout(buchZeile);

    auto* suchZeile = new QHBoxLayout;
    kategorieFilter = new QComboBox(this);
    // Has to come first: only an editable combo box has the line edit and the completer that the
    // next lines set up.
    kategorieFilter->setEditable(true);
    // Typed text never becomes an entry of its own; onKategorieEingetippt maps it to an existing
    // one.
    kategorieFilter->setInsertPolicy(QComboBox::NoInsert);
    kategorieFilter->lineEdit()->setPlaceholderText(tr("Kategorie tippen oder wählen"));
    kategorieFilter->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // Finds the typed part anywhere in a name: "lob" also offers "Morgenlob".
    kategorieFilter->completer()->setFilterMode(Qt::MatchContains);
    kategorieFilter->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    suchfeld = new QLineEdit(this);
    suchfeld->setPlaceholderText(tr("Titel oder Nummer suchen..."));
    volltextfeld = new QLineEdit(this);
    volltextfeld->setPlaceholderText(tr("Freitext in allen Liederbüchern suchen..."));
    // A narrow field cuts its hint; the tool tip holds it whole.
    suchfeld->setToolTip(suchfeld->placeholderText());
    volltextfeld->setToolTip(volltextfeld->placeholderText());
    suchZeile->addWidget(new QLabel(tr("Suche"), this));
    suchZeile->addWidget(kategorieFilter);
    suchZeile->addWidget(suchfeld, 1);
    suchZeile->addWidget(volltextfeld, 1);
    layout->addLayout(suchZeile);

    auto* ergebnisZeile = new QHBoxLayout;
    suchergebnisLabel = new QLabel(tr("Suchergebnisse:"), this);
    sucheZuruecksetzenKnopf = new QPushButton(tr("Suche zurücksetzen"), this);
    ergebnisZeile->addWidget(suchergebnisLabel);
    ergebnisZeile->addWidget(sucheZuruecksetzenKnopf);
    ergebnisZeile->addStretch();
    layout->addLayout(ergebnisZeile);
    suchergebnisListe = new QListWidget(this);
    suchergebnisListe->setObjectName(QStringLiteral("liedSuchergebnisListe"));
    suchergebnisListe->setMaximumHeight(120);
    layout->addWidget(suchergebnisListe);
    suchbereichZeigen(false);

    auto* liedZeile = new QHBoxLayout;
    neuesLiedKnopf = new QPushButton(tr("Neues Lied"), this);
    // The key is read once: the caption shows the key at the time the tab was made.
    liedBearbeitenKnopf = new QPushButton(
            tr("Liedtext bearbeiten... (%1)")
                    .arg(Tastenbelegung::fuerAnzeige(
                            Tastenbelegung::sequenz(datenbank, QStringLiteral("eintrag_bearbeiten")))),
            this);
    liedLoeschenKnopf = new QPushButton(tr("Lied löschen"), this);
    for (QPushButton* k : {neuesLiedKnopf, liedBearbeitenKnopf, liedLoeschenKnopf})
        liedZeile->addWidget(k);
    layout->addLayout(liedZeile);

    auto* spalten = new QHBoxLayout;
    // The column numbers are fixed rules for the rest of the code: 0 holds the number and the song
    // id, 1 the title, 2 the category text that the filter compares.
    liedTabelle = new QTableWidget(0, 3, this);
    liedTabelle->setObjectName(QStringLiteral("liedListe"));
    liedTabelle->setHorizontalHeaderLabels({tr("Nr."), tr("Titel"), tr("Kategorie")});
    liedTabelle->verticalHeader()->hide();
    liedTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    liedTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    liedTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liedTabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    liedTabelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The category takes what its header needs and no more; the title has
    // the rest, and a title that still does not fit has its tool tip.
    liedTabelle->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    liedTabelle->horizontalHeader()->resizeSection(2, liedTabelle->horizontalHeader()->sectionSizeHint(2));
    liedTabelle->setSortingEnabled(true);
    // Only the starting order. The operator can sort by another column, and liederNeuLaden keeps
    // that choice, because it only switches sorting off and on again.
    liedTabelle->sortByColumn(0, Qt::AscendingOrder);
    spalten->addWidget(liedTabelle, 1);

    auto* rechts = new QVBoxLayout;
    auto* textZeile = new QHBoxLayout;
    textZeile->addWidget(new QLabel(tr("Text:"), this));
    textZeile->addWidget(Hinweistext::label(tr("(◀ ▶ zum Blättern)"), this));
    textZeile->addStretch();
    rechts->addLayout(textZeile);
    abschnittListe = new QListWidget(this);
    abschnittListe->setObjectName(QStringLiteral("abschnittListe"));
    abschnittListe->setWordWrap(true);
    // Lets this view's eventFilter see the list's events, such as key presses, before the list
    // handles them.
    abschnittListe->installEventFilter(this);
    rechts->addWidget(abschnittListe, 1);
    spalten->addLayout(rechts, 1);
    layout->addLayout(spalten, 1);

    auto* historieZeile = new QHBoxLayout;
    auto* historieLeerenKnopf = new QPushButton(tr("Historie leeren"), this);
    historieZeile->addWidget(new QLabel(tr("Historie (diese Sitzung):"), this));
    historieZeile->addWidget(historieLeerenKnopf);
    historieZeile->addStretch();
    layout->addLayout(historieZeile);
    historieListe = new QListWidget(this);
    historieListe->setObjectName(QStringLiteral("historieListe"));
    historieListe->setMaximumHeight(100);
    // Entries cannot be selected, but a double click on one still arrives and is connected below.
    historieListe->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(historieListe);

    // Connected only now, when all widgets exist: the slots reach across the whole tab, so a
    // signal during the set-up could meet a widget not made yet.
    connect(liederbuchAuswahl, &QComboBox::currentIndexChanged, this, &LiederbuchNavigatorView::onLiederbuchGewechselt);
    connect(neuesLiederbuchKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onNeuesLiederbuchErstellen);
    connect(liederbuchLoeschenKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onLiederbuchLoeschen);
    connect(exportierenKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onLiederbuchExportieren);
    connect(spracheKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onLiederbuchSpracheWaehlen);
    connect(kategorieFilter, &QComboBox::currentIndexChanged, this,
            &LiederbuchNavigatorView::onKategorieFilterGeaendert);
    connect(kategorieFilter->lineEdit(), &QLineEdit::returnPressed, this,
            &LiederbuchNavigatorView::onKategorieEingetippt);
    connect(suchfeld, &QLineEdit::returnPressed, this, &LiederbuchNavigatorView::onSucheAusgefuehrt);
    connect(volltextfeld, &QLineEdit::returnPressed, this, &LiederbuchNavigatorView::onVolltextsucheAusgefuehrt);
    connect(suchergebnisListe, &QListWidget::itemDoubleClicked, this,
            &LiederbuchNavigatorView::onSuchergebnisDoppelklick);
    // Also reports a move to another column of the same row, so the sections are then loaded again
    // for the same song.
    connect(liedTabelle, &QTableWidget::currentCellChanged, this, &LiederbuchNavigatorView::onLiedZelleGewechselt);
    connect(liedTabelle, &QTableWidget::itemDoubleClicked, this, &LiederbuchNavigatorView::onLiedDoppelklick);
    connect(neuesLiedKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onNeuesLiedErstellen);
    connect(liedBearbeitenKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onLiedBearbeiten);
    connect(liedLoeschenKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onLiedLoeschen);
    // Follows the current item, so the arrow keys have the same effect as a click. The item is
    // null when none is current any more.
    connect(abschnittListe, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* aktuell, QListWidgetItem*) { onAbschnittGeklickt(aktuell); });
    connect(abschnittListe, &QListWidget::itemDoubleClicked, this, &LiederbuchNavigatorView::onAbschnittDoppelklick);
    connect(historieListe, &QListWidget::itemDoubleClicked, this, &LiederbuchNavigatorView::onHistorieDoppelklick);
    connect(sucheZuruecksetzenKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onSucheZuruecksetzen);
    connect(historieLeerenKnopf, &QPushButton::clicked, this, &LiederbuchNavigatorView::onHistorieLeeren);
}

// Fills the chooser again and keeps the chosen songbook if it still exists. With the ids 3, 5, 8
// and 5 chosen, index 1 is set again; if 5 is gone, neuerIndex stays 0 and songbook 3 is shown.
void LiederbuchNavigatorView::liederbuecherNeuLaden()
{
    const int gemerkt = liederbuchAuswahl->count() > 0 ? liederbuchAuswahl->currentData().toInt() : 0;
    int neuerIndex = 0;
    {
        // Without the block, clearing and the first added item would each run
        // onLiederbuchGewechselt while the list is incomplete.
        const QSignalBlocker sperre(liederbuchAuswahl);
        liederbuchAuswahl->clear();
        for (const LiederbuchInfo& buch : datenbank->liederbuecherLaden()) {
            // The count before adding is the index that this songbook is about to get.
            if (buch.id == gemerkt)
                neuerIndex = liederbuchAuswahl->count();
            liederbuchAuswahl->addItem(buch.titel, buch.id);
        }
    }
    if (liederbuchAuswahl->count() > 0) {
        liederbuchAuswahl->setCurrentIndex(neuerIndex);
        aktuellesLiederbuchId = liederbuchAuswahl->currentData().toInt();
    } else {
        aktuellesLiederbuchId = -1;
    }
    // Needed although onLiederbuchGewechselt loads the songs too: index 0 is already current after
    // the filling, so setting it sends no signal.
    liederNeuLaden();
    aktualisiereBearbeitenButtons();
}

void LiederbuchNavigatorView::onLiederbuchGewechselt(int)
{
    // Without a current entry the data is invalid, and toInt() would give 0, which the checks for
    // "< 0" take for a songbook.
    aktuellesLiederbuchId = liederbuchAuswahl->currentData().isValid() ? liederbuchAuswahl->currentData().toInt() : -1;
    // The categories come before the songs, because liederNeuLaden ends by applying the filter and
    // needs the new songbook's choice there.
    kategorieFilterNeuLaden();
    liederNeuLaden();
    aktualisiereBearbeitenButtons();
}

// Loads the table anew for the current songbook, makes its first row current, which loads that
// song's sections, and applies the category filter at the end. Without a songbook everything is
// left empty.
void LiederbuchNavigatorView::liederNeuLaden()
{
    // Emptying the table can itself report a cell change, and that slot loads sections. So the
    // sections and the playing sequence are cleared after it, not before.
    liedTabelle->setRowCount(0);
    abschnittListe->clear();
    logischeAbschnitte.clear();
    wiedergabesequenz.clear();
    sequenzPosition = -1;
    if (aktuellesLiederbuchId < 0)
        return;

    const QList<LiedInfo> lieder = datenbank->liederLaden(aktuellesLiederbuchId);
    // With sorting on, a row could move as soon as its number cell is set, and the title and
    // category for row i would land on another song.
    liedTabelle->setSortingEnabled(false);
    liedTabelle->setRowCount(int(lieder.size()));
    for (int i = 0; i < lieder.size(); ++i) {
        const LiedInfo& lied = lieder.at(i);
        auto* nummer = new NummerTableWidgetItem(lied.nummer >= 0 ? QString::number(lied.nummer) : QString());
        nummer->setData(liedIdRolle, lied.id);
        // Number 12 sorts as 12. A song without a number shows an empty cell and sorts as 999999,
        // behind the numbered ones.
        nummer->setData(nummerRolle, lied.nummer >= 0 ? lied.nummer : ohneNummerSortwert);
        auto* titel = new QTableWidgetItem(lied.titel);
        titel->setData(liedIdRolle, lied.id);
        titel->setToolTip(lied.titel);
        liedTabelle->setItem(i, 0, nummer);
        liedTabelle->setItem(i, 1, titel);
        liedTabelle->setItem(i, 2, new QTableWidgetItem(lied.kategorie));
    }
    // Switching it on sorts at once, so row 0 below is the first song in the order shown, not the
    // first one loaded.
    liedTabelle->setSortingEnabled(true);

    if (liedTabelle->rowCount() > 0) {
        // A cell that is current already reports no change; its sections
        // still have to be loaded.
        const bool schonAktuell = liedTabelle->currentRow() == 0 && liedTabelle->currentColumn() == 0;
        liedTabelle->setCurrentCell(0, 0);
        if (schonAktuell)
            onLiedZelleGewechselt(0, 0, 0, 0);
    }
    // New rows start out visible, so the filter has to be applied again after each filling.
    liedlisteNachKategorieFiltern();
}

// Rebuilds the categories for the current songbook and keeps the chosen one where it still exists.
// The item data carries the meaning: "Alle" has none, the other entries hold the text to compare
// with the category column.
void LiederbuchNavigatorView::kategorieFilterNeuLaden()
{
    const QVariant alterWert = kategorieFilter->currentData();
    const bool gefiltert = alterWert.isValid();
    const QString alterText = alterWert.toString();

    // The refill must not run onKategorieFilterGeaendert, which would filter by a half-filled list
    // and reset the search. Whoever calls this has to apply the filter afterwards.
    const QSignalBlocker sperre(kategorieFilter);
    kategorieFilter->clear();
    kategorieFilter->addItem(tr("Alle"));
    kategorieFilter->addItem(tr("(ohne Kategorie)"), QString(QLatin1String("")));
    for (const QString& kategorie : datenbank->liedKategorienLaden(aktuellesLiederbuchId))
        kategorieFilter->addItem(kategorie, kategorie);

    int index = 0;
    if (gefiltert) {
        // Starts behind "Alle", which has no data to compare. A category that the new songbook
        // lacks leaves index at 0, so the filter falls back to "Alle".
        for (int i = 1; i < kategorieFilter->count(); ++i) {
            if (kategorieFilter->itemData(i).toString() == alterText) {
                index = i;
                break;
            }
        }
    }
    kategorieFilter->setCurrentIndex(index);
}

// Hides rows but removes none, so zeileVonLied still finds a filtered song. The whole text has to
// match, case included: "Lob" hides a song in "Lobpreis".
void LiederbuchNavigatorView::liedlisteNachKategorieFiltern()
{
    const QVariant wert = kategorieFilter->currentData();
    for (int zeile = 0; zeile < liedTabelle->rowCount(); ++zeile) {
        if (!wert.isValid()) {
            liedTabelle->setRowHidden(zeile, false);
            continue;
        }
        const QTableWidgetItem* kategorie = liedTabelle->item(zeile, 2);
        const QString text = kategorie ? kategorie->text() : QString();
        liedTabelle->setRowHidden(zeile, text != wert.toString());
    }
}

// Runs when the operator picks an entry and when onKategorieEingetippt changes it, but not when
// the list is reloaded, so a reload alone does not reset the search here.
void LiederbuchNavigatorView::onKategorieFilterGeaendert(int)
{
    liedlisteNachKategorieFiltern();
    onSucheZuruecksetzen();
}

// Looks for an entry equal to the typed text first and only then for one containing it. With
// "Abendlob" listed before "Lob", typing "lob" picks "Lob"; a single pass for parts would stop at
// "Abendlob". Typing "abend" finds "Abendlob" in the second pass. Empty text and text without a
// match both lead to "Alle".
void LiederbuchNavigatorView::onKategorieEingetippt()
{
    const QString text = kategorieFilter->lineEdit()->text().trimmed();
    int index = 0;
    if (!text.isEmpty()) {
        index = -1;
        for (int i = 0; i < kategorieFilter->count() && index < 0; ++i) {
            if (kategorieFilter->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
                index = i;
        }
        for (int i = 0; i < kategorieFilter->count() && index < 0; ++i) {
            if (kategorieFilter->itemText(i).contains(text, Qt::CaseInsensitive))
                index = i;
        }
        // Both loops leave -1 when nothing matches.
        index = qMax(index, 0);
    }
    kategorieFilter->setCurrentIndex(index);
    // What was typed gives way to the item chosen, also when it was chosen already.
    kategorieFilter->lineEdit()->setText(kategorieFilter->itemText(index));
}

// The arguments are not used, which is why liederNeuLaden may call this with zeros.
void LiederbuchNavigatorView::onLiedZelleGewechselt(int, int, int, int)
{
    abschnitteNeuLaden();
    aktualisiereBearbeitenButtons();
}

// Has to run after each change of songbook or song. A new songbook can always be made, also when
// none exists; the other buttons need a songbook, and two of them a current song as well.
void LiederbuchNavigatorView::aktualisiereBearbeitenButtons()
{
    const bool buch = aktuellesLiederbuchId >= 0;
    const bool lied = buch && aktuelleLiedId() >= 0;
    for (QPushButton* k : {neuesLiedKnopf, liederbuchLoeschenKnopf, exportierenKnopf, spracheKnopf})
        k->setEnabled(buch);
    liedBearbeitenKnopf->setEnabled(lied);
    liedLoeschenKnopf->setEnabled(lied);
    neuesLiederbuchKnopf->setEnabled(true);
    const QString sprache = buch ? datenbank->liederbuchSprache(aktuellesLiederbuchId) : QString();
    spracheKnopf->setToolTip(tr("Sprache dieses Liederbuchs: %1").arg(spracheName(sprache)));
}

// Takes the id from the cell and not from the row number, since sorting moves the rows. Gives -1
// when no row is current.
int LiederbuchNavigatorView::aktuelleLiedId() const
{
    const int zeile = liedTabelle->currentRow();
    const QTableWidgetItem* nummer = zeile >= 0 ? liedTabelle->item(zeile, 0) : nullptr;
    return nummer ? nummer->data(liedIdRolle).toInt() : -1;
}

// Searches only the songbook now loaded; -1 means that the song is not in it. Another songbook has
// to be chosen with liederbuchWaehlen first.
int LiederbuchNavigatorView::zeileVonLied(int liedId) const
{
    for (int zeile = 0; zeile < liedTabelle->rowCount(); ++zeile) {
        const QTableWidgetItem* nummer = liedTabelle->item(zeile, 0);
        if (nummer && nummer->data(liedIdRolle).toInt() == liedId)
            return zeile;
    }
    return -1;
}

// The switch itself happens through the chooser's signal, so the songs are already loaded when
// this returns true. If the songbook was chosen before, nothing is reloaded; an unknown id leaves
// the choice as it was.
bool LiederbuchNavigatorView::liederbuchWaehlen(int liederbuchId)
{
    const int index = liederbuchAuswahl->findData(liederbuchId);
    if (index < 0)
        return false;
    liederbuchAuswahl->setCurrentIndex(index);
    return true;
}

// This and the three functions below only pass on to LiedFolge, so a change of the rules belongs
// there.
QString LiederbuchNavigatorView::klassifiziereLabel(const QString& label)
{
    return LiedFolge::klassifiziereLabel(label);
}

QString LiederbuchNavigatorView::leereZeilenEntfernen(const QString& text)
{
    return LiedFolge::leereZeilenEntfernen(text);
}

QList<LiedFolge::LogischerAbschnitt> LiederbuchNavigatorView::logischeAbschnitteBauen(
        const QList<LiedAbschnittInfo>& abschnitte)
{
    return LiedFolge::logischeAbschnitteBauen(abschnitte);
}

// Takes the list that logischeAbschnitteBauen returns, so that one has to run first.
QList<int> LiederbuchNavigatorView::wiedergabesequenzBauen(const QList<LiedFolge::LogischerAbschnitt>& abschnitte)
{
    return LiedFolge::wiedergabesequenzBauen(abschnitte);
}
