// Video through a whole evening on the output window, on a 1920 x 1080 and a
// 3840 x 2160 projector at once, each in a child process of its own, for 30
// minutes (or the minutes given as the first argument).
//
// "--art wechsel" (the default): five clips of 20 s of different codecs and
// sizes (1080p H.264, 720p VP9, SD, a portrait .mov, a 21:9 .mkv, all with
// sound) follow each other as a playlist with automatic playback and loop
// plays them, every clip on a stream of its own. The run fails when the
// highest resident memory of the last third lies more than max(64 MB, 10 %)
// above the highest of the middle third.
//
// "--art schleife": one 20 s 1080p H.264 clip with AAC sound loops on its
// own, as the library's repeat switch makes it. It counts stalls (the
// surface got no frame for 3 s while the clip played), second tries of the
// stall watch and failures; any of them fails the run, and so does memory
// that has not levelled off as above.
//
// Either run counts only when the videos really played: the surface got a
// frame a second on average and the clips ended (or looped) at least half as
// often as their length allows. The playback panel's preview of the
// projector is drawn once a second, as the control window does while the
// panel is seen.
//
// Needs a window system (Xvfb under DISPLAY, at least 3840 x 2160 for the 4K
// projector). "--nur 1080" or "--nur 4k" runs one projector; "--last" runs a
// busy loop on every core meanwhile; "--clips DIR" takes the clips from DIR
// where they are there already (and leaves the ones it makes there).
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/tonpruefung.h"

#include "videohilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int clipSekunden = 20;
// No frame for this long while the clip plays counts as a stall.
constexpr qint64 stillstandMs = 3000;
const QByteArray marke = "ERGEBNIS ";

qint64 residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

// What a child counted.
struct Zaehlung
{
    qint64 bilder = 0;
    int enden = 0; // clips ended (switch) or passes begun (loop)
    int fehler = 0;
    int stillstaende = 0;
    int neustarts = 0;
    qint64 laengsteLueckeMs = 0; // the longest time without a frame while playing
};

