/*
 * Makes test clips through ffmpeg, loads the processor with busy threads and judges from screen
 * grabs whether a window shows moving video. The waiting functions go through laufenLassen, which
 * runs a nested event loop, so windows and media go on working while the caller stands still.
 * bewegtesBildAbwarten joins that wait with projektorBild: it grabs, waits, grabs again and
 * compares the two pictures. Child processes run under a time limit, and failures come back as
 * false, null or empty values.
 */
#include "videohilfe.h"

#include "benchhilfe.h"

#include "output/displaywindow.h"
#include "output/medienrahmen.h"
#include "output/medienvorlauf.h"
#include "output/tonpruefung.h"

#include "output/displaywindow.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Dauerlast::Dauerlast(int faeden)
{
    for (int i = 0; i < faeden; ++i) {
        // The thread reads the flag through `this`, so the object must stay at its address while
        // the threads run; that is why copying is deleted.
        laeufer.emplace_back([this] {
            // Nobody reads the count; volatile keeps the compiler from dropping the work. Being
            // unsigned, it wraps around without undefined behaviour.
            volatile unsigned long zaehler = 0;
            // Relaxed order is enough, as the flag protects no other data and only has to be seen
            // at some point.
            while (!ende.load(std::memory_order_relaxed))
                zaehler = zaehler + 1;
        });
    }
}

Dauerlast::~Dauerlast()
{
    // The flag has to be set before the joins, or the first join would never return. The joins are
    // needed too: destroying a std::thread that is still joinable ends the program.
    ende = true;
    for (std::thread& t : laeufer)
        t.join();
}

bool clipErzeugen(const QStringList& argumente, const QString& ausgabe)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return false;
    QProcess p;
    // With -y an existing output is overwritten instead of ffmpeg asking about it.
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")}
                                          + argumente + QStringList{ausgabe});
    // Waits at most ten minutes; a process that never started also gives false here. The exit code
    // means something only after a normal exit, so that is tested first.
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && QFile::exists(ausgabe);
}

bool testclipErzeugen(const QString& ausgabe, const QString& groesse, int sekunden, const QStringList& codec)
{
    const QStringList c = codec.isEmpty()
        ? QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                      QStringLiteral("veryfast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                      QStringLiteral("-c:a"), QStringLiteral("aac")}
        : codec;
    // Both lavfi sources run without end. The -t after them belongs to the output and is what ends
    // the clip.
    return clipErzeugen(QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                    QStringLiteral("testsrc2=size=%1:rate=25").arg(groesse), QStringLiteral("-f"),
                                    QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                                    QStringLiteral("-t"), QString::number(sekunden)}
                            + c,
                        ausgabe);
}

QImage projektorBild(QWidget* fenster)
{
    if (!fenster || !fenster->screen())
        return {};
    // Window geometry counts across the whole desktop, the grab from the corner of its own screen.
    // A window at x 1920 on a screen that begins at 1920 is therefore grabbed from 0.
    const QRect g = fenster->geometry();
    const QRect s = fenster->screen()->geometry();
    return fenster->screen()->grabWindow(0, g.x() - s.x(), g.y() - s.y(), g.width(), g.height()).toImage();
}

void ausgabeAufwaermen(DisplayWindow& fenster)
{
    Medienrahmen::abwarten();
    fenster.medienBereitstellen();
    QElapsedTimer warten;
    warten.start();
    // Asked again every 20 ms with the event loop running; the return looks the same whether the
    // warm-up ended or the 30 s ran out.
    while (!Medienvorlauf::erledigt() && warten.elapsed() < 30000)
        laufenLassen(20);
}

Startvorgaben startvorgabenLesen(int argc, char** argv, int anzahl)
{
    Startvorgaben v{anzahl};
    // Whatever is not one of the two options is read as the number, and the last one wins. atoi
    // gives 0 for plain words, which qMax lifts to 1.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ruhig") == 0)
            v.last = false;
        else if (std::strcmp(argv[i], "--4k") == 0)
            v.beamer = QSize(3840, 2160);
        else
            v.anzahl = qMax(1, atoi(argv[i]));
    }
    return v;
}

bool anzeigeVorhanden()
{
    if (qEnvironmentVariableIsSet("DISPLAY"))
        return true;
    std::printf("Braucht einen lesbaren Bildschirm (Xvfb, DISPLAY).\n");
    return false;
}

