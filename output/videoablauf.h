#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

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

    // `wartezeitMs`: the watchdog; `fristMs` below 1: no deadline (the
    // background video never fails, it stays black).
    Videoablauf(int wartezeitMs, int fristMs, QObject* parent = nullptr);

    // Takes effect from the next start.
    void fristSetzen(int ms);
    int frist() const { return fristMs; }

    // --- What happens to the video ---------------------------------------
    // A new video: whatever ran before ends without a report. A surface not
    // ready yet holds the source until `flaecheBereit` or the watchdog.
    void starten(const QString& quelle, bool flaecheIstBereit);
    // A sound: nothing to wait for, it plays at once; only the error watch
    // applies.
    void tonStarten(const QString& quelle);
    void flaecheBereit();
    // The first valid frame (or, for a medium without a picture stream,
    // the medium loaded with an invalid size).
    void erstesBild(const QSize& groesse);
    // The operator's pause, the black screen and emergency content hold the
    // video in any state; waiting states keep waiting, held.
    void anhalten();
    void fortsetzen();
    // The medium made progress: an error noted while it plays does not
    // fail it as long as progress comes.
    void fortschritt();
    // An error the media framework reported while the medium plays on: it
    // fails with this reason when no progress comes within the deadline.
    void fehlerVormerken(const QString& grund);
    // The end of a medium that does not loop, a stop, or a failure the
    // window reported itself: back to idle or failed without a signal.
    void beenden();
    void scheitern();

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

private:
    void wechseln(Zustand neu);
    void neuBeginnen(const QString& quelle);
    void quelleJetztGeben();
    void spielen();
    void waechterAbgelaufen();
    void fristAbgelaufen();
    void fristStarten();

    QTimer waechter;
    QTimer fristUhr;
    int fristMs;
    Zustand stand = Zustand::Leerlauf;
    QString aktuelleQuelle;
    bool gegeben = false;
    bool gehalten = false;
    bool laeuft = false;
    bool notausgangGezeigt = false;
    QString vermerkt;
    QSize groesse;
};
