// Stills of every kind of clip a phone, camera or editor writes: read by
// the media framework, upright, in their true shape and colours, for the
// importer's thumbnails and the file browser's preview alike.
#include "database/database.h"
#include "media/dateisystembrowserview.h"
#include "media/mediaimporter.h"
#include "media/standbildleser.h"
#include "media/videostandbild.h"
#include "media/vorschauablage.h"
#include "support/testclips.h"
#include "support/testdatenbank.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <atomic>
#include <cmath>
#include <cstdlib>

Q_DECLARE_METATYPE(Testclips::Klipp)

namespace {

// A clip of the table and what its still must look like.
struct Zeile
{
    QString datei;
    Testclips::Klipp klipp;
};

Testclips::Klipp viertel(const QString& kodierer, const QString& format, int breite, int hoehe)
{
    Testclips::Klipp k;
    k.kodierer = kodierer;
    k.pixelformat = format;
    k.breite = breite;
    k.hoehe = hoehe;
    k.muster = Testclips::Muster::Viertel;
    k.matrix = QStringLiteral("bt709");
    k.bereich = QStringLiteral("tv");
    k.sekunden = 0.4;
    return k;
}

Testclips::Klipp mit(Testclips::Klipp k, const QString& matrix, const QString& bereich, const QString& pixelseiten = {},
                     int drehung = 0)
{
    k.matrix = matrix;
    k.bereich = bereich;
    k.pixelseiten = pixelseiten;
    k.drehung = drehung;
    return k;
}

// The picture's size as it is to be seen: the pixel aspect applied to the
// width (height kept, as the framework's scaler does), then turned.
QSize sichtbareGroesse(const Testclips::Klipp& k)
{
    double breite = k.breite;
    if (!k.pixelseiten.isEmpty()) {
        const QStringList teile = k.pixelseiten.split(QLatin1Char(':'));
        breite = k.breite * teile.at(0).toDouble() / teile.at(1).toDouble();
    }
    const QSize s(int(std::lround(breite)), k.hoehe);
    return k.drehung % 180 == 0 ? s : s.transposed();
}

// The quarter of the coded picture that a point of the picture as seen
// (fractions of its width and height) shows, after the turn and, for a
// mirrored clip, the mirror that follows it.
QColor erwartet(double fx, double fy, int drehung, bool gespiegelt)
{
    if (gespiegelt)
        fx = 1 - fx;
    double sx = fx, sy = fy;
    switch (drehung) {
    case 90:
        sx = fy, sy = 1 - fx;
        break;
    case 180:
        sx = 1 - fx, sy = 1 - fy;
        break;
    case 270:
        sx = 1 - fy, sy = fx;
        break;
    default:
        break;
    }
    return Testclips::viertelFarbe((sy < 0.5 ? 0 : 2) + (sx < 0.5 ? 0 : 1));
}

bool nahe(const QColor& a, const QColor& b, int grenze)
{
    return std::abs(a.red() - b.red()) <= grenze && std::abs(a.green() - b.green()) <= grenze
           && std::abs(a.blue() - b.blue()) <= grenze;
}

// Every quarter's middle against the colour the clip holds there.
QString farbenPruefen(const QImage& bild, int drehung, int grenze, bool gespiegelt = false)
{
    for (const double fy : {0.25, 0.75}) {
        for (const double fx : {0.25, 0.75}) {
            const QColor ist = bild.pixelColor(int(fx * bild.width()), int(fy * bild.height()));
            const QColor soll = erwartet(fx, fy, drehung, gespiegelt);
            if (!nahe(ist, soll, grenze))
                return QStringLiteral("at %1,%2: %3 instead of %4").arg(fx).arg(fy).arg(ist.name(), soll.name());
        }
    }
    return QString();
}

bool groesseNahe(const QSize& ist, const QSize& soll)
{
    return std::abs(ist.width() - soll.width()) <= 1 && std::abs(ist.height() - soll.height()) <= 1;
}

// Size (within a pixel of rounding) and colours of a still; empty when right.
QString stillPruefen(const QImage& bild, const QSize& soll, int drehung, int grenze, bool gespiegelt = false)
{
    if (bild.isNull())
        return QStringLiteral("no picture");
    if (!groesseNahe(bild.size(), soll))
        return QStringLiteral("%1x%2 instead of %3x%4").arg(bild.width()).arg(bild.height()).arg(soll.width()).arg(soll.height());
    return farbenPruefen(bild, drehung, grenze, gespiegelt);
}

// Colours of a still within this many levels of the source: the right
// matrix and range land within 2 or 3; the wrong matrix is off by up to 23.
constexpr int farbGrenze = 8;
// Generous limits for a busy machine; a readable clip is done far sooner.
constexpr int leseFristMs = 60000;

} // namespace

