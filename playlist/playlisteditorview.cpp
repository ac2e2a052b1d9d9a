/*
 * Builds the playlist tab and keeps chooser, entry list, switches and total duration in step with
 * the database. Choosing, creating, renaming and deleting a playlist all lead to
 * onPlaylistGewechselt, which loads the model, announces the active playlist and its background
 * and then shows the stored settings. The other way round, a switch is stored at once, and
 * playlistInhaltGeaendert follows only when the write succeeded. Stored values are shown under
 * signal blockers or the flag zeitfensterWirdGeladen, so loading does not count as an operator's
 * change. The database pointer may be null; the chooser then stays empty and nothing is stored
 * here.
 */
#include "playlist/playlisteditorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/livemarkierung.h"
#include "media/medientyp.h"
#include "playlist/playlistliste.h"
#include "playlist/playlistlogik.h"
#include "playlist/playlistmodel.h"
#include "playlist/playlistzeilendelegate.h"
#include "shell/hinweistext.h"
#include "shell/dateidialoge.h"
#include "shell/eingabedialog.h"
#include "shell/umbrechenderschalter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Serves the display of the time fields, the text written to the database and the parsing of that
// text. Changing it would make times that are already stored unreadable for onPlaylistGewechselt.
const QString zeitformat = QStringLiteral("HH:mm");

// Shows the stored state again after a switch could not be stored, without
// writing it once more.
void schalterZuruecknehmen(QCheckBox* schalter, bool an)
{
    // setChecked emits toggled when the state changes, which would run the storing slot again; the
    // blocker silences the box until this function returns.
    const QSignalBlocker sperre(schalter);
    schalter->setChecked(an);
}

// The menu button carries its own "▾" in the text, so the style's menu indicator is hidden;
// otherwise it would take extra room in that one button.
const QString kopfKnopfStil = QStringLiteral("QPushButton { font-size: 16px; padding: 6px 4px; min-height: 28px; }"
                                             "QPushButton::menu-indicator { width: 0px; image: none; }");

QPushButton* kopfKnopf(const QString& text, const QString& tooltip, QWidget* eltern)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setToolTip(tooltip);
    return knopf;
}

