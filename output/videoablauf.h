#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVideoSink>

#include <functional>
#include <memory>

class Bildrelais;

// The life of one video on the output, from the call to its end, as one
// state with explicit transitions instead of flags spread over the window.
// It owns the two waits of a video (the watchdog before its page shows
// without a first frame, and the deadline after which a video that shows
// nothing counts as failed) and tells its user through signals what to do
// with the player and the page; it touches no player and no widget itself.
//
// A video is first given to its player only loaded, never playing: it plays
// once its first frame is on the surface. So its clock starts with the
// picture the audience sees, and a first frame that comes late under load
// never freezes and then jumps to catch up.
//
// The frames reach the surface through the unit's own sink (see Bildrelais),
// so that the stream never waits for the GUI thread. A medium that breaks
// or shows no first frame is given once more from where it stood before it
// counts as failed; so is one that plays while neither its position nor
// its frames move for a few seconds (a stream that waits on itself never
// moves again; a slow one is shown slowly).
//
// A medium that loops repeats inside its own stream (see Medienspieler).
// Only a pass that began without the repeat ends its stream: the next pass
// is then given to a fresh stream instead of being sought back after the
// end, which can leave the sound's output waiting for good.
class Videoablauf : public QObject
{
    Q_OBJECT

public:
    enum class Zustand {
        Leerlauf,          // nothing given, or the medium ended or was stopped
        WartetAufFlaeche,  // the surface is not drawn yet; the source waits
        WartetAufErstbild, // the source is loaded; the first frame is awaited
        Spielt,
        Pausiert,
        Fehlgeschlagen,
    };
    Q_ENUM(Zustand)

    // `wartezeitMs`: the watchdog; `fristMs` 0: no deadline (the
    // background video never fails, it stays black); `mitStandardFrist`:
    // the standard deadline of the moment of each start.
    static constexpr int mitStandardFrist = -1;
    Videoablauf(int wartezeitMs, int fristMs, QObject* parent = nullptr);
    ~Videoablauf() override;

    // Takes effect from the next start.
    void fristSetzen(int ms);
    int frist() const { return fristMs; }
    // The deadline of every unit with one, from its next start; values
    // below 1 restore the standard. For tests.
    static void standardFristSetzen(int ms);
    static constexpr int standardFristMs = 10000;
    // How long a medium may play without its position moving or a frame
    // reaching its surface before it counts as stalled, and how often that is looked at. For tests.
    static void stillstandSetzen(int grenzeMs, int taktMs);
    static constexpr int standardStillstandMs = 5000;
    static constexpr int standardStillstandTaktMs = 1000;

    // --- The way of the frames ------------------------------------------------
    // The sink to give the player, made on first use.
    QVideoSink* senke();
    // The surface the frames go to (its sink); null: nowhere. The first
    // valid frame on it after a start is the video's first frame.
    void flaecheSetzen(QVideoSink* flaeche);
    QVideoSink* flaeche() const { return flaecheSenke; }
    // The player let go of its stream: none of its frames, not even one
    // already on its way, reaches the surface or counts as a first frame.
    void bildVerwerfen();

    // --- What happens to the video ---------------------------------------
    // A new video: whatever ran before ends without a report. A surface not
    // ready yet holds the source until `flaecheBereit` or the watchdog.
    void starten(const QString& quelle, bool flaecheIstBereit);
    // A sound: nothing to wait for, it plays at once; only the error watch
    // applies.
    void tonStarten(const QString& quelle);
    void flaecheBereit();
    // The first valid frame (or, for a medium without a picture stream,
    // the medium loaded with an invalid size). While the verdict on the
    // file is awaited, the frame is held back and the picture before it
    // stays.
    void erstesBild(const QSize& groesse);
    // Whether the file can be played is still being found out (from the
    // start of this medium): its first frame waits for `urteilDa`. A frame
    // held back when the deadline runs out is shown then: a verdict that
    // does not come in time refuses nothing.
    void urteilAbwarten();
    void urteilDa();
    bool wartetAufUrteil() const { return urteilOffen; }
    // The operator's pause, the black screen and emergency content hold the
    // video in any state; waiting states keep waiting, held.
    void anhalten();
    void fortsetzen();
    // The medium made progress (to this position): an error noted while it
    // plays does not fail it as long as progress comes.
    void fortschritt(qint64 positionMs = -1);
    // The stream given is still on its way to its first frame: its player
    // saw data move through it or heard from it. The deadline for the first
    // frame counts from the last such word, so that a clip whose first
    // frame takes long under load is not given up while it still loads.
    void unterwegs();
    // An error the media framework reported while the medium plays on: it
    // fails with this reason when no progress comes within the deadline.
    void fehlerVormerken(const QString& grund);
    // The end of a medium that does not loop, a stop, or a failure the
    // window reported itself: back to idle or failed without a signal.
    void beenden();
    void scheitern();
    // Before a failure counts: a medium not tried again yet is given once
    // more from the last position it reached (`wiederholen`), waiting for
    // its first frame again. False when it was tried again already or
    // nothing runs; then the failure stands.
    bool nochEinmal(const QString& grund);
    // The medium ended and loops: it is given to a fresh stream from its
    // start, as at its first start but without the verdict; the pass has a
    // second try of its own. The picture on screen stays until the new
    // stream's first frame. False when nothing runs.
    bool neuerDurchlauf();
    // The failure of this medium is told only once: true the first time.
    bool meldungBeanspruchen();

