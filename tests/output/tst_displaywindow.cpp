#include "output/displaywindow.h"
#include "output/medienrahmen.h"
#include "output/medienvorlauf.h"
#include "output/tonpruefung.h"
#include "output/videoablauf.h"
#include "output/videobildflaeche.h"
#include "output/videovorschaubild.h"

#include "competition/wettbewerbanzeigewidget.h"
#include "competition/wettbewerbzeilewidget.h"
#include "memoryverse/goldenerverswidget.h"

#include "anzeigetestmittel.h"
#include "support/exifdrehung.h"
#include "support/farbfeldbild.h"
#include "support/testuhr.h"
#include "support/gangprobe.h"
#include "support/tonpruefungsofort.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QMovie>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QVideoWidget>

#include <cmath>
#include <limits>

using namespace Anzeigetest;

namespace {

// The output window with the shared steps that the content operations use,
// opened up for the checks.
class PruefAnzeige : public DisplayWindow
{
public:
    using DisplayWindow::inhaltNeuAufbauenFalls;
    using DisplayWindow::neuaufbauHinterlegen;
    using DisplayWindow::zeitrafferSetzen;
    using DisplayWindow::erstbildFristSetzen;

    QString seite() const { return findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName(); }
    QWidget* seiteNamens(const QString& name) const { return findChild<QWidget*>(name); }
    QLabel* inhalt() const { return findChild<QLabel*>(QStringLiteral("inhaltsLabel")); }
    QTimer* timer(const QString& name) const { return findChild<QTimer*>(name); }
    // The still of the previous picture in front of a video until its first frame.
    QLabel* standbild() const { return findChild<QLabel*>(QStringLiteral("videoStandbild")); }
    bool standbildSichtbar() const { return !standbild()->isHidden(); }

    // The surface that shows the video now (the waiting one is hidden).
    // The surface of the video page, seen or not.
    QVideoWidget* videoFlaeche() const
    {
        const auto flaechen = seiteNamens(QStringLiteral("videoSeite"))->findChildren<QVideoWidget*>();
        return flaechen.size() == 1 ? flaechen.constFirst() : nullptr;
    }

    QVideoWidget* sichtbareVideoFlaeche() const
    {
        const auto flaechen = seiteNamens(QStringLiteral("videoSeite"))->findChildren<QVideoWidget*>();
        for (QVideoWidget* f : flaechen) {
            if (f->isVisible())
                return f;
        }
        return nullptr;
    }

    QColor inhaltspixel(int x, int y) const { return inhalt()->pixmap().toImage().pixelColor(x, y); }
};

// Log lines of the output window, collected next to the usual output.
QStringList lmvZeilen;
QtMessageHandler vorherigerHandler = nullptr;

void protokollMitschreiben(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (text.startsWith(QLatin1String("[LMV] ")))
        lmvZeilen << text;
    if (vorherigerHandler)
        vorherigerHandler(typ, kontext, text);
}

MediaObject medium(Medientyp typ, const QString& pfad, const QString& titel = QStringLiteral("Titel"))
{
    MediaObject o;
    o.medientyp = typ;
    o.dateipfad = pfad;
    o.titel = titel;
    return o;
}

const QColor rot(255, 0, 0), gruen(0, 200, 0), blau(0, 0, 255), gelb(255, 255, 0);
const QColor magenta(255, 0, 255), tuerkis(0, 255, 255);


// A frame of four coloured fields (top left, top right, bottom left, bottom
// right), written in the given layout with the colour space's own factors,
// as a decoder would hand it over.
const QList<QColor> feldfarben{QColor(200, 40, 40), QColor(40, 180, 60), QColor(30, 60, 200), QColor(230, 230, 230)};

QVideoFrame farbfelder(QVideoFrameFormat::PixelFormat pixel, QVideoFrameFormat::ColorSpace raum,
                       QVideoFrameFormat::ColorRange bereich, QSize groesse = QSize(64, 48))
{
    return farbfeldbild(pixel, raum, bereich, groesse, feldfarben);
}

} // namespace

class TstDisplayWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString bild, hintergrundBild, anim, dreiSeiten, kaputtesPdf, video, hintergrundClip, ton, kaputtesVideo, langesVideo;

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Runs out a timer of the window now, as if its time had passed: the
    // waits for a video's first frame are decided without waiting.
    static void ablaufenLassen(QTimer* t)
    {
        QVERIFY(t->isActive());
        t->stop();
        QVERIFY(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection));
    }

    // Full screen on the 1920 x 1080 operator screen, showing the standard state.
    void liveSchalten(PruefAnzeige& w)
    {
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
    }

    void brauchtClips()
    {
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testclips");
    }

