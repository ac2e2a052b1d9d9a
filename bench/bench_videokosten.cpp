// What a playing video costs the processor on the output window, beside the
// same clip played by the media framework alone, side by side in one run.
//
// Every player runs in a child process of its own, one after the other on
// the same display: the program's output window; a bare QMediaPlayer
// playing into a QVideoWidget, once with Qt's defaults (it draws through
// OpenGL, on these machines the processor's software rasteriser) and once
// drawing with the processor as the program does; and, when gst-launch-1.0
// is found, a bare GStreamer playbin in an X window of its own. The last is
// the measure: it decodes the same frames and puts them on the same
// display with the processor, and nothing of it is the program's choice.
// The clip carries its frame number as a row of black and
// white blocks in its top left corner; this process reads that row off the
// screen (the X server's picture, not the program's) every few
// milliseconds, so a frame counts only when it reached the screen.
//
// The processor time of each child (all its threads, from /proc) is taken
// over the same seven seconds of the clip, from its frame 15 on; the X
// server's time over the same span is shown beside it. A figure counts only
// when at least 60 % of the frames of those seconds reached the screen; a
// ratio is printed only when both sides have such figures, else the line
// says that it measured nothing.
//
// Each size is measured with three clips: 8-bit H.264; 10-bit HEVC, as
// phones record it; and a clip stored on its side that its container turns
// upright (the frames are read turned).
//
// Beside each clip at its own size on an output of that size, a full-HD
// clip is shown filling a 4K output: the projector of a church hall, where
// every frame is enlarged on its way to the screen.
//
// Needs Xvfb (DISPLAY) with a screen of at least 3840 x 2160 for the 4K
// rows (they are left out on a smaller screen). Arguments: runs per row
// (default 3), "--ruhig" or "--last" for one of the two loads only,
// "--nur-hd", "--nur-hd-auf-4k" for the full-HD clip on the 4K output only,
// "--nur-4k" for the 4K clip on the 4K output only,
// "--nur-h264" for the 8-bit H.264 clip only, "--nur-art achtbit|zehnbit|
// gedreht" (repeatable) for the clips named only,
// "--ohne-qt" without the two rows of a bare QMediaPlayer,
// "--faeden" for the processor time of every thread of each child,
// "--vergleich PROGRAMM" (up to three times) for one more row each: another
// build of this benchmark (an older or newer version of the program) showing
// the same clips, measured alternately with the others. gst-launch-1.0
// comes with Debian's gstreamer1.0-tools, its X window with gstreamer1.0-x;
// without them the GStreamer rows are left out. A build that does not turn
// a clip by its container's tag shows the turned clip on its side: no frame
// number is read and its row measures nothing.
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/medienvorlauf.h"
#include "output/tonpruefung.h"

#include "ausgabekind.h"
#include "videohilfe.h"
#include "zaehlclip.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QMediaPlayer>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

using Zaehlclip::bildrate;
using Clipart = Zaehlclip::Art;
using Zaehlclip::artName;

constexpr int clipSekunden = 10;
constexpr int ersterGezaehlterFrame = 15;
constexpr int messMs = 7000;
constexpr double mindestAnteil = 0.6;

int frameAmBildschirm(QScreen* bildschirm, int faktor)
{
    return Zaehlclip::frameAmBildschirm(bildschirm, faktor, bildrate * clipSekunden);
}

// --- Processor time ----------------------------------------------------------

// User and system time of a process or thread in seconds, from its stat
// file; -1 when it cannot be read.
double prozessorzeit(const QString& statDatei, QString* name = nullptr)
{
    QFile f(statDatei);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray zeile = f.readAll();
    const qsizetype auf = zeile.indexOf('(');
    const qsizetype zu = zeile.lastIndexOf(')');
    if (auf < 0 || zu < auf)
        return -1;
    if (name)
        *name = QString::fromLocal8Bit(zeile.mid(auf + 1, zu - auf - 1));
    const QList<QByteArray> felder = zeile.mid(zu + 2).split(' ');
    // After the name: state is field 3 of the file, utime 14, stime 15.
    if (felder.size() < 13)
        return -1;
    const double takt = double(sysconf(_SC_CLK_TCK));
    return (felder[11].toDouble() + felder[12].toDouble()) / takt;
}