// A property whose value changes at run time only takes effect in the style
// sheet after the widget was polished again.
void neuPolieren(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

// The order matters: the model comes first because later widgets and connections use it, and the
// first playlist is loaded last because onPlaylistGewechselt touches the switches, the time
// fields, the list and the total. Stored switch positions are read with a fallback for a null
// database.
PlaylistEditorView::PlaylistEditorView(Database* db, MediaImporter* medienImporter, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
    , importer(medienImporter)
    , dateiManager(db, medienImporter)
{
    // Qt delivers drag and drop events only to widgets that accept drops; without this,
    // dragEnterEvent and dropEvent of this view would not be called.
    setAcceptDrops(true);

    modell = new PlaylistModel(datenbank, this);

    playlistAuswahl = new QComboBox(this);
    playlistAuswahl->setObjectName(QStringLiteral("playlistAuswahl"));
    connect(playlistAuswahl, &QComboBox::currentIndexChanged, this, &PlaylistEditorView::onPlaylistGewechselt);

    auto* neuKnopf = kopfKnopf(QStringLiteral("✚"), tr("Neue Playlist anlegen"), this);
    auto* umbenennenKnopf = kopfKnopf(QStringLiteral("✎"), tr("Diese Playlist umbenennen"), this);
    auto* loeschenKnopf = kopfKnopf(QStringLiteral("🗑"), tr("Diese Playlist löschen"), this);
    connect(neuKnopf, &QPushButton::clicked, this, &PlaylistEditorView::onNeuePlaylist);
    connect(umbenennenKnopf, &QPushButton::clicked, this, &PlaylistEditorView::onUmbenennen);
    connect(loeschenKnopf, &QPushButton::clicked, this, &PlaylistEditorView::onLoeschen);

    loopCheckbox = new UmbrechenderSchalter(tr("Loop (gesamte Playlist wiederholen)"), this);
    connect(loopCheckbox, &QCheckBox::toggled, this, &PlaylistEditorView::onLoopUmgeschaltet);
    zeitfensterCheckbox = new UmbrechenderSchalter(tr("Nur in diesem Zeitfenster abspielen"), this);
    zeitfensterStart = new QTimeEdit(this);
    zeitfensterStart->setDisplayFormat(zeitformat);
    zeitfensterEnde = new QTimeEdit(this);
    zeitfensterEnde->setDisplayFormat(zeitformat);
    zeitfensterAutomatikCheckbox = new UmbrechenderSchalter(tr("Automatisch starten und beenden"), this);
    // Without a window the times and their automation have no meaning.
    zeitfensterStart->setEnabled(false);
    zeitfensterEnde->setEnabled(false);
    zeitfensterAutomatikCheckbox->setEnabled(false);
    // All four controls of the time window share one slot, because the window is stored as a
    // whole: whichever control changes, the slot reads all of them anew.
    connect(zeitfensterAutomatikCheckbox, &QCheckBox::toggled, this, &PlaylistEditorView::onZeitfensterGeaendert);
    connect(zeitfensterCheckbox, &QCheckBox::toggled, this, &PlaylistEditorView::onZeitfensterGeaendert);
    connect(zeitfensterStart, &QTimeEdit::timeChanged, this, &PlaylistEditorView::onZeitfensterGeaendert);
    connect(zeitfensterEnde, &QTimeEdit::timeChanged, this, &PlaylistEditorView::onZeitfensterGeaendert);
    automatischeWiedergabeCheckbox =
            new UmbrechenderSchalter(tr("Automatische Wiedergabe (selbstständig weiterschalten)"), this);
    connect(automatischeWiedergabeCheckbox, &QCheckBox::toggled, this,
            &PlaylistEditorView::onAutomatischeWiedergabeUmgeschaltet);

    liste = new PlaylistListe(this);
    liste->setObjectName(QStringLiteral("playlistListe"));
    liste->setModel(modell);
    // The delegate learns a row's file path through this function and so needs no knowledge of the
    // model's roles.
    liveDelegate = new PlaylistZeilenDelegate(
        [](const QModelIndex& index) { return index.data(PlaylistModel::DateipfadRolle).toString(); }, liste);
    liste->setItemDelegate(liveDelegate);
    // A row too long for the column loses its middle, not its end: the end
    // holds what tells entries apart (a song's section, the duration). The
    // rows take the list's width, laid out anew when it changes.
    liste->setTextElideMode(Qt::ElideMiddle);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setResizeMode(QListView::Adjust);
    liste->setDragDropMode(QAbstractItemView::InternalMove);
    liste->setDefaultDropAction(Qt::MoveAction);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list has the keyboard focus while the operator works in it; through the filter this view
    // sees its events before the list handles them.
    liste->installEventFilter(this);
    connect(liste, &QWidget::customContextMenuRequested, this, &PlaylistEditorView::onKontextmenue);
    connect(liste, &QAbstractItemView::doubleClicked, this, &PlaylistEditorView::onEintragDoppelklick);

    // Every change of the rows may change what playback plays and how long
    // the playlist runs.
    connect(modell, &QAbstractItemModel::dataChanged, this, &PlaylistEditorView::playlistInhaltGeaendert);
    connect(modell, &QAbstractItemModel::rowsMoved, this, &PlaylistEditorView::playlistInhaltGeaendert);
    connect(modell, &QAbstractItemModel::rowsRemoved, this, &PlaylistEditorView::playlistInhaltGeaendert);
    connect(modell, &QAbstractItemModel::rowsInserted, this, &PlaylistEditorView::playlistInhaltGeaendert);
    connect(modell, &QAbstractItemModel::modelReset, this, &PlaylistEditorView::playlistInhaltGeaendert);
    // Every change of the rows or the switches may make the line about
    // missing display times untrue.
    connect(this, &PlaylistEditorView::playlistInhaltGeaendert, this,
            &PlaylistEditorView::anzeigedauerHinweisAbgleichen);
    connect(this, &PlaylistEditorView::aktivePlaylistGeaendert, this,
            &PlaylistEditorView::anzeigedauerHinweisAbgleichen);
    connect(modell, &QAbstractItemModel::dataChanged, this, &PlaylistEditorView::gesamtdauerAktualisieren);
    connect(modell, &QAbstractItemModel::rowsMoved, this, &PlaylistEditorView::gesamtdauerAktualisieren);
    connect(modell, &QAbstractItemModel::rowsRemoved, this, &PlaylistEditorView::gesamtdauerAktualisieren);
    connect(modell, &QAbstractItemModel::rowsInserted, this, &PlaylistEditorView::gesamtdauerAktualisieren);
    connect(modell, &QAbstractItemModel::modelReset, this, &PlaylistEditorView::gesamtdauerAktualisieren);
    // The selection model exists only since setModel above, and another setModel call would
    // replace it, so this connection must come after it and would have to be made again.
    connect(liste->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PlaylistEditorView::onAuswahlGeaendert);
    // A model reset clears the current row without currentChanged being sent, so the reset itself
    // has to trigger the update of the marked entry.
    connect(modell, &QAbstractItemModel::modelReset, this, &PlaylistEditorView::onAuswahlGeaendert);
    // When the current row is removed, currentChanged comes while the row is still in the model;
    // this second call runs once it is really gone.
    connect(modell, &QAbstractItemModel::rowsRemoved, this, &PlaylistEditorView::onAuswahlGeaendert);

    auto* gliederungKnopf =
        kopfKnopf(QStringLiteral("☰▾"),
                  tr("Gliederung einfügen: Trennlinie oder Platzhalter. Beide werden bei der Wiedergabe übersprungen "
                     "und zählen nicht zur Gesamtdauer."),
                  this);
    auto* gliederungMenue = new QMenu(gliederungKnopf);
    connect(gliederungMenue->addAction(tr("Trennlinie")), &QAction::triggered, this,
            [this] { gliederungEinfuegen(QStringLiteral("trennlinie"), QString(), QString()); });
    connect(gliederungMenue->addAction(tr("Platzhalter...")), &QAction::triggered, this,
            &PlaylistEditorView::platzhalterEinfuegen);
    // setMenu does not take ownership; the menu is freed with the button because the button is its
    // parent. A click opens the menu, so no clicked connection is needed.
    gliederungKnopf->setMenu(gliederungMenue);
    auto* hintergrundKnopf = kopfKnopf(QStringLiteral("🖼"),
                                       tr("Eigener Hintergrund für diese Playlist. Er übersteuert die globale "
                                          "Einstellung, solange die Playlist geöffnet ist."),
                                       this);
    connect(hintergrundKnopf, &QPushButton::clicked, this, &PlaylistEditorView::onEigenerHintergrund);
    dauerKnopf = kopfKnopf(QStringLiteral("⏱"),
                           tr("Anzeigedauer hinter dem Namen ein- und ausblenden. Betrifft nur die Liste hier, nicht "
                              "die Wiedergabe - die Dauer selbst bleibt unverändert."),
                           this);
    dauerKnopf->setObjectName(QStringLiteral("playlistDauerKnopf"));
    dauerKnopf->setCheckable(true);
    // Set before the connection is made, so that showing the stored state does not already call
    // dauerImNamenSetzen. Without a database the button starts pressed.
    dauerKnopf->setChecked(datenbank ? datenbank->einstellungDauerImNamen() : true);
    connect(dauerKnopf, &QPushButton::toggled, modell, &PlaylistModel::dauerImNamenSetzen);
    // Saving and opening playlist files come with the playlist file flow;
    // until then the two buttons hold their places but do nothing.
    auto* speichernKnopf = kopfKnopf(QStringLiteral("💾"),
                                     tr("Playlist als Datei speichern (.lumenviaplaylist) - zum Weitergeben an "
                                        "einen anderen Rechner."),
                                     this);
    auto* oeffnenKnopf = kopfKnopf(QStringLiteral("📂"),
                                   tr("Playlist aus einer Datei öffnen. Sie wird immer als NEUE Playlist angelegt; "
                                      "eine bestehende wird nie überschrieben."),
                                   this);
    connect(speichernKnopf, &QPushButton::clicked, this, &PlaylistEditorView::onPlaylistSpeichernUnter);
    connect(oeffnenKnopf, &QPushButton::clicked, this, &PlaylistEditorView::onPlaylistOeffnen);
    tippsKnopf = kopfKnopf(QStringLiteral("?"), tr("Tipps zur Bedienung unter der Liste ein- und ausblenden."), this);
    tippsKnopf->setObjectName(QStringLiteral("playlistTippsKnopf"));
    tippsKnopf->setCheckable(true);
    for (QPushButton* umschalter : {dauerKnopf, tippsKnopf})
        umschalter->setProperty("umschalter", true);

    // Only buttons in this list get into the header row, receive the shared style sheet and are
    // brought to one size by kopfKnoepfeAngleichen; a new header button has to be added here.
    kopfKnoepfe = {neuKnopf,         umbenennenKnopf, loeschenKnopf,  gliederungKnopf, hintergrundKnopf,
                   dauerKnopf,       speichernKnopf,  oeffnenKnopf,   tippsKnopf};
    auto* kopfZeile = new QHBoxLayout;
    kopfZeile->setSpacing(4);
    // std::as_const keeps the range loop from detaching the list, which a loop over a non-const Qt
    // container may do.
    for (QPushButton* knopf : std::as_const(kopfKnoepfe)) {
        knopf->setProperty("gleicheBreite", true);
        knopf->setStyleSheet(kopfKnopfStil);
        // Expanding together with the equal stretch of 1 shares the row's width evenly; the height
        // stays at the size hint.
        knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        kopfZeile->addWidget(knopf, 1);
    }
    // Must follow the loop above, because font size and padding from the style sheet go into the
    // size hints measured here.
    kopfKnoepfeAngleichen();

    auto* ueberschrift = new QLabel(tr("Playlist"), this);
    ueberschrift->setProperty("rolle", QStringLiteral("ueberschrift"));

    // Created after the model's signals were connected to gesamtdauerAktualisieren, which
    // therefore checks this pointer before using it.
    gesamtdauerLabel = new QLabel(this);
    gesamtdauerLabel->setObjectName(QStringLiteral("playlistGesamtdauer"));
    gesamtdauerLabel->setWordWrap(true);
    gesamtdauerLabel->setProperty("hinweis", true);
    gesamtdauerLabel->setToolTip(
        tr("Summe der Anzeigedauern aller abspielbaren Einträge. Trennlinien und Platzhalter zählen nicht mit – sie "
           "werden bei der Wiedergabe übersprungen. Einträge mit der Dauer 0 („unbegrenzt anzeigen\") haben keine "
           "berechenbare Dauer; dann nennt die Zeile, wie viele es sind und wie lang der Rest ist."));

    tippsHinweis = Hinweistext::block(
        {tr("Umsch+Pfeil hoch/runter verschiebt den markierten Eintrag um eine Position."),
         tr("Strg+Pfeil hoch/runter verschiebt ihn ganz an den Anfang bzw. ans Ende.")},
        this);
    tippsHinweis->setObjectName(QStringLiteral("playlistTipps"));

    auto* layout = new QVBoxLayout;
    layout->addWidget(ueberschrift);
    layout->addWidget(playlistAuswahl);
    layout->addLayout(kopfZeile);
    // The list is the only item with a stretch factor, so it takes the spare height and the other
    // parts keep to their own.
    layout->addWidget(liste, 1);
    layout->addWidget(gesamtdauerLabel);
    layout->addWidget(tippsHinweis);

    // Button and text get the stored state before the toggled connection below exists; otherwise
    // building the view could write the setting straight back.
    const bool tippsSichtbar = datenbank ? datenbank->einstellungPlaylistTippsSichtbar() : true;
    tippsKnopf->setChecked(tippsSichtbar);
    tippsHinweis->setVisible(tippsSichtbar);
    connect(tippsKnopf, &QPushButton::toggled, this, [this](bool an) {
        // The text is shown or hidden before the write and whatever its result: a failed write is
        // reported, but the choice still holds for this run.
        tippsHinweis->setVisible(an);
        Fehlschlag fehler;
        if (datenbank)
            datenbank->schreibmeldung().ergebnis(datenbank->einstellungPlaylistTippsSichtbarSetzen(an, &fehler),
                                                 tr("Sichtbarkeit der Tipps"), fehler);
    });

    auto* autoplay = new QGroupBox(tr("Autoplay"), this);
    autoplay->setObjectName(QStringLiteral("playlistAutoplay"));
    autoplay->setToolTip(tr("Gilt für die oben gewählte Playlist."));
    auto* autoplayLayout = new QVBoxLayout(autoplay);
    autoplayLayout->setContentsMargins(6, 4, 6, 6);
    autoplayLayout->setSpacing(4);
    autoplayLayout->addWidget(loopCheckbox);
    autoplayLayout->addWidget(automatischeWiedergabeCheckbox);
    autoplayLayout->addWidget(zeitfensterCheckbox);
    auto* zeitZeile = new QHBoxLayout;
    zeitZeile->addWidget(new QLabel(tr("von"), autoplay));
    zeitZeile->addWidget(zeitfensterStart);
    zeitZeile->addWidget(new QLabel(tr("bis"), autoplay));
    zeitZeile->addWidget(zeitfensterEnde);
    zeitZeile->addStretch();
    autoplayLayout->addLayout(zeitZeile);
    autoplayLayout->addWidget(zeitfensterAutomatikCheckbox);
    // The window is kept with the playlist, but playback never looks at it:
    // the operator reads so where the switches are offered.
    const QString zeitfensterWirkungslos = tr("Zeitfenster und Automatik werden nur mit der Playlist gespeichert; auf "
                                              "die Wiedergabe wirken sie in dieser Version nicht.");
    QLabel* zeitfensterHinweis = Hinweistext::label(zeitfensterWirkungslos, autoplay);
    zeitfensterHinweis->setObjectName(QStringLiteral("zeitfensterHinweis"));
    autoplayLayout->addWidget(zeitfensterHinweis);
    // The element type is spelled out because the list mixes QCheckBox and QTimeEdit pointers,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{zeitfensterCheckbox, zeitfensterStart, zeitfensterEnde,
                                                      zeitfensterAutomatikCheckbox})
        w->setToolTip(zeitfensterWirkungslos);
    layout->addWidget(autoplay);
    setLayout(layout);

    // With -1, or with an id that no longer exists, playlistsNeuLaden falls back to the first
    // playlist.
    playlistsNeuLaden(datenbank ? datenbank->einstellungLetztePlaylistId() : -1);
}

