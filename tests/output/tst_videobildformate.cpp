// Every kind of clip a phone, camera or editor makes, on the projector: the
// output window's pixels at full HD and 4K hold the clip's colours, its true
// shape (square and non-square pixels) and its upright orientation. Shape
// and orientation are held against the media framework's own turning and
// scaling of the same file (a bare GStreamer pipeline), the colours against
// the colours the clip was made of. Beside it the frame reader's turning,
// pixel shape and filtering on frames made here.
#include "app/programmstart.h"
#include "output/displaywindow.h"
#include "output/videobildflaeche.h"
#include "output/videostromangaben.h"
#include "output/videovorschaubild.h"

#include "anzeigetestmittel.h"
#include "farbfeldclips.h"
#include "support/testclips.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <algorithm>

using namespace Anzeigetest;
using namespace Farbfeldclips;

namespace {

QHash<QString, Clipart> arten()
{
    QHash<QString, Clipart> a;
    const auto art = [&](const QString& name, const Clipart& c) { a.insert(name, c); };
    using namespace Kodiernamen;
    const QSize sd(320, 240), handy(640, 360), pal(720, 576);
    art(QStringLiteral("H.264 4:2:0 8 bit, BT.709"), k(x264, QStringLiteral("yuv420p"), bt709, tv, sd, {}, 0, mp4, true));
    art(QStringLiteral("H.264 4:2:0 8 bit, untagged"), k(x264, QStringLiteral("yuv420p"), {}));
    art(QStringLiteral("H.264 4:2:0 8 bit, BT.601"), k(x264, QStringLiteral("yuv420p"), bt601, tv));
    art(QStringLiteral("H.264 4:2:0 full range (yuvj420p)"), k(x264, QStringLiteral("yuvj420p"), {}, {}, sd, {}, 0, mp4, true));
    art(QStringLiteral("H.264 4:2:0 full range, BT.709"), k(x264, QStringLiteral("yuv420p"), bt709, pc, sd, {}, 0, mp4, false, true));
    art(QStringLiteral("H.264 4:2:2 8 bit"), k(x264, QStringLiteral("yuv422p"), bt709, tv, sd, {}, 0, mp4, true));
    art(QStringLiteral("H.264 4:2:2 10 bit"), k(x264, QStringLiteral("yuv422p10le"), bt709, tv));
    art(QStringLiteral("H.264 4:4:4 8 bit, BT.601"), k(x264, QStringLiteral("yuv444p"), bt601, tv));
    art(QStringLiteral("H.264 4:4:4 full range"), k(x264, QStringLiteral("yuv444p"), bt709, pc, sd, {}, 0, mp4, false, true));
    art(QStringLiteral("H.264 4:2:0 10 bit"), k(x264, QStringLiteral("yuv420p10le"), bt709, tv));
    art(QStringLiteral("HEVC 4:2:0 10 bit"), k(x265, QStringLiteral("yuv420p10le"), bt709, tv, handy, {}, 0, mp4, true));
    art(QStringLiteral("HEVC 4:2:0 10 bit, untagged"), k(x265, QStringLiteral("yuv420p10le"), {}));
    art(QStringLiteral("HEVC 4:4:4 8 bit"), k(x265, QStringLiteral("yuv444p"), bt709, tv));
    art(QStringLiteral("VP9 4:2:0 10 bit"), k(vp9, QStringLiteral("yuv420p10le"), bt709, tv, sd, {}, 0, webm));
    art(QStringLiteral("VP9 4:4:4 8 bit"), k(vp9, QStringLiteral("yuv444p"), bt601, tv, sd, {}, 0, webm));
    art(QStringLiteral("VP9 853 x 480"), k(vp9, QStringLiteral("yuv420p"), {}, {}, QSize(853, 480), {}, 0, webm, true));
    art(QStringLiteral("H.264 4:4:4 odd width and height"), k(x264, QStringLiteral("yuv444p"), bt601, tv, QSize(321, 241)));
    art(QStringLiteral("Motion JPEG 4:2:2"), k(QStringLiteral("mjpeg"), QStringLiteral("yuvj422p"), {}, {}, sd, {}, 0, QStringLiteral("avi")));
    art(QStringLiteral("PAL 16:9 (64:45)"), k(x264, QStringLiteral("yuv420p"), bt601, tv, pal, QStringLiteral("64:45"), 0, mp4, true));
    art(QStringLiteral("PAL 4:3 (16:15)"), k(x264, QStringLiteral("yuv420p"), bt601, tv, pal, QStringLiteral("16:15")));
    art(QStringLiteral("MPEG-2 DVD 16:9"), k(QStringLiteral("mpeg2video"), QStringLiteral("yuv420p"), bt601, tv, pal, QStringLiteral("64:45"), 0, QStringLiteral("mkv")));
    art(QStringLiteral("phone portrait, turned 90"), k(x264, QStringLiteral("yuv420p"), bt709, tv, handy, {}, 90, mp4, true));
    art(QStringLiteral("turned 180"), k(x264, QStringLiteral("yuv420p"), bt709, tv, sd, {}, 180, QStringLiteral("mov")));
    art(QStringLiteral("turned 270"), k(x264, QStringLiteral("yuv420p"), bt709, tv, sd, {}, 270, mp4));
    art(QStringLiteral("phone HEVC 10 bit, turned 90"), k(x265, QStringLiteral("yuv420p10le"), bt709, tv, handy, {}, 90, QStringLiteral("mov"), true));
    art(QStringLiteral("turned 90, PAL 16:9"), k(x264, QStringLiteral("yuv420p"), bt601, tv, pal, QStringLiteral("64:45"), 90, mp4));
    // Mirrored as front cameras write them (GStreamer reads
    // "flip-rotate-0", "-270" and "-180").
    const auto gespiegelt = [](Clipart c) {
        c.klipp.gespiegelt = true;
        return c;
    };
    art(QStringLiteral("mirrored"), gespiegelt(k(x264, QStringLiteral("yuv420p"), bt709, tv, sd, {}, 0, mp4)));
    art(QStringLiteral("front camera, turned 90 and mirrored"),
        gespiegelt(k(x264, QStringLiteral("yuv420p"), bt709, tv, handy, {}, 90, mp4, true)));
    art(QStringLiteral("mirrored, turned 180"), gespiegelt(k(x264, QStringLiteral("yuv420p"), bt709, tv, sd, {}, 180, QStringLiteral("mov"))));
    return a;
}

// A frame of four coloured fields in RGB (the reader's other way), to be
// turned and shaped.
QVideoFrame rgbFelder(const QSize& groesse)
{
    QVideoFrame f(QVideoFrameFormat(groesse, QVideoFrameFormat::Format_BGRX8888));
    if (!f.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    QImage bild(f.bits(0), f.width(), f.height(), f.bytesPerLine(0),
                QVideoFrameFormat::imageFormatFromPixelFormat(QVideoFrameFormat::Format_BGRX8888));
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixelColor(x, y, feld((y < groesse.height() / 2 ? 0 : 2) + (x < groesse.width() / 2 ? 0 : 1)));
    f.unmap();
    return f;
}

} // namespace

class TstVideobildformate : public QObject
{
    Q_OBJECT

