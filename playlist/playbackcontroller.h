#pragma once

#include "database/liedabschnittanzeige.h"
#include "database/playlisteintrag.h"
#include "media/mediaobject.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class Database;
class Wiedergabeausgabe;
class OrdnerDiashowController;
class QTimer;
class Wiedergabeschreiber;

// Plays the active playlist entry by entry on the output window. It draws
// nothing itself: for every entry it loads the media object, hands it to the
// matching operation of the output (the window, seen only through the small
// `Wiedergabeausgabe`), and when the output reports the
// end of its content it decides whether the entry runs again, the next one
// follows, the list starts over or playback stops. Every decision is reported
// as a text for the status bar and the message log.
//
// The playlist switches (loop, automatic playback) and the module visibility
// are read at every decision, never cached, so a change in the playlist tab or
// the settings applies to the next end of content.
class PlaybackController : public QObject
{
    Q_OBJECT

public:
    enum Zustand {
        Gestoppt = 0, // nothing of the playlist is playing
        Spielt = 1,   // an entry is on the output and its end will be answered
        Pausiert = 2, // the output was paused, or the picture cleared, during an entry
    };
    Q_ENUM(Zustand)

    PlaybackController(Database* datenbank, Wiedergabeausgabe* anzeige, QObject* parent = nullptr);

    // The index of the entry that "next" takes up now: the first playable
    // entry after the current one, the first of the list when nothing is
    // current or, past the last entry, only while the loop is on; -1 when
    // "next" changes nothing. A document page still to turn is not counted
    // (see weiterSeite).
    int weiterZiel() const;
    // The index of the entry that play takes up while nothing of the list
    // runs: the first playable entry from the one the operator marked, else
    // the first of the list; -1 when none can be shown.
    int startZiel() const;
    // The index of the entry that "previous" takes up now: the last
    // playable entry before the current one, the last of the list when
    // nothing is current or, before the first entry, only while the loop is
    // on; -1 when "previous" changes nothing. A document page still to turn
    // back is not counted.
    int zurueckZiel() const;
    // The page (from 1) that "next" turns to while a document on the output
    // has a further page; 0 when "next" moves in the list.
    int weiterSeite() const;
    // Copy of a loaded entry; outside the list a default entry (id -1).
    PlaylistEintrag eintragBeiPosition(int position) const;
    // Why the entry at the position cannot be shown (its module hidden, its
    // content deleted, its file missing); empty when it can and for outline
    // rows.
    QString nichtZeigbarGrund(int position) const;
    // For an entry that cannot be shown: tells the operator why and that
    // the projector stays as it is, and gives true; the caller then changes
    // nothing. False when the entry can be shown.
    bool nichtZeigbarMelden(int position);
    Zustand zustand() const { return zustandWert; }
    int aktuellePlaylistId() const { return playlistId; }
    int aktuellePosition() const { return position; }
    // The entry of the list whose content the audience sees now: the one
    // last taken up once its content shows (a video with its first frame,
    // the entry before it until then), as long as nothing else took the
    // projector since (not the standard state, not a tab's content, not a
    // cleared picture). It outlives the end of the list that left it on the
    // projector; a default entry (id -1) when the projector shows nothing of
    // the list. `projektorInhaltGewechselt` tells when it may have changed.
    PlaylistEintrag eintragAufAusgabe() const;
    // The output's picture of the page of the current entry's document; a
    // null picture unless the current entry is a document on the output.
    QPixmap aktuelleDokumentseite() const;
    int eintragAnzahl() const { return eintraege.size(); }
    // The switches of the current playlist, read now; false without one.
    bool aktuellePlaylistLoop() const;
    bool aktuellePlaylistAutomatischeWiedergabe() const;
    // The folder slideshow that may run over the playlist: while it runs, the
    // end of what the output shows is the end of its picture, not of an
    // entry. Without one every end is the playlist's.
    void diashowSetzen(const OrdnerDiashowController* diashow);

