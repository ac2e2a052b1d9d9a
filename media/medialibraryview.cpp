/*
 * Wires the library tab's widgets to three layers: the shared list model, which holds the rows of
 * the open folder, a filter and sort layer on top of it, and the list view that shows the result.
 * Search text, kind, group and order go to the middle layer and leave the loaded rows alone, while
 * folder, scope, moves and imports make the model read again. An index from the list belongs to
 * the filter layer, so it is mapped back to a model row before an object is fetched. Requests such
 * as showing live leave as signals; the view mode, sort order and folder moves are written to the
 * database from here.
 */
#include "media/medialibraryview.h"

#include "shell/fehlerbox.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/importbericht.h"
#include "media/livemarkierung.h"
#include "media/livemarkierungdelegate.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "media/medienordnerbaummodel.h"
#include "shell/tastenbelegung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The kind filter's first entry, whatever its translated text says.
const QString alleTypen = QStringLiteral("Alle");

} // namespace

// The filter and sort layer between the shared library model and the list.
// The tab writes the three texts directly and re-filters at once; sorting
// keeps Qt's defaults (case-sensitive, not locale-aware, re-sorted on every
// model change).
class LibraryFilterProxy : public QSortFilterProxyModel
{
public:
    explicit LibraryFilterProxy(QObject* parent)
        : QSortFilterProxyModel(parent)
    {
    }

    // Each of the three setters stores its text and re-filters at once through setzen. An empty
    // search text or group switches that condition off; for the kind the marker alleTypen does so.
    void suchtextSetzen(const QString& text) { setzen(suchtext, text); }
    void typSetzen(const QString& text) { setzen(typ, text); }
    void gruppeSetzen(const QString& text) { setzen(gruppe, text); }

protected:
    // A row stays only if it passes all three conditions, and the first one that fails decides.
    // With the search "chor" and the kind filter on video, an audio entry titled "Chorprobe"
    // passes the search but is dropped by the kind.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (!suchtext.isEmpty() && !sucheTrifft(index))
            return false;
        // The kind is compared exactly and with case, so the text set here must be the display
        // name that the model reports.
        if (typ != alleTypen && index.data(MediaLibraryModel::MedientypRolle).toString() != typ)
            return false;
        // The group must equal a whole entry apart from case: "chor" matches a group "Chor" but
        // not "Chorprobe". The search text, in contrast, matches any part of a title or keyword.
        if (!gruppe.isEmpty()
            && !index.data(MediaLibraryModel::InhaltsgruppenRolle)
                        .toStringList()
                        .contains(gruppe, Qt::CaseInsensitive))
            return false;
        return true;
    }