// --- Playlists ---------------------------------------------------------------

int PlaylistEditorView::aktivePlaylistId() const
{
    // Without this check an empty chooser would yield 0, since toInt of an invalid QVariant is 0,
    // and the callers' test for id < 0 would let it pass as a playlist.
    if (playlistAuswahl->currentIndex() < 0)
        return -1;
    return playlistAuswahl->currentData().toInt();
}

// Refills the chooser in silence, then selects. Example: ids 4, 7 and 9 with 9 wanted give
// gefunden = 2; setCurrentIndex(2) sends currentIndexChanged and the direct call at the end runs
// the slot a second time. With 4 wanted the index is already 0 after filling, no signal comes, and
// only the direct call loads the playlist.
void PlaylistEditorView::playlistsNeuLaden(int gewuenschteId)
{
    const QList<PlaylistInfo> playlists = datenbank ? datenbank->playlistsLaden() : QList<PlaylistInfo>();
    int gefunden = -1;
    {
        // clear and the first addItem change the current index. Unblocked, they would run
        // onPlaylistGewechselt on a half-filled chooser and store the first playlist as the last
        // one opened. The braces end the block before the selection below.
        const QSignalBlocker sperre(playlistAuswahl);
        playlistAuswahl->clear();
        for (const PlaylistInfo& p : playlists) {
            // Compared before the item is added, so count() is exactly the index this playlist is
            // about to get.
            if (p.id == gewuenschteId)
                gefunden = playlistAuswahl->count();
            playlistAuswahl->addItem(p.name, p.id);
        }
    }
    if (gefunden >= 0)
        playlistAuswahl->setCurrentIndex(gefunden);
    else if (playlistAuswahl->count() > 0)
        playlistAuswahl->setCurrentIndex(0);
    // Runs in every case, so the rows and switches always follow the new
    // chooser, also when its current index did not change.
    onPlaylistGewechselt(playlistAuswahl->currentIndex());
}

