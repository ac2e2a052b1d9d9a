#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// Whether the media framework and the sound device answer, found out
// without ever holding the GUI thread for good: the framework's first use
// starts a watch of the sound devices, and a sound server that does not
// answer, or a fallback device that hangs (a stale lock of the JACK
// library), would freeze the program there. A worker runs the check once
// per process; the window waits for its answer at most a bounded time and
// goes on without media meanwhile. The framework itself cannot be tried on
// the worker (its singletons would belong to a thread that ends), so the
// real check is still empty: the seam is there for one that needs no Qt
// objects.
//
// Every window that asks gets `bereit` once the device has answered (at
// once when it answered before, also after `nichtVerfuegbar`), and
// `nichtVerfuegbar` when the answer does not come in time.
class Tonpruefung : public QObject
{
    Q_OBJECT

public:
    enum class Stand { Ungeprueft, Laeuft, Bereit, Stumm };

    // What the worker runs; it may block as long as it likes.
    using Probe = std::function<void()>;

    static constexpr int wartezeitStandardMs = 8000;

    explicit Tonpruefung(QObject* parent = nullptr);
    ~Tonpruefung() override;

    void pruefen();
    static Stand stand();
    // Starts the check when none ran and waits for its answer at most `ms`
    // on the calling thread; true when the framework answered. Called
    // where a medium must start now: the check normally answered long ago.
    bool abwarten(int ms);

    // Test seam: the probe of the next check (empty: the real device) and
    // the wait for its answer (below 1: the standard). The process forgets
    // what an earlier probe found; a probe still running keeps running and
    // is no longer waited for.
    static void probeSetzen(Probe probe, int wartezeitMs = 0);

signals:
    void bereit();
    void nichtVerfuegbar();

private:
    void beantwortet();
    static void pruefungStarten(const std::shared_ptr<void>& pruefung);
    void wartezeitAbgelaufen();

    QTimer frist;
    bool gemeldet = false;
    bool nichtVerfuegbarGemeldet = false;
};
