// An operator stepping through a playlist of clips with the keyboard in
// the control window: Down and F5 in the playlist, four times a second,
// with the playback panel and its preview of the projector in view.
//
// The whole program runs in a child process (its real entry function, a
// fresh data folder; the offscreen platform with a 1280 x 720 operator's
// screen and a 1920 x 1080 projector, 3840 x 2160 with "--4k", unless
// DISPLAY or QT_QPA_PLATFORM say otherwise). Once the control window shows
// it is set to 1280 x 720; the clips (4K and full-HD H.264, full-HD VP9,
// 720p HEVC, 4K HEVC, MPEG-4) are added to a playlist, one entry more than
// there are presses, each entry under a name of its own (a hard link), the
// output goes live, the list takes the keys and F5 puts its first entry
// on the projector. Then a thread of the child hands the GUI thread Down
// and F5 every 250 ms as the window system hands over keys: they wait in
// the event queue while the GUI thread is busy, and go to the widget that
// has the keys as the window gives them (asked first whether it takes the
// key before the window's shortcuts).
//
// Prints:
//  - the longest time the GUI thread did not answer: a timer of the GUI
//    thread ticks every 10 ms, and the longest gap between two ticks, less
//    the 10 ms, is the longest the window stood;
//  - whether the projector shows the entry chosen last 1 s after the last
//    key (its file went to the output and its first frame came), and when
//    its frame came;
//  - beside it, the same timer in the measuring process, which waits
//    meanwhile: how long the machine's load alone holds a thread.
// A run counts only when the list was filled, the output went live and the
// first F5 put the first entry on the projector; else it ends with code 3.
// Goal: the window answers within 250 ms, and the last chosen clip is on
// the projector within 1 s of the last key.
//
//   bench_playlisttasten [presses=100] [--ruhig] [--4k]
//
// A busy loop runs on every core while the keys come unless "--ruhig" is
// given.
#include "app/programmstart.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"

#include "antworttakt.h"
#include "benchhilfe.h"
#include "steuerfenster.h"
#include "videohilfe.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

// The start's deferred work (the sound check among it) is through by then.
constexpr int vorbereitungMs = 5000;
constexpr int tastenabstandMs = 250;
constexpr qint64 antwortZielMs = 250;
constexpr qint64 projektorZielMs = 1000;

// In the child: the run once the control window is exposed.
class Ablauf : public Fensterwache
{
public:
    QStringList dateien;
    int anzahl = 0;
    bool gestartet = false;
    QString fehler;
    QStringList boxen;

    PlaybackController* controller = nullptr;
    DisplayWindow* ausgabe = nullptr;
    PlaylistListe* liste = nullptr;

    // The GUI thread's heartbeat.
    Antworttakt antwort{antwortZielMs};

    // The projector: the file sent last and when its first frame came.
    QString aufAusgabe;
    qint64 aufAusgabeSeit = 0;
    qint64 bildSeit = 0;
    int tastenGenommen = 0;
    QString beiFrist;
    qint64 bildBeiFrist = 0;
    std::atomic<qint64> letzteTasteGeplant{0};
    std::thread tastenfaden;
    // The busy loops run while the keys are measured, not while the list
    // is filled (which waits for every file's facts, minutes under load).
    bool mitLast = true;
    std::optional<Dauerlast> dauerlast;

    void fensterDa(ControlWindow* k) override
    {
        steuerfensterHerrichten(k);
        QTimer::singleShot(vorbereitungMs, k, [this] { vorbereiten(); });
    }

    void abbrechen(const QString& grund)
    {
        fehler = grund;
        kontrolle->close();
    }