// Runs on the chooser's signal and again directly from playlistsNeuLaden, so it has to bear
// repetition. The model is switched before anything is announced, and the total is computed after
// that because it reads the model's rows.
void PlaylistEditorView::onPlaylistGewechselt(int index)
{
    if (index < 0) {
        modell->playlistWechseln(-1);
        // No blocker is needed in this branch: the slots behind both switches return at once while
        // aktivePlaylistId() is -1, so nothing is written.
        loopCheckbox->setChecked(false);
        automatischeWiedergabeCheckbox->setChecked(false);
        aktivePlaylistMelden(-1);
        hintergrundAbgleichen(-1);
        // No entry can be marked without a playlist; this lets the notes panel drop the entry it
        // may still show.
        emit eintragMarkiert(-1, QString(), QString());
        gesamtdauerAktualisieren();
        return;
    }

    const int id = playlistAuswahl->itemData(index).toInt();
    modell->playlistWechseln(id);
    aktivePlaylistMelden(id);
    hintergrundAbgleichen(id);
    gesamtdauerAktualisieren();
    integritaetPruefenUndMelden(id, true);
    if (datenbank) {
        // A failed write is only reported: the playlist stays open, merely the choice for the next
        // start is not kept.
        Fehlschlag fehler;
        datenbank->schreibmeldung().ergebnis(datenbank->einstellungLetztePlaylistIdSetzen(id, &fehler),
                                             tr("Zuletzt geöffnete Playlist"), fehler);
    }

    // The chooser holds nothing but name and id, so the settings are read afresh here, including
    // changes the switches have stored since the chooser was filled.
    const QList<PlaylistInfo> playlists = datenbank ? datenbank->playlistsLaden() : QList<PlaylistInfo>();
    const auto info = std::find_if(playlists.cbegin(), playlists.cend(),
                                   [id](const PlaylistInfo& p) { return p.id == id; });
    if (info == playlists.cend())
        return;
    // Showing the stored values must not write them back.
    {
        const QSignalBlocker sperreLoop(loopCheckbox);
        const QSignalBlocker sperreAutomatik(automatischeWiedergabeCheckbox);
        loopCheckbox->setChecked(info->loop);
        automatischeWiedergabeCheckbox->setChecked(info->automatischeWiedergabe);
    }
    // Each setter below may call onZeitfensterGeaendert. Example: the old playlist has 08:00 to
    // 10:00, the new one 18:00 to 20:00. After the first setTime the slot would read 18:00 to
    // 10:00 and store that for the new playlist, together with the old automation switch. The flag
    // must stay set until the last field is filled.
    zeitfensterWirdGeladen = true;
    // A window counts as set only when both times are stored; a single one is treated like none.
    // This matches onZeitfensterGeaendert, which writes two empty texts for a window that is
    // turned off.
    const bool fensterGesetzt = !info->zeitfensterStart.isEmpty() && !info->zeitfensterEnde.isEmpty();
    zeitfensterCheckbox->setChecked(fensterGesetzt);
    if (fensterGesetzt) {
        // A text not in the form of zeitformat gives an invalid QTime, which setTime ignores; the
        // field then keeps its former time.
        zeitfensterStart->setTime(QTime::fromString(info->zeitfensterStart, zeitformat));
        zeitfensterEnde->setTime(QTime::fromString(info->zeitfensterEnde, zeitformat));
    }
    zeitfensterStart->setEnabled(fensterGesetzt);
    zeitfensterEnde->setEnabled(fensterGesetzt);
    zeitfensterAutomatikCheckbox->setEnabled(fensterGesetzt);
    zeitfensterAutomatikCheckbox->setChecked(info->zeitfensterAutomatik);
    zeitfensterWirdGeladen = false;
}