// One projector for `sekunden`: the clips one after the other, or the one
// clip in a loop. Prints its samples and a result line for the parent.
int kindLaufen(bool schleife, const QSize& groesse, int sekunden, const QStringList& clips)
{
    Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; });
    DisplayWindow w;
    w.setGeometry(0, 0, groesse.width(), groesse.height());
    w.show();
    ausgabeAufwaermen(w);
    // The clips play with their sound, as in a service.
    QElapsedTimer tonWarten;
    tonWarten.start();
    while (!w.tonBereit() && tonWarten.elapsed() < 30000)
        laufenLassen(50);
    if (!w.tonBereit())
        std::printf("  ohne Ton: das Tongeraet antwortete nicht\n");

    Zaehlung z;
    QElapsedTimer uhr;
    uhr.start();
    // The frames that reach the projector's surface, whichever surface the
    // output uses at the moment.
    qint64 letztesBildMs = 0;
    QVideoSink* gezaehlt = nullptr;
    const auto senkeVerfolgen = [&] {
        auto* flaeche = w.findChild<QVideoWidget*>(QStringLiteral("videoFlaeche"));
        QVideoSink* senke = flaeche ? flaeche->videoSink() : nullptr;
        if (!senke || senke == gezaehlt)
            return;
        gezaehlt = senke;
        QObject::connect(senke, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& f) {
            if (!f.isValid())
                return;
            ++z.bilder;
            letztesBildMs = uhr.elapsed();
        });
    };
    QObject::connect(&w, &DisplayWindow::wiedergabeFehlgeschlagen, [&](const QString& datei, const QString& grund) {
        ++z.fehler;
        std::printf("  %5lld s  gescheitert: %s: %s\n", uhr.elapsed() / 1000, qPrintable(QFileInfo(datei).fileName()),
                    qPrintable(grund));
        std::fflush(stdout);
    });
    QObject::connect(&w, &DisplayWindow::wiedergabeWiederholt, [&](const QString&, const QString& grund) {
        ++z.neustarts;
        std::printf("  %5lld s  noch einmal versucht: %s\n", uhr.elapsed() / 1000, qPrintable(grund));
        std::fflush(stdout);
    });

    // The playback panel's preview of the projector, as the control window
    // draws it once a second while the panel is seen.
    QTimer vorschau;
    QObject::connect(&vorschau, &QTimer::timeout, [&] { w.vorschauBild(QSize(220, 165)); });
    vorschau.start(1000);

    int naechster = 0;
    const auto zeigen = [&] {
        MediaObject video;
        video.medientyp = Medientyp::Video;
        video.dateipfad = clips.at(naechster % clips.size());
        ++naechster;
        w.medienobjektAnzeigen(video, 0, schleife ? Wiedergabeherkunft::Bibliothek : Wiedergabeherkunft::Playlist);
    };
    if (schleife) {
        w.wiederholenSetzen(true, Wiedergabeherkunft::Bibliothek);
        // A pass begins where the position jumps back to the start.
        qint64 letztePosition = 0;
        QObject::connect(&w, &DisplayWindow::wiedergabeFortschrittGeaendert, [&](qint64 position, qint64, bool) {
            if (position + 2000 < letztePosition)
                ++z.enden;
            letztePosition = position;
        });
    } else {
        // As the playback engine with automatic playback and loop: the end
        // of one clip shows the next at once.
        QObject::connect(&w, &DisplayWindow::inhaltBeendet, [&] {
            ++z.enden;
            QTimer::singleShot(0, &w, zeigen);
        });
    }
    zeigen();

    // A stall: no frame for a while, counted once until frames come again.
    bool stehtGerade = false;
    QTimer stillstandsblick;
    QObject::connect(&stillstandsblick, &QTimer::timeout, [&] {
        const qint64 luecke = uhr.elapsed() - letztesBildMs;
        // Counted from the first frame on: the first start is the start's.
        const bool gespielt = w.wiedergabeAktiv() && z.bilder > 0;
        if (gespielt)
            z.laengsteLueckeMs = qMax(z.laengsteLueckeMs, luecke);
        const bool steht = gespielt && luecke >= stillstandMs;
        if (steht && !stehtGerade) {
            ++z.stillstaende;
            std::printf("  %5lld s  STILLSTAND: seit %lld ms kein Bild\n", uhr.elapsed() / 1000,
                        uhr.elapsed() - letztesBildMs);
            std::fflush(stdout);
        }
        stehtGerade = steht;
    });
    stillstandsblick.start(250);

    const int abstandMs = 5000;
    const int ausgabeJedeN = sekunden < 300 ? 2 : 12;
    std::vector<qint64> werte;
    while (uhr.elapsed() < qint64(sekunden) * 1000) {
        const qint64 naechsteMessung = qint64(werte.size() + 1) * abstandMs;
        while (uhr.elapsed() < naechsteMessung) {
            senkeVerfolgen();
            laufenLassen(100);
        }
        const qint64 mb = residentMb();
        werte.push_back(mb);
        if (werte.size() % ausgabeJedeN == 0) {
            std::printf("  %5lld s  %6lld MB  %8lld Bilder  %5d %s  %d Stillstaende  %d Neustarts  %d Fehlschlaege  "
                        "laengste Luecke %lld ms\n",
                        uhr.elapsed() / 1000, mb, z.bilder, z.enden, schleife ? "Durchlaeufe" : "Wechsel",
                        z.stillstaende, z.neustarts, z.fehler, z.laengsteLueckeMs);
            std::fflush(stdout);
        }
    }
    w.wiedergabeStoppen();
    QByteArray zeile = marke + QByteArray::number(z.bilder) + ' ' + QByteArray::number(z.enden) + ' '
        + QByteArray::number(z.fehler) + ' ' + QByteArray::number(z.stillstaende) + ' '
        + QByteArray::number(z.neustarts) + ' ' + QByteArray::number(z.laengsteLueckeMs);
    for (qint64 mb : werte)
        zeile += ' ' + QByteArray::number(mb);
    std::printf("%s\n", zeile.constData());
    std::fflush(stdout);
    return 0;
}

struct Befund
{
    bool gelaufen = false;
    Zaehlung z;
    std::vector<qint64> werte;
};

// One child with its lines forwarded under its name.
struct Kind
{
    QString name;
    std::unique_ptr<QProcess> prozess;
    QByteArray rest;
    Befund befund;

