// Many whole starts in a row, each in a child process of its own running the
// program's real entry function (qMain), and a count of those that did not end
// cleanly. A start that crashes 1 time in 300 is never seen in a handful of
// tries; this loop is how it is found, and it fails when one crashes or hangs.
//
// Every child shows its control window on the display of the environment
// (offscreen with a 1280 x 720 operator screen and a 4K projector when there
// is none), then does one of the things a volunteer does in the first seconds,
// in turn: nothing, go live on the last screen with a video, go live with a
// picture; and closes the window after a delay that also changes from start
// to start (0 to 5 s), so that the close meets the start's deferred work
// (media framework set-up on its worker, the players made when it is done,
// the sound check's answer, timers of the tabs) at every stage.
//
// The children share one data folder, as a volunteer's starts do (each start
// makes its backup, run row and operations log lines); with --parallel N the
// N children running at once each have their own. A child that crashed keeps
// its folder under the report folder with its error output and its core file
// (the core size limit is raised for the children); a clean one leaves none.
//
//   bench_startschleife [starts=500] [--parallel N] [--last] [--bericht DIR]
//
// --last puts a busy loop on every core for the whole run.
#include "app/programmstart.h"
#include "output/displaywindow.h"
#include "shell/controlwindow.h"

#include "benchhilfe.h"
#include "steuerfenster.h"
#include "videohilfe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int kindZeitlimitMs = 90000;

enum class Tun { Nichts, Video, Bild };

// In the child: once the control window is exposed, does its one thing and
// closes the window after the delay.
class Ablauf : public QObject
{
public:
    Tun tun = Tun::Nichts;
    int schliessenNachMs = 0;
    bool gezeigt = false;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        ControlWindow* kontrolle = gezeigt ? nullptr : freigelegtesSteuerfenster(objekt, ereignis);
        if (!kontrolle)
            return false;
        gezeigt = true;
        const Tun was = tun;
        QTimer::singleShot(0, kontrolle, [kontrolle, was] { handeln(kontrolle, was); });
        QTimer::singleShot(schliessenNachMs, kontrolle, [kontrolle] { kontrolle->close(); });
        // A window that does not close (a question box) ends the child
        // as hanging, which the parent counts.
        QTimer::singleShot(schliessenNachMs + 30000, [] { std::_Exit(5); });
        return false;
    }

    static void handeln(ControlWindow* kontrolle, Tun was)
    {
        if (was == Tun::Nichts)
            return;
        DisplayWindow* ausgabe = sichtbaresAusgabefenster();
        if (!ausgabe)
            return;
        kontrolle->onLuvoAngefordert(QGuiApplication::screens().constLast());
        MediaObject obj;
        obj.id = 1;
        obj.titel = QStringLiteral("erstes");
        obj.medientyp = was == Tun::Bild ? Medientyp::Standbild : Medientyp::Video;
        obj.dateipfad = qEnvironmentVariable(was == Tun::Bild ? "BENCH_BILD" : "BENCH_VIDEO");
        ausgabe->medienobjektAnzeigen(obj, 0, Wiedergabeherkunft::Durchsuchen);
    }
};

Ablauf* ablauf = nullptr;

void ablaufEinsetzen()
{
    if (ablauf)
        qApp->installEventFilter(ablauf);
}
Q_COREAPP_STARTUP_FUNCTION(ablaufEinsetzen)

int kindLaufen(char** argv, Tun tun, int schliessenNachMs)
{
    Ablauf a;
    a.tun = tun;
    a.schliessenNachMs = schliessenNachMs;
    ablauf = &a;
    int kindArgc = 1;
    const int ergebnis = qMain(kindArgc, argv);
    ablauf = nullptr;
    return a.gezeigt ? ergebnis : 4;
}

const char* tunName(Tun t)
{
    switch (t) {
    case Tun::Video:
        return "video";
    case Tun::Bild:
        return "bild";
    case Tun::Nichts:
        break;
    }
    return "nichts";
}

Tun tunAus(const char* text)
{
    if (qstrcmp(text, "video") == 0)
        return Tun::Video;
    if (qstrcmp(text, "bild") == 0)
        return Tun::Bild;
    return Tun::Nichts;
}