// The remembered id starts at the smallest int, not at -1, so that the first call is announced
// even when there is no playlist at all: -1 differs from the start value and is sent once.
void PlaylistEditorView::aktivePlaylistMelden(int playlistId)
{
    // Playback drops what it plays when it is handed another playlist, and
    // the output falls back to its standard state; handing over the same
    // playlist again (after a rename, a reload or a second run of the switch
    // handling) must therefore not be announced as a change.
    if (playlistId == gemeldetePlaylistId)
        return;
    // Stored before the signal goes out, so a listener that leads back here finds the new id and
    // causes no second announcement.
    gemeldetePlaylistId = playlistId;
    emit aktivePlaylistGeaendert(playlistId);
}

// Announces only a change of the file. Two playlists without an own background both give an empty
// path, so switching between them sends nothing; going from one with "himmel.jpg" to one without
// sends the signal. The remembered path starts empty, so a first playlist without an own
// background is not announced either.
void PlaylistEditorView::hintergrundAbgleichen(int playlistId)
{
    // Compared by file, not by media object: every choice of a background
    // stores an object of its own, and two playlists may use the same file.
    const QString pfad = eigenerHintergrundPfad(playlistId);
    if (pfad == gemeldeterHintergrund)
        return;
    gemeldeterHintergrund = pfad;
    emit hintergrundGeaendert(playlistId);
}

// Goes in two steps, from the playlist to its media object id and from there to the file path. A
// negative id at either step means there is none and gives an empty path.
QString PlaylistEditorView::eigenerHintergrundPfad(int playlistId)
{
    if (!datenbank || playlistId < 0)
        return QString();
    const int medienobjektId = datenbank->playlistHintergrundMedienobjekt(playlistId);
    if (medienobjektId < 0)
        return QString();
    return datenbank->medienobjektLaden(medienobjektId).dateipfad;
}

void PlaylistEditorView::onNeuePlaylist()
{
    if (!datenbank)
        return;
    QString name = tr("Neue Playlist");
    int id = -1;
    // The input dialog calls this with the entered name. The id is captured by reference so that
    // the new playlist can be selected afterwards; it lives on this function's stack, so the
    // lambda must not be kept beyond the call.
    const auto speichern = [this, &id](const QString& neu) {
        Fehlschlag fehler;
        id = datenbank->playlistErstellen(neu, &fehler);
        return datenbank->schreibmeldung().ergebnis(id, tr("Playlist „%1“").arg(neu), fehler);
    };
    if (!Eingabedialog::textBisGespeichert(this, tr("Neue Playlist"), tr("Name:"), name, speichern))
        return;
    playlistsNeuLaden(id);
}

