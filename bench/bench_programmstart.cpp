// Start to control window: the whole start path of the program (qMain), run
// in a child process of its own for every start, so that loading the
// libraries, fonts and plugins counts as it does for a volunteer. The child
// notes the moment the control window is first exposed and prints it; the
// parent times from starting the child to reading that line. The child also
// notes when the splash screen was first exposed: the splash time runs from
// about then, so the span between the two shows whether the window is there
// when the splash time ends.
//
// Two kinds of start, each with a fresh and with an existing data folder:
// - as the program starts (the splash screen stays its minimum 1200 ms; the
//   goal is a window on screen when that time ends),
// - without the splash minimum, which shows the work of the start itself.
// Runs on the display of the environment (xcb under DISPLAY, where the window
// icon is really handed over) and offscreen when there is none. An optional
// first argument sets the number of starts of each kind (default 5).
//
// Then the first go-live right after the start, on the last screen: a video
// (from the call to its first frame) and a full-HD picture (from the call to
// the output's first paint of it). The video once when the program has
// started its media framework after showing the window (as a volunteer
// meets it: nobody clicks within the first moment), once at the very moment
// the window is shown, before that (the framework then starts on the spot),
// and the moment after showing the window at which the framework is ready.
#include "app/monotonuhr.h"
#include "app/programmstart.h"
#include "output/medienvorlauf.h"
#include "output/displaywindow.h"
#include "shell/controlwindow.h"

#include "benchhilfe.h"
#include "videohilfe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const char* const kindSchalter = "--kind";
const QByteArray marke = "KONTROLLFENSTER_GEZEIGT ";
const QByteArray liveMarke = "ERSTES_LIVEBILD ";
constexpr int kindZeitlimitMs = 60000;

// What the child does once its window is shown.
enum class LiveArt { Keine, VideoNachStart, VideoSofort, VideoWieVorher, Bild };

LiveArt liveArtAus(const char* text)
{
    if (qstrcmp(text, "video-nach-start") == 0)
        return LiveArt::VideoNachStart;
    if (qstrcmp(text, "video-sofort") == 0)
        return LiveArt::VideoSofort;
    if (qstrcmp(text, "video-wie-vorher") == 0)
        return LiveArt::VideoWieVorher;
    if (qstrcmp(text, "bild") == 0)
        return LiveArt::Bild;
    return LiveArt::Keine;
}

// Notes the first paint of the content label after the go-live.
class Malmelder : public QObject
{
public:
    std::function<void()> gemalt;
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && gemalt) {
            const auto f = std::move(gemalt);
            gemalt = nullptr;
            f();
        }
        return false;
    }
};

void beenden(ControlWindow* kontrolle)
{
    QTimer::singleShot(0, kontrolle, [kontrolle] { kontrolle->close(); });
    // A window that does not close (a question box) does not hold the
    // benchmark.
    QTimer::singleShot(10000, [] { std::_Exit(3); });
}

