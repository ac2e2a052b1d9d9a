// End to end on a real X server with two monitors on one desktop, where a
// monitor can really be unplugged: the output goes full screen exactly onto
// the chosen monitor, a screenshot shows the picture as scaled, and removing
// the monitor clears the target; videos started one after the other each
// reach the screen. Without Xvfb every case is skipped.
#include "app/programmstart.h"
#include "output/displaymanager.h"
#include "output/displaywindow.h"
#include "output/medienspieler.h"
#include "output/videoablauf.h"

#include "anzeigetestmittel.h"
#include "farbfeldclips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>
#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>
#include <dlfcn.h>
#include <sys/prctl.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMENVIA_LECKPRUEFUNG 1
#endif
#endif

using namespace Anzeigetest;

namespace {

const QRect linksFlaeche(0, 0, 1280, 720);
const QRect rechtsFlaeche(1280, 0, 1920, 1080);

// The window system may load a GL driver here even though nothing draws
// with it. That driver is unloaded again when the X connection closes,
// together with what it still holds; the leak checker would then count that memory as lost
// with no library to name. Kept loaded, the memory stays held by it.
void glTreiberBehalten()
{
#if defined(Q_OS_LINUX) && defined(LUMENVIA_LECKPRUEFUNG)
    for (const char* pfad : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib64/dri/swrast_dri.so",
                             "/usr/lib/dri/swrast_dri.so"}) {
        if (dlopen(pfad, RTLD_LAZY | RTLD_NODELETE))
            return;
    }
#endif
}

// An Xvfb on a display number of its own choice; it ends with this object,
// and with the test process should that die first.
class XServer
{
public:
    ~XServer() { beenden(); }

    bool starten()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xrandr = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
        if (xvfb.isEmpty() || xrandr.isEmpty()) {
            grund = QStringLiteral("Xvfb oder xrandr fehlt");
            return false;
        }
#ifdef Q_OS_LINUX
        prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        // -displayfd picks a free display and writes its number once the
        // server accepts connections; -noreset keeps the monitors alive. On
        // a machine shared by several people LUMENVIA_XVFB_ANZEIGE names
        // the display to take instead (e.g. ":171").
        QStringList argumente{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("3200x1080x24"), QStringLiteral("-noreset"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")};
        const QString vorgegeben = qEnvironmentVariable("LUMENVIA_XVFB_ANZEIGE");
        if (!vorgegeben.isEmpty())
            argumente.prepend(vorgegeben);
        prozess.start(xvfb, argumente);
        if (!prozess.waitForStarted(5000)) {
            grund = QStringLiteral("Xvfb startet nicht");
            return false;
        }
        QByteArray ausgabe;
        QElapsedTimer uhr;
        uhr.start();
        while (!ausgabe.contains('\n') && uhr.elapsed() < 10000 && prozess.state() == QProcess::Running) {
            prozess.waitForReadyRead(200);
            ausgabe += prozess.readAllStandardOutput();
        }
        bool zahl = false;
        const int nummer = ausgabe.trimmed().toInt(&zahl);
        if (!zahl) {
            grund = QStringLiteral("Xvfb meldet keine Anzeige");
            beenden();
            return false;
        }
        anzeige = QStringLiteral(":%1").arg(nummer);
        if (!monitorSetzen(QStringLiteral("LEFT"), QStringLiteral("1280/338x720/190+0+0"), QStringLiteral("screen"))
            || !monitorSetzen(QStringLiteral("RIGHT"), QStringLiteral("1920/508x1080/286+1280+0"),
                              QStringLiteral("none"))) {
            grund = QStringLiteral("xrandr konnte die Monitore nicht anlegen");
            beenden();
            return false;
        }
        return true;
    }

    bool monitorSetzen(const QString& name, const QString& geometrie, const QString& ausgang)
    {
        return xrandrAufruf({QStringLiteral("--setmonitor"), name, geometrie, ausgang});
    }

    bool monitorEntfernen(const QString& name) { return xrandrAufruf({QStringLiteral("--delmonitor"), name}); }

    void beenden()
    {
        if (prozess.state() == QProcess::NotRunning)
            return;
        prozess.terminate();
        if (!prozess.waitForFinished(3000)) {
            prozess.kill();
            prozess.waitForFinished(3000);
        }
    }

    QString anzeige;
    QString grund;

private:
    bool xrandrAufruf(const QStringList& argumente)
    {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
        p.setProcessEnvironment(umgebung);
        p.start(xrandr, argumente);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QProcess prozess;
    QString xrandr;
};

XServer* xserver = nullptr;

} // namespace

class TstAnzeigeXvfb : public QObject
{
    Q_OBJECT

public:
    explicit TstAnzeigeXvfb(const QString& ueberspringen)
        : ueberspringGrund(ueberspringen)
    {
    }

private:
    QString ueberspringGrund;
    QTemporaryDir ordner;
    QString bild;

private slots:
    void init()
    {
        if (!ueberspringGrund.isEmpty())
            QSKIP(qPrintable(ueberspringGrund));
    }

    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        bild = QDir(ordner.path()).filePath(QStringLiteral("bild.png"));
        QVERIFY(viertelbildSchreiben(bild, QSize(400, 300),
                                     {QColor(255, 0, 0), QColor(0, 200, 0), QColor(0, 0, 255), QColor(255, 255, 0)}));
    }