// One running child of the parent.
struct Lauf
{
    int nummer = 0;
    int platz = 0; // whose data folder: never two children in one at once
    QString ordner;
    std::unique_ptr<QProcess> prozess;
    QElapsedTimer uhr;
};

enum class Ausgang { Sauber, Absturz, Haengt, Fehler };

struct Zaehlung
{
    int sauber = 0;
    int absturz = 0;
    int haengt = 0;
    int fehler = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && qstrcmp(argv[1], kindSchalter) == 0)
        return kindLaufen(argv, tunAus(argv[2]), QByteArray(argv[3]).toInt());

    QCoreApplication app(argc, argv);
    int anzahl = 500;
    int parallel = 1;
    bool last = false;
    QString bericht;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--parallel") && i + 1 < args.size())
            parallel = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--last"))
            last = true;
        else if (args.at(i) == QLatin1String("--bericht") && i + 1 < args.size())
            bericht = args.at(++i);
        else
            anzahl = qMax(1, args.at(i).toInt());
    }
    QTemporaryDir arbeit;
    if (bericht.isEmpty())
        bericht = QDir(arbeit.path()).filePath(QStringLiteral("bericht"));
    QDir().mkpath(bericht);

    // Core files of crashed children land in their own folders.
    rlimit kern{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_CORE, &kern);

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (!umgebung.contains(QStringLiteral("DISPLAY")) && !umgebung.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        const QString konfig = QDir(arbeit.path()).filePath(QStringLiteral("bildschirme"));
        QDir().mkpath(konfig);
        // The benchmark's own environment gets the screens; the children inherit it.
        if (!offscreenBildschirmeEinrichten(konfig, {{"A_BEDIENUNG", 1280, 720}, {"B_PROJEKTOR", 3840, 2160}}))
            return 2;
        umgebung = QProcessEnvironment::systemEnvironment();
    }
    umgebung.insert(QStringLiteral("VESPERON_NO_GUI_ERRORS"), QStringLiteral("1"));

    const QString video = QDir(arbeit.path()).filePath(QStringLiteral("erstes.mp4"));
    const QString bild = QDir(arbeit.path()).filePath(QStringLiteral("erstes.jpg"));
    if (!testclipErzeugen(video, QStringLiteral("1920x1080"), 3)) {
        std::printf("ffmpeg fehlt oder scheiterte - kein Video zum Livegehen\n");
        return 2;
    }
    if (!fotoSchreiben(bild, QSize(1920, 1080), 7)) {
        std::printf("Das Bild zum Livegehen liess sich nicht schreiben\n");
        return 2;
    }
    umgebung.insert(QStringLiteral("BENCH_VIDEO"), video);
    umgebung.insert(QStringLiteral("BENCH_BILD"), bild);
    // The user's caches (GStreamer's plug-in registry, fonts) are shared by
    // every start, as on a volunteer's machine.
    umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(arbeit.path()).filePath(QStringLiteral("cache")));

    std::optional<Dauerlast> dauerlast;
    if (last)
        dauerlast.emplace(QThread::idealThreadCount());

    std::printf("%d Starts, %d zugleich, %s, Plattform: %s, Bericht: %s\n", anzahl, parallel,
                last ? "jeder Kern ausgelastet" : "ohne Zusatzlast",
                umgebung.contains(QStringLiteral("QT_QPA_PLATFORM"))
                        ? umgebung.value(QStringLiteral("QT_QPA_PLATFORM")).toLocal8Bit().constData()
                        : "xcb",
                qPrintable(bericht));
    std::fflush(stdout);

    const QString programm = QCoreApplication::applicationFilePath();
    std::vector<Lauf> laufend;
    Zaehlung z;
    int begonnen = 0;

    const auto beginnen = [&](int platz) {
        Lauf l;
        l.nummer = ++begonnen;
        l.platz = platz;
        l.ordner = QDir(bericht).filePath(QStringLiteral("start_%1").arg(l.nummer, 4, 10, QLatin1Char('0')));
        QDir().mkpath(l.ordner);
        const QString heim = QDir(arbeit.path()).filePath(QStringLiteral("heim_%1").arg(platz));
        QProcessEnvironment e = umgebung;
        e.insert(QStringLiteral("HOME"), heim);
        e.insert(QStringLiteral("XDG_DATA_HOME"), heim + QStringLiteral("/.local/share"));
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), heim + QStringLiteral("/.config"));
        l.prozess = std::make_unique<QProcess>();
        l.prozess->setProcessEnvironment(e);
        l.prozess->setWorkingDirectory(l.ordner);
        l.prozess->setStandardOutputFile(QDir(l.ordner).filePath(QStringLiteral("ausgabe.txt")));
        l.prozess->setStandardErrorFile(QDir(l.ordner).filePath(QStringLiteral("fehler.txt")));
        const Tun tun = static_cast<Tun>(l.nummer % 3);
        const int schliessenNachMs = (l.nummer * 719) % 5000;
        l.prozess->start(programm, {QString::fromLatin1(kindSchalter), QString::fromLatin1(tunName(tun)),
                                    QString::number(schliessenNachMs)});
        l.uhr.start();
        return l;
    };

    const auto auswerten = [&](Lauf& l, Ausgang a) {
        const char* text = "";
        switch (a) {
        case Ausgang::Sauber:
            ++z.sauber;
            QDir(l.ordner).removeRecursively();
            return;
        case Ausgang::Absturz:
            ++z.absturz;
            text = "ABSTURZ";
            break;
        case Ausgang::Haengt:
            ++z.haengt;
            text = "HAENGT";
            break;
        case Ausgang::Fehler:
            ++z.fehler;
            text = "FEHLER";
            break;
        }
        std::printf("Start %d: %s (Code %d, %s) - %s\n", l.nummer, text, l.prozess->exitCode(),
                    l.prozess->exitStatus() == QProcess::CrashExit ? "Signal" : "Ende", qPrintable(l.ordner));
        std::fflush(stdout);
    };

    while (begonnen < anzahl || !laufend.empty()) {
        while (begonnen < anzahl && static_cast<int>(laufend.size()) < parallel) {
            std::vector<bool> belegt(static_cast<size_t>(parallel), false);
            for (const Lauf& l : laufend)
                belegt[static_cast<size_t>(l.platz)] = true;
            int frei = 0;
            while (belegt[static_cast<size_t>(frei)])
                ++frei;
            laufend.push_back(beginnen(frei));
        }
        for (auto it = laufend.begin(); it != laufend.end();) {
            Lauf& l = *it;
            if (l.prozess->state() != QProcess::NotRunning && !l.prozess->waitForFinished(50)) {
                if (l.uhr.elapsed() < kindZeitlimitMs) {
                    ++it;
                    continue;
                }
                l.prozess->kill();
                l.prozess->waitForFinished();
                auswerten(l, Ausgang::Haengt);
            } else if (l.prozess->exitStatus() == QProcess::CrashExit) {
                auswerten(l, Ausgang::Absturz);
            } else if (l.prozess->exitCode() == 5) {
                auswerten(l, Ausgang::Haengt);
            } else if (l.prozess->exitCode() != 0) {
                auswerten(l, Ausgang::Fehler);
            } else {
                auswerten(l, Ausgang::Sauber);
            }
            it = laufend.erase(it);
        }
        const int fertig = z.sauber + z.absturz + z.haengt + z.fehler;
        if (fertig > 0 && fertig % 50 == 0 && static_cast<int>(laufend.size()) < parallel) {
            static int gemeldet = 0;
            if (gemeldet != fertig) {
                gemeldet = fertig;
                std::printf("  %d von %d: %d sauber, %d Abstuerze, %d haengen, %d andere Fehler (%s)\n", fertig,
                            anzahl, z.sauber, z.absturz, z.haengt, z.fehler,
                            qPrintable(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss"))));
                std::fflush(stdout);
            }
        }
    }
    std::printf("%d Starts: %d sauber, %d Abstuerze, %d haengen, %d andere Fehler\n", anzahl, z.sauber, z.absturz,
                z.haengt, z.fehler);
    return z.absturz + z.haengt + z.fehler > 0 ? 1 : 0;
}