// Goes live on the last screen with the medium of the environment and
// prints the time to its first frame or paint, with the moment (after the
// window was shown) at which the media framework was ready (-1: made by the
// go-live itself). A video goes live a second time after its first frame,
// which shows what a go-live costs once the process has played a video.
void liveGehen(ControlWindow* kontrolle, LiveArt art, qint64 bereitNachMs, double ersteMs = -1,
               bool erstesMedienDa = false)
{
    DisplayWindow* ausgabe = sichtbaresAusgabefenster();
    if (!ausgabe) {
        beenden(kontrolle);
        return;
    }
    if (ersteMs < 0)
        kontrolle->onLuvoAngefordert(QGuiApplication::screens().constLast());
    MediaObject obj;
    obj.id = 1;
    obj.titel = QStringLiteral("erstes");
    obj.medientyp = art == LiveArt::Bild ? Medientyp::Standbild : Medientyp::Video;
    obj.dateipfad = qEnvironmentVariable(art == LiveArt::Bild ? "BENCH_BILD" : "BENCH_VIDEO");

    auto* uhr = new QElapsedTimer;
    // `ns`: the time taken when the clock stopped earlier than the report;
    // `medienSchonDa`: the first go-live found the media framework up.
    const auto melden = [kontrolle, uhr, bereitNachMs, art, ersteMs, erstesMedienDa](qint64 ns = -1,
                                                                                     bool medienSchonDa = false) {
        const double ms = static_cast<double>(ns < 0 ? uhr->nsecsElapsed() : ns) / 1e6;
        delete uhr;
        if (art != LiveArt::Bild && ersteMs < 0) {
            QTimer::singleShot(300, kontrolle, [kontrolle, art, bereitNachMs, ms, medienSchonDa] {
                liveGehen(kontrolle, art, bereitNachMs, ms, medienSchonDa);
            });
            return;
        }
        std::printf("%s%.1f %lld %.1f %d\n", liveMarke.constData(), ersteMs < 0 ? ms : ersteMs,
                    static_cast<long long>(bereitNachMs), ersteMs < 0 ? -1.0 : ms,
                    int(ersteMs < 0 ? medienSchonDa : erstesMedienDa));
        std::fflush(stdout);
        beenden(kontrolle);
    };
    if (art == LiveArt::Bild) {
        auto* maler = new Malmelder;
        maler->setParent(ausgabe);
        QLabel* label = ausgabe->findChild<QLabel*>(QStringLiteral("inhaltsLabel"));
        // The clock stops at the first paint; once that paint is through,
        // its frame must show the photo (blue and amber, no black), or the
        // child ends without a figure.
        maler->gemalt = [melden, uhr, label] {
            const qint64 ns = uhr->nsecsElapsed();
            QTimer::singleShot(0, label, [melden, label, ns] {
                bildVerlangen("Bild live nach dem Start", gezeigtesBild(label), 0.5, Qt::black);
                melden(ns);
            });
        };
        label->installEventFilter(maler);
        uhr->start();
        ausgabe->medienobjektAnzeigen(obj, 0, Wiedergabeherkunft::Durchsuchen);
        return;
    }
    // Whether the media framework was up at the call: the go-live "at the
    // moment of showing" measures one that starts the framework on the
    // spot, a run that found it up does not count there.
    const bool medienSchonDa = ausgabe->medienBereitgestellt();
    uhr->start();
    ausgabe->medienobjektAnzeigen(obj, 0, Wiedergabeherkunft::Durchsuchen);
    // A video that shows no frame ends the child without a figure.
    QObject::connect(ausgabe, &DisplayWindow::wiedergabeFehlgeschlagen, kontrolle, [kontrolle] { beenden(kontrolle); });
    // Shared by every later frame as well: the report comes once. Only a
    // frame of the clip counts (its size), not one of whatever stood before.
    auto einmal = std::make_shared<bool>(false);
    const auto bildNehmen = [melden, einmal, medienSchonDa](const QVideoFrame& bild) {
        if (*einmal || !bild.isValid() || bild.size() != QSize(1920, 1080))
            return;
        *einmal = true;
        melden(-1, medienSchonDa);
    };
    // The surface stays hidden until the video's first frame is on it (the
    // picture before stands meanwhile): it is the one the window keeps, not
    // a visible one. A surface given up is no child of the window any more.
    // Before the framework is up there is none: the window puts the video
    // off until it is, and the surface comes then; it is looked for on
    // every turn of the event loop, before the player's first frame can
    // reach it (a frame already there counts at once).
    const auto verbinden = [ausgabe, kontrolle, bildNehmen]() {
        QVideoWidget* flaeche = ausgabe->findChild<QVideoWidget*>(QStringLiteral("videoFlaeche"));
        if (!flaeche || !flaeche->videoSink())
            return false;
        QObject::connect(flaeche->videoSink(), &QVideoSink::videoFrameChanged, kontrolle, bildNehmen);
        bildNehmen(flaeche->videoSink()->videoFrame());
        return true;
    };
    if (verbinden())
        return;
    auto* suche = new QTimer(kontrolle);
    auto* frist = new QElapsedTimer;
    frist->start();
    QObject::connect(suche, &QTimer::timeout, kontrolle, [suche, frist, verbinden, kontrolle, einmal] {
        const bool gefunden = verbinden();
        if (!gefunden && frist->elapsed() < 30000)
            return;
        suche->stop();
        suche->deleteLater();
        delete frist;
        if (!gefunden && !*einmal)
            beenden(kontrolle);
    });
    suche->start(0);
}

