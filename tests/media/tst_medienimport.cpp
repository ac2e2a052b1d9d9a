// Import of files and folders with real media made at test time: pictures,
// PDFs, video and audio clips and, with LibreOffice installed, a real
// PowerPoint file.
#include "media/importbericht.h"
#include "media/mediaimporter.h"
#include "support/dekoderversteck.h"
#include "support/exifdrehung.h"
#include "support/testclips.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "testmedien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The full wording the importer has to report when no office program is found. pptxOhneOffice()
// compares it letter for letter, once as the signal's second argument and once behind a prefix in
// the logged warning, so a change to the importer's text has to be made here as well.
const QString nichtGefunden = QStringLiteral(
    "LibreOffice (\"soffice\") wurde weder im System-PATH noch an den üblichen Installationsorten gefunden. "
    "PPTX-Anzeige ist ohne LibreOffice nicht verfügbar, es wird stattdessen der Titel-Platzhalter angezeigt. "
    "Falls LibreOffice an einem anderen Ort installiert ist: dessen \"program\"-Ordner (enthält soffice.exe) "
    "zum System-PATH hinzufügen.");

// A presentation of three slides in LibreOffice's flat XML form, which the
// office suite itself turns into a .pptx for the conversion test.
const char* const praesentation = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:automatic-styles>
  <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout>
 </office:automatic-styles>
 <office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PM1"/></office:master-styles>
 <office:body><office:presentation>
  <draw:page draw:name="S1" draw:master-page-name="Standard"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="3cm"><draw:text-box><text:p>Eins</text:p></draw:text-box></draw:frame></draw:page>
  <draw:page draw:name="S2" draw:master-page-name="Standard"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="3cm"><draw:text-box><text:p>Zwei</text:p></draw:text-box></draw:frame></draw:page>
  <draw:page draw:name="S3" draw:master-page-name="Standard"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="3cm"><draw:text-box><text:p>Drei</text:p></draw:text-box></draw:frame></draw:page>
 </office:presentation></office:body>
</office:document>
)";

// A catalogue in a temporary folder with its thumbnail folder beside it.
struct Umgebung
{
    // The order of these members matters. The thumbnail path is built from the folder of t, and
    // the importer takes both the database of t and that path, so t has to be constructed first.
    // Destruction runs backwards, so the importer is gone before the database it points to and
    // before the folders are removed.
    TestDatenbank t;
    // Source files get a temporary folder of their own, apart from the thumbnail folder.
    // thumbnailDateien() therefore lists what an import put there and not the test's own pictures
    // and clips.
    QTemporaryDir medien;
    QString thumbnails = QDir(t.ordner()).filePath(QStringLiteral("thumbnails"));
    MediaImporter importer{&t.db(), thumbnails};

    // Joins the path only and creates nothing. Subfolders and a trailing slash in the name are
    // kept, which abgelehnt() needs for its folder row.
    QString datei(const QString& name) const { return QDir(medien.path()).filePath(name); }
    // Counts through a probe made from the database's path, not through the catalogue object the
    // importer writes with. A row is thus seen as SQL finds it, independent of the catalogue's own
    // loading methods.
    int zeilen()
    {
        SqlSonde s(t.pfad());
        return s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")).toInt();
    }
    // Hidden entries and subfolders are listed too, so a leftover temporary file under a dotted
    // name would also fail the tests that expect nothing to stay behind. A thumbnail folder that
    // does not exist gives an empty list as well.
    QStringList thumbnailDateien() const
    {
        return QDir(thumbnails).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

} // namespace

// Qt Test runs the private slots as test functions in the order they are declared, and a slot
// named with "_data" supplies the rows for the one without it. The tests that import build a fresh
// Umgebung for every row, so ids, row counts and thumbnail files do not carry over from one to the
// next. What they share is the office profile folder. Since the class stands in a .cpp file with
// Q_OBJECT, the .moc include at the end is needed to link.
class TstMedienimport : public QObject
{
    Q_OBJECT

private:
    // A member rather than a local of initTestCase(), because the folder is deleted with this
    // object and has to outlast the tests that start an office program.
    QTemporaryDir officeProfil;

private slots:
    // Runs once before the first test. If the temporary folder could not be made, the failure here
    // keeps Qt Test from running the other functions at all.
    void initTestCase()
    {
        QVERIFY(officeProfil.isValid());
        TestMedien::privatesOfficeProfil(officeProfil.path());
    }

    // The thumbnail column follows from fitting the shown size into a square of 200 by 200 with
    // its proportions kept: the longer side becomes 200 and the other is scaled with it. For
    // 3000x4000 that is 3000 * 200 / 4000 = 150, so 150x200.
    void bild_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QSize>("thumbnail");
        // 1080 * 200 / 1920 is 112.5 and the expected height is 112. The cut JPEG in beschaedigt()
        // and the 400x225 slides in pptxMitOffice() meet the same half and also expect 112.
        QTest::newRow("Full-HD-JPEG") << QStringLiteral("Altar.jpg") << QSize(1920, 1080) << QSize(200, 112);
        // A picture smaller than the square is enlarged: 100x50 is doubled to 200x100 and not kept
        // at its own size.
        QTest::newRow("kleines PNG") << QStringLiteral("Logo.png") << QSize(100, 50) << QSize(200, 100);
        QTest::newRow("Endung gross") << QStringLiteral("Bild.JPG") << QSize(640, 480) << QSize(200, 150);
        QTest::newRow("hochkant gross") << QStringLiteral("Kreuz.jpeg") << QSize(3000, 4000) << QSize(150, 200);
        // A phone's photo lying on its side in the file: the thumbnail stands
        // as the phone showed it, as the photo does on the projector.
        QTest::newRow("vom Telefon, gedreht") << QStringLiteral("Telefon.jpg") << QSize(1600, 1200) << QSize(150, 200);
        // The odd size tests the rounding: 401 * 200 / 801 is a little over 100.1 and has to come
        // out as 100.
        QTest::newRow("BMP, nach dem Lesen verkleinert") << QStringLiteral("alt.bmp") << QSize(801, 401) << QSize(200, 100);
    }

    void bild()
    {
        QFETCH(QString, name);
        QFETCH(QSize, groesse);
        QFETCH(QSize, thumbnail);
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(name);
        QVERIFY(TestMedien::bildSchreiben(pfad, groesse));
        // The recorded size is the one the projector shows, turned as well.
        QSize gezeigt = groesse;
        // The row's name decides whether the rotation is written into the file, so a renamed row
        // has to keep the word "gedreht". With it, 1600x1200 is expected in the catalogue as
        // 1200x1600, and its thumbnail as 150x200.
        if (QByteArray(QTest::currentDataTag()).contains("gedreht")) {
            QVERIFY(exifVierteldrehungEintragen(pfad));
            gezeigt.transpose();
        }

        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(o.medientyp, Medientyp::Standbild);
        QCOMPARE(o.dateipfad, pfad);
        QCOMPARE(o.titel, name);
        QCOMPARE(o.dateigroesseBytes, QFileInfo(pfad).size());
        QCOMPARE(QSize(o.breitePx, o.hoehePx), gezeigt);
        QCOMPARE(o.dauerSekunden, 0.0);
        // No target folder was passed to the import, and -1 is how the catalogue reports an object
        // that lies in no folder. The same value serves as the parent when the tests create a
        // folder at the top level.
        QCOMPARE(o.ordnerId, -1);
        QCOMPARE(QFileInfo(o.thumbnailPfad).absolutePath(), QFileInfo(u.thumbnails).absoluteFilePath());
        const QImage vorschau(o.thumbnailPfad);
        QCOMPARE(vorschau.size(), thumbnail);
        // The thumbnail shows the picture, not a placeholder.
        QVERIFY(!vorschau.hasAlphaChannel());
        // Compares two channels instead of an exact colour, since JPEG compression and scaling may
        // shift the values a little. The check rests on bildSchreiben() painting more blue than
        // red near the corner when no colour is given.
        QVERIFY(QColor(vorschau.pixel(1, 1)).blue() > QColor(vorschau.pixel(1, 1)).red());
    }

