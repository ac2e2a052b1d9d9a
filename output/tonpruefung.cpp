#include "output/tonpruefung.h"

#include "output/tongeraeteausblenden.h"
#include "output/tonpruefungsprogramm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// One check per process, shared by every window that asks. A check that
// a test seam replaced keeps its own record, so that a worker still
// blocked in an earlier probe cannot answer for the new one.
struct Pruefung
{
    Tonpruefung::Stand stand = Tonpruefung::Stand::Ungeprueft;
    std::vector<Tonpruefung*> wartende;
};

// What the windows and the worker share. A worker blocked in a device that
// never answers lives until the process ends, so none of this is ever
// taken apart.
struct Gemeinsam
{
    QMutex sperre;
    QWaitCondition beantwortet;
    std::shared_ptr<Pruefung> aktuell = std::make_shared<Pruefung>();
    Tonpruefung::Probe probe;
    int wartezeit = Tonpruefung::wartezeitStandardMs;
    int pause = Tonpruefung::pauseStandardMs;
};

Gemeinsam& gemeinsam()
{
    static Gemeinsam* g = new Gemeinsam;
    return *g;
}

// Starts the helper program and waits until it ends; only the helper that
// gave up counts as no answer. One that cannot start, or ends otherwise,
// did not hang, which is all this asks.
Tonpruefung::Antwort programmFragen(const QByteArray& programm, int grenzeMs, int wartezeitMs)
{
    using Antwort = Tonpruefung::Antwort;
    if (programm.isEmpty())
        return Antwort::Rechtzeitig;
    const QDeadlineTimer rechtzeitig(wartezeitMs);
    const QByteArray grenze = QByteArray::number(grenzeMs);
    char* argumente[] = {const_cast<char*>(programm.constData()), const_cast<char*>(grenze.constData()), nullptr};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // What the framework says while it fails belongs to the helper.
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, programm.constData(), &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        qWarning().noquote() << QStringLiteral("Tonprüfung: Das Prüfprogramm ließ sich nicht starten (%1).")
                                        .arg(QString::fromLocal8Bit(strerror(fehler)));
        return Antwort::Rechtzeitig;
    }
    int status = 0;
    while (waitpid(kind, &status, 0) < 0) {
        if (errno != EINTR)
            break;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == Tonpruefungsprogramm::keineAntwortCode)
        return Antwort::Keine;
    return rechtzeitig.hasExpired() ? Antwort::Spaet : Antwort::Rechtzeitig;
}

void vormerken(std::vector<Tonpruefung*>& wartende, Tonpruefung* fenster)
{
    if (std::find(wartende.begin(), wartende.end(), fenster) == wartende.end())
        wartende.push_back(fenster);
}

} // namespace

// Under the lock.
void Tonpruefung::pruefungStarten(const std::shared_ptr<void>& geteilt)
{
    const auto pruefung = std::static_pointer_cast<Pruefung>(geteilt);
    Gemeinsam& g = gemeinsam();
    pruefung->stand = Tonpruefung::Stand::Laeuft;
    Tonpruefung::Probe probe = g.probe;
    if (!probe) {
        const QString pfad = Tonpruefung::programmPfad();
        if (pfad.isEmpty())
            qWarning().noquote() << QStringLiteral("Tonprüfung: Das Prüfprogramm „%1“ fehlt; das Audiogerät wird "
                                                   "ungeprüft verwendet.")
                                            .arg(QString::fromLatin1(Tonpruefungsprogramm::programmName));
        const int grenze = std::max(g.wartezeit, Tonpruefung::programmGrenzeMs);
        probe = [programm = QFile::encodeName(pfad), grenze](int wartezeitMs) {
            return programmFragen(programm, grenze, wartezeitMs);
        };
    }
    const int wartezeit = g.wartezeit;
    const int pause = g.pause;
    // A device that never answers holds this worker, and nothing else,
    // until the process ends.
    std::thread([pruefung, probe, wartezeit, pause] {
        Gemeinsam& g = gemeinsam();
        for (bool ersterVersuch = true;; ersterVersuch = false) {
            const Antwort antwort = probe(wartezeit);
            const bool geantwortet = antwort != Antwort::Keine;
            QMutexLocker halten(&g.sperre);
            // The first answer counts while the windows still wait for it; a
            // later try counts when it answered within the same wait.
            const bool inDerZeit = ersterVersuch ? pruefung->stand == Tonpruefung::Stand::Laeuft
                                                 : antwort == Antwort::Rechtzeitig;
            if (geantwortet && inDerZeit) {
                pruefung->stand = Tonpruefung::Stand::Bereit;
                g.beantwortet.wakeAll();
                // A window forgets only the current check when it goes.
                if (pruefung == g.aktuell) {
                    for (Tonpruefung* fenster : pruefung->wartende)
                        QMetaObject::invokeMethod(fenster, &Tonpruefung::beantwortet, Qt::QueuedConnection);
                }
                pruefung->wartende.clear();
                return;
            }
            // Nobody waits any longer for this one.
            if (pruefung->stand == Tonpruefung::Stand::Laeuft)
                pruefung->stand = Tonpruefung::Stand::Stumm;
            if (pruefung != g.aktuell)
                return;
            halten.unlock();
            // A late answer is tried again at once: the framework's files
            // are read now, and what stays slow is the device.
            if (!geantwortet)
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
    }).detach();
}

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
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    auto& w = g.aktuell->wartende;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

Tonpruefung::Stand Tonpruefung::stand()
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    return g.aktuell->stand;
}