    // Whether the current entry's content has ended while the operator
    // leads: it stays current for "next", but nothing of it runs any more,
    // so play starts again instead of pausing.
    bool aktuellerEintragBeendet() const { return eintragZuEnde; }
    // Whether the list has run to its end (the last entry ended with
    // nothing to follow it) and was not started again since. Next and
    // previous then change nothing; play starts the list again.
    bool listeAmEnde() const { return listeZuEnde; }
    // The entry the operator marked in the playlist tab, as its row id (-1:
    // none); play starts there. Without a source nothing counts as marked.
    void markierungQuelleSetzen(std::function<int()> quelle);

    // How long after the display time moved on by itself (turned a page or
    // took up the next entry) a press of "next" still counts as made before
    // it: less than anyone takes to see a new picture and answer it.
    static constexpr qint64 reaktionsfristMs = 400;

    // Where the playback log is written; its rows follow the calls shortly
    // after, on a thread of its own.
    Wiedergabeschreiber* wiedergabeprotokoll() const { return protokoll; }

    // The playlist time window has no effect on playback in this version.
    bool zeitfensterErlaubtWiedergabe() const { return true; }
    void zeitfensterBeimStartPruefen() {}

signals:
    void goldenerVersEintragGestartet(int versauswahlId);
    void einzelWiederholungGeaendert(bool an);
    void wiedergabeEntscheidung(const QString& text);
    // The same decision as a sentence for the operator's status bar; not sent
    // when the playlist did not react (a medium from elsewhere ended).
    void bedienerHinweis(const QString& text);
    void zustandGeaendert(PlaybackController::Zustand zustand);
    void aktuellerEintragGeaendert(int position);
    void eintraegeGeaendert();
    // The output turned to another page of a document (or showed its first).
    void dokumentSeiteGewechselt();
    // The audience sees other content now, whoever put it there: what
    // eintragAufAusgabe names may have changed.
    void projektorInhaltGewechselt();
    // The current entry's content ended and the entry stays current for the
    // operator (see aktuellerEintragBeendet).
    void aktuellerEintragZuEnde();
    void wiedergabeFortschrittGeaendert(qint64 positionMs, qint64 dauerMs, bool relevant);
    void bibeltextWiedergabeGestartet(int versauswahlId);
    void liedtextWiedergabeGestartet(int liedauswahlId);
    void vermeldungWiedergabeGestartet(int vermeldungId);
    void zeitWiedergabeGestartet(int zeitId);
    void kalenderWiedergabeGestartet(int kalenderereignisId);
    void liveQuelleWiedergabeGestartet(int livequelleId);
    void wettbewerbWiedergabeGestartet(int wettbewerbId);
    // Declared for the playlist time window; never emitted in this version.
    void zeitfensterStartNachfragen(const QString& playlistName, const QString& ende);
    void zeitfensterStopAngekuendigt(const QString& ende);
    void zeitfensterAutomatischGestartet();
    void zeitfensterAutomatischGestoppt();
    void wiedergabeAusserhalbZeitfenster(const QString& start, const QString& ende);

public slots:
    void playlistSetzen(int playlistId);
    void eintraegeNeuLaden();
    void starten();
    void pausieren();
    void stoppen();
    // The control window cleared the picture during an entry.
    void bildGeleert();
    void einzelWiederholungSetzen(bool an);
    bool einzelWiederholung() const { return einzelWiederholungAn; }
    void weiter();
    void zurueck();
    void zuPositionSpringen(int position);
    // The entry the operator marked in the list may go live next: a photo
    // or a document's first page is read ahead.
    void markiertenVorbereiten(int eintragId);
    void lautstaerkeSetzen(int prozent);
    int lautstaerke() const;
    // The output has just gone live, showing its standard state: what the
    // list had on the hidden output is taken up again from its start, so
    // that the projector shows the current entry and the list runs on; a
    // paused entry is taken up again by the next play.
    void ausgabeLiveGeschaltet();

private slots:
    void onZeitfensterTimer() {}
    void onInhaltBeendet();
    void entscheidungMelden(const QString& text, const QString& fuerBediener);
    void bibeltextUebersprungenMelden(const MediaObject& obj);

private:
    // Closes the open playback-log row.
    void logBeenden();
    // The current entry plays now: its playback-log row starts, unless it
    // started already.
    void wiedergabeBegonnen();
    // A sound or a video has begun to play once the output reports its
    // progress (a video also with its first frame); anything else as soon
    // as it is shown.
    void aufWiedergabeAchten(const MediaObject& obj);
    // Whether the automatic move to `ziel` would take up an entry that did
    // not play in this unbroken run of entries that did not: the list has
    // gone round once without anything to play. Then it stops and says so.
    bool rundeOhneWiedergabe(int ziel);
    // What became of an entry handed to the output.
    enum class Verteilung {
        Gezeigt,     // on the output, or handed to the tab that shows it
        Uebergangen, // no content to show: the next entry is tried
    };

