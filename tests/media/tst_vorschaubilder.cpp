// Thumbnails, placeholders, the PDF first page, the office-suite lookup and
// conversion, and the clean-up of the thumbnail folder.
#include "media/mediaimporter.h"
#include "support/schreibsperre.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"
#include "app/speicherplatz.h"
#include "testmedien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdlib>

namespace {

// Names the importer gives to what it writes: lower-case hex groups of 8, 4, 4, 4 and 12 digits,
// then .png for a thumbnail or .pdf for a converted presentation. Both ends are anchored, so a
// name with braces, capitals or a prefix fails.
const QRegularExpression uuidName(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.(png|pdf)$"));

// Expected word for word when no office suite is found. It holds brackets, dots and quotes, so
// konvertierung_data escapes it before using it as a pattern.
const QString nichtGefunden = QStringLiteral(
    "LibreOffice (\"soffice\") wurde weder im System-PATH noch an den üblichen Installationsorten gefunden. "
    "PPTX-Anzeige ist ohne LibreOffice nicht verfügbar, es wird stattdessen der Titel-Platzhalter angezeigt. "
    "Falls LibreOffice an einem anderen Ort installiert ist: dessen \"program\"-Ordner (enthält soffice.exe) "
    "zum System-PATH hinzufügen.");

// Everything directly in a folder, hidden entries and subfolders included.
QStringList inhalt(const QString& ordner)
{
    // Hidden entries count because the work folder of a conversion has a name starting with a dot
    // and would otherwise be overlooked when left behind. The result is sorted by name, so a list
    // compared with it has to be in that order too. A folder that does not exist gives an empty
    // list, the same as an empty one.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool skriptSchreiben(const QString& pfad, const QString& text)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.write(text.toUtf8());
    // Closed before it is made executable and run: a system may refuse to execute a file that is
    // still open for writing.
    datei.close();
    // The execute bit is what the search for "soffice" goes by; the same file without it is passed
    // over, as sofficeSuche shows.
    return datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Each test builds its own temporary folder and its own importer, so none depends on what another
// left behind. Where only files matter the importer gets a null database; tests of imports and of
// the clean-up use a TestDatenbank. A function ending in _data fills the rows for the test of the
// same name, which then runs once per row.
class TstVorschaubilder : public QObject
{
    Q_OBJECT

private slots:
    // The longer side becomes 200 and the shorter one follows in proportion with its fraction cut
    // off: 1080 x 200 / 1920 is 112.5 and gives 112. Small pictures are enlarged by the same rule.
    void thumbnailAusBild_data()
    {
        QTest::addColumn<QSize>("quelle");
        QTest::addColumn<QSize>("erwartet");
        QTest::newRow("Full HD, kurze Seite abgeschnitten") << QSize(1920, 1080) << QSize(200, 112);
        QTest::newRow("klein, hochskaliert") << QSize(100, 50) << QSize(200, 100);
        // 300 x 200 / 601 is 99.8, so this row tells cutting off (99) from rounding (100).
        QTest::newRow("hochkant") << QSize(300, 601) << QSize(99, 200);
        QTest::newRow("quadratisch") << QSize(37, 37) << QSize(200, 200);
    }

    // The same picture is stored twice to show that every call makes a file of its own: two
    // catalogue entries with equal pictures never share a thumbnail through this call.
    void thumbnailAusBild()
    {
        QFETCH(QSize, quelle);
        QFETCH(QSize, erwartet);
        QTemporaryDir ordner;
        MediaImporter importer(nullptr, ordner.path());
        QImage bild(quelle, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);

        const QString erster = importer.thumbnailAusBildErzeugen(bild);
        const QString zweiter = importer.thumbnailAusBildErzeugen(bild);
        // Both sides go through QFileInfo so that two spellings of one folder compare equal. The
        // file has to lie directly in the thumbnail folder, not in one below it.
        QCOMPARE(QFileInfo(erster).absolutePath(), QFileInfo(ordner.path()).absoluteFilePath());
        QVERIFY2(uuidName.match(QFileInfo(erster).fileName()).hasMatch(), qPrintable(erster));
        QVERIFY(erster != zweiter);
        const QImage gelesen(erster, "PNG");
        QCOMPARE(gelesen.size(), erwartet);
        QCOMPARE(QImage(zweiter).size(), erwartet);
    }

    // A null picture gives an empty path, and the folder is looked at as well, so that no empty
    // file stays behind unnoticed.
    void nullBildSchreibtNichts()
    {
        QTemporaryDir ordner;
        MediaImporter importer(nullptr, ordner.path());
        QVERIFY(importer.thumbnailAusBildErzeugen(QImage()).isEmpty());
        QVERIFY(inhalt(ordner.path()).isEmpty());
    }

    // A thumbnail that cannot be written (full disk, locked folder) leaves
    // the row without one and says so in the import's result; no row names
    // a file that is not there.
    void thumbnailNichtGeschrieben()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString ordner = QDir(t.ordner()).filePath(QStringLiteral("thumbnails"));
        MediaImporter importer(&t.db(), ordner);
        QTemporaryDir quelle;
        const QString bild = QDir(quelle.path()).filePath(QStringLiteral("bild.png"));
        const QString pdf = QDir(quelle.path()).filePath(QStringLiteral("kaputt.pdf"));
        QVERIFY(TestMedien::bildSchreiben(bild, QSize(64, 48)));
        // Not a PDF in spite of its ending, so there is no first page to draw and its import needs
        // a placeholder. That makes it the second file whose thumbnail fails in the folder import
        // below.
        QVERIFY(TestMedien::dateiSchreiben(pdf, "kein PDF"));

        // Locked only once the importer and the source files are set up. Declared after the
        // database and the source folder, it is also destroyed before them, while the locked
        // folder still exists.
        Schreibsperre sperre(ordner);
        // Without a lock that holds, the thumbnails would be written and the empty paths expected
        // below would be wrong, so the test is skipped rather than failed.
        if (!sperre.aktiv())
            QSKIP("Der Ordner lässt sich hier nicht sperren.");
        QImage farbe(10, 10, QImage::Format_RGB32);
        farbe.fill(Qt::red);
        QVERIFY(importer.thumbnailAusBildErzeugen(farbe).isEmpty());
        QVERIFY(importer.thumbnailPlatzhalter(pdf, Medientyp::Dokument).isEmpty());
        // One failure for the picture and one for the placeholder: both ways of making a thumbnail
        // feed the same counter.
        QCOMPARE(importer.thumbnailFehlschlaege(), 2);

        QString fehler;
        // The import succeeds although it sets an error text. Callers have to judge success by the
        // id and treat the text as a notice.
        const int id = importer.importiereDatei(bild, &fehler);
        QVERIFY(id >= 0);
        QCOMPARE(fehler, QStringLiteral("Vorschaubild konnte nicht geschrieben werden, die Datei ist ohne "
                                        "Vorschaubild aufgenommen: %1").arg(bild));
        QVERIFY(t->medienobjektLaden(id).thumbnailPfad.isEmpty());

        // Emptied so that the text checked next can come only from the folder import.
        fehler.clear();
        // bild.png was already imported on its own above and still counts here, hence two ids for
        // the two files.
        const QList<int> ids = importer.importiereOrdner(quelle.path(), &fehler);
        QCOMPARE(ids.size(), 2);
        // By now five thumbnails have failed: two direct calls, the single import and these two.
        // The message says 2, so it counts the failures of this call and not the importer's
        // running total.
        QCOMPARE(fehler, QStringLiteral("2 Vorschaubilder konnten nicht geschrieben werden, die Dateien sind "
                                        "ohne Vorschaubild aufgenommen: %1").arg(quelle.path()));
        for (int neu : ids)
            QVERIFY(t->medienobjektLaden(neu).thumbnailPfad.isEmpty());
        QVERIFY(inhalt(ordner).isEmpty());
    }

    // The file named here is never created: the card is made from the path and the media type
    // alone, without reading anything.
    void platzhalter()
    {
        QTemporaryDir ordner;
        MediaImporter importer(nullptr, ordner.path());
        const QString pfad = importer.thumbnailPlatzhalter(QStringLiteral("/vortraege/Predigt.pptx"),
                                                           Medientyp::Dokument);
        QVERIFY2(uuidName.match(QFileInfo(pfad).fileName()).hasMatch(), qPrintable(pfad));
        const QImage bild(pfad);
        QVERIFY(TestMedien::istPlatzhalter(bild));
        // The label sits in the middle of the card.
        const QRect schrift = TestMedien::beschriftungsRahmen(bild);
        // The card is 200 pixels wide and high, so its middle is at 100. Three pixels of play
        // allow for the outline of the letters, which depends on the font and is seldom exactly
        // symmetrical.
        QVERIFY2(qAbs(schrift.center().x() - 100) <= 3 && qAbs(schrift.center().y() - 100) <= 3,
                 qPrintable(QStringLiteral("%1,%2").arg(schrift.center().x()).arg(schrift.center().y())));
    }

    void platzhalterSchriftgroesse()
    {
        // Four letters are set at 18 points, five and more at 14: the same
        // capitals then stand visibly lower.
        QTemporaryDir ordner;
        // The label comes from the file's ending and is set in capitals, so "HHHH" and "hhhhh"
        // show the same letter. Only the height is compared, since the width would change with the
        // number of letters anyway.
        MediaImporter importer(nullptr, ordner.path());
        const QImage vier(importer.thumbnailPlatzhalter(QStringLiteral("a.HHHH"), Medientyp::Dokument));
        const QImage fuenf(importer.thumbnailPlatzhalter(QStringLiteral("a.hhhhh"), Medientyp::Dokument));
        const int hoeheVier = TestMedien::beschriftungsRahmen(vier).height();
        const int hoeheFuenf = TestMedien::beschriftungsRahmen(fuenf).height();
        // More than two pixels apart, so that a difference from smoothed edges alone does not pass
        // for a smaller font.
        QVERIFY2(hoeheVier > hoeheFuenf + 2, qPrintable(QStringLiteral("%1 %2").arg(hoeheVier).arg(hoeheFuenf)));
    }

    // The frame is taken at a tenth of the duration, but at 2000 ms at the latest. 15000 gives
    // 1500; 20000 is where both rules meet; 300000 would give 30000 and is held at 2000. The
    // division drops the remainder: 9 ms gives 0 and 19 ms gives 1.
    void videoFramePosition_data()
    {
        QTest::addColumn<qint64>("dauer");
        QTest::addColumn<qint64>("position");
        QTest::newRow("15 s") << qint64(15000) << qint64(1500);
        QTest::newRow("20 s") << qint64(20000) << qint64(2000);
        QTest::newRow("5 min") << qint64(300000) << qint64(2000);
        QTest::newRow("9 ms") << qint64(9) << qint64(0);
        QTest::newRow("19 ms abgerundet") << qint64(19) << qint64(1);
    }

    void videoFramePosition()
    {
        QFETCH(qint64, dauer);
        QFETCH(qint64, position);
        QCOMPARE(MediaImporter::videoFramePosition(dauer), position);
    }

    void pdfErsteSeite_data()
    {
        QTest::addColumn<QSizeF>("punkte");
        QTest::addColumn<QSize>("nenn");
        // For A4 the two sizes part: the nominal height is 842 x 400 / 595, about 566, while the
        // rendered page has to fit a height of 400 and so shrinks to 282 in width, its fraction
        // cut off. For pages wider than high both sizes are normally the same.
        QTest::addColumn<QSize>("render");
        // A tall page is rendered only into 400 x 400; the size the catalogue
        // keeps is still the page at a width of 400 pixels.
        QTest::newRow("A4 hoch") << QSizeF(595, 842) << QSize(400, 566) << QSize(282, 400);
        // 446 x 400 / 794 is 224.7 and becomes 225: the height is rounded, not cut off.
        QTest::newRow("Folie 16:9") << QSizeF(794, 446) << QSize(400, 225) << QSize(400, 225);
        // 601 x 400 / 800 is 300.5: halves are rounded away from zero.
        QTest::newRow("halber Pixel") << QSizeF(800, 601) << QSize(400, 301) << QSize(400, 301);
        QTest::newRow("quadratisch") << QSizeF(500, 500) << QSize(400, 400) << QSize(400, 400);
        // The nominal height is 14400 x 400 / 3 = 1920000. Rendering at that size would need an
        // enormous image, which is why the picture is fitted into 400 x 400 first; its width would
        // then be below one pixel and is raised to 1.
        QTest::newRow("Streifen 3 x 14400") << QSizeF(3, 14400) << QSize(400, 1920000) << QSize(1, 400);
        // The reverse case: 3 x 400 / 14400 is 0.08, so the nominal height rounds to 0 and is
        // reported like that, while the rendered picture still gets one row. Code that divides by
        // the nominal height has to expect 0.
        QTest::newRow("Band 14400 x 3") << QSizeF(14400, 3) << QSize(400, 0) << QSize(400, 1);
    }

    void pdfErsteSeite()
    {
        QFETCH(QSizeF, punkte);
        QFETCH(QSize, nenn);
        QFETCH(QSize, render);
        QTemporaryDir ordner;
        const QString pdf = QDir(ordner.path()).filePath(QStringLiteral("seite.pdf"));
        // Two pages, so that the count reported can be told from the single page that is rendered.
        QVERIFY(TestMedien::rohPdfSchreiben(pdf, punkte, 2));
        int seiten = 0;
        QSize groesse;
        const QImage bild = MediaImporter::pdfErsteSeiteRendern(pdf, &seiten, &groesse);
        QCOMPARE(seiten, 2);
        QCOMPARE(groesse, nenn);
        // The picture is compared with the fitted size, not the nominal one; the two differ for
        // pages higher than wide.
        QCOMPARE(bild.size(), render);
        // The paper is white, not transparent.
        QCOMPARE(bild.pixelColor(render.width() - 1, render.height() - 1), QColor(Qt::white));
    }

    // A phone stores an upright photo lying on its side and records the
    // quarter turn in its Exif orientation: the thumbnail and the size kept
    // stand as the projector shows the photo, small or decoded scaled.
    void fotoMitAusrichtung_data()
    {
        QTest::addColumn<QSize>("gespeichert");
        QTest::addColumn<bool>("gedreht");
        QTest::addColumn<QSize>("angezeigt");
        QTest::addColumn<QSize>("vorschau");
        // Expected colours in reading order: top left, top right, bottom left, bottom right. The
        // test's list of sample points follows the same order.
        QTest::addColumn<QList<QColor>>("viertel");
        const QColor rot(Qt::red), gruen(Qt::green), blau(Qt::blue), gelb(Qt::yellow);
        QTest::newRow("quer, ohne Ausrichtung") << QSize(1600, 1200) << false << QSize(1600, 1200) << QSize(200, 150)
                                                << QList<QColor>{rot, gruen, blau, gelb};
        // Turned a quarter clockwise: the left column becomes the top row.
        QTest::newRow("hochkant, verkleinert gelesen") << QSize(1600, 1200) << true << QSize(1200, 1600)
                                                       << QSize(150, 200) << QList<QColor>{blau, rot, gelb, gruen};
        // Small enough that no reduced decoding is needed, so the turn has to work on this path
        // too. Seen upright the photo is 200 x 300; 200 x 200 / 300 is 133.3, cut off to 133.
        QTest::newRow("hochkant, klein") << QSize(300, 200) << true << QSize(200, 300) << QSize(133, 200)
                                         << QList<QColor>{blau, rot, gelb, gruen};
    }

    void fotoMitAusrichtung()
    {
        QFETCH(QSize, gespeichert);
        QFETCH(bool, gedreht);
        QFETCH(QSize, angezeigt);
        QFETCH(QSize, vorschau);
        QFETCH(QList<QColor>, viertel);
        QTemporaryDir ordner;
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("foto.jpg"));
        // Four pure colours, one per quarter, make any turn or mirroring visible: each orientation
        // puts them in a different order.
        QImage quelle(gespeichert, QImage::Format_RGB32);
        {
            // The painter has a block of its own so that it has finished with the picture before
            // the picture is saved.
            QPainter p(&quelle);
            const int w = gespeichert.width() / 2, h = gespeichert.height() / 2;
            p.fillRect(0, 0, w, h, Qt::red);
            p.fillRect(w, 0, w, h, Qt::green);
            p.fillRect(0, h, w, h, Qt::blue);
            p.fillRect(w, h, w, h, Qt::yellow);
        }
        QVERIFY(quelle.save(datei, "JPEG", 95));
        if (gedreht) {
            // Orientation 6 ("turn a quarter clockwise to view") in an Exif
            // segment right after the start marker, as a camera writes it.
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray daten = f.readAll();
            // Inserted at offset 2, directly behind the two bytes of the start marker. The rest of
            // the JPEG moves back and is otherwise unchanged, so the stored pixels still lie on
            // their side and only the orientation entry tells of the turn.
            daten.insert(2, QByteArray::fromHex("ffe10022" "457869660000" "4d4d002a00000008"
                                                "0001" "011200030000000100060000" "00000000"));
            // Reading has left the position at the end, where writing would append a second copy.
            // From the start, the longer new content covers all of the old, so nothing has to be
            // truncated.
            QVERIFY(f.seek(0));
            QCOMPARE(f.write(daten), daten.size());
        }

        MediaImporter importer(nullptr, QDir(ordner.path()).filePath(QStringLiteral("thumbnails")));
        const MediaObject objekt = importer.metadatenErmitteln(datei, Medientyp::Standbild);
        // The size reported is the one seen after the turn: a file stored as 1600 x 1200 with the
        // orientation entry counts as 1200 x 1600.
        QCOMPARE(QSize(objekt.breitePx, objekt.hoehePx), angezeigt);
        const QImage bild(objekt.thumbnailPfad);
        QCOMPARE(bild.size(), vorschau);
        // Samples are taken at the middle of each quarter, far from the borders where scaling
        // blends two colours. For 150 x 200 these are x 37 and 112, y 50 and 150.
        const int x1 = vorschau.width() / 4, x2 = vorschau.width() * 3 / 4;
        const int y1 = vorschau.height() / 4, y2 = vorschau.height() * 3 / 4;
        const QList<QPoint> stellen = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
        for (int i = 0; i < 4; ++i) {
            const QColor c = bild.pixelColor(stellen.at(i));
            const QColor soll = viertel.at(i);
            // JPEG and scaling shift colours a little, which 40 levels absorb. Any two of the four
            // colours differ by 255 in at least one channel, so a swapped quarter cannot pass.
            QVERIFY2(std::abs(c.red() - soll.red()) < 40 && std::abs(c.green() - soll.green()) < 40
                             && std::abs(c.blue() - soll.blue()) < 40,
                     qPrintable(QStringLiteral("Viertel %1: %2").arg(i).arg(c.name())));
        }
    }

    // However thin a picture, its thumbnail keeps at least one pixel per side.
    void thumbnailEinesStreifens()
    {
        QTemporaryDir ordner;
        MediaImporter importer(nullptr, ordner.path());
        // 1 x 200 / 400 is 0.5, which would be cut off to 0 and leave no picture to save; the
        // width is raised to 1 instead.
        QImage streifen(1, 400, QImage::Format_RGB32);
        streifen.fill(Qt::red);
        QCOMPARE(QImage(importer.thumbnailAusBildErzeugen(streifen)).size(), QSize(1, 200));
    }

    void pdfNichtLesbar()
    {
        QTemporaryDir ordner;
        const QString pdf = QDir(ordner.path()).filePath(QStringLiteral("kaputt.pdf"));
        // The first line is that of a real PDF, so a look at the beginning of the file is not
        // enough to reject it.
        QVERIFY(TestMedien::dateiSchreiben(pdf, "%PDF-1.4\nnichts als Muell"));
        // Starts at -1 so that the 0 checked below proves that the count is written even when the
        // document cannot be read.
        int seiten = -1;
        QVERIFY(MediaImporter::pdfErsteSeiteRendern(pdf, &seiten).isNull());
        QCOMPARE(seiten, 0);
    }

    void sofficeSuche_data()
    {
        // Folders are named relative to a temporary root; "+x" marks an
        // executable "soffice" in it, "-x" a plain file, "/d" a folder of
        // that name.
        QTest::addColumn<QStringList>("standard");
        QTest::addColumn<QStringList>("pfadOrdner");
        QTest::addColumn<QStringList>("einrichten");
        // The folder whose "soffice" is expected to be found; empty when the search has to come
        // back with nothing.
        QTest::addColumn<QString>("treffer");
        // Standard folder b and PATH folder p both hold a program, while a is empty. The answer b
        // shows that an empty standard folder does not end the search and that PATH comes second.
        QTest::newRow("Standardordner vor PATH")
            << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringList{QStringLiteral("p")}
            << QStringList{QStringLiteral("b+x"), QStringLiteral("p+x")} << QStringLiteral("b");
        QTest::newRow("nur auf PATH, erster gewinnt")
            << QStringList{QStringLiteral("a")} << QStringList{QStringLiteral("p"), QStringLiteral("q")}
            << QStringList{QStringLiteral("p+x"), QStringLiteral("q+x")} << QStringLiteral("p");
        // The plain file in a and the folder in b both carry the right name in a place searched
        // earlier, yet q wins: the entry has to be a file and executable.
        QTest::newRow("nicht ausfuehrbar und Ordner werden uebergangen")
            << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringList{QStringLiteral("q")}
            << QStringList{QStringLiteral("a-x"), QStringLiteral("b/d"), QStringLiteral("q+x")} << QStringLiteral("q");
        QTest::newRow("nirgends") << QStringList{QStringLiteral("a")} << QStringList{QStringLiteral("p")}
                                  << QStringList{QStringLiteral("a-x")} << QString();
    }

    void sofficeSuche()
    {
        QFETCH(QStringList, standard);
        QFETCH(QStringList, pfadOrdner);
        QFETCH(QStringList, einrichten);
        QFETCH(QString, treffer);
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        // All folders are created, including those that stay empty, so that a miss is due to the
        // contents and not to a missing folder.
        for (const QString& o : standard + pfadOrdner)
            QVERIFY(w.mkpath(o));
        for (const QString& e : einrichten) {
            // The first character is the folder and the rest the marker: "b+x" becomes "b/soffice"
            // with the execute bit. Folder names in the rows therefore have to be a single letter.
            const QString ort = w.filePath(e.left(1) + QStringLiteral("/soffice"));
            if (e.endsWith(QLatin1String("/d")))
                QVERIFY(QDir().mkpath(ort));
            else if (e.endsWith(QLatin1String("+x")))
                QVERIFY(skriptSchreiben(ort, QStringLiteral("#!/bin/sh\n")));
            else
                QVERIFY(TestMedien::dateiSchreiben(ort, "kein Programm"));
        }
        QStringList ordner;
        for (const QString& o : standard)
            ordner.append(w.filePath(o));
        QStringList pfad;
        for (const QString& o : pfadOrdner)
            pfad.append(w.filePath(o));

        // Joined with the platform's own separator, a colon on Unix and a semicolon on Windows,
        // because the search takes PATH as one string.
        const QString gefunden = MediaImporter::sofficePfadErmitteln(ordner, pfad.join(QDir::listSeparator()));
        QCOMPARE(gefunden, treffer.isEmpty() ? QString() : w.filePath(treffer + QStringLiteral("/soffice")));
    }

    void sofficeNieRelativAufPath()
    {
        // Empty and relative PATH entries stand for the current folder; a
        // "soffice" lying there is not taken.
        QTemporaryDir wurzel;
        // Both places get an executable script, so nothing but the relative PATH entries can be
        // the reason for finding none.
        QVERIFY(QDir(wurzel.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(skriptSchreiben(QDir(wurzel.path()).filePath(QStringLiteral("soffice")), QStringLiteral("#!/bin/sh\n")));
        QVERIFY(skriptSchreiben(QDir(wurzel.path()).filePath(QStringLiteral("bin/soffice")),
                                QStringLiteral("#!/bin/sh\n")));
        // The current folder belongs to the whole process. It is put back before the result is
        // compared, because a failed check leaves the function at once and later tests would run
        // in a folder that has been deleted.
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(wurzel.path()));
        // The three entries are an empty one, "." and "bin". Resolved against the current folder,
        // each would lead to one of the two scripts.
        const QString gefunden = MediaImporter::sofficePfadErmitteln(
            {}, QStringList{QString(), QStringLiteral("."), QStringLiteral("bin")}.join(QDir::listSeparator()));
        QDir::setCurrent(vorher);
        QCOMPARE(gefunden, QString());
    }

    void sofficeStandardordner()
    {
        const QStringList ordner = MediaImporter::sofficeStandardOrdner();
        QVERIFY(!ordner.isEmpty());
        // A relative standard folder would depend on the current folder, just like the PATH
        // entries refused in the test above.
        for (const QString& o : ordner)
            QVERIFY2(QDir::isAbsolutePath(o), qPrintable(o));
#ifndef Q_OS_WIN
        QCOMPARE(ordner.first(), QStringLiteral("/usr/bin"));
        QVERIFY(ordner.contains(QStringLiteral("/usr/lib/libreoffice/program")));
        for (const QString& o : ordner)
            QVERIFY2(!o.contains(QLatin1String("Program Files")), qPrintable(o));
#endif
    }

    void konvertierung_data()
    {
        QTest::addColumn<QString>("skript");     // body of the fake office suite; empty: none installed
        QTest::addColumn<QString>("fehlermuster");  // regular expression of the error text; empty: success
        QTest::newRow("Erfolg") << QStringLiteral(
            "printf '%s\\n' \"$@\" > \"$ARGS\"\n"
            "name=$(basename \"$6\")\n"
            "cp \"$VORLAGE\" \"$5/${name%.*}.pdf\"\n") << QString();
        // The program's error output is passed on in the message, its line break included,
        // together with the exit code.
        QTest::newRow("Exitcode") << QStringLiteral("printf 'kaputt\\n' >&2\nexit 3\n")
                                  << QStringLiteral("^PPTX-Konvertierung fehlgeschlagen \\(Exitcode 3\\): kaputt\\n$");
        // An exit code of 0 alone does not count as success: the PDF has to be there. The path in
        // the message also shows that the program was to write into a work folder below the
        // thumbnail folder.
        QTest::newRow("keine PDF") << QStringLiteral("exit 0\n")
                                   << QStringLiteral("^Konvertierte PDF-Datei wurde nach dem Aufruf nicht gefunden: "
                                                     ".*/thumbnails/\\.konvertierung-[^/]+/Predigt 2024\\.pdf$");
        // The script is executable, so the search finds it, but its interpreter does not exist and
        // the start fails. This separates "found but not startable" from "not found".
        QTest::newRow("startet nicht") << QStringLiteral("#!/nicht/vorhanden/sh\n")
                                       << QStringLiteral("^LibreOffice wurde gefunden \\(.*/soffice\\), "
                                                         "konnte aber nicht gestartet werden\\.$");
        // With no script written the search comes up empty and the full hint is expected.
        QTest::newRow("nicht installiert") << QString() << QRegularExpression::escape(nichtGefunden);
    }

    void konvertierung()
    {
        QFETCH(QString, skript);
        QFETCH(QString, fehlermuster);
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        const QString thumbnails = w.filePath(QStringLiteral("thumbnails"));
        const QString programme = w.filePath(QStringLiteral("programme"));
        const QString argsDatei = w.filePath(QStringLiteral("argumente.txt"));
        const QString vorlage = w.filePath(QStringLiteral("vorlage.pdf"));
        // Four pages serve as a mark: the converted file can be recognised by its page count
        // afterwards.
        QVERIFY(TestMedien::pdfSchreiben(vorlage, 4));
        QVERIFY(w.mkpath(QStringLiteral("programme")));
        // Blanks in the folder and the file name show that the path reaches the program as one
        // argument.
        QVERIFY(w.mkpath(QStringLiteral("vortraege mit blanks")));
        const QString pptx = w.filePath(QStringLiteral("vortraege mit blanks/Predigt 2024.pptx"));
        QVERIFY(TestMedien::dateiSchreiben(pptx, "keine echte Praesentation"));

        MediaImporter importer(nullptr, thumbnails);
        // Search in this folder only and with an empty PATH; otherwise an office suite installed
        // on the machine could be found and change the outcome of the rows.
        importer.sofficeSucheFestlegen({programme}, QString());
        // Another item's file that carries the name the office suite writes.
        const QString fremd = QDir(thumbnails).filePath(QStringLiteral("Predigt 2024.pdf"));
        QVERIFY(TestMedien::dateiSchreiben(fremd, "gehoert einem anderen Medienobjekt"));
        if (!skript.isEmpty()) {
            // A script with its own first line keeps it, which the row with the missing
            // interpreter needs; the others get the usual shell.
            const QString kopf = skript.startsWith(QLatin1String("#!")) ? QString() : QStringLiteral("#!/bin/sh\n");
            QVERIFY(skriptSchreiben(QDir(programme).filePath(QStringLiteral("soffice")), kopf + skript));
        }
        qputenv("ARGS", QFile::encodeName(argsDatei));
        qputenv("VORLAGE", QFile::encodeName(vorlage));

        QString fehler;
        const QString ergebnis = importer.pptxZuPdfKonvertieren(pptx, &fehler);

        if (fehlermuster.isEmpty()) {
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            // On success the PDF has been moved out of the work folder into the thumbnail folder
            // and given a name of its own, so that it cannot collide with another presentation of
            // the same title.
            QCOMPARE(QFileInfo(ergebnis).absolutePath(), QFileInfo(thumbnails).absoluteFilePath());
            QVERIFY2(uuidName.match(QFileInfo(ergebnis).fileName()).hasMatch(), qPrintable(ergebnis));
            int seiten = 0;
            MediaImporter::pdfErsteSeiteRendern(ergebnis, &seiten);
            QCOMPARE(seiten, 4);

            QFile args(argsDatei);
            QVERIFY(args.open(QIODevice::ReadOnly));
            // One line is one argument, so the blanks in the source path do not split it. The list
            // has four fixed options, then the output folder, the source and the profile.
            const QStringList argumente = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(argumente.size(), 7);
            // The additional brackets keep the macro from taking the commas of the list as
            // separators between its own arguments.
            QCOMPARE(argumente.mid(0, 4), (QStringList{QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                       QStringLiteral("pdf"), QStringLiteral("--outdir")}));
            // The output goes to a private folder inside the thumbnail
            // folder, which is gone afterwards.
            QCOMPARE(QFileInfo(argumente.at(4)).absolutePath(), QFileInfo(thumbnails).absoluteFilePath());
            QVERIFY(!QFileInfo::exists(argumente.at(4)));
            QCOMPARE(argumente.at(5), QFileInfo(pptx).absoluteFilePath());
            // A profile of its own inside the private folder, gone with it.
            const QString profilVorsatz = QStringLiteral("-env:UserInstallation=");
            QVERIFY2(argumente.at(6).startsWith(profilVorsatz + QStringLiteral("file:///")), qPrintable(argumente.at(6)));
            // Converted back from a URL, because blanks and special characters are encoded in it,
            // and then compared as a path: the profile lies directly in the output folder.
            const QString profil = QUrl(argumente.at(6).mid(profilVorsatz.size())).toLocalFile();
            QCOMPARE(QFileInfo(profil).absolutePath(), QFileInfo(argumente.at(4)).absoluteFilePath());
        } else {
            QVERIFY(ergebnis.isEmpty());
            QVERIFY2(QRegularExpression(fehlermuster).match(fehler).hasMatch(), qPrintable(fehler));
        }
        // Nothing is left behind but the converted PDF, and the other file
        // of the same name is untouched.
        QStringList erwartet{QStringLiteral("Predigt 2024.pdf")};
        if (!ergebnis.isEmpty())
            erwartet.append(QFileInfo(ergebnis).fileName());
        // The name made from hex digits sorts before "Predigt" when it begins with a digit and
        // after it when it begins with a to f, so the expected list is sorted like the folder's.
        erwartet.sort();
        QCOMPARE(inhalt(thumbnails), erwartet);
        QFile f(fremd);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The program wrote a file of exactly this name, but into the work folder; written
        // straight to the thumbnail folder it would have replaced this one.
        QCOMPARE(f.readAll(), QByteArray("gehoert einem anderen Medienobjekt"));
    }

    void fehlertextNurBeiFehler()
    {
        // A text already in the caller's variable stays when the call succeeds.
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        QVERIFY(w.mkpath(QStringLiteral("programme")));
        const QString vorlage = w.filePath(QStringLiteral("vorlage.pdf"));
        QVERIFY(TestMedien::pdfSchreiben(vorlage, 1));
        // The template's path is written into the script itself, so this test needs no environment
        // variables.
        QVERIFY(skriptSchreiben(w.filePath(QStringLiteral("programme/soffice")),
                                QStringLiteral("#!/bin/sh\ncp \"%1\" \"$5/folien.pdf\"\n").arg(vorlage)));
        const QString pptx = w.filePath(QStringLiteral("folien.pptx"));
        QVERIFY(TestMedien::dateiSchreiben(pptx, "x"));
        MediaImporter importer(nullptr, w.filePath(QStringLiteral("thumbnails")));
        importer.sofficeSucheFestlegen({w.filePath(QStringLiteral("programme"))}, QString());
        // Callers that reuse one variable for several calls have to clear it themselves or go by
        // the returned path.
        QString fehler = QStringLiteral("vorher");
        QVERIFY(!importer.pptxZuPdfKonvertieren(pptx, &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("vorher"));
    }

    void ohneArbeitsordnerKeinAufruf()
    {
        // Where no private folder can be made (a file stands in place of the
        // thumbnail folder), the office suite is not started at all.
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        QVERIFY(w.mkpath(QStringLiteral("programme")));
        // The script's only action is to create this file, so its absence at the end proves that
        // the program was never started.
        const QString spur = w.filePath(QStringLiteral("gestartet"));
        QVERIFY(skriptSchreiben(w.filePath(QStringLiteral("programme/soffice")),
                                QStringLiteral("#!/bin/sh\ntouch \"%1\"\n").arg(spur)));
        QVERIFY(TestMedien::dateiSchreiben(w.filePath(QStringLiteral("thumbnails")), "im Weg"));
        const QString pptx = w.filePath(QStringLiteral("folien.pptx"));
        QVERIFY(TestMedien::dateiSchreiben(pptx, "x"));
        MediaImporter importer(nullptr, w.filePath(QStringLiteral("thumbnails")));
        importer.sofficeSucheFestlegen({w.filePath(QStringLiteral("programme"))}, QString());
        QString fehler;
        QVERIFY(importer.pptxZuPdfKonvertieren(pptx, &fehler).isEmpty());
        // Only the beginning is compared, since the rest of the message is not the same on every
        // run.
        QVERIFY2(fehler.startsWith(QStringLiteral("Arbeitsordner für die PPTX-Konvertierung konnte nicht angelegt "
                                                  "werden: ")),
                 qPrintable(fehler));
        QVERIFY(!QFileInfo::exists(spur));
    }

    void bereinigen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString ordner = QDir(t.ordner()).filePath(QStringLiteral("thumbnails"));
        MediaImporter importer(&t.db(), ordner);
        const QDir d(ordner);
        // Nine files: four are named by a row, three are loose in the folder (verwaist.png,
        // fremd.txt, ohne_endung), one is hidden and one lies in a subfolder. Just the three loose
        // ones are to go, whatever their ending.
        for (const char* name : {"bild.png", "doppelt.png", "folien.pdf", "verwaist.png", "fremd.txt", "ohne_endung",
                                 ".versteckt.png", "unter/drin.png", "umgezogen.png"}) {
            QVERIFY(d.mkpath(QFileInfo(d.filePath(QLatin1String(name))).absolutePath()));
            QVERIFY(TestMedien::dateiSchreiben(d.filePath(QLatin1String(name)), "x"));
        }
        // The rows are written straight into the database file, because an import would create
        // thumbnails of its own and could not produce paths like these.
        SqlSonde s(t.pfad());
        // One stored path is relative to the current folder, which the
        // comparison resolves like the file list does.
        const QString vorher = QDir::currentPath();
        // The stored path "thumbnails/doppelt.png" leads to the real file only from this folder.
        // Without the change the file would seem to be unused.
        QVERIFY(QDir::setCurrent(t.ordner()));
        // The cases are a full path, one file shared by two rows, an empty thumbnail with a
        // converted PDF beside it, and a path outside the thumbnail folder. Both path columns
        // protect a file: folien.pdf is named only in the second.
        const QString eintraege = QStringLiteral(
            "INSERT INTO medienobjekt (medientyp, titel, thumbnail_pfad, konvertierte_datei_pfad) VALUES "
            "('standbild', 'a', '%1', NULL), ('standbild', 'b', 'thumbnails/doppelt.png', NULL), "
            "('standbild', 'c', 'thumbnails/doppelt.png', NULL), ('dokument', 'd', '', '%2'), "
            "('standbild', 'e', '%3', NULL), "
            // A data folder copied from another home: the stored path names
            // the old home, the file lies here.
            "('standbild', 'f', '/home/frueher/.local/share/Lumenvia/thumbnails/umgezogen.png', NULL)")
                                      .arg(d.filePath(QStringLiteral("bild.png")),
                                           d.filePath(QStringLiteral("folien.pdf")),
                                           QDir(t.ordner()).filePath(QStringLiteral("woanders.png")));
        QVERIFY(s.ausfuehren(eintraege));

        QString fehler = QStringLiteral("unberuehrt");
        const int geloescht = importer.thumbnailsBereinigen(&fehler);
        // Restored before the checks, since a failing one returns at once and would leave the
        // folder changed for the tests that follow.
        QDir::setCurrent(vorher);
        QCOMPARE(geloescht, 3);
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        // umgezogen.png stays although its stored path points to a different folder, so a matching
        // file name is enough to keep a file. When in doubt the clean-up keeps.
        QCOMPARE(inhalt(ordner), (QStringList{QStringLiteral(".versteckt.png"), QStringLiteral("bild.png"),
                                              QStringLiteral("doppelt.png"), QStringLiteral("folien.pdf"),
                                              QStringLiteral("umgezogen.png"), QStringLiteral("unter")}));
        // Not named by any row and still there: the clean-up does not go down into subfolders.
        QVERIFY(QFileInfo::exists(d.filePath(QStringLiteral("unter/drin.png"))));
    }

    // A picture import on a full disk: the catalogue, the thumbnail folder
    // or both on it. The operator gets the full-disk words naming the full
    // folder, no thumbnail is left behind (not even an empty one), and a
    // row is stored only where the catalogue had room, then without a
    // thumbnail. A folder import stops at the first such file.
    void importAufVollenDatentraeger_data()
    {
        QTest::addColumn<bool>("katalogVoll");
        QTest::addColumn<bool>("vorschauVoll");
        QTest::addColumn<bool>("ordnerImport");
        // Three ways to be full, each with a single file and with a folder, make six rows. The
        // case with neither full is left out, since nothing would fail there.
        for (bool ordnerImport : {false, true}) {
            const char* art = ordnerImport ? "Ordner" : "Datei";
            QTest::addRow("%s, beides auf der vollen Platte", art) << true << true << ordnerImport;
            QTest::addRow("%s, nur der Katalog", art) << true << false << ordnerImport;
            QTest::addRow("%s, nur die Vorschaubilder", art) << false << true << ordnerImport;
        }
    }
    // Works in three steps: set everything up while there is room, fill the disk and import, then
    // free it and import again with the same importer.
    void importAufVollenDatentraeger()
    {
        QFETCH(bool, katalogVoll);
        QFETCH(bool, vorschauVoll);
        QFETCH(bool, ordnerImport);
        QTemporaryDir ort;
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("platte")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QDir quelle(ort.filePath(QStringLiteral("quelle")));
        QVERIFY(quelle.mkpath(QStringLiteral(".")));
        for (const char* name : {"a.png", "b.png", "c.png"})
            QVERIFY(TestMedien::bildSchreiben(quelle.filePath(QLatin1String(name)), QSize(640, 480)));
        const QString katalogOrdner = katalogVoll ? platte.ordner() : ort.filePath(QStringLiteral("katalog"));
        QVERIFY(QDir().mkpath(katalogOrdner));
        // The catalogue has to be created before the disk is filled; otherwise opening it would
        // fail instead of the import under test.
        TestDatenbank t(katalogOrdner);
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        const QString vorschau =
                QDir(vorschauVoll ? platte.ordner() : ort.path()).filePath(QStringLiteral("thumbnails"));
        MediaImporter importer(&t.db(), vorschau);
        importer.arbeitsfaedenSetzen(0);
        // From here on the full disk takes no more data. Everything that needs room on it,
        // database and importer included, has been made above.
        QVERIFY(platte.fuellen());

        QString fehler;
        int gespeichert = 0;
        if (ordnerImport) {
            // The folder holds three pictures, so the number of ids shows whether the import
            // stopped early.
            gespeichert = int(importer.importiereOrdner(quelle.path(), &fehler).size());
        } else {
            const int id = importer.importiereDatei(quelle.filePath(QStringLiteral("a.png")), &fehler);
            gespeichert = id >= 0 ? 1 : 0;
        }
        QVERIFY(importer.platzFehlte());
        // When both are on the full disk the message names the catalogue's folder; the thumbnail
        // folder is named only when it alone is full.
        QCOMPARE(fehler, Speicherplatz::meldung(katalogVoll ? katalogOrdner : vorschau));
        // Also holds when the folder was never created, since both cases give an empty list.
        QCOMPARE(inhalt(vorschau), QStringList());
        // Only a catalogue with room stores the first file, without thumbnail.
        const QList<MediaObject> objekte = t->medienobjekteLaden();
        // With room in the catalogue the folder import stores one picture of three: the row of the
        // first file is kept, its thumbnail fails and the import ends there. With a full catalogue
        // there is no row at all.
        QCOMPARE(gespeichert, katalogVoll ? 0 : 1);
        QCOMPARE(int(objekte.size()), gespeichert);
        for (const MediaObject& o : objekte)
            QVERIFY(o.thumbnailPfad.isEmpty());

        // With room again the same importer has to work as before: the mark of the last failure is
        // reset by the next import, and exactly one thumbnail appears.
        platte.leeren();
        QVERIFY(importer.importiereDatei(quelle.filePath(QStringLiteral("c.png")), &fehler) >= 0);
        QVERIFY(!importer.platzFehlte());
        QCOMPARE(inhalt(vorschau).size(), 1);
    }

    void bereinigenOhneOrdner()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString ordner = QDir(t.ordner()).filePath(QStringLiteral("thumbnails"));
        MediaImporter importer(&t.db(), ordner);
        // Removed after the importer is made, so the folder is missing at the moment of the
        // clean-up whether or not the constructor created it.
        QVERIFY(QDir(ordner).removeRecursively());
        QCOMPARE(importer.thumbnailsBereinigen(), 0);
        // The clean-up of a missing folder counts as nothing to do and does not create the folder
        // either.
        QVERIFY(!QFileInfo::exists(ordner));
    }

    void bereinigenBeiDatenbankfehlerLoeschtNichts()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString ordner = QDir(t.ordner()).filePath(QStringLiteral("thumbnails"));
        MediaImporter importer(&t.db(), ordner);
        // No row names this file, so a normal clean-up would delete it. That it survives is due to
        // the database error alone.
        QVERIFY(TestMedien::dateiSchreiben(QDir(ordner).filePath(QStringLiteral("a.png")), "x"));
        {
            // The block ends the second access to the database before the importer reads from it.
            SqlSonde s(t.pfad());
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF")));
            // With the column renamed, the query for the files in use fails. Going on with an
            // empty list would make every file look unused and clear the whole folder, so the
            // clean-up has to stop before deleting anything.
            QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE medienobjekt RENAME COLUMN konvertierte_datei_pfad TO x")));
        }
        QString fehler;
        QCOMPARE(importer.thumbnailsBereinigen(&fehler), 0);
        // The message names the missing column, so the database's own reason reaches the caller.
        QVERIFY2(fehler.contains(QLatin1String("konvertierte_datei_pfad")), qPrintable(fehler));
        QCOMPARE(inhalt(ordner), QStringList{QStringLiteral("a.png")});
    }
};

// Written out in place of the usual test macro to choose the kind of application object. It has to
// exist before the tests run and outlive them.
int main(int argc, char** argv)
{
    // Placeholders draw text, which needs the font database of a GUI
    // application; no window is ever made.
    QGuiApplication app(argc, argv);
    TstVorschaubilder test;
    // The result becomes the exit code: 0 when all tests passed, otherwise not 0, which is what a
    // test runner goes by.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vorschaubilder.moc"
