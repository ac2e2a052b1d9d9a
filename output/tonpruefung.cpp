#include "output/tonpruefung.h"

#include <QDeadlineTimer>
#include <QWaitCondition>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace {

// One check per process, shared by every window that asks. A check that
// a test seam replaced keeps its own record, so that a worker still
// blocked in an earlier probe cannot answer for the new one.
struct Pruefung
{
    Tonpruefung::Stand stand = Tonpruefung::Stand::Ungeprueft;
    std::vector<Tonpruefung*> wartende;
    // The worker, kept so that the program's end can wait until it has
    // gone for good: a worker that has answered still takes its own thread
    // data apart, and the process must not tear the framework down under it.
    std::thread arbeiter;
    bool fertig = false;

    Pruefung() = default;
    Pruefung(const Pruefung&) = delete;
    Pruefung& operator=(const Pruefung&) = delete;
    ~Pruefung()
    {
        // One that hangs is left where it hangs.
        if (arbeiter.joinable())
            arbeiter.detach();
    }
};

QMutex sperre;
QWaitCondition beantwortetBedingung;
std::shared_ptr<Pruefung> aktuell = std::make_shared<Pruefung>();
Tonpruefung::Probe eingesetzteProbe;
int wartezeit = Tonpruefung::wartezeitStandardMs;
// How long the program's end waits for a worker still at its first use:
// long when it is merely slow, short once it was found not to answer.
constexpr int endeWartezeitMs = 10000;
constexpr int endeWartezeitStummMs = 3000;

// The media framework's singletons (its device watch among them) belong to
// the thread that first uses them, and the GStreamer device monitor keeps
// posting to them from the GUI thread's main loop: made on a worker that
// then ends, they hung or corrupted the process at the next device event.
// So the real check makes no use of the framework here; the framework's
// first use stays on the GUI thread, where the players are made once the
// check has answered. Tests put in probes that block or answer late.
void geraetFragen()
{
}

void vormerken(std::vector<Tonpruefung*>& wartende, Tonpruefung* fenster)
{
    if (std::find(wartende.begin(), wartende.end(), fenster) == wartende.end())
        wartende.push_back(fenster);
}

} // namespace

Tonpruefung::Tonpruefung(QObject* parent)
    : QObject(parent)
{
    frist.setParent(this);
    frist.setObjectName(QStringLiteral("tonpruefungFrist"));
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, this, &Tonpruefung::wartezeitAbgelaufen);
}

Tonpruefung::~Tonpruefung()
{
    // The worker reaches the waiting windows only under the lock.
    QMutexLocker halten(&sperre);
    // A program closed right after its start must not take the framework
    // apart under a worker that is still making its first use: the worker
    // gets a moment to finish. One that hangs is left where it hangs.
    Pruefung& pruefung = *aktuell;
    const QDeadlineTimer ende(pruefung.stand == Stand::Stumm ? endeWartezeitStummMs : endeWartezeitMs);
    while (pruefung.stand != Stand::Ungeprueft && !pruefung.fertig) {
        if (!beantwortetBedingung.wait(&sperre, ende))
            break;
    }
    // It has answered and only leaves its thread now: wait for that.
    if (pruefung.fertig && pruefung.arbeiter.joinable() && pruefung.arbeiter.get_id() != std::this_thread::get_id())
        pruefung.arbeiter.join();
    auto& w = pruefung.wartende;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

Tonpruefung::Stand Tonpruefung::stand()
{
    QMutexLocker halten(&sperre);
    return aktuell->stand;
}

void Tonpruefung::probeSetzen(Probe probe, int wartezeitMs)
{
    QMutexLocker halten(&sperre);
    eingesetzteProbe = std::move(probe);
    wartezeit = wartezeitMs > 0 ? wartezeitMs : wartezeitStandardMs;
    aktuell = std::make_shared<Pruefung>();
}

void Tonpruefung::pruefen()
{
    if (gemeldet)
        return;
    QMutexLocker halten(&sperre);
    const std::shared_ptr<Pruefung> pruefung = aktuell;
    switch (pruefung->stand) {
    case Stand::Bereit:
        halten.unlock();
        gemeldet = true;
        emit bereit();
        return;
    case Stand::Stumm:
        // A late answer still reaches this window.
        vormerken(pruefung->wartende, this);
        halten.unlock();
        if (!nichtVerfuegbarGemeldet) {
            nichtVerfuegbarGemeldet = true;
            emit nichtVerfuegbar();
        }
        return;
    case Stand::Laeuft:
        vormerken(pruefung->wartende, this);
        if (!frist.isActive() && !nichtVerfuegbarGemeldet)
            frist.start(wartezeit);
        return;
    case Stand::Ungeprueft:
        break;
    }
    pruefung->wartende.push_back(this);
    frist.start(wartezeit);
    pruefungStarten(pruefung);
}

void Tonpruefung::pruefungStarten(const std::shared_ptr<void>& geteilt)
{
    // Under the lock.
    const auto pruefung = std::static_pointer_cast<Pruefung>(geteilt);
    pruefung->stand = Stand::Laeuft;
    const Probe probe = eingesetzteProbe ? eingesetzteProbe : Probe(geraetFragen);
    // A device that never answers holds this worker, and nothing else,
    // until the process ends; it is never joined then.
    pruefung->arbeiter = std::thread([pruefung, probe] {
        probe();
        QMutexLocker spaeter(&sperre);
        pruefung->stand = Stand::Bereit;
        pruefung->fertig = true;
        beantwortetBedingung.wakeAll();
        for (Tonpruefung* fenster : pruefung->wartende)
            QMetaObject::invokeMethod(fenster, &Tonpruefung::beantwortet, Qt::QueuedConnection);
        pruefung->wartende.clear();
    });
}

bool Tonpruefung::abwarten(int ms)
{
    QMutexLocker halten(&sperre);
    const std::shared_ptr<Pruefung> pruefung = aktuell;
    if (pruefung->stand == Stand::Ungeprueft)
        pruefungStarten(pruefung);
    const QDeadlineTimer ende(ms);
    while (pruefung->stand == Stand::Laeuft) {
        if (!beantwortetBedingung.wait(&sperre, ende))
            break;
    }
    // Nobody waits a second time for a framework that did not answer.
    if (pruefung->stand == Stand::Laeuft)
        pruefung->stand = Stand::Stumm;
    return pruefung->stand == Stand::Bereit;
}

void Tonpruefung::beantwortet()
{
    frist.stop();
    if (gemeldet)
        return;
    gemeldet = true;
    emit bereit();
}

void Tonpruefung::wartezeitAbgelaufen()
{
    {
        QMutexLocker halten(&sperre);
        if (aktuell->stand == Stand::Bereit)
            return;
        aktuell->stand = Stand::Stumm;
    }
    if (gemeldet || nichtVerfuegbarGemeldet)
        return;
    nichtVerfuegbarGemeldet = true;
    qWarning().noquote() << QStringLiteral("Anzeigefenster: Das Audiogerät antwortet nicht; es geht ohne Ton weiter.");
    emit nichtVerfuegbar();
}