    Clipvorrat vorrat{arten()};

    bool clipUndReferenz(const QString& art, QString& clip, QImage& referenz)
    {
        return vorrat.clipUndReferenz(art, clip, referenz);
    }

private slots:
    void initTestCase() { vorratPruefen(vorrat); }

    // A frame turned by its stream is drawn turned clockwise by that angle,
    // mirrored first where the stream says so; its shape follows the
    // pixel shape and the turn.
    void drehungUndPixelform_data()
    {
        QTest::addColumn<int>("winkel");
        QTest::addColumn<bool>("gespiegelt");
        QTest::addColumn<int>("pixelBreite");
        QTest::addColumn<int>("pixelHoehe");
        QTest::addColumn<QSize>("gesehen");
        // The field seen top left, top right, bottom left, bottom right.
        QTest::addColumn<QList<int>>("reihenfolge");
        QTest::newRow("upright") << 0 << false << 1 << 1 << QSize(64, 48) << QList<int>{0, 1, 2, 3};
        QTest::newRow("90") << 90 << false << 1 << 1 << QSize(48, 64) << QList<int>{2, 0, 3, 1};
        QTest::newRow("180") << 180 << false << 1 << 1 << QSize(64, 48) << QList<int>{3, 2, 1, 0};
        QTest::newRow("270") << 270 << false << 1 << 1 << QSize(48, 64) << QList<int>{1, 3, 0, 2};
        QTest::newRow("mirrored") << 0 << true << 1 << 1 << QSize(64, 48) << QList<int>{1, 0, 3, 2};
        QTest::newRow("mirrored, 90") << 90 << true << 1 << 1 << QSize(48, 64) << QList<int>{3, 1, 2, 0};
        QTest::newRow("64:45") << 0 << false << 64 << 45 << QSize(91, 48) << QList<int>{0, 1, 2, 3};
        QTest::newRow("16:15") << 0 << false << 16 << 15 << QSize(68, 48) << QList<int>{0, 1, 2, 3};
        QTest::newRow("tall pixels 8:9") << 0 << false << 8 << 9 << QSize(64, 54) << QList<int>{0, 1, 2, 3};
        QTest::newRow("64:45, 90") << 90 << false << 64 << 45 << QSize(48, 91) << QList<int>{2, 0, 3, 1};
    }