class TstVideostandbild : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir klippOrdner;
    QHash<QString, QString> geschrieben;

    // The row's clip, written once for all tests that use it.
    QString klippFuer(const QString& name, const Testclips::Klipp& k)
    {
        const QString pfad = QDir(klippOrdner.path()).filePath(name);
        if (!geschrieben.contains(name)) {
            if (!Testclips::kodiererVorhanden(k.kodierer) || !Testclips::schreiben(pfad, k))
                return QString();
            geschrieben.insert(name, pfad);
        }
        return pfad;
    }

    static void tabelle()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Testclips::Klipp>("klipp");
        const auto x264 = QStringLiteral("libx264");
        const auto zeile = [](const char* name, const QString& datei, const Testclips::Klipp& k) {
            QTest::newRow(name) << datei << k;
        };
        const auto bt601 = QStringLiteral("bt601"), bt709 = QStringLiteral("bt709");
        const auto tv = QStringLiteral("tv"), pc = QStringLiteral("pc");
        zeile("H.264 4:2:0 8-bit BT.709", QStringLiteral("h264-420.mp4"),
              viertel(x264, QStringLiteral("yuv420p"), 320, 240));
        zeile("H.264 4:2:2 8-bit BT.709", QStringLiteral("h264-422.mp4"),
              viertel(x264, QStringLiteral("yuv422p"), 320, 240));
        zeile("H.264 4:2:2 4098x2161", QStringLiteral("h264-422-4k.mp4"),
              viertel(x264, QStringLiteral("yuv422p"), 4098, 2161));
        zeile("VP9 853x480 BT.601", QStringLiteral("vp9-853.webm"),
              mit(viertel(QStringLiteral("libvpx-vp9"), QStringLiteral("yuv420p"), 853, 480), bt601, tv));
        zeile("H.264 4:4:4 odd width", QStringLiteral("h264-444.mkv"),
              viertel(x264, QStringLiteral("yuv444p"), 321, 240));
        zeile("H.264 4:2:0 10-bit", QStringLiteral("h264-420-10.mp4"),
              viertel(x264, QStringLiteral("yuv420p10le"), 320, 240));
        zeile("HEVC 4:2:0 10-bit BT.709", QStringLiteral("hevc-420-10.mp4"),
              viertel(QStringLiteral("libx265"), QStringLiteral("yuv420p10le"), 320, 240));
        zeile("VP9 4:2:0 10-bit", QStringLiteral("vp9-420-10.webm"),
              viertel(QStringLiteral("libvpx-vp9"), QStringLiteral("yuv420p10le"), 320, 240));
        zeile("ProRes 4:2:2 10-bit", QStringLiteral("prores-422-10.mov"),
              viertel(QStringLiteral("prores_ks"), QStringLiteral("yuv422p10le"), 320, 240));
        zeile("H.264 full range BT.601", QStringLiteral("h264-voll.mp4"),
              mit(viertel(x264, QStringLiteral("yuv420p"), 320, 240), bt601, pc));
        zeile("MJPEG 4:2:2 full range odd size", QStringLiteral("mjpeg-422.mov"),
              mit(viertel(QStringLiteral("mjpeg"), QStringLiteral("yuvj422p"), 321, 241), bt601, pc));
        zeile("H.264 PAL 16:9 (64:45)", QStringLiteral("h264-pal-breit.mp4"),
              mit(viertel(x264, QStringLiteral("yuv420p"), 720, 576), bt601, tv, QStringLiteral("64:45")));
        zeile("H.264 PAL 4:3 (16:15)", QStringLiteral("h264-pal.mkv"),
              mit(viertel(x264, QStringLiteral("yuv420p"), 720, 576), bt601, tv, QStringLiteral("16:15")));
        zeile("H.264 turned 90 (.mp4)", QStringLiteral("h264-90.mp4"),
              mit(viertel(x264, QStringLiteral("yuv420p"), 320, 240), bt709, tv, {}, 90));
        zeile("H.264 4:2:2 turned 270 (.mov)", QStringLiteral("h264-422-270.mov"),
              mit(viertel(x264, QStringLiteral("yuv422p"), 320, 240), bt709, tv, {}, 270));
        zeile("HEVC 10-bit turned 180", QStringLiteral("hevc-180.mov"),
              mit(viertel(QStringLiteral("libx265"), QStringLiteral("yuv420p10le"), 320, 240), bt709, tv, {}, 180));
        zeile("PAL 64:45 turned 90", QStringLiteral("h264-pal-90.mp4"),
              mit(viertel(x264, QStringLiteral("yuv420p"), 720, 576), bt601, tv, QStringLiteral("64:45"), 90));
        // Mirrored as front cameras write them; GStreamer reads these
        // display matrices as "flip-rotate-0", "-180" and "-270".
        const auto gespiegelt = [](Testclips::Klipp k) {
            k.gespiegelt = true;
            return k;
        };
        zeile("H.264 mirrored", QStringLiteral("h264-spiegel.mp4"),
              gespiegelt(mit(viertel(x264, QStringLiteral("yuv420p"), 320, 240), bt709, tv)));
        zeile("H.264 mirrored, turned 180", QStringLiteral("h264-spiegel-180.mp4"),
              gespiegelt(mit(viertel(x264, QStringLiteral("yuv420p"), 320, 240), bt709, tv, {}, 180)));
        zeile("front camera: turned 90, mirrored (.mov)", QStringLiteral("h264-spiegel-90.mov"),
              gespiegelt(mit(viertel(x264, QStringLiteral("yuv420p"), 640, 360), bt709, tv, {}, 90)));
    }

    // The row's clip, or a skip when this ffmpeg cannot write it.
    bool klipp(QString& pfad)
    {
        QFETCH(QString, datei);
        QFETCH(Testclips::Klipp, klipp);
        pfad = klippFuer(datei, klipp);
        return !pfad.isEmpty();
    }

