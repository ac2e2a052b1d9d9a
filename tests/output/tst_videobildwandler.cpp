// Frames of layouts the program's reader leaves to GStreamer: converted in
// their colour matrix and range at any size, 4:2:2 at 4098 x 2161 among
// them, through the small-picture function that the control window's
// preview, the screen export and the fade-out use, and on the projector's
// video surface. Frames as the media
// framework decodes them come from clips played here; frames Qt lays out
// itself only where its layout holds the rows the format needs.
#include "output/medienspieler.h"
#include "output/videobildflaeche.h"
#include "output/videobildwandler.h"
#include "output/videovorschaubild.h"
#include "support/farbfeldbild.h"
#include "support/testclips.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QUrl>
#include <QVideoSink>
#include <QWidget>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QList<QColor> feldfarben{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255)};

// Four coloured quarters written into a frame of Qt's own layout.
QVideoFrame farbfelder(QVideoFrameFormat::PixelFormat pixel, QVideoFrameFormat::ColorSpace raum,
                       QVideoFrameFormat::ColorRange bereich, QSize groesse)
{
    return farbfeldbild(pixel, raum, bereich, groesse, feldfarben);
}

bool nahe(const QColor& a, const QColor& b, int grenze)
{
    return std::abs(a.red() - b.red()) <= grenze && std::abs(a.green() - b.green()) <= grenze
           && std::abs(a.blue() - b.blue()) <= grenze;
}

