// Go-live of a video to a moving picture on the projector, at 1920 x 1080
// and 3840 x 2160, the first video of a process and the same video a second
// time, on a quiet machine and with every core busy. Every figure is the time
// from the call to the first frame on the output's surface; it counts only
// when the projector then shows the video (not the picture before it, not
// black) and the video moves (two grabs differ).
//
// Beside the figure, the first three seconds after the first frame: the
// longest stand of the picture (time between two frames reaching the
// surface) and the largest jump (frames of the video skipped between two
// shown ones). The same is measured for a bare player (a QMediaPlayer
// playing into a QVideoWidget, drawing like the program), so that what the
// program adds can be told from what the media framework does by itself.
//
// Every go-live runs in a child process of its own (the first video of a
// process pays for loading the decoders). Needs a window system that can be
// read (Xvfb): run under DISPLAY with a screen of at least 3840 x 2160. An
// optional first argument sets the runs per row (default 5).
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/medienrahmen.h"
#include "output/medienvorlauf.h"
#include "output/tonpruefung.h"

#include "benchhilfe.h"
#include "videohilfe.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cstdio>
#include <memory>

namespace {

const QByteArray marke = "ERGEBNIS ";

// The frames on the surface from the first one on.
struct Bildfolge
{
    QElapsedTimer uhr;
    qint64 erstesMs = -1;
    qint64 letztesMs = -1;
    qint64 letzterStempel = -1;
    qint64 laengsterStand = 0;
    qint64 groessterSprungUs = 0;
    qint64 bildDauerUs = 40000;

