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
#include "app/monotonuhr.h"
#include "app/programmstart.h"
#include "shell/controlwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* const kindSchalter = "--kind";
const QByteArray marke = "KONTROLLFENSTER_GEZEIGT ";
constexpr int kindZeitlimitMs = 60000;

// Ends the child once its control window was exposed: the line for the
// parent first, then an ordinary close, so that the run row is ended and the
// next start with the same folder finds a clean end.
class Gezeigtmelder : public QObject
{
public:
    QElapsedTimer uhr;
    bool gemeldet = false;
    qint64 splashGezeigt = -1;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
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
            QTimer::singleShot(0, kontrolle, [kontrolle] { kontrolle->close(); });
            // A window that does not close (a question box) does not hold
            // the benchmark.
            QTimer::singleShot(10000, [] { std::_Exit(3); });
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

int kindLaufen(int argc, char** argv, bool ohneSplash)
{
    Gezeigtmelder m;
    m.uhr.start();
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
};

Ergebnis einmalStarten(const QString& programm, const QString& heim, const QString& zwischenspeicher,
                       bool ohneSplash)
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
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::SeparateChannels);
    kind.setStandardErrorFile(QProcess::nullDevice());

    QStringList argumente{QString::fromLatin1(kindSchalter)};
    if (ohneSplash)
        argumente << QStringLiteral("ohne-splash");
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
        return kindLaufen(argc, argv, argc > 2 && qstrcmp(argv[2], "ohne-splash") == 0);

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
    return fehler ? 1 : 0;
}
