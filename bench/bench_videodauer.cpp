// Memory of the program while videos loop on the output for a long time: a
// 1080p and a 4K clip (H.264 with AAC sound, 10 s each) loop on the output
// window as the library's repeat switch makes them, each in a child process
// of its own, for 30 minutes (or the minutes given as the first argument).
// Prints the resident memory once a minute (every 10 s for runs below five
// minutes) and fails when it has not levelled off: after the warm-up (the
// first fifth of the run, at least one minute) the highest value of the last
// third may lie at most 64 MB and 10 % above the highest value of the middle
// third. The run counts only when the video really played: the surface got
// a frame a second on average and the clip looped at least half as often as
// its length allows. The playback panel's preview of the projector is drawn
// once a second, as the control window does while the panel is seen.
//
// Needs a window system (Xvfb under DISPLAY); the projector window is
// 1920 x 1080. "--nur 1080" or "--nur 4k" runs one of the two.
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/medienvorlauf.h"
#include "output/tonpruefung.h"

#include "videohilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int clipSekunden = 10;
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

// One clip looping on the output for `sekunden`; prints its samples and a
// result line for the parent.
int kindLaufen(const QString& clip, int sekunden)
{
    Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; });
    DisplayWindow w;
    w.setGeometry(0, 0, 1920, 1080);
    w.show();
    ausgabeAufwaermen(w);

    // The frames that reach the projector's surface, whichever surface the
    // output uses at the moment.
    qint64 bilder = 0;
    QVideoSink* gezaehlt = nullptr;
    const auto senkeVerfolgen = [&] {
        auto* flaeche = w.findChild<QVideoWidget*>(QStringLiteral("videoFlaeche"));
        QVideoSink* senke = flaeche ? flaeche->videoSink() : nullptr;
        if (!senke || senke == gezaehlt)
            return;
        gezaehlt = senke;
        QObject::connect(senke, &QVideoSink::videoFrameChanged, [&bilder](const QVideoFrame& f) {
            if (f.isValid())
                ++bilder;
        });
    };
    int schleifen = 0;
    qint64 letztePosition = 0;
    QObject::connect(&w, &DisplayWindow::wiedergabeFortschrittGeaendert, [&](qint64 position, qint64, bool) {
        if (position + 2000 < letztePosition)
            ++schleifen;
        letztePosition = position;
    });
    int fehler = 0;
    QObject::connect(&w, &DisplayWindow::wiedergabeFehlgeschlagen, [&](const QString&, const QString& grund) {
        ++fehler;
        std::printf("  gescheitert: %s\n", qPrintable(grund));
    });

    // The playback panel's preview of the projector, as the control window
    // draws it once a second while the panel is seen.
    QTimer vorschau;
    int vorschauen = 0;
    QObject::connect(&vorschau, &QTimer::timeout, [&] {
        if (!w.vorschauBild(QSize(220, 165)).isNull())
            ++vorschauen;
    });
    vorschau.start(1000);

    w.wiederholenSetzen(true, Wiedergabeherkunft::Bibliothek);
    MediaObject video;
    video.medientyp = Medientyp::Video;
    video.dateipfad = clip;
    w.medienobjektAnzeigen(video, 0, Wiedergabeherkunft::Bibliothek);

    const int abstandMs = sekunden < 300 ? 10000 : 60000;
    std::vector<qint64> werte;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < qint64(sekunden) * 1000) {
        const qint64 naechste = qint64(werte.size() + 1) * abstandMs;
        while (uhr.elapsed() < naechste) {
            senkeVerfolgen();
            laufenLassen(200);
        }
        const qint64 mb = residentMb();
        werte.push_back(mb);
        std::printf("  %5lld s  %6lld MB resident  %7lld Bilder  %4d Schleifen\n", uhr.elapsed() / 1000, mb, bilder,
                    schleifen);
        std::fflush(stdout);
    }
    w.wiedergabeStoppen();
    QByteArray zeile = marke + QByteArray::number(bilder) + ' ' + QByteArray::number(schleifen) + ' '
        + QByteArray::number(fehler);
    for (qint64 mb : werte)
        zeile += ' ' + QByteArray::number(mb);
    std::printf("%s\n", zeile.constData());
    std::fflush(stdout);
    return 0;
}

struct Befund
{
    bool gelaufen = false;
    qint64 bilder = 0;
    int schleifen = 0;
    int fehler = 0;
    std::vector<qint64> werte;
};