    void bild(const QVideoFrame& f)
    {
        if (!f.isValid())
            return;
        const qint64 jetzt = uhr.elapsed();
        if (erstesMs < 0)
            erstesMs = jetzt;
        if (jetzt - erstesMs > 3000)
            return;
        if (letztesMs >= 0)
            laengsterStand = qMax(laengsterStand, jetzt - letztesMs);
        if (letzterStempel >= 0 && f.startTime() > letzterStempel)
            groessterSprungUs = qMax(groessterSprungUs, f.startTime() - letzterStempel);
        if (f.endTime() > f.startTime())
            bildDauerUs = f.endTime() - f.startTime();
        letztesMs = jetzt;
        letzterStempel = f.startTime();
    }
    // A picture that stands to the end of the three seconds stands as well.
    void abschliessen()
    {
        if (erstesMs >= 0 && letztesMs >= 0)
            laengsterStand = qMax(laengsterStand, erstesMs + 3000 - letztesMs);
    }
    // Frames skipped at the largest jump.
    double uebersprungen() const { return qMax(0.0, double(groessterSprungUs) / bildDauerUs - 1.0); }
};

// One go-live: the call, the first frame on `senke`, then the projector
// checked. Returns the time to the first frame, or -1 (printed why).
double einmal(QWidget* fenster, QVideoSink* senke, const QImage& vorher, const std::function<void()>& starten,
              Bildfolge& folge)
{
    folge = Bildfolge();
    const auto verbindung =
        QObject::connect(senke, &QVideoSink::videoFrameChanged, senke, [&folge](const QVideoFrame& f) { folge.bild(f); });
    folge.uhr.start();
    starten();
    while (folge.erstesMs < 0 && folge.uhr.elapsed() < 20000)
        laufenLassen(2);
    const double ms = folge.erstesMs;
    QString grund;
    const bool gesehen = ms >= 0 && bewegtesBildAbwarten(fenster, vorher, 150, 15000, &grund);
    // The rest of the three seconds after the first frame.
    while (ms >= 0 && folge.uhr.elapsed() < folge.erstesMs + 3100)
        laufenLassen(20);
    QObject::disconnect(verbindung);
    folge.abschliessen();
    if (!gesehen) {
        std::fprintf(stderr, "FEHLER: %s - die Messung zaehlt nicht.\n",
                     ms < 0 ? "kein Bild in 20 s" : qPrintable(QStringLiteral("kein bewegtes Video: ") + grund));
        return -1;
    }
    return ms;
}

int kind(const QString& art, const QSize& groesse, const QString& video, const QString& bildDatei)
{
    int argc = 1;
    char name[] = "bench_videostart";
    char* argv[] = {name, nullptr};
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    // The sound check answers at once; the sound goes to the sound server
    // when one runs.
    Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; });
    const QRect platz(0, 0, groesse.width(), groesse.height());
    const QImage vorher = vorherStandbild(groesse);
    Bildfolge folge;
    double erst = -1;
    double zweit = -1;
    Bildfolge erste;
    if (art == QLatin1String("programm")) {
        DisplayWindow w;
        w.setGeometry(platz);
        w.show();
        MediaObject bild;
        bild.medientyp = Medientyp::Standbild;
        bild.dateipfad = bildDatei;
        MediaObject v;
        v.medientyp = Medientyp::Video;
        v.dateipfad = video;
        // As a volunteer meets it: the media framework started and warmed
        // up after the start, the picture before the video on screen.
        Medienrahmen::abwarten();
        w.medienBereitstellen();
        QElapsedTimer warten;
        warten.start();
        while (!Medienvorlauf::erledigt() && warten.elapsed() < 30000)
            laufenLassen(20);
        for (int runde = 0; runde < 2; ++runde) {
            w.medienobjektAnzeigen(bild, 0, Wiedergabeherkunft::Playlist);
            laufenLassen(700);
            QVideoWidget* flaeche = w.findChild<QVideoWidget*>(QStringLiteral("videoFlaeche"));
            const double ms = einmal(&w, flaeche->videoSink(), projektorBild(&w),
                                     [&] { w.medienobjektAnzeigen(v, 0, Wiedergabeherkunft::Playlist); }, folge);
            (runde == 0 ? erst : zweit) = ms;
            if (runde == 0)
                erste = folge;
        }
        w.wiedergabeStoppen();
    } else {
        // The bare player: what the media framework and the surface do by
        // themselves.
        QWidget w;
        w.setWindowFlags(Qt::FramelessWindowHint);
        w.setStyleSheet(QStringLiteral("background-color: black;"));
        w.setGeometry(platz);
        auto* flaeche = new QVideoWidget(&w);
        flaeche->setGeometry(QRect(QPoint(0, 0), groesse));
        w.show();
        {
            // Warmed up as the program warms up: the decoders loaded unseen.
            QMediaPlayer vorlauf;
            QVideoSink senke;
            vorlauf.setVideoOutput(&senke);
            bool da = false;
            QObject::connect(&senke, &QVideoSink::videoFrameChanged, &senke,
                             [&da](const QVideoFrame& f) { da = da || f.isValid(); });
            vorlauf.setSource(QUrl::fromLocalFile(video));
            vorlauf.pause();
            QElapsedTimer warten;
            warten.start();
            while (!da && warten.elapsed() < 30000)
                laufenLassen(20);
            vorlauf.stop();
        }
        QMediaPlayer spieler;
        QAudioOutput ton;
        spieler.setAudioOutput(&ton);
        spieler.setVideoOutput(flaeche);
        for (int runde = 0; runde < 2; ++runde) {
            spieler.stop();
            spieler.setSource(QUrl());
            flaeche->hide();
            laufenLassen(700);
            flaeche->show();
            const double ms = einmal(&w, flaeche->videoSink(), projektorBild(&w), [&] {
                spieler.setSource(QUrl::fromLocalFile(video));
                spieler.play();
            }, folge);
            (runde == 0 ? erst : zweit) = ms;
            if (runde == 0)
                erste = folge;
        }
        spieler.stop();
    }
    std::printf("%s%.1f %.1f %lld %.1f %lld %.1f\n", marke.constData(), erst, zweit,
                static_cast<long long>(erste.laengsterStand), erste.uebersprungen(),
                static_cast<long long>(folge.laengsterStand), folge.uebersprungen());
    std::fflush(stdout);
    return 0;
}

struct Lauf
{
    double erst = -1, zweit = -1, stand1 = -1, sprung1 = -1, stand2 = -1, sprung2 = -1;
};