// A frame whose every sample differs from its neighbours (chroma per block
// of the layout), so that any pixel taken from another sample shows.
QVideoFrame rauschen(QVideoFrameFormat::PixelFormat pixel, QSize groesse)
{
    QVideoFrame f(QVideoFrameFormat(groesse, pixel));
    if (!f.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    quint32 zufall = 12345;
    const auto naechste = [&zufall] {
        zufall = zufall * 1103515245u + 12345u;
        return uchar(16 + (zufall >> 16) % 220);
    };
    for (int ebene = 0; ebene < f.planeCount(); ++ebene) {
        uchar* p = f.bits(ebene);
        for (qsizetype i = 0; i < f.mappedBytes(ebene); ++i)
            p[i] = naechste();
    }
    f.unmap();
    return f;
}

QString felderPruefen(const QImage& bild)
{
    for (int i = 0; i < 4; ++i) {
        const QPoint mitte(bild.width() * (i % 2 ? 3 : 1) / 4, bild.height() * (i / 2 ? 3 : 1) / 4);
        const QColor ist = bild.pixelColor(mitte);
        if (!nahe(ist, feldfarben.at(i), 6))
            return QStringLiteral("field %1: %2").arg(i).arg(ist.name());
    }
    return QString();
}

// Empty when the frame drawn at its own size is, pixel for pixel, the
// frame drawn twice as large read at every second pixel; else where not.
QString wieVergroessert(const QVideoFrame& f)
{
    QImage eigen(f.size(), QImage::Format_RGB32);
    QImage doppelt(f.size() * 2, QImage::Format_RGB32);
    if (!videobildZeichnen(f, eigen) || !videobildZeichnen(f, doppelt))
        return QStringLiteral("not read");
    for (int y = 0; y < eigen.height(); ++y) {
        const auto* e = reinterpret_cast<const QRgb*>(eigen.constScanLine(y));
        const auto* d = reinterpret_cast<const QRgb*>(doppelt.constScanLine(2 * y));
        for (int x = 0; x < eigen.width(); ++x) {
            if (e[x] != d[2 * x])
                return QStringLiteral("(%1, %2): %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(e[x], 8, 16, QLatin1Char('0'))
                        .arg(d[2 * x], 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

// A clip of 0.4 s as ffmpeg writes it, in BT.709 and limited range.
Testclips::Klipp kurzerKlipp(const QString& kodierer, const QString& format, QSize groesse, Testclips::Muster muster)
{
    Testclips::Klipp k;
    k.kodierer = kodierer;
    k.pixelformat = format;
    k.breite = groesse.width();
    k.hoehe = groesse.height();
    k.muster = muster;
    k.matrix = QStringLiteral("bt709");
    k.bereich = QStringLiteral("tv");
    k.sekunden = 0.4;
    return k;
}

// The first frame the player hands its sink for the file; invalid when
// none came within a minute.
QVideoFrame erstesBild(const QString& pfad)
{
    Medienspieler spieler;
    QVideoSink senke;
    spieler.setVideoOutput(&senke);
    QVideoFrame erstes;
    QObject::connect(&senke, &QVideoSink::videoFrameChanged, &senke, [&erstes](const QVideoFrame& f) {
        if (!erstes.isValid() && f.isValid())
            erstes = f;
    });
    spieler.setSource(QUrl::fromLocalFile(pfad));
    spieler.play();
    if (!QTest::qWaitFor([&erstes] { return erstes.isValid(); }, 60000))
        qWarning("no frame within a minute: %s", qPrintable(pfad));
    spieler.stop();
    return erstes;
}

// One data row per layout and size: columns "pixel" and "groesse".
void lagenMalGroessen(const QList<QPair<const char*, QVideoFrameFormat::PixelFormat>>& lagen, const QList<QSize>& groessen)
{
    QTest::addColumn<int>("pixel");
    QTest::addColumn<QSize>("groesse");
    for (const auto& lage : lagen)
        for (const QSize& g : groessen)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 x %3").arg(QLatin1String(lage.first)).arg(g.width()).arg(g.height())))
                << int(lage.second) << g;
}

// A sibling that paints its rectangle itself, over whatever lies below.
class Aufgemalt : public QWidget
{
public:
    Aufgemalt(const QColor& farbe, QWidget* eltern) : QWidget(eltern), farbe(farbe) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), farbe); }

private:
    QColor farbe;
};

} // namespace

class TstVideobildwandler : public QObject
{
    Q_OBJECT

private slots:
    void wandeln_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("raum");
        QTest::addColumn<int>("bereich");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QSize>("ziel");
        const int bt601 = QVideoFrameFormat::ColorSpace_BT601, bt709 = QVideoFrameFormat::ColorSpace_BT709;
        const int video = QVideoFrameFormat::ColorRange_Video, voll = QVideoFrameFormat::ColorRange_Full;
        const QSize klein(64, 48);
        QTest::newRow("P010") << int(QVideoFrameFormat::Format_P010) << bt709 << video << klein << klein;
        QTest::newRow("P010, larger") << int(QVideoFrameFormat::Format_P010) << bt601 << video << klein << QSize(100, 75);
        QTest::newRow("P016, full") << int(QVideoFrameFormat::Format_P016) << bt601 << voll << klein << QSize(16, 12);
        QTest::newRow("AYUV") << int(QVideoFrameFormat::Format_AYUV) << bt601 << video << klein << QSize(16, 12);
        QTest::newRow("AYUV, odd") << int(QVideoFrameFormat::Format_AYUV) << bt709 << voll << QSize(853, 481) << QSize(13, 7);
    }

    void wandeln()
    {
        QFETCH(int, pixel);
        QFETCH(int, raum);
        QFETCH(int, bereich);
        QFETCH(QSize, groesse);
        QFETCH(QSize, ziel);
        const QVideoFrame f = farbfelder(QVideoFrameFormat::PixelFormat(pixel), QVideoFrameFormat::ColorSpace(raum),
                                         QVideoFrameFormat::ColorRange(bereich), groesse);
        QVERIFY(f.isValid());
        const QImage bild = videobildWandeln(f, ziel);
        QCOMPARE(bild.size(), ziel);
        QCOMPARE(bild.format(), QImage::Format_RGB32);
        if (ziel.width() >= 16) {
            const QString fehler = felderPruefen(bild);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
        // The small-picture function takes the same way for these layouts.
        const QImage klein = videobildVerkleinern(f, ziel);
        QCOMPARE(klein.size(), ziel);
        if (ziel.width() >= 16)
            QVERIFY(felderPruefen(klein).isEmpty());
    }

    // The first frame of each clip as the media framework decodes it for
    // the output (planar 4:2:2, 10-bit as P010, 4:4:4 as AYUV, odd sizes),
    // drawn small as the control window's preview draws it.
    void abgespielt_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("kodierer");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("groesse");
        const auto x264 = QStringLiteral("libx264");
        QTest::newRow("H.264 4:2:2") << QStringLiteral("a.mp4") << x264 << QStringLiteral("yuv422p") << QSize(320, 240);
        QTest::newRow("H.264 4:2:2 4098x2161") << QStringLiteral("b.mp4") << x264 << QStringLiteral("yuv422p") << QSize(4098, 2161);
        QTest::newRow("HEVC 10-bit") << QStringLiteral("c.mp4") << QStringLiteral("libx265") << QStringLiteral("yuv420p10le")
                                     << QSize(320, 240);
        QTest::newRow("H.264 4:4:4 odd") << QStringLiteral("d.mkv") << x264 << QStringLiteral("yuv444p") << QSize(321, 241);
        QTest::newRow("VP9 853x480") << QStringLiteral("e.webm") << QStringLiteral("libvpx-vp9") << QStringLiteral("yuv420p")
                                     << QSize(853, 480);
    }

    void abgespielt()
    {
        QFETCH(QString, datei);
        QFETCH(QString, kodierer);
        QFETCH(QString, format);
        QFETCH(QSize, groesse);
        if (!Testclips::kodiererVorhanden(kodierer))
            QSKIP("ffmpeg kann diesen Clip nicht schreiben");
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(datei);
        QVERIFY(Testclips::schreiben(pfad, kurzerKlipp(kodierer, format, groesse, Testclips::Muster::Viertel)));
        const QVideoFrame erstes = erstesBild(pfad);
        QVERIFY(erstes.isValid());
        const QSize ziel = groesse.scaled(160, 160, Qt::KeepAspectRatio);
        const QImage klein = videobildVerkleinern(erstes, ziel);
        QCOMPARE(klein.size(), ziel);
        QString fehler = felderPruefen(klein);
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("format %1, %2").arg(int(erstes.pixelFormat())).arg(fehler)));

        // The projector's surface draws it too, in the frame's shape.
        Videobildflaeche flaeche;
        flaeche.resize(ziel);
        flaeche.videoSink()->setVideoFrame(erstes);
        fehler = felderPruefen(flaeche.grab().toImage());
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("surface: %1").arg(fehler)));
    }

    // Qt 6.4 lays out its own planar 4:2:2 and 10-bit 4:2:0 frames with
    // fewer bytes than their rows need (what made its own conversion read
    // past them): such a frame gives nothing, it is never read beyond.
    void ebenenZuKlein_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::newRow("4:2:2 planar") << int(QVideoFrameFormat::Format_YUV422P);
        QTest::newRow("4:2:0 10-bit") << int(QVideoFrameFormat::Format_YUV420P10);
    }
    void ebenenZuKlein()
    {
        QFETCH(int, pixel);
        QVideoFrame f(QVideoFrameFormat(QSize(4098, 2161), QVideoFrameFormat::PixelFormat(pixel)));
        QVERIFY(f.isValid());
        QVERIFY(videobildWandeln(f, QSize(64, 36)).isNull());
    }

    // Packed 4:2:2 of an odd width: its last pixel takes the chroma of the
    // whole last pair, which lies beyond twice the width in each row.
    // Read in full, the last column keeps its colour.
    void ungeradeBreiteGepackt_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("YUY2 17 x 9") << int(QVideoFrameFormat::Format_YUYV) << QSize(17, 9);
        QTest::newRow("UYVY 17 x 9") << int(QVideoFrameFormat::Format_UYVY) << QSize(17, 9);
        QTest::newRow("YUY2 5 x 3") << int(QVideoFrameFormat::Format_YUYV) << QSize(5, 3);
        QTest::newRow("UYVY 321 x 241") << int(QVideoFrameFormat::Format_UYVY) << QSize(321, 241);
        QTest::newRow("YUY2 even, 16 x 8") << int(QVideoFrameFormat::Format_YUYV) << QSize(16, 8);
    }

    void ungeradeBreiteGepackt()
    {
        QFETCH(int, pixel);
        QFETCH(QSize, groesse);
        // Red on the right (its V sample far from any other here): the last
        // column must show it, top and bottom, and no colour of a V sample
        // left unset.
        const QList<QColor> farben{QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 0, 0)};
        const QVideoFrame f = farbfeldbild(QVideoFrameFormat::PixelFormat(pixel), QVideoFrameFormat::ColorSpace_BT709,
                                           QVideoFrameFormat::ColorRange_Video, groesse, farben);
        QVERIFY(f.isValid());
        const QImage bild = videobildWandeln(f, groesse);
        QCOMPARE(bild.size(), groesse);
        const int rechts = groesse.width() - 1;
        for (const int y : {0, groesse.height() - 1}) {
            const QColor ist = bild.pixelColor(rechts, y);
            QVERIFY2(nahe(ist, QColor(255, 0, 0), 8), qPrintable(QStringLiteral("(%1, %2): %3").arg(rechts).arg(y).arg(ist.name())));
        }
    }

    // Frames of every layout, at odd and tiny sizes, exactly as Qt lays
    // them out (some of its planes hold fewer bytes than their rows need),
    // through every way a frame is drawn: each gives the picture of its
    // fields or nothing, and none is read past its planes (the sanitizer
    // build stops at the first such read).
    void querDurchAlleLagen_data()
    {
        const QList<QPair<const char*, QVideoFrameFormat::PixelFormat>> lagen{
            {"I420", QVideoFrameFormat::Format_YUV420P}, {"YV12", QVideoFrameFormat::Format_YV12},
            {"NV12", QVideoFrameFormat::Format_NV12},    {"NV21", QVideoFrameFormat::Format_NV21},
            {"YUY2", QVideoFrameFormat::Format_YUYV},    {"UYVY", QVideoFrameFormat::Format_UYVY},
            {"Y42B", QVideoFrameFormat::Format_YUV422P}, {"P010", QVideoFrameFormat::Format_P010},
            {"I420 10", QVideoFrameFormat::Format_YUV420P10}, {"AYUV", QVideoFrameFormat::Format_AYUV},
            {"Y8", QVideoFrameFormat::Format_Y8},        {"Y16", QVideoFrameFormat::Format_Y16},
            {"BGRX", QVideoFrameFormat::Format_BGRX8888}, {"RGBA", QVideoFrameFormat::Format_RGBA8888},
        };
        const QList<QSize> groessen{QSize(17, 9), QSize(5, 3), QSize(3, 2), QSize(16, 8), QSize(2, 2)};
        lagenMalGroessen(lagen, groessen);
    }

    void querDurchAlleLagen()
    {
        QFETCH(int, pixel);
        QFETCH(QSize, groesse);
        const auto format = QVideoFrameFormat::PixelFormat(pixel);
        QVideoFrame f = farbfeldbild(format, QVideoFrameFormat::ColorSpace_BT709, QVideoFrameFormat::ColorRange_Video,
                                     groesse, feldfarben);
        if (!f.isValid())
            f = QVideoFrame(QVideoFrameFormat(groesse, format));
        QVERIFY(f.isValid());
        for (const QSize& ziel : {groesse, groesse * 3, QSize(1, 1)}) {
            const QImage gewandelt = videobildWandeln(f, ziel);
            QVERIFY(gewandelt.isNull() || gewandelt.size() == ziel);
            QImage gezeichnet(ziel, QImage::Format_RGB32);
            videobildZeichnen(f, gezeichnet);
            const QImage dargestellt = videobildDarstellen(f, ziel);
            QVERIFY(dargestellt.isNull() || dargestellt.size() == ziel);
        }
        // Enlarged so that each field is many pixels wide, a picture that
        // came out shows its fields.
        const QImage gross = videobildDarstellen(f, groesse * 8);
        if (!gross.isNull() && groesse.width() >= 4 && groesse.height() >= 4
            && QVideoFrameFormat::imageFormatFromPixelFormat(format) == QImage::Format_Invalid
            && format != QVideoFrameFormat::Format_Y8 && format != QVideoFrameFormat::Format_Y16) {
            const QString fehler = felderPruefen(gross);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
    }

    // At its own size a frame of half-width chroma gives every pixel the
    // colour of its own luma sample and its own chroma sample, as it has
    // when drawn twice as large, pixel for pixel: planar and interleaved,
    // 8 bits and 10 or 16 (rounded alike), each component in its place, odd
    // widths and the end of a row alike. Noise shows any sample taken from
    // a neighbour, and fills the bits a 10-bit sample leaves free.
    void eigeneGroesseWieVergroessert_data()
    {
        const QList<QPair<const char*, QVideoFrameFormat::PixelFormat>> lagen{
            {"I420", QVideoFrameFormat::Format_YUV420P}, {"YV12", QVideoFrameFormat::Format_YV12},
            {"NV12", QVideoFrameFormat::Format_NV12},    {"NV21", QVideoFrameFormat::Format_NV21},
            {"P010", QVideoFrameFormat::Format_P010},    {"P016", QVideoFrameFormat::Format_P016},
        };
        const QList<QSize> groessen{QSize(2, 2),  QSize(16, 4), QSize(18, 6),  QSize(32, 2),
                                    QSize(34, 8), QSize(48, 4), QSize(1922, 4)};
        lagenMalGroessen(lagen, groessen);
    }

    void eigeneGroesseWieVergroessert()
    {
        QFETCH(int, pixel);
        QFETCH(QSize, groesse);
        const QVideoFrame f = rauschen(QVideoFrameFormat::PixelFormat(pixel), groesse);
        QVERIFY(f.isValid());
        const QString fehler = wieVergroessert(f);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // The same for frames as the media framework hands them to the
    // projector: a phone's full-HD H.264 and 10-bit HEVC clips and odd
    // sizes, decoded into the program's own frames.
    void eigeneGroesseAbgespielt_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("kodierer");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("groesse");
        const auto x264 = QStringLiteral("libx264");
        const auto achtBit = QStringLiteral("yuv420p");
        const auto zehnBit = QStringLiteral("yuv420p10le");
        QTest::newRow("phone, 1920 x 1080") << QStringLiteral("a.mp4") << x264 << achtBit << QSize(1920, 1080);
        QTest::newRow("portrait, 1080 x 1920") << QStringLiteral("b.mov") << x264 << achtBit << QSize(1080, 1920);
        QTest::newRow("VP9, 853 x 480") << QStringLiteral("c.webm") << QStringLiteral("libvpx-vp9") << achtBit
                                        << QSize(853, 480);
        QTest::newRow("phone HEVC 10-bit, 1920 x 1080")
            << QStringLiteral("d.mp4") << QStringLiteral("libx265") << zehnBit << QSize(1920, 1080);
        QTest::newRow("VP9 10-bit, 854 x 480")
            << QStringLiteral("e.webm") << QStringLiteral("libvpx-vp9") << zehnBit << QSize(854, 480);
    }

    void eigeneGroesseAbgespielt()
    {
        QFETCH(QString, datei);
        QFETCH(QString, kodierer);
        QFETCH(QString, format);
        QFETCH(QSize, groesse);
        if (!Testclips::kodiererVorhanden(kodierer))
            QSKIP("ffmpeg kann diesen Clip nicht schreiben");
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(datei);
        QVERIFY(Testclips::schreiben(pfad, kurzerKlipp(kodierer, format, groesse, Testclips::Muster::Testbild)));
        const QVideoFrame erstes = erstesBild(pfad);
        QVERIFY(erstes.isValid());
        const QString fehler = wieVergroessert(erstes);
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("format %1: %2").arg(int(erstes.pixelFormat())).arg(fehler)));
    }

    // Enlarged on the projector's surface (a full-HD clip on a 4K
    // projector), a frame looks as the reader draws it at that size, turned
    // and in its pixel shape alike: at whole factors pixel for pixel; at
    // others every pixel is an unblended sample the reader puts at most one
    // pixel away. Layouts the reader blends when enlarging stay blended.
    void flaecheVergroessert_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QSize>("faktor");  // enlarged by width / height
        QTest::addColumn<int>("drehung");
        QTest::addColumn<int>("pixelBreite");
        const int i420 = QVideoFrameFormat::Format_YUV420P, nv12 = QVideoFrameFormat::Format_NV12;
        const int rgb = QVideoFrameFormat::Format_BGRX8888;
        QTest::newRow("4:2:0 twice") << i420 << QSize(2, 1) << 0 << 1;
        QTest::newRow("NV12 twice") << nv12 << QSize(2, 1) << 0 << 1;
        QTest::newRow("NV12 three times") << nv12 << QSize(3, 1) << 0 << 1;
        QTest::newRow("NV12 one and a half") << nv12 << QSize(3, 2) << 0 << 1;
        QTest::newRow("RGB twice") << rgb << QSize(2, 1) << 0 << 1;
        QTest::newRow("RGB one and a half") << rgb << QSize(3, 2) << 0 << 1;
        QTest::newRow("4:2:0 twice, turned 90") << i420 << QSize(2, 1) << 90 << 1;
        QTest::newRow("4:2:0 twice, 64:45") << i420 << QSize(2, 1) << 0 << 64;
    }

    void flaecheVergroessert()
    {
        QFETCH(int, pixel);
        QFETCH(QSize, faktor);
        QFETCH(int, drehung);
        QFETCH(int, pixelBreite);
        const QVideoFrame f = rauschen(QVideoFrameFormat::PixelFormat(pixel), QSize(96, 64));
        QVERIFY(f.isValid());
        Bilddarstellung d;
        d.ausrichtungBekannt = true;
        d.drehung = drehung;
        d.pixelBreite = pixelBreite;
        d.pixelHoehe = pixelBreite == 1 ? 1 : 45;
        const QSize eigen = videobildAnzeigegroesse(f, d);
        const QSize ziel = eigen * faktor.width() / faktor.height();
        const QImage erwartet = videobildDarstellen(f, ziel, d);
        QCOMPARE(erwartet.size(), ziel);

        Videobildflaeche flaeche;
        flaeche.resize(ziel);
        flaeche.darstellungSetzen(d);
        flaeche.videoSink()->setVideoFrame(f);
        const QImage gezeigt = flaeche.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt.size(), ziel);
        const bool ganz = faktor.height() == 1 && pixelBreite == 1;
        const int nah = ganz ? 0 : 1;
        const auto getroffen = [&](int x, int y) {
            for (int dy = -nah; dy <= nah; ++dy) {
                for (int dx = -nah; dx <= nah; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    if (erwartet.rect().contains(p) && nahe(gezeigt.pixelColor(x, y), erwartet.pixelColor(p), 2))
                        return true;
                }
            }
            return false;
        };
        int abweichend = 0;
        QPoint erste(-1, -1);
        for (int y = 0; y < ziel.height(); ++y) {
            for (int x = 0; x < ziel.width(); ++x) {
                if (!getroffen(x, y)) {
                    if (!abweichend++)
                        erste = QPoint(x, y);
                }
            }
        }
        QVERIFY2(abweichend == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ, first at %3,%4")
                                                     .arg(abweichend)
                                                     .arg(ziel.width() * ziel.height())
                                                     .arg(erste.x())
                                                     .arg(erste.y())));
    }

    // A turned or mirrored stream's frame is turned into the picture shown
    // before (handed back for the next frame) and read into the caller's
    // picture for reading: no fresh memory for every frame (33 MB at 4K,
    // faulted in page by page), and the picture exactly as Qt turns it.
    //
    // The turn goes four pixels by four, in tiles, strip by strip of the
    // rows read: sizes that are no multiple of four, larger than a tile,
    // and enlarged by three (rows repeated across a strip's edge) or drawn
    // smaller (blended) meet their edges.
    void gedrehtInDenVorrat_data()
    {
        QTest::addColumn<int>("drehung");
        QTest::addColumn<bool>("gespiegelt");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QSize>("gespeichert");
        QTest::addColumn<QSize>("faktor");  // drawn at width / height of its size
        const int i420 = QVideoFrameFormat::Format_YUV420P, rgb = QVideoFrameFormat::Format_BGRX8888;
        const struct
        {
            int pixel;
            QSize groesse;
            QSize faktor;
        } faelle[] = {{i420, QSize(96, 64), QSize(1, 1)},
                      {i420, QSize(150, 70), QSize(1, 1)},
                      {rgb, QSize(133, 67), QSize(1, 1)},
                      {i420, QSize(96, 64), QSize(3, 1)},
                      {i420, QSize(150, 70), QSize(2, 3)}};
        for (const auto& fall : faelle)
            for (const int drehung : {0, 90, 180, 270})
                for (const bool gespiegelt : {false, true})
                    QTest::addRow("%dx%d times %d/%d, %d%s", fall.groesse.width(), fall.groesse.height(),
                                  fall.faktor.width(), fall.faktor.height(), drehung, gespiegelt ? ", mirrored" : "")
                        << drehung << gespiegelt << fall.pixel << fall.groesse << fall.faktor;
    }
    void gedrehtInDenVorrat()
    {
        QFETCH(int, drehung);
        QFETCH(bool, gespiegelt);
        QFETCH(int, pixel);
        QFETCH(QSize, gespeichert);
        QFETCH(QSize, faktor);
        const QVideoFrame f = rauschen(QVideoFrameFormat::PixelFormat(pixel), gespeichert);
        QVERIFY(f.isValid());
        Bilddarstellung d;
        d.ausrichtungBekannt = true;
        d.drehung = drehung;
        d.gespiegelt = gespiegelt;
        const QSize groesse = videobildAnzeigegroesse(f, d) * faktor.width() / faktor.height();
        Bilddarstellung aufrecht;
        aufrecht.ausrichtungBekannt = true;
        QImage erwartet = videobildDarstellen(f, drehung % 180 ? groesse.transposed() : groesse, aufrecht);
        if (gespiegelt)
            erwartet = erwartet.mirrored(true, false);
        if (drehung)
            erwartet = erwartet.transformed(QTransform().rotate(drehung));
        erwartet = erwartet.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(erwartet.size(), groesse);

        // The first picture handed back may be laid out anew for a turned
        // stream (its rows on cache lines); from then on each picture shown
        // is drawn into again.
        const bool drehen = drehung || gespiegelt;
        QImage zwischen;
        QImage vorrat(groesse, QImage::Format_RGB32);
        for (int runde = 0; runde < 3; ++runde) {
            const uchar* platz = vorrat.constBits();
            const uchar* gelesen = zwischen.constBits();
            QImage bild = videobildDarstellen(f, groesse, d, std::move(vorrat), &zwischen);
            QCOMPARE(bild, erwartet);
            if (runde > 0 || !drehen)
                QVERIFY2(bild.constBits() == platz, "not drawn into the picture handed back");
            if (runde > 0 && drehen)
                QVERIFY2(zwischen.constBits() == gelesen, "read into fresh memory");
            vorrat = std::move(bild);
        }
    }

    // A frame that fills the surface at its own size, seen as it is
    // stored, is read straight into the window's pixels, not into a
    // picture of its own that is then copied: what the window shows is
    // what the copy showed, pixel for pixel, at the surface's place, within
    // the region being drawn only (a surface partly repainted, an overlay
    // on top), in either format of a window's memory. Frames that do not
    // fit so, and painters that scale, take the copy.
    void insFensterGelesen_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<QRect>("teil");  // in the surface; null: all of it
        QTest::addColumn<int>("drehung");  // 360: mirrored, 1: 64:45 pixels
        QTest::addColumn<bool>("argb");
        QTest::addColumn<qreal>("massstab");
        const int i420 = QVideoFrameFormat::Format_YUV420P, nv12 = QVideoFrameFormat::Format_NV12;
        const int yv12 = QVideoFrameFormat::Format_YV12, nv21 = QVideoFrameFormat::Format_NV21;
        const QSize hd(64, 36);
        QTest::newRow("4:2:0 filling") << i420 << hd << hd << QRect() << 0 << false << 1.0;
        QTest::newRow("NV12 odd size") << nv12 << QSize(101, 57) << QSize(101, 57) << QRect() << 0 << false << 1.0;
        QTest::newRow("YV12 bars left and right") << yv12 << hd << QSize(80, 36) << QRect() << 0 << false << 1.0;
        QTest::newRow("NV21 bars above and below") << nv21 << hd << QSize(64, 50) << QRect() << 0 << false << 1.0;
        QTest::newRow("NV12 partly redrawn") << nv12 << hd << QSize(80, 36) << QRect(10, 5, 30, 20) << 0 << false << 1.0;
        QTest::newRow("4:2:0 bar and picture redrawn") << i420 << hd << QSize(80, 36) << QRect(0, 0, 12, 36) << 0
                                                      << false << 1.0;
        QTest::newRow("NV12 into ARGB") << nv12 << hd << QSize(80, 36) << QRect() << 0 << true << 1.0;
        QTest::newRow("4:2:0 turned 180") << i420 << hd << hd << QRect() << 180 << false << 1.0;
        QTest::newRow("NV12 mirrored") << nv12 << hd << hd << QRect() << 360 << false << 1.0;
        QTest::newRow("NV12 64:45 pixels") << nv12 << hd << QSize(91, 36) << QRect() << 1 << false << 1.0;
        QTest::newRow("NV12 on a smaller surface") << nv12 << hd << QSize(32, 18) << QRect() << 0 << false << 1.0;
        QTest::newRow("4:2:0 enlarging painter") << i420 << hd << hd << QRect() << 0 << false << 2.0;
        // The control window's preview draws the projector's page smaller.
        QTest::newRow("NV12 preview at half size") << nv12 << hd << QSize(80, 36) << QRect() << 0 << false << 0.5;
        // A phone's 10-bit HEVC.
        QTest::newRow("P016 bars left and right") << int(QVideoFrameFormat::Format_P016) << hd << QSize(80, 36)
                                                  << QRect() << 0 << false << 1.0;
        QTest::newRow("P010 odd size") << int(QVideoFrameFormat::Format_P010) << QSize(101, 57) << QSize(101, 57)
                                       << QRect() << 0 << false << 1.0;
    }
    void insFensterGelesen()
    {
        QFETCH(int, pixel);
        QFETCH(QSize, groesse);
        QFETCH(QSize, flaeche);
        QFETCH(QRect, teil);
        QFETCH(int, drehung);
        QFETCH(bool, argb);
        QFETCH(qreal, massstab);
        const QVideoFrame f = rauschen(QVideoFrameFormat::PixelFormat(pixel), groesse);
        QVERIFY(f.isValid());
        Bilddarstellung d;
        d.ausrichtungBekannt = true;
        d.drehung = drehung % 360 == 180 ? 180 : 0;
        d.gespiegelt = drehung == 360;
        d.pixelBreite = drehung == 1 ? 64 : 1;
        d.pixelHoehe = drehung == 1 ? 45 : 1;
        Videobildflaeche surface;
        surface.resize(flaeche);
        surface.darstellungSetzen(d);
        surface.videoSink()->setVideoFrame(f);

        // Drawn at an offset into a window's memory and, for comparison,
        // into a picture the painter cannot be read into (the copy).
        const QSize rahmen = (QSizeF(flaeche) * massstab).toSize() + QSize(13, 9);
        const QColor marke(32, 64, 96);
        const auto malen = [&](QPaintDevice& ziel) {
            QPainter maler(&ziel);
            maler.scale(massstab, massstab);
            surface.render(&maler, QPoint(8, 4), teil.isNull() ? QRegion() : QRegion(teil));
        };
        QImage fenster(rahmen, argb ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        fenster.fill(marke);
        if (massstab == 1)
            surface.render(&fenster, QPoint(8, 4), teil.isNull() ? QRegion() : QRegion(teil));
        else
            malen(fenster);
        QPixmap kopie(rahmen);
        kopie.fill(marke);
        malen(kopie);
        QCOMPARE(fenster.convertToFormat(QImage::Format_RGB32), kopie.toImage().convertToFormat(QImage::Format_RGB32));

        // And the copy is the frame as the reader draws it, within the
        // region drawn.
        const QRect gezeichnet = teil.isNull() ? QRect(QPoint(0, 0), flaeche) : teil;
        const QSize gezeigt = videobildAnzeigegroesse(f, d).scaled(flaeche, Qt::KeepAspectRatio);
        QRect bildLage(QPoint(0, 0), gezeigt);
        bildLage.moveCenter(QRect(QPoint(0, 0), flaeche).center());
        const QImage erwartet = videobildDarstellen(f, gezeigt, d);
        QCOMPARE(erwartet.size(), gezeigt);
        if (massstab != 1) {
            // Drawn smaller (a preview), the picture is the frame read at
            // that size; enlarged, the painter's enlargement of it.
            const QSize dort = (QSizeF(gezeigt) * massstab).toSize();
            const QPoint lage = ((QPointF(8, 4) + QPointF(bildLage.topLeft())) * massstab).toPoint();
            if (massstab < 1)
                QCOMPARE(fenster.copy(QRect(lage, dort)).convertToFormat(QImage::Format_RGB32),
                         videobildDarstellen(f, dort, d));
            return;
        }
        const QPoint versatz = QPoint(8, 4) - gezeichnet.topLeft();
        for (int y = 0; y < rahmen.height(); ++y) {
            for (int x = 0; x < rahmen.width(); ++x) {
                const QPoint p = QPoint(x, y) - versatz;
                const QRgb ist = fenster.pixel(x, y) | 0xff000000;
                QRgb soll = marke.rgb();
                if (gezeichnet.contains(p))
                    soll = bildLage.contains(p) ? erwartet.pixel(p - bildLage.topLeft()) : qRgb(0, 0, 0);
                if (ist != soll)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(ist, 8, 16, QLatin1Char('0'))
                                             .arg(soll, 8, 16, QLatin1Char('0'))));
            }
        }
    }

    // In a window on a screen, with a sibling drawn over part of it (an
    // overlay that fills its rectangle, or one drawn like the lower third,
    // over whatever lies below): the window shows the frame and keeps the
    // sibling, frame after frame.
    void imFensterAufDemBildschirm_data()
    {
        QTest::addColumn<bool>("deckend");
        QTest::newRow("overlay filling its rectangle") << true;
        QTest::newRow("overlay drawn over the surface") << false;
    }
    void imFensterAufDemBildschirm()
    {
        QFETCH(bool, deckend);
        const QColor farbe(200, 100, 50);
        QWidget fenster;
        fenster.resize(120, 80);
        auto* surface = new Videobildflaeche(&fenster);
        surface->setGeometry(20, 10, 64, 36);
        auto* darueber = new Aufgemalt(farbe, &fenster);
        darueber->setGeometry(60, 30, 30, 30);
        if (deckend) {
            darueber->setAutoFillBackground(true);
            QPalette palette = darueber->palette();
            palette.setColor(QPalette::Window, farbe);
            darueber->setPalette(palette);
        }
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QScreen* bildschirm = fenster.screen();
        QVERIFY(bildschirm);
        for (const auto pixel : {QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_YUV420P,
                                 QVideoFrameFormat::Format_NV21}) {
            const QVideoFrame f = rauschen(pixel, QSize(64, 36));
            QVERIFY(f.isValid());
            surface->videoSink()->setVideoFrame(f);
            const QImage erwartet = videobildDarstellen(f, f.size());
            QString abweichung;
            const auto stimmt = [&] {
                const QImage gezeigt =
                        bildschirm->grabWindow(fenster.winId()).toImage().convertToFormat(QImage::Format_RGB32);
                if (gezeigt.size() != fenster.size()) {
                    abweichung = QStringLiteral("grabbed %1 x %2").arg(gezeigt.width()).arg(gezeigt.height());
                    return false;
                }
                for (int y = 0; y < 36; ++y) {
                    for (int x = 0; x < 64; ++x) {
                        const QPoint p(20 + x, 10 + y);
                        const QRgb soll = darueber->geometry().contains(p) ? farbe.rgb() : erwartet.pixel(x, y);
                        if (gezeigt.pixel(p) != soll) {
                            abweichung = QStringLiteral("(%1, %2): %3 instead of %4")
                                                 .arg(p.x())
                                                 .arg(p.y())
                                                 .arg(gezeigt.pixel(p), 8, 16, QLatin1Char('0'))
                                                 .arg(soll, 8, 16, QLatin1Char('0'));
                            return false;
                        }
                    }
                }
                return true;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(stimmt(), qPrintable(abweichung), 20000);
        }
    }

    void nichtsZuLesen()
    {
        QVERIFY(videobildWandeln(QVideoFrame(), QSize(16, 9)).isNull());
        const QVideoFrame f = farbfelder(QVideoFrameFormat::Format_AYUV, QVideoFrameFormat::ColorSpace_BT709,
                                         QVideoFrameFormat::ColorRange_Video, QSize(64, 48));
        QVERIFY(videobildWandeln(f, QSize()).isNull());
        QVERIFY(videobildWandeln(f, QSize(0, 9)).isNull());
        // A layout GStreamer is not told how to read: nothing, no guess.
        QVideoFrame jpeg(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_Jpeg));
        QVERIFY(videobildWandeln(jpeg, QSize(8, 8)).isNull());
    }
};

QTEST_MAIN(TstVideobildwandler)
#include "tst_videobildwandler.moc"
