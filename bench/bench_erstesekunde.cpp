// The first second of a video gone live on the projector, at 1920 x 1080 and
// 3840 x 2160, with a busy loop on every core (or "--ruhig" without): when
// the first frame reaches the output's surface, when the first sound is
// heard, how far each frame of that second lies from the sound, and how long
// each frame stands.
//
// The program's output window runs in a child process of its own per
// go-live and shows a still first, then the clip (H.264 and AAC, 25 frames
// a second, a sine tone). The sound goes to the sound server of the
// environment (a null sink of pulseaudio will do; without a sound server
// nothing is heard and the row says so).
//
// What is heard is read back from the sound server: its default sink's
// monitor, recorded by parec in reads of 5 ms on a thread of this process,
// against the same steady clock as the frames; the first sample of the
// clip's tone found there is the first sound (late by the monitor's own
// latency at most). Each frame's place against the sound is the time it
// reached the surface less the time its own timestamp was heard (the
// sound's start plus the timestamp's distance from the first frame's): 0
// is in step, above 0 the picture is late. The first frame is the picture
// the stream loaded with and may stand while the stream starts; its stand
// is shown apart and not counted into the longest. A go-live counts only
// where at least five frames came in the two seconds after the first and
// the tone was heard. ERSTESEKUNDE_SPUR set prints every frame.
//
// Arguments: runs per row (default 5), "--ruhig" or "--last" for one load
// only, "--nur-hd"/"--nur-4k" for one size, "--vergleich PROGRAMM" for
// another build of this benchmark (an older or newer program) measured
// alternately with this one, run for run. Needs DISPLAY (Xvfb) with a screen
// of at least the projector's size.
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"

#include "videohilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <csignal>
#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QByteArray marke = "ERGEBNIS ";

// What the sound server plays, read back from its null sink's monitor
// (parec) on a thread of its own: the moment the clip's tone is first heard,
// on the same steady clock as the frames. Its onset lies within one read
// (5 ms) plus the monitor's own latency.
struct Tonwache
{
    QElapsedTimer uhr;
    std::atomic<bool> ende{false};
    std::thread faden;
    FILE* leser = nullptr;
    pid_t kennung = 0;
    std::atomic<bool> bereit{false};
    // Steady ms at which the tone was first heard; -1: not yet.
    std::atomic<double> tonBeginn{-1};
    static constexpr int rate = 44100;

    bool starten()
    {
        leser = popen("echo $$; exec parec --raw --format=s16le --rate=44100 --channels=1 --latency-msec=5 "
                      "-d @DEFAULT_MONITOR@ 2>/dev/null",
                      "r");
        if (!leser)
            return false;
        char zeile[32] = {};
        if (!std::fgets(zeile, sizeof zeile, leser))
            return false;
        kennung = atoi(zeile);
        faden = std::thread([this] {
            std::vector<qint16> block(rate / 200);
            while (!ende.load()) {
                const std::size_t gelesen = std::fread(block.data(), sizeof(qint16), block.size(), leser);
                if (gelesen == 0)
                    break;
                const double jetzt = double(uhr.nsecsElapsed()) / 1e6;
                bereit = true;
                if (tonBeginn.load() >= 0)
                    continue;
                for (std::size_t i = 0; i < gelesen; ++i) {
                    if (std::abs(int(block[i])) > 1500) {
                        tonBeginn.store(jetzt - double(gelesen - i) * 1000.0 / rate);
                        break;
                    }
                }
            }
        });
        return true;
    }
    ~Tonwache()
    {
        ende = true;
        // The reader's last read ends with parec.
        if (kennung > 0)
            kill(kennung, SIGTERM);
        if (faden.joinable())
            faden.join();
        if (leser)
            pclose(leser);
    }
};

struct Bild
{
    double ms;
    qint64 stempelUs;
};

