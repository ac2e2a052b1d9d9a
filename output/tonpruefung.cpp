#include "output/tonpruefung.h"

#include "output/medienrahmen.h"
#include "output/tongeraeteausblenden.h"
#include "output/tonpruefungsprogramm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// One check per process, shared by every window that asks. A check that
// a test seam replaced keeps its own record, so that a worker still
// blocked in an earlier probe cannot answer for the new one.
struct Pruefung
{
    Tonpruefung::Stand stand = Tonpruefung::Stand::Ungeprueft;
    bool keinGeraet = false;
    QString fehlendesProgramm;
    bool erschoepft = false;
    // The helper of the try under way is still setting its framework up.
    bool rahmenImAufbau = false;
    std::vector<Tonpruefung*> wartende;
};

// What the windows and the worker share. A worker blocked in a device that
// never answers lives until the process ends, so none of this is ever
// taken apart.
struct Gemeinsam
{
    QMutex sperre;
    std::shared_ptr<Pruefung> aktuell = std::make_shared<Pruefung>();
    Tonpruefung::Probe probe;
    Tonpruefung::Pause pause;
    int wartezeit = Tonpruefung::wartezeitStandardMs;
    int pauseMs = Tonpruefung::pauseStandardMs;
    int versuche = Tonpruefung::versucheStandard;
};

Gemeinsam& gemeinsam()
{
    static Gemeinsam* g = new Gemeinsam;
    return *g;
}

// The helper a try of this worker found missing, for the record of its check.
thread_local QString fehlenderPfad;
// The check this worker tries for (see Tonpruefung::rahmenImAufbau).
thread_local std::shared_ptr<Pruefung> fadenPruefung;

// The descriptor on which the helper tells that its framework is set up.
constexpr int meldeKanal = 3;

// Starts the helper program and waits until it ends. Only a helper that
// ended with an answer answered: one that is missing, cannot start, crashed
// or ended otherwise says nothing about the device.
Tonpruefung::Antwort programmFragen(const QByteArray& programm, int grenzeMs, int wartezeitMs)
{
    using Antwort = Tonpruefung::Antwort;
    fehlenderPfad.clear();
    const QFileInfo datei(QFile::decodeName(programm));
    if (programm.isEmpty() || !datei.isFile() || !datei.isExecutable()) {
        fehlenderPfad = QFile::decodeName(programm);
        return Antwort::ProgrammFehlt;
    }
    const QByteArray grenze = QByteArray::number(grenzeMs);
    const QByteArray kanal = QByteArray::number(meldeKanal);
    char* argumente[] = {const_cast<char*>(programm.constData()), const_cast<char*>(grenze.constData()),
                         const_cast<char*>(kanal.constData()), nullptr};
    // The helper writes a byte here once its framework is set up; the end
    // of the pipe (the helper ended) tells as much.
    int rohr[2] = {-1, -1};
    const bool gemeldet = pipe2(rohr, O_CLOEXEC) == 0;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // What the framework says while it fails belongs to the helper.
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    if (gemeldet)
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], meldeKanal);
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, programm.constData(), &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (gemeldet)
        close(rohr[1]);
    if (fehler != 0 && gemeldet)
        close(rohr[0]);
    if (fehler == ENOENT || fehler == EACCES || fehler == ENOEXEC) {
        fehlenderPfad = QFile::decodeName(programm);
        return Antwort::ProgrammFehlt;
    }
    if (fehler != 0) {
        qWarning().noquote() << QStringLiteral("Tonprüfung: Das Prüfprogramm ließ sich nicht starten (%1).")
                                        .arg(QString::fromLocal8Bit(strerror(fehler)));
        return Antwort::Keine;
    }
    if (gemeldet) {
        // However long the framework takes to build its registry: the
        // helper's own limits end it if it hangs there.
        Tonpruefung::rahmenImAufbau(true);
        char zeichen = 0;
        while (read(rohr[0], &zeichen, 1) < 0 && errno == EINTR) {
        }
        close(rohr[0]);
        Tonpruefung::rahmenImAufbau(false);
    }
    // The wait for the answer counts from the framework's set-up on.
    const QDeadlineTimer rechtzeitig(wartezeitMs);
    int status = 0;
    bool beendet = true;
    while (waitpid(kind, &status, 0) < 0) {
        if (errno != EINTR) {
            beendet = false;
            break;
        }
    }
    if (!beendet || !WIFEXITED(status)) {
        qWarning().noquote() << QStringLiteral("Tonprüfung: Das Prüfprogramm endete ohne Antwort%1.")
                                        .arg(beendet && WIFSIGNALED(status)
                                                 ? QStringLiteral(" (Signal %1)").arg(WTERMSIG(status))
                                                 : QString());
        return Antwort::Keine;
    }
    switch (WEXITSTATUS(status)) {
    case 0:
        return rechtzeitig.hasExpired() ? Antwort::Spaet : Antwort::Rechtzeitig;
    case Tonpruefungsprogramm::keinGeraetCode:
        return Antwort::KeinGeraet;
    case Tonpruefungsprogramm::keineAntwortCode:
        return Antwort::Keine;
    default:
        // The shell's "not found" and "not executable" end here too.
        qWarning().noquote() << QStringLiteral("Tonprüfung: Das Prüfprogramm endete ohne Antwort (Ende %1).")
                                        .arg(WEXITSTATUS(status));
        return Antwort::Keine;
    }
}