void Tonpruefung::ohneTongeraeteVorbereiten()
{
    if (stand() != Stand::Bereit)
        Tongeraete::ausblenden();
}

QString Tonpruefung::programmPfad()
{
    const QString name = QString::fromLatin1(Tonpruefungsprogramm::programmName);
    QStringList orte;
    if (QCoreApplication::instance())
        orte << QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
#ifdef LUMENVIA_TONPRUEFUNG_BAUPFAD
    orte << QStringLiteral(LUMENVIA_TONPRUEFUNG_BAUPFAD);
#endif
    for (const QString& ort : orte) {
        const QFileInfo datei(ort);
        if (datei.isFile() && datei.isExecutable())
            return datei.absoluteFilePath();
    }
    return {};
}

void Tonpruefung::probeSetzen(Probe probe, int wartezeitMs, int pauseMs)
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    g.probe = std::move(probe);
    g.wartezeit = wartezeitMs > 0 ? wartezeitMs : wartezeitStandardMs;
    g.pause = pauseMs > 0 ? pauseMs : pauseStandardMs;
    g.aktuell = std::make_shared<Pruefung>();
}

void Tonpruefung::pruefen()
{
    if (gemeldet)
        return;
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    const std::shared_ptr<Pruefung> pruefung = g.aktuell;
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
            frist.start(g.wartezeit);
        return;
    case Stand::Ungeprueft:
        break;
    }
    pruefung->wartende.push_back(this);
    frist.start(g.wartezeit);
    pruefungStarten(pruefung);
}

bool Tonpruefung::abwarten(int ms)
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    const std::shared_ptr<Pruefung> pruefung = g.aktuell;
    if (pruefung->stand == Stand::Ungeprueft)
        pruefungStarten(pruefung);
    const QDeadlineTimer ende(ms);
    while (pruefung->stand == Stand::Laeuft) {
        if (!g.beantwortet.wait(&g.sperre, ende))
            break;
    }
    // Nobody waits a second time for a framework that did not answer.
    if (pruefung->stand == Stand::Laeuft)
        pruefung->stand = Stand::Stumm;
    const bool bereit = pruefung->stand == Stand::Bereit;
    halten.unlock();
    if (!bereit)
        Tongeraete::ausblenden();
    return bereit;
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
        Gemeinsam& g = gemeinsam();
        QMutexLocker halten(&g.sperre);
        if (g.aktuell->stand == Stand::Bereit)
            return;
        g.aktuell->stand = Stand::Stumm;
    }
    // Whatever uses the framework from now on must not wait on the devices.
    Tongeraete::ausblenden();
    if (gemeldet || nichtVerfuegbarGemeldet)
        return;
    nichtVerfuegbarGemeldet = true;
    qWarning().noquote() << QStringLiteral("Anzeigefenster: Das Audiogerät antwortet nicht; es geht ohne Ton weiter.");
    emit nichtVerfuegbar();
}
