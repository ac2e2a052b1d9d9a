#pragma once

#include "database/playlisteintrag.h"
#include "media/mediaobject.h"
#include "playlist/playlistdateimanager.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <limits>

class Database;
class Fehlschlag;
class LiveMarkierung;
class LiveMarkierungDelegate;
class MediaImporter;
class PlaylistListe;
class PlaylistModel;
class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QModelIndex;
class QMimeData;
class QPushButton;
class QTimeEdit;

// The playlist tab: the operator's workbench for what will be played. It
// lists all playlists in a chooser, shows the entries of the chosen (active)
// one and carries its settings: loop, automatic playback, time window and an
// own background. It never drives the output itself; it tells the control
// window through signals which playlist is active, that its content or its
// background changed, which entry the operator wants on the output at once
// and which entry is marked.
//
// The sources are split by responsibility: playlists and their settings
// (playlisteditorview.cpp), entries, context menu and keys
// (playlisteditorview_eintraege.cpp), and drops from other tabs and from
// outside the program (playlisteditorview_ziehen.cpp); rows dragged within
// the list are moved by the list itself (PlaylistListe).
class PlaylistEditorView : public QWidget
{
    Q_OBJECT

public:
    // Both pointers are borrowed. Ends by choosing the playlist stored as
    // the last one, else the first, so the active playlist is known before
    // anyone connects to the signals.
    PlaylistEditorView(Database* datenbank, MediaImporter* importer, QWidget* parent = nullptr);

    // The chooser's current playlist; -1 while there is none.
    int aktivePlaylistId() const;
    // The row id of the entry marked in the list (any kind of row); -1
    // while none is marked.
    int markierterEintragId() const;
    // Refills the chooser and selects `gewuenschteId`, else the first playlist.
    void playlistsNeuLaden(int gewuenschteId);

    // The shared live marker (not owned) draws the frame of the live row.
    void liveMarkierungSetzen(const LiveMarkierung* markierung);
    void liveMarkierungFarbeSetzen(const QColor& farbe);
    // Text colours of skipped rows, separators and placeholders without an
    // own colour, from the skin.
    void zeilenFarbenSetzen(const QColor& uebersprungen, const QColor& trennlinie, const QColor& platzhalter);

    // Media and placeholder rows carry notes; separators do not.
    static bool darfNotizHaben(const PlaylistEintrag& eintrag);
    // The file name the save dialog proposes for a playlist name: blanks at
    // the ends dropped, inner blanks as "_", the extension after exactly one
    // dot even when the name ends in dots.
    static QString dateinameVorschlag(const QString& playlistName);

public slots:
    // Appends a media object to the active playlist and then warns once when
    // a looping or automatic playlist now holds pictures without display
    // time. With no playlist at all the operator is offered one named by
    // today's date. An object without a stored row (live sources,
    // competitions) is stored first.
    void eintragHinzufuegen(const MediaObject& objekt);
    // The same for several objects in their order, with at most one question
    // and at most one display-time warning for all of them; for folders and
    // other batches, which would otherwise raise one warning per file.
    void eintraegeHinzufuegen(const QList<MediaObject>& objekte);
    // Follows the playback engine: the row becomes current; -1 clears it.
    void aufPositionSpringen(int position);
    // A note edited in the notes panel; an id not in the list does nothing.
    // A write that fails is answered with `notizNichtGespeichert`.
    void notizSetzen(int eintragId, const QString& notiz);
    // The live-source and competition modules were shown or hidden.
    void modulSichtbarkeitAktualisieren();
    // A medium's thumbnail was replaced in the catalogue.
    void vorschaubildErneuern(int medienobjektId);

signals:
    // Another playlist became active (-1: none). Sent once per change: a
    // reload, a rename or a repeated selection of the same playlist sends
    // nothing, because none of them changes what playback should play.
    void aktivePlaylistGeaendert(int playlistId);
    // The own background that applies with the active playlist changed: set
    // or removed by the operator, or a playlist switch between playlists
    // with different own backgrounds. Only the background of the standard
    // state changes; it never asks the output to leave what it shows.
    void hintergrundGeaendert(int playlistId);
    // Rows, loop, automatic playback or time window of the active playlist changed.
    void playlistInhaltGeaendert();
    // Double click or the "live_anzeigen" key on a row.
    void eintragDirektwiedergabeAngefordert(int position);
    // The marked entry for the notes panel; -1 and two empty texts when no
    // entry that can carry a note is marked.
    void eintragMarkiert(int eintragId, const QString& anzeigename, const QString& notiz);
    // The note handed over by `notizSetzen` was not stored, with the reason
    // in the operator's words (the write channel has told the operator);
    // the note keeps its former text.
    void notizNichtGespeichert(int eintragId, const QString& grund);
    // A short status text for the control window's status bar.
    void meldung(const QString& text);
    // A message given before is no longer true; whoever still shows it
    // takes it down.
    void meldungUeberholt(const QString& text);
    // A playlist file was read: it may have rebuilt module content (memory
    // verses, announcements, ...) that other tabs list.
    void dateiEingelesen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private slots:
    void onPlaylistGewechselt(int index);
    void onNeuePlaylist();
    void onUmbenennen();
    void onLoeschen();
    void onLoopUmgeschaltet(bool aktiv);
    void onZeitfensterGeaendert();
    void onAutomatischeWiedergabeUmgeschaltet(bool aktiv);
    void onEigenerHintergrund();
    void gesamtdauerAktualisieren();