Lauf kindStarten(const QString& programm, const QString& art, const QSize& groesse, const QString& video,
                 const QString& bild)
{
    Lauf l;
    const QList<QByteArray> w = kindErgebnis(programm, {QStringLiteral("--kind"), art, QString::number(groesse.width()),
                                                       QString::number(groesse.height()), video, bild},
                                             marke);
    if (w.size() < 6)
        return l;
    l = Lauf{w[0].toDouble(), w[1].toDouble(), w[2].toDouble(), w[3].toDouble(), w[4].toDouble(), w[5].toDouble()};
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 6 && qstrcmp(argv[1], "--kind") == 0)
        return kind(QString::fromLocal8Bit(argv[2]), QSize(atoi(argv[3]), atoi(argv[4])),
                    QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));

    QCoreApplication app(argc, argv);
    const int anzahl = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::printf("Braucht einen lesbaren Bildschirm (Xvfb, DISPLAY) von mindestens 3840x2160.\n");
        return 2;
    }
    QTemporaryDir ordner;
    const QString v1080 = QDir(ordner.path()).filePath(QStringLiteral("hd.mp4"));
    const QString v2160 = QDir(ordner.path()).filePath(QStringLiteral("uhd.mp4"));
    const QString b1080 = QDir(ordner.path()).filePath(QStringLiteral("hd.jpg"));
    const QString b2160 = QDir(ordner.path()).filePath(QStringLiteral("uhd.jpg"));
    if (!testclipErzeugen(v1080, QStringLiteral("1920x1080"), 8)
        || !testclipErzeugen(v2160, QStringLiteral("3840x2160"), 8,
                             {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                              QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                              QStringLiteral("-c:a"), QStringLiteral("aac")})) {
        std::printf("ffmpeg fehlt oder scheiterte - keine Messung\n");
        return 2;
    }
    vorherStandbild(QSize(1920, 1080)).save(b1080, "JPEG", 90);
    vorherStandbild(QSize(3840, 2160)).save(b2160, "JPEG", 90);
    const int kerne = QThread::idealThreadCount();
    std::printf("Live bis zum ersten Bild auf dem Beamer (Median aus %d Laeufen, jeder in einem eigenen Prozess); "
                "Stand/Sprung: in den ersten 3 s nach dem ersten Bild\n",
                anzahl);
    for (const bool last : {false, true}) {
        std::unique_ptr<Dauerlast> belastung;
        if (last)
            belastung = std::make_unique<Dauerlast>(kerne);
        for (const QSize groesse : {QSize(1920, 1080), QSize(3840, 2160)}) {
            const bool uhd = groesse.width() > 1920;
            for (const QString& art : {QStringLiteral("programm"), QStringLiteral("nackt")}) {
                std::vector<double> erst, zweit, stand1, sprung1, stand2, sprung2;
                int verworfen = 0;
                for (int i = 0; i < anzahl; ++i) {
                    const Lauf l = kindStarten(QCoreApplication::applicationFilePath(), art, groesse,
                                               uhd ? v2160 : v1080, uhd ? b2160 : b1080);
                    if (l.erst < 0 || l.zweit < 0) {
                        ++verworfen;
                        continue;
                    }
                    erst.push_back(l.erst);
                    zweit.push_back(l.zweit);
                    stand1.push_back(l.stand1);
                    sprung1.push_back(l.sprung1);
                    stand2.push_back(l.stand2);
                    sprung2.push_back(l.sprung2);
                }
                const QString zeile = zeilenkopf(uhd, last,
                                                 art == QLatin1String("programm") ? QStringLiteral("Programm")
                                                                                  : QStringLiteral("nackter Spieler"));
                if (erst.empty()) {
                    std::printf("%-42s FEHLER: kein bewegtes Bild (%d verworfen)\n", qPrintable(zeile), verworfen);
                    continue;
                }
                std::printf("%-42s erstes %7.1f ms, zweites %7.1f ms; Stand %5.0f/%5.0f ms, Sprung %4.1f/%4.1f "
                            "Bilder (erstes/zweites, Median); %zu von %d\n",
                            qPrintable(zeile), medianVon(erst), medianVon(zweit), medianVon(stand1),
                            medianVon(stand2), medianVon(sprung1), medianVon(sprung2), erst.size(), anzahl);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