    void drehungUndPixelform()
    {
        QFETCH(int, winkel);
        QFETCH(bool, gespiegelt);
        QFETCH(int, pixelBreite);
        QFETCH(int, pixelHoehe);
        QFETCH(QSize, gesehen);
        QFETCH(QList<int>, reihenfolge);
        QVideoFrame f = rgbFelder(QSize(64, 48));
        QVERIFY(f.isValid());
        f.setRotationAngle(QVideoFrame::RotationAngle(winkel));
        f.setMirrored(gespiegelt);
        Bilddarstellung d;
        d.pixelBreite = pixelBreite;
        d.pixelHoehe = pixelHoehe;
        QCOMPARE(videobildAnzeigegroesse(f, d), gesehen);
        const QSize ziel = gesehen * 2;
        const QImage bild = videobildDarstellen(f, ziel, d);
        QCOMPARE(bild.size(), ziel);
        const QList<QPoint> mitten{{ziel.width() / 4, ziel.height() / 4},
                                   {ziel.width() * 3 / 4, ziel.height() / 4},
                                   {ziel.width() / 4, ziel.height() * 3 / 4},
                                   {ziel.width() * 3 / 4, ziel.height() * 3 / 4}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(farbeNahe(bild.pixelColor(mitten.at(i)), feld(reihenfolge.at(i)), 2),
                     qPrintable(QStringLiteral("Stelle %1: %2").arg(i).arg(bild.pixelColor(mitten.at(i)).name())));
    }

    // GStreamer's orientation tag, all eight values: read as GStreamer
    // reads it ("flip-rotate-270" is the picture's rows made its columns,
    // as a front camera held upright records), it replaces what the frame's own label says (here a label
    // that says nothing, and one that says something else), and the frame
    // is drawn in that orientation and shape.
    void ausrichtungAusDemTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("etikett"); // the frame's own turn, mirrored when negative
        QTest::addColumn<QSize>("gesehen");
        // The field seen top left, top right, bottom left, bottom right.
        QTest::addColumn<QList<int>>("reihenfolge");
        const QSize quer(64, 48), hoch(48, 64);
        for (const int etikett : {0, 90, -270}) {
            const auto zeile = [etikett](const char* tag) -> QTestData& {
                QTestData& z = QTest::newRow(qPrintable(QStringLiteral("%1, label %2").arg(QLatin1String(tag)).arg(etikett)));
                z << QString::fromLatin1(tag) << etikett;
                return z;
            };
            zeile("rotate-0") << quer << QList<int>{0, 1, 2, 3};
            zeile("rotate-90") << hoch << QList<int>{2, 0, 3, 1};
            zeile("rotate-180") << quer << QList<int>{3, 2, 1, 0};
            zeile("rotate-270") << hoch << QList<int>{1, 3, 0, 2};
            zeile("flip-rotate-0") << quer << QList<int>{1, 0, 3, 2};
            zeile("flip-rotate-90") << hoch << QList<int>{3, 1, 2, 0};
            zeile("flip-rotate-180") << quer << QList<int>{2, 3, 0, 1};
            zeile("flip-rotate-270") << hoch << QList<int>{0, 2, 1, 3};
            zeile("") << quer << QList<int>{0, 1, 2, 3};
        }
    }