int kind(const QSize& groesse, const QString& video, const QString& bildDatei, bool spur)
{
    int argc = 1;
    char name[] = "bench_erstesekunde";
    char* argv[] = {name, nullptr};
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    if (!videobenchBereit())
        return 2;
    auto wache = std::make_shared<Tonwache>();
    DisplayWindow w;
    w.setGeometry(QRect(QPoint(0, 0), groesse));
    w.show();
    ausgabeAufwaermen(w);
    MediaObject bild;
    bild.medientyp = Medientyp::Standbild;
    bild.dateipfad = bildDatei;
    MediaObject v;
    v.medientyp = Medientyp::Video;
    v.dateipfad = video;
    w.medienobjektAnzeigen(bild, 0, Wiedergabeherkunft::Playlist);
    laufenLassen(700);
    QVideoWidget* flaeche = w.findChild<QVideoWidget*>(QStringLiteral("videoFlaeche"));
    std::vector<Bild> bilder;
    const auto verbindung = QObject::connect(flaeche->videoSink(), &QVideoSink::videoFrameChanged, &w,
                                             [&](const QVideoFrame& f) {
                                                 if (f.isValid())
                                                     bilder.push_back({double(wache->uhr.nsecsElapsed()) / 1e6,
                                                                       f.startTime()});
                                             });
    wache->uhr.start();
    if (!wache->starten()) {
        std::printf("%sohne Ton\n", marke.constData());
        return 0;
    }
    // The monitor reads before the clip goes live.
    while (!wache->bereit.load() && wache->uhr.elapsed() < 5000)
        laufenLassen(5);
    w.medienobjektAnzeigen(v, 0, Wiedergabeherkunft::Playlist);
    QElapsedTimer grenze;
    grenze.start();
    while ((bilder.empty() || bilder.back().ms < bilder.front().ms + 2000) && grenze.elapsed() < 20000)
        laufenLassen(5);
    QObject::disconnect(verbindung);
    const double ton = wache->tonBeginn.load();
    w.wiedergabeStoppen();
    laufenLassen(100);
    if (bilder.size() < 5) {
        std::printf("%skein bewegtes Bild (%zu Bilder)\n", marke.constData(), bilder.size());
        return 0;
    }
    // Only the frames of the clip's first second from the first shown on.
    const double erstes = bilder.front().ms;
    const qint64 stempel0 = bilder.front().stempelUs;
    double laengster = 0;
    int laengsterBei = -1;
    double groessteAbweichung = 0;
    for (std::size_t i = 0; i + 1 < bilder.size() && bilder[i].ms < erstes + 1000; ++i) {
        const double stand = bilder[i + 1].ms - bilder[i].ms;
        if (i > 0 && stand > laengster) {
            laengster = stand;
            laengsterBei = int(i);
        }
        if (i > 0 && ton >= 0) {
            const double abweichung = bilder[i].ms - (ton + double(bilder[i].stempelUs - stempel0) / 1000.0);
            if (std::fabs(abweichung) > std::fabs(groessteAbweichung))
                groessteAbweichung = abweichung;
        }
        if (spur)
            std::fprintf(stderr, "Bild %zu: %.1f ms, Stempel %.1f ms\n", i, bilder[i].ms,
                         double(bilder[i].stempelUs) / 1000.0);
    }
    if (spur)
        std::fprintf(stderr, "Ton ab %.1f ms\n", ton);
    std::printf("%s%.1f %.1f %.1f %.1f %d %.1f\n", marke.constData(), erstes, ton,
                bilder.size() > 1 ? bilder[1].ms - erstes : -1.0, laengster, laengsterBei, groessteAbweichung);
    std::fflush(stdout);
    return 0;
}

struct Lauf
{
    bool gueltig = false;
    bool ohneTon = false;
    double erstes = 0, ton = 0, standErstes = 0, laengster = 0, abweichung = 0;
    int laengsterBei = 0;
};

Lauf kindStarten(const QString& programm, const QSize& groesse, const QString& video, const QString& bild)
{
    Lauf l;
    const QList<QByteArray> w = kindErgebnis(programm, {QStringLiteral("--kind"), QString::number(groesse.width()),
                                                       QString::number(groesse.height()), video, bild},
                                             marke);
    if (w.size() < 6)
        return l;
    l.erstes = w[0].toDouble();
    l.ton = w[1].toDouble();
    l.standErstes = w[2].toDouble();
    l.laengster = w[3].toDouble();
    l.laengsterBei = w[4].toInt();
    l.abweichung = w[5].toDouble();
    l.ohneTon = l.ton < 0;
    l.gueltig = !l.ohneTon;
    return l;
}