    void onKontextmenue(const QPoint& pos);
    void gliederungEinfuegen(const QString& art, const QString& beschriftung,
                             const QString& textfarbe = QString());
    void platzhalterEinfuegen();
    void onEintragDoppelklick(const QModelIndex& index);
    void onEintragUmbenennen();
    void onNotizBearbeiten();
    void onAuswahlGeaendert();
    void onPlaylistSpeichernUnter();
    void onPlaylistOeffnen();

private:
    void kopfKnoepfeAngleichen();
    // The dialogs of renaming and of the note, on one row.
    void eintragUmbenennen(int zeile);
    void notizBearbeiten(int zeile);
    // Hands a write of an entry's data to the write channel, which tells
    // the operator when `geschrieben` is false; returns it.
    bool schreibfehlerMelden(bool geschrieben, const Fehlschlag& fehler);
    // Warns when the playlist loops or plays automatically and holds
    // pictures, documents or Bible entries without display time.
    void fehlendeAnzeigedauerPruefenUndWarnen(int playlistId);
    // The active playlist, or the one made on the operator's consent when
    // there is none; -1 when there is still none.
    int playlistSicherstellen();
    // Appends one object without any warning; the id of the new row, -1
    // when nothing was added.
    int medienobjektAnhaengen(const MediaObject& objekt, int playlistId);
    // The status line about entries without display time, once the active
    // playlist no longer holds what it said.
    void anzeigedauerHinweisAbgleichen();
    static QString anzeigedauerHinweis();
    // Media object ids of the library's drag format, in their order.
    static QList<int> medienobjektIdsAus(const QMimeData* daten);
    // Emits the two change signals when the active playlist or its own
    // background differ from what was last announced.
    void aktivePlaylistMelden(int playlistId);
    void hintergrundAbgleichen(int playlistId);
    // The file of the playlist's own background; empty when it has none.
    QString eigenerHintergrundPfad(int playlistId);
    QList<PlaylistEintrag> alleEintraege() const;
    // Reads a playlist file into a new playlist or, when `anhaengenAnbieten`
    // and the operator so chooses, onto the end of the active one.
    void playlistDateiVerarbeiten(const QString& pfad, bool anhaengenAnbieten);
    // The first playlist named like `name` (blanks around do not count), or -1.
    int gleichnamigePlaylist(const QString& name) const;
    // Asks when the name is taken: false when the operator chose the one
    // there (it becomes active) or cancelled.
    bool alsNeuePlaylistBestaetigt(const QString& name);
    // Reports rows that cannot be played; the first time per playlist in a
    // run also opens the check dialog.
    void integritaetPruefenUndMelden(int playlistId, bool automatisch);

    Database* datenbank = nullptr;
    MediaImporter* importer = nullptr;
    PlaylistDateiManager dateiManager;
    // Playlists whose check already opened the dialog in this run.
    QSet<int> gemeldetePlaylistIds;
    // Playlists whose missing display times already raised the box in this run.
    QSet<int> anzeigedauerGewarnt;
    // The line about entries without display time was given and not yet
    // taken back.
    bool anzeigedauerHinweisGegeben = false;
    PlaylistModel* modell = nullptr;
    QComboBox* playlistAuswahl = nullptr;
    QPushButton* dauerKnopf = nullptr;
    QPushButton* tippsKnopf = nullptr;
    QLabel* tippsHinweis = nullptr;
    QList<QPushButton*> kopfKnoepfe;
    QCheckBox* loopCheckbox = nullptr;
    QCheckBox* zeitfensterCheckbox = nullptr;
    QCheckBox* zeitfensterAutomatikCheckbox = nullptr;
    QTimeEdit* zeitfensterStart = nullptr;
    QTimeEdit* zeitfensterEnde = nullptr;
    bool zeitfensterWirdGeladen = false;
    QCheckBox* automatischeWiedergabeCheckbox = nullptr;
    PlaylistListe* liste = nullptr;
    LiveMarkierungDelegate* liveDelegate = nullptr;
    QLabel* gesamtdauerLabel = nullptr;

    // What was last announced, so that repeats are not announced again.
    // Nothing is announced before the first selection.
    static constexpr int nochNichtGemeldet = std::numeric_limits<int>::min();
    int gemeldetePlaylistId = nochNichtGemeldet;
    QString gemeldeterHintergrund;
};
