// Rapid skipping through a list of heavy clips, as an operator who presses
// the next button again and again: every 0.25 s the output window is given
// the next entry of a list of 8K H.264, 4K HEVC (8 and 10 bit) and phone
// clips (portrait, turned by their container, with sound), 100 times. That
// is what a press of the next button does to the output; each of these
// calls starts one video and lets the one before it go.
//
// Prints the longest time the GUI thread did not answer: a timer of the GUI
// thread ticks every 10 ms, and the longest gap between two ticks, less the
// 10 ms, is the longest the window stood. A watch on a thread of its own
// ends the run with a note when the GUI thread stands for a minute (a hang
// inside the media framework), so that the figure is printed all the same.
// The goal is under 250 ms with a busy loop on every core.
//
// Needs a window system (Xvfb under DISPLAY, a screen of at least
// 1920 x 1080). Arguments: presses (default 100), "--ruhig" for no load,
// "--4k" for a 3840 x 2160 projector.
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"

#include "videohilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

qint64 jetztMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

QStringList kodierung(const char* codec, const char* pixel, const char* voreinstellung)
{
    QStringList a{QStringLiteral("-c:v"), QString::fromLatin1(codec), QStringLiteral("-preset"),
                  QString::fromLatin1(voreinstellung), QStringLiteral("-pix_fmt"), QString::fromLatin1(pixel)};
    if (std::strcmp(codec, "libx265") == 0)
        a << QStringLiteral("-tag:v") << QStringLiteral("hvc1") << QStringLiteral("-x265-params")
          << QStringLiteral("log-level=error");
    return a << QStringLiteral("-c:a") << QStringLiteral("aac");
}

// A phone clip: stored on its side, its container turns it upright.
bool handyclipErzeugen(const QString& datei, const QString& ordner)
{
    const QString liegend = QDir(ordner).filePath(QStringLiteral("liegend.mp4"));
    if (!testclipErzeugen(liegend, QStringLiteral("1920x1080"), 6, kodierung("libx264", "yuv420p", "veryfast")))
        return false;
    return clipErzeugen({QStringLiteral("-i"), liegend, QStringLiteral("-c"), QStringLiteral("copy"),
                         QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=270")},
                        datei);
}

} // namespace

int main(int argc, char** argv)
{
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    if (!videobenchBereit())
        return 2;
    const Startvorgaben vorgaben = startvorgabenLesen(argc, argv, 100);
    const int anzahl = vorgaben.anzahl;
    const QSize beamer = vorgaben.beamer;

    QTemporaryDir ordner;
    std::printf("Clips werden gemacht ...\n");
    std::fflush(stdout);
    // The list as it is pressed through, each clip made with ffmpeg first.
    std::vector<MediaObject> liste;
    const auto aufnehmen = [&](const char* titel, const char* name, const std::function<bool(const QString&)>& machen) {
        const QString datei = QDir(ordner.path()).filePath(QString::fromLatin1(name));
        if (!machen(datei)) {
            std::printf("%s: FEHLER: ffmpeg konnte den Clip nicht machen\n", titel);
            return;
        }
        MediaObject video;
        video.medientyp = Medientyp::Video;
        video.dateipfad = datei;
        video.titel = QString::fromLatin1(titel);
        liste.push_back(video);
    };
    const auto clip = [](const char* groesse, int sekunden, const QStringList& codec) {
        return [=](const QString& datei) { return testclipErzeugen(datei, QString::fromLatin1(groesse), sekunden, codec); };
    };
    aufnehmen("8K H.264", "8k.mp4", clip("7680x4320", 4, kodierung("libx264", "yuv420p", "ultrafast")));
    aufnehmen("4K HEVC", "4k-hevc.mp4", clip("3840x2160", 4, kodierung("libx265", "yuv420p", "ultrafast")));
    aufnehmen("4K HEVC 10 bit", "4k-hevc10.mp4", clip("3840x2160", 4, kodierung("libx265", "yuv420p10le", "ultrafast")));
    aufnehmen("Handy hochkant", "handy.mp4",
              [&](const QString& datei) { return handyclipErzeugen(datei, ordner.path()); });
    aufnehmen("Handy HEVC 10 bit", "handy-hevc10.mp4",
              clip("1080x1920", 6, kodierung("libx265", "yuv420p10le", "ultrafast")));
    if (liste.empty())
        return 2;

    DisplayWindow w;
    w.setGeometry(QRect(QPoint(0, 0), beamer));
    w.show();
    ausgabeAufwaermen(w);

    std::unique_ptr<Dauerlast> belastung;
    if (vorgaben.last)
        belastung = std::make_unique<Dauerlast>(QThread::idealThreadCount());
    std::printf("%d Mal weiter, alle 250 ms, ueber %d Clips, Beamer %dx%d, %s\n", anzahl, int(liste.size()),
                beamer.width(), beamer.height(), vorgaben.last ? "jeder Kern mit einer Dauerschleife belegt" : "ohne Last");
    std::fflush(stdout);

    // The GUI thread's heartbeat: the last tick, read by the watch.
    std::atomic<qint64> letzterTakt{jetztMs()};
    qint64 laengsteLuecke = 0;
    qint64 vorigerTakt = jetztMs();
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const qint64 jetzt = jetztMs();
        laengsteLuecke = std::max(laengsteLuecke, jetzt - vorigerTakt - 10);
        vorigerTakt = jetzt;
        letzterTakt.store(jetzt);
    });
    takt.start(10);

    std::atomic<bool> fertig{false};
    std::thread wache([&] {
        while (!fertig.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const qint64 steht = jetztMs() - letzterTakt.load();
            if (steht > 60000) {
                std::printf("Das Fenster antwortet seit %lld ms nicht mehr: abgebrochen.\n"
                            "Laengste Zeit ohne Antwort des GUI-Threads: mindestens %lld ms (Ziel: unter 250 ms)\n",
                            static_cast<long long>(steht), static_cast<long long>(steht));
                std::fflush(stdout);
                std::_Exit(1);
            }
        }
    });

    int gedrueckt = 0;
    QTimer weiter;
    QObject::connect(&weiter, &QTimer::timeout, [&] {
        const MediaObject& naechstes = liste[std::size_t(gedrueckt) % liste.size()];
        w.medienobjektAnzeigen(naechstes, 0, Wiedergabeherkunft::Playlist);
        // A run cut short still leaves its figure so far.
        if (++gedrueckt % 10 == 0) {
            std::printf("  %d Mal weiter, bisher laengstens %lld ms ohne Antwort\n", gedrueckt,
                        static_cast<long long>(laengsteLuecke));
            std::fflush(stdout);
        }
        if (gedrueckt >= anzahl) {
            weiter.stop();
            QTimer::singleShot(2000, &app, &QCoreApplication::quit);
        }
    });
    laengsteLuecke = 0;
    vorigerTakt = jetztMs();
    weiter.start(250);
    app.exec();
    takt.stop();
    w.wiedergabeStoppen();
    fertig.store(true);
    wache.join();

    std::printf("Laengste Zeit ohne Antwort des GUI-Threads: %lld ms (Ziel: unter 250 ms)\n",
                static_cast<long long>(laengsteLuecke));
    return laengsteLuecke < 250 ? 0 : 1;
}