    void zweiMonitore()
    {
        QVERIFY(bildschirm(QStringLiteral("LEFT")));
        QVERIFY(bildschirm(QStringLiteral("RIGHT")));
        QCOMPARE(bildschirm(QStringLiteral("LEFT"))->geometry(), linksFlaeche);
        QCOMPARE(bildschirm(QStringLiteral("RIGHT"))->geometry(), rechtsFlaeche);
    }

    // Clips as phones and DVDs make them on the real monitor: a portrait
    // phone clip (10-bit HEVC, turned by its container) upright, a PAL
    // 16:9 clip in its true width and a 10-bit HEVC clip in its colours,
    // shaped and turned as GStreamer alone shows them.
    void videoformateAufDemMonitor_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("phone, HEVC 10 bit, turned") << 0;
        QTest::newRow("PAL 16:9") << 1;
        QTest::newRow("HEVC 10 bit") << 2;
    }

    void videoformateAufDemMonitor()
    {
        using namespace Farbfeldclips;
        QFETCH(int, art);
        const QList<Clipart> arten{
                k(QStringLiteral("libx265"), QStringLiteral("yuv420p10le"), QStringLiteral("bt709"), QStringLiteral("tv"),
                  {640, 360}, {}, 90, QStringLiteral("mov")),
                k(QStringLiteral("libx264"), QStringLiteral("yuv420p"), QStringLiteral("bt601"), QStringLiteral("tv"),
                  {720, 576}, QStringLiteral("64:45")),
                k(QStringLiteral("libx265"), QStringLiteral("yuv420p10le"), QStringLiteral("bt709"), QStringLiteral("tv"),
                  {640, 360}),
        };
        const Clipart c = arten.at(art);
        if (!ffmpegVorhanden() || QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0")).isEmpty())
            QSKIP("ffmpeg oder gst-launch-1.0 fehlt");
        const QString clip = QDir(ordner.path()).filePath(QStringLiteral("format%1.%2").arg(art).arg(c.endung));
        QVERIFY(clipMachen(c, clip));
        const QImage referenz = referenzbild(clip, clip + QStringLiteral(".png"));
        QVERIFY(!referenz.isNull());

        QScreen* rechts = bildschirm(QStringLiteral("RIGHT"));
        QVERIFY(rechts);
        DisplayWindow w;
        w.aufBildschirmAnzeigen(rechts);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.geometry(), rechtsFlaeche);
        MediaObject v;
        v.medientyp = Medientyp::Video;
        v.dateipfad = clip;
        w.medienobjektAnzeigen(v, 0, Wiedergabeherkunft::Notfall);

        QRect soll(QPoint(0, 0), referenz.size().scaled(rechtsFlaeche.size(), Qt::KeepAspectRatio));
        soll.moveCenter(QRect(QPoint(0, 0), rechtsFlaeche.size()).center());
        QStringList fehler;
        const auto pruefen = [&](const QImage& foto) {
            fehler.clear();
            const QRect ist = bildkasten(foto);
            if (qAbs(ist.left() - soll.left()) > 3 || qAbs(ist.right() - soll.right()) > 3
                || qAbs(ist.top() - soll.top()) > 3 || qAbs(ist.bottom() - soll.bottom()) > 3) {
                fehler << QStringLiteral("Bild bei %1,%2 %3x%4").arg(ist.x()).arg(ist.y()).arg(ist.width()).arg(ist.height());
                return false;
            }
            for (const QPointF anteil :
                 {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
                const QColor soll = feld(naechstesFeld(referenz.pixelColor(
                        int(anteil.x() * referenz.width()), int(anteil.y() * referenz.height()))));
                const QPoint stelle(ist.left() + int(anteil.x() * ist.width()), ist.top() + int(anteil.y() * ist.height()));
                if (!farbeNahe(foto.pixelColor(stelle), soll, 5))
                    fehler << QStringLiteral("bei %1,%2: %3 statt %4")
                                      .arg(stelle.x()).arg(stelle.y()).arg(foto.pixelColor(stelle).name(), soll.name());
            }
            return fehler.isEmpty();
        };
        // The X server's picture of the monitor, not the program's.
        QElapsedTimer uhr;
        uhr.start();
        bool richtig = false;
        while (!(richtig = pruefen(rechts->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32)))
               && uhr.elapsed() < 20000)
            QTest::qWait(100);
        QVERIFY2(richtig, qPrintable(fehler.join(QStringLiteral("; "))));
        w.leeren();
    }

    void vollbildAufDemGewaehltenMonitorUndEntfernen()
    {
        QScreen* rechts = bildschirm(QStringLiteral("RIGHT"));
        QVERIFY(rechts);
        DisplayManager manager;
        DisplayWindow w;
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        QSignalSpy zielWeg(&manager, &DisplayManager::zielBildschirmEntfernt);
        QSignalSpy liste(&manager, &DisplayManager::bildschirmeGeaendert);

        // Start from the other monitor, as an operator changing screens would.
        w.aufBildschirmAnzeigen(bildschirm(QStringLiteral("LEFT")));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.geometry(), linksFlaeche);

        manager.zielBildschirmSetzen(rechts);
        w.aufBildschirmAnzeigen(rechts);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.medienobjektAnzeigen([&] {
            MediaObject o;
            o.medientyp = Medientyp::Standbild;
            o.dateipfad = bild;
            return o;
        }(), 0, Wiedergabeherkunft::Bibliothek);
        QTRY_COMPARE(w.geometry(), rechtsFlaeche);
        QVERIFY(w.isFullScreen());
        QCOMPARE(w.screen(), rechts);
        // After all three checks it is still exactly there.
        QTest::qWait(900);
        QCOMPARE(w.geometry(), rechtsFlaeche);
        QCOMPARE(w.screen(), rechts);
        QCOMPARE(korrigiert.count(), 0);

        // A screenshot of the real desktop: 400 x 300 scaled to 1440 x 1080
        // in the middle of the right monitor.
        QImage foto;
        const auto probe = [&](int x, int y) { return foto.pixelColor(x, y); };
        QTRY_VERIFY((foto = rechts->grabWindow(0).toImage(),
                     foto.size() == QSize(1920, 1080) && farbeNahe(probe(600, 270), QColor(255, 0, 0))));
        const struct
        {
            int x, y;
            QColor farbe;
        } proben[] = {{120, 540, Qt::black},          {1800, 540, Qt::black},        {600, 270, QColor(255, 0, 0)},
                      {1320, 270, QColor(0, 200, 0)}, {600, 810, QColor(0, 0, 255)}, {1320, 810, QColor(255, 255, 0)},
                      {237, 100, Qt::black},          {243, 100, QColor(255, 0, 0)}};
        for (const auto& p : proben)
            QVERIFY2(farbeNahe(probe(p.x, p.y), p.farbe),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(p.x).arg(p.y).arg(probe(p.x, p.y).name())));
        // Nothing of the output reaches the operator's monitor.
        const QImage links = bildschirm(QStringLiteral("LEFT"))->grabWindow(0).toImage();
        QCOMPARE(links.size(), QSize(1280, 720));
        QVERIFY(farbeNahe(links.pixelColor(640, 360), Qt::black, 0));

        // Going live again and unplugging the monitor before the checks are
        // done: the target is forgotten and the checks end quietly.
        w.aufBildschirmAnzeigen(rechts);
        QVERIFY(xserver->monitorEntfernen(QStringLiteral("RIGHT")));
        QTRY_COMPARE(zielWeg.count(), 1);
        QVERIFY(!manager.zielBildschirm());
        QVERIFY(liste.count() >= 1);
        QVERIFY(!bildschirm(QStringLiteral("RIGHT")));
        QTest::qWait(900);

        // Plugged in again, it is offered again but not chosen by itself.
        liste.clear();
        QVERIFY(xserver->monitorSetzen(QStringLiteral("RIGHT"), QStringLiteral("1920/508x1080/286+1280+0"),
                                       QStringLiteral("none")));
        QTRY_VERIFY(bildschirm(QStringLiteral("RIGHT")));
        QVERIFY(liste.count() >= 1);
        QVERIFY(!manager.zielBildschirm());
        QCOMPARE(manager.verfuegbareBildschirme().size(), 2);
    }

    // The operator starts a video while another one or the same one plays
    // (a second double-click, the same entry again, the next video): each
    // must reach the screen. The same file started again used to play on in
    // its old stream, which never reached the new surface; and a new surface
    // got its renderer only after the stream had begun, which now and then
    // broke the stream off with an error taken for a broken file.
    void videoWaehrendEinVideoSpielt()
    {
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        const auto clip = [&](const QString& name, const QString& quelle, bool mitTon) {
            const QString pfad = QDir(ordner.path()).filePath(name);
            QStringList argumente{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), quelle};
            if (mitTon)
                argumente << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                          << QStringLiteral("sine=frequency=440") << QStringLiteral("-c:a") << QStringLiteral("aac");
            argumente << QStringLiteral("-t") << QStringLiteral("20") << QStringLiteral("-c:v")
                      << QStringLiteral("libx264") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
            return ffmpeg(argumente, pfad) ? pfad : QString();
        };
        const QString mitTon = clip(QStringLiteral("ton.mp4"), QStringLiteral("testsrc=size=1280x720:rate=25"), true);
        const QString stumm = clip(QStringLiteral("stumm.mp4"), QStringLiteral("testsrc2=size=1920x1080:rate=25"), false);
        QVERIFY(!mitTon.isEmpty() && !stumm.isEmpty());

        QScreen* rechts = bildschirm(QStringLiteral("RIGHT"));
        QVERIFY(rechts);
        DisplayWindow w;
        w.aufBildschirmAnzeigen(rechts);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        Medienspieler* player = nullptr;
        int start = 0;
        for (const QString& datei : {mitTon, mitTon, stumm, stumm, mitTon}) {
            ++start;
            const QString wo = QStringLiteral("Start %1").arg(start);
            MediaObject video;
            video.medientyp = Medientyp::Video;
            video.dateipfad = datei;
            w.medienobjektAnzeigen(video, 0, Wiedergabeherkunft::Durchsuchen);
            player = w.findChild<Medienspieler*>(QStringLiteral("player"));
            QVERIFY(player);
            QVideoWidget* flaeche = flaecheDerVideoseite(w);
            QVERIFY2(flaeche && flaeche->videoSink(), qPrintable(wo));
            // A frame of this start, or the report that none came. The empty
            // frame with which the previous stream was flushed may reach the
            // surface after the start: it is no picture of this video.
            QSignalSpy bilder(flaeche->videoSink(), &QVideoSink::videoFrameChanged);
            const auto bildDa = [&bilder] {
                for (const QList<QVariant>& signal : bilder) {
                    if (signal.constFirst().value<QVideoFrame>().isValid())
                        return true;
                }
                return false;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(bildDa() || !fehlschlag.isEmpty(), qPrintable(wo), 30000);
            // Played on for a moment, as the operator's next click comes; a
            // late error of the stream would show meanwhile.
            // The first frame may still be held while the stream is checked
            // (longer on a busy machine); playing follows, or a failure.
            QTest::qWait(500);
            QTRY_VERIFY_WITH_TIMEOUT(player->playbackState() == Medienspieler::PlayingState || !fehlschlag.isEmpty(),
                                     30000);
            QVERIFY2(fehlschlag.isEmpty(), qPrintable(wo + QStringLiteral(": ")
                                                      + (fehlschlag.isEmpty() ? QString()
                                                                              : fehlschlag.constFirst().constLast().toString())));
            QVERIFY2(player->playbackState() == Medienspieler::PlayingState,
                     qPrintable(wo + QStringLiteral(": Zustand %1, Ablauf %2, Bilder %3")
                                        .arg(int(player->playbackState()))
                                        .arg(int(w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"))->zustand()))
                                        .arg(bilder.count())));
        }
        w.wiedergabeStoppen();
    }

    // The first video a freshly opened output window shows, whatever its
    // container, reaches the screen, and so does a video shown again after a
    // picture, as in the next round of a list. A surface that draws with the
    // graphics card gets its renderer only once it is drawn on screen; a
    // stream started before that was rebuilt while it started and stayed
    // black, or failed as if the file were broken. Every frame therefore
    // arrives at a surface that has its renderer, and the player keeps that
    // surface from video to video.
    void erstesVideoZeigtBilder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("kodierung");
        QTest::newRow("webm VP9") << QStringLiteral("erstes_vp9.webm")
                                  << QStringList{QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"),
                                                 QStringLiteral("-deadline"), QStringLiteral("realtime"),
                                                 QStringLiteral("-cpu-used"), QStringLiteral("8"),
                                                 QStringLiteral("-c:a"), QStringLiteral("libopus")};
        QTest::newRow("mp4") << QStringLiteral("erstes.mp4")
                             << QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                            QStringLiteral("-c:a"), QStringLiteral("aac")};
    }

    void erstesVideoZeigtBilder()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, kodierung);
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        const QString datei = testclip(name, QStringLiteral("testsrc2=size=640x360:rate=25"), 6, kodierung);
        QVERIFY(!datei.isEmpty());
        DisplayWindow w;
        rechtsLiveSchalten(w);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        const MediaObject video = medium(Medientyp::Video, datei);
        const MediaObject foto = medium(Medientyp::Standbild, bild);

        QVideoWidget* ersteFlaeche = nullptr;
        for (const QString& runde : {QStringLiteral("erste Runde"), QStringLiteral("zweite Runde")}) {
            w.medienobjektAnzeigen(video, 0, Wiedergabeherkunft::Playlist);
            QVideoWidget* flaeche = flaecheDerVideoseite(w);
            QVERIFY2(flaeche && flaeche->videoSink(), qPrintable(runde));
            if (!ersteFlaeche)
                ersteFlaeche = flaeche;
            QCOMPARE(flaeche, ersteFlaeche);
            Medienspieler* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
            QVERIFY(player);
            const std::shared_ptr<QList<Bild>> bilder = bilderAufzeichnen(flaeche, player);
            // Two different frames: the picture moves.
            QTRY_VERIFY2_WITH_TIMEOUT(verschiedeneBilder(*bilder) >= 2 || !fehlschlag.isEmpty(), qPrintable(runde),
                                      30000);
            QVERIFY2(fehlschlag.isEmpty(), qPrintable(runde + QStringLiteral(": ") + fehlergrund(fehlschlag)));
            if (flaeche->videoSink()->rhi()) {
                for (const Bild& b : std::as_const(*bilder))
                    QVERIFY2(b.mitRenderer, qPrintable(runde + QStringLiteral(": Bild bei %1 ms ohne Renderer")
                                                              .arg(b.zeitMs)));
            }
            QCOMPARE(player->playbackState(), Medienspieler::PlayingState);
            // A picture between the rounds, as a list has.
            w.medienobjektAnzeigen(foto, 0, Wiedergabeherkunft::Playlist);
        }
        w.wiedergabeStoppen();
    }

    // The program draws every window with the processor. A video surface
    // drawn with OpenGL made the media framework give GStreamer an OpenGL
    // context of its own on the program's X connection; the two threads on
    // that one connection aborted the program in the X library at about one
    // first video in five. A video with sound plays its frames, and
    // GStreamer runs no OpenGL thread.
    void videoOhneOpenGlDesMedienwerks()
    {
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        const QString datei = testclip(QStringLiteral("farbbalken.mp4"), QStringLiteral("smptehdbars=size=1280x720:rate=25"), 4,
                                       {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                                        QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac")});
        QVERIFY(!datei.isEmpty());
        DisplayWindow w;
        rechtsLiveSchalten(w);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        w.medienobjektAnzeigen(medium(Medientyp::Video, datei), 0, Wiedergabeherkunft::Playlist);
        QVideoWidget* flaeche = flaecheDerVideoseite(w);
        QVERIFY(flaeche && flaeche->videoSink());
        QSignalSpy bilder(flaeche->videoSink(), &QVideoSink::videoFrameChanged);
        QTRY_VERIFY_WITH_TIMEOUT(bilder.size() > 5 || !fehlschlag.isEmpty(), 30000);
        QVERIFY2(fehlschlag.isEmpty(), qPrintable(fehlergrund(fehlschlag)));
        QVERIFY(!flaeche->videoSink()->rhi());

        QStringList glFaeden;
        const QDir faeden(QStringLiteral("/proc/self/task"));
        for (const QString& faden : faeden.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(faeden.filePath(faden + QStringLiteral("/comm")));
            if (!name.open(QIODevice::ReadOnly))
                continue;
            const QString n = QString::fromLocal8Bit(name.readAll().trimmed());
            if (n.startsWith(QLatin1String("gstglcontext")) || n.startsWith(QLatin1String("gldisplay")))
                glFaeden << n;
        }
        QVERIFY2(glFaeden.isEmpty(), qPrintable(glFaeden.join(QLatin1Char(' '))));
        w.wiedergabeStoppen();
    }

    // Black screen over a playing video on the real window system: switched
    // off, the video plays on from the position the player reported at the
    // pause, with its picture in step: the first frame is the one it left,
    // later frames follow the player's position and never run ahead of it,
    // and the picture moves on. Key frames 5 s apart make any seek to a key
    // frame or any frame decoded ahead visible.
    void blackScreenUeberEinemVideo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QStringList>("kodierung");
        QTest::newRow("mp4, Schluesselbild alle 5 s")
                << QStringLiteral("selten.mp4") << QStringLiteral("1280x720")
                << QStringList{QStringLiteral("-c:v"),        QStringLiteral("libx264"),
                               QStringLiteral("-pix_fmt"),    QStringLiteral("yuv420p"),
                               QStringLiteral("-x264-params"), QStringLiteral("keyint=125:min-keyint=125:scenecut=0"),
                               QStringLiteral("-c:a"),        QStringLiteral("aac")};
        QTest::newRow("webm, Schluesselbild alle 5 s")
                << QStringLiteral("selten.webm") << QStringLiteral("640x360")
                << QStringList{QStringLiteral("-c:v"),     QStringLiteral("libvpx-vp9"),
                               QStringLiteral("-deadline"), QStringLiteral("realtime"),
                               QStringLiteral("-cpu-used"), QStringLiteral("8"),
                               QStringLiteral("-g"),        QStringLiteral("125"),
                               QStringLiteral("-keyint_min"), QStringLiteral("125"),
                               QStringLiteral("-c:a"),      QStringLiteral("libopus")};
    }

    void blackScreenUeberEinemVideo()
    {
        QFETCH(QString, name);
        QFETCH(QString, groesse);
        QFETCH(QStringList, kodierung);
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        const QString datei = testclip(name, QStringLiteral("testsrc=size=%1:rate=25").arg(groesse), 12, kodierung);
        QVERIFY(!datei.isEmpty());
        DisplayWindow w;
        rechtsLiveSchalten(w);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        w.medienobjektAnzeigen(medium(Medientyp::Video, datei), 0, Wiedergabeherkunft::Playlist);
        Medienspieler* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QVERIFY(player);
        QVideoWidget* flaeche = flaecheDerVideoseite(w);
        QVERIFY(flaeche && flaeche->videoSink());
        const std::shared_ptr<QList<Bild>> bilder = bilderAufzeichnen(flaeche, player);
        // Between the first two key frames.
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 3000 || !fehlschlag.isEmpty(), 30000);
        QVERIFY2(fehlschlag.isEmpty(), qPrintable(fehlergrund(fehlschlag)));

        w.blackScreenUmschalten();
        QVERIFY(w.blackScreenAktiv());
        QCOMPARE(player->playbackState(), Medienspieler::PausedState);
        const qint64 gehalten = player->position();
        // The black lasts a while; the player's reports decide, not this wait.
        QTest::qWait(1500);
        QCOMPARE(flaecheDerVideoseite(w), flaeche);
        const qsizetype vorher = bilder->size();

        w.blackScreenUmschalten();
        // Read before the event loop runs again: where the player goes on.
        const qint64 weiter = player->position();
        QVERIFY2(qAbs(weiter - gehalten) <= 500,
                 qPrintable(QStringLiteral("angehalten bei %1 ms, weiter bei %2 ms").arg(gehalten).arg(weiter)));
        const auto nachher = [&] { return bilder->mid(vorher); };
        QTRY_VERIFY_WITH_TIMEOUT(verschiedeneBilder(nachher()) >= 3 || !fehlschlag.isEmpty(), 30000);
        QVERIFY2(fehlschlag.isEmpty(), qPrintable(fehlergrund(fehlschlag)));
        QCOMPARE(player->playbackState(), Medienspieler::PlayingState);
        const QList<Bild> danach = nachher();
        QVERIFY2(qAbs(danach.constFirst().zeitMs - gehalten) <= 500,
                 qPrintable(QStringLiteral("angehalten bei %1 ms, erstes Bild danach bei %2 ms")
                                    .arg(gehalten)
                                    .arg(danach.constFirst().zeitMs)));
        for (const Bild& b : danach)
            QVERIFY2(b.zeitMs <= b.positionMs + 1000,
                     qPrintable(QStringLiteral("Bild bei %1 ms, der Player erst bei %2 ms").arg(b.zeitMs).arg(b.positionMs)));
        w.wiedergabeStoppen();
    }

    // From one picture to a video on the real window system: the projector
    // shows the picture before until the video's first frame is on screen,
    // and then the video, never black in between, whatever stood before
    // (a picture, another video, the same video, the background video of
    // the standard state) and whatever the container. The video surface is
    // a window of its own which no widget covers, and its stream's end
    // clears it.
    void zwischenZweiBildernNieSchwarz_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("Bild, dann mp4") << QStringLiteral("magenta.png") << QStringLiteral("gruen.mp4");
        QTest::newRow("mp4, dann webm") << QStringLiteral("rot.mp4") << QStringLiteral("gruen.webm");
        QTest::newRow("webm, dann mov") << QStringLiteral("gruen.webm") << QStringLiteral("blau.mov");
        QTest::newRow("mov, dann mp4") << QStringLiteral("blau.mov") << QStringLiteral("rot.mp4");
        QTest::newRow("dasselbe mp4 noch einmal") << QStringLiteral("rot.mp4") << QStringLiteral("rot.mp4");
        QTest::newRow("Hintergrundvideo, dann mp4") << QStringLiteral("hintergrund:gelb.mp4")
                                                    << QStringLiteral("gruen.mp4");
    }

    void zwischenZweiBildernNieSchwarz()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        DisplayWindow w;
        rechtsLiveSchalten(w);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        const bool hintergrund = vorher.startsWith(QLatin1String("hintergrund:"));
        const QString vorherDatei = farbmedium(hintergrund ? vorher.section(QLatin1Char(':'), 1) : vorher);
        const QString nachherDatei = farbmedium(nachher);
        QVERIFY(!vorherDatei.isEmpty() && !nachherDatei.isEmpty());
        const QColor alt = farbeVon(vorherDatei);
        const QColor neu = farbeVon(nachherDatei);

        if (hintergrund) {
            w.hintergrundSetzen(medium(Medientyp::Video, vorherDatei));
            w.standardzustandAnzeigen();
        } else {
            w.medienobjektAnzeigen(medium(vorherDatei.endsWith(QLatin1String(".png")) ? Medientyp::Standbild
                                                                                       : Medientyp::Video,
                                          vorherDatei),
                                   0, Wiedergabeherkunft::Playlist);
        }
        QTRY_VERIFY_WITH_TIMEOUT(projektorZeigt(alt) || !fehlschlag.isEmpty(), 30000);
        QVERIFY2(fehlschlag.isEmpty(), qPrintable(fehlergrund(fehlschlag)));

        w.medienobjektAnzeigen(medium(Medientyp::Video, nachherDatei), 0, Wiedergabeherkunft::Playlist);
        QString befund;
        QVERIFY2(bisZumNeuenVideo(w, {alt}, neu, fehlschlag, &befund), qPrintable(befund));
        w.wiedergabeStoppen();
    }

    // Next and previous tapped twenty times during a video: whatever the
    // pace, the projector never turns black, and it ends with the last
    // entry's video playing. A load that a later tap replaced leaves nothing
    // behind that could blank the picture or take the place of the last
    // video's first frame.
    void schnelleTippsEndenBeimLetzten_data()
    {
        QTest::addColumn<int>("abstandMs");
        QTest::newRow("alle in einem Zug") << -1;
        QTest::newRow("je ein Durchlauf der Ereignisschleife") << 0;
        QTest::newRow("je 40 ms") << 40;
        QTest::newRow("je 150 ms") << 150;
    }

    void schnelleTippsEndenBeimLetzten()
    {
        QFETCH(int, abstandMs);
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        const QStringList clips{farbmedium(QStringLiteral("rot.mp4")), farbmedium(QStringLiteral("gruen.webm")),
                                farbmedium(QStringLiteral("blau.mov"))};
        const QString bildDatei = farbmedium(QStringLiteral("magenta.png"));
        for (const QString& c : clips)
            QVERIFY(!c.isEmpty());
        QVERIFY(!bildDatei.isEmpty());
        QList<QColor> erlaubt{farbeVon(bildDatei)};
        for (const QString& c : clips)
            erlaubt << farbeVon(c);

        DisplayWindow w;
        rechtsLiveSchalten(w);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        w.medienobjektAnzeigen(medium(Medientyp::Video, clips.at(0)), 0, Wiedergabeherkunft::Playlist);
        QTRY_VERIFY_WITH_TIMEOUT(projektorZeigt(erlaubt.at(1)) || !fehlschlag.isEmpty(), 30000);

        // Forward and back through the list, as an operator looking for an
        // entry does; the last tap goes to the second clip.
        int eintrag = 0;
        for (int tipp = 1; tipp <= 20; ++tipp) {
            eintrag = (eintrag + (tipp % 4 == 0 ? clips.size() - 1 : 1)) % clips.size();
            w.medienobjektAnzeigen(medium(Medientyp::Video, clips.at(eintrag)), 0, Wiedergabeherkunft::Playlist);
            const QList<QColor> punkte = projektorPunkte();
            QVERIFY2(std::all_of(punkte.cbegin(), punkte.cend(),
                                 [&](const QColor& p) {
                                     return std::any_of(erlaubt.cbegin(), erlaubt.cend(),
                                                        [&](const QColor& f) { return farbeNahe(p, f, 40); });
                                 }),
                     qPrintable(QStringLiteral("Tipp %1: %2").arg(tipp).arg(farbnamen(punkte))));
            if (abstandMs == 0)
                QCoreApplication::processEvents();
            else if (abstandMs > 0)
                QTest::qWait(abstandMs);
        }
        QCOMPARE(eintrag, 1);
        QString befund;
        QVERIFY2(bisZumNeuenVideo(w, erlaubt, erlaubt.at(1 + eintrag), fehlschlag, &befund), qPrintable(befund));
        QCOMPARE(w.findChild<Medienspieler*>(QStringLiteral("player"))->source(), QUrl::fromLocalFile(clips.at(1)));
        w.wiedergabeStoppen();
    }

