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
// worker that holds no Qt object; the window waits for the answer at most a
// bounded time and goes on without sound meanwhile.
//
// Only an answer in time counts: an answer that comes after the windows
// stopped waiting (a server that gave up after half a minute answers too)
// is followed by another try, and a helper that gave up is tried again
// after a pause, so that sound comes back once the device answers.
//
// Every window that asks gets `bereit` once the device has answered in time
// (at once when it answered before, also after `nichtVerfuegbar`), and
// `nichtVerfuegbar` when the answer does not come in time.
class Tonpruefung : public QObject
{
    Q_OBJECT

public:
    enum class Stand { Ungeprueft, Laeuft, Bereit, Stumm };

    // How a try ended: no answer (it gave up), an answer after the wait, or
    // one within it.
    enum class Antwort { Keine, Spaet, Rechtzeitig };
    // What the worker runs, given the wait; it may block as long as it
    // likes.
    using Probe = std::function<Antwort(int wartezeitMs)>;

    static constexpr int wartezeitStandardMs = 8000;
    // A helper that has not answered by then gives up; the next try
    // follows after the pause.
    static constexpr int programmGrenzeMs = 20000;
    static constexpr int pauseStandardMs = 30000;

    explicit Tonpruefung(QObject* parent = nullptr);
    ~Tonpruefung() override;

    void pruefen();
    static Stand stand();
    // Starts the check when none ran and waits for its answer at most `ms`
    // on the calling thread; true when the framework answered. Called
    // where a medium must start now: the check normally answered long ago.
    bool abwarten(int ms);

    // Before a use of the media framework that needs no sound (camera
    // lists, previews): unless the sound device answered in time, the
    // framework is kept from watching the sound devices (see Tongeraete), so
    // that this use cannot wait on them. Sound still plays once the device
    // answers.
    static void ohneTongeraeteVorbereiten();

    // The helper program the real check starts: beside the program, else
    // where the build put it; empty when there is none.
    static QString programmPfad();

    // Test seam: the probe of the next check (empty: the helper program),
    // the wait for its answer and the pause after a try that gave up
    // (below 1: the standard). The process forgets what an earlier probe
    // found; a probe still running keeps running, is no longer waited for
    // and is not tried again.
    static void probeSetzen(Probe probe, int wartezeitMs = 0, int pauseMs = 0);

signals:
    void bereit();
    void nichtVerfuegbar();

private:
    static void pruefungStarten(const std::shared_ptr<void>& pruefung);
    void beantwortet();
    void wartezeitAbgelaufen();

    QTimer frist;
    bool gemeldet = false;
    bool nichtVerfuegbarGemeldet = false;
};