    void vorbereiten()
    {
        Bedienteile teile;
        QString grund = bedienteileFinden(kontrolle, &teile, &boxen);
        if (grund.isEmpty()) {
            controller = teile.controller;
            liste = teile.liste;
            kontrolle->onOrdnerZurPlaylistHinzufuegen(dateien);
            grund = eintraegeAbwarten(controller, int(dateien.size()), 600000);
        }
        // The projector is the screen the control window is not on.
        if (!grund.isEmpty() || !(ausgabe = beamerLiveSchalten(kontrolle, teile.steuerung, &grund)))
            return abbrechen(grund);
        if (!teile.steuerung->isVisible())
            return abbrechen(QStringLiteral("das Wiedergabefeld mit der Vorschau ist nicht zu sehen"));
        QObject::connect(ausgabe, &DisplayWindow::inhaltGewechselt, [this](const QString& pfad) {
            aufAusgabe = pfad;
            aufAusgabeSeit = jetztMs();
            bildSeit = 0;
        });
        QObject::connect(ausgabe, &DisplayWindow::projektorInhaltGewechselt, [this] {
            if (!aufAusgabe.isEmpty() && bildSeit == 0)
                bildSeit = jetztMs();
        });

        // The operator opens the playlist tab, clicks into the list on its
        // first entry and presses F5.
        grund = listeBedienen(kontrolle, teile.editor, liste);
        if (!grund.isEmpty())
            return abbrechen(grund);
        tasteGeben(Qt::Key_F5);
        if (!abwarten([this] { return aufAusgabe == dateien.constFirst() && bildSeit > 0; }, 60000))
            return abbrechen(QStringLiteral("F5 brachte den ersten Eintrag nicht auf den Projektor (dort: %1; "
                                            "Tasten bei %2, aktives Fenster %3)")
                                     .arg(aufAusgabe.isEmpty() ? QStringLiteral("nichts") : aufAusgabe,
                                          QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                                                                      : QStringLiteral("niemandem"),
                                          QApplication::activeWindow() ? QString::fromLatin1(QApplication::activeWindow()->metaObject()->className())
                                                                       : QStringLiteral("keines")));
        laufenLassen(2000);

        if (mitLast)
            dauerlast.emplace(QThread::idealThreadCount());
        antwort.starten();
        const qint64 beginn = antwort.beginn;
        gestartet = true;
        std::printf("%d Mal Down + F5, alle %d ms\n", anzahl, tastenabstandMs);
        std::fflush(stdout);

        // The keys come at their times whatever the GUI thread does; they
        // wait in its queue as the window system's do.
        tastenfaden = std::thread([this, beginn] {
            for (int i = 1; i <= anzahl; ++i) {
                const qint64 wann = beginn + qint64(i) * tastenabstandMs;
                std::this_thread::sleep_for(std::chrono::milliseconds(std::max<qint64>(0, wann - jetztMs())));
                letzteTasteGeplant.store(jetztMs());
                QMetaObject::invokeMethod(
                        kontrolle,
                        [this] {
                            tasteGeben(Qt::Key_Down);
                            tasteGeben(Qt::Key_F5);
                            if (++tastenGenommen % 20 == 0) {
                                std::printf("  %d Mal gedrueckt, bisher laengstens %lld ms ohne Antwort\n",
                                            tastenGenommen, static_cast<long long>(antwort.laengsteLuecke));
                                std::fflush(stdout);
                            }
                            if (tastenGenommen == anzahl) {
                                // What the projector shows 1 s after the last key.
                                const qint64 frist = letzteTasteGeplant.load() + projektorZielMs;
                                QTimer::singleShot(int(std::max<qint64>(0, frist - jetztMs())), kontrolle, [this] {
                                    beiFrist = aufAusgabe;
                                    bildBeiFrist = bildSeit;
                                });
                                QTimer::singleShot(3000, kontrolle, [this] {
                                    antwort.anhalten();
                                    dauerlast.reset();
                                    kontrolle->close();
                                });
                            }
                        },
                        Qt::QueuedConnection);
            }
        });
    }
};

int kindLaufen(char** argv, int anzahl, bool last)
{
    Ablauf a;
    a.anzahl = anzahl;
    a.mitLast = last;
    a.dateien = qEnvironmentVariable("BENCH_CLIPS").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int ergebnis = programmMitWache(argv, &a);
    if (a.tastenfaden.joinable())
        a.tastenfaden.join();
    a.dauerlast.reset();
    std::printf("Programm beendet mit %d\n", ergebnis);
    if (!kindMassEtwas(a, a.boxen, a.gestartet, a.fehler))
        return 3;
    const QString letzter = a.dateien.value(anzahl);
    const bool zeigtLetzten = a.beiFrist == letzter && a.bildBeiFrist > 0;
    const qint64 nachTaste = zeigtLetzten ? a.bildBeiFrist - a.letzteTasteGeplant.load() : -1;
    std::printf("Tasten genommen: %d von %d\n", a.tastenGenommen, anzahl);
    std::printf("Laengste Zeit ohne Antwort des GUI-Threads: %lld ms (%.1f s nach der ersten Taste); %d Mal %lld ms "
                "oder laenger\n",
                static_cast<long long>(a.antwort.laengsteLuecke), a.antwort.laengsteLueckeBei / 1000.0,
                a.antwort.lueckenUeberZiel,
                static_cast<long long>(antwortZielMs));
    if (zeigtLetzten)
        std::printf("Der zuletzt gewaehlte Eintrag (%s) war %lld ms nach der letzten Taste auf dem Projektor\n",
                    qPrintable(QFileInfo(letzter).fileName()), static_cast<long long>(nachTaste));
    else
        std::printf("1 s nach der letzten Taste zeigt der Projektor nicht den zuletzt gewaehlten Eintrag (%s), "
                    "sondern %s%s\n",
                    qPrintable(QFileInfo(letzter).fileName()),
                    a.beiFrist.isEmpty() ? "nichts" : qPrintable(QFileInfo(a.beiFrist).fileName()),
                    a.beiFrist == letzter ? " ohne ein Bild davon" : "");
    // Later than the goal but before the program closed: how much later.
    if (!zeigtLetzten && a.aufAusgabe == letzter && a.bildSeit > 0)
        std::printf("Sein erstes Bild kam %lld ms nach der letzten Taste\n",
                    static_cast<long long>(a.bildSeit - a.letzteTasteGeplant.load()));
    const bool erreicht = a.tastenGenommen == anzahl && zeigtLetzten && nachTaste <= projektorZielMs
                       && a.antwort.laengsteLuecke < antwortZielMs;
    std::printf("Ziel (Antwort unter %lld ms, letzter Eintrag binnen %lld ms auf dem Projektor): %s\n",
                static_cast<long long>(antwortZielMs), static_cast<long long>(projektorZielMs),
                erreicht ? "erreicht" : "VERFEHLT");
    return erreicht ? 0 : 1;
}