void PlaylistEditorView::onUmbenennen()
{
    const int id = aktivePlaylistId();
    if (id < 0 || !datenbank)
        return;
    QString name = playlistAuswahl->currentText();
    // The id is captured by value before the dialog opens, so the new name goes to the playlist
    // that was active at that moment.
    const auto speichern = [this, id](const QString& neu) {
        Fehlschlag fehler;
        return datenbank->schreibmeldung().ergebnis(datenbank->playlistUmbenennen(id, neu, &fehler),
                                                    tr("Playlist-Name „%1“").arg(neu), fehler);
    };
    if (!Eingabedialog::textBisGespeichert(this, tr("Playlist umbenennen"), tr("Neuer Name:"), name, speichern))
        return;
    // The reload brings the new name into the chooser. As the same id is selected again,
    // aktivePlaylistMelden stays silent and playback is not disturbed.
    playlistsNeuLaden(id);
}

void PlaylistEditorView::onLoeschen()
{
    const int id = aktivePlaylistId();
    if (id < 0 || !datenbank)
        return;
    const auto antwort = QMessageBox::question(
        this, tr("Playlist löschen"),
        tr("Playlist \"%1\" wirklich löschen? Alle Einträge darin gehen verloren.").arg(playlistAuswahl->currentText()),
        QMessageBox::Yes | QMessageBox::No);
    // Tested against Yes rather than No, so closing the box in another way also keeps the
    // playlist.
    if (antwort != QMessageBox::Yes)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->playlistLoeschen(id, &fehler),
                                              tr("Löschen der Playlist „%1“").arg(playlistAuswahl->currentText()),
                                              fehler))
        return;
    // The deleted id must not be looked for again; -1 selects the first remaining playlist. When
    // none is left, onPlaylistGewechselt gets index -1 and announces that no playlist is active.
    playlistsNeuLaden(-1);
}

// --- Settings of the active playlist -----------------------------------------

void PlaylistEditorView::onLoopUmgeschaltet(bool aktiv)
{
    const int id = aktivePlaylistId();
    if (id < 0 || !datenbank)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->playlistLoopSetzen(id, aktiv, &fehler), tr("Loop"),
                                              fehler)) {
        // The box already shows the new state when this slot runs, so !aktiv is what the database
        // still holds.
        schalterZuruecknehmen(loopCheckbox, !aktiv);
        return;
    }
    if (aktiv)
        fehlendeAnzeigedauerPruefenUndWarnen(id);
    // Sent only after the write, so a listener reading the database finds the new value. The view
    // listens too: turning the loop off can make the line about missing display times untrue, and
    // anzeigedauerHinweisAbgleichen then takes it back.
    emit playlistInhaltGeaendert();
}

void PlaylistEditorView::onAutomatischeWiedergabeUmgeschaltet(bool aktiv)
{
    const int id = aktivePlaylistId();
    if (id < 0 || !datenbank)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->playlistAutomatischeWiedergabeSetzen(id, aktiv, &fehler),
                                              tr("Automatische Wiedergabe"), fehler)) {
        schalterZuruecknehmen(automatischeWiedergabeCheckbox, !aktiv);
        return;
    }
    // Only turning the switch on can make missing display times matter. The check reads both
    // switches from the database, which is why it comes after the write.
    if (aktiv)
        fehlendeAnzeigedauerPruefenUndWarnen(id);
    emit playlistInhaltGeaendert();
}

// Stores the window as it stands in the fields. Turned on with 18:00 and 20:00 it writes these two
// texts; turned off it writes two empty ones and no automation, while the disabled fields keep
// their values. Turning it on again in the same playlist therefore brings back the former times
// and automation.
void PlaylistEditorView::onZeitfensterGeaendert()
{
    const int id = aktivePlaylistId();
    if (id < 0 || zeitfensterWirdGeladen || !datenbank)
        return;
    const bool aktiv = zeitfensterCheckbox->isChecked();
    zeitfensterStart->setEnabled(aktiv);
    zeitfensterEnde->setEnabled(aktiv);
    zeitfensterAutomatikCheckbox->setEnabled(aktiv);
    // The fields keep what the operator set when it cannot be stored.
    const bool automatik = aktiv && zeitfensterAutomatikCheckbox->isChecked();
    const QString start = aktiv ? zeitfensterStart->time().toString(zeitformat) : QString();
    const QString ende = aktiv ? zeitfensterEnde->time().toString(zeitformat) : QString();
    Fehlschlag fehler;
    // The second write runs only when the first succeeded, so `fehler` belongs to the one that
    // failed and a single report covers both.
    const bool gespeichert = datenbank->playlistZeitfensterAutomatikSetzen(id, automatik, &fehler)
                             && datenbank->playlistZeitfensterSetzen(id, start, ende, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(gespeichert, tr("Zeitfenster"), fehler))
        return;
    emit playlistInhaltGeaendert();
}

