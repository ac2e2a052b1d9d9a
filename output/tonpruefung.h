#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Whether the sound device answers, found out without ever holding the GUI
// thread: making an audio output opens the sound server or, without one,
// the fallback device, and a fallback that hangs (a stale lock of the JACK
// library) would freeze the program for good. A worker asks the device
// once per process; the window waits for its answer only as long as
// `wartezeitMs` and goes on without sound meanwhile.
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
    void wartezeitAbgelaufen();

    QTimer frist;
    bool gemeldet = false;
    bool nichtVerfuegbarGemeldet = false;
};