private:
    // A frame that reached a surface: its media time, the player's position
    // when it arrived and whether the surface had its renderer then.
    struct Bild
    {
        qint64 zeitMs = 0;
        qint64 positionMs = 0;
        bool mitRenderer = false;
    };

    static MediaObject medium(Medientyp typ, const QString& pfad)
    {
        MediaObject o;
        o.medientyp = typ;
        o.dateipfad = pfad;
        return o;
    }

    static void rechtsLiveSchalten(DisplayWindow& w)
    {
        QScreen* rechts = bildschirm(QStringLiteral("RIGHT"));
        QVERIFY(rechts);
        w.aufBildschirmAnzeigen(rechts);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

    // Three points in the middle of the right monitor, inside the picture of
    // a 4:3 video filling its height.
    static QList<QColor> projektorPunkte()
    {
        QScreen* rechts = bildschirm(QStringLiteral("RIGHT"));
        if (!rechts)
            return {};
        const QImage bild = rechts->grabWindow(0, 760, 400, 401, 301).toImage();
        if (bild.size() != QSize(401, 301))
            return {};
        return {bild.pixelColor(0, 0), bild.pixelColor(200, 140), bild.pixelColor(400, 300)};
    }

    static bool projektorZeigt(const QColor& farbe)
    {
        const QList<QColor> punkte = projektorPunkte();
        return !punkte.isEmpty()
            && std::all_of(punkte.cbegin(), punkte.cend(), [&](const QColor& p) { return farbeNahe(p, farbe, 40); });
    }

    static QString farbnamen(const QList<QColor>& punkte)
    {
        QStringList namen;
        for (const QColor& p : punkte)
            namen << p.name();
        return namen.join(QLatin1Char(' '));
    }

    // Reads the projector again and again from the start of a video until it
    // shows that video's colour and has played on for a moment: every
    // reading must show one of the colours that may stand (the picture
    // before, or the new video). False with the reading that broke the rule,
    // a failure, or nothing within the bound.
    static bool bisZumNeuenVideo(DisplayWindow& w, const QList<QColor>& davor, const QColor& neu,
                                 const QSignalSpy& fehlschlag, QString* befund)
    {
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        auto* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
        if (!ablauf || !player) {
            *befund = QStringLiteral("kein Player");
            return false;
        }
        QList<QColor> erlaubt = davor;
        erlaubt << neu;
        QElapsedTimer grenze;
        grenze.start();
        for (int probe = 1; grenze.elapsed() < 60000; ++probe) {
            const QList<QColor> punkte = projektorPunkte();
            const bool stehtErlaubtes = !punkte.isEmpty()
                && std::all_of(punkte.cbegin(), punkte.cend(), [&](const QColor& p) {
                       return std::any_of(erlaubt.cbegin(), erlaubt.cend(),
                                          [&](const QColor& f) { return farbeNahe(p, f, 40); });
                   });
            if (!stehtErlaubtes) {
                *befund = QStringLiteral("Ablesung %1: %2 (Ablauf %3)")
                              .arg(probe)
                              .arg(farbnamen(punkte))
                              .arg(int(ablauf->zustand()));
                return false;
            }
            if (!fehlschlag.isEmpty()) {
                *befund = fehlergrund(fehlschlag);
                return false;
            }
            const bool neuDa = std::all_of(punkte.cbegin(), punkte.cend(),
                                           [&](const QColor& p) { return farbeNahe(p, neu, 40); });
            if (neuDa && ablauf->zustand() == Videoablauf::Zustand::Spielt && player->position() >= 500)
                return true;
            QTest::qWait(2);
        }
        *befund = QStringLiteral("das neue Video kam nicht");
        return false;
    }

    // A medium of one colour, made once per test run: "<colour>.<kind>"
    // with the colours rot, gruen, blau, gelb, magenta; a .png is a picture
    // filling the projector, the rest are silent 4:3 videos of 12 s.
    QString farbmedium(const QString& name) const
    {
        const QString pfad = QDir(ordner.path()).filePath(name);
        if (QFileInfo::exists(pfad))
            return pfad;
        const QColor farbe = farbeVon(name);
        if (name.endsWith(QLatin1String(".png"))) {
            QImage bild(1920, 1080, QImage::Format_RGB32);
            bild.fill(farbe);
            return bild.save(pfad) ? pfad : QString();
        }
        QStringList kodierung{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                              QStringLiteral("yuv420p")};
        if (name.endsWith(QLatin1String(".webm")))
            kodierung = QStringList{QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"), QStringLiteral("-deadline"),
                                    QStringLiteral("realtime"), QStringLiteral("-cpu-used"), QStringLiteral("8")};
        QStringList argumente{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("color=c=%1:size=320x240:rate=25").arg(farbe.name().replace(QLatin1Char('#'), QLatin1String("0x"))),
                              QStringLiteral("-t"), QStringLiteral("12")};
        argumente << kodierung;
        return ffmpeg(argumente, pfad) ? pfad : QString();
    }

    static QColor farbeVon(const QString& datei)
    {
        const QString name = QFileInfo(datei).completeBaseName();
        if (name == QLatin1String("rot"))
            return QColor(255, 0, 0);
        if (name == QLatin1String("gruen"))
            return QColor(0, 255, 0);
        if (name == QLatin1String("blau"))
            return QColor(0, 0, 255);
        if (name == QLatin1String("gelb"))
            return QColor(255, 255, 0);
        return QColor(255, 0, 255);
    }

    static std::shared_ptr<QList<Bild>> bilderAufzeichnen(QVideoWidget* flaeche, Medienspieler* player)
    {
        auto bilder = std::make_shared<QList<Bild>>();
        QVideoSink* sink = flaeche->videoSink();
        QObject::connect(sink, &QVideoSink::videoFrameChanged, flaeche, [bilder, sink, player](const QVideoFrame& b) {
            if (b.isValid())
                bilder->append({b.startTime() / 1000, player->position(), sink->rhi() != nullptr});
        });
        return bilder;
    }

    static int verschiedeneBilder(const QList<Bild>& bilder)
    {
        QSet<qint64> zeiten;
        for (const Bild& b : bilder)
            zeiten.insert(b.zeitMs);
        return int(zeiten.size());
    }

    // The surface on the video page (out of sight until its video's first
    // frame); a surface given up has left the window already.
    static QVideoWidget* flaecheDerVideoseite(DisplayWindow& w)
    {
        const auto flaechen = w.findChildren<QVideoWidget*>(QStringLiteral("videoFlaeche"));
        return flaechen.size() == 1 ? flaechen.constFirst() : nullptr;
    }

    static QString fehlergrund(const QSignalSpy& fehlschlag)
    {
        return fehlschlag.isEmpty() ? QString() : fehlschlag.constFirst().constLast().toString();
    }

    // A clip of `sekunden` from a test source with a tone, encoded as given;
    // an empty path when ffmpeg fails.
    QString testclip(const QString& name, const QString& quelle, int sekunden, const QStringList& kodierung) const
    {
        const QString pfad = QDir(ordner.path()).filePath(name);
        if (QFileInfo::exists(pfad))
            return pfad;
        QStringList argumente{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), quelle,
                              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440"), QStringLiteral("-t"), QString::number(sekunden)};
        argumente << kodierung;
        return ffmpeg(argumente, pfad) ? pfad : QString();
    }
};

int main(int argc, char** argv)
{
    XServer server;
    xserver = &server;
    const bool bereit = server.starten();
    if (bereit) {
        qputenv("DISPLAY", server.anzeige.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        glTreiberBehalten();
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The windows as the program sets them up.
    vorDemAnwendungsobjekt();
    int ergebnis = 0;
    {
        // The application goes before its X server.
        QApplication app(argc, argv);
        TstAnzeigeXvfb test(bereit ? QString() : server.grund);
        ergebnis = QTest::qExec(&test, argc, argv);
    }
    server.beenden();
    return ergebnis;
}

#include "tst_anzeigexvfb.moc"