    void lesen()
    {
        rest += prozess->readAllStandardOutput();
        qsizetype ende;
        while ((ende = rest.indexOf('\n')) >= 0) {
            const QByteArray zeile = rest.left(ende);
            rest.remove(0, ende + 1);
            if (!zeile.startsWith(marke)) {
                std::printf("[%s] %s\n", qPrintable(name), zeile.constData());
                std::fflush(stdout);
                continue;
            }
            const QList<QByteArray> teile = zeile.mid(marke.size()).split(' ');
            if (teile.size() < 6)
                continue;
            befund.gelaufen = true;
            befund.z.bilder = teile[0].toLongLong();
            befund.z.enden = teile[1].toInt();
            befund.z.fehler = teile[2].toInt();
            befund.z.stillstaende = teile[3].toInt();
            befund.z.neustarts = teile[4].toInt();
            befund.z.laengsteLueckeMs = teile[5].toLongLong();
            for (qsizetype i = 6; i < teile.size(); ++i)
                befund.werte.push_back(teile[i].toLongLong());
        }
    }
};

qint64 hoechsterIn(const std::vector<qint64>& werte, std::size_t von, std::size_t bis)
{
    qint64 h = 0;
    for (std::size_t i = von; i < bis && i < werte.size(); ++i)
        h = qMax(h, werte[i]);
    return h;
}