QStringList kodierung(const char* codec, const char* pixel)
{
    QStringList a{QStringLiteral("-c:v"), QString::fromLatin1(codec), QStringLiteral("-pix_fmt"),
                  QString::fromLatin1(pixel)};
    if (qstrcmp(codec, "libx264") == 0 || qstrcmp(codec, "libx265") == 0)
        a << QStringLiteral("-preset") << QStringLiteral("ultrafast");
    if (qstrcmp(codec, "libx265") == 0)
        a << QStringLiteral("-tag:v") << QStringLiteral("hvc1") << QStringLiteral("-x265-params")
          << QStringLiteral("log-level=error");
    if (qstrcmp(codec, "libvpx-vp9") == 0)
        a << QStringLiteral("-deadline") << QStringLiteral("realtime") << QStringLiteral("-cpu-used")
          << QStringLiteral("8") << QStringLiteral("-c:a") << QStringLiteral("libopus");
    else
        a << QStringLiteral("-c:a") << QStringLiteral("aac");
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && qstrcmp(argv[1], kindSchalter) == 0)
        return kindLaufen(argv, QByteArray(argv[2]).toInt(), qstrcmp(argv[3], "last") == 0);

    const Startvorgaben vorgaben = startvorgabenLesen(argc, argv, 100);
    QTemporaryDir arbeit;
    const QDir ordner(arbeit.path());
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        const QString konfig = ordner.filePath(QStringLiteral("bildschirme"));
        QDir().mkpath(konfig);
        if (!offscreenBildschirmeEinrichten(konfig, {{"A_BEDIENUNG", 1280, 720},
                                                     {"B_PROJEKTOR", vorgaben.beamer.width(), vorgaben.beamer.height()}}))
            return 2;
    }
    QCoreApplication app(argc, argv);

    std::printf("Clips werden gemacht ...\n");
    std::fflush(stdout);
    struct Clip
    {
        const char* name;
        const char* groesse;
        QStringList codec;
    };
    const QList<Clip> clips{
            {"4k-h264.mp4", "3840x2160", kodierung("libx264", "yuv420p")},
            {"hd-h264.mp4", "1920x1080", kodierung("libx264", "yuv420p")},
            {"hd-vp9.webm", "1920x1080", kodierung("libvpx-vp9", "yuv420p")},
            {"720-hevc.mp4", "1280x720", kodierung("libx265", "yuv420p")},
            {"4k-hevc.mp4", "3840x2160", kodierung("libx265", "yuv420p")},
            {"hd-mpeg4.mp4", "1920x1080", kodierung("mpeg4", "yuv420p")},
    };
    QStringList gemacht;
    for (const Clip& c : clips) {
        const QString datei = ordner.filePath(QString::fromLatin1(c.name));
        if (!testclipErzeugen(datei, QString::fromLatin1(c.groesse), 8, c.codec)) {
            std::printf("ffmpeg fehlt oder scheiterte bei %s\n", c.name);
            return 2;
        }
        gemacht << datei;
    }
    // One entry more than presses, each under a name of its own, so that the
    // projector's file names the entry.
    const QString eintraege = ordner.filePath(QStringLiteral("liste"));
    QDir().mkpath(eintraege);
    QStringList liste;
    for (int i = 0; i <= vorgaben.anzahl; ++i) {
        const QString quelle = gemacht.at(i % gemacht.size());
        const QString ziel = QDir(eintraege).filePath(
                QStringLiteral("eintrag%1-%2").arg(i, 3, 10, QLatin1Char('0')).arg(QFileInfo(quelle).fileName()));
        if (::link(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) != 0) {
            std::printf("Verweis %s liess sich nicht anlegen\n", qPrintable(ziel));
            return 2;
        }
        liste << ziel;
    }

    const QString heim = ordner.filePath(QStringLiteral("heim"));
    QDir().mkpath(heim);
    QProcessEnvironment umgebung = kindUmgebung(heim);
    umgebung.insert(QStringLiteral("BENCH_CLIPS"), liste.join(QLatin1Char('\n')));

    std::printf("%d Clips in %d Eintraegen, Steuerfenster 1280x720, Beamer %dx%d, %s\n", int(gemacht.size()),
                int(liste.size()), vorgaben.beamer.width(), vorgaben.beamer.height(),
                vorgaben.last ? "jeder Kern mit einer Dauerschleife belegt, solange die Tasten kommen" : "ohne Last");
    std::fflush(stdout);

    return kindBegleiten(app, umgebung, arbeit.path(),
                         {QString::number(vorgaben.anzahl), QString::fromLatin1(vorgaben.last ? "last" : "ruhig")},
                         20 * 60000, antwortZielMs);
}