    void ausrichtungAusDemTag()
    {
        QFETCH(QString, tag);
        QFETCH(int, etikett);
        QFETCH(QSize, gesehen);
        QFETCH(QList<int>, reihenfolge);
        QVideoFrame f = rgbFelder(QSize(64, 48));
        QVERIFY(f.isValid());
        f.setRotationAngle(QVideoFrame::RotationAngle(std::abs(etikett)));
        f.setMirrored(etikett < 0);
        Bilddarstellung d;
        QVERIFY(ausrichtungAusTag(tag, d));
        QVERIFY(d.ausrichtungBekannt);
        QCOMPARE(videobildAnzeigegroesse(f, d), gesehen);
        const QSize ziel = gesehen * 2;
        const QImage bild = videobildDarstellen(f, ziel, d);
        QCOMPARE(bild.size(), ziel);
        const QList<QPoint> mitten{{ziel.width() / 4, ziel.height() / 4},
                                   {ziel.width() * 3 / 4, ziel.height() / 4},
                                   {ziel.width() / 4, ziel.height() * 3 / 4},
                                   {ziel.width() * 3 / 4, ziel.height() * 3 / 4}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(farbeNahe(bild.pixelColor(mitten.at(i)), feld(reihenfolge.at(i)), 2),
                     qPrintable(QStringLiteral("Stelle %1: %2").arg(i).arg(bild.pixelColor(mitten.at(i)).name())));
    }

    // A text GStreamer does not read as an orientation changes nothing.
    void ausrichtungUnlesbar()
    {
        Bilddarstellung d;
        QVERIFY(!ausrichtungAusTag(QStringLiteral("rotate-45"), d));
        QVERIFY(!d.ausrichtungBekannt);
    }

    // A frame drawn smaller is filtered: across a hard edge lie colours
    // between its two sides (nearest-pixel scaling knows only the two).
    // Drawn at its own size or larger it stays sharp: each pixel shows the
    // sample it lies in, so enlarging to a large projector costs no blend.
    void gefiltertGezeichnet()
    {
        QVideoFrameFormat format(QSize(16, 4), QVideoFrameFormat::Format_NV12);
        format.setColorSpace(QVideoFrameFormat::ColorSpace_BT709);
        format.setColorRange(QVideoFrameFormat::ColorRange_Video);
        QVideoFrame f(format);
        QVERIFY(f.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 16; ++x)
                f.bits(0)[y * f.bytesPerLine(0) + x] = uchar(x < 8 ? 16 : 235);
        std::fill(f.bits(1), f.bits(1) + f.mappedBytes(1), uchar(128));
        f.unmap();
        QImage klein(5, 4, QImage::Format_RGB32);
        QVERIFY(videobildZeichnen(f, klein));
        QCOMPARE(qRed(klein.pixel(0, 1)), 0);
        QCOMPARE(qRed(klein.pixel(4, 1)), 255);
        const int mitte = qRed(klein.pixel(2, 1));
        QVERIFY2(mitte > 0 && mitte < 255, qPrintable(QString::number(mitte)));
        QImage gross(128, 4, QImage::Format_RGB32);
        QVERIFY(videobildZeichnen(f, gross));
        for (int x = 0; x < gross.width(); ++x)
            QCOMPARE(qRed(gross.pixel(x, 1)), x < 64 ? 0 : 255);
        QImage gleich(16, 4, QImage::Format_RGB32);
        QVERIFY(videobildZeichnen(f, gleich));
        for (int x = 0; x < 16; ++x)
            QCOMPARE(qRed(gleich.pixel(x, 2)), x < 8 ? 0 : 255);
    }

    // What the decoder's description of its output says, read as the
    // surface needs it.
    void stromangaben_data()
    {
        QTest::addColumn<int>("zaehler");
        QTest::addColumn<int>("nenner");
        QTest::addColumn<QString>("farbmetrik");
        QTest::addColumn<int>("umfang");
        QTest::addColumn<int>("pixelBreite");
        QTest::addColumn<int>("pixelHoehe");
        const int voll = QVideoFrameFormat::ColorRange_Full, video = QVideoFrameFormat::ColorRange_Video,
                  unbekannt = QVideoFrameFormat::ColorRange_Unknown;
        QTest::newRow("yuvj420p from H.264") << 1 << 1 << "1:0:0:0" << voll << 1 << 1;
        QTest::newRow("HD, named") << 1 << 1 << "bt709" << video << 1 << 1;
        QTest::newRow("PAL 16:9, no colorimetry") << 64 << 45 << "" << unbekannt << 64 << 45;
        QTest::newRow("10 bit, numbers") << 1 << 1 << "2:3:5:1" << video << 1 << 1;
        QTest::newRow("motion JPEG") << 1 << 1 << "1:4:0:0" << voll << 1 << 1;
        QTest::newRow("sRGB") << 1 << 1 << "sRGB" << voll << 1 << 1;
        QTest::newRow("range unknown") << 16 << 15 << "0:3:0:0" << unbekannt << 16 << 15;
        QTest::newRow("no pixel shape") << 0 << 0 << "2:4:0:0" << video << 1 << 1;
    }

    void stromangaben()
    {
        QFETCH(int, zaehler);
        QFETCH(int, nenner);
        QFETCH(QString, farbmetrik);
        QFETCH(int, umfang);
        QFETCH(int, pixelBreite);
        QFETCH(int, pixelHoehe);
        const Bilddarstellung d = bilddarstellungAusAngaben(zaehler, nenner, farbmetrik);
        QCOMPARE(int(d.umfang), umfang);
        QCOMPARE(d.pixelBreite, pixelBreite);
        QCOMPARE(d.pixelHoehe, pixelHoehe);
    }

    // Read from real files by the media framework's own decoding.
    void stromangabenAusDerDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("umfang");
        QTest::addColumn<int>("pixelBreite");
        QTest::addColumn<int>("pixelHoehe");
        const int voll = QVideoFrameFormat::ColorRange_Full, video = QVideoFrameFormat::ColorRange_Video;
        QTest::newRow("yuvj420p") << "H.264 4:2:0 full range (yuvj420p)" << voll << 1 << 1;
        // GStreamer's decoder names the range of this one wrongly; what it
        // says is what holds.
        QTest::newRow("full range, BT.709") << "H.264 4:2:0 full range, BT.709" << video << 1 << 1;
        QTest::newRow("BT.709") << "H.264 4:2:0 8 bit, BT.709" << video << 1 << 1;
        QTest::newRow("PAL 16:9") << "PAL 16:9 (64:45)" << video << 64 << 45;
        QTest::newRow("PAL 4:3") << "PAL 4:3 (16:15)" << video << 16 << 15;
        QTest::newRow("HEVC 10 bit") << "HEVC 4:2:0 10 bit" << video << 1 << 1;
    }