// Ends the child once its control window was exposed: the line for the
// parent first, then an ordinary close, so that the run row is ended and the
// next start with the same folder finds a clean end.
class Gezeigtmelder : public QObject
{
public:
    QElapsedTimer uhr;
    bool gemeldet = false;
    qint64 splashGezeigt = -1;
    LiveArt art = LiveArt::Keine;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // As the program was before its media framework waited for the
        // window: made while the window is built, inside the splash time.
        if (art == LiveArt::VideoWieVorher && ereignis->type() == QEvent::Polish) {
            if (auto* k = qobject_cast<ControlWindow*>(objekt))
                k->ausgabeMedienBereitstellen();
        }
        if (gemeldet || ereignis->type() != QEvent::Expose)
            return false;
        auto* fenster = qobject_cast<QWindow*>(objekt);
        if (!fenster || !fenster->isExposed())
            return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (splashGezeigt < 0 && qobject_cast<QSplashScreen*>(w) && w->windowHandle() == fenster)
                splashGezeigt = uhr.elapsed();
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* kontrolle = qobject_cast<ControlWindow*>(w);
            if (!kontrolle || kontrolle->windowHandle() != fenster)
                continue;
            gemeldet = true;
            std::printf("%s%lld %lld\n", marke.constData(), static_cast<long long>(uhr.elapsed()),
                        static_cast<long long>(splashGezeigt));
            std::fflush(stdout);
            if (art == LiveArt::Keine) {
                beenden(kontrolle);
            } else if (art == LiveArt::VideoNachStart || art == LiveArt::VideoWieVorher) {
                // Waits for the media framework the program starts once the
                // window is shown, then goes live.
                auto* gezeigt = new QElapsedTimer;
                gezeigt->start();
                auto* warten = new QTimer(kontrolle);
                warten->setInterval(5);
                QObject::connect(warten, &QTimer::timeout, kontrolle, [kontrolle, warten, gezeigt] {
                    // Ready once the players exist and the media framework
                    // has loaded its decoders unseen.
                    DisplayWindow* ausgabe = sichtbaresAusgabefenster();
                    if (ausgabe && (!ausgabe->medienBereitgestellt() || !Medienvorlauf::erledigt())
                        && gezeigt->elapsed() < 10000)
                        return;
                    warten->stop();
                    warten->deleteLater();
                    const qint64 bereit = gezeigt->elapsed();
                    delete gezeigt;
                    // A moment for the framework to settle, as a volunteer's
                    // first click gives it.
                    QTimer::singleShot(300, kontrolle, [kontrolle, bereit] {
                        liveGehen(kontrolle, LiveArt::VideoNachStart, bereit);
                    });
                });
                warten->start();
            } else {
                // At once, before anything queued runs.
                const LiveArt jetzt = art;
                QMetaObject::invokeMethod(kontrolle, [kontrolle, jetzt] { liveGehen(kontrolle, jetzt, -1); },
                                          Qt::DirectConnection);
            }
            return false;
        }
        return false;
    }
};

Gezeigtmelder* melder = nullptr;