Befund kindStarten(const QString& programm, const QString& clip, int sekunden)
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(programm, {QStringLiteral("--kind"), clip, QString::number(sekunden)});
    Befund befund;
    QByteArray rest;
    while (kind.state() != QProcess::NotRunning || kind.bytesAvailable() > 0) {
        kind.waitForReadyRead(1000);
        rest += kind.readAllStandardOutput();
        qsizetype ende;
        while ((ende = rest.indexOf('\n')) >= 0) {
            const QByteArray zeile = rest.left(ende);
            rest.remove(0, ende + 1);
            if (!zeile.startsWith(marke)) {
                std::printf("%s\n", zeile.constData());
                std::fflush(stdout);
                continue;
            }
            const QList<QByteArray> teile = zeile.mid(marke.size()).split(' ');
            if (teile.size() < 3)
                continue;
            befund.gelaufen = true;
            befund.bilder = teile[0].toLongLong();
            befund.schleifen = teile[1].toInt();
            befund.fehler = teile[2].toInt();
            for (qsizetype i = 3; i < teile.size(); ++i)
                befund.werte.push_back(teile[i].toLongLong());
        }
        if (kind.state() == QProcess::NotRunning && kind.bytesAvailable() == 0)
            break;
    }
    kind.waitForFinished(-1);
    return befund;
}

qint64 hoechsterIn(const std::vector<qint64>& werte, std::size_t von, std::size_t bis)
{
    qint64 h = 0;
    for (std::size_t i = von; i < bis && i < werte.size(); ++i)
        h = qMax(h, werte[i]);
    return h;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--kind") == 0) {
        vorDemAnwendungsobjekt();
        QApplication app(argc, argv);
        return kindLaufen(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    }
    int minuten = 30;
    QString nur;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--nur") == 0 && i + 1 < argc)
            nur = QString::fromLatin1(argv[++i]);
        else
            minuten = qMax(1, atoi(argv[i]));
    }
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::printf("Braucht einen Bildschirm (Xvfb, DISPLAY).\n");
        return 2;
    }
    QTemporaryDir ordner;
    struct Clip
    {
        const char* name;
        QString kennung;
        QString groesse;
        QStringList codec;
    };
    const QStringList h264{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-c:a"), QStringLiteral("aac")};
    const std::vector<Clip> clips{{"1080p H.264", QStringLiteral("1080"), QStringLiteral("1920x1080"), h264},
                                  {"4K H.264", QStringLiteral("4k"), QStringLiteral("3840x2160"), h264}};
    const int sekunden = minuten * 60;
    std::printf("Speicher beim Abspielen in Schleife, %d Minuten je Clip (Clips von %d s)\n", minuten, clipSekunden);
    bool allesGut = true;
    for (const Clip& clip : clips) {
        if (!nur.isEmpty() && nur != clip.kennung)
            continue;
        const QString datei = QDir(ordner.path()).filePath(clip.kennung + QStringLiteral(".mp4"));
        if (!testclipErzeugen(datei, clip.groesse, clipSekunden, clip.codec)) {
            std::printf("%s: FEHLER: ffmpeg konnte den Clip nicht machen\n", clip.name);
            allesGut = false;
            continue;
        }
        std::printf("%s:\n", clip.name);
        std::fflush(stdout);
        const Befund b = kindStarten(QCoreApplication::applicationFilePath(), datei, sekunden);
        if (!b.gelaufen || b.werte.size() < 3) {
            std::printf("%s: FEHLER: der Lauf brach ab\n", clip.name);
            allesGut = false;
            continue;
        }
        const std::size_t n = b.werte.size();
        // The warm-up: the first fifth, at least the first minute's samples.
        const std::size_t abstandS = sekunden < 300 ? 10 : 60;
        const std::size_t aufwaermen = qMax<std::size_t>(n / 5, qMax<std::size_t>(1, 60 / abstandS));
        const std::size_t rest = n > aufwaermen ? n - aufwaermen : 0;
        const std::size_t mitteBis = aufwaermen + rest * 2 / 3;
        const qint64 mitte = hoechsterIn(b.werte, aufwaermen, mitteBis);
        const qint64 ende = hoechsterIn(b.werte, mitteBis, n);
        const qint64 grenze = mitte + qMax<qint64>(64, mitte / 10);
        // A loaded machine drops most 4K frames before the surface: one a
        // second on average shows it kept playing.
        const qint64 erwarteteBilder = sekunden;
        const int erwarteteSchleifen = sekunden / clipSekunden / 2;
        const bool gespielt = b.bilder >= erwarteteBilder && b.schleifen >= erwarteteSchleifen;
        const bool flach = rest >= 2 && ende <= grenze;
        std::printf("%s: Beginn %lld MB, nach dem Aufwaermen hoechstens %lld MB, am Ende hoechstens %lld MB "
                    "(Grenze %lld MB); %lld Bilder, %d Schleifen, %d Fehlschlaege: %s\n",
                    clip.name, b.werte.front(), mitte, ende, grenze, b.bilder, b.schleifen, b.fehler,
                    !gespielt ? "FEHLER: das Video lief nicht"
                              : (flach ? "eingependelt" : "FEHLER: der Speicher waechst weiter"));
        std::fflush(stdout);
        allesGut = allesGut && gespielt && flach;
    }
    return allesGut ? 0 : 1;
}