    void stromangabenAusDerDatei()
    {
        QFETCH(QString, art);
        QFETCH(int, umfang);
        QFETCH(int, pixelBreite);
        QFETCH(int, pixelHoehe);
        QString clip;
        QImage referenz;
        QVERIFY2(clipUndReferenz(art, clip, referenz), qPrintable(art));
        const Bilddarstellung d = bilddarstellungLesen(clip, 60000);
        QCOMPARE(int(d.umfang), umfang);
        QCOMPARE(d.pixelBreite, pixelBreite);
        QCOMPARE(d.pixelHoehe, pixelHoehe);
        // Nothing to read: the defaults.
        const Bilddarstellung leer = bilddarstellungLesen(vorrat.pfad(QStringLiteral("fehlt.mp4")));
        QCOMPARE(int(leer.umfang), int(QVideoFrameFormat::ColorRange_Unknown));
        QCOMPARE(leer.pixelBreite, 1);
    }

    // The table of clips on the full-HD projector, and some of them on
    // the 4K one.
    void aufDemFullHdProjektor_data() { tabelle(false); }
    void aufDemFullHdProjektor() { zeigenUndPruefen(bedienplatz); }
    void aufDem4kProjektor_data() { tabelle(true); }
    void aufDem4kProjektor() { zeigenUndPruefen(beamer); }

private:
    void tabelle(bool nur4k)
    {
        QTest::addColumn<QString>("art");
        QStringList namen = vorrat.arten().keys();
        std::sort(namen.begin(), namen.end());
        for (const QString& name : namen) {
            if (!nur4k || vorrat.arten().value(name).auch4k)
                QTest::newRow(qPrintable(name)) << name;
        }
    }

    void zeigenUndPruefen(const QString& schirm)
    {
        QFETCH(QString, art);
        aufDemProjektorPruefen(vorrat, art, bildschirm(schirm));
    }
};

// An explicit main: the projector of the program's own set-up, full HD on
// the operator's screen and 4K on the second.
int main(int argc, char** argv)
{
    return wieDasProgrammAusfuehren<TstVideobildformate>(argc, argv, QSize(3840, 2160));
}

#include "tst_videobildformate.moc"