    void zielordnerUndPlaylistFlag()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const int ordner = u.t->medienordnerErstellen(QStringLiteral("Jugend"), -1);
        QVERIFY(ordner > 0);
        const QString pfad = u.datei(QStringLiteral("a.png"));
        QVERIFY(TestMedien::bildSchreiben(pfad, QSize(20, 10)));

        // The third argument is the temporary playlist flag and the fourth the target folder. The
        // two calls differ in the flag alone, so the rows read back below show that it is stored
        // per object and not per file.
        const int erstes = u.importer.importiereDatei(pfad, nullptr, true, ordner);
        const int zweites = u.importer.importiereDatei(pfad, nullptr, false, ordner);
        QVERIFY(erstes > 0 && zweites > 0 && erstes != zweites);
        SqlSonde s(u.t.pfad());
        // Flag and folder id are joined into one text per row, so a single list checks both
        // columns. With folder id 5 the rows read "1/5" and "0/5", and ordering by id puts the
        // first import first.
        QCOMPARE(s.liste(QStringLiteral("SELECT playlist_temporaer || '/' || ordner_id FROM medienobjekt ORDER BY id")),
                 (QStringList{QStringLiteral("1/%1").arg(ordner), QStringLiteral("0/%1").arg(ordner)}));
        // The same file twice: two objects with their own thumbnails.
        QCOMPARE(s.liste(QStringLiteral("SELECT DISTINCT thumbnail_pfad FROM medienobjekt")).size(), 2);
        QCOMPARE(u.thumbnailDateien().size(), 2);
    }

    void abgelehnt_data()
    {
        QTest::addColumn<QString>("name");   // created as a file unless it ends in "/"
        QTest::addColumn<QString>("text");   // %1 is the path as given
        // Plain words with the kinds that are taken, no pointer elsewhere.
        const QString arten = QStringLiteral(" Aufgenommen werden Bilder (jpg, jpeg, png, gif, bmp, webp, svg), Videos "
                                             "(mp4, mkv, avi, mov, webm), Ton (mp3, wav, flac, ogg) und Dokumente "
                                             "(pdf, pptx).");
        QTest::newRow("Textdatei") << QStringLiteral("notizen.txt")
                                   << QStringLiteral("Dateityp nicht unterstützt: „.txt“.") + arten;
        QTest::newRow("Theora-Video") << QStringLiteral("abend.ogv")
                                      << QStringLiteral("Dateityp nicht unterstützt: „.ogv“.") + arten;
        // The message repeats the ending as it is written in the file name, here in capitals, and
        // not a lower-case form used for comparing.
        QTest::newRow("Endung in Grossbuchstaben")
            << QStringLiteral("Folien.PPT") << QStringLiteral("Dateityp nicht unterstützt: „.PPT“.") + arten;
        QTest::newRow("ohne Endung") << QStringLiteral("README")
                                     << QStringLiteral("Dateityp nicht unterstützt: Der Dateiname hat keine Endung.")
                                                + arten;
        // The slash at the end makes abgelehnt() create a folder instead of a file. The ending
        // .png is one that is taken, so the refusal has to come from the check that the path is a
        // file. The slash stays in the path and must come back in the message.
        QTest::newRow("Ordner mit Bildendung") << QStringLiteral("ordner.png/")
                                              << QStringLiteral("Datei nicht gefunden: %1");
        QTest::newRow("fehlt") << QStringLiteral("fehlt.jpg") << QStringLiteral("Datei nicht gefunden: %1");
    }

    // A refusal has four visible signs that are checked together: the id -1, the exact text, no
    // row in the catalogue and nothing in the thumbnail folder.
    void abgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Umgebung u;
        QVERIFY(u.t.offen());
        QString pfad = u.datei(name);
        if (name.endsWith(QLatin1Char('/'))) {
            // Creates the folder row's directory. The row named fehlt.jpg matches neither branch,
            // so nothing is created for it and its path stays missing.
            QVERIFY(QDir().mkpath(pfad));
        } else if (name != QLatin1String("fehlt.jpg")) {
            QVERIFY(TestMedien::dateiSchreiben(pfad, "Inhalt"));
        }
        QString fehler;
        QCOMPARE(u.importer.importiereDatei(pfad, &fehler), -1);
        // The path is filled in only where the text has a place for it. QString::arg() on a text
        // without a marker would change nothing but log a warning of its own.
        QCOMPARE(fehler, text.contains(QLatin1String("%1")) ? text.arg(pfad) : text);
        QCOMPARE(u.zeilen(), 0);
        QVERIFY(u.thumbnailDateien().isEmpty());
    }

    void datenbankVerweigert()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(QStringLiteral("a.png"));
        QVERIFY(TestMedien::bildSchreiben(pfad, QSize(20, 10)));
        // A folder id without a row breaks the foreign key.
        QString fehler;
        // The database is new and no folder has been created in it, so 4711 cannot be the id of a
        // row. The picture itself is fine, which leaves the insert as the step that fails, after
        // the thumbnail was made.
        QCOMPARE(u.importer.importiereDatei(pfad, &fehler, false, 4711), -1);
        QVERIFY(fehler.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive));
        QCOMPARE(u.zeilen(), 0);
        // The thumbnail made before the refusal goes with the row at once:
        // a failed import leaves nothing behind.
        QVERIFY(u.thumbnailDateien().isEmpty());
        // thumbnailsBereinigen() returns how many files it removed, as pptxMitOffice() shows with
        // one stray file. Zero confirms that the failed import left no work for the clean-up.
        QCOMPARE(u.importer.thumbnailsBereinigen(), 0);
    }

    void beschaedigt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");      // empty: a picture cut to a third of its bytes
        // The number of the expected media type, compared with the enum after a cast. The rows use
        // 0 for the pictures, 1 for the video, 2 for the sound and 3 for the document, so a
        // reordered enum has to be followed here.
        QTest::addColumn<int>("typ");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("vorschau");       // "keine", "platzhalter" or "bild"
        // Cutting off the end leaves the header in place, so the full size of 1920x1080 is still
        // read. Enough of the picture is left for a real thumbnail of 200x112 and no placeholder
        // is expected.
        QTest::newRow("abgeschnittenes JPEG") << QStringLiteral("halb.jpg") << QByteArray() << 0 << QSize(1920, 1080)
                                              << QStringLiteral("bild");
        QTest::newRow("Unsinn als JPEG") << QStringLiteral("unsinn.jpg") << QByteArray("kein Bild, nur Text") << 0
                                         << QSize(0, 0) << QStringLiteral("keine");
        QTest::newRow("leeres JPEG") << QStringLiteral("leer.jpg") << QByteArray() << 0 << QSize(0, 0)
                                     << QStringLiteral("keine");
        QTest::newRow("leeres MP4") << QStringLiteral("leer.mp4") << QByteArray() << 1 << QSize(0, 0)
                                    << QStringLiteral("platzhalter");
        QTest::newRow("Unsinn als MP3") << QStringLiteral("unsinn.mp3") << QByteArray(4096, 'x') << 2 << QSize(0, 0)
                                        << QStringLiteral("platzhalter");
        QTest::newRow("kaputtes PDF") << QStringLiteral("kaputt.pdf") << QByteArray("%PDF-1.7\n1 0 obj <<\n") << 3
                                      << QSize(0, 0) << QStringLiteral("platzhalter");
    }

    // Damage alone does not refuse a file in these rows: every one gets its catalogue row, with a
    // type that follows its name and zeros where nothing could be learned. What differs is the
    // thumbnail, which can be a real picture, a placeholder card or missing.
    void beschaedigt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, typ);
        QFETCH(QSize, groesse);
        QFETCH(QString, vorschau);
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(name);
        // The name picks the cut picture here, not the empty content. leer.jpg and leer.mp4 have
        // empty content too and are written as files of zero bytes.
        if (name == QLatin1String("halb.jpg")) {
            QVERIFY(TestMedien::bildSchreiben(pfad, QSize(1920, 1080)));
            QFile datei(pfad);
            QVERIFY(datei.resize(datei.size() / 3));
        } else {
            QVERIFY(TestMedien::dateiSchreiben(pfad, inhalt));
        }

        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        QCOMPARE(u.zeilen(), 1);
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(static_cast<int>(o.medientyp), typ);
        QCOMPARE(QSize(o.breitePx, o.hoehePx), groesse);
        QCOMPARE(o.dauerSekunden, 0.0);
        // One page is the value for anything whose pages cannot be counted. It holds for pictures,
        // sound and video and also for the broken PDF, so a reader of the field does not meet zero
        // here.
        QCOMPARE(o.dokumentSeitenanzahl, 1);
        // A picture that cannot be read gets no thumbnail at all, neither a path in the row nor a
        // file on disk. Unreadable video, sound and PDF files get a placeholder card instead.
        if (vorschau == QLatin1String("keine")) {
            QVERIFY(o.thumbnailPfad.isEmpty());
            QVERIFY(u.thumbnailDateien().isEmpty());
        } else {
            const QImage bild(o.thumbnailPfad);
            // Compares two truth values, so the line checks both directions: the rows marked
            // "platzhalter" must show the card, and the row marked "bild" must not.
            QCOMPARE(TestMedien::istPlatzhalter(bild), vorschau == QLatin1String("platzhalter"));
            if (vorschau == QLatin1String("bild"))
                QCOMPARE(bild.size(), QSize(200, 112));
        }
    }

    void video()
    {
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(QStringLiteral("Gottesdienst Anfang.mp4"));
        QVERIFY(TestMedien::farbVideoSchreiben(pfad, 15));

        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(o.medientyp, Medientyp::Video);
        // The length is compared with a tolerance, because encoders and containers round it to
        // whole frames or packets and seldom give exactly 15.
        QVERIFY2(qAbs(o.dauerSekunden - 15.0) < 0.1, qPrintable(QString::number(o.dauerSekunden)));
        QCOMPARE(QSize(o.breitePx, o.hoehePx), QSize(160, 120));
        const QImage bild(o.thumbnailPfad);
        // The frames are 160x120 and are enlarged like a small picture: 120 * 200 / 160 = 150.
        QCOMPARE(bild.size(), QSize(200, 150));
        // Red until 1 s, green until 1.8 s, blue after: the still is taken at
        // a tenth of 15 s.
        const QColor mitte = bild.pixelColor(100, 75);
        // A tenth of 15 s is 1.5 s, which lies between the changes at 1 s and 1.8 s, so the middle
        // must be green. A still from the first frame would be red and one from the end blue. The
        // wide bounds leave room for colours shifted by the video compression.
        QVERIFY2(mitte.green() > 100 && mitte.red() < 60 && mitte.blue() < 60, qPrintable(mitte.name()));
    }

    // A video or sound whose length and size do not come within the limit
    // is not stored at all rather than stored half, and nothing of it stays
    // behind. Whichever way the race between a limit of a millisecond and
    // the media framework goes, no row lacks them; with the standard limit
    // the same file is imported whole.
    void ohneMediendatenNichtsGespeichert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("video") << QStringLiteral("clip.mp4");
        QTest::newRow("sound") << QStringLiteral("ton.wav");
    }

    void ohneMediendatenNichtsGespeichert()
    {
        QFETCH(QString, name);
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(name);
        const bool video = name.endsWith(QLatin1String(".mp4"));
        if (video)
            QVERIFY(TestMedien::farbVideoSchreiben(pfad, 3));
        else
            QVERIFY(TestMedien::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                        QStringLiteral("sine=frequency=330:duration=2"), pfad}));
        // Tells whether a stored object has what the media framework has to deliver: a length
        // above zero and, for a video, the frame size of 160x120. A sound has no size, so only its
        // length counts.
        const auto ganz = [&u, video](int id) {
            const MediaObject o = u.t->medienobjektLaden(id);
            return o.dauerSekunden > 0 && (!video || (o.breitePx == 160 && o.hoehePx == 120));
        };

        // One millisecond is too short for most machines to read the file, yet nothing guarantees
        // that. The test therefore accepts both outcomes below and only rules out a row with
        // missing data.
        u.importer.metadatenFristSetzen(1);
        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        if (id < 0) {
            // The limit is given to the importer in milliseconds and shown in seconds, so 1 has to
            // appear as "0.001 s".
            QCOMPARE(fehler, QStringLiteral("Die Mediendaten (Länge, Bildgröße) kamen nicht innerhalb von 0.001 s, "
                                            "die Datei ist nicht aufgenommen: %1")
                                     .arg(pfad));
            QCOMPARE(u.zeilen(), 0);
            QVERIFY(u.thumbnailDateien().isEmpty());
        } else {
            QVERIFY(ganz(id));
        }

        // Zero puts the standard limit back. The second import of the same path has to succeed
        // whether or not the first one left a row, since a file may be catalogued more than once.
        u.importer.metadatenFristSetzen(0);
        fehler.clear();
        const int zweite = u.importer.importiereDatei(pfad, &fehler);
        QVERIFY2(zweite > 0, qPrintable(fehler));
        QVERIFY(ganz(zweite));
    }

    // Whether this machine decodes a file is the media framework's answer,
    // not the file name's: a file whose picture or sound has no decoder here
    // is refused with its codec named, and nothing of it stays behind; a
    // video without any picture stream and one whose decoders are all there
    // are imported. A decoder removed is one hidden in the registry.
    void nichtDekodierbar_data()
    {
        // The hidden formats are written as GStreamer caps. A semicolon separates two formats, so
        // the row that removes both decoders names H.264 video and MPEG version 4 audio in one
        // text. The version number tells AAC (4) from MP3 (1), which share the name audio/mpeg.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bild");      // ffmpeg encoder; empty: no picture stream
        QTest::addColumn<QString>("ton");       // ffmpeg encoder; empty: no sound stream
        QTest::addColumn<QByteArray>("versteckt"); // decoders of this format are hidden
        QTest::addColumn<QString>("grund");     // empty: imported
        // Nothing is hidden for this row, unlike the next four, so the decoder has to be missing
        // on the machine itself. Only the picture is named in the reason, which means that the
        // Opus sound beside it does have a decoder.
        QTest::newRow("AV1 picture") << QStringLiteral("av1.mkv") << QStringLiteral("libsvtav1")
                                     << QStringLiteral("libopus") << QByteArray()
                                     << QStringLiteral("Für das Bild (AV1) gibt es auf diesem Rechner keinen Decoder.");
        QTest::newRow("H.264 decoder removed")
                << QStringLiteral("h264.mp4") << QStringLiteral("libx264") << QStringLiteral("aac")
                << QByteArray("video/x-h264")
                << QStringLiteral("Für das Bild (H.264) gibt es auf diesem Rechner keinen Decoder.");
        QTest::newRow("AAC decoder removed")
                << QStringLiteral("aac.mp4") << QStringLiteral("libx264") << QStringLiteral("aac")
                << QByteArray("audio/mpeg, mpegversion=(int)4")
                << QStringLiteral("Für den Ton (AAC) gibt es auf diesem Rechner keinen Decoder.");
        QTest::newRow("both removed")
                << QStringLiteral("beide.mp4") << QStringLiteral("libx264") << QStringLiteral("aac")
                << QByteArray("video/x-h264; audio/mpeg, mpegversion=(int)4")
                << QStringLiteral("Für das Bild (H.264) und den Ton (AAC) gibt es auf diesem Rechner keinen Decoder.");
        QTest::newRow("sound file removed")
                << QStringLiteral("lied.mp3") << QString() << QStringLiteral("libmp3lame")
                << QByteArray("audio/mpeg, mpegversion=(int)1")
                << QStringLiteral("Für den Ton (MP3) gibt es auf diesem Rechner keinen Decoder.");
        // A name ending in .mp4 does not demand a picture. The file has a sound stream with a
        // decoder, so it is imported and the missing picture stream is not reported as a missing
        // decoder.
        QTest::newRow("video without picture") << QStringLiteral("nurton.mp4") << QString() << QStringLiteral("aac")
                                               << QByteArray() << QString();
        QTest::newRow("all decoders there") << QStringLiteral("ganz.mp4") << QStringLiteral("libx264")
                                            << QStringLiteral("aac") << QByteArray() << QString();
    }

    void nichtDekodierbar()
    {
        QFETCH(QString, name);
        QFETCH(QString, bild);
        QFETCH(QString, ton);
        QFETCH(QByteArray, versteckt);
        QFETCH(QString, grund);
        // An empty encoder name stands for a stream the clip does not have, so only the named ones
        // have to exist. Without one of them the clip could not be written, and the row is skipped
        // instead of failing.
        for (const QString& kodierer : {bild, ton}) {
            if (!kodierer.isEmpty() && !Testclips::kodiererVorhanden(kodierer))
                QSKIP(qPrintable(QStringLiteral("ffmpeg kann nicht %1 kodieren").arg(kodierer)));
        }
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(name);
        QVERIFY(Testclips::schreiben(pfad, bild, ton, 2));
        // Held by pointer so that the hiding can end in the middle of the function. If a check
        // fails and returns early, the pointer's destructor ends it too, and the following rows
        // find the decoders again.
        std::unique_ptr<Dekoderversteck> weg;
        if (!versteckt.isEmpty()) {
            weg = std::make_unique<Dekoderversteck>(versteckt);
            // Makes sure that the format text matched at least one decoder. Otherwise an import
            // that succeeds would look like a fault of the importer, although nothing had been
            // taken away.
            QVERIFY(!weg->versteckt().isEmpty());
        }

        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        if (grund.isEmpty()) {
            QVERIFY2(id > 0, qPrintable(fehler));
            QCOMPARE(u.zeilen(), 1);
            return;
        }
        QCOMPARE(id, -1);
        // Both values are filled in by one call. With two calls in a row, a percent sign followed
        // by a digit inside the first value could be taken for a marker by the second.
        QCOMPARE(fehler, QStringLiteral("%1 Die Datei ist nicht aufgenommen: %2").arg(grund, pfad));
        QCOMPARE(u.zeilen(), 0);
        QVERIFY(u.thumbnailDateien().isEmpty());

        // Once the decoder is back the same file is imported.
        if (weg) {
            // Dropping the object brings the decoders back, and the same importer has to notice
            // it, so an earlier refusal must not be remembered for the file or the format. The AV1
            // row hid nothing and has nothing to repeat.
            weg.reset();
            fehler.clear();
            QVERIFY2(u.importer.importiereDatei(pfad, &fehler) > 0, qPrintable(fehler));
        }
    }

    // A file is imported as what it holds, whatever its name says: a
    // ".mp4" or ".mkv" with sound only is a sound file (with the sound
    // card), one without a single frame is refused in the framework's
    // words, one with a picture is a video.
    void wasDieDateiHaelt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QStringList>("weitere");
        QTest::addColumn<int>("art"); // -1: refused
        const int video = int(Medientyp::Video);
        const QString x264 = QStringLiteral("libx264"), aac = QStringLiteral("aac");
        // Tells ffmpeg to write no video frames, which leaves a file that has a picture stream but
        // nothing to show in it.
        const QStringList keinBild{QStringLiteral("-frames:v"), QStringLiteral("0")};
        // The expected type is sound although .mp4 and .mkv are listed among the video endings.
        // The streams found in the file outweigh its name.
        QTest::newRow("sound only, .mp4") << QStringLiteral("nurton.mp4") << QString() << aac << QStringList()
                                          << int(Medientyp::Audio);
        QTest::newRow("sound only, .mkv") << QStringLiteral("nurton.mkv") << QString() << aac << QStringList()
                                          << int(Medientyp::Audio);
        QTest::newRow("no frame, .mp4") << QStringLiteral("leer.mp4") << x264 << QString() << keinBild << -1;
        QTest::newRow("no frame, .mov") << QStringLiteral("leer.mov") << x264 << QString() << keinBild << -1;
        QTest::newRow("picture and sound") << QStringLiteral("ganz.mp4") << x264 << aac << QStringList() << video;
        QTest::newRow("picture only") << QStringLiteral("stumm.mkv") << x264 << QString() << QStringList() << video;
    }

    void wasDieDateiHaelt()
    {
        QFETCH(QString, name);
        QFETCH(QString, bild);
        QFETCH(QString, ton);
        QFETCH(QStringList, weitere);
        QFETCH(int, art);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(name);
        QVERIFY(Testclips::schreiben(pfad, bild, ton, 2, weitere));
        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        if (art < 0) {
            QCOMPARE(id, -1);
            // Only the beginning and the end of the message are fixed. The words in the brackets
            // come from the media framework and may differ between its versions, so the test does
            // not spell them out.
            QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei lässt sich nicht lesen (")), qPrintable(fehler));
            QVERIFY2(fehler.endsWith(QStringLiteral("), sie ist nicht aufgenommen: %1").arg(pfad)), qPrintable(fehler));
            QCOMPARE(u.zeilen(), 0);
            QVERIFY(u.thumbnailDateien().isEmpty());
            return;
        }
        QVERIFY2(id > 0, qPrintable(fehler));
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(int(o.medientyp), art);
        // The clip was written with a length of 2 s. The tolerance is 0.2 s here, wider than in
        // video() and audio().
        QVERIFY2(qAbs(o.dauerSekunden - 2.0) < 0.2, qPrintable(QString::number(o.dauerSekunden)));
        const QImage vorschau(o.thumbnailPfad);
        QVERIFY(!vorschau.isNull());
        // The card has to appear exactly when the file counts as sound. The check works both ways:
        // a video with a card fails it, and so does a sound without one.
        QCOMPARE(TestMedien::istPlatzhalter(vorschau), art == int(Medientyp::Audio));
    }

    // A video or sound refused for lack of its length and size names why:
    // the framework's reason when it gave up on the file before the limit,
    // the limit only when that ran out.
    void ohneMediendatenGrund_data()
    {
        QTest::addColumn<int>("fristMs");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QString>("text");
        QTest::newRow("limit ran out") << 120000 << QString()
                                       << QStringLiteral("Die Mediendaten (Länge, Bildgröße) kamen nicht innerhalb von "
                                                         "120 s, die Datei ist nicht aufgenommen: /m/a.mp4");
        QTest::newRow("framework gave up")
                << 120000 << QStringLiteral("This file contains no playable streams.")
                << QStringLiteral("Die Datei lässt sich nicht lesen (This file contains no playable streams.), sie ist "
                                  "nicht aufgenommen: /m/a.mp4");
    }

    // Checks the wording alone through a static function, so the path need not exist and no limit
    // has to run out. An empty reason selects the sentence about the limit, with 120000 ms shown
    // as 120 s. A reason that is not empty replaces that sentence, although the limit is passed in
    // both rows.
    void ohneMediendatenGrund()
    {
        QFETCH(int, fristMs);
        QFETCH(QString, grund);
        QFETCH(QString, text);
        QCOMPARE(MediaImporter::ohneMediendatenText(QStringLiteral("/m/a.mp4"), fristMs, grund), text);
    }

    void audio_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mitCover");
        // This row and the next use the same file name. They do not meet, because every row writes
        // into the temporary folder of its own Umgebung.
        QTest::newRow("MP3 mit Cover") << QStringLiteral("lied.mp3") << true;
        QTest::newRow("MP3 ohne Cover") << QStringLiteral("lied.mp3") << false;
        QTest::newRow("WAV") << QStringLiteral("ton.wav") << false;
    }

    void audio()
    {
        QFETCH(QString, name);
        QFETCH(bool, mitCover);
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(name);
        // The generated tone of 2 s is the first input. Further inputs and output options are
        // appended behind it, so the order in which the list grows matters to ffmpeg.
        QStringList argumente{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=330:duration=2")};
        if (mitCover) {
            const QString cover = u.datei(QStringLiteral("cover.png"));
            QImage bild(64, 32, QImage::Format_RGB32);
            bild.fill(QColor(255, 128, 0));
            QVERIFY(bild.save(cover));
            // The cover is the second input. Both inputs are mapped into the output, and the
            // picture stream is marked as an attached picture, which is how an MP3 file carries
            // its cover in an ID3 tag.
            argumente += {QStringLiteral("-i"), cover, QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-map"),
                          QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("png"), QStringLiteral("-id3v2_version"),
                          QStringLiteral("3"), QStringLiteral("-disposition:v"), QStringLiteral("attached_pic")};
        }
        // The output path is added last because ffmpeg applies the options in front of an output
        // to that output.
        QVERIFY(TestMedien::ffmpeg(argumente << pfad));

        const int id = u.importer.importiereDatei(pfad);
        QVERIFY(id > 0);
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(o.medientyp, Medientyp::Audio);
        QVERIFY2(qAbs(o.dauerSekunden - 2.0) < 0.1, qPrintable(QString::number(o.dauerSekunden)));
        // The cover is 64x32, but it must not be recorded as the size of the sound. It serves for
        // the thumbnail only.
        QCOMPARE(QSize(o.breitePx, o.hoehePx), QSize(0, 0));
        const QImage bild(o.thumbnailPfad);
        QCOMPARE(TestMedien::istPlatzhalter(bild), !mitCover);
        if (mitCover) {
            QCOMPARE(bild.size(), QSize(200, 100));
            // An exact colour can be asked for because the cover is one even area stored as PNG
            // without loss, and enlarging 64x32 to 200x100 does not mix it with other colours.
            QCOMPARE(bild.pixelColor(100, 50), QColor(255, 128, 0));
        }
    }

    void pdf()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        // The ending in capitals checks that documents, too, are recognised without regard to
        // case.
        const QString pfad = u.datei(QStringLiteral("Liedblatt.PDF"));
        QVERIFY(TestMedien::pdfSchreiben(pfad, 12));
        const int id = u.importer.importiereDatei(pfad);
        QVERIFY(id > 0);
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(o.medientyp, Medientyp::Dokument);
        QCOMPARE(o.dokumentSeitenanzahl, 12);
        // A document is recorded with a width of 400 and the height that follows from its page:
        // the strip of 3x14400 in riesigeAngaben() becomes 400x1920000 in the same way. The
        // thumbnail is fitted into the usual square: 400 * 200 / 566 is about 141.3, so 141x200.
        QCOMPARE(QSize(o.breitePx, o.hoehePx), QSize(400, 566));
        QCOMPARE(QImage(o.thumbnailPfad).size(), QSize(141, 200));
        // The field is for the PDF made from a presentation, as pptxMitOffice() shows. A file that
        // is a PDF already needs no conversion and leaves it empty.
        QVERIFY(o.konvertierteDateiPfad.isEmpty());
    }

    // Files whose headers announce sizes far beyond any screen: each is
    // catalogued with its own size and a small thumbnail, never decoded or
    // rendered at the size it claims.
    void riesigeAngaben()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pdf = u.datei(QStringLiteral("Streifen.pdf"));
        const QString png = u.datei(QStringLiteral("Riesig.png"));
        const QString gif = u.datei(QStringLiteral("Leinwand.gif"));
        QVERIFY(TestMedien::rohPdfSchreiben(pdf, QSizeF(3, 14400)));
        // At four bytes a pixel, a picture of 60000x60000 would take 14.4 GB once decoded. The
        // importer has to learn the size from the header and give up on the picture before memory
        // of that order is asked for.
        QVERIFY(TestMedien::pngKopfSchreiben(png, QSize(60000, 60000)));
        QVERIFY(TestMedien::gifKopfSchreiben(gif, QSize(65535, 65535)));

        struct Erwartung
        {
            QString pfad;
            QSize groesse;
            QSize vorschau;
            bool platzhalter;
        };
        // For the strip, fitting gives a width of 3 * 200 / 14400, about 0.04, which has to be
        // raised to one pixel because an image without width could not be saved. It still counts
        // as a rendered page, while the two pictures fall back to the square placeholder.
        const QList<Erwartung> faelle{
                {pdf, QSize(400, 1920000), QSize(1, 200), false},
                {png, QSize(60000, 60000), QSize(200, 200), true},
                // The reader gives the size of the GIF's one picture, not of its screen.
                {gif, QSize(1, 1), QSize(200, 200), true},
        };
        for (const Erwartung& fall : faelle) {
            // Declared inside the loop so that a message from one file cannot show up in the
            // failure text of the next.
            QString fehler;
            const int id = u.importer.importiereDatei(fall.pfad, &fehler);
            QVERIFY2(id > 0, qPrintable(fall.pfad + QLatin1Char(' ') + fehler));
            const MediaObject o = u.t->medienobjektLaden(id);
            QCOMPARE(QSize(o.breitePx, o.hoehePx), fall.groesse);
            const QImage vorschau(o.thumbnailPfad);
            QCOMPARE(vorschau.size(), fall.vorschau);
            QCOMPARE(TestMedien::istPlatzhalter(vorschau), fall.platzhalter);
        }
        QCOMPARE(u.zeilen(), 3);
    }

    void pptxOhneOffice()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        // An empty list of folders and an empty path leave nothing to search, so the conversion is
        // unavailable even on a machine where LibreOffice is installed.
        u.importer.sofficeSucheFestlegen({}, QString());
        const QString pfad = u.datei(QStringLiteral("Predigt.pptx"));
        QVERIFY(TestMedien::dateiSchreiben(pfad, "PK keine echte Praesentation"));
        QSignalSpy fehlschlag(&u.importer, &MediaImporter::pptxKonvertierungFehlgeschlagen);
        // Has to stand before the import, since it announces a warning that is still to come. Qt
        // Test fails the function if the warning does not appear, so this line also checks that
        // the reason is logged in full.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("PPTX-Konvertierung nicht verfuegbar, Titel-Platzhalter wird "
                                                       "verwendet: ")
                                        + nichtGefunden));

        const int id = u.importer.importiereDatei(pfad);
        QVERIFY(id > 0);
        // The missing office program does not make the import fail. It is reported once through
        // the signal, with the bare file name and the reason, and the object is stored with one
        // page, no size and a placeholder.
        QCOMPARE(fehlschlag.size(), 1);
        QCOMPARE(fehlschlag.at(0).at(0).toString(), QStringLiteral("Predigt.pptx"));
        QCOMPARE(fehlschlag.at(0).at(1).toString(), nichtGefunden);
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(o.medientyp, Medientyp::Dokument);
        QCOMPARE(o.dokumentSeitenanzahl, 1);
        QVERIFY(o.konvertierteDateiPfad.isEmpty());
        QCOMPARE(QSize(o.breitePx, o.hoehePx), QSize(0, 0));
        const QImage bild(o.thumbnailPfad);
        QVERIFY(TestMedien::istPlatzhalter(bild));
        // "PPTX" as a four-letter label: the same card as that of any .pptx.
        const QImage vergleich(u.importer.thumbnailPlatzhalter(QStringLiteral("x.pptx"), Medientyp::Dokument));
        QCOMPARE(bild, vergleich);
    }

    void pptxMitOffice()
    {
        // The search is asked without an importer and returns an empty path when it finds nothing.
        // That skips the test on machines without LibreOffice.
        const QString soffice = MediaImporter::sofficePfadErmitteln();
        if (soffice.isEmpty())
            QSKIP("LibreOffice ist nicht installiert");
        Umgebung u;
        QVERIFY(u.t.offen());
        // The office suite makes the .pptx from a presentation in flat XML.
        const QString fodp = u.datei(QStringLiteral("Vortrag.fodp"));
        QVERIFY(TestMedien::dateiSchreiben(fodp, praesentation));
        QProcess erzeugen;
        erzeugen.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pptx"),
                                 QStringLiteral("--outdir"), u.medien.path(), fodp});
        // False means that the process did not start or was still running after 90 s. The exit
        // code is not asked, because the line below looks for the file itself and shows the
        // program's error output when it is missing.
        QVERIFY(erzeugen.waitForFinished(90000));
        const QString pptx = u.datei(QStringLiteral("Vortrag.pptx"));
        QVERIFY2(QFileInfo(pptx).isFile(), erzeugen.readAllStandardError().constData());

        // A file of another object under the name the office suite writes.
        const QString fremd = QDir(u.thumbnails).filePath(QStringLiteral("Vortrag.pdf"));
        QVERIFY(TestMedien::dateiSchreiben(fremd, "fremd"));
        QSignalSpy fehlschlag(&u.importer, &MediaImporter::pptxKonvertierungFehlgeschlagen);
        QString fehler;
        const int id = u.importer.importiereDatei(pptx, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        QCOMPARE(fehlschlag.size(), 0);

        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(o.medientyp, Medientyp::Dokument);
        QCOMPARE(o.dateipfad, pptx);
        QCOMPARE(o.dokumentSeitenanzahl, 3);
        // The slides are 28 cm by 15.75 cm, so a width of 400 gives a height of 400 * 15.75 / 28 =
        // 225. The three pages are the three slides of the flat XML text at the top.
        QCOMPARE(QSize(o.breitePx, o.hoehePx), QSize(400, 225));
        QCOMPARE(QImage(o.thumbnailPfad).size(), QSize(200, 112));
        QCOMPARE(QFileInfo(o.konvertierteDateiPfad).absolutePath(), QFileInfo(u.thumbnails).absoluteFilePath());
        QVERIFY(o.konvertierteDateiPfad.endsWith(QLatin1String(".pdf")));
        QFile f(fremd);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("fremd"));
        // Closed before the clean-up below, because an open file cannot be deleted on Windows and
        // the count would then be 0 instead of 1.
        f.close();

        // At the end of the run the stranger goes, the converted PDF and the
        // thumbnail stay.
        QCOMPARE(u.importer.thumbnailsBereinigen(), 1);
        QStringList bleibt{QFileInfo(o.thumbnailPfad).fileName(), QFileInfo(o.konvertierteDateiPfad).fileName()};
        bleibt.sort();
        QStringList da = u.thumbnailDateien();
        da.sort();
        QCOMPARE(da, bleibt);
    }

    // A converter that hangs, as an office suite does on some files: the
    // window keeps being served while it runs, the time limit ends it, and
    // with it the child it started (as the launcher script starts the
    // office program under a watchdog).
    void haengendeKonvertierungBlockiertNicht()
    {
#ifndef Q_OS_UNIX
        QSKIP("Prozessgruppen gibt es nur unter Unix");
#else
        Umgebung u;
        QVERIFY(u.t.offen());
        QTemporaryDir programmordner;
        const QString kennungen = QDir(programmordner.path()).filePath(QStringLiteral("kennungen"));
        const QString skript = QDir(programmordner.path()).filePath(QStringLiteral("soffice"));
        // The script writes two process numbers into a file, its own ($$) and that of the child it
        // sent to the background ($!). It then waits in the foreground for 300 s, far beyond the
        // time limit, so it can only end early by being stopped.
        QVERIFY(TestMedien::dateiSchreiben(skript, QStringLiteral("#!/bin/sh\n"
                                                                  "sleep 300 &\n"
                                                                  "echo \"$$ $!\" > '%1'\n"
                                                                  "sleep 300\n")
                                                       .arg(kennungen)
                                                       .toUtf8()));
        // The script has to be executable for its owner, or the start itself would fail and the
        // time limit would never be reached.
        QVERIFY(QFile::setPermissions(skript, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        u.importer.sofficeSucheFestlegen({programmordner.path()}, QString());
        // The limit of 1500 ms has to show up in the reported reason as "1.5s".
        u.importer.pptxZeitlimitSetzen(1500);
        const QString pfad = u.datei(QStringLiteral("Predigt.pptx"));
        QVERIFY(TestMedien::dateiSchreiben(pfad, "PK"));

        // Events posted while the conversion runs stand for the output's
        // frames: a thread that waited on the converter would take them
        // only after its end was reported. The rounds belong to an object
        // of this function: the one still queued at its end goes with it.
        QObject rundenziel;
        bool laufend = false;
        int runden = 0;
        // Held in a std::function so that the body can queue itself again by name. Each round goes
        // through the event queue instead of calling directly, so the counter rises only while
        // somebody is processing events. It stops by itself once laufend is false.
        std::function<void()> runde = [&] {
            if (!laufend)
                return;
            ++runden;
            QMetaObject::invokeMethod(&rundenziel, runde, Qt::QueuedConnection);
        };
        QSignalSpy laeuft(&u.importer, &MediaImporter::pptxKonvertierungLaeuft);
        // The signal brackets the conversion: true starts the first round, false ends the chain.
        // It is connected to rundenziel, so the connection ends with that object and cannot reach
        // the local variables after they are gone.
        connect(&u.importer, &MediaImporter::pptxKonvertierungLaeuft, &rundenziel, [&](const QString&, bool an) {
            laufend = an;
            if (an)
                QMetaObject::invokeMethod(&rundenziel, runde, Qt::QueuedConnection);
        });
        QSignalSpy fehlschlag(&u.importer, &MediaImporter::pptxKonvertierungFehlgeschlagen);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Zeitlimit")));
        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));

        // Exactly one start and one end are expected, in this order and with the bare file name,
        // even though the conversion was cut off by the limit.
        QCOMPARE(laeuft.size(), 2);
        QCOMPARE(laeuft.at(0), (QList<QVariant>{QStringLiteral("Predigt.pptx"), true}));
        QCOMPARE(laeuft.at(1), (QList<QVariant>{QStringLiteral("Predigt.pptx"), false}));
        QCOMPARE(fehlschlag.size(), 1);
        QVERIFY2(fehlschlag.at(0).at(1).toString().contains(QLatin1String("Zeitlimit (1.5s)")),
                 qPrintable(fehlschlag.at(0).at(1).toString()));
        // If the thread had been blocked, the first round would run after the end was reported,
        // find laufend false and return, which leaves the count at 0. The low bound of 3 proves
        // that events were served without depending on the machine's speed.
        QVERIFY2(runden >= 3, qPrintable(QString::number(runden)));
        QVERIFY(u.t->medienobjektLaden(id).konvertierteDateiPfad.isEmpty());

        // The script ran as the leader of its own group, with its child in
        // it; nothing of that group is left (zombies waiting for a parent
        // that does not reap them are no longer running).
        QFile k(kennungen);
        QVERIFY(k.open(QIODevice::ReadOnly));
        // The line ends in a line break. simplified() removes it, so that splitting gives exactly
        // the two numbers.
        const QStringList teile = QString::fromLatin1(k.readAll()).simplified().split(QLatin1Char(' '));
        QCOMPARE(teile.size(), 2);
        const qint64 gruppe = teile.at(0).toLongLong();
        // toLongLong() gives 0 for text that is not a number. Groups 0 and 1 belong to the system,
        // and searching for them below would find processes that have nothing to do with this
        // test.
        QVERIFY(gruppe > 1);
        const auto lebendeMitglieder = [gruppe] {
            QStringList uebrig;
            const QStringList prozesse = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString& nummer : prozesse) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(nummer));
                // A process can end between the listing and this line, and /proc also holds
                // folders that are not processes. Neither can be opened as a stat file, and both
                // are passed over.
                if (!stat.open(QIODevice::ReadOnly))
                    continue;
                // "pid (name) state ppid pgrp ...": the name may hold spaces.
                const QByteArray zeile = stat.readAll();
                // The name may contain a closing bracket itself, so the last one in the line is
                // taken. Two characters further on the fields begin: "812 (sleep) S 811 810 ..."
                // leaves "S", "811" and "810", so index 0 is the state and index 2 the process
                // group.
                const int ende = zeile.lastIndexOf(')');
                const QList<QByteArray> felder = zeile.mid(ende + 2).split(' ');
                if (felder.size() > 2 && felder.at(2).toLongLong() == gruppe && felder.at(0) != "Z")
                    uebrig << nummer;
            }
            return uebrig;
        };
        // A killed process takes a moment to be gone; one left running
        // would never go.
        QTRY_VERIFY_WITH_TIMEOUT(lebendeMitglieder().isEmpty(), 10000);