bool videobenchBereit()
{
    if (!anzeigeVorhanden())
        return false;
    // Set only after the screen check, so a refused start leaves the sound check as it was.
    Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; });
    return true;
}

void laufenLassen(int ms)
{
    QEventLoop schleife;
    // The quit is delivered only once the loop runs, even for 0 ms, so it cannot be lost before
    // exec.
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

bool bewegtesBildAbwarten(QWidget* fenster, const QImage& vorher, int abstandMs, int grenzeMs, QString* grund)
{
    QElapsedTimer uhr;
    uhr.start();
    QString zuletzt = QStringLiteral("nichts gegriffen");
    // The limit is tested between rounds: a round begun just before it still finishes, so the wait
    // can overrun by about one round.
    while (uhr.elapsed() < grenzeMs) {
        const QImage a = projektorBild(fenster);
        laufenLassen(abstandMs);
        const QImage b = projektorBild(fenster);
        if (a.isNull() || b.isNull()) {
            zuletzt = QStringLiteral("kein Bild vom Bildschirm");
            continue;
        }
        const double nichtSchwarz = abweichenderAnteil(b, Qt::black);
        // Without an earlier picture the share counts as 1.0, so that condition always holds.
        const double andersAlsVorher = vorher.isNull() ? 1.0 : unterschiedAnteil(b, vorher, 24);
        const double bewegt = unterschiedAnteil(a, b, 24);
        // All three must hold in the same round: over 5 % not black, over 20 % unlike the earlier
        // picture, over 0.05 % changed between the two grabs. A frozen first frame passes the
        // first two and fails the third.
        if (nichtSchwarz > 0.05 && andersAlsVorher > 0.2 && bewegt > 0.0005)
            return true;
        zuletzt = QStringLiteral("%1 % nicht schwarz, %2 % anders als vorher, %3 % bewegt")
                      .arg(nichtSchwarz * 100, 0, 'f', 1)
                      .arg(andersAlsVorher * 100, 0, 'f', 1)
                      .arg(bewegt * 100, 0, 'f', 3);
    }
    // Describes the last round only, and is left untouched on success.
    if (grund)
        *grund = zuletzt;
    return false;
}

double medianVon(std::vector<double> werte)
{
    if (werte.empty())
        return -1;
    std::sort(werte.begin(), werte.end());
    // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return werte[werte.size() / 2];
}

DisplayWindow* sichtbaresAusgabefenster()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* a = qobject_cast<DisplayWindow*>(w);
        if (a && !a->testAttribute(Qt::WA_DontShowOnScreen))
            return a;
    }
    return nullptr;
}

QImage vorherStandbild(const QSize& groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(QColor(30, 40, 120));
    QPainter maler(&bild);
    // At 1920 x 1080 the middle starts at 480, 270 and measures 960 x 540, a quarter of the area.
    maler.fillRect(groesse.width() / 4, groesse.height() / 4, groesse.width() / 2, groesse.height() / 2,
                   QColor(220, 180, 40));
    return bild;
}

QList<QByteArray> kindErgebnis(const QString& programm, const QStringList& argumente, const QByteArray& marke)
{
    QProcess p;
    // Only standard output is captured, so error text cannot get between the result words.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programm, argumente);
    if (!p.waitForFinished(180000)) {
        p.kill();
        // Waits for the killed child to be gone before the QProcess is destroyed.
        p.waitForFinished();
        return {};
    }
    const QByteArray aus = p.readAllStandardOutput();
    const qsizetype stelle = aus.indexOf(marke);
    if (stelle < 0)
        return {};
    // Takes everything from the first mark to the end of the output, so the result has to be
    // printed last. After the mark, " 12 30\n" gives "12" and "30"; a double space would give an
    // empty word between them.
    return aus.mid(stelle + marke.size()).trimmed().split(' ');
}

QString zeilenkopf(bool uhd, bool last, const QString& wer)
{
    // One arg call with all three texts fills them in a single pass, so a "%1" inside `wer` stays
    // as it is.
    return QStringLiteral("%1 %2, %3:").arg(uhd ? QStringLiteral("3840x2160") : QStringLiteral("1920x1080"),
                                            last ? QStringLiteral("mit Last") : QStringLiteral("ruhig"), wer);
}