QString lastAngabe()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll().split(' ').value(0));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 5 && qstrcmp(argv[1], "--kind") == 0)
        return kind(QSize(atoi(argv[2]), atoi(argv[3])), QString::fromLocal8Bit(argv[4]),
                    QString::fromLocal8Bit(argv[5]), qEnvironmentVariableIsSet("ERSTESEKUNDE_SPUR"));

    QCoreApplication app(argc, argv);
    int anzahl = 5;
    bool ruhig = true, last = true, hd = true, uhd = true;
    QStringList programme{QCoreApplication::applicationFilePath()};
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--ruhig") == 0)
            last = false;
        else if (qstrcmp(argv[i], "--last") == 0)
            ruhig = false;
        else if (qstrcmp(argv[i], "--nur-hd") == 0)
            uhd = false;
        else if (qstrcmp(argv[i], "--nur-4k") == 0)
            hd = false;
        else if (qstrcmp(argv[i], "--vergleich") == 0 && i + 1 < argc)
            programme << QString::fromLocal8Bit(argv[++i]);
        else
            anzahl = qMax(1, atoi(argv[i]));
    }
    if (!anzeigeVorhanden())
        return 2;
    QTemporaryDir ordner;
    const QString v1080 = QDir(ordner.path()).filePath(QStringLiteral("hd.mp4"));
    const QString v2160 = QDir(ordner.path()).filePath(QStringLiteral("uhd.mp4"));
    const QString b1080 = QDir(ordner.path()).filePath(QStringLiteral("hd.jpg"));
    const QString b2160 = QDir(ordner.path()).filePath(QStringLiteral("uhd.jpg"));
    if ((hd && !testclipErzeugen(v1080, QStringLiteral("1920x1080"), 6))
        || (uhd
            && !testclipErzeugen(v2160, QStringLiteral("3840x2160"), 6,
                                 {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                                  QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                  QStringLiteral("-c:a"), QStringLiteral("aac")}))) {
        std::printf("ffmpeg fehlt oder scheiterte - keine Messung\n");
        return 2;
    }
    vorherStandbild(QSize(1920, 1080)).save(b1080, "JPEG", 90);
    vorherStandbild(QSize(3840, 2160)).save(b2160, "JPEG", 90);
    std::printf("Die erste Sekunde nach dem Live-Gang (Median aus %d Laeufen, je ein Prozess, die Programme "
                "abwechselnd): erstes Bild ab Aufruf; Ton: erster gehoerter Ton nach dem ersten Bild; Stand des "
                "ersten Bildes; laengster Stand danach (bei Bild); groesste Abweichung eines Bildes vom Ton "
                "(>0: Bild spaet)\n",
                anzahl);
    for (const bool mitLast : {false, true}) {
        if ((mitLast && !last) || (!mitLast && !ruhig))
            continue;
        std::unique_ptr<Dauerlast> belastung;
        if (mitLast)
            belastung = std::make_unique<Dauerlast>(QThread::idealThreadCount());
        for (const QSize groesse : {QSize(1920, 1080), QSize(3840, 2160)}) {
            const bool gross = groesse.width() > 1920;
            if ((gross && !uhd) || (!gross && !hd))
                continue;
            std::vector<std::vector<Lauf>> laeufe(programme.size());
            for (int i = 0; i < anzahl; ++i)
                for (int p = 0; p < programme.size(); ++p)
                    laeufe[p].push_back(kindStarten(programme[p], groesse, gross ? v2160 : v1080,
                                                    gross ? b2160 : b1080));
            for (int p = 0; p < programme.size(); ++p) {
                std::vector<double> erstes, ton, stand, laengster, abweichung, bei;
                int ohneTon = 0;
                for (const Lauf& l : laeufe[p]) {
                    ohneTon += l.ohneTon ? 1 : 0;
                    if (!l.gueltig)
                        continue;
                    erstes.push_back(l.erstes);
                    ton.push_back(l.ton - l.erstes);
                    stand.push_back(l.standErstes);
                    laengster.push_back(l.laengster);
                    abweichung.push_back(std::fabs(l.abweichung));
                    bei.push_back(l.laengsterBei);
                }
                const QString zeile = zeilenkopf(gross, mitLast,
                                                 p == 0 ? QStringLiteral("dieses")
                                                        : QFileInfo(programme.at(p)).fileName());
                if (erstes.empty()) {
                    std::printf("%-48s FEHLER: nichts gemessen (%d ohne Ton)\n", qPrintable(zeile), ohneTon);
                    continue;
                }
                std::printf("%-48s erstes Bild %6.0f ms; Ton %+5.0f ms; Stand erstes %4.0f ms; laengster Stand "
                            "%4.0f ms (Bild %2.0f); Abweichung %4.0f ms, schlimmste %4.0f ms; %zu von %d; Last %s\n",
                            qPrintable(zeile), medianVon(erstes), medianVon(ton), medianVon(stand),
                            medianVon(laengster), medianVon(bei), medianVon(abweichung),
                            *std::max_element(abweichung.begin(), abweichung.end()), erstes.size(), anzahl,
                            qPrintable(lastAngabe()));
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