#endif
    }

    // Follows a folder import from the walk to the report. Three visible files are met, one of
    // them in a subfolder, while the dotted file and everything in the dotted folder are passed
    // over without a signal or an entry in the report.
    void ordner()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QDir d(u.medien.path());
        QVERIFY(d.mkpath(QStringLiteral("Sonntag/unter")));
        QVERIFY(d.mkpath(QStringLiteral("Sonntag/.versteckt")));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("Sonntag/eins.png")), QSize(30, 20)));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("Sonntag/zwei.jpg")), QSize(30, 20)));
        QVERIFY(TestMedien::dateiSchreiben(d.filePath(QStringLiteral("Sonntag/unter/notizen.txt")), "Text"));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("Sonntag/.verborgen.png")), QSize(30, 20)));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("Sonntag/.versteckt/drei.png")), QSize(30, 20)));
        const int zielordner = u.t->medienordnerErstellen(QStringLiteral("Sonntag"), -1);

        QSignalSpy fortschritt(&u.importer, &MediaImporter::importFortschritt);
        // The skipped file must also be logged, with its name and the refusal text of
        // importiereDatei(). The list of kinds is matched only at its start and end, so adding a
        // kind after the first does not break this test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
            "^Import uebersprungen: notizen\\.txt Dateityp nicht unterstützt: „\\.txt“\\. Aufgenommen werden Bilder "
            "\\(jpg, .*\\)\\.$")));
        // The text put in beforehand shows whether the import touches it. A skipped file is no
        // failure of the folder import, so the text must stay as it is and the reason goes into
        // the report instead.
        QString fehler = QStringLiteral("unberuehrt");
        Importbericht bericht;
        const QList<int> ids =
                u.importer.importiereOrdner(d.filePath(QStringLiteral("Sonntag")), &fehler, zielordner, &bericht);
        // The skipped file with its reason, for the operator.
        QCOMPARE(bericht.zeilen(), QStringList{QStringLiteral("• notizen.txt: Dateiart „.txt“ wird nicht unterstützt")});

        QCOMPARE(ids.size(), 2);
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        // One signal for each of the three files and a closing one. Each file signal carries the
        // name, the number of files already done and the total, so the counts run 0, 1, 2 of 3,
        // and the closing signal has an empty name and 3 of 3.
        QCOMPARE(fortschritt.size(), 4);
        QStringList namen;
        for (int i = 0; i < 3; ++i) {
            namen.append(fortschritt.at(i).at(0).toString());
            QCOMPARE(fortschritt.at(i).at(1).toInt(), i);
            QCOMPARE(fortschritt.at(i).at(2).toInt(), 3);
        }
        namen.sort();
        QCOMPARE(namen, (QStringList{QStringLiteral("eins.png"), QStringLiteral("notizen.txt"), QStringLiteral("zwei.jpg")}));
        QCOMPARE(fortschritt.at(3), (QList<QVariant>{QString(), 3, 3}));

        // The ids follow the order in which the walk delivered the files.
        QStringList titel;
        for (int id : ids) {
            const MediaObject o = u.t->medienobjektLaden(id);
            QCOMPARE(o.ordnerId, zielordner);
            QVERIFY(QFileInfo(o.dateipfad).isAbsolute());
            titel.append(o.titel);
        }
        // The order the walk took is read from the progress signals, without the file that was
        // skipped. The titles of the returned ids have to follow it, since callers may rely on
        // that order.
        QStringList gelaufen;
        for (int i = 0; i < 3; ++i)
            if (fortschritt.at(i).at(0).toString() != QLatin1String("notizen.txt"))
                gelaufen.append(fortschritt.at(i).at(0).toString());
        QCOMPARE(titel, gelaufen);
    }

    // Numbered slides come in the order their names count, whatever case
    // they are written in and in whatever order the file system keeps them;
    // a folder's own files come before those of its subfolders, which follow
    // by name.
    void ordnerInNamensreihenfolge()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QDir d(u.medien.path());
        QVERIFY(d.mkpath(QStringLiteral("Folien/b-Zugabe")));
        QVERIFY(d.mkpath(QStringLiteral("Folien/A-Anfang")));
        // The numbers count as numbers: compared as plain text, foto10 would come before foto2.
        // Capitals do not matter, or FOTO3 would stand ahead of foto1. The pictures are created by
        // index into this list, so the index list below has to name each position once, and a new
        // entry needs its index there.
        const QStringList erwartet = {
            QStringLiteral("foto1.png"),  QStringLiteral("Foto2.png"),  QStringLiteral("FOTO3.PNG"),
            QStringLiteral("foto4.png"),  QStringLiteral("Foto5.png"),  QStringLiteral("foto6.png"),
            QStringLiteral("FOTO7.png"),  QStringLiteral("foto8.png"),  QStringLiteral("Foto9.png"),
            QStringLiteral("foto10.png"), QStringLiteral("FOTO11.png"), QStringLiteral("foto12.png"),
            QStringLiteral("A-Anfang/lied2.png"), QStringLiteral("A-Anfang/Lied10.png"),
            QStringLiteral("b-Zugabe/ende.png")};
        // Written in an order of their own, so that creation order proves nothing.
        for (int i : {11, 4, 0, 9, 14, 2, 7, 12, 5, 1, 10, 3, 13, 8, 6})
            QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("Folien/") + erwartet.at(i)), QSize(8, 8)));

        QSignalSpy fortschritt(&u.importer, &MediaImporter::importFortschritt);
        const QList<int> ids = u.importer.importiereOrdner(d.filePath(QStringLiteral("Folien")));
        QCOMPARE(ids.size(), erwartet.size());
        QStringList pfade;
        // The paths are taken relative to the imported folder, so the subfolder is part of the
        // comparison and not just the file name.
        for (int id : ids)
            pfade << QDir(d.filePath(QStringLiteral("Folien"))).relativeFilePath(u.t->medienobjektLaden(id).dateipfad);
        QCOMPARE(pfade, erwartet);
        QCOMPARE(fortschritt.first().first().toString(), QStringLiteral("foto1.png"));
    }

    // Worker threads change nothing that can be seen: the same rows in the
    // same order, thumbnails of the same sizes, the same progress signals
    // and the same log lines as learning one file after the other.
    void ordnerMitUndOhneArbeitsfaeden()
    {
        // Both runs read this one folder, because the source folder inside Umgebung would be a
        // different one for each run. The mixture covers rotated proportions, documents, a broken
        // picture, unsupported kinds and a header with a huge size.
        QTemporaryDir medien;
        const QDir d(medien.path());
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("a-quer.jpg")), QSize(1920, 1080)));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("b-hoch.png")), QSize(300, 900), Qt::red));
        QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("c-klein.bmp")), QSize(20, 10)));
        QVERIFY(TestMedien::pdfSchreiben(d.filePath(QStringLiteral("d-zwei.pdf")), 2));
        QVERIFY(TestMedien::dateiSchreiben(d.filePath(QStringLiteral("e-kaputt.jpg")), "kein Bild"));
        QVERIFY(TestMedien::dateiSchreiben(d.filePath(QStringLiteral("f-notizen.txt")), "Text"));
        QVERIFY(TestMedien::dateiSchreiben(d.filePath(QStringLiteral("g-daten.xyz")), "?"));
        QVERIFY(TestMedien::pngKopfSchreiben(d.filePath(QStringLiteral("h-riesig.png")), QSize(60000, 60000)));
        // Twelve similar pictures give four workers enough to finish out of order. Their red value
        // grows by 20 each time and ends at 240, within the range of a colour channel.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(TestMedien::bildSchreiben(d.filePath(QStringLiteral("i-serie%1.png").arg(i)), QSize(640, 480),
                                              QColor(i * 20, 80, 120)));
        if (TestMedien::ffmpegVorhanden())
            QVERIFY(TestMedien::farbVideoSchreiben(d.filePath(QStringLiteral("j-clip.mp4")), 2));

        // What one run shows to the outside: a text line per imported object, the progress signals
        // and the log lines about skipped files. Two runs are equal if all three lists are.
        struct Lauf
        {
            QStringList zeilen;
            QList<QList<QVariant>> fortschritt;
            QStringList protokoll;
        };
        const auto importieren = [&d](int faeden) {
            Lauf lauf;
            // Each run starts with an empty catalogue and an empty thumbnail folder, so nothing
            // the first run stored can influence the second.
            Umgebung u;
            u.importer.arbeitsfaedenSetzen(faeden);
            QSignalSpy fortschritt(&u.importer, &MediaImporter::importFortschritt);
            // A message handler is a plain function pointer, so its lambda cannot capture
            // anything. These two static pointers are its way to the list of this run and to the
            // handler that was installed before.
            static QStringList* mitschrift = nullptr;
            static QtMessageHandler vorher = nullptr;
            mitschrift = &lauf.protokoll;
            // Only the lines about skipped files are collected. Everything else goes on to the
            // earlier handler, so that Qt Test still sees its warnings.
            vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext& k, const QString& text) {
                if (text.startsWith(QLatin1String("Import uebersprungen:")))
                    mitschrift->append(text);
                else if (vorher)
                    vorher(typ, k, text);
            });
            const QList<int> ids = u.importer.importiereOrdner(d.path());
            // Has to happen before the run is over. The handler writes through a pointer to the
            // local protocol list, and a message arriving later would go to memory that may no
            // longer be valid.
            qInstallMessageHandler(vorher);
            for (const QList<QVariant>& signal : std::as_const(fortschritt))
                lauf.fortschritt << signal;
            for (int id : ids) {
                const MediaObject o = u.t->medienobjektLaden(id);
                // The size is compared instead of the path, as the two runs keep their thumbnails
                // in different temporary folders. An object without a thumbnail shows up as "-" in
                // the line.
                const QSize bild = o.thumbnailPfad.isEmpty() ? QSize() : QImageReader(o.thumbnailPfad).size();
                lauf.zeilen << QStringLiteral("%1|%2|%3|%4x%5|%6|%7|%8|%9")
                                   .arg(o.titel, medientypToDb(o.medientyp), QString::number(o.dateigroesseBytes))
                                   .arg(o.breitePx).arg(o.hoehePx)
                                   .arg(o.dauerSekunden, 0, 'f', 1)
                                   .arg(o.dokumentSeitenanzahl)
                                   .arg(o.thumbnailPfad.isEmpty() ? QStringLiteral("-")
                                                                  : QStringLiteral("%1x%2").arg(bild.width()).arg(bild.height()))
                                   .arg(QDir(d.path()).relativeFilePath(o.dateipfad));
            }
            return lauf;
        };

        const Lauf einzeln = importieren(0);
        const Lauf parallel = importieren(4);
        // The folder holds 20 files without the clip: eight single ones and the series of twelve.
        // The .txt and the .xyz file are skipped, which leaves 18, or 19 with the clip. The broken
        // JPEG and the huge PNG count, because both are imported.
        QCOMPARE(einzeln.zeilen.size(), TestMedien::ffmpegVorhanden() ? 19 : 18);
        QCOMPARE(parallel.zeilen, einzeln.zeilen);
        QCOMPARE(parallel.fortschritt, einzeln.fortschritt);
        // One line each for the two unsupported files. Without this check, two empty protocols
        // would pass the comparison below.
        QCOMPARE(einzeln.protokoll.size(), 2);
        QCOMPARE(parallel.protokoll, einzeln.protokoll);
    }

    // Separates two cases that both return no ids. An empty folder is a completed import of
    // nothing: the error text is left alone and the closing signal reports 0 of 0. A missing
    // folder sets the error text and sends no signal at all.
    void ordnerLeerOderFehlend()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        QSignalSpy fortschritt(&u.importer, &MediaImporter::importFortschritt);
        QVERIFY(QDir(u.medien.path()).mkpath(QStringLiteral("leer")));
        QString fehler = QStringLiteral("unberuehrt");
        QVERIFY(u.importer.importiereOrdner(u.datei(QStringLiteral("leer")), &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        QCOMPARE(fortschritt.size(), 1);
        QCOMPARE(fortschritt.at(0), (QList<QVariant>{QString(), 0, 0}));

        // Drops the signal of the first half, so that the count at the end concerns the missing
        // folder alone.
        fortschritt.clear();
        const QString fehlt = u.datei(QStringLiteral("gibt es nicht"));
        QVERIFY(u.importer.importiereOrdner(fehlt, &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("Ordner nicht gefunden: %1").arg(fehlt));
        QCOMPARE(fortschritt.size(), 0);
    }
};

int main(int argc, char** argv)
{
    // Placeholders draw text and the media player needs a GUI application;
    // no window is ever made.
    QGuiApplication app(argc, argv);
    // Created after the application object and therefore destroyed before it, together with the
    // temporary office profile folder.
    TstMedienimport test;
    // Returns the number of failed tests, so the program's exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_medienimport.moc"