void melderEinsetzen()
{
    if (melder)
        qApp->installEventFilter(melder);
}
Q_COREAPP_STARTUP_FUNCTION(melderEinsetzen)

int kindLaufen(int argc, char** argv, bool ohneSplash, LiveArt art)
{
    Gezeigtmelder m;
    m.uhr.start();
    m.art = art;
    melder = &m;
    if (ohneSplash) {
        // The first reading is the beginning of the splash time; every later
        // one lies 1200 ms after it, so the minimum counts as spent.
        static std::atomic<bool> ersteGelesen{false};
        static QElapsedTimer echt;
        echt.start();
        Monotonuhr::quelleSetzen([] {
            const qint64 jetzt = echt.elapsed();
            return ersteGelesen.exchange(true) ? jetzt + 1200 : jetzt;
        });
    }
    int kindArgc = 1;
    const int ergebnis = qMain(kindArgc, argv);
    Q_UNUSED(argc)
    melder = nullptr;
    return m.gemeldet ? ergebnis : 4;
}

struct Ergebnis
{
    double gesamtMs = -1; // parent: start of the child to the line
    double innenMs = -1;  // child: its main() to the exposure
    double nachSplashMs = -1; // child: the splash screen's exposure to the window's
    double liveMs = -1;       // child: the go-live call to its first frame or paint
    double bereitMs = -1;     // child: the window shown to the media framework ready
    double zweitesMs = -1;    // child: the second go-live of the video
    bool medienSchonDa = false; // child: the framework was up at the first go-live
};

Ergebnis einmalStarten(const QString& programm, const QString& heim, const QString& zwischenspeicher,
                       bool ohneSplash, const char* live = nullptr, const QProcessEnvironment& zusatz = {})
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), heim);
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim + QStringLiteral("/.local/share"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim + QStringLiteral("/.config"));
    // The user's caches (GStreamer's plugin registry, fonts) outlive a fresh
    // data folder; one folder for all starts, filled by the first.
    umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), zwischenspeicher);
    umgebung.insert(QStringLiteral("VESPERON_NO_GUI_ERRORS"), QStringLiteral("1"));
    if (!umgebung.contains(QStringLiteral("DISPLAY")) && !umgebung.contains(QStringLiteral("QT_QPA_PLATFORM")))
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& name : zusatz.keys())
        umgebung.insert(name, zusatz.value(name));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::SeparateChannels);
    kind.setStandardErrorFile(QProcess::nullDevice());

    QStringList argumente{QString::fromLatin1(kindSchalter)};
    argumente << (ohneSplash ? QStringLiteral("ohne-splash") : QStringLiteral("mit-splash"));
    if (live)
        argumente << QString::fromLatin1(live);
    QElapsedTimer uhr;
    uhr.start();
    kind.start(programm, argumente);
    Ergebnis e;
    QByteArray gelesen;
    while (uhr.elapsed() < kindZeitlimitMs) {
        if (!kind.waitForReadyRead(1000) && kind.state() == QProcess::NotRunning)
            break;
        gelesen += kind.readAllStandardOutput();
        const qsizetype stelle = gelesen.indexOf(marke);
        if (stelle >= 0 && gelesen.indexOf('\n', stelle) > stelle) {
            e.gesamtMs = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
            const qsizetype ende = gelesen.indexOf('\n', stelle);
            const QList<QByteArray> werte =
                    gelesen.mid(stelle + marke.size(), ende - stelle - marke.size()).trimmed().split(' ');
            e.innenMs = werte.value(0).toDouble();
            const double splash = werte.value(1, "-1").toDouble();
            if (splash >= 0)
                e.nachSplashMs = e.innenMs - splash;
            if (!live)
                break;
        }
        const qsizetype liveStelle = gelesen.indexOf(liveMarke);
        if (live && liveStelle >= 0 && gelesen.indexOf('\n', liveStelle) > liveStelle) {
            const qsizetype ende = gelesen.indexOf('\n', liveStelle);
            const QList<QByteArray> werte =
                    gelesen.mid(liveStelle + liveMarke.size(), ende - liveStelle - liveMarke.size()).trimmed().split(' ');
            e.liveMs = werte.value(0).toDouble();
            e.bereitMs = werte.value(1, "-1").toDouble();
            e.zweitesMs = werte.value(2, "-1").toDouble();
            e.medienSchonDa = werte.value(3, "0").toInt() != 0;
            break;
        }
    }
    if (!kind.waitForFinished(kindZeitlimitMs)) {
        kind.kill();
        kind.waitForFinished();
    }
    return e;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? -1 : werte[werte.size() / 2];
}