void vormerken(std::vector<Tonpruefung*>& wartende, Tonpruefung* fenster)
{
    if (std::find(wartende.begin(), wartende.end(), fenster) == wartende.end())
        wartende.push_back(fenster);
}

} // namespace

Tonpruefung::Probe Tonpruefung::programmProbe(const QString& pfad)
{
    return [programm = QFile::encodeName(pfad)](int wartezeitMs) {
        return programmFragen(programm, std::max(wartezeitMs, programmGrenzeMs), wartezeitMs);
    };
}

// Under the lock.
void Tonpruefung::pruefungStarten(const std::shared_ptr<void>& geteilt)
{
    const auto pruefung = std::static_pointer_cast<Pruefung>(geteilt);
    Gemeinsam& g = gemeinsam();
    pruefung->stand = Tonpruefung::Stand::Laeuft;
    Tonpruefung::Probe probe = g.probe;
    if (!probe)
        probe = programmProbe(Tonpruefung::programmPfad());
    Tonpruefung::Pause pause = g.pause;
    if (!pause)
        pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    const int wartezeit = g.wartezeit;
    const int pauseMs = g.pauseMs;
    const int versuche = g.versuche;
    // A device that never answers holds this worker, and nothing else,
    // until the process ends.
    std::thread([pruefung, probe, pause, wartezeit, pauseMs, versuche] {
        Gemeinsam& g = gemeinsam();
        fadenPruefung = pruefung;
        for (int versuch = 1;; ++versuch) {
            const Antwort antwort = probe(wartezeit);
            // A probe that ended while it still named the set-up as under
            // way (a test's) leaves no window waiting for its end.
            Tonpruefung::rahmenImAufbau(false);
            if (antwort == Antwort::ProgrammFehlt && (versuch == 1 || fehlenderPfad != pruefung->fehlendesProgramm))
                qWarning().noquote() << QStringLiteral("Tonprüfung: Das Prüfprogramm „%1“ fehlt oder ist nicht "
                                                       "ausführbar; es geht ohne Ton weiter.")
                                                .arg(fehlenderPfad);
            const bool geantwortet = antwort == Antwort::Rechtzeitig || antwort == Antwort::Spaet;
            QMutexLocker halten(&g.sperre);
            // The first answer counts while the windows still wait for it; a
            // later try counts when it answered within the same wait.
            const bool inDerZeit = versuch == 1 ? pruefung->stand == Tonpruefung::Stand::Laeuft
                                                : antwort == Antwort::Rechtzeitig;
            const bool aktuell = pruefung == g.aktuell;
            if (geantwortet && inDerZeit) {
                pruefung->stand = Tonpruefung::Stand::Bereit;
                pruefung->keinGeraet = false;
                pruefung->fehlendesProgramm.clear();
                // A window forgets only the current check when it goes.
                if (aktuell) {
                    for (Tonpruefung* fenster : pruefung->wartende)
                        QMetaObject::invokeMethod(fenster, &Tonpruefung::beantwortet, Qt::QueuedConnection);
                }
                pruefung->wartende.clear();
                return;
            }
            if (antwort != Antwort::Spaet) {
                pruefung->keinGeraet = antwort == Antwort::KeinGeraet;
                // A test's probe may report a missing helper without a path:
                // the helper is then named by its name.
                pruefung->fehlendesProgramm = antwort != Antwort::ProgrammFehlt ? QString()
                    : !fehlenderPfad.isEmpty() ? fehlenderPfad
                                               : QString::fromLatin1(Tonpruefungsprogramm::programmName);
            }
            // A plain no reaches the windows now, not only at the end of
            // their wait; they stay listed for a later answer.
            if (pruefung->stand == Tonpruefung::Stand::Laeuft) {
                pruefung->stand = Tonpruefung::Stand::Stumm;
                if (aktuell) {
                    for (Tonpruefung* fenster : pruefung->wartende)
                        QMetaObject::invokeMethod(fenster, &Tonpruefung::stummMelden, Qt::QueuedConnection);
                }
            }
            if (!aktuell)
                return;
            if (versuch >= versuche) {
                pruefung->erschoepft = true;
                qWarning().noquote() << QStringLiteral("Tonprüfung: Nach %1 Versuchen ohne Antwort wird das "
                                                       "Audiogerät bis zum nächsten Start nicht mehr gefragt.")
                                                .arg(versuch);
                return;
            }
            halten.unlock();
            // Also after a late answer: a device that answers slowly is
            // asked again only after the pause, never in a tight loop.
            pause(pauseMs);
        }
    }).detach();
}