    // Counts the media given to the player (and the streams dropped), so
    // that a report that comes late is answered only for its own medium.
    quint64 nummer() const { return zaehler; }
    void weiterzaehlen() { ++zaehler; }

    // --- Queries -------------------------------------------------------------
    Zustand zustand() const { return stand; }
    QString quelle() const { return aktuelleQuelle; }
    // Before the first frame (with or without the source given).
    bool wartet() const { return stand == Zustand::WartetAufFlaeche || stand == Zustand::WartetAufErstbild; }
    // The watchdog ran out while waiting: the page shows without a frame.
    bool notausgangErreicht() const { return wartet() && notausgangGezeigt; }
    bool angehalten() const;
    // Plays, or will play by itself once its frame is there.
    bool aktiv() const;
    // The source is with the player (not waiting for the surface).
    bool quelleGegeben() const;
    // The player was told to play and not to pause since.
    bool spielerLaeuft() const { return laeuft; }
    QString vermerkterFehler() const { return vermerkt; }
    QSize bildGroesse() const { return groesse; }
    // The medium is on its second try.
    bool wiederholt() const { return nochmal; }
    qint64 letztePosition() const { return positionMs; }

signals:
    // Give the player the source, loaded and paused: it plays on
    // `abspielen`.
    void quelleGeben(const QString& quelle);
    void abspielen();
    void pausieren();
    // No first frame within the watchdog's wait: the page shows without
    // one (the background in place of the previous picture).
    void notausgang();
    // The first frame is there: the page swaps to the video.
    void erstbildDa(const QSize& groesse);
    // The deadline ran out: no frame, or no progress after a noted error.
    // An empty reason means no frame came.
    void fehlgeschlagen(const QString& grund);
    void zustandGeaendert(Videoablauf::Zustand zustand);
    // Give the player the same source again, loaded and paused, and go to
    // the position once it can seek; `grund` says why.
    void wiederholen(const QString& quelle, qint64 positionMs, const QString& grund);
    // Give the player the same source afresh, loaded and paused, from its
    // start: the next pass of a loop.
    void durchlaufNeu(const QString& quelle);

private:
    void wechseln(Zustand neu);
    void neuBeginnen(const QString& quelle);
    void quelleJetztGeben();
    void spielen();
    void waechterAbgelaufen();
    void fristAbgelaufen();
    void fristStarten();
    void stillstandPruefen();
    // The stream given so far goes and `geben` hands the source to a fresh
    // one; it then waits for its first frame (a sound plays at once).
    void stromErneuern(const std::function<void()>& geben);
    void stillstandsWacheAnpassen();

    QTimer waechter;
    QTimer fristUhr;
    QTimer stillstandsWache;
    static int stillstandGrenzeMs;
    static int stillstandTaktMs;
    // The position last seen by the stall watch and since when it stands
    // (monotonic ms); and when a stall was answered with a second try.
    qint64 gesehenePositionMs = -1;
    // Frames that reached the surface after the first, and their count at
    // the last look: a frame is progress as a position is.
    quint64 bilderGezeigt = 0;
    quint64 gesehenBilder = 0;
    qint64 stehtSeitMs = 0;
    qint64 stillstandVersuchMs = -1;
    // When the stream waited for last made progress towards its first
    // frame (monotonic ms); -1: not since it was given.
    qint64 unterwegsSeitMs = -1;
    int fristMs;
    bool eigeneFrist;
    static int standardMs;
    Bildrelais* relais = nullptr;
    // A surface that goes before the unit takes its connection along and
    // leaves this empty.
    QPointer<QVideoSink> flaecheSenke;
    QMetaObject::Connection flaecheVerbindung;
    bool ton = false;
    bool nochmal = false;
    bool gemeldet = false;
    qint64 positionMs = 0;
    quint64 zaehler = 0;
    Zustand stand = Zustand::Leerlauf;
    QString aktuelleQuelle;
    bool gegeben = false;
    bool gehalten = false;
    bool laeuft = false;
    bool notausgangGezeigt = false;
    bool urteilOffen = false;
    // A first frame that came while the verdict was awaited.
    bool bildZurueck = false;
    QSize zurueckGroesse;
    QString vermerkt;
    QSize groesse;
};