    // True when an entry was put on the output (or handed to its tab).
    bool eintragAnzeigen(int position);
    // Reads the photo or first page of the entry after the current one ahead.
    void naechstenVorbereiten();
    // The slide of a song selection.
    static LiedAbschnittAnzeige liedFolie(const QList<LiedAbschnittAnzeige>& abschnitte);
    void vorbereiten(const PlaylistEintrag& eintrag);
    Verteilung verteilen(const MediaObject& obj, double sekunden);
    bool wirdUebersprungen(const PlaylistEintrag& eintrag) const;
    // Index of the first entry from `ab` on that the skip rule lets through;
    // -1 when there is none.
    int ersterSpielbarerAb(int ab) const;
    // Index of the last entry up to `bis` that the skip rule lets through;
    // -1 when there is none.
    int letzterSpielbarerBis(int bis) const;
    // Stops playback and ends the open playback-log row.
    void anhalten();
    // Ends the list and its log row; the output keeps what it shows.
    void listeBeenden();
    // The index of the marked entry; -1 when none is marked or it is not
    // in the loaded list.
    int markierterIndex() const;
    // After the list ended: next and previous report why nothing changes.
    void amEndeMelden(const QString& protokolltext);

    // When the display time last moved on by itself (monotonic ms); -1
    // once anything else has moved since.
    qint64 selbstWeiterMs = -1;
    bool einzelWiederholungAn = false;
    bool bildWurdeGeleert = false;
    bool eintragZuEnde = false;
    bool listeZuEnde = false;
    std::function<int()> markierungQuelle;
    Database* datenbank;
    Wiedergabeausgabe* anzeige;
    QPointer<const OrdnerDiashowController> diashow;
    int playlistId = -1;
    // Time-window state, held without effect on playback.
    QString zeitfensterStart;
    QString zeitfensterEnde;
    bool zeitfensterNachgefragt = false;
    bool zeitfensterAutomatischLaeuft = false;
    bool zeitfensterStopGemeldet = false;
    QTimer* zeitfensterTimer = nullptr;
    QList<PlaylistEintrag> eintraege;
    int position = -1;
    int aktuelleEintragId = -1;
    // An entry handed to the output with the number of the output's
    // request for its content (see eintragAufAusgabe).
    struct AusgegebenerEintrag
    {
        PlaylistEintrag eintrag;
        quint64 nummer = 0;
    };
    // The entry last taken up, and the one seen when it was taken up, which
    // stays seen until the new entry's content shows.
    AusgegebenerEintrag unterwegs;
    AusgegebenerEintrag gesehenerEintrag;
    Wiedergabeschreiber* protokoll = nullptr;
    // The number of the open playback-log row; 0 while none is open.
    int logNummer = 0;
    // The entry taken up last and not yet playing: its media object and the
    // output's request for it (0: nothing waits).
    struct WartendeWiedergabe
    {
        int medienobjektId = -1;
        bool video = false;
        quint64 anforderung = 0;
    };
    WartendeWiedergabe wartet;
    // The current entry has played since it was taken up.
    bool eintragGespielt = false;
    // The entries (row ids) whose content ended without having played since
    // an entry last played or the operator last moved.
    QSet<int> ungespielt;
    Zustand zustandWert = Gestoppt;
};