struct Clip
{
    QString datei;
    QString groesse;
    QStringList codec;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 6 && std::strcmp(argv[1], "--kind") == 0) {
        vorDemAnwendungsobjekt();
        QApplication app(argc, argv);
        const bool schleife = std::strcmp(argv[2], "schleife") == 0;
        const QStringList masse = QString::fromLatin1(argv[3]).split(QLatin1Char('x'));
        QStringList clips;
        for (int i = 5; i < argc; ++i)
            clips << QString::fromLocal8Bit(argv[i]);
        return kindLaufen(schleife, QSize(masse.value(0).toInt(), masse.value(1).toInt()), atoi(argv[4]), clips);
    }
    int minuten = 30;
    QString nur;
    QString art = QStringLiteral("wechsel");
    QString clipordner;
    bool last = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--nur") == 0 && i + 1 < argc)
            nur = QString::fromLatin1(argv[++i]);
        else if (std::strcmp(argv[i], "--art") == 0 && i + 1 < argc)
            art = QString::fromLatin1(argv[++i]);
        else if (std::strcmp(argv[i], "--clips") == 0 && i + 1 < argc)
            clipordner = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--last") == 0)
            last = true;
        else
            minuten = qMax(1, atoi(argv[i]));
    }
    const bool schleife = art == QLatin1String("schleife");
    if (!schleife && art != QLatin1String("wechsel")) {
        std::printf("--art wechsel oder --art schleife\n");
        return 2;
    }
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::printf("Braucht einen Bildschirm (Xvfb, DISPLAY).\n");
        return 2;
    }
    QTemporaryDir temporaer;
    const QDir ablage(clipordner.isEmpty() ? temporaer.path() : clipordner);
    const auto h264 = [](const char* profil) {
        return QStringList{QStringLiteral("-c:v"),  QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-profile:v"), QString::fromLatin1(profil), QStringLiteral("-c:a"),
                           QStringLiteral("aac")};
    };
    const QStringList vp9{QStringLiteral("-c:v"),      QStringLiteral("libvpx-vp9"), QStringLiteral("-deadline"),
                          QStringLiteral("realtime"),  QStringLiteral("-cpu-used"),  QStringLiteral("8"),
                          QStringLiteral("-b:v"),      QStringLiteral("1M"),         QStringLiteral("-c:a"),
                          QStringLiteral("libopus")};
    std::vector<Clip> alle{{QStringLiteral("1080p_h264.mp4"), QStringLiteral("1920x1080"), h264("high")},
                           {QStringLiteral("720p_vp9.webm"), QStringLiteral("1280x720"), vp9},
                           {QStringLiteral("sd_h264.mp4"), QStringLiteral("720x576"), h264("main")},
                           {QStringLiteral("hochkant.mov"), QStringLiteral("1080x1920"), h264("high")},
                           {QStringLiteral("breit_21zu9.mkv"), QStringLiteral("2560x1080"), h264("high")}};
    if (schleife)
        alle.resize(1);
    QStringList clips;
    for (const Clip& c : alle) {
        const QString datei = ablage.filePath(c.datei);
        if (!QFileInfo::exists(datei) && !testclipErzeugen(datei, c.groesse, clipSekunden, c.codec)) {
            std::printf("%s: FEHLER: ffmpeg konnte den Clip nicht machen\n", qPrintable(c.datei));
            return 1;
        }
        clips << datei;
    }

    struct Projektor
    {
        const char* kennung;
        const char* name;
        QSize groesse;
    };
    const std::vector<Projektor> projektoren{{"1080", "1080p", QSize(1920, 1080)}, {"4k", "4K", QSize(3840, 2160)}};
    const int sekunden = minuten * 60;
    std::printf("%s, %d Minuten, Clips von %d s%s\n",
                schleife ? "Ein Clip mit Ton in Schleife" : "Fuenf Clips im Wechsel", minuten, clipSekunden,
                last ? ", Last auf jedem Kern" : "");
    std::fflush(stdout);

    std::unique_ptr<Dauerlast> dauerlast;
    if (last)
        dauerlast = std::make_unique<Dauerlast>(qMax(1, QThread::idealThreadCount()));
    std::vector<std::unique_ptr<Kind>> kinder;
    for (const Projektor& p : projektoren) {
        if (!nur.isEmpty() && nur != QLatin1String(p.kennung))
            continue;
        auto kind = std::make_unique<Kind>();
        kind->name = QString::fromLatin1(p.name);
        kind->prozess = std::make_unique<QProcess>();
        kind->prozess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind->prozess->start(QCoreApplication::applicationFilePath(),
                             QStringList{QStringLiteral("--kind"), art,
                                         QStringLiteral("%1x%2").arg(p.groesse.width()).arg(p.groesse.height()),
                                         QString::number(sekunden)}
                                 + clips);
        kinder.push_back(std::move(kind));
    }
    // Both children run side by side; their lines come as they come.
    for (;;) {
        bool laeuft = false;
        for (auto& k : kinder) {
            k->prozess->waitForReadyRead(200);
            k->lesen();
            laeuft = laeuft || k->prozess->state() != QProcess::NotRunning;
        }
        if (!laeuft)
            break;
    }
    for (auto& k : kinder) {
        k->prozess->waitForFinished(-1);
        k->lesen();
    }
    dauerlast.reset();

    bool allesGut = !kinder.empty();
    for (auto& k : kinder) {
        const Befund& b = k->befund;
        if (!b.gelaufen || b.werte.size() < 6) {
            std::printf("%s: FEHLER: der Lauf brach ab\n", qPrintable(k->name));
            allesGut = false;
            continue;
        }
        const std::size_t n = b.werte.size();
        const qint64 mitte = hoechsterIn(b.werte, n / 3, n * 2 / 3);
        const qint64 ende = hoechsterIn(b.werte, n * 2 / 3, n);
        const qint64 grenze = mitte + qMax<qint64>(64, mitte / 10);
        // A loaded machine drops most 4K frames before the surface: one a
        // second on average shows it kept playing.
        const bool gespielt = b.z.bilder >= sekunden && b.z.enden >= sekunden / clipSekunden / 2;
        const bool flach = ende <= grenze;
        // Stalls and failures decide the loop's run; in the list they are
        // told (a clip that fails is skipped, as a playlist does).
        const bool ohneStillstand = !schleife || (b.z.stillstaende == 0 && b.z.neustarts == 0 && b.z.fehler == 0);
        std::printf("%s: Beginn %lld MB, mittleres Drittel hoechstens %lld MB, letztes Drittel hoechstens %lld MB "
                    "(Grenze %lld MB); %lld Bilder, %d %s, %d Stillstaende, %d Neustarts, %d Fehlschlaege, laengste Luecke "
                    "%lld ms: %s\n",
                    qPrintable(k->name), b.werte.front(), mitte, ende, grenze, b.z.bilder, b.z.enden,
                    schleife ? "Durchlaeufe" : "Wechsel", b.z.stillstaende, b.z.neustarts, b.z.fehler, b.z.laengsteLueckeMs,
                    !gespielt         ? "FEHLER: das Video lief nicht"
                        : !flach      ? "FEHLER: der Speicher waechst weiter"
                        : !ohneStillstand ? "FEHLER: die Wiedergabe stand still oder scheiterte"
                                          : "gut");
        std::fflush(stdout);
        allesGut = allesGut && gespielt && flach && ohneStillstand;
    }
    return allesGut ? 0 : 1;
}