private:
    // Title first, then the keywords; the file path, the kind and the
    // content groups are deliberately not searched.
    bool sucheTrifft(const QModelIndex& index) const
    {
        if (index.data(Qt::DisplayRole).toString().contains(suchtext, Qt::CaseInsensitive))
            return true;
        const QStringList tags = index.data(MediaLibraryModel::TagsRolle).toStringList();
        for (const QString& tag : tags) {
            // One keyword that contains the whole search text is enough. The text is not split
            // into words, so "a b" is looked for with its space.
            if (tag.contains(suchtext, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

    void setzen(QString& feld, const QString& wert)
    {
        feld = wert;
        // Only the rows change, not the columns: the cheaper re-filter.
        invalidateRowsFilter();
    }

    QString suchtext;
    // Starts on the marker and not empty, because an empty kind would be compared like any other
    // and would reject each row whose kind has a name.
    QString typ = alleTypen;
    QString gruppe;
};

// The order of the steps matters: ansichtsmodusAnwenden needs the list and both view buttons, and
// ordnerPfadAktualisieren needs the label, the up button and the all-folders switch. The first
// load therefore comes near the end, when whatever it touches exists.
MediaLibraryView::MediaLibraryView(Database* db, MediaImporter* imp, MediaLibraryModel* m, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
    , importer(imp)
    , modell(m)
{
    // Lets files dropped on the tab reach dragEnterEvent and dropEvent. Drops of library objects
    // on the tree take another way, through eventFilter.
    setAcceptDrops(true);

    filterModell = new LibraryFilterProxy(this);
    filterModell->setSourceModel(modell);

    ordnerModell = new MedienordnerBaumModel(datenbank, this);
    ordnerBaum = new QTreeView(this);
    ordnerBaum->setObjectName(QStringLiteral("ordnerBaum"));
    ordnerBaum->setModel(ordnerModell);
    ordnerBaum->setHeaderHidden(true);
    ordnerBaum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ordnerBaum, &QWidget::customContextMenuRequested, this, &MediaLibraryView::onOrdnerKontextmenue);
    connect(ordnerBaum->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MediaLibraryView::onOrdnerAuswahlGeaendert);
    ordnerBaum->setAcceptDrops(true);
    ordnerBaum->viewport()->setAcceptDrops(true);
    // Drag events of an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there to see them before the tree does.
    ordnerBaum->viewport()->installEventFilter(this);

    suchfeld = new QLineEdit(this);
    suchfeld->setObjectName(QStringLiteral("suchfeld"));
    suchfeld->setPlaceholderText(tr("Suchen..."));
    suchfeld->setToolTip(suchfeld->placeholderText());
    connect(suchfeld, &QLineEdit::textChanged, this, &MediaLibraryView::onSucheGeaendert);

    // The kind entries are the kinds' own display names, so each one equals
    // what the model reports for that kind in every language.
    typFilter = new QComboBox(this);
    typFilter->setObjectName(QStringLiteral("typFilter"));
    typFilter->addItem(tr("Alle"));
    for (Medientyp t : {Medientyp::Standbild, Medientyp::Video, Medientyp::Audio, Medientyp::Dokument})
        typFilter->addItem(medientypDisplayName(t));
    connect(typFilter, &QComboBox::currentTextChanged, this, &MediaLibraryView::onFilterGeaendert);

    gruppenFilter = new QComboBox(this);
    gruppenFilter->setObjectName(QStringLiteral("gruppenFilter"));
    gruppenFilter->setToolTip(tr("Nur Medien einer bestimmten Inhaltsgruppe zeigen"));
    connect(gruppenFilter, &QComboBox::currentIndexChanged, this, &MediaLibraryView::onGruppenFilterGeaendert);

    alleOrdnerSchalter = new QCheckBox(tr("Alle Ordner"), this);
    alleOrdnerSchalter->setObjectName(QStringLiteral("alleOrdnerSchalter"));
    alleOrdnerSchalter->setToolTip(
        tr("Suche und Filter wirken über die gesamte Bibliothek statt nur im geöffneten Ordner."));
    connect(alleOrdnerSchalter, &QCheckBox::toggled, this, &MediaLibraryView::onAlleOrdnerUmgeschaltet);

    filterAuswahlNeuAufbauen();

    sortierung = new QComboBox(this);
    sortierung->setObjectName(QStringLiteral("sortierung"));
    sortierung->addItem(tr("Name (A-Z)"), QStringLiteral("name_auf"));
    sortierung->addItem(tr("Name (Z-A)"), QStringLiteral("name_ab"));
    sortierung->addItem(tr("Importdatum (neueste zuerst)"), QStringLiteral("importdatum_neu"));
    sortierung->addItem(tr("Importdatum (älteste zuerst)"), QStringLiteral("importdatum_alt"));
    // The stored value is one of the fixed words kept as item data, not the visible text, so it
    // still fits after a change of language. An unknown word gives -1 and leaves the first entry,
    // "name_auf", selected.
    const int gespeichert = sortierung->findData(datenbank->einstellungBibliothekSortierung(), Qt::UserRole,
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (gespeichert >= 0)
        sortierung->setCurrentIndex(gespeichert);
    // Connected only after the stored choice is restored, so that restoring does not run the slot
    // while the tab is half built. The call at the end of the constructor applies the order
    // instead.
    connect(sortierung, &QComboBox::currentIndexChanged, this, &MediaLibraryView::onSortierungGeaendert);

    miniaturenKnopf = new QPushButton(tr("▦ Miniaturen"), this);
    miniaturenKnopf->setObjectName(QStringLiteral("miniaturenKnopf"));
    miniaturenKnopf->setCheckable(true);
    // The signal is clicked, not toggled: ansichtsmodusAnwenden sets the checked state of both
    // buttons itself, and that emits toggled but never clicked, so the slot cannot call itself
    // again.
    connect(miniaturenKnopf, &QPushButton::clicked, this, &MediaLibraryView::onMiniaturAnsichtGewaehlt);
    listeKnopf = new QPushButton(tr("☰ Liste"), this);
    listeKnopf->setObjectName(QStringLiteral("listeKnopf"));
    listeKnopf->setCheckable(true);
    connect(listeKnopf, &QPushButton::clicked, this, &MediaLibraryView::onListenAnsichtGewaehlt);

    // A chosen view button shows its caption in bold; both keep the room
    // for it, so that the choice does not cut the caption.
    for (QPushButton* knopf : {miniaturenKnopf, listeKnopf}) {
        QFont fett = knopf->font();
        fett.setBold(true);
        // The extra width is what the bold caption needs beyond the normal one. With 80 pixels
        // normal, 86 bold and a size hint of 104, the minimum becomes 110; a bold font that is
        // narrower adds 0.
        const int mehr = QFontMetrics(fett).horizontalAdvance(knopf->text())
                - knopf->fontMetrics().horizontalAdvance(knopf->text());
        knopf->setMinimumWidth(knopf->sizeHint().width() + std::max(0, mehr));
        knopf->setProperty("gleicheBreite", true);
    }

    wiederholenKnopf = new QPushButton(QStringLiteral("🔂"), this);
    wiederholenKnopf->setObjectName(QStringLiteral("wiederholenKnopf"));
    wiederholenKnopf->setCheckable(true);
    wiederholenKnopf->setToolTip(
        tr("Wiederholung für die Bibliothek: Eine von hier live geschaltete Datei läuft endlos, statt einmal "
           "durchzulaufen. Gilt nur für dieses Modul - Playlist und Durchsuchen haben ihre eigenen Schalter."));
    wiederholenKnopf->setProperty("umschalter", true);
    // Uses toggled so that the symbol and the request follow each change of state, including one
    // made by code.
    connect(wiederholenKnopf, &QPushButton::toggled, this, [this](bool an) {
        wiederholenKnopf->setText(an ? QStringLiteral("🔁") : QStringLiteral("🔂"));
        emit wiederholenAngefordert(an);
    });

    liste = new QListView(this);
    liste->setObjectName(QStringLiteral("liste"));
    liste->setModel(filterModell);
    // The delegate gets the file path through a function that reads a role. This works on indexes
    // of the filter layer, which passes role requests on to the library model.
    delegate = new LiveMarkierungDelegate(
        [](const QModelIndex& index) { return index.data(MediaLibraryModel::DateipfadRolle).toString(); }, this);
    liste->setItemDelegate(delegate);
    liste->setWordWrap(true);
    liste->setResizeMode(QListView::Adjust);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Items never move inside the view; otherwise the icon mode would make
    // the list a drop target of its own drags.
    liste->setMovement(QListView::Static);
    liste->setDragDropMode(QAbstractItemView::DragOnly);
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // A library of tens of thousands of media is laid out in batches between
    // events, so that the first rows show at once and typing in the search
    // field never waits for the whole list to be measured.
    liste->setLayoutMode(QListView::Batched);
    connect(liste, &QWidget::customContextMenuRequested, this, &MediaLibraryView::onInhaltKontextmenue);
    connect(liste, &QAbstractItemView::doubleClicked, this, &MediaLibraryView::onDoppelklick);

    // Any stored value other than "liste" gives the thumbnail view. The false keeps the restored
    // mode from being written straight back.
    ansichtsmodusAnwenden(datenbank->einstellungBibliothekAnsichtsmodus() == QLatin1String("liste"), false);

    nachObenKnopf = new QPushButton(tr("⬆ Nach oben"), this);
    nachObenKnopf->setObjectName(QStringLiteral("nachObenKnopf"));
    connect(nachObenKnopf, &QPushButton::clicked, this, &MediaLibraryView::onNachObenNavigieren);
    neuerOrdnerKnopf = new QPushButton(tr("Neuer Ordner..."), this);
    neuerOrdnerKnopf->setObjectName(QStringLiteral("neuerOrdnerKnopf"));
    connect(neuerOrdnerKnopf, &QPushButton::clicked, this, &MediaLibraryView::onNeuerOrdner);
    pfadLabel = new QLabel(this);
    pfadLabel->setObjectName(QStringLiteral("pfadLabel"));
    pfadLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));

    auto* zeile1 = new QHBoxLayout;
    zeile1->addWidget(nachObenKnopf);
    zeile1->addWidget(neuerOrdnerKnopf);
    zeile1->addWidget(pfadLabel, 1);
    // Search and filters in one row, scope, order and view in the next: in
    // one row they would leave a letter or two each on a laptop screen.
    auto* zeile2 = new QHBoxLayout;
    zeile2->addWidget(suchfeld, 1);
    zeile2->addWidget(typFilter);
    zeile2->addWidget(gruppenFilter);
    auto* zeile3 = new QHBoxLayout;
    zeile3->addWidget(alleOrdnerSchalter);
    zeile3->addWidget(sortierung, 1);
    zeile3->addWidget(miniaturenKnopf);
    zeile3->addWidget(listeKnopf);
    zeile3->addWidget(wiederholenKnopf);

    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addLayout(zeile1);
    rechtsLayout->addLayout(zeile2);
    rechtsLayout->addLayout(zeile3);
    rechtsLayout->addWidget(liste, 1);

    auto* teiler = new QSplitter(Qt::Horizontal, this);
    teiler->addWidget(ordnerBaum);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(teiler);

    // This is the first load: the model starts at the root but stays empty until asked, and the
    // call reloads even though -1 is already its folder.
    modell->aktuellenOrdnerSetzen(-1);
    ordnerPfadAktualisieren();
    // Brings the filter layer into the order that the box shows, since the box's signal was not
    // connected while the stored choice was restored. The slot also writes the word in force to
    // the database.
    onSortierungGeaendert();

    // Read once: a new binding takes effect at the next start.
    auto* allesMarkieren = new QShortcut(Tastenbelegung::sequenz(datenbank, QStringLiteral("alles_markieren")), liste);
    // The key works only while the list itself has the focus, so the same key pressed in the
    // search field still acts on the text there.
    allesMarkieren->setContext(Qt::WidgetShortcut);
    connect(allesMarkieren, &QShortcut::activated, liste, &QListView::selectAll);
}

// --- Public operations ----------------------------------------------------------

bool MediaLibraryView::zurPlaylistHinzufuegen()
{
    // The current index is that of the list, hence of the filter layer; objektFuerListenIndex
    // turns it into a copy of the object before the signal goes out.
    const QModelIndex aktuell = liste->currentIndex();
    if (!aktuell.isValid())
        return false;
    emit zurPlaylistHinzufuegenAngefordert(objektFuerListenIndex(aktuell));
    return true;
}

bool MediaLibraryView::liveAnzeigen()
{
    const QModelIndex aktuell = liste->currentIndex();
    if (!aktuell.isValid())
        return false;
    emit medienobjektAktiviert(objektFuerListenIndex(aktuell));
    return true;
}

void MediaLibraryView::stopAnzeige()
{
    emit stopAngefordert();
}

void MediaLibraryView::liveMarkierungSetzen(const LiveMarkierung* markierung)
{
    if (!delegate)
        return;
    // The delegate gets the marker first, so that the repaints below already draw with it.
    delegate->markierungSetzen(markierung);
    // The marker's change signal repaints the list. The unique connection keeps a marker that is
    // set twice from triggering two updates per change.
    if (markierung)
        connect(markierung, &LiveMarkierung::geaendert, liste->viewport(), qOverload<>(&QWidget::update),
                Qt::UniqueConnection);
    liste->viewport()->update();
}

void MediaLibraryView::liveMarkierungFarbeSetzen(const QColor& farbe)
{
    if (!delegate)
        return;
    delegate->farbeSetzen(farbe);
    liste->viewport()->update();
}

// An index that is not valid ends as row -1, for which the model returns a default object with id
// -1, so callers need no check of their own against a bad row.
MediaObject MediaLibraryView::objektFuerListenIndex(const QModelIndex& index) const
{
    return modell->objektBeiIndex(modellZeile(index));
}

// Rows differ between the layers as soon as something is filtered or sorted: the first row of the
// list may be row 41 of the model. Using the list's row number directly would fetch a different
// object.
int MediaLibraryView::modellZeile(const QModelIndex& listenIndex) const
{
    const QModelIndex quelle = filterModell->mapToSource(listenIndex);
    return quelle.isValid() ? quelle.row() : -1;
}

// --- Filters ----------------------------------------------------------------------

void MediaLibraryView::onSucheGeaendert(const QString& text)
{
    filterModell->suchtextSetzen(text);
}

void MediaLibraryView::filterAuswahlNeuAufbauen()
{
    // The choice is remembered before clear() wipes it, and as text because positions shift:
    // "Chor" at entry 2 moves to 3 when a group "Band" is added before it. Index 0 means all
    // groups and -1 an empty box, so neither is remembered.
    const QString gemerkt = gruppenFilter->currentIndex() > 0 ? gruppenFilter->currentText() : QString();
    // The filter layer keeps the group in force: the rebuild must not reach it.
    const QSignalBlocker sperre(gruppenFilter);
    gruppenFilter->clear();
    gruppenFilter->addItem(tr("Alle Gruppen"));
    gruppenFilter->addItems(datenbank->alleInhaltsgruppen());
    int wahl = 0;
    if (!gemerkt.isEmpty()) {
        const int gefunden = gruppenFilter->findText(gemerkt, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (gefunden >= 0)
            wahl = gefunden;
    }
    gruppenFilter->setCurrentIndex(wahl);
}

void MediaLibraryView::onGruppenFilterGeaendert()
{
    // The first entry is recognised by its position, so its translated caption never reaches the
    // filter as a group name.
    filterModell->gruppeSetzen(gruppenFilter->currentIndex() > 0 ? gruppenFilter->currentText() : QString());
}

void MediaLibraryView::onAlleOrdnerUmgeschaltet(bool an)
{
    modell->alleOrdnerSetzen(an);
    // The label depends on the switch as well as on the folder, so it is rebuilt although the open
    // folder stays the same.
    ordnerPfadAktualisieren();
}

void MediaLibraryView::onFilterGeaendert()
{
    // Position 0 is mapped to the fixed marker because its visible text is translated. The other
    // entries carry the kinds' display names and can be compared as they are.
    filterModell->typSetzen(typFilter->currentIndex() == 0 ? alleTypen : typFilter->currentText());
}

// --- Views and sorting -----------------------------------------------------------

void MediaLibraryView::onDoppelklick(const QModelIndex& index)
{
    if (index.isValid())
        emit medienobjektAktiviert(objektFuerListenIndex(index));
}

void MediaLibraryView::onMiniaturAnsichtGewaehlt()
{
    ansichtsmodusAnwenden(false, true);
}

void MediaLibraryView::onListenAnsichtGewaehlt()
{
    ansichtsmodusAnwenden(true, true);
}

// Sets the whole look of the list for one mode and keeps the two buttons opposite to each other.
// The view mode comes first because changing it can alter other layout properties, which the later
// lines then set explicitly.
void MediaLibraryView::ansichtsmodusAnwenden(bool alsListe, bool speichern)
{
    liste->setViewMode(alsListe ? QListView::ListMode : QListView::IconMode);
    // Changing the view mode resets dragging and dropping from the movement;
    // the list always drags out and never takes drops itself.
    liste->setDragDropMode(QAbstractItemView::DragOnly);
    liste->setFlow(alsListe ? QListView::TopToBottom : QListView::LeftToRight);
    liste->setWrapping(!alsListe);
    liste->setIconSize(alsListe ? QSize(32, 32) : QSize(96, 96));
    // An empty size switches the grid off, so list rows take their own height. In thumbnail mode a
    // cell of 132 by 154 around a 96 pixel icon leaves 36 pixels of width and 58 of height for the
    // title and margins.
    liste->setGridSize(alsListe ? QSize() : QSize(132, 154));
    liste->setSpacing(alsListe ? 2 : 8);
    // Both states are set each time: a click on the button already chosen has just unchecked it,
    // and this line or the next checks it again.
    miniaturenKnopf->setChecked(!alsListe);
    listeKnopf->setChecked(alsListe);
    Fehlschlag fehler;
    if (speichern)
        datenbank->schreibmeldung().ergebnis(
                                             datenbank->einstellungBibliothekAnsichtsmodusSetzen(
                        alsListe ? QStringLiteral("liste") : QStringLiteral("miniaturen"), &fehler),
                                             tr("Ansicht der Bibliothek"), fehler);
}

void MediaLibraryView::onSortierungGeaendert()
{
    const QString wort = sortierung->currentData().toString();
    Fehlschlag fehler;
    // The list is sorted below whether or not the write succeeds; a failed write does not hold
    // back the order on screen.
    datenbank->schreibmeldung().ergebnis(datenbank->einstellungBibliothekSortierungSetzen(wort, &fehler),
                                         tr("Sortierung der Bibliothek"), fehler);
    if (wort == QLatin1String("name_auf")) {
        filterModell->setSortRole(Qt::DisplayRole);
        filterModell->sort(0, Qt::AscendingOrder);
    } else if (wort == QLatin1String("name_ab")) {
        filterModell->setSortRole(Qt::DisplayRole);
        filterModell->sort(0, Qt::DescendingOrder);
    } else if (wort == QLatin1String("importdatum_alt")) {
        // Import times are sorted by their numeric key. A missing time has the smallest key, so it
        // comes first with the oldest on top and last with the newest on top.
        filterModell->setSortRole(MediaLibraryModel::ImportdatumSortierRolle);
        filterModell->sort(0, Qt::AscendingOrder);
    } else {
        filterModell->setSortRole(MediaLibraryModel::ImportdatumSortierRolle);
        filterModell->sort(0, Qt::DescendingOrder);
    }
}

// --- Folder navigation ----------------------------------------------------------

void MediaLibraryView::onOrdnerAuswahlGeaendert(const QModelIndex& aktuell)
{
    // No current folder in the tree counts as the library root, -1.
    const int id = aktuell.isValid() ? aktuell.data(MedienordnerBaumModel::OrdnerIdRolle).toInt() : -1;
    modell->aktuellenOrdnerSetzen(id);
    ordnerPfadAktualisieren();
}

// Opens the parent of the current folder and then moves the tree's selection after it, the reverse
// of onOrdnerAuswahlGeaendert, where the tree leads and the list follows.
void MediaLibraryView::onNachObenNavigieren()
{
    const int offen = modell->aktuellerOrdner();
    if (offen < 0)
        return;
    const MedienordnerInfo ordner = datenbank->medienordnerEinzelnLaden(offen);
    // A folder that can no longer be loaded comes back with a negative id; the way up then leads
    // to the root.
    const int ziel = ordner.id >= 0 ? ordner.elternOrdnerId : -1;
    modell->aktuellenOrdnerSetzen(ziel);
    ordnerPfadAktualisieren();
    // The tree follows without a second reload of the list.
    const QSignalBlocker sperre(ordnerBaum->selectionModel());
    ordnerBaum->setCurrentIndex(ordnerModell->indexFuerOrdnerId(ziel));
    // The tree view itself learns of a new current item through the signals blocked above, so it
    // has to be told to repaint.
    ordnerBaum->viewport()->update();
}

// Walks from the open folder up to the root with one database read per level and puts each name in
// front. For "Lieder" inside "Musik" it reads Lieder, then Musik, then meets -1 and stops, which
// gives "Bibliothek › Musik › Lieder".
void MediaLibraryView::ordnerPfadAktualisieren()
{
    QStringList teile;
    int id = modell->aktuellerOrdner();
    // Bounded, so that a damaged parent chain that loops cannot hang the tab.
    for (int schritt = 0; id >= 0 && schritt < 100; ++schritt) {
        const MedienordnerInfo ordner = datenbank->medienordnerEinzelnLaden(id);
        // A folder missing from the database ends the walk; the names found so far are still shown
        // under the root.
        if (ordner.id < 0)
            break;
        teile.prepend(ordner.name);
        id = ordner.elternOrdnerId;
    }
    teile.prepend(tr("Bibliothek"));
    const QString pfad = teile.join(QStringLiteral(" \u203A "));
    pfadLabel->setText(alleOrdnerSchalter->isChecked() ? tr("Alle Ordner (Auswahl im Baum: %1)").arg(pfad) : pfad);
    // At the root there is nothing above, and onNachObenNavigieren would do nothing there.
    nachObenKnopf->setEnabled(modell->aktuellerOrdner() >= 0);
}

// --- Drag and drop ----------------------------------------------------------------

bool MediaLibraryView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ordnerBaum->viewport())
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // One cast serves both cases, because the enter event is derived from the move event.
        auto* ziehen = static_cast<QDragMoveEvent*>(event);
        // Drags in another format leave the switch unhandled and go on to the tree's own handling.
        if (!ziehen->mimeData()->hasFormat(MediaLibraryModel::MimeTypMedienobjektId))
            break;
        // Both enter and move must be accepted, as Qt delivers a drop only where the drag was
        // accepted before.
        ziehen->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* ablegen = static_cast<QDropEvent*>(event);
        if (!ablegen->mimeData()->hasFormat(MediaLibraryModel::MimeTypMedienobjektId))
            break;
        // The event was sent to the viewport, so its position is already in the coordinates that
        // indexAt expects.
        const QModelIndex ziel = ordnerBaum->indexAt(ablegen->position().toPoint());
        // A drop on the empty area below the folders moves the objects to the library root.
        const int ordnerId = ziel.isValid() ? ziel.data(MedienordnerBaumModel::OrdnerIdRolle).toInt() : -1;
        const QString nutzlast =
            QString::fromUtf8(ablegen->mimeData()->data(MediaLibraryModel::MimeTypMedienobjektId));
        bool verschoben = false;
        // Each part is handled on its own, so one bad or failed id does not stop the others:
        // "12,x,15" tries to move 12 and 15 and skips x.
        for (const QString& teil : nutzlast.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int id = teil.toInt(&ok);
            if (ok && datenbank->medienobjektOrdnerSetzen(id, ordnerId))
                verschoben = true;
        }
        // The list is read once after all the moves, and not at all if none succeeded.
        if (verschoben)
            modell->neuLaden();
        ablegen->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MediaLibraryView::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts any drag with URLs, including web addresses; dropEvent then picks out the local
    // files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MediaLibraryView::dropEvent(QDropEvent* event)
{
    QStringList pfade;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            pfade << url.toLocalFile();
    }
    importierenUndAktualisieren(pfade);
    event->acceptProposedAction();
}

// Imports files and whole folders into the open folder, gathers refusals in one report instead of
// a box per file, and reloads the list once at the end. The target is read before the loop, so the
// whole batch goes to the same folder.
void MediaLibraryView::importierenUndAktualisieren(const QStringList& pfade)
{
    const int ziel = modell->aktuellerOrdner();
    Importbericht bericht;
    for (const QString& pfad : pfade) {
        // Fresh for each path, so that the reason of one failure is not reported for a later file.
        Fehlschlag fehler;
        // A folder import gets the report to add to itself, while a single file answers with a
        // negative number on failure and is entered here. A lack of space is left out of the
        // report because it is shown separately below.
        if (QFileInfo(pfad).isDir())
            importer->importiereOrdner(pfad, &fehler, ziel, &bericht);
        else if (importer->importiereDatei(pfad, &fehler, false, ziel) < 0 && !importer->platzFehlte())
            bericht.abgelehnt(pfad, fehler);
        // A full disk is no wrong file type, and every further file would
        // fail alike.
        if (importer->platzFehlte()) {
            // Reloaded before the box opens, so that what was imported up to this point is already
            // in the list while the message waits.
            modell->neuLaden();
            Fehlerbox::zeigen(this, QMessageBox::Warning, tr("Import"), fehler);
            return;
        }
    }
    modell->neuLaden();
    if (!bericht.leer())
        Fehlerbox::zeigen(this, QMessageBox::Information, Importbericht::titel(), bericht.importText());
}

// --- Keys ---------------------------------------------------------------------------

void MediaLibraryView::keyPressEvent(QKeyEvent* event)
{
    // The binding is looked up at each key press, unlike the select-all key, which is fixed at
    // construction. Keys that do not match go to the base class, which leaves them for the parent
    // widgets.
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_bearbeiten"), event)) {
        aktuelleDateiUmbenennen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