void zeile(const char* was, const std::vector<Ergebnis>& laeufe)
{
    std::vector<double> gesamt;
    std::vector<double> innen;
    std::vector<double> nachSplash;
    for (const Ergebnis& e : laeufe) {
        if (e.gesamtMs < 0)
            continue;
        gesamt.push_back(e.gesamtMs);
        innen.push_back(e.innenMs);
        nachSplash.push_back(e.nachSplashMs);
    }
    if (gesamt.empty()) {
        std::printf("%-51s FEHLER: kein Kontrollfenster gezeigt\n", was);
        return;
    }
    std::printf("%-51s %7.0f ms (Median %7.0f ms; ab main() %6.0f ms; Splash sichtbar bis Fenster %6.0f ms; "
                "%zu von %zu Starts)\n",
                was, *std::min_element(gesamt.begin(), gesamt.end()), median(gesamt), median(innen),
                median(nachSplash), gesamt.size(), laeufe.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kindSchalter) == 0)
        return kindLaufen(argc, argv, argc > 2 && qstrcmp(argv[2], "ohne-splash") == 0,
                          argc > 3 ? liveArtAus(argv[3]) : LiveArt::Keine);

    QCoreApplication app(argc, argv);
    const int anzahl = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QString programm = QCoreApplication::applicationFilePath();
    std::printf("Start bis Kontrollfenster gezeigt, %d Starts je Art, Plattform: %s\n", anzahl,
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM").constData()
                : qEnvironmentVariableIsSet("DISPLAY")       ? "xcb"
                                                             : "offscreen");

    QTemporaryDir zwischenspeicher;
    bool fehler = false;
    for (const bool ohneSplash : {false, true}) {
        std::vector<Ergebnis> frisch;
        std::vector<Ergebnis> vorhanden;
        QTemporaryDir bestehend;
        // The existing folder gets its catalogue and settings, and the caches
        // their contents, from a first start that is not counted.
        einmalStarten(programm, bestehend.path(), zwischenspeicher.path(), ohneSplash);
        for (int i = 0; i < anzahl; ++i) {
            QTemporaryDir neu;
            frisch.push_back(einmalStarten(programm, neu.path(), zwischenspeicher.path(), ohneSplash));
            vorhanden.push_back(einmalStarten(programm, bestehend.path(), zwischenspeicher.path(), ohneSplash));
        }
        zeile(ohneSplash ? "ohne Splash-Mindestzeit, frischer Datenordner:" : "mit Splash (1200 ms), frischer Datenordner:",
              frisch);
        zeile(ohneSplash ? "ohne Splash-Mindestzeit, bestehender Datenordner:"
                         : "mit Splash (1200 ms), bestehender Datenordner:",
              vorhanden);
        for (const auto* liste : {&frisch, &vorhanden})
            fehler = fehler || std::any_of(liste->begin(), liste->end(), [](const Ergebnis& e) { return e.gesamtMs < 0; });
    }
    std::printf("Ziel: mit Splash ist das Fenster da, wenn die 1200 ms Splash-Zeit enden (Splash sichtbar bis "
                "Fenster wenig ueber 1200 ms) auf einer ruhigen Maschine\n");

    // The first go-live right after the start.
    QTemporaryDir medien;
    const QString video = QDir(medien.path()).filePath(QStringLiteral("erstes.mp4"));
    const QString bild = QDir(medien.path()).filePath(QStringLiteral("erstes.jpg"));
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QProcess erzeugen;
    if (!ffmpeg.isEmpty()) {
        erzeugen.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("testsrc=size=1920x1080:rate=25"), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                                QStringLiteral("-t"), QStringLiteral("3"), QStringLiteral("-c:v"),
                                QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-y"), video});
        erzeugen.waitForFinished(120000);
    }
    QImage foto(1920, 1080, QImage::Format_RGB32);
    foto.fill(QColor(40, 90, 160));
    {
        QPainter maler(&foto);
        maler.fillRect(200, 200, 800, 500, QColor(220, 180, 40));
    }
    foto.save(bild, "JPEG", 90);
    if (!QFileInfo(video).isFile()) {
        std::printf("ffmpeg fehlt oder scheiterte - keine Messung des ersten Videos\n");
        return fehler ? 1 : 0;
    }
    QProcessEnvironment zusatz;
    zusatz.insert(QStringLiteral("BENCH_VIDEO"), video);
    zusatz.insert(QStringLiteral("BENCH_BILD"), bild);
    QTemporaryDir bestehend;
    einmalStarten(programm, bestehend.path(), zwischenspeicher.path(), true, nullptr, zusatz);
    for (const auto& [art, text] :
         {std::pair{"video-wie-vorher", "Vorher (Medien im Splash): Video live nach dem Start:"},
          std::pair{"video-nach-start", "Video live nach dem Start (Aufruf bis erstes Bild):"},
          std::pair{"video-sofort", "Video live im Moment des Zeigens (Medien erst dann):"},
          std::pair{"bild", "Bild 1920x1080 live nach dem Start (bis gemalt):"}}) {
        std::vector<double> live;
        std::vector<double> bereit;
        std::vector<double> zweites;
        // The go-live at the moment of showing counts only where it started
        // the framework itself: one that found it up measured another row.
        const bool sofort = qstrcmp(art, "video-sofort") == 0;
        int schonDa = 0;
        for (int i = 0; i < anzahl; ++i) {
            const Ergebnis e = einmalStarten(programm, bestehend.path(), zwischenspeicher.path(), true, art, zusatz);
            if (e.liveMs < 0)
                continue;
            if (sofort && e.medienSchonDa) {
                ++schonDa;
                continue;
            }
            live.push_back(e.liveMs);
            bereit.push_back(e.bereitMs);
            zweites.push_back(e.zweitesMs);
        }
        // A picture that gives no figure was not drawn: that fails the run.
        if (qstrcmp(art, "bild") == 0 && live.size() < static_cast<size_t>(anzahl))
            fehler = true;
        if (sofort && schonDa > 0)
            std::printf("%-55s %d von %d Laeufen fanden die Medien schon bereit (gezaehlt nicht)\n", "", schonDa,
                        anzahl);
        if (live.empty()) {
            std::printf("%-55s FEHLER: kein Bild\n", text);
            fehler = fehler || sofort;
            continue;
        }
        std::printf("%-55s %7.1f ms (Median %7.1f ms; %zu von %d)", text, *std::min_element(live.begin(), live.end()),
                    median(live), live.size(), anzahl);
        if (qstrcmp(art, "bild") != 0)
            std::printf("; dasselbe Video danach noch einmal: Median %.1f ms", median(zweites));
        if (qstrcmp(art, "video-nach-start") == 0)
            std::printf("; Medien bereit %.0f ms nach dem Fenster (Median)", median(bereit));
        if (live.size() < static_cast<size_t>(anzahl))
            std::printf(" [%zu ohne Bild in 10 s]", anzahl - live.size());
        std::printf("\n");
    }
    return fehler ? 1 : 0;
}