private slots:
    void initTestCase()
    {
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg mit libx264 fehlt");
        QVERIFY(klippOrdner.isValid());
    }

    void lesen_data() { tabelle(); }
    void lesen()
    {
        QFETCH(Testclips::Klipp, klipp);
        QString pfad;
        if (!this->klipp(pfad))
            QSKIP("ffmpeg kann diesen Clip nicht schreiben");
        const QString fehler =
            stillPruefen(Videostandbild::lesen(pfad, 100, leseFristMs), sichtbareGroesse(klipp), klipp.drehung, farbGrenze,
                                        klipp.gespiegelt);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // The importer's thumbnail: 200 at its longer side, in the shape and
    // orientation the clip is seen in, its colours those of the clip.
    void vorschaubild_data() { tabelle(); }
    void vorschaubild()
    {
        QFETCH(Testclips::Klipp, klipp);
        QString pfad;
        if (!this->klipp(pfad))
            QSKIP("ffmpeg kann diesen Clip nicht schreiben");
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaImporter importer(&t.db(), QDir(t.ordner()).filePath(QStringLiteral("thumbnails")));
        // The frame of a 4K clip can take longer than the import's own
        // limit on a busy machine, and then the thumbnail is a card until
        // it is read again; this row is about the picture, not that limit.
        importer.standbildFristSetzen(leseFristMs);
        QString fehler;
        const int id = importer.importiereDatei(pfad, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        const QSizeF eingepasst = QSizeF(sichtbareGroesse(klipp)).scaled(200, 200, Qt::KeepAspectRatio);
        fehler = stillPruefen(QImage(t.db().medienobjektLaden(id).thumbnailPfad), eingepasst.toSize(), klipp.drehung,
                              farbGrenze, klipp.gespiegelt);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // The browser's still: shown in the label and kept in the preview
    // folder at the size the clip is seen in.
    void browser_data() { tabelle(); }
    void browser()
    {
        QFETCH(Testclips::Klipp, klipp);
        QString pfad;
        if (!this->klipp(pfad))
            QSKIP("ffmpeg kann diesen Clip nicht schreiben");
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString vorschauen = QDir(t.ordner()).filePath(QStringLiteral("vorschauen"));
        DateisystemBrowserView ansicht(&t.db(), vorschauen, nullptr);
        ansicht.resize(1000, 700);
        ansicht.vorschauZeitenSetzen(10, leseFristMs);
        auto* baum = ansicht.findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
        auto* label = ansicht.findChild<QLabel*>(QStringLiteral("vorschauBild"));
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
        baum->setCurrentIndex(modell->index(pfad));
        QTRY_VERIFY_WITH_TIMEOUT(!label->pixmap().isNull(), leseFristMs);

        const QFileInfo info(pfad);
        const QImage abgelegt(Vorschauablage::pfadFuer(
            vorschauen, pfad, info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(), info.size()));
        QString farben = stillPruefen(abgelegt, sichtbareGroesse(klipp), klipp.drehung, farbGrenze,
                                        klipp.gespiegelt);
        QVERIFY2(farben.isEmpty(), qPrintable(farben));
        const QImage gezeigt = label->pixmap().toImage();
        const QSize soll = sichtbareGroesse(klipp);
        QVERIFY(std::abs(double(gezeigt.width()) / gezeigt.height() - double(soll.width()) / soll.height()) < 0.02);
        farben = farbenPruefen(gezeigt, klipp.drehung, farbGrenze, klipp.gespiegelt);
        QVERIFY2(farben.isEmpty(), qPrintable(farben));
    }

    // Files with no frame to read: nothing, never a crash, and soon.
    void unlesbar_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("noise") << QByteArray(65536, '\x5a');
        QTest::newRow("container head only") << QByteArray("\x00\x00\x00\x18" "ftypisom\x00\x00\x02\x00isomiso2", 24);
    }
    void unlesbar()
    {
        QFETCH(QByteArray, inhalt);
        const QString pfad = QDir(klippOrdner.path()).filePath(QStringLiteral("kaputt.mp4"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        QVERIFY(Videostandbild::lesen(pfad, 0, leseFristMs).isNull());
        QVERIFY(Videostandbild::lesen(pfad, 500, leseFristMs).isNull());
        QVERIFY(Videostandbild::lesen(QDir(klippOrdner.path()).filePath(QStringLiteral("fehlt.mp4")), 0, leseFristMs)
                    .isNull());
    }

    // A clip whose frames are broken: the framework decodes none of them,
    // the importer keeps the file with the generic video card, and the
    // browser leaves its kind label.
    void kaputteBilder()
    {
        if (!Testclips::kodiererVorhanden(QStringLiteral("mjpeg")))
            QSKIP("ffmpeg kann kein MJPEG schreiben");
        Testclips::Klipp k;
        k.kodierer = QStringLiteral("mjpeg");
        k.pixelformat = QStringLiteral("yuvj420p");
        k.muster = Testclips::Muster::Flaeche;
        k.sekunden = 0.4;
        const QString pfad = QDir(klippOrdner.path()).filePath(QStringLiteral("kaputte-bilder.avi"));
        QVERIFY(Testclips::schreiben(pfad, k));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray d = f.readAll();
        // Every JPEG's data after its start marker overwritten with 0xff
        // fill: the container stays whole, no frame decodes.
        int ersetzt = 0;
        for (int i = d.indexOf("\xff\xd8"); i >= 0; i = d.indexOf("\xff\xd8", i + 2)) {
            for (int j = i + 2; j < std::min<int>(i + 600, d.size()); ++j)
                d[j] = '\xff';
            ++ersetzt;
        }
        QVERIFY(ersetzt > 0);
        QVERIFY(f.seek(0));
        QCOMPARE(f.write(d), d.size());
        f.close();

        QVERIFY(Videostandbild::lesen(pfad, 100, leseFristMs).isNull());

        TestDatenbank t;
        QVERIFY(t.offen());
        MediaImporter importer(&t.db(), QDir(t.ordner()).filePath(QStringLiteral("thumbnails")));
        QString fehler;
        const int id = importer.importiereDatei(pfad, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        const QImage karte(t.db().medienobjektLaden(id).thumbnailPfad);
        QCOMPARE(karte.size(), QSize(200, 200));
        // The card's corner is transparent, no frame's is.
        QCOMPARE(karte.pixelColor(1, 1).alpha(), 0);

        DateisystemBrowserView ansicht(&t.db(), QString(), nullptr);
        ansicht.resize(1000, 700);
        ansicht.vorschauZeitenSetzen(10, leseFristMs);
        auto* baum = ansicht.findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
        auto* label = ansicht.findChild<QLabel*>(QStringLiteral("vorschauBild"));
        baum->setCurrentIndex(qobject_cast<QFileSystemModel*>(baum->model())->index(pfad));
        ansicht.vorschauLeserBereitstellen();
        auto* leser = ansicht.findChild<Standbildleser*>(QStringLiteral("vorschauLeser"));
        QSignalSpy gelesen(leser, &Standbildleser::gelesen);
        QTRY_COMPARE_WITH_TIMEOUT(gelesen.size(), 1, leseFristMs);
        QVERIFY(label->pixmap().isNull());
        QCOMPARE(label->text(), QStringLiteral("Video"));
    }

    // A read cancelled is never reported, and a new request drops the one
    // under way.
    void abbrechen()
    {
        Testclips::Klipp k = viertel(QStringLiteral("libx264"), QStringLiteral("yuv420p"), 320, 240);
        const QString pfad = klippFuer(QStringLiteral("h264-420.mp4"), k);
        QVERIFY(!pfad.isEmpty());
        Standbildleser leser;
        QSignalSpy gelesen(&leser, &Standbildleser::gelesen);
        leser.anfordern(pfad, 0, leseFristMs);
        QVERIFY(leser.laeuft());
        leser.abbrechen();
        QVERIFY(!leser.laeuft());
        leser.anfordern(QDir(klippOrdner.path()).filePath(QStringLiteral("fehlt.mp4")), 0, leseFristMs);
        leser.anfordern(pfad, 0, leseFristMs);
        QTRY_COMPARE_WITH_TIMEOUT(gelesen.size(), 1, leseFristMs);
        QCOMPARE(gelesen.at(0).at(0).toString(), pfad);
        QVERIFY(!gelesen.at(0).at(1).value<QImage>().isNull());
        QVERIFY(!leser.laeuft());
        // Nothing of the dropped reads comes late.
        QTest::qWait(200);
        QCOMPARE(gelesen.size(), 1);
    }

    // A flag set while the file is read ends the read at once.
    void flagge()
    {
        Testclips::Klipp k = viertel(QStringLiteral("libx264"), QStringLiteral("yuv420p"), 320, 240);
        const QString pfad = klippFuer(QStringLiteral("h264-420.mp4"), k);
        QVERIFY(!pfad.isEmpty());
        const std::atomic_bool gesetzt(true);
        QVERIFY(Videostandbild::lesen(pfad, 0, leseFristMs, &gesetzt).isNull());
        const std::atomic_bool frei(false);
        QVERIFY(!Videostandbild::lesen(pfad, 0, leseFristMs, &frei).isNull());
    }
};

QTEST_MAIN(TstVideostandbild)
#include "tst_videostandbild.moc"