QMap<QString, double> fadenzeiten(qint64 pid)
{
    QMap<QString, double> zeiten;
    const QDir aufgaben(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : aufgaben.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QString name;
        const double s = prozessorzeit(aufgaben.filePath(tid + QStringLiteral("/stat")), &name);
        if (s >= 0)
            zeiten[name + QStringLiteral(" [") + tid + QStringLiteral("]")] = s;
    }
    return zeiten;
}

// The X server of DISPLAY among the processes, or 0.
qint64 xServer()
{
    const QString anzeige = qEnvironmentVariable("DISPLAY").section(QLatin1Char('.'), 0, 0);
    if (anzeige.isEmpty())
        return 0;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& eintrag : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool zahl = false;
        const qint64 pid = eintrag.toLongLong(&zahl);
        if (!zahl)
            continue;
        QFile f(proc.filePath(eintrag + QStringLiteral("/cmdline")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> teile = f.readAll().split('\0');
        if (teile.isEmpty())
            continue;
        const QString programm = QFileInfo(QString::fromLocal8Bit(teile.first())).fileName();
        if (programm != QLatin1String("Xvfb") && programm != QLatin1String("Xorg") && programm != QLatin1String("X"))
            continue;
        for (const QByteArray& teil : teile)
            if (QString::fromLocal8Bit(teil) == anzeige)
                return pid;
    }
    return 0;
}

// --- The children --------------------------------------------------------------

int nacktKind(int argc, char** argv, const QSize& groesse, const QString& clip, bool prozessor)
{
    // Nothing of the program's own set-up; with `prozessor` every window
    // draws with the processor, as the program's do.
    if (prozessor)
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    kindEndeEinrichten(app, (clipSekunden + 30) * 1000);
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setStyleSheet(QStringLiteral("background-color: black;"));
    w.setGeometry(QRect(QPoint(0, 0), groesse));
    auto* flaeche = new QVideoWidget(&w);
    flaeche->setGeometry(QRect(QPoint(0, 0), groesse));
    w.show();
    QMediaPlayer spieler;
    spieler.setVideoOutput(flaeche);
    spieler.setSource(QUrl::fromLocalFile(clip));
    spieler.play();
    return app.exec();
}

// --- Measuring one child ---------------------------------------------------------

struct Lauf
{
    double prozent = -1;   // of one core, over the measured span
    double xProzent = -1;  // the X server meanwhile
    int gezeigt = 0;       // distinct frames of the span seen on the screen
    int erwartet = 0;      // frames of the clip in the span's time
    int durchlaufen = 0;   // frames the clip went through in the span
    QString fehler;
    QMap<QString, double> faeden;

    bool zaehlt() const { return fehler.isEmpty() && gezeigt >= mindestAnteil * erwartet; }
};

Lauf messen(QScreen* bildschirm, const QString& programm, const QStringList& argumente, qint64 xPid, bool faeden,
           int faktor)
{
    Lauf l;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programm, argumente);
    if (!p.waitForStarted(10000)) {
        l.fehler = QStringLiteral("startet nicht");
        return l;
    }
    const qint64 pid = p.processId();
    const QString stat = QStringLiteral("/proc/%1/stat").arg(pid);
    QElapsedTimer uhr;
    uhr.start();
    // The counted span begins when the clip's frame 15 is on the screen.
    int frame = -1;
    while (uhr.elapsed() < 40000 && p.state() == QProcess::Running) {
        frame = frameAmBildschirm(bildschirm, faktor);
        if (frame >= ersterGezaehlterFrame)
            break;
        QThread::msleep(3);
    }
    if (frame < ersterGezaehlterFrame) {
        l.fehler = QStringLiteral("kein Bild des Clips auf dem Bildschirm in 40 s");
    } else {
        const double vorher = prozessorzeit(stat);
        const double xVorher = xPid ? prozessorzeit(QStringLiteral("/proc/%1/stat").arg(xPid)) : -1;
        const QMap<QString, double> fadenVorher = faeden ? fadenzeiten(pid) : QMap<QString, double>();
        QElapsedTimer spanne;
        spanne.start();
        std::vector<bool> gesehen(bildrate * clipSekunden, false);
        gesehen[std::size_t(frame)] = true;
        int letzter = frame;
        while (spanne.elapsed() < messMs) {
            // A frame counts once it was read twice in a row: a read of a
            // picture being drawn can give the number of neither frame.
            const int f = frameAmBildschirm(bildschirm, faktor);
            if (f >= 0 && f == frameAmBildschirm(bildschirm, faktor)) {
                gesehen[std::size_t(f)] = true;
                letzter = std::max(letzter, f);
            }
            QThread::msleep(3);
        }
        const double nachher = prozessorzeit(stat);
        const double xNachher = xPid ? prozessorzeit(QStringLiteral("/proc/%1/stat").arg(xPid)) : -1;
        const double sekunden = spanne.nsecsElapsed() / 1e9;
        if (faeden) {
            const QMap<QString, double> fadenNachher = fadenzeiten(pid);
            for (auto it = fadenNachher.begin(); it != fadenNachher.end(); ++it)
                l.faeden[it.key()] = (it.value() - fadenVorher.value(it.key(), 0.0)) / sekunden * 100;
        }
        // The frame the span began with counts as well. Counted are the
        // frames from that one to the last one seen, each once: a player
        // that began behind the clock and caught up goes through more
        // frames in the span than its time holds, and a misread number
        // outside that stretch is no frame of it.
        l.erwartet = int(sekunden * bildrate) + 1;
        l.durchlaufen = letzter - frame + 1;
        l.gezeigt = int(std::count(gesehen.begin() + frame, gesehen.begin() + letzter + 1, true));
        if (vorher < 0 || nachher < 0)
            l.fehler = QStringLiteral("Prozessorzeit nicht lesbar");
        else
            l.prozent = (nachher - vorher) / sekunden * 100;
        if (xVorher >= 0 && xNachher >= 0)
            l.xProzent = (xNachher - xVorher) / sekunden * 100;
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return l;
}

// --- The rows -------------------------------------------------------------------

struct Art
{
    const char* name;
    QString programm;
    QStringList argumente;
};

struct Reihe
{
    std::vector<double> prozent, xProzent, proBild, gezeigt, durchlaufen;
    // The most frames one run showed, for a row that measured nothing.
    int gezeigtMax = -1;
    int erwartet = 0;
    QString fehler;

    void nehmen(const Lauf& l)
    {
        if (!l.fehler.isEmpty())
            fehler = l.fehler;
        if (l.erwartet > 0) {
            gezeigtMax = qMax(gezeigtMax, l.gezeigt);
            erwartet = l.erwartet;
        }
        if (!l.zaehlt())
            return;
        prozent.push_back(l.prozent);
        if (l.xProzent >= 0)
            xProzent.push_back(l.xProzent);
        proBild.push_back(l.prozent / l.gezeigt);
        gezeigt.push_back(l.gezeigt);
        durchlaufen.push_back(l.durchlaufen);
    }
    bool gemessen() const { return !prozent.empty(); }
};

void reiheAusgeben(const char* name, const Reihe& r, int laeufe)
{
    if (!r.gemessen()) {
        std::printf("  %-11s misst nichts: %s\n", name,
                    r.gezeigtMax >= 0 ? qPrintable(QStringLiteral("hoechstens %1 von %2 Bildern auf dem Bildschirm")
                                                       .arg(r.gezeigtMax)
                                                       .arg(r.erwartet))
                                      : qPrintable(r.fehler));
        return;
    }
    // Of the frames the clip went through in the span, each counted once;
    // beside them the frames its time holds (more went through where the
    // player caught up after a late start).
    std::printf("  %-11s %6.1f %% eines Kerns (X-Server %5.1f %%), %zu von %d Laeufen; %.0f von %.0f durchlaufenen "
                "Bildern auf dem Bildschirm (%d in der Zeit)\n",
                name, medianVon(r.prozent), r.xProzent.empty() ? -1.0 : medianVon(r.xProzent), r.prozent.size(),
                laeufe, medianVon(r.gezeigt), medianVon(r.durchlaufen), r.erwartet);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 5 && qstrcmp(argv[1], "--kind") == 0) {
        const QSize groesse(atoi(argv[3]), atoi(argv[4]));
        const QString clip = QString::fromLocal8Bit(argv[5]);
        int kargc = 1;
        if (qstrcmp(argv[2], "programm") == 0)
            return ausgabeKindLaufen(kargc, argv, groesse, clip, false, (clipSekunden + 30) * 1000);
        return nacktKind(kargc, argv, groesse, clip, qstrcmp(argv[2], "prozessor") == 0);
    }

    int laeufe = 3;
    bool ruhig = true;
    bool last = true;
    bool nurHd = false;
    bool nurHdAuf4k = false;
    bool nur4k = false;
    bool ohneQt = false;
    QList<Clipart> nurArten;
    bool faeden = false;
    // The rows of other builds, each with its name.
    const char* const vergleichsnamen[] = {"Vergleich", "Vergleich 2", "Vergleich 3"};
    QStringList vergleiche;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--vergleich") == 0 && i + 1 < argc && vergleiche.size() < 3)
            vergleiche << QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--nur-hd-auf-4k") == 0)
            nurHdAuf4k = true;
        else if (std::strcmp(argv[i], "--nur-4k") == 0)
            nur4k = true;
        else if (std::strcmp(argv[i], "--ohne-qt") == 0)
            ohneQt = true;
        else if (std::strcmp(argv[i], "--nur-h264") == 0)
            nurArten << Clipart::Achtbit;
        else if (std::strcmp(argv[i], "--nur-art") == 0 && i + 1 < argc) {
            const QByteArray art(argv[++i]);
            nurArten << (art == "zehnbit" ? Clipart::Zehnbit
                                          : art == "gedreht" ? Clipart::Gedreht : Clipart::Achtbit);
        }
        else if (std::strcmp(argv[i], "--ruhig") == 0)
            last = false;
        else if (std::strcmp(argv[i], "--last") == 0)
            ruhig = false;
        else if (std::strcmp(argv[i], "--nur-hd") == 0)
            nurHd = true;
        else if (std::strcmp(argv[i], "--faeden") == 0)
            faeden = true;
        else
            laeufe = qMax(1, atoi(argv[i]));
    }
    if (!anzeigeVorhanden())
        return 2;
    QGuiApplication app(argc, argv);
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    QTemporaryDir ordner;
    // Output size and clip size of each block of rows.
    const QSize hd(1920, 1080), uhd(3840, 2160);
    std::vector<std::pair<QSize, QSize>> groessen;
    if (!nurHdAuf4k && !nur4k)
        groessen.push_back({hd, hd});
    if (!nurHd) {
        if (bildschirm->geometry().width() >= 3840 && bildschirm->geometry().height() >= 2160) {
            if (!nurHdAuf4k)
                groessen.push_back({uhd, uhd});
            if (!nur4k)
                groessen.push_back({uhd, hd});
        } else {
            std::printf("Bildschirm kleiner als 3840x2160: ohne 4K.\n");
        }
    }
    for (const QString& vergleich : vergleiche) {
        if (!QFileInfo(vergleich).isExecutable()) {
            std::printf("Vergleichsprogramm nicht ausfuehrbar: %s\n", qPrintable(vergleich));
            return 2;
        }
    }
    const qint64 xPid = xServer();
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    const int kerne = QThread::idealThreadCount();
    std::printf("Prozessorzeit beim Abspielen (Median aus %d Laeufen je Zeile, %d s ab Bild %d, %d Bilder/s)\n",
                laeufe, messMs / 1000, ersterGezaehlterFrame, bildrate);
    for (const auto& [groesse, clipGroesse] : groessen) {
      for (const Clipart clipart : {Clipart::Achtbit, Clipart::Zehnbit, Clipart::Gedreht}) {
        if (!nurArten.isEmpty() && !nurArten.contains(clipart))
            continue;
        const QString clip = QDir(ordner.path())
                                 .filePath(QStringLiteral("clip%1_%2.mp4").arg(clipGroesse.width()).arg(int(clipart)));
        if (!QFileInfo::exists(clip) && !Zaehlclip::erzeugen(clip, clipGroesse, clipSekunden, clipart)) {
            std::printf("ffmpeg fehlt oder scheiterte - keine Messung (%s)\n", artName(clipart));
            return 2;
        }
        const QStringList kindArgumente{QString::number(groesse.width()), QString::number(groesse.height()), clip};
        std::vector<Art> arten{
            {"Programm", QCoreApplication::applicationFilePath(),
             QStringList{QStringLiteral("--kind"), QStringLiteral("programm")} + kindArgumente},
        };
        if (!ohneQt) {
            arten.push_back({"Qt allein", QCoreApplication::applicationFilePath(),
                             QStringList{QStringLiteral("--kind"), QStringLiteral("nackt")} + kindArgumente});
            arten.push_back({"Qt, CPU", QCoreApplication::applicationFilePath(),
                             QStringList{QStringLiteral("--kind"), QStringLiteral("prozessor")} + kindArgumente});
        }
        for (qsizetype v = 0; v < vergleiche.size(); ++v)
            arten.push_back({vergleichsnamen[v], vergleiche.at(v),
                             QStringList{QStringLiteral("--kind"), QStringLiteral("programm")} + kindArgumente});
        // Enlarged, the bare playbin scales with GStreamer's own scaler to
        // the output's size before its X window.
        QStringList gstArgumente{QStringLiteral("-q"), QStringLiteral("playbin"),
                                 QStringLiteral("uri=") + QUrl::fromLocalFile(clip).toString()};
        // A bare playbin shows the frames as stored. GStreamer's own flip
        // turns them upright; it is told the quarter turn the clip was
        // stored with, because following the container's tag it turns only
        // once the X window has been made at the stored size, which then
        // cuts the frame number off.
        if (clipart == Clipart::Gedreht)
            gstArgumente << QStringLiteral("video-filter=videoflip video-direction=90r");
        if (clipGroesse != groesse)
            gstArgumente << QStringLiteral("video-sink=videoconvert ! videoscale ! video/x-raw,width=%1,height=%2 ! "
                                           "ximagesink")
                                    .arg(groesse.width())
                                    .arg(groesse.height());
        if (!gst.isEmpty())
            arten.push_back({"GStreamer", gst, gstArgumente});
        for (const bool mitLast : {false, true}) {
            if ((mitLast && !last) || (!mitLast && !ruhig))
                continue;
            std::unique_ptr<Dauerlast> belastung;
            if (mitLast)
                belastung = std::make_unique<Dauerlast>(kerne);
            std::vector<Reihe> reihen(arten.size());
            for (int i = 0; i < laeufe; ++i) {
                // Each run in another order, so that no side always runs
                // first after a pause.
                for (std::size_t k = 0; k < arten.size(); ++k) {
                    const std::size_t a = (k + std::size_t(i)) % arten.size();
                    const Lauf l = messen(bildschirm, arten[a].programm, arten[a].argumente, xPid, faeden,
                                      qMax(1, groesse.width() / clipGroesse.width()));
                    reihen[a].nehmen(l);
                    if (faeden && l.fehler.isEmpty()) {
                        std::printf("    %s: %.1f %%\n", arten[a].name, l.prozent);
                        for (auto it = l.faeden.begin(); it != l.faeden.end(); ++it)
                            if (it.value() >= 0.5)
                                std::printf("      %-40s %6.1f %%\n", qPrintable(it.key()), it.value());
                    }
                }
            }
            std::printf("%dx%d auf %dx%d, %s, %s:\n", clipGroesse.width(), clipGroesse.height(), groesse.width(),
                        groesse.height(), artName(clipart),
                        mitLast ? qPrintable(QStringLiteral("jeder Kern belastet (%1)").arg(kerne)) : "ruhig");
            for (std::size_t a = 0; a < arten.size(); ++a)
                reiheAusgeben(arten[a].name, reihen[a], laeufe);
            for (std::size_t a = 1; a < arten.size(); ++a) {
                if (!reihen[0].gemessen() || !reihen[a].gemessen()) {
                    std::printf("  Programm/%s: misst nichts (zu wenige Bilder auf dem Bildschirm)\n", arten[a].name);
                    continue;
                }
                std::printf("  Programm/%s: %.2f-fach (je gezeigtes Bild %.2f-fach)\n", arten[a].name,
                            medianVon(reihen[0].prozent) / medianVon(reihen[a].prozent),
                            medianVon(reihen[0].proBild) / medianVon(reihen[a].proBild));
            }
            std::fflush(stdout);
        }
      }
    }
    return 0;
}