Tonpruefung::Tonpruefung(QObject* parent)
    : QObject(parent)
{
    frist.setParent(this);
    frist.setObjectName(QStringLiteral("tonpruefungFrist"));
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, this, &Tonpruefung::fristAbgelaufen);
}

Tonpruefung::~Tonpruefung()
{
    ausDerWarteliste();
}

void Tonpruefung::ausDerWarteliste()
{
    // The worker reaches the waiting windows only under the lock.
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    auto& w = g.aktuell->wartende;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

void Tonpruefung::abmelden()
{
    // An answer the worker posted before it could no longer find this
    // object still arrives; the flag drops it.
    abgemeldet = true;
    frist.stop();
    ausDerWarteliste();
}

Tonpruefung::Stand Tonpruefung::stand()
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    return g.aktuell->stand;
}

bool Tonpruefung::keinGeraet()
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    return g.aktuell->keinGeraet;
}

QString Tonpruefung::fehlendesProgramm()
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    return g.aktuell->fehlendesProgramm;
}

bool Tonpruefung::versucheErschoepft()
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    return g.aktuell->erschoepft;
}

void Tonpruefung::ohneTongeraeteVorbereiten()
{
    if (stand() != Stand::Bereit)
        Tongeraete::ausblenden();
    // The use follows at once: it waits for the set-up's worker rather than
    // setting the framework up on this thread.
    if (!Medienrahmen::bereit())
        Medienrahmen::abwarten();
}

QString Tonpruefung::programmPfad()
{
    const QString name = QString::fromLatin1(Tonpruefungsprogramm::programmName);
    if (!QCoreApplication::instance())
        return name;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void Tonpruefung::probeSetzen(Probe probe, int wartezeitMs, int pauseMs, int hoechstVersuche, Pause pause)
{
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    g.probe = std::move(probe);
    g.pause = std::move(pause);
    g.wartezeit = wartezeitMs > 0 ? wartezeitMs : wartezeitStandardMs;
    g.pauseMs = pauseMs > 0 ? pauseMs : pauseStandardMs;
    g.versuche = hoechstVersuche > 0 ? hoechstVersuche : versucheStandard;
    g.aktuell = std::make_shared<Pruefung>();
}

void Tonpruefung::alsBeantwortetSetzen()
{
    probeSetzen({});
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    g.aktuell->stand = Stand::Bereit;
}

void Tonpruefung::pruefen()
{
    if (gemeldet || abgemeldet)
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
        stummMelden();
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

void Tonpruefung::rahmenImAufbau(bool laeuft)
{
    const std::shared_ptr<Pruefung> pruefung = fadenPruefung;
    if (!pruefung)
        return;
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    const bool warImAufbau = pruefung->rahmenImAufbau;
    pruefung->rahmenImAufbau = laeuft;
    if (laeuft || !warImAufbau || pruefung != g.aktuell || pruefung->stand != Stand::Laeuft)
        return;
    for (Tonpruefung* fenster : pruefung->wartende)
        QMetaObject::invokeMethod(fenster, &Tonpruefung::rahmenAufgebaut, Qt::QueuedConnection);
}

void Tonpruefung::fristAbgelaufen()
{
    {
        Gemeinsam& g = gemeinsam();
        QMutexLocker halten(&g.sperre);
        // Not the device is slow but the framework's first set-up: the
        // wait starts again once that is over (rahmenAufgebaut).
        if (g.aktuell->stand == Stand::Laeuft && g.aktuell->rahmenImAufbau)
            return;
    }
    stummMelden();
}

void Tonpruefung::rahmenAufgebaut()
{
    if (gemeldet || abgemeldet || nichtVerfuegbarGemeldet)
        return;
    Gemeinsam& g = gemeinsam();
    QMutexLocker halten(&g.sperre);
    if (g.aktuell->stand != Stand::Laeuft)
        return;
    frist.start(g.wartezeit);
}

void Tonpruefung::beantwortet()
{
    frist.stop();
    if (gemeldet || abgemeldet)
        return;
    gemeldet = true;
    emit bereit();
}

void Tonpruefung::stummMelden()
{
    frist.stop();
    if (abgemeldet)
        return;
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
    const QString programm = fehlendesProgramm();
    qWarning().noquote() << (!programm.isEmpty()
                                 ? QStringLiteral("Anzeigefenster: Das Prüfprogramm „%1“ fehlt oder ist nicht "
                                                  "ausführbar; es geht ohne Ton weiter.").arg(programm)
                             : keinGeraet()
                                 ? QStringLiteral("Anzeigefenster: Es gibt kein Audiogerät; es geht ohne Ton weiter.")
                                 : QStringLiteral("Anzeigefenster: Das Audiogerät antwortet nicht; es geht ohne Ton "
                                                  "weiter."));
    emit nichtVerfuegbar();
}
