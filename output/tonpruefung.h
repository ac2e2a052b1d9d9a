#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// Whether the media framework and the sound device answer, found out
// without ever holding the GUI thread: the framework's first use starts a
// watch of the sound devices, and a sound server that does not answer, or a
// fallback device that hangs (a stale lock of the JACK library), would
// freeze the program there. The check tries that first use in a helper
// program of its own (Tonpruefungsprogramm), started and waited for by a
// worker that holds no Qt object; nothing on the GUI thread ever waits for
// its answer: a window that needs the framework before the answer starts it
// without watching the sound devices and gets its sound outputs once the
// answer comes.
//
// The wait for the answer begins once the helper has its media framework
// set up: on a fresh start the framework first builds its plug-in registry,
// which takes many seconds on a busy machine, and a wait that ran out
// meanwhile reported no sound while the device was there. The helper tells
// when the registry is ready; the build itself is waited for, however long.
//
// Only an answer in time counts: an answer that comes after the windows
// stopped waiting (a server that gave up after half a minute answers too),
// a helper that gave up, one that is missing, cannot start or crashed, and
// a machine without any sound device are followed by another try after a
// pause, up to a limit, so that sound comes back once the device answers.
//
// Every window that asks gets `bereit` once the device has answered in time
// (at once when it answered before, also after `nichtVerfuegbar`), and
// `nichtVerfuegbar` once, when the answer does not come in time or is a
// plain no (see keinGeraet for which).
class Tonpruefung : public QObject
{
    Q_OBJECT

public:
    enum class Stand { Ungeprueft, Laeuft, Bereit, Stumm };

    // How a try ended: no answer (it gave up or failed), an answer after
    // the wait, one within it, an answer that there is no sound device at
    // all (no sound server), or no helper to ask (missing or not
    // executable), which is no answer either.
    enum class Antwort { Keine, Spaet, Rechtzeitig, KeinGeraet, ProgrammFehlt };
    // What the worker runs, given the wait; it may block as long as it
    // likes.
    using Probe = std::function<Antwort(int wartezeitMs)>;
    // How the worker pauses between two tries (the worker's own sleep
    // unless a test records it).
    using Pause = std::function<void(int ms)>;

    static constexpr int wartezeitStandardMs = 8000;
    // A helper that has not answered by then gives up; the next try
    // follows after the pause.
    static constexpr int programmGrenzeMs = 20000;
    static constexpr int pauseStandardMs = 30000;
    // Tries in all, the first included: about eight minutes of a device
    // that never answers; then the check rests until the next start.
    static constexpr int versucheStandard = 10;

    explicit Tonpruefung(QObject* parent = nullptr);
    ~Tonpruefung() override;

    // Starts the check when none ran; never waits for its answer.
    void pruefen();
    // The window's program is ending: from now on this object neither starts
    // a check nor reports an answer, and an answer already on its way is
    // dropped, so that nothing of the media framework starts while the
    // program closes. The check itself goes on for other windows.
    void abmelden();
    static Stand stand();
    // The last try found that the machine has no sound device (no sound
    // server at all), rather than one that does not answer.
    static bool keinGeraet();
    // The check made its last try without an answer in time and rests.
    static bool versucheErschoepft();
    // Where the last try looked for the helper that is missing or not
    // executable there; empty when the helper was found.
    static QString fehlendesProgramm();

    // Before a use of the media framework that needs no sound (camera
    // lists, previews, a medium before the check answered): unless the
    // sound device answered in time, the framework is kept from watching the
    // sound devices (see Tongeraete), so that this use cannot wait on them.
    // Sound still plays once the device answers. The framework's set-up
    // (see Medienrahmen) is awaited, never done on the calling thread.
    static void ohneTongeraeteVorbereiten();

    // Where the real check looks for its helper program: beside the
    // program's executable, and nowhere else, so that a copied installation
    // never runs the helper of another one.
    static QString programmPfad();
    // The real check's try with the helper at `pfad`: a path that names no
    // executable file is a missing helper; a program that cannot start,
    // crashes or ends otherwise than with an answer counts as no answer.
    static Probe programmProbe(const QString& pfad);

    // Test seam: the probe of the next check (empty: the helper program),
    // the wait for its answer, the pause between tries, the tries in all
    // (below 1: the standards) and how the pause is made. The process
    // forgets what an earlier probe found; a probe still running keeps
    // running, is no longer waited for and is not tried again.
    static void probeSetzen(Probe probe, int wartezeitMs = 0, int pauseMs = 0, int hoechstVersuche = 0,
                            Pause pause = {});

    // Called by a probe, on the check's worker: whether the helper's media
    // framework is still being set up (its registry built). The windows'
    // wait for the answer does not run out while it is; it starts afresh
    // once the set-up is over. Outside a probe nothing happens.
    static void rahmenImAufbau(bool laeuft);

    // Test seam: a new check that has already answered in time, for tests
    // whose subject is not the check.
    static void alsBeantwortetSetzen();

signals:
    void bereit();
    void nichtVerfuegbar();

private:
    static void pruefungStarten(const std::shared_ptr<void>& pruefung);
    void beantwortet();
    // The window's wait ran out: no sound, unless the helper's framework is
    // still being set up.
    void fristAbgelaufen();
    // The helper's framework is set up: the wait starts afresh.
    void rahmenAufgebaut();
    // The wait is over, or a plain no came before it was.
    void stummMelden();
    // Takes this object off the list of waiting windows, under the lock.
    void ausDerWarteliste();

    QTimer frist;
    bool gemeldet = false;
    bool nichtVerfuegbarGemeldet = false;
    bool abgemeldet = false;
};