// Stays silent unless the playlist loops or plays automatically, because an entry without display
// time holds up nothing when the operator moves on by hand. Callers store their switch first.
void PlaylistEditorView::fehlendeAnzeigedauerPruefenUndWarnen(int playlistId)
{
    if (!datenbank)
        return;
    // Read from the database, so a switch just stored counts.
    const QList<PlaylistInfo> playlists = datenbank->playlistsLaden();
    const auto info = std::find_if(playlists.cbegin(), playlists.cend(),
                                   [playlistId](const PlaylistInfo& p) { return p.id == playlistId; });
    if (info == playlists.cend() || !(info->loop || info->automatischeWiedergabe))
        return;
    if (!datenbank->playlistHatFehlendeAnzeigedauer(playlistId))
        return;
    // The box once per playlist in a run; after that a line in the status
    // bar, so that setting the times entry by entry is not one box each.
    if (anzeigedauerGewarnt.contains(playlistId)) {
        // Remembers that the line is out, so that anzeigedauerHinweisAbgleichen knows there is
        // something to take back.
        anzeigedauerHinweisGegeben = true;
        emit meldung(anzeigedauerHinweis());
        return;
    }
    // Noted before the box opens: the box runs its own event loop, and another check arriving
    // meanwhile then ends in the status bar instead of a second box.
    anzeigedauerGewarnt.insert(playlistId);
    QMessageBox::warning(this, tr("Anzeigedauer fehlt"),
                         tr("Diese Playlist enthält Bilder, Dokumente oder Bibeltext-Einträge ohne festgelegte "
                            "Anzeigedauer. Diese werden unbegrenzt angezeigt und halten die automatische Wiedergabe "
                            "bzw. den Loop an dieser Stelle an.\n\nRechtsklick auf den jeweiligen Eintrag → "
                            "\"Anzeigedauer ändern...\", um eine Dauer festzulegen."));
}

// Both meldung and meldungUeberholt send this text. It has to be identical in both, since the text
// is all a receiver gets to recognise the message to be taken down.
QString PlaylistEditorView::anzeigedauerHinweis()
{
    return tr("Noch Einträge ohne Anzeigedauer: Sie halten die automatische Wiedergabe bzw. den Loop an.");
}

// Runs after each change of content or playlist, hence the early return while no line is out.
// Example: with two entries lacking a time, setting the first leaves the line true and it stays;
// setting the second makes the query false and the line is taken back. The line names no playlist,
// so it also stays when the newly chosen one has the same gap.
void PlaylistEditorView::anzeigedauerHinweisAbgleichen()
{
    if (!anzeigedauerHinweisGegeben || !datenbank)
        return;
    // Read now, as the warning reads it: a display time just set, a row
    // removed, a switch turned off or another playlist chosen all count.
    const int id = aktivePlaylistId();
    // Without an active playlist the line cannot be true, so the code goes straight on to taking
    // it back.
    if (id >= 0) {
        const QList<PlaylistInfo> playlists = datenbank->playlistsLaden();
        const auto info = std::find_if(playlists.cbegin(), playlists.cend(),
                                       [id](const PlaylistInfo& p) { return p.id == id; });
        if (info != playlists.cend() && (info->loop || info->automatischeWiedergabe)
            && datenbank->playlistHatFehlendeAnzeigedauer(id))
            return;
    }
    // Cleared before the signal, so a further change sends no second withdrawal.
    anzeigedauerHinweisGegeben = false;
    emit meldungUeberholt(anzeigedauerHinweis());
}

// Offers to choose or remove the background of the active playlist. Both ways finish with
// hintergrundAbgleichen, which reads the stored state and decides whether anything has to be
// announced.
void PlaylistEditorView::onEigenerHintergrund()
{
    const int id = aktivePlaylistId();
    if (id < 0 || !datenbank) {
        QMessageBox::information(this, tr("Keine Playlist"), tr("Bitte zuerst eine Playlist auswählen."));
        return;
    }
    const int vorhanden = datenbank->playlistHintergrundMedienobjekt(id);

    QMessageBox frage(this);
    frage.setWindowTitle(tr("Eigener Hintergrund"));
    frage.setText(vorhanden < 0 ? tr("Diese Playlist verwendet den globalen Standardhintergrund.")
                                : tr("Diese Playlist hat einen eigenen Hintergrund: %1")
                                      .arg(datenbank->medienobjektLaden(vorhanden).titel));
    frage.setInformativeText(tr("Ein eigener Hintergrund übersteuert die globale Einstellung, solange diese Playlist "
                                "geöffnet ist. Beim Wechsel zu einer anderen Playlist gilt wieder der globale."));
    QPushButton* waehlen = frage.addButton(tr("Bild wählen..."), QMessageBox::AcceptRole);
    // Offered only when there is something to remove. The null pointer otherwise has to be checked
    // before the comparison below, because clickedButton() can be null as well.
    QPushButton* entfernen =
        vorhanden >= 0 ? frage.addButton(tr("Eigenen entfernen"), QMessageBox::DestructiveRole) : nullptr;
    frage.addButton(QMessageBox::Cancel);
    frage.exec();

    if (entfernen && frage.clickedButton() == entfernen) {
        Fehlschlag fehler;
        datenbank->schreibmeldung().ergebnis(datenbank->playlistHintergrundMedienobjektSetzen(id, -1, &fehler),
                                             tr("Hintergrund der Playlist"), fehler);
        // Called without looking at the result of the write: it reads the path from the database,
        // so after a failed write the path is unchanged and no signal is sent.
        hintergrundAbgleichen(id);
        return;
    }
    if (frage.clickedButton() != waehlen)
        return;

    const QString pfad = Dateidialoge::dateiOeffnen(
        this, tr("Hintergrundbild wählen"), Dateidialoge::bild,
        tr("Bilder und Videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mkv *.webm)"));
    if (pfad.isEmpty())
        return;
    // The file becomes a media object of its own, with its type taken from the extension and its
    // title from the file name: "/bilder/himmel.jpg" gets the title "himmel.jpg", which the dialog
    // above shows the next time it opens.
    MediaObject objekt;
    objekt.medientyp = medientypFromDateiendung(pfad);
    objekt.dateipfad = pfad;
    objekt.titel = QFileInfo(pfad).fileName();
    Fehlschlag fehler;
    // The object has to be stored first because the playlist refers to it by id. If that fails,
    // the function ends here and the former background stays in place.
    const int neueId = datenbank->medienobjektEinfuegen(objekt, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(neueId, tr("Hintergrund der Playlist"), fehler))
        return;
    datenbank->schreibmeldung().ergebnis(datenbank->playlistHintergrundMedienobjektSetzen(id, neueId, &fehler),
                                         tr("Hintergrund der Playlist"), fehler);
    hintergrundAbgleichen(id);
}