private slots:
    // The preview reads a frame's planes directly at the small size. Every
    // layout a decoder hands over gives the fields' colours in their places,
    // in both colour spaces and ranges; a frame smaller than the picture, an
    // odd target size and a layout read by Qt's own conversion (8-bit grey)
    // work as well.
    void videobildVerkleinern_data()
    {
        // The enumerations carry no meta-type of their own: as numbers.
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("raum");
        QTest::addColumn<int>("bereich");
        QTest::addColumn<QSize>("ziel");
        const auto bt601 = QVideoFrameFormat::ColorSpace_BT601;
        const auto bt709 = QVideoFrameFormat::ColorSpace_BT709;
        const auto video = QVideoFrameFormat::ColorRange_Video;
        const auto voll = QVideoFrameFormat::ColorRange_Full;
        QTest::newRow("I420, HD") << int(QVideoFrameFormat::Format_YUV420P) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("I420, SD, full range") << int(QVideoFrameFormat::Format_YUV420P) << int(bt601) << int(voll) << QSize(16, 12);
        QTest::newRow("YV12") << int(QVideoFrameFormat::Format_YV12) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("NV12") << int(QVideoFrameFormat::Format_NV12) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("NV21") << int(QVideoFrameFormat::Format_NV21) << int(bt601) << int(video) << QSize(16, 12);
        QTest::newRow("UYVY") << int(QVideoFrameFormat::Format_UYVY) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("YUYV") << int(QVideoFrameFormat::Format_YUYV) << int(bt601) << int(voll) << QSize(16, 12);
        QTest::newRow("BGRA") << int(QVideoFrameFormat::Format_BGRA8888) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("RGBX") << int(QVideoFrameFormat::Format_RGBX8888) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("odd size") << int(QVideoFrameFormat::Format_YUV420P) << int(bt709) << int(video) << QSize(13, 7);
        QTest::newRow("larger than the frame") << int(QVideoFrameFormat::Format_NV12) << int(bt709) << int(video) << QSize(200, 150);
        QTest::newRow("the frame's own size") << int(QVideoFrameFormat::Format_YUV420P) << int(bt709) << int(video) << QSize(64, 48);
        QTest::newRow("wide, many pixels at a time") << int(QVideoFrameFormat::Format_NV12) << int(bt601) << int(voll) << QSize(100, 20);
        // What the media framework hands over for 4:2:2, 4:4:4 and 10-bit
        // streams, and motion JPEG's colours.
        const auto adobe = QVideoFrameFormat::ColorSpace_AdobeRgb;
        QTest::newRow("AYUV") << int(QVideoFrameFormat::Format_AYUV) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("AYUV, SD, larger") << int(QVideoFrameFormat::Format_AYUV) << int(bt601) << int(video) << QSize(200, 150);
        QTest::newRow("P010") << int(QVideoFrameFormat::Format_P010) << int(bt709) << int(video) << QSize(16, 12);
        QTest::newRow("P010, own size") << int(QVideoFrameFormat::Format_P010) << int(bt709) << int(video) << QSize(64, 48);
        QTest::newRow("P016, full range") << int(QVideoFrameFormat::Format_P016) << int(bt601) << int(voll) << QSize(16, 12);
        QTest::newRow("motion JPEG, range unnamed") << int(QVideoFrameFormat::Format_YUV420P) << int(adobe) << int(QVideoFrameFormat::ColorRange_Unknown) << QSize(16, 12);
        QTest::newRow("motion JPEG, labelled video range") << int(QVideoFrameFormat::Format_NV12) << int(adobe) << int(video) << QSize(16, 12);
    }

    void videobildVerkleinern()
    {
        QFETCH(int, pixel);
        QFETCH(int, raum);
        QFETCH(int, bereich);
        QFETCH(QSize, ziel);
        const QVideoFrame f = farbfelder(QVideoFrameFormat::PixelFormat(pixel), QVideoFrameFormat::ColorSpace(raum),
                                         QVideoFrameFormat::ColorRange(bereich));
        QVERIFY(f.isValid());
        const QImage bild = ::videobildVerkleinern(f, ziel);
        QCOMPARE(bild.size(), ziel);
        const QList<QPoint> mitten{{ziel.width() / 4, ziel.height() / 4},
                                   {ziel.width() * 3 / 4, ziel.height() / 4},
                                   {ziel.width() / 4, ziel.height() * 3 / 4},
                                   {ziel.width() * 3 / 4, ziel.height() * 3 / 4}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(farbeNahe(bild.pixelColor(mitten.at(i)), feldfarben.at(i), 6),
                     qPrintable(QStringLiteral("Feld %1: %2").arg(i).arg(bild.pixelColor(mitten.at(i)).name())));
    }

    // The output's video surface draws the newest frame itself: in the
    // frame's shape in its middle, black beside it, whatever layout the
    // frame has (read from its planes, or a picture of red, green and
    // blue). A frame replaced before it was drawn is never drawn.
    void videoflaecheZeichnetNeuestesBild_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QSize>("flaeche");
        const QSize gleich(128, 96), breiter(256, 96), hoeher(128, 200);
        QTest::newRow("I420, same shape") << int(QVideoFrameFormat::Format_YUV420P) << gleich;
        QTest::newRow("NV12, wider surface") << int(QVideoFrameFormat::Format_NV12) << breiter;
        QTest::newRow("YV12, taller surface") << int(QVideoFrameFormat::Format_YV12) << hoeher;
        QTest::newRow("UYVY, wider surface") << int(QVideoFrameFormat::Format_UYVY) << breiter;
        QTest::newRow("BGRA, taller surface") << int(QVideoFrameFormat::Format_BGRA8888) << hoeher;
        QTest::newRow("RGBX, same shape") << int(QVideoFrameFormat::Format_RGBX8888) << gleich;
    }

    void videoflaecheZeichnetNeuestesBild()
    {
        QFETCH(int, pixel);
        QFETCH(QSize, flaeche);
        Videobildflaeche v;
        v.resize(flaeche);
        // No frame yet: black.
        QCOMPARE(v.grab().toImage().pixelColor(flaeche.width() / 2, flaeche.height() / 2), QColor(Qt::black));
        // A frame replaced before anything drew it.
        QVideoFrame alt(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_BGRA8888));
        QVERIFY(alt.map(QVideoFrame::WriteOnly));
        std::fill(alt.bits(0), alt.bits(0) + alt.mappedBytes(0), uchar(0xff));
        alt.unmap();
        v.videoSink()->setVideoFrame(alt);
        const QVideoFrame f = farbfelder(QVideoFrameFormat::PixelFormat(pixel), QVideoFrameFormat::ColorSpace_BT709,
                                         QVideoFrameFormat::ColorRange_Video);
        QVERIFY(f.isValid());
        v.videoSink()->setVideoFrame(f);

        const QImage bild = v.grab().toImage();
        QSize gezeigt = f.size().scaled(flaeche, Qt::KeepAspectRatio);
        QRect ziel(QPoint(0, 0), gezeigt);
        ziel.moveCenter(QRect(QPoint(0, 0), flaeche).center());
        const int links = ziel.left(), oben = ziel.top(), b = ziel.width(), h = ziel.height();
        const QList<QPoint> mitten{{links + b / 4, oben + h / 4},
                                   {links + b * 3 / 4, oben + h / 4},
                                   {links + b / 4, oben + h * 3 / 4},
                                   {links + b * 3 / 4, oben + h * 3 / 4}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(farbeNahe(bild.pixelColor(mitten.at(i)), feldfarben.at(i), 6),
                     qPrintable(QStringLiteral("Feld %1: %2").arg(i).arg(bild.pixelColor(mitten.at(i)).name())));
        // Beside the picture the surface is black.
        if (ziel.left() > 0)
            QCOMPARE(bild.pixelColor(ziel.left() / 2, flaeche.height() / 2), QColor(Qt::black));
        if (ziel.top() > 0)
            QCOMPARE(bild.pixelColor(flaeche.width() / 2, ziel.top() / 2), QColor(Qt::black));
    }

    void videobildVerkleinernRandfaelle()
    {
        // Qt 6.4 lays out frames of its own in 4:2:2 and 10-bit 4:2:0 with
        // planes too small for their samples: the frame reader leaves such
        // a frame alone rather than read past its planes.
        for (const auto format : {QVideoFrameFormat::Format_YUV422P, QVideoFrameFormat::Format_YUV420P10}) {
            QVideoFrame zuKlein(QVideoFrameFormat(QSize(64, 48), format));
            QVERIFY(zuKlein.map(QVideoFrame::WriteOnly));
            std::fill(zuKlein.bits(0), zuKlein.bits(0) + zuKlein.mappedBytes(0), uchar(0x80));
            zuKlein.unmap();
            QImage ziel(16, 12, QImage::Format_RGB32);
            QVERIFY(!::videobildZeichnen(zuKlein, ziel));
        }
        QVERIFY(::videobildVerkleinern(QVideoFrame(), QSize(16, 9)).isNull());
        const QVideoFrame f = farbfelder(QVideoFrameFormat::Format_NV12, QVideoFrameFormat::ColorSpace_BT709,
                                         QVideoFrameFormat::ColorRange_Video);
        QVERIFY(::videobildVerkleinern(f, QSize(0, 9)).isNull());
        // 8-bit grey is left to Qt's conversion and still comes out small.
        QVideoFrame grau(QVideoFrameFormat(QSize(32, 32), QVideoFrameFormat::Format_Y8));
        QVERIFY(grau.map(QVideoFrame::WriteOnly));
        std::fill(grau.bits(0), grau.bits(0) + grau.mappedBytes(0), uchar(128));
        grau.unmap();
        const QImage klein = ::videobildVerkleinern(grau, QSize(8, 8));
        QCOMPARE(klein.size(), QSize(8, 8));
        QVERIFY(qAbs(klein.pixelColor(4, 4).red() - klein.pixelColor(4, 4).blue()) <= 2);
    }
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY(bildschirm(bedienplatz));
        QVERIFY(bildschirm(beamer));
        vorherigerHandler = qInstallMessageHandler(protokollMitschreiben);

        bild = pfad(QStringLiteral("bild.png"));
        QVERIFY(viertelbildSchreiben(bild, QSize(400, 300), {rot, gruen, blau, gelb}));
        hintergrundBild = pfad(QStringLiteral("hintergrund.png"));
        QVERIFY(viertelbildSchreiben(hintergrundBild, QSize(160, 90), {magenta, magenta, tuerkis, tuerkis}));
        dreiSeiten = pfad(QStringLiteral("drei.pdf"));
        QVERIFY(pdfSchreiben(dreiSeiten, {rot, gruen, blau}));
        kaputtesPdf = pfad(QStringLiteral("kaputt.pdf"));
        QFile k(kaputtesPdf);
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write("kein PDF");
        k.close();
        // A video's name with content no decoder takes.
        kaputtesVideo = pfad(QStringLiteral("kaputt.mp4"));
        QFile kv(kaputtesVideo);
        QVERIFY(kv.open(QIODevice::WriteOnly));
        kv.write(QByteArray(4096, '\x5a'));
        kv.close();
        for (const QString& name : {QStringLiteral("vortrag.pptx"), QStringLiteral("VORTRAG2.PPTX"),
                                    QStringLiteral("brief.docx")}) {
            QFile f(pfad(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }

        if (ffmpegVorhanden()) {
            const QString v = pfad(QStringLiteral("rot.mp4"));
            const QString h = pfad(QStringLiteral("tuerkis.mp4"));
            const QString a = pfad(QStringLiteral("anim.gif"));
            const QString t = pfad(QStringLiteral("ton.wav"));
            QVERIFY(farbclip(v, QStringLiteral("red"), 0.3));
            QVERIFY(farbclip(h, QStringLiteral("cyan"), 0.5));
            QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=size=64x48:rate=5"), QStringLiteral("-t"), QStringLiteral("0.6")},
                           a));
            QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=frequency=440"), QStringLiteral("-t"), QStringLiteral("0.3")},
                           t));
            const QString l = pfad(QStringLiteral("lang.mp4"));
            QVERIFY(farbclip(l, QStringLiteral("blue"), 20));
            langesVideo = l;
            video = v;
            hintergrundClip = h;
            anim = a;
            ton = t;
        }
    }

    void cleanup()
    {
        PruefAnzeige::zeitrafferSetzen(1);
        PruefAnzeige::erstbildFristSetzen(0);
        lmvZeilen.clear();
    }

    void aufbauUndStandardzustand()
    {
        PruefAnzeige w;
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(w.cursor().shape(), Qt::BlankCursor);
        QVERIFY(!w.isVisible());
        const QStringList erwartet{QStringLiteral("inhaltsLabel"),    QStringLiteral("versSeite"),
                                   QStringLiteral("videoSeite"),      QStringLiteral("hintergrundVideo"),
                                   QStringLiteral("liedSeite"),       QStringLiteral("blackScreenLabel"),
                                   QStringLiteral("vermeldungSeite"), QStringLiteral("kalenderSeite"),
                                   QStringLiteral("goldenerVersSeite"), QStringLiteral("wettbewerbSeite"),
                                   QStringLiteral("zeitSeite")};
        auto* seiten = w.findChild<QStackedWidget*>(QStringLiteral("seiten"));
        QStringList ist;
        for (int i = 0; i < seiten->count(); ++i)
            ist << seiten->widget(i)->objectName();
        QCOMPARE(ist, erwartet);
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(!w.zeigtZeit());
        QVERIFY(!w.zeigtLiveQuelle());
        QCOMPARE(w.lautstaerke(), 100);

        // Shown live, the window is black where nothing is.
        liveSchalten(w);
        const QImage abbild = w.grab().toImage();
        QVERIFY(farbeNahe(abbild.pixelColor(960, 540), Qt::black, 0));
        QVERIFY(farbeNahe(abbild.pixelColor(5, 5), Qt::black, 0));
    }

    void anzeigedauerWirdGerundet_data()
    {
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<int>("intervall"); // 0: no timer

        QTest::newRow("2.4996 s") << 2.4996 << 2500;
        QTest::newRow("5 s") << 5.0 << 5000;
        // Rounds to 0 ms: a timer that ends at once, not an unlimited time.
        QTest::newRow("0.0004 s") << 0.0004 << 0;
        QTest::newRow("0") << 0.0 << -1;
        QTest::newRow("-1") << -1.0 << -1;
        QTest::newRow("nan") << std::nan("") << -1;
    }

    void anzeigedauerWirdGerundet()
    {
        QFETCH(double, sekunden);
        QFETCH(int, intervall);
        PruefAnzeige w;
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), sekunden, Wiedergabeherkunft::Playlist);
        QTimer* t = w.timer(QStringLiteral("standbildTimer"));
        if (intervall < 0) {
            QVERIFY(!t->isActive());
        } else {
            QVERIFY(t->isActive());
            QCOMPARE(t->interval(), intervall);
        }
    }

    void standbildEndetNachSeinerZeit()
    {
        PruefAnzeige w;
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0.2, Wiedergabeherkunft::Playlist);
        QTimer* t = w.timer(QStringLiteral("standbildTimer"));
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 200);
        QCOMPARE(ende.count(), 0);
        QVERIFY(ende.wait(30000));
        QVERIFY(!t->isActive());
        QTest::qWait(50);
        QCOMPARE(ende.count(), 1);
    }

    void gehaltenKurzVorDemEndeBleibtEineMillisekunde()
    {
        TestUhr uhr;
        PruefAnzeige w;
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0.05, Wiedergabeherkunft::Playlist);
        // The time runs out without the event loop seeing it; the hold still
        // keeps a rest.
        uhr.vorstellen(80);
        w.wiedergabePausieren();
        QVERIFY(w.istPausiert());
        QVERIFY(!w.timer(QStringLiteral("standbildTimer"))->isActive());
        QTest::qWait(100);
        QCOMPARE(ende.count(), 0);
        w.wiedergabeFortsetzen();
        QVERIFY(!w.istPausiert());
        QCOMPARE(w.timer(QStringLiteral("standbildTimer"))->interval(), 1);
        QVERIFY(ende.wait(30000));
    }

    void haltenUndFortsetzenBehaeltDenRest()
    {
        PruefAnzeige w;
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QVERIFY(!w.istPausiert());
        w.wiedergabePausieren(); // nothing runs: nothing is held
        QVERIFY(!w.istPausiert());

        TestUhr uhr;
        QTimer* t = w.timer(QStringLiteral("standbildTimer"));
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0.4, Wiedergabeherkunft::Playlist);
        uhr.vorstellen(150);
        w.wiedergabePausieren();
        QVERIFY(w.istPausiert());
        QVERIFY(!t->isActive());
        // However long the hold lasts, the rest stays what it was.
        uhr.vorstellen(400);
        QTest::qWait(50);
        QCOMPARE(ende.count(), 0);
        w.wiedergabeFortsetzen();
        // 150 ms shown, the rest of 250 ms runs after the hold.
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 250);
        QVERIFY(ende.wait(30000));

        // A new content forgets a held rest.
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0.4, Wiedergabeherkunft::Playlist);
        w.wiedergabePausieren();
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        QVERIFY(!w.istPausiert());
        w.wiedergabeFortsetzen();
        QTest::qWait(600);
        QCOMPARE(ende.count(), 1);
    }

    void dreiSeitenMitFuenfSekundenDauernFuenfzehn()
    {
        // Ten times faster: 500 ms per page, 1.5 s for the document.
        PruefAnzeige::zeitrafferSetzen(10);
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QTimer* t = w.timer(QStringLiteral("standbildTimer"));
        QPoint mitte;
        // What each run of the page timer left behind, read right after the
        // window handled it, however late the test gets to look.
        QStringList nachJedemLauf;
        connect(t, &QTimer::timeout, this, [&] {
            const QColor c = w.inhaltspixel(mitte.x(), mitte.y());
            const QString farbe = farbeNahe(c, gruen) ? QStringLiteral("gruen")
                                : farbeNahe(c, blau)  ? QStringLiteral("blau")
                                                      : c.name();
            nachJedemLauf << QStringLiteral("%1 %2 %3").arg(farbe).arg(t->isActive() ? t->interval() : -1).arg(ende.count());
        });
        w.medienobjektAnzeigen(medium(Medientyp::Dokument, dreiSeiten), 5.0, Wiedergabeherkunft::Playlist);
        QCOMPARE(t->interval(), 500);
        QVERIFY(w.dokumentMehrseitigAktiv());
        mitte = QPoint(w.inhalt()->pixmap().width() / 2, w.inhalt()->pixmap().height() / 2);
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), rot));
        // Each page gets the whole page time again; the end comes only after
        // the third page's time.
        QVERIFY(ende.wait(30000));
        QCOMPARE(nachJedemLauf, (QStringList{QStringLiteral("gruen 500 0"), QStringLiteral("blau 500 0"),
                                             QStringLiteral("blau -1 1")}));
        QTest::qWait(100);
        QCOMPARE(ende.count(), 1);
        // The last page stays after the end.
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), blau));
        QVERIFY(w.dokumentMehrseitigAktiv());
    }

    void angehalteneSeiteBehaeltIhreRestzeit()
    {
        PruefAnzeige::zeitrafferSetzen(10);
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        TestUhr uhr;
        QTimer* t = w.timer(QStringLiteral("standbildTimer"));
        // "1 s" of page 2 shown (100 ms at ten times the speed), then held:
        // done in the page timer's own turn, so page 3 cannot come first.
        bool gehalten = false;
        connect(t, &QTimer::timeout, this, [&] {
            if (gehalten)
                return;
            gehalten = true;
            uhr.vorstellen(100);
            w.wiedergabePausieren();
        });
        w.medienobjektAnzeigen(medium(Medientyp::Dokument, dreiSeiten), 5.0, Wiedergabeherkunft::Playlist);
        const QPoint mitte(w.inhalt()->pixmap().width() / 2, w.inhalt()->pixmap().height() / 2);
        QTRY_VERIFY(w.istPausiert());
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), gruen));
        QVERIFY(!t->isActive());
        uhr.vorstellen(200);
        w.wiedergabeFortsetzen();
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), gruen));
        QCOMPARE(t->interval(), 400);
        QVERIFY(ende.wait(30000));
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), blau));
    }

    void dokumentarten_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("konvertiert");
        QTest::addColumn<bool>("seiten");

        QTest::newRow("pdf") << QStringLiteral("drei.pdf") << QString() << true;
        QTest::newRow("pptx mit pdf") << QStringLiteral("vortrag.pptx") << QStringLiteral("drei.pdf") << true;
        QTest::newRow("PPTX in Grossbuchstaben") << QStringLiteral("VORTRAG2.PPTX") << QStringLiteral("drei.pdf")
                                                 << true;
        QTest::newRow("pptx ohne pdf") << QStringLiteral("vortrag.pptx") << QString() << false;
        QTest::newRow("pptx, pdf fehlt") << QStringLiteral("vortrag.pptx") << QStringLiteral("weg.pdf") << false;
        QTest::newRow("pdf fehlt") << QStringLiteral("fehlt.pdf") << QString() << false;
        QTest::newRow("anderes Dokument") << QStringLiteral("brief.docx") << QString() << false;
        QTest::newRow("kaputtes pdf") << QStringLiteral("kaputt.pdf") << QString() << false;
    }

    void dokumentarten()
    {
        QFETCH(QString, datei);
        QFETCH(QString, konvertiert);
        QFETCH(bool, seiten);
        PruefAnzeige w;
        liveSchalten(w);
        MediaObject o = medium(Medientyp::Dokument, pfad(datei), QStringLiteral("Gemeindebrief"));
        if (!konvertiert.isEmpty())
            o.konvertierteDateiPfad = pfad(konvertiert);
        w.medienobjektAnzeigen(o, 5.0, Wiedergabeherkunft::Playlist);

        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        // The display time applies to the placeholder too.
        QCOMPARE(w.timer(QStringLiteral("standbildTimer"))->interval(), 5000);
        QVERIFY(w.timer(QStringLiteral("standbildTimer"))->isActive());
        QCOMPARE(w.dokumentMehrseitigAktiv(), seiten);
        if (seiten) {
            const QPixmap p = w.inhalt()->pixmap();
            // An A4 page fitted into 1920 x 1080: the full height.
            QCOMPARE(p.height(), 1080);
            QCOMPARE(p.width(), qRound(595.0 * 1080.0 / 842.0));
            QVERIFY(farbeNahe(w.inhaltspixel(p.width() / 2, p.height() / 2), rot));
            // Unpainted paper is white, not the black of the window.
            QVERIFY(farbeNahe(w.inhaltspixel(10, 10), Qt::white, 0));
            QVERIFY(w.inhalt()->text().isEmpty());
        } else {
            QCOMPARE(w.inhalt()->text(), QStringLiteral("Gemeindebrief"));
            QVERIFY(w.inhalt()->pixmap().isNull());
            QCOMPARE(w.inhalt()->styleSheet(),
                     QStringLiteral("background-color: black; color: white; font-size: 24px;"));
        }
    }

    void dokumentBlaettern()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Dokument, dreiSeiten), 0, Wiedergabeherkunft::Playlist);
        const QPoint mitte(w.inhalt()->pixmap().width() / 2, w.inhalt()->pixmap().height() / 2);
        w.dokumentVorherigeSeite(); // nothing before the first page
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), rot));
        w.dokumentNaechsteSeite();
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), gruen));
        // Without a display time paging starts no timer.
        QVERIFY(!w.timer(QStringLiteral("standbildTimer"))->isActive());
        w.dokumentNaechsteSeite();
        w.dokumentNaechsteSeite(); // already on the last page
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), blau));
        QVERIFY(w.dokumentMehrseitigAktiv());
        w.dokumentVorherigeSeite();
        QVERIFY(farbeNahe(w.inhaltspixel(mitte.x(), mitte.y()), gruen));

        // With a display time every page turn starts the page's full time:
        // 300 ms into page 1, the turn leaves the whole 5 s for page 2, as a
        // hold right after it shows.
        {
            TestUhr uhr;
            w.medienobjektAnzeigen(medium(Medientyp::Dokument, dreiSeiten), 5.0, Wiedergabeherkunft::Playlist);
            uhr.vorstellen(300);
            w.dokumentNaechsteSeite();
            w.wiedergabePausieren();
            w.wiedergabeFortsetzen();
            QCOMPARE(w.timer(QStringLiteral("standbildTimer"))->interval(), 5000);
        }

        // The standard state ends the document.
        w.standardzustandAnzeigen();
        QVERIFY(!w.dokumentMehrseitigAktiv());
        w.dokumentNaechsteSeite();
        QVERIFY(w.inhalt()->pixmap().isNull());
    }

    // Every way of taking a document off the projector ends it, clearing
    // and closing as much as other content: no page is left to turn, by hand
    // or by its display time, and nothing names it any more (after a
    // database reset the control window clears the picture, and "next" must
    // not bring back a page of the document gone).
    void dokumentEndetMitJedemStopp_data()
    {
        QTest::addColumn<QString>("stopp");
        QTest::newRow("Standardzustand") << QStringLiteral("standardzustand");
        QTest::newRow("leeren") << QStringLiteral("leeren");
        QTest::newRow("schwarz") << QStringLiteral("schwarz");
        QTest::newRow("schliessen") << QStringLiteral("schliessen");
        QTest::newRow("Vermeldung") << QStringLiteral("vermeldung");
        QTest::newRow("Bild") << QStringLiteral("bild");
    }

    void dokumentEndetMitJedemStopp()
    {
        QFETCH(QString, stopp);
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Dokument, dreiSeiten), 5.0, Wiedergabeherkunft::Playlist);
        QVERIFY(w.dokumentMehrseitigAktiv());
        if (stopp == QLatin1String("standardzustand"))
            w.standardzustandAnzeigen();
        else if (stopp == QLatin1String("leeren"))
            w.leeren();
        else if (stopp == QLatin1String("schwarz"))
            w.schwarzSchalten();
        else if (stopp == QLatin1String("schliessen"))
            QVERIFY(w.close());
        else if (stopp == QLatin1String("vermeldung"))
            w.vermeldungAnzeigen(QStringLiteral("Kollekte"), 0, QString());
        else
            w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);

        QSignalSpy seite(&w, &DisplayWindow::dokumentSeiteGewechselt);
        const qint64 bildDanach = w.inhalt()->pixmap().cacheKey();
        QVERIFY(!w.dokumentMehrseitigAktiv());
        QVERIFY(!w.projektor().dokumentAktiv());
        QCOMPARE(w.dokumentSeitenAnzahl(), 0);
        QVERIFY(w.dokumentDatei().isEmpty());
        QVERIFY(w.dokumentSeitenbild().isNull());
        QVERIFY(!w.timer(QStringLiteral("standbildTimer"))->isActive());
        w.dokumentNaechsteSeite();
        w.dokumentVorherigeSeite();
        QCOMPARE(seite.count(), 0);
        QCOMPARE(w.inhalt()->pixmap().cacheKey(), bildDanach);
    }

    // Whatever replaces the standard state takes its background picture with
    // it: cleared, blacked out or closed the window stays black at a new
    // size, and a still shown after it stays the still.
    void nachDemStandardzustandKeinHintergrundBeimGroessenwechsel_data()
    {
        QTest::addColumn<QString>("danach");
        QTest::newRow("leeren") << QStringLiteral("leeren");
        QTest::newRow("schwarz") << QStringLiteral("schwarz");
        QTest::newRow("schliessen") << QStringLiteral("schliessen");
        QTest::newRow("Bild") << QStringLiteral("bild");
    }

    void nachDemStandardzustandKeinHintergrundBeimGroessenwechsel()
    {
        QFETCH(QString, danach);
        PruefAnzeige w;
        w.resize(800, 450);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        QVERIFY(w.zeigtStandardzustand());
        QVERIFY(!w.inhalt()->pixmap().isNull());
        if (danach == QLatin1String("leeren")) {
            w.leeren();
        } else if (danach == QLatin1String("schwarz")) {
            w.schwarzSchalten();
        } else if (danach == QLatin1String("schliessen")) {
            QVERIFY(w.close());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        } else {
            w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Bibliothek);
        }
        const qint64 vorher = w.inhalt()->pixmap().cacheKey();
        QCOMPARE(w.inhalt()->pixmap().isNull(), danach != QLatin1String("bild"));
        w.resize(640, 360);
        QTRY_COMPARE(w.size(), QSize(640, 360));
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QCOMPARE(w.inhalt()->pixmap().cacheKey(), vorher);
        QVERIFY(!w.zeigtStandardzustand());
    }

    void titelPlatzhalterFuerAndereArten_data()
    {
        QTest::addColumn<int>("typ");
        QTest::newRow("webinhalt") << int(Medientyp::Webinhalt);
        QTest::newRow("bibeltext") << int(Medientyp::Bibeltext);
        QTest::newRow("live_quelle") << int(Medientyp::LiveQuelle);
        QTest::newRow("unbekannt") << int(Medientyp::Unbekannt);
    }

    void titelPlatzhalterFuerAndereArten()
    {
        QFETCH(int, typ);
        PruefAnzeige w;
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        w.medienobjektAnzeigen(medium(static_cast<Medientyp>(typ), QStringLiteral("/irgendwo/x"),
                                      QStringLiteral("Psalm 23")),
                               5.0, Wiedergabeherkunft::Playlist);
        QCOMPARE(w.inhalt()->text(), QStringLiteral("Psalm 23"));
        QVERIFY(w.inhalt()->pixmap().isNull());
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        // No display time, whatever was asked.
        QVERIFY(!w.timer(QStringLiteral("standbildTimer"))->isActive());
        QCOMPARE(gewechselt.count(), 2);
        QCOMPARE(gewechselt.at(1).at(0).toString(), QStringLiteral("/irgendwo/x"));
    }

    void standbildWirdEingepasstUndFotografiert()
    {
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Bibliothek);
        QCOMPARE(gewechselt.count(), 1);
        QCOMPARE(gewechselt.at(0).at(0).toString(), bild);
        QCOMPARE(w.inhalt()->pixmap().size(), QSize(1440, 1080));

        // What the audience sees: 400 x 300 scaled to 1440 x 1080, centred
        // between black bars of 240 pixels.
        QScreen* s = bildschirm(bedienplatz);
        QImage foto;
        QTRY_VERIFY((foto = s->grabWindow(w.winId()).toImage(), !foto.isNull()
                     && farbeNahe(foto.pixelColor(600, 270), rot)));
        QCOMPARE(foto.size(), QSize(1920, 1080));
        const struct
        {
            QPoint stelle;
            QColor farbe;
        } proben[] = {
            {{120, 540}, Qt::black}, {{1800, 540}, Qt::black}, {{237, 100}, Qt::black}, {{243, 100}, rot},
            {{600, 270}, rot},       {{1320, 270}, gruen},     {{600, 810}, blau},      {{1320, 810}, gelb},
            {{1676, 1000}, gelb},    {{1683, 1000}, Qt::black},
        };
        for (const auto& p : proben) {
            QVERIFY2(farbeNahe(foto.pixelColor(p.stelle), p.farbe),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(p.stelle.x()).arg(p.stelle.y())
                                    .arg(foto.pixelColor(p.stelle).name())));
        }
    }

    // A photo far larger than the window is read at the size it is shown
    // at; what the audience sees stays the same, turned by the camera's
    // orientation where it has one.
    void grossesFotoPasstHinein_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("gespeichert");
        QTest::addColumn<bool>("gedreht");
        QTest::addColumn<QSize>("angezeigt");
        QTest::addColumn<QList<QColor>>("viertel");
        QTest::newRow("JPEG 3:2") << QStringLiteral("jpg") << QSize(3840, 2560) << false << QSize(1620, 1080)
                                  << QList<QColor>{rot, gruen, blau, gelb};
        QTest::newRow("PNG 4:3") << QStringLiteral("png") << QSize(4000, 3000) << false << QSize(1440, 1080)
                                 << QList<QColor>{rot, gruen, blau, gelb};
        // Turned a quarter clockwise: the left column becomes the top row.
        QTest::newRow("JPEG hochkant gedreht") << QStringLiteral("jpg") << QSize(4000, 3000) << true
                                               << QSize(810, 1080) << QList<QColor>{blau, rot, gelb, gruen};
    }

    void grossesFotoPasstHinein()
    {
        QFETCH(QString, format);
        QFETCH(QSize, gespeichert);
        QFETCH(bool, gedreht);
        QFETCH(QSize, angezeigt);
        QFETCH(QList<QColor>, viertel);
        const QString datei =
                pfad(QStringLiteral("gross_%1.%2").arg(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_'), format));
        QImage quelle(gespeichert, QImage::Format_RGB32);
        {
            QPainter p(&quelle);
            const int w = gespeichert.width() / 2, h = gespeichert.height() / 2;
            p.fillRect(0, 0, w, h, rot);
            p.fillRect(w, 0, w, h, gruen);
            p.fillRect(0, h, w, h, blau);
            p.fillRect(w, h, w, h, gelb);
        }
        QVERIFY(quelle.save(datei));
        if (gedreht)
            QVERIFY(exifVierteldrehungEintragen(datei));
        QCOMPARE(QImageReader(datei).transformation() == QImageIOHandler::TransformationRotate90, gedreht);

        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, datei), 0, Wiedergabeherkunft::Bibliothek);
        const QImage bild = w.inhalt()->pixmap().toImage();
        QCOMPARE(bild.size(), angezeigt);
        const int x1 = angezeigt.width() / 4, x2 = angezeigt.width() * 3 / 4;
        const int y1 = angezeigt.height() / 4, y2 = angezeigt.height() * 3 / 4;
        const QList<QPoint> stellen = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(farbeNahe(bild.pixelColor(stellen.at(i)), viertel.at(i)),
                     qPrintable(QStringLiteral("Viertel %1: %2").arg(i).arg(bild.pixelColor(stellen.at(i)).name())));
    }

    void animationLaeuftInEigenerGroesse()
    {
        if (anim.isEmpty())
            QSKIP("ffmpeg fehlt: keine Animation");
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, anim), 0, Wiedergabeherkunft::Playlist);
        QMovie* m = w.inhalt()->movie();
        QVERIFY(m);
        QCOMPARE(m->state(), QMovie::Running);
        QCOMPARE(m->currentImage().size(), QSize(64, 48));
        const QPointer<QMovie> alt(m);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        QVERIFY(!w.inhalt()->movie());
        QTRY_VERIFY(!alt);
    }

    void fehlendesBildLaesstSchwarz()
    {
        PruefAnzeige w;
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, pfad(QStringLiteral("gibtsnicht.jpg"))), 3,
                               Wiedergabeherkunft::Playlist);
        QVERIFY(w.inhalt()->pixmap().isNull());
        QVERIFY(w.inhalt()->text().isEmpty());
        QVERIFY(w.timer(QStringLiteral("standbildTimer"))->isActive());
    }

    void hintergrundErsetztStandbildSofort()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 5, Wiedergabeherkunft::Playlist);
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        QCOMPARE(gewechselt.count(), 1);
        QVERIFY(gewechselt.at(0).at(0).toString().isEmpty());
        QVERIFY(!w.timer(QStringLiteral("standbildTimer"))->isActive());
        // 160 x 90 fills 1920 x 1080.
        QCOMPARE(w.inhalt()->pixmap().size(), QSize(1920, 1080));
        QVERIFY(farbeNahe(w.inhaltspixel(100, 100), magenta));
        QVERIFY(farbeNahe(w.inhaltspixel(100, 1000), tuerkis));

        // The default object means black.
        w.hintergrundSetzen(MediaObject());
        QVERIFY(w.inhalt()->pixmap().isNull());
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
    }

    // A background stored while something else is on screen waits for the
    // next standard state; only a standard state on screen takes it at once.
    void hintergrundHinterlegenLaesstGezeigtesStehen_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<bool>("sofort");
        QTest::newRow("standardzustand") << 0 << true;
        QTest::newRow("standbild") << 1 << false;
        QTest::newRow("schwarz") << 2 << false;
        QTest::newRow("noch nie gezeigt") << 3 << false;
    }

    void hintergrundHinterlegenLaesstGezeigtesStehen()
    {
        QFETCH(int, vorher);
        QFETCH(bool, sofort);
        PruefAnzeige w;
        if (vorher != 3)
            liveSchalten(w);
        if (vorher == 1)
            w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        else if (vorher == 2)
            w.schwarzSchalten();
        QCOMPARE(w.zeigtStandardzustand(), sofort);
        const qint64 bildVorher = w.inhalt()->pixmap().cacheKey();

        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        w.hintergrundHinterlegen(medium(Medientyp::Standbild, hintergrundBild));
        QCOMPARE(gewechselt.count(), sofort ? 1 : 0);
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        if (sofort) {
            QVERIFY(farbeNahe(w.inhaltspixel(100, 100), magenta));
        } else {
            QCOMPARE(w.inhalt()->pixmap().cacheKey(), bildVorher);
            QCOMPARE(w.inhalt()->pixmap().isNull(), vorher != 1);
        }

        // Whatever was shown, the next standard state has the new background.
        if (vorher == 3)
            liveSchalten(w);
        else
            w.standardzustandAnzeigen();
        QVERIFY(w.zeigtStandardzustand());
        QVERIFY(farbeNahe(w.inhaltspixel(100, 100), magenta));
    }

    void hintergrundVideoLaeuftImStandardzustand()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy seitenwechsel(&w, &DisplayWindow::zeitAnzeigeBeendet);
        // The window never waits for the framework's set-up; the test does.
        QVERIFY(Medienrahmen::abwarten());
        w.hintergrundSetzen(medium(Medientyp::Video, hintergrundClip));
        QCOMPARE(w.seite(), QStringLiteral("hintergrundVideo"));
        QCOMPARE(seitenwechsel.count(), 1);
        auto* hp = w.findChild<Medienspieler*>(QStringLiteral("hintergrundPlayer"));
        QVERIFY(hp);
        QCOMPARE(hp->loops(), int(Medienspieler::Infinite));
        // Its output comes once the sound device has answered, and joins a
        // running video only with the next one; it is always muted.
        QVERIFY(!hp->audioOutput() || hp->audioOutput()->isMuted());
        // It does not end: the 0.5 s clip starts over and still plays.
        qint64 weitesteStelle = 0;
        bool vonVorn = false;
        connect(hp, &Medienspieler::positionChanged, this, [&](qint64 stelle) {
            vonVorn = vonVorn || stelle + 100 < weitesteStelle;
            weitesteStelle = qMax(weitesteStelle, stelle);
        });
        QTRY_VERIFY_WITH_TIMEOUT(vonVorn, 20000);
        QCOMPARE(hp->playbackState(), Medienspieler::PlayingState);
        QVERIFY(!w.wiedergabeAktiv());

        w.hintergrundSetzen(MediaObject());
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QCOMPARE(seitenwechsel.count(), 2);
        QCOMPARE(hp->playbackState(), Medienspieler::StoppedState);
    }

    void hintergrundWartetAufDasEndeDesVideos()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy fortschritt(&w, &DisplayWindow::wiedergabeFortschrittGeaendert);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        // The background arrives in the player's own turn of starting to
        // play, however short the clip and however busy the machine.
        // The window never waits for the framework's set-up; the test does.
        QVERIFY(Medienrahmen::abwarten());
        w.medienBereitstellen();
        auto* p = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        int wechselBeimSetzen = -1;
        bool spielteNachDemSetzen = false;
        connect(p, &Medienspieler::playbackStateChanged, this, [&](Medienspieler::PlaybackState zustand) {
            if (zustand != Medienspieler::PlayingState || wechselBeimSetzen >= 0)
                return;
            const int vorher = gewechselt.count();
            w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
            wechselBeimSetzen = gewechselt.count() - vorher;
            spielteNachDemSetzen = w.wiedergabeAktiv();
        });
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        QVERIFY(ende.wait(30000));
        QCOMPARE(wechselBeimSetzen, 0);
        QVERIFY(spielteNachDemSetzen);
        // Progress came with the duration while the video played (on a slow
        // machine the first report may still precede the known duration).
        QVERIFY(!fortschritt.isEmpty());
        QVERIFY(std::any_of(fortschritt.cbegin(), fortschritt.cend(), [](const QList<QVariant>& f) {
            return f.at(1).toLongLong() > 0 && f.at(2).toBool();
        }));
        QTRY_COMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(farbeNahe(w.inhaltspixel(100, 100), magenta));
        QCOMPARE(fortschritt.last(), (QList<QVariant>{qint64(0), qint64(0), false}));
    }

    void videoErscheintMitErstemBild()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        // The previous picture stays as a still until the first frame. The
        // surface, a window of its own that no widget covers, is out of
        // sight meanwhile.
        QCOMPARE(w.seite(), QStringLiteral("videoSeite"));
        QVideoWidget* flaeche = w.videoFlaeche();
        QVERIFY(flaeche);
        QVERIFY(!flaeche->isVisible());
        QVERIFY(w.standbildSichtbar());
        QCOMPARE(w.standbild()->geometry(), QRect(0, 0, 1920, 1080));
        QVERIFY(farbeNahe(w.standbild()->pixmap().toImage().pixelColor(300, 100), rot));
        QVERIFY(farbeNahe(w.standbild()->pixmap().toImage().pixelColor(1600, 1000), gelb));
        QTRY_VERIFY_WITH_TIMEOUT(!w.standbildSichtbar(), 20000);
        QCOMPARE(w.sichtbareVideoFlaeche(), flaeche);
        // 320 x 240 fitted into 1920 x 1080 and centred.
        QCOMPARE(flaeche->geometry(), QRect(240, 0, 1440, 1080));
        const QImage bild = flaeche->videoSink()->videoFrame().toImage();
        QVERIFY(!bild.isNull());
        QVERIFY(farbeNahe(bild.pixelColor(bild.width() / 2, bild.height() / 2), rot, 40));
        QVERIFY(w.inhalt()->pixmap().isNull());

        // Stopping leaves no last frame behind; the player keeps its surface,
        // which keeps its renderer for the next video.
        const QPointer<QVideoWidget> benutzt(flaeche);
        w.wiedergabeStoppen();
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(benutzt);
        QVERIFY(!flaeche->videoSink()->videoFrame().isValid());
        QCOMPARE(w.seiteNamens(QStringLiteral("videoSeite"))->findChildren<QVideoWidget*>().count(), 1);
    }

    // A new frame is drawn by its surface alone: the pages and the window
    // behind it are not painted again. At 4K, filling each of them black
    // under every frame cost the GUI thread more than drawing the frame.
    void neuesVideobildMaltNurDieFlaeche_data()
    {
        QTest::addColumn<bool>("hintergrund");
        QTest::newRow("Video") << false;
        QTest::newRow("Hintergrundvideo") << true;
    }

    void neuesVideobildMaltNurDieFlaeche()
    {
        brauchtClips();
        QFETCH(bool, hintergrund);
        PruefAnzeige w;
        liveSchalten(w);
        QVERIFY(Medienrahmen::abwarten());
        QWidget* flaeche = nullptr;
        if (hintergrund) {
            w.hintergrundSetzen(medium(Medientyp::Video, hintergrundClip));
            flaeche = w.seiteNamens(QStringLiteral("hintergrundVideo"));
        } else {
            w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
            QTRY_VERIFY_WITH_TIMEOUT(!w.standbildSichtbar(), 20000);
            flaeche = w.sichtbareVideoFlaeche();
        }
        QVERIFY(qobject_cast<Videobildflaeche*>(flaeche));
        auto* senke = static_cast<Videobildflaeche*>(flaeche)->videoSink();
        QTRY_VERIFY_WITH_TIMEOUT(senke->videoFrame().isValid(), 20000);
        QVERIFY(flaeche->isVisible());
        // What was due to be drawn before is drawn now, at once: no event
        // runs between this and the repaint below.
        w.repaint();

        struct Maler : QObject
        {
            QMap<QString, int> gemalt;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++gemalt[o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                       : o->objectName()];
                return false;
            }
        } maler;
        w.installEventFilter(&maler);
        for (QWidget* kind : w.findChildren<QWidget*>())
            kind->installEventFilter(&maler);
        flaeche->repaint();
        QCOMPARE(maler.gemalt.value(flaeche->objectName()), 1);
        maler.gemalt.remove(flaeche->objectName());
        QCOMPARE(maler.gemalt, (QMap<QString, int>{}));
    }

    // A picture followed by a video: the picture stays in front, never
    // blanked, until the video's first frame is in its sink.
    void bildBleibtBisZumErstenVideobild()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        QTRY_VERIFY(!w.inhalt()->pixmap().isNull());

        // Whenever the still goes, the surface behind it must have a frame.
        struct Beobachter : QObject
        {
            PruefAnzeige* anzeige = nullptr;
            int verborgen = 0;
            int ohneBild = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() != QEvent::Hide)
                    return false;
                ++verborgen;
                QVideoWidget* f = anzeige->sichtbareVideoFlaeche();
                if (!f || !f->videoSink() || !f->videoSink()->videoFrame().isValid())
                    ++ohneBild;
                return false;
            }
        } beobachter;
        beobachter.anzeige = &w;
        w.standbild()->installEventFilter(&beobachter);
        QSignalSpy seitenwechsel(w.findChild<QStackedWidget*>(QStringLiteral("seiten")), &QStackedWidget::currentChanged);

        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(seitenwechsel.count(), 1);
        QCOMPARE(w.seite(), QStringLiteral("videoSeite"));
        QVERIFY(w.standbildSichtbar());
        const QImage still = w.standbild()->pixmap().toImage();
        QVERIFY(farbeNahe(still.pixelColor(300, 100), rot));
        QVERIFY(farbeNahe(still.pixelColor(1600, 100), gruen));
        QTRY_VERIFY_WITH_TIMEOUT(beobachter.verborgen > 0, 20000);
        QCOMPARE(beobachter.ohneBild, 0);
        QCOMPARE(seitenwechsel.count(), 1);
        w.standbild()->removeEventFilter(&beobachter);
        w.wiedergabeStoppen();
    }

    // The still in front of a new video is what the window last put on the
    // screen: taking it paints neither a page nor the surface again (which
    // read a 4K frame a second time on the GUI thread at every step from
    // clip to clip), and it shows the picture or the frame that stood. It
    // covers the page and is drawn alone.
    void standbildVorVideoOhneNeuesMalen_data()
    {
        QTest::addColumn<bool>("videoDavor");
        QTest::newRow("Bild davor") << false;
        QTest::newRow("Video davor") << true;
    }

    void standbildVorVideoOhneNeuesMalen()
    {
        brauchtClips();
        QFETCH(bool, videoDavor);
        PruefAnzeige w;
        liveSchalten(w);
        QVERIFY(Medienrahmen::abwarten());
        if (videoDavor) {
            w.medienobjektAnzeigen(medium(Medientyp::Video, langesVideo), 0, Wiedergabeherkunft::Playlist);
            QTRY_VERIFY_WITH_TIMEOUT(!w.standbildSichtbar(), 20000);
            QVERIFY(w.sichtbareVideoFlaeche());
        } else {
            w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
            QTRY_VERIFY(!w.inhalt()->pixmap().isNull());
        }
        // What was due to be drawn is drawn now; no event runs between this
        // and the change below.
        w.repaint();
        struct Maler : QObject
        {
            QStringList gemalt;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    gemalt << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                         : o->objectName());
                return false;
            }
        } maler;
        for (QWidget* kind : w.findChildren<QWidget*>())
            kind->installEventFilter(&maler);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(maler.gemalt, QStringList());
        // Drawn, the still covers the page: nothing under it is filled first.
        w.installEventFilter(&maler);
        w.repaint();
        w.removeEventFilter(&maler);
        for (QWidget* kind : w.findChildren<QWidget*>())
            kind->removeEventFilter(&maler);
        QCOMPARE(maler.gemalt, QStringList{QStringLiteral("videoStandbild")});
        QVERIFY(w.standbildSichtbar());
        const QImage still = w.standbild()->pixmap().toImage();
        QCOMPARE(still.size(), QSize(1920, 1080));
        if (videoDavor) {
            // 320 x 240 fitted into 1920 x 1080 and centred, black beside it.
            QVERIFY(farbeNahe(still.pixelColor(960, 540), blau, 40));
            QVERIFY(farbeNahe(still.pixelColor(100, 540), QColor(Qt::black)));
        } else {
            QVERIFY(farbeNahe(still.pixelColor(300, 100), rot));
            QVERIFY(farbeNahe(still.pixelColor(1600, 100), gruen));
        }
        w.wiedergabeStoppen();
    }

    void inhaltsoperationBrichtWartendesVideoAb()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        // The video never comes: the player is stopped, nothing waits for a
        // frame and neither watch runs.
        QCOMPARE(w.findChild<Medienspieler*>(QStringLiteral("player"))->playbackState(), Medienspieler::StoppedState);
        QVERIFY(!w.timer(QStringLiteral("erstbildWaechter"))->isActive());
        QVERIFY(!w.timer(QStringLiteral("erstbildFrist"))->isActive());
        QVERIFY(!w.standbildSichtbar());
        QCoreApplication::processEvents();
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QCOMPARE(w.inhalt()->pixmap().size(), QSize(1440, 1080));
        QCOMPARE(w.seiteNamens(QStringLiteral("videoSeite"))->findChildren<QVideoWidget*>().count(), 1);
    }

    // A video whose first frame is late: the picture before it stays, also
    // past the watchdog, until the frame or the deadline.
    void videoOhneBildBehaeltDasBildDavor()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QTimer* waechter = w.timer(QStringLiteral("erstbildWaechter"));
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(w.seite(), QStringLiteral("videoSeite"));
        QVERIFY(waechter->isActive());
        QCOMPARE(waechter->interval(), DisplayWindow::erstbildWartezeitMs);
        QVERIFY(farbeNahe(w.standbild()->pixmap().toImage().pixelColor(300, 100), rot));
        // Before any frame could come.
        ablaufenLassen(waechter);
        const QImage still = w.standbild()->pixmap().toImage();
        QCOMPARE(still.size(), QSize(1920, 1080));
        QVERIFY(farbeNahe(still.pixelColor(300, 100), rot));
        QVERIFY(w.standbildSichtbar());
        QVERIFY(!w.videoFlaeche()->isVisible());
        QVERIFY(w.timer(QStringLiteral("erstbildFrist"))->isActive());
        QCOMPARE(ende.count(), 0);
        w.wiedergabeStoppen();
    }

    // A video that cannot be played ends like one at its end, and says why:
    // broken content, a missing file, or no frame within the wait. A file
    // that is there is tried a second time first, and that is said too.
    void videoDasNichtSpieltEndetMitGrund_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("fristMs");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QString>("ersterGrund");
        // Broken content: the reason is the framework's, whichever report
        // comes first.
        QTest::newRow("kaputt") << QStringLiteral("kaputt") << 0 << QString() << QStringLiteral("*");
        QTest::newRow("fehlt") << QStringLiteral("fehlt") << 0 << QString() << QString();
        QTest::newRow("ohne Bild") << QStringLiteral("ohne Bild") << 4000
                                   << QStringLiteral("Nach 4 Sekunden ist noch kein Videobild da. Auch der zweite "
                                                     "Versuch ist gescheitert.")
                                   << QStringLiteral("Nach 4 Sekunden ist noch kein Videobild da.");
    }

    void videoDasNichtSpieltEndetMitGrund()
    {
        QFETCH(QString, datei);
        QFETCH(int, fristMs);
        QFETCH(QString, grund);
        QFETCH(QString, ersterGrund);
        const bool ohneBild = datei == QLatin1String("ohne Bild");
        if (ohneBild)
            brauchtClips();
        const QString pfadDerDatei = datei == QLatin1String("kaputt") ? kaputtesVideo
                                   : datei == QLatin1String("fehlt")  ? pfad(QStringLiteral("gibtsnicht.mp4"))
                                                                      : video;
        PruefAnzeige::erstbildFristSetzen(fristMs);
        PruefAnzeige w;
        liveSchalten(w);
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        QStringList folge;
        connect(&w, &DisplayWindow::inhaltBeendet, this, [&] { folge << QStringLiteral("ende"); });
        connect(&w, &DisplayWindow::wiedergabeFehlgeschlagen, this,
                [&](const QString& d, const QString& g) { folge << d << g; });
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy wiederholt(&w, &DisplayWindow::wiedergabeWiederholt);
        w.medienobjektAnzeigen(medium(Medientyp::Video, pfadDerDatei), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(w.timer(QStringLiteral("erstbildFrist"))->interval(), fristMs > 0 ? fristMs : 10000);
        // Never from inside the content operation.
        QVERIFY(folge.isEmpty());
        // A playable video whose wait runs out before its first frame, on
        // its first and on its second try.
        if (ohneBild) {
            ablaufenLassen(w.timer(QStringLiteral("erstbildFrist")));
            QCOMPARE(wiederholt.count(), 1);
            QVERIFY(folge.isEmpty());
            QVERIFY(w.standbildSichtbar());
            ablaufenLassen(w.timer(QStringLiteral("erstbildFrist")));
        }
        QVERIFY(!fehlschlag.isEmpty() || fehlschlag.wait(30000));
        if (ersterGrund.isEmpty()) {
            QCOMPARE(wiederholt.count(), 0);
        } else {
            QCOMPARE(wiederholt.count(), 1);
            QCOMPARE(wiederholt.at(0).at(0).toString(), pfadDerDatei);
            const QString erster = wiederholt.at(0).at(1).toString();
            QVERIFY(!erster.isEmpty());
            if (ersterGrund != QLatin1String("*"))
                QCOMPARE(erster, ersterGrund);
            QVERIFY(lmvZeilen.contains(
                QStringLiteral("[LMV] Anzeigefenster: Wiedergabe wird noch einmal versucht (%1 ab 0 ms): %2")
                    .arg(pfadDerDatei, erster)));
            QVERIFY(folge.at(2).endsWith(QStringLiteral(" Auch der zweite Versuch ist gescheitert.")));
        }
        QCOMPARE(folge.size(), 3);
        QCOMPARE(folge.at(0), QStringLiteral("ende"));
        QCOMPARE(folge.at(1), pfadDerDatei);
        if (!grund.isEmpty())
            QCOMPARE(folge.at(2), grund);
        QVERIFY(!folge.at(2).isEmpty());
        QVERIFY(!w.standbildSichtbar());
        QVERIFY(!w.timer(QStringLiteral("erstbildFrist"))->isActive());
        // Nothing follows: the background comes back after the check.
        QTRY_COMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(farbeNahe(w.inhaltspixel(100, 100), magenta));
        QCOMPARE(fehlschlag.count(), 1);
    }

    // The stream of a video never waits for the GUI thread: with the GUI
    // thread held from the call on, the stream starts, is negotiated and
    // brings its first frame all the same (before, a held GUI thread broke
    // the stream or lost its only frame, and a paused video stayed black).
    // Once the GUI thread runs again, the frame is on the surface and the
    // video plays. The first video and a second one, on a fresh window each.
    void videostromWartetNichtAufDieOberflaeche_data()
    {
        QTest::addColumn<int>("videos");
        QTest::newRow("erstes Video") << 1;
        QTest::newRow("zweites Video") << 2;
    }

    void videostromWartetNichtAufDieOberflaeche()
    {
        brauchtClips();
        QFETCH(int, videos);
        PruefAnzeige w;
        liveSchalten(w);
        // The window never waits for the framework's set-up; the test does.
        QVERIFY(Medienrahmen::abwarten());
        w.medienBereitstellen();
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QVERIFY(ablauf && ablauf->senke());
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy wiederholt(&w, &DisplayWindow::wiedergabeWiederholt);
        for (int i = 0; i < videos; ++i) {
            // Set on the stream's side, whatever thread that is.
            auto angekommen = std::make_shared<std::atomic<bool>>(false);
            const auto verbindung = connect(
                ablauf->senke(), &QVideoSink::videoFrameChanged, ablauf->senke(),
                [angekommen](const QVideoFrame& bild) {
                    if (bild.isValid())
                        angekommen->store(true);
                },
                Qt::DirectConnection);
            w.medienobjektAnzeigen(medium(Medientyp::Video, langesVideo), 0,
                                   Wiedergabeherkunft::Playlist);
            // The GUI thread handles nothing until the stream has its frame;
            // a stream waiting for it would never get one.
            QElapsedTimer grenze;
            grenze.start();
            while (!angekommen->load() && grenze.elapsed() < 60000)
                QThread::msleep(5);
            disconnect(verbindung);
            QVERIFY2(angekommen->load(), "kein Bild, solange die Oberfläche nicht antwortet");
            QTRY_VERIFY_WITH_TIMEOUT(!w.standbildSichtbar(), 20000);
            QCOMPARE(ablauf->zustand(), Videoablauf::Zustand::Spielt);
            QVERIFY(w.sichtbareVideoFlaeche()->videoSink()->videoFrame().isValid());
        }
        QCOMPARE(fehlschlag.count(), 0);
        QCOMPARE(wiederholt.count(), 0);
        w.wiedergabeStoppen();
    }

    // The media framework may still report on a broken file after it
    // failed; the next video must play to its end all the same.
    void nachKaputtemVideoSpieltDasNaechste()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        connect(&w, &DisplayWindow::inhaltBeendet, this, [&] {
            if (ende.count() == 1)
                w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        });
        w.medienobjektAnzeigen(medium(Medientyp::Video, kaputtesVideo), 0, Wiedergabeherkunft::Playlist);
        QTRY_VERIFY_WITH_TIMEOUT(ende.count() >= 2, 30000);
        QCOMPARE(fehlschlag.count(), 1);
        QCOMPARE(fehlschlag.at(0).at(0).toString(), kaputtesVideo);
        QVERIFY(lmvZeilen.contains(QStringLiteral(
            "[LMV] Anzeigefenster: Medienende erreicht (Herkunft=0, Schalter=AUS, Schleife erlaubt=nein)")));
    }

    // An error reported while the video plays on (as a missing sound device
    // causes) fails it only when no progress follows within the wait; a
    // stream that stands is given again from the position it had reached,
    // and fails only when that breaks as well.
    void fehlerWaehrendDerWiedergabe_data()
    {
        QTest::addColumn<bool>("stockt");
        QTest::newRow("laeuft weiter") << false;
        QTest::newRow("stockt") << true;
    }

    void fehlerWaehrendDerWiedergabe()
    {
        brauchtClips();
        QFETCH(bool, stockt);
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        // The window never waits for the framework's set-up; the test does.
        QVERIFY(Medienrahmen::abwarten());
        w.medienBereitstellen();
        auto* p = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QTimer* frist = w.timer(QStringLiteral("erstbildFrist"));
        QSignalSpy wiederholt(&w, &DisplayWindow::wiedergabeWiederholt);
        bool wiederholtSeit = false;
        w.medienobjektAnzeigen(medium(Medientyp::Video, langesVideo), 0, Wiedergabeherkunft::Playlist);
        QTRY_VERIFY_WITH_TIMEOUT(!w.standbildSichtbar(), 20000);
        QVERIFY(!frist->isActive());
        // Some way into the clip, so that its position can be told apart
        // from a new start.
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QTRY_VERIFY_WITH_TIMEOUT(ablauf->letztePosition() >= 3000, 30000);
        emit p->errorOccurred(Medienspieler::ResourceError, QStringLiteral("Internal data stream error."));
        QTRY_VERIFY(frist->isActive());
        QCOMPARE(fehlschlag.count(), 0);
        // The operator reads the program's words; the framework's go to the log.
        const QString grund = QStringLiteral("Die Wiedergabe brach ab.");
        if (stockt) {
            const qint64 stelle = ablauf->letztePosition();
            QVERIFY(stelle >= 3000);
            // The first report past the first second after the new start.
            qint64 ersteStelle = -1;
            connect(p, &Medienspieler::positionChanged, this, [&](qint64 position) {
                if (ersteStelle < 0 && position >= 1000 && wiederholtSeit)
                    ersteStelle = position;
            });
            wiederholtSeit = true;
            ablaufenLassen(frist);
            // Given once more, from where it stood.
            QCOMPARE(wiederholt.count(), 1);
            QCOMPARE(wiederholt.at(0), (QList<QVariant>{langesVideo, grund}));
            QVERIFY(lmvZeilen.contains(
                QStringLiteral("[LMV] Anzeigefenster: Wiedergabe wird noch einmal versucht (%1 ab %2 ms): %3")
                    .arg(langesVideo)
                    .arg(stelle)
                    .arg(grund)));
            QCOMPARE(fehlschlag.count(), 0);
            QVERIFY(frist->isActive());
            QTRY_VERIFY_WITH_TIMEOUT(p->position() > stelle + 200, 30000);
            QVERIFY2(ersteStelle >= stelle - 100,
                     qPrintable(QStringLiteral("%1 statt %2").arg(ersteStelle).arg(stelle)));
            QVERIFY(!frist->isActive());
            QCOMPARE(ende.count(), 0);
            // The second break counts.
            emit p->errorOccurred(Medienspieler::ResourceError, QStringLiteral("Internal data stream error."));
            QTRY_VERIFY(frist->isActive());
            ablaufenLassen(frist);
            QVERIFY(!fehlschlag.isEmpty() || fehlschlag.wait(30000));
            QCOMPARE(fehlschlag.at(0).at(1).toString(),
                     grund + QStringLiteral(" Auch der zweite Versuch ist gescheitert."));
            QCOMPARE(ende.count(), 1);
            QCOMPARE(wiederholt.count(), 1);
        } else {
            // The medium goes on: its progress keeps the wait from running out.
            QSignalSpy weiter(p, &Medienspieler::positionChanged);
            QVERIFY(weiter.wait(30000));
            QVERIFY(frist->isActive());
            QCOMPARE(fehlschlag.count(), 0);
            QCOMPARE(ende.count(), 0);
        }
        w.wiedergabeStoppen();
    }

    void bibliotheksvideoOhneWiederholungEndet()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        // The background returns only through the after-video check, which
        // starts with the end signal and gives receivers 250 ms to follow.
        QTimer* nachlauf = w.timer(QStringLiteral("nachlaufTimer"));
        QSignalSpy nachlaufAbgelaufen(nachlauf, &QTimer::timeout);
        bool nachlaufBeimEnde = false;
        int nachlaufIntervall = 0;
        QString seiteBeimEnde;
        connect(&w, &DisplayWindow::inhaltBeendet, this, [&] {
            nachlaufBeimEnde = nachlauf->isActive();
            nachlaufIntervall = nachlauf->interval();
            seiteBeimEnde = w.seite();
        });
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.wiederholenSetzen(false, Wiedergabeherkunft::Bibliothek);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(ende.wait(30000));
        QCOMPARE(lmvZeilen,
                 QStringList{QStringLiteral(
                     "[LMV] Anzeigefenster: Medienende erreicht (Herkunft=3, Schalter=AUS, Schleife erlaubt=nein)")});
        QCOMPARE(seiteBeimEnde, QStringLiteral("videoSeite"));
        QVERIFY(nachlaufBeimEnde);
        QCOMPARE(nachlaufIntervall, 250);
        QTRY_COMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QCOMPARE(nachlaufAbgelaufen.count(), 1);
        QVERIFY(farbeNahe(w.inhaltspixel(100, 100), magenta));
        QCOMPARE(ende.count(), 1);
    }

    void schleifeNachHerkunftUndSchalter_data()
    {
        QTest::addColumn<int>("herkunft");
        QTest::addColumn<bool>("bibliothekAn");
        QTest::addColumn<bool>("durchsuchenAn");
        QTest::addColumn<bool>("schleife");
        QTest::addColumn<QString>("zeile");

        const auto B = Wiedergabeherkunft::Bibliothek;
        QTest::newRow("Bibliothek an") << int(B) << true << false << true
                                       << QStringLiteral("Herkunft=3, Schalter=AN, Schleife erlaubt=ja");
        QTest::newRow("Bibliothek, nur Durchsuchen an")
            << int(B) << false << true << false << QStringLiteral("Herkunft=3, Schalter=AUS, Schleife erlaubt=nein");
        QTest::newRow("Notfall immer") << int(Wiedergabeherkunft::Notfall) << false << false << true
                                       << QStringLiteral("Herkunft=4, Schalter=AUS, Schleife erlaubt=ja");
        QTest::newRow("Playlist nie") << int(Wiedergabeherkunft::Playlist) << true << true << false
                                      << QStringLiteral("Herkunft=0, Schalter=AN, Schleife erlaubt=nein");
        QTest::newRow("Diashow nie") << int(Wiedergabeherkunft::OrdnerDiashow) << true << true << false
                                     << QStringLiteral("Herkunft=1, Schalter=AN, Schleife erlaubt=nein");
        QTest::newRow("Durchsuchen an") << int(Wiedergabeherkunft::Durchsuchen) << false << true << true
                                        << QStringLiteral("Herkunft=2, Schalter=AN, Schleife erlaubt=ja");
    }

    void schleifeNachHerkunftUndSchalter()
    {
        brauchtClips();
        QFETCH(int, herkunft);
        QFETCH(bool, bibliothekAn);
        QFETCH(bool, durchsuchenAn);
        QFETCH(bool, schleife);
        QFETCH(QString, zeile);
        PruefAnzeige w;
        liveSchalten(w);
        w.wiederholenSetzen(bibliothekAn, Wiedergabeherkunft::Bibliothek);
        // Every origin but the library sets the browser's switch.
        w.wiederholenSetzen(durchsuchenAn, Wiedergabeherkunft::Playlist);
        QCOMPARE(w.wiederholt(Wiedergabeherkunft::Bibliothek), bibliothekAn);
        QCOMPARE(w.wiederholt(Wiedergabeherkunft::Durchsuchen), durchsuchenAn);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, static_cast<Wiedergabeherkunft>(herkunft));
        const QString erwartet = QStringLiteral("[LMV] Anzeigefenster: Medienende erreicht (%1)").arg(zeile);
        if (schleife) {
            QTRY_VERIFY_WITH_TIMEOUT(lmvZeilen.size() >= 2, 10000);
            QCOMPARE(lmvZeilen.at(0), erwartet);
            QCOMPARE(ende.count(), 0);
            QCOMPARE(w.seite(), QStringLiteral("videoSeite"));
        } else {
            QVERIFY(ende.wait(30000));
            QCOMPARE(lmvZeilen, QStringList{erwartet});
        }
        w.wiedergabeStoppen();
    }

    void tonZeigtDasStandardbild()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        QSignalSpy fortschritt(&w, &DisplayWindow::wiedergabeFortschrittGeaendert);
        w.medienobjektAnzeigen(medium(Medientyp::Audio, ton), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(gewechselt.count(), 2);
        QCOMPARE(gewechselt.at(0).at(0).toString(), ton);
        QVERIFY(gewechselt.at(1).at(0).toString().isEmpty());
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(farbeNahe(w.inhaltspixel(100, 100), magenta));
        QCOMPARE(w.schleifenAmMedium(), 1);

        // Stopping ends the progress reports once.
        fortschritt.clear();
        w.wiedergabeStoppen();
        w.wiedergabeStoppen();
        QCOMPARE(fortschritt.count(), 1);
        QCOMPARE(fortschritt.at(0), (QList<QVariant>{qint64(0), qint64(0), false}));
    }

    void spulenBleibtImMedium()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.wiederholenSetzen(true, Wiedergabeherkunft::Bibliothek);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Bibliothek);
        QTRY_VERIFY(w.wiedergabeDauerMs() > 0);
        w.wiedergabePausieren();
        QVERIFY(w.istPausiert());
        w.wiedergabePositionSetzen(-5);
        QTRY_COMPARE(w.wiedergabePositionMs(), qint64(0));
        w.wiedergabePositionSetzen(w.wiedergabeDauerMs() + 5000);
        QTRY_COMPARE(w.wiedergabePositionMs(), w.wiedergabeDauerMs());
        w.wiedergabeStoppen();
    }

    void lautstaerke_data()
    {
        QTest::addColumn<int>("gesetzt");
        QTest::addColumn<int>("gelesen");
        QTest::newRow("37") << 37 << 37;
        QTest::newRow("zu laut") << 150 << 100;
        QTest::newRow("negativ") << -5 << 0;
    }

    void lautstaerke()
    {
        QFETCH(int, gesetzt);
        QFETCH(int, gelesen);
        PruefAnzeige w;
        w.lautstaerkeSetzen(gesetzt);
        QCOMPARE(w.lautstaerke(), gelesen);
    }

    void begleitTon_data()
    {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<int>("grundwert"); // -1: not set
        QTest::addColumn<double>("lautstaerke");
        QTest::newRow("Faktor 2 wird 1") << 2.0 << -1 << 0.8;
        QTest::newRow("halber Faktor") << 0.5 << -1 << 0.4;
        QTest::newRow("nan wird 0") << std::nan("") << -1 << 0.0;
        QTest::newRow("Grundwert 50") << 1.0 << 50 << 0.5;
        QTest::newRow("Grundwert zu hoch") << 0.5 << 300 << 0.5;
    }

    void begleitTon()
    {
        QFETCH(double, faktor);
        QFETCH(int, grundwert);
        QFETCH(double, lautstaerke);
        PruefAnzeige w;
        if (grundwert >= 0)
            w.begleitTonLautstaerkeSetzen(grundwert);
        w.begleitTonAbspielen(bild, faktor); // any file: only the volume is checked
        // The output comes once the sound device has answered.
        QTRY_VERIFY(w.findChild<QAudioOutput*>(QStringLiteral("begleitTonAusgabe")));
        auto* ausgabe = w.findChild<QAudioOutput*>(QStringLiteral("begleitTonAusgabe"));
        QVERIFY(qAbs(ausgabe->volume() - lautstaerke) < 0.001);
        // The main player is not touched.
        QCOMPARE(w.lautstaerke(), 100);
    }

    // Everything that shows no video or sound leaves the media framework
    // unstarted: no player, audio output or video surface exists after it,
    // and the queries answer as for a player that holds nothing. The first
    // video makes them all, with what was set meanwhile, and plays.
    void medienEntstehenErstMitDemErstenMedium()
    {
        brauchtClips();
        PruefAnzeige w;
        const auto medienobjekte = [&w] {
            return w.findChildren<Medienspieler*>().size() + w.findChildren<QAudioOutput*>().size()
                    + w.findChildren<QVideoWidget*>().size();
        };
        QCOMPARE(medienobjekte(), 0);
        liveSchalten(w);
        w.lautstaerkeSetzen(40);
        w.begleitTonLautstaerkeSetzen(60);
        w.wiederholenSetzen(true, Wiedergabeherkunft::Bibliothek);
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 0);
        w.textFlaechenanteilSetzen(80);
        w.blackScreenBildSetzen(hintergrundBild);
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        w.standardzustandAnzeigen();

        VersAnzeige vers;
        vers.werkKuerzel = QStringLiteral("LUT");
        vers.buchname = QStringLiteral("Johannes");
        vers.kapitel = 3;
        vers.verse = {VersEintrag{16, QStringLiteral("Denn also hat Gott die Welt geliebt"), 3}};
        w.versAnzeigen({vers}, -1);
        LiedAbschnittAnzeige lied;
        lied.liedTitel = QStringLiteral("Lobe den Herren");
        lied.text = QStringLiteral("Lobe den Herren, den mächtigen König der Ehren");
        lied.anzahl = 1;
        w.liedAnzeigen(lied, -1);
        w.vermeldungAnzeigen(QStringLiteral("Gemeindefest am Sonntag"), 2, QString());
        w.wiedergabePausieren();
        QVERIFY(w.istPausiert());
        w.wiedergabeFortsetzen();
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        w.medienobjektAnzeigen(medium(Medientyp::Dokument, dreiSeiten), 0, Wiedergabeherkunft::Playlist);
        w.blackScreenUmschalten();
        w.blackScreenUmschalten();
        w.notfallUmschalten(medium(Medientyp::Standbild, bild));
        w.notfallUmschalten(medium(Medientyp::Standbild, bild));
        w.wiedergabePositionSetzen(1000);
        QSignalSpy ausgeblendet(&w, &DisplayWindow::sanftAusgeblendet);
        w.sanftAusblenden(0);
        QVERIFY(ausgeblendet.wait(10000));
        w.schwarzSchalten();
        w.leeren();
        w.wiedergabeStoppen();
        QVERIFY(!w.abbildErzeugen().isNull());

        QVERIFY(!w.wiedergabeAktiv());
        QVERIFY(!w.istPausiert());
        QCOMPARE(w.wiedergabeDauerMs(), qint64(0));
        QCOMPARE(w.wiedergabePositionMs(), qint64(0));
        QCOMPARE(w.schleifenAmMedium(), 1);
        QCOMPARE(w.lautstaerke(), 40);
        QVERIFY(!w.medienBereitgestellt());
        QCOMPARE(medienobjekte(), 0);

        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        QVERIFY(w.medienBereitgestellt());
        QCOMPARE(w.findChildren<Medienspieler*>().size(), 3);
        // The audio outputs come once the sound device has answered.
        QTRY_VERIFY(w.tonBereit());
        auto* ausgabe = w.findChild<QAudioOutput*>(QStringLiteral("audioAusgabe"));
        QVERIFY(ausgabe);
        QVERIFY(qAbs(ausgabe->volume() - 0.4f) < 0.001f);
        QCOMPARE(w.lautstaerke(), 40);
        auto* hp = w.findChild<Medienspieler*>(QStringLiteral("hintergrundPlayer"));
        QVERIFY(hp);
        QCOMPARE(hp->loops(), int(Medienspieler::Infinite));
        QVERIFY(hp->audioOutput()->isMuted());
        // The background video's surface took its page's place.
        auto* seiten = w.findChild<QStackedWidget*>(QStringLiteral("seiten"));
        QCOMPARE(seiten->count(), 11);
        QVERIFY(qobject_cast<QVideoWidget*>(seiten->widget(3)));
        QCOMPARE(seiten->widget(3)->objectName(), QStringLiteral("hintergrundVideo"));
        QCOMPARE(w.findChildren<QWidget*>(QStringLiteral("hintergrundVideo")).size(), 1);

        // The video plays: its first frame replaces the picture before it,
        // and it reaches its end.
        QTRY_VERIFY_WITH_TIMEOUT(!w.standbildSichtbar(), 20000);
        QCOMPARE(w.seite(), QStringLiteral("videoSeite"));
        QVERIFY(w.sichtbareVideoFlaeche());
        QVERIFY(!ende.isEmpty() || ende.wait(30000));

        // Made once: a second call adds nothing.
        const qsizetype vorher = medienobjekte();
        w.medienBereitstellen();
        QCOMPARE(medienobjekte(), vorher);
    }

    // The first video of a process. The media framework is warmed up unseen
    // once the players exist, with no player of the window's and no sound
    // device; the video then waits loaded and paused and plays from its
    // first frame on, so that a frame late under load never stands and
    // then jumps ahead. Frames are drawn by the processor on this platform
    // (no graphics renderer under offscreen): that is the path checked
    // here; the projector's real surface is tried on an X server.
    void erstesVideoSpieltAbSeinemErstenBild_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("kurzes Video") << QStringLiteral("video");
        QTest::newRow("langes Video") << QStringLiteral("lang");
    }

    void erstesVideoSpieltAbSeinemErstenBild()
    {
        brauchtClips();
        QFETCH(QString, art);
        PruefAnzeige w;
        liveSchalten(w);
        // The window never waits for the framework's set-up; the test does.
        QVERIFY(Medienrahmen::abwarten());
        w.medienBereitstellen();
        auto* vorlauf = w.findChild<Medienvorlauf*>(QStringLiteral("medienVorlauf"));
        QVERIFY(vorlauf);
        QTRY_VERIFY_WITH_TIMEOUT(Medienvorlauf::erledigt(), 30000);
        QVERIFY(!vorlauf->laeuft());
        QCOMPARE(w.findChildren<Medienspieler*>().size(), 3);

        auto* p = w.findChild<Medienspieler*>(QStringLiteral("player"));
        w.medienobjektAnzeigen(medium(Medientyp::Video, art == QLatin1String("lang") ? langesVideo : video), 0,
                               Wiedergabeherkunft::Playlist);
        QVideoWidget* flaeche = w.videoFlaeche();
        QVERIFY(flaeche && flaeche->videoSink());
        int bilder = 0;
        connect(flaeche->videoSink(), &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& bild) {
            bilder += bild.isValid() ? 1 : 0;
        });
        // The player as the window finds it when the first frame arrives.
        Medienspieler::PlaybackState zustandBeimBild = Medienspieler::StoppedState;
        qint64 stelleBeimBild = -1;
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QVERIFY(ablauf);
        connect(ablauf, &Videoablauf::erstbildDa, this, [&] {
            zustandBeimBild = p->playbackState();
            stelleBeimBild = p->position();
        });
        // Before its frame the video waits; the picture before it stands.
        QVERIFY(w.wiedergabeAktiv());
        QVERIFY(p->playbackState() != Medienspieler::PlayingState);
        QTRY_VERIFY_WITH_TIMEOUT(bilder > 0, 20000);
        // The frame is shown once the check of the file's decoders answered.
        QTRY_VERIFY_WITH_TIMEOUT(stelleBeimBild >= 0, 30000);
        QCOMPARE(zustandBeimBild, Medienspieler::PausedState);
        QVERIFY2(stelleBeimBild < 100, qPrintable(QString::number(stelleBeimBild)));
        // Then the frame is on the projector and the video runs on.
        QTRY_VERIFY(!w.standbildSichtbar());
        QCOMPARE(w.seite(), QStringLiteral("videoSeite"));
        // The short clip may be over by now.
        if (art != QLatin1String("lang")) {
            w.wiedergabeStoppen();
            return;
        }
        QTRY_COMPARE(p->playbackState(), Medienspieler::PlayingState);
        QTRY_VERIFY_WITH_TIMEOUT(bilder > 3, 20000);
        const QImage projektor = w.vorschauBild(QSize(480, 270)).toImage();
        QVERIFY(!projektor.isNull());
        int farbig = 0;
        for (int x = 10; x < projektor.width(); x += 20)
            farbig += projektor.pixelColor(x, projektor.height() / 2).value() > 40 ? 1 : 0;
        QVERIFY2(farbig > 3, "Der Projektor zeigt kein Videobild.");
        w.wiedergabeStoppen();
    }

    // A sound device that never answers (a sound server that takes the
    // connection and never replies, a fallback device stuck on a stale
    // lock) hangs the media framework's first use. It holds nothing: the
    // check runs aside, pictures and text show, the window says once that
    // there is no sound, videos play without it, a sound ends at once with
    // its reason, and a late answer brings the sound after all.
    void tonGeraetOhneAntwortHaeltNichts()
    {
        brauchtClips();
        auto frei = std::make_shared<QSemaphore>();
        Tonpruefung::probeSetzen([frei](int) { frei->acquire(); return Tonpruefung::Antwort::Rechtzeitig; }, 60000,
                                 1);
        {
            PruefAnzeige w;
            liveSchalten(w);
            QSignalSpy stumm(&w, &DisplayWindow::tonNichtVerfuegbar);
            QSignalSpy wieder(&w, &DisplayWindow::tonWiederVerfuegbar);
            w.medienVorbereiten();
            QVERIFY(!w.medienBereitgestellt());
            ablaufenLassen(w.timer(QStringLiteral("tonpruefungFrist")));
            QCOMPARE(stumm.count(), 1);

            w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
            QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
            QVERIFY(farbeNahe(w.inhaltspixel(300, 100), rot));
            w.vermeldungAnzeigen(QStringLiteral("Gemeindefest am Sonntag"), 0, QString());
            QCOMPARE(w.seite(), QStringLiteral("vermeldungSeite"));
            w.begleitTonAbspielen(bild, 1.0);
            QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
            QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);

            // A sound has nothing to play on and says so.
            w.medienobjektAnzeigen(medium(Medientyp::Audio, video, QStringLiteral("Das Lied")), 0,
                                   Wiedergabeherkunft::Playlist);
            QVERIFY(!fehlschlag.isEmpty() || fehlschlag.wait(5000));
            QCOMPARE(fehlschlag.takeFirst().at(1).toString(),
                     QStringLiteral("Ton ist nicht verfügbar: Das Audiogerät antwortet nicht."));
            QCOMPARE(ende.count(), 1);
            ende.clear();

            // A video plays, without sound.
            QVERIFY(w.medienBereitgestellt());
            QVERIFY(!w.tonBereit());
            auto* p = w.findChild<Medienspieler*>(QStringLiteral("player"));
            QVERIFY(p);
            QCOMPARE(p->audioOutput(), nullptr);
            auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
            QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
            w.medienobjektAnzeigen(medium(Medientyp::Video, video, QStringLiteral("Der Film")), 0,
                                   Wiedergabeherkunft::Playlist);
            QVERIFY(erstbild.wait(20000));
            QTRY_COMPARE(w.seite(), QStringLiteral("videoSeite"));
            QVERIFY(fehlschlag.isEmpty());
            w.wiedergabeStoppen();
            QVERIFY(!w.findChild<QAudioOutput*>(QStringLiteral("audioAusgabe")));
            QCOMPARE(stumm.count(), 1);

            // The answer comes late: the check asks again, and the second
            // answer is in time.
            frei->release(2);
            QTRY_VERIFY(w.tonBereit());
            QCOMPARE(wieder.count(), 1);
            QCOMPARE(p->audioOutput(), w.findChild<QAudioOutput*>(QStringLiteral("audioAusgabe")));
            // The sound asked for meanwhile is not played late.
            QVERIFY(!w.findChild<QAudioOutput*>(QStringLiteral("begleitTonAusgabe")));
        }
        tonpruefungSofort();
    }

    // Media shown while the check has not answered yet never wait for it:
    // every call returns with the check still pending, the window's posted
    // work and timer ticks run in order meanwhile, a video plays from its
    // first frame without sound, and a sound entry waits for the answer and
    // starts with it. The operator hears of no missing sound meanwhile.
    void medienVorDerAntwortWartenNicht()
    {
        brauchtClips();
        auto frei = std::make_shared<QSemaphore>();
        Tonpruefung::probeSetzen([frei](int) { frei->acquire(); return Tonpruefung::Antwort::Rechtzeitig; }, 60000,
                                 1);
        {
            PruefAnzeige w;
            liveSchalten(w);
            QSignalSpy stumm(&w, &DisplayWindow::tonNichtVerfuegbar);
            QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
            Gangprobe gang(&w);

            w.medienVorbereiten();
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Laeuft);
            gang.einreihen(1);
            w.medienobjektAnzeigen(medium(Medientyp::Video, video, QStringLiteral("Der Film")), 0,
                                   Wiedergabeherkunft::Playlist);
            // Back without the answer, and without giving up on it.
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Laeuft);
            QVERIFY(w.medienBereitgestellt());
            QVERIFY(!w.tonBereit());
            auto* p = w.findChild<Medienspieler*>(QStringLiteral("player"));
            QVERIFY(p);
            QCOMPARE(p->audioOutput(), nullptr);
            gang.einreihen(2);
            auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
            QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
            QVERIFY(erstbild.wait(20000));
            QTRY_COMPARE(w.seite(), QStringLiteral("videoSeite"));
            QCOMPARE(gang.abgearbeitet, (QList<int>{1, 2}));

            // A sound waits for the answer: neither played nor failed.
            w.medienobjektAnzeigen(medium(Medientyp::Audio, ton, QStringLiteral("Das Lied")), 0,
                                   Wiedergabeherkunft::Playlist);
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Laeuft);
            gang.einreihen(3);
            const int takteVorher = gang.takte;
            QTRY_COMPARE(gang.abgearbeitet, (QList<int>{1, 2, 3}));
            QTRY_VERIFY(gang.takte > takteVorher);
            QCOMPARE(ablauf->zustand(), Videoablauf::Zustand::Leerlauf);
            QVERIFY(fehlschlag.isEmpty());
            QCOMPARE(stumm.count(), 0);
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Laeuft);

            // The answer brings the outputs and starts the waiting sound.
            frei->release();
            QTRY_VERIFY(w.tonBereit());
            QTRY_COMPARE(ablauf->quelle(), ton);
            QVERIFY(ablauf->zustand() != Videoablauf::Zustand::Leerlauf);
            QCOMPARE(p->audioOutput(), w.findChild<QAudioOutput*>(QStringLiteral("audioAusgabe")));
            QVERIFY(fehlschlag.isEmpty());
            QCOMPARE(stumm.count(), 0);
            w.wiedergabeStoppen();
        }
        tonpruefungSofort();
    }

    // A sound shown before the check answered, then replaced, is not played
    // when the answer comes; one still waiting when the answer is "no sound"
    // reports why.
    void wartenderTonNachDerAntwort_data()
    {
        QTest::addColumn<bool>("ersetzt");
        QTest::addColumn<bool>("tonKommt");
        QTest::newRow("replaced, then sound") << true << true;
        QTest::newRow("waiting, then no sound") << false << false;
        QTest::newRow("replaced, then no sound") << true << false;
    }

    void wartenderTonNachDerAntwort()
    {
        QFETCH(bool, ersetzt);
        QFETCH(bool, tonKommt);
        brauchtClips();
        auto frei = std::make_shared<QSemaphore>();
        Tonpruefung::probeSetzen([frei](int) { frei->acquire(); return Tonpruefung::Antwort::Rechtzeitig; }, 60000,
                                 1, 1);
        {
            PruefAnzeige w;
            liveSchalten(w);
            QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
            w.medienVorbereiten();
            w.medienobjektAnzeigen(medium(Medientyp::Audio, ton, QStringLiteral("Das Lied")), 0,
                                   Wiedergabeherkunft::Playlist);
            if (ersetzt)
                w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
            auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
            if (tonKommt) {
                frei->release();
                QTRY_VERIFY(w.tonBereit());
            } else {
                ablaufenLassen(w.timer(QStringLiteral("tonpruefungFrist")));
            }
            QCoreApplication::processEvents();
            QCOMPARE(ablauf->zustand(), Videoablauf::Zustand::Leerlauf);
            if (ersetzt) {
                QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
                QVERIFY(farbeNahe(w.inhaltspixel(300, 100), rot));
                QVERIFY(fehlschlag.isEmpty());
            } else {
                QVERIFY(!fehlschlag.isEmpty() || fehlschlag.wait(5000));
                QCOMPARE(fehlschlag.first().at(0).toString(), ton);
                QCOMPARE(fehlschlag.first().at(1).toString(),
                         QStringLiteral("Ton ist nicht verfügbar: Das Audiogerät antwortet nicht."));
            }
            frei->release();
        }
        tonpruefungSofort();
    }

    // A background video and a sound are media as well and make the players
    // on the spot.
    void hintergrundvideoUndTonMachenDiePlayer()
    {
        brauchtClips();
        {
            PruefAnzeige w;
            w.hintergrundSetzen(medium(Medientyp::Video, hintergrundClip));
            QVERIFY(w.medienBereitgestellt());
            QCOMPARE(w.seite(), QStringLiteral("hintergrundVideo"));
            // Loaded, then played from its first frame on.
            QTRY_COMPARE(w.findChild<Medienspieler*>(QStringLiteral("hintergrundPlayer"))->playbackState(),
                         Medienspieler::PlayingState);
        }
        PruefAnzeige w;
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.medienobjektAnzeigen(medium(Medientyp::Audio, ton), 0, Wiedergabeherkunft::Playlist);
        QVERIFY(w.medienBereitgestellt());
        QVERIFY(w.wiedergabeAktiv());
        QVERIFY(!ende.isEmpty() || ende.wait(30000));
    }

    void begleitTonOhnePfadTutNichts()
    {
        PruefAnzeige w;
        w.begleitTonAbspielen(QString(), 1.0);
        QVERIFY(!w.findChild<QAudioOutput*>(QStringLiteral("begleitTonAusgabe")));
    }

    void abbildAufSichtbaremFenster()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0, Wiedergabeherkunft::Playlist);
        bool abweichend = true;
        QImage a = w.abbildErzeugen(0, 0, &abweichend);
        QCOMPARE(a.size(), QSize(1920, 1080));
        QVERIFY(!abweichend);
        QVERIFY(farbeNahe(a.pixelColor(600, 270), rot));

        a = w.abbildErzeugen(3840, 2160, &abweichend);
        QCOMPARE(a.size(), QSize(1920, 1080));
        QVERIFY(abweichend);
        // The picture on screen is not touched.
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(farbeNahe(w.inhaltspixel(360, 270), rot));
    }

    void abbildAufVerborgenemFenster()
    {
        PruefAnzeige w;
        w.resize(800, 600);
        w.hintergrundSetzen(medium(Medientyp::Standbild, hintergrundBild));
        bool abweichend = true;
        const QImage a = w.abbildErzeugen(3840, 2160, &abweichend);
        QVERIFY(!abweichend);
        QCOMPARE(a.size(), QSize(3840, 2160));
        QVERIFY(farbeNahe(a.pixelColor(200, 200), magenta));
        QVERIFY(farbeNahe(a.pixelColor(3600, 2000), tuerkis));
        QCOMPARE(w.size(), QSize(800, 600));
        QVERIFY(!w.isVisible());
    }

    void neuaufbauNurBeiEchterGroessenaenderung()
    {
        PruefAnzeige w;
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(800, 600));

        int aufrufe = 0;
        int fremde = 0;
        w.neuaufbauHinterlegen(nullptr, [&] {
            ++aufrufe;
            // The slide operation registers itself again and a second resize
            // arrives during the rebuild: neither may take effect.
            w.neuaufbauHinterlegen(nullptr, [&] { ++fremde; });
            w.inhaltNeuAufbauenFalls();
        });

        w.inhaltNeuAufbauenFalls(); // size as registered
        QCOMPARE(aufrufe, 0);
        w.resize(900, 600);
        QTRY_COMPARE(aufrufe, 1);
        w.resize(1000, 700);
        QTRY_COMPARE(aufrufe, 2);
        QCOMPARE(fremde, 0);
        w.inhaltNeuAufbauenFalls();
        QCOMPARE(aufrufe, 2);

        // Registered for a page that is not shown: no rebuild.
        w.neuaufbauHinterlegen(w.seiteNamens(QStringLiteral("versSeite")), [&] { ++fremde; });
        w.resize(1100, 700);
        QTRY_COMPARE(w.size(), QSize(1100, 700));
        QTest::qWait(50);
        QCOMPARE(fremde, 0);
    }

    void seitenFolgenDerFenstergroesse()
    {
        PruefAnzeige w;
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A huge picture must not grow the window.
        QImage riesig(5000, 4000, QImage::Format_RGB32);
        riesig.fill(Qt::red);
        const QString gross = pfad(QStringLiteral("riesig.png"));
        QVERIFY(riesig.save(gross));
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, gross), 0, Wiedergabeherkunft::Playlist);
        QTest::qWait(50);
        QCOMPARE(w.size(), QSize(700, 500));
        QCOMPARE(w.seiteNamens(QStringLiteral("versSeite"))->maximumSize(), QSize(700, 500));
        QCOMPARE(w.inhalt()->pixmap().size(), QSize(625, 500));
    }

    void wettbewerbStopptVideoUndAktualisiertDanachNur()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 0, Wiedergabeherkunft::Playlist);
        QTRY_COMPARE(w.seite(), QStringLiteral("videoSeite"));
        QVERIFY(!w.zeigtWettbewerb());

        WettbewerbInfo info;
        info.id = 1;
        info.name = QStringLiteral("Quiz");
        WettbewerbStandEintrag a;
        a.teamId = 7;
        a.name = QStringLiteral("Adler");
        a.punkte = 3;
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        w.wettbewerbAnzeigen(info, {}, {a}, {}, {}, {});
        QCOMPARE(w.seite(), QStringLiteral("wettbewerbSeite"));
        QVERIFY(w.zeigtWettbewerb());
        QVERIFY(!w.wiedergabeAktiv());
        QCOMPARE(gewechselt.count(), 0);

        auto* seite = w.findChild<WettbewerbAnzeigeWidget*>(QStringLiteral("wettbewerbSeite"));
        auto* zeile = seite->zeileVon(7);
        QVERIFY(zeile);
        a.punkte = 5;
        w.wettbewerbAnzeigen(info, {}, {a}, {}, {}, {});
        QCOMPARE(seite->zeileVon(7), zeile);
        QCOMPARE(zeile->eintrag.punkte, 5);
        QVERIFY(zeile->pulsLaeuft());

        w.standardzustandAnzeigen();
        QVERIFY(!w.zeigtWettbewerb());
    }

    // A step of the memory verse replaces whatever runs at once: no
    // transition, no display time, no content report.
    void goldenerVersStopptVideoOhneUebergang()
    {
        brauchtClips();
        PruefAnzeige w;
        liveSchalten(w);
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 3600000);
        w.hintergrundSetzen(medium(Medientyp::Video, hintergrundClip));
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), 5, Wiedergabeherkunft::Playlist);
        QTRY_COMPARE(w.seite(), QStringLiteral("videoSeite"));
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);

        w.goldenenVersAnzeigen(QStringLiteral("Denn also hat Gott die Welt geliebt"), QStringLiteral("Joh 3,16"), 1,
                               QStringLiteral("von_vorn"), false, 9, false);
        QCOMPARE(w.seite(), QStringLiteral("goldenerVersSeite"));
        QVERIFY(!w.wiedergabeAktiv());
        auto* hp = w.findChild<Medienspieler*>(QStringLiteral("hintergrundPlayer"));
        QCOMPARE(hp->playbackState(), Medienspieler::StoppedState);
        QVERIFY(!w.timer(QStringLiteral("standbildTimer"))->isActive());
        QVERIFY(!w.timer(QStringLiteral("nachlaufTimer"))->isActive());
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("uebergangsOverlay"))->isVisible());
        QCOMPARE(gewechselt.count(), 0);

        // Each call draws its own step: step 2 differs from step 1, and step
        // 1 again looks as before.
        auto* seite = w.findChild<GoldenerVersWidget*>(QStringLiteral("goldenerVersSeite"));
        const QImage stufe1 = seite->grab().toImage();
        w.goldenenVersAnzeigen(QStringLiteral("Denn also hat Gott die Welt geliebt"), QStringLiteral("Joh 3,16"), 2,
                               QStringLiteral("von_vorn"), false, 9, false);
        QVERIFY(seite->grab().toImage() != stufe1);
        w.goldenenVersAnzeigen(QStringLiteral("Denn also hat Gott die Welt geliebt"), QStringLiteral("Joh 3,16"), 1,
                               QStringLiteral("von_vorn"), false, 9, false);
        QCOMPARE(seite->grab().toImage(), stufe1);
        QCOMPARE(gewechselt.count(), 0);
        QCOMPARE(ende.count(), 0);
    }

    void tastenWerdenIgnoriert()
    {
        PruefAnzeige w;
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(ende.count() + gewechselt.count(), 0);
    }

    void schliessenHaeltAllesAn()
    {
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 0.2, Wiedergabeherkunft::Playlist);
        w.close();
        QTest::qWait(400);
        QCOMPARE(ende.count(), 0);
        QVERIFY(w.inhalt()->pixmap().isNull());
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstDisplayWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displaywindow.moc"