// --- Total, toggles, look ----------------------------------------------------

QList<PlaylistEintrag> PlaylistEditorView::alleEintraege() const
{
    // Copies the entries in row order, separators and placeholders included; what counts towards
    // the total is left to PlaylistLogik::gesamtdauer.
    QList<PlaylistEintrag> eintraege;
    const int anzahl = modell->rowCount();
    eintraege.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        eintraege.append(modell->eintragBeiIndex(i));
    return eintraege;
}

void PlaylistEditorView::gesamtdauerAktualisieren()
{
    // Model signals are connected before the label is created, so a call can come while it is
    // still null.
    if (!gesamtdauerLabel)
        return;
    const PlaylistLogik::Gesamtdauer dauer = PlaylistLogik::gesamtdauer(alleEintraege());
    gesamtdauerLabel->setText(PlaylistLogik::gesamtdauerText(dauer));
    // The two properties exclude each other: a complete total gets status "ok" and no hint look,
    // an incomplete one gets the hint look and an empty status. Both must be set before
    // neuPolieren, which makes the style sheet evaluate them again.
    gesamtdauerLabel->setProperty("hinweis", !dauer.vollstaendig);
    gesamtdauerLabel->setProperty("status", dauer.vollstaendig ? QStringLiteral("ok") : QString());
    neuPolieren(gesamtdauerLabel);
}

// Gives all header buttons the largest width and the largest height found among them. Size hints
// of 30x40, 36x38 and 33x41 lead to a minimum of 36x41 for each, although no single button asks
// for that size.
void PlaylistEditorView::kopfKnoepfeAngleichen()
{
    if (kopfKnoepfe.isEmpty())
        return;
    int breite = 0;
    int hoehe = 0;
    for (QPushButton* knopf : std::as_const(kopfKnoepfe)) {
        // The minimum from an earlier run is cleared before measuring, so that buttons can also
        // become smaller again after a change to a smaller font.
        knopf->setMinimumSize(0, 0);
        breite = std::max(breite, knopf->sizeHint().width());
        hoehe = std::max(hoehe, knopf->sizeHint().height());
    }
    for (QPushButton* knopf : std::as_const(kopfKnoepfe))
        knopf->setMinimumSize(breite, hoehe);
}

void PlaylistEditorView::changeEvent(QEvent* ereignis)
{
    QWidget::changeEvent(ereignis);
    // Size hints depend on font and style, so after either changes the common minimum no longer
    // fits and is measured again.
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange)
        kopfKnoepfeAngleichen();
}

void PlaylistEditorView::modulSichtbarkeitAktualisieren()
{
    modell->modulSichtbarkeitNeuLaden();
}

void PlaylistEditorView::vorschaubildErneuern(int medienobjektId)
{
    modell->vorschaubildErneuern(medienobjektId);
}

// A null marker is allowed: it is passed on to the delegate, no connection is made, and the
// repaint at the end lets the list be drawn without it.
void PlaylistEditorView::liveMarkierungSetzen(const LiveMarkierung* markierung)
{
    if (!liveDelegate)
        return;
    liveDelegate->markierungSetzen(markierung);
    // Connected to the viewport because that is the widget the rows are painted on. qOverload<>
    // picks the update() without arguments, and Qt ends the connection when either side is
    // destroyed.
    if (markierung)
        connect(markierung, &LiveMarkierung::geaendert, liste->viewport(), qOverload<>(&QWidget::update));
    liste->viewport()->update();
}

void PlaylistEditorView::liveMarkierungFarbeSetzen(const QColor& farbe)
{
    liveDelegate->farbeSetzen(farbe);
    // A delegate paints only when the view asks for it, so the new colour would otherwise not show
    // before the next repaint.
    liste->viewport()->update();
}

// These colours go to the model, unlike the colour of the live frame, which goes to the delegate.
void PlaylistEditorView::zeilenFarbenSetzen(const QColor& uebersprungen, const QColor& trennlinie,
                                            const QColor& platzhalter)
{
    modell->zeilenFarbenSetzen(uebersprungen, trennlinie, platzhalter);
}
