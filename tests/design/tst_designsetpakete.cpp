/*
 * Exercises reading and writing of design set packages, which are SQLite files with a format mark
 * in `lumenvia_format` and the packed files in `dateien`. Most reading cases build a package with
 * `rohesPaket`, bend it with SQL through `ausfuehren`, and then check the return value, the exact
 * message and what reached the disk. The writing cases export a folder, unpack it again or make
 * the export fail. Except for the first case, which uses the shared `tmp`, the cases work in
 * temporary folders of their own. Several also check that no database connection stays registered,
 * since Qt keeps those for the whole process.
 */
#include "design/designsets.h"
#include "designsettestsatz.h"
#include "support/regressionszeilen.h"
#include "support/schreibsperre.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QHash>
#include <QFileInfo>
#include <QTest>

using namespace testsatz;

namespace {

// The refusal of a file with a virtual table or computed columns.
QString ungewoehnlich(const QString& teil)
{
    return QStringLiteral("Die Datei wird nicht gelesen: Sie ist ungewöhnlich aufgebaut (Teil „%1“) und könnte das "
                          "Programm beim Lesen lange aufhalten. So entsteht keine Datei beim gewöhnlichen Speichern; "
                          "vermutlich wurde sie nachträglich verändert. Bitte eine unveränderte Datei verwenden.")
            .arg(teil);
}

// The mark of a readable package. The number after the final "v" is the format version, which
// `oeffnenFehler` varies.
const QString kennung1 = QStringLiteral("lumenvia-designset-v1");

// The peak resident memory of the process in KB.
qint64 spitzeKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Lists files below the folder as relative paths, hidden ones included, so that leftover temporary
// files are noticed. The list is sorted because QDirIterator promises no order. A folder that does
// not exist gives an empty list, so "nothing written" holds whether or not the target was created.
QStringList alleDateien(const QString& ordner)
{
    QStringList liste;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        liste << QDir(ordner).relativeFilePath(it.next());
    liste.sort();
    return liste;
}

} // namespace

class TstDesignsetPakete : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir tmp;

    QString pfad(const QString& name) const { return tmp.filePath(name); }

private slots:
    // First, so that the peak memory still belongs to this case.
    void riesigerBlobWirdNieGeladen()
    {
        const QString datei = pfad(QStringLiteral("riesig.lumenviadesign"));
        QVERIFY(rohesPaket(datei, kennung1, {}));
        QVERIFY(ausfuehren(datei, {QStringLiteral("INSERT INTO dateien VALUES ('designmap.json', zeroblob(104857600))")}));
        // Taken after the package is built, so that the work of building it is not counted.
        const qint64 vorher = spitzeKb();
        QString fehler;
        QVERIFY(!Designsets::paketEntpacken(datei, pfad(QStringLiteral("riesig")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Das Paket ist zu groß."));
        fehler.clear();
        QVERIFY(Designsets::paketDesignmap(datei, &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("Das Paket ist zu groß."));
        if (vorher > 0)
            QVERIFY2(spitzeKb() - vorher < 30 * 1024, qPrintable(QString::number(spitzeKb() - vorher)));
        QVERIFY(alleDateien(pfad(QStringLiteral("riesig"))).isEmpty());
    }

    // An empty `erwartet` stands for a package that opens. The version is read as a number: "v01"
    // becomes 1 and is accepted, while "vx" gives 0 and is refused like a newer format. The last
    // row has a valid mark, but its files are offered by a view, and the reader then reports the
    // designmap as missing.
    void oeffnenFehler_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("text") << "text" << "Das ist kein Designset-Paket: p.lumenviadesign";
        QTest::newRow("short") << "kurz" << "Das ist kein Designset-Paket: p.lumenviadesign";
        QTest::newRow("no table") << "ohneTabelle" << "Das ist kein Designset-Paket (Kennung fehlt): p.lumenviadesign";
        QTest::newRow("no row") << "ohneZeile" << "Das ist kein Designset-Paket (Kennung fehlt): p.lumenviadesign";
        QTest::newRow("view") << "sicht" << "Das ist kein Designset-Paket (Kennung fehlt): p.lumenviadesign";
        QTest::newRow("foreign") << "fremd" << "Das ist kein Designset-Paket (fremde Kennung \"anderes-format-v1\").";
        QTest::newRow("version 2") << "v2"
                                   << "Das Paket stammt aus einer neueren Programmfassung (Format 2). Bitte Lumenvia "
                                      "aktualisieren.";
        QTest::newRow("version x") << "vx"
                                   << "Das Paket stammt aus einer neueren Programmfassung (Format 0). Bitte Lumenvia "
                                      "aktualisieren.";
        QTest::newRow("version 01") << "v01" << "";
        QTest::newRow("files as view") << "dateienSicht" << "Im Paket fehlt die designmap.json.";
    }

    // Builds the fault named by `art` and puts the same file through all three entry points.
    // `paketDesignmap` and `paketEntpacken` must give the same message, and `istPaket` must agree
    // with them, so that a file is not recognised by one and refused by another.
    void oeffnenFehler()
    {
        QFETCH(QString, art);
        QFETCH(QString, erwartet);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("p.lumenviadesign"));
        const QList<std::pair<QString, QByteArray>> karte{{QStringLiteral("designmap.json"), designmap("x")}};
        if (art == "text") {
            QVERIFY(schreiben(datei, "Das ist nur ein Text, aber lang genug."));
        } else if (art == "kurz") {
            // These are 15 bytes, one fewer than the SQLite signature, which ends in a zero byte.
            // The reader has to cope with a file shorter than what it compares.
            QVERIFY(schreiben(datei, "SQLite format 3"));
        } else if (art == "ohneTabelle") {
            QVERIFY(rohesPaket(datei, kennung1, karte));
            QVERIFY(ausfuehren(datei, {QStringLiteral("DROP TABLE lumenvia_format")}));
        } else if (art == "ohneZeile") {
            QVERIFY(rohesPaket(datei, QString(), karte));
        } else if (art == "sicht") {
            QVERIFY(rohesPaket(datei, kennung1, karte));
            // The view returns a correct mark in its very first row but has no last one. Reading
            // it to the end would not finish, so the reader may accept only a real table under
            // this name, and the message is that of a missing mark.
            QVERIFY(ausfuehren(datei, {QStringLiteral("DROP TABLE lumenvia_format"),
                                       QStringLiteral("CREATE VIEW lumenvia_format AS WITH RECURSIVE n(i) AS (SELECT 1 "
                                                      "UNION ALL SELECT i + 1 FROM n) SELECT 'kennung' AS schluessel, "
                                                      "'lumenvia-designset-v1' AS wert FROM n")}));
        } else if (art == "fremd") {
            QVERIFY(rohesPaket(datei, QStringLiteral("anderes-format-v1"), karte));
        } else if (art == "v2") {
            QVERIFY(rohesPaket(datei, QStringLiteral("lumenvia-designset-v2"), karte));
        } else if (art == "vx") {
            QVERIFY(rohesPaket(datei, QStringLiteral("lumenvia-designset-vx"), karte));
        } else if (art == "v01") {
            QVERIFY(rohesPaket(datei, QStringLiteral("lumenvia-designset-v01"), karte));
        } else if (art == "dateienSicht") {
            QVERIFY(rohesPaket(datei, kennung1, karte));
            // The view shows exactly the rows of the renamed table. Only the kind of the object
            // differs from a good package.
            QVERIFY(ausfuehren(datei, {QStringLiteral("ALTER TABLE dateien RENAME TO echt"),
                                       QStringLiteral("CREATE VIEW dateien AS SELECT * FROM echt")}));
        }
        QString fehler;
        const QByteArray karteGelesen = Designsets::paketDesignmap(datei, &fehler);
        QCOMPARE(fehler, erwartet);
        // Content and message exclude each other: either the designmap is returned and the message
        // stays empty, or the other way round.
        QCOMPARE(karteGelesen.isEmpty(), !erwartet.isEmpty());
        QCOMPARE(Designsets::istPaket(datei), erwartet.isEmpty());
        fehler.clear();
        QCOMPARE(Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("aus")), &fehler), erwartet.isEmpty());
        QCOMPARE(fehler, erwartet);
        // Connections must be removed on the failing paths too, otherwise each refused file would
        // leave a name behind in Qt's registry.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }

    // Tests the limits of 200 files, 80 MiB in total and 25 MiB for one file from both sides. A
    // package just inside them unpacks; one step beyond is refused. The package is built anew for
    // the later faults, so that only the added row can be the reason.
    void grenzen()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("gross.lumenviadesign"));
        QList<std::pair<QString, QByteArray>> zeilen{{QStringLiteral("designmap.json"), designmap("gross")}};
        // 83886080 bytes are 80 MiB. What the designmap leaves is shared out over 199 files of
        // equal size, about 421 KB each. The division rounds down, so the total ends at most 198
        // bytes below the limit and never above it.
        const qint64 rest = 83886080 - zeilen.first().second.size();
        const QByteArray block(int(rest / 199), 'a');
        for (int i = 0; i < 199; ++i)
            zeilen.append({QStringLiteral("daten/%1.bin").arg(i, 3, 10, QLatin1Char('0')), block});
        QVERIFY(rohesPaket(datei, kennung1, zeilen));
        QString fehler;
        QVERIFY2(Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("a")), &fehler), qPrintable(fehler));
        QCOMPARE(alleDateien(ordner.filePath(QStringLiteral("a"))).size(), 200);

        // A 201st row, last by path: the first 200 are written, then it stops.
        QVERIFY(ausfuehren(datei, {QStringLiteral("INSERT INTO dateien VALUES ('zzz.txt', x'00')")}));
        QVERIFY(!Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("b")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Das Paket ist zu groß."));
        // Unpacking writes while it reads and does not take back what it wrote. After a refusal
        // the target may therefore hold files, and callers have to treat it as incomplete.
        QCOMPARE(alleDateien(ordner.filePath(QStringLiteral("b"))).size(), 200);

        // A file over 25 MiB.
        QVERIFY(rohesPaket(datei, kennung1, {{QStringLiteral("designmap.json"), designmap("gross")}}));
        // 26214401 is 25 MiB plus one byte, the smallest size that must be refused.
        QVERIFY(ausfuehren(datei, {QStringLiteral("INSERT INTO dateien VALUES ('a.bin', zeroblob(26214401))")}));
        QVERIFY(!Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("c")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Das Paket ist zu groß."));
        // A text cannot be measured without loading it; length() even stops
        // at its first zero byte.
        QVERIFY(rohesPaket(datei, kennung1, {{QStringLiteral("designmap.json"), designmap("gross")}}));
        // Seven million bytes are well within the limit for one file, so the refusal comes from
        // the column type and not from the size. That is also why the message differs from the one
        // above.
        QVERIFY(ausfuehren(datei, {QStringLiteral("INSERT INTO dateien VALUES ('a.txt', CAST(zeroblob(7000000) AS TEXT))")}));
        QVERIFY(!Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("d")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Paket nicht lesbar: a.txt"));
    }

    // Computed columns and virtual tables would make every read of the
    // package cost anything; such a package is refused before it is read.
    void rechenarbeitWirdAbgelehnt_data()
    {
        QTest::addColumn<QStringList>("anweisungen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("computed path")
            << QStringList{QStringLiteral("DROP TABLE dateien"),
                           QStringLiteral("CREATE TABLE dateien (roh TEXT, pfad TEXT GENERATED ALWAYS AS "
                                          "(substr(printf('%.*c', 3, 'x'), 1, 3) || roh) VIRTUAL, inhalt BLOB)"),
                           QStringLiteral("INSERT INTO dateien (roh, inhalt) VALUES ('designmap.json', x'7b7d')")}
            << ungewoehnlich(QStringLiteral("dateien"));
        // The generated column holds the right mark and is even stored, so reading it would
        // succeed. The refusal can come only from the way the table is declared.
        QTest::newRow("stored computed mark")
            << QStringList{QStringLiteral("DROP TABLE lumenvia_format"),
                           QStringLiteral("CREATE TABLE lumenvia_format (schluessel TEXT, roh TEXT, wert TEXT "
                                          "GENERATED ALWAYS AS (roh) STORED)"),
                           QStringLiteral("INSERT INTO lumenvia_format (schluessel, roh) VALUES ('kennung', "
                                          "'lumenvia-designset-v1')")}
            << ungewoehnlich(QStringLiteral("lumenvia_format"));
        // Needs an SQLite with the FTS5 module. Without it the CREATE statement fails and the case
        // stops at the check of `ausfuehren`.
        QTest::newRow("virtual files table")
            << QStringList{QStringLiteral("DROP TABLE dateien"),
                           QStringLiteral("CREATE VIRTUAL TABLE dateien USING fts5(pfad, inhalt)"),
                           QStringLiteral("INSERT INTO dateien VALUES ('designmap.json', '{}')")}
            << ungewoehnlich(QStringLiteral("dateien"));
    }
    // Both ways of reading must refuse with the same text, and unpacking must do so before the
    // first file is written. The package is valid until `anweisungen` run, so they are the only
    // cause.
    void rechenarbeitWirdAbgelehnt()
    {
        QFETCH(QStringList, anweisungen);
        QFETCH(QString, erwartet);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("p.lumenviadesign"));
        QVERIFY(rohesPaket(datei, kennung1, {{QStringLiteral("designmap.json"), designmap("x")}}));
        QVERIFY(ausfuehren(datei, anweisungen));
        QString fehler;
        QVERIFY(!Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("ziel")), &fehler));
        QCOMPARE(fehler, erwartet);
        QVERIFY(alleDateien(ordner.filePath(QStringLiteral("ziel"))).isEmpty());
        fehler.clear();
        QVERIFY(Designsets::paketDesignmap(datei, &fehler).isEmpty());
        QCOMPARE(fehler, erwartet);
    }

    // The crafted packages kept for the fuzz targets: each refused with its
    // reason, quickly, and nothing written.
    void regressionsdateien_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("erwartet");
        const QHash<QString, QString> erwartet{
            {QStringLiteral("berechnete-kennung.lumenviadesign"),
             ungewoehnlich(QStringLiteral("lumenvia_format"))},
            {QStringLiteral("berechneter-inhalt.lumenviadesign"),
             ungewoehnlich(QStringLiteral("dateien"))},
            {QStringLiteral("berechneter-pfad.lumenviadesign"), ungewoehnlich(QStringLiteral("dateien"))},
            {QStringLiteral("virtuelle-dateitabelle.lumenviadesign"),
             ungewoehnlich(QStringLiteral("dateien"))},
        };
        // The macro must expand to a string literal, since it is joined with the folder name at
        // compile time.
        regressionszeilen(QStringLiteral(LUMENVIA_REGRESSION "/designsetpaket"), erwartet);
    }
    void regressionsdateien()
    {
        QFETCH(QString, datei);
        QFETCH(QString, erwartet);
        QTemporaryDir ordner;
        // Works on a copy, so that nothing done to the package, or placed beside it by the
        // database, touches the stored file.
        const QString paket = ordner.filePath(QFileInfo(datei).fileName());
        QVERIFY(QFile::copy(datei, paket));
        QString fehler;
        QVERIFY(!Designsets::paketEntpacken(paket, ordner.filePath(QStringLiteral("ziel")), &fehler));
        QCOMPARE(fehler, erwartet);
        QVERIFY(alleDateien(ordner.filePath(QStringLiteral("ziel"))).isEmpty());
    }

    // Paths that could leave the target folder on some system. A colon can name a drive on Windows
    // and a backslash is a separator there, so both are refused everywhere and not only where they
    // have that effect.
    void unzulaessigePfade_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::newRow("climbs") << "../x";
        QTest::newRow("deep climb") << "a/../../x";
        QTest::newRow("colon") << "c:x";
        QTest::newRow("absolute") << "/tmp/x";
        QTest::newRow("backslash") << "..\\x";
    }

    void unzulaessigePfade()
    {
        QFETCH(QString, zeile);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("p.lumenviadesign"));
        QVERIFY(rohesPaket(datei, kennung1, {{QStringLiteral("designmap.json"), designmap("p")}, {zeile, "boese"}}));
        // The target lies two levels down so that a climb would still land inside the temporary
        // folder. From ziel/innen both "../x" and "a/../../x" lead to ziel/x, which is checked
        // below together with x one level higher.
        const QString ziel = ordner.filePath(QStringLiteral("ziel/innen"));
        QString fehler;
        QVERIFY(!Designsets::paketEntpacken(datei, ziel, &fehler));
        // The message repeats the path as it stands in the package, not in a normalised form.
        QCOMPARE(fehler, QStringLiteral("Das Paket enthält einen unzulässigen Pfad: %1").arg(zeile));
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("x"))));
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("ziel/x"))));
    }

    // The path in the package is harmless here; the danger lies in the target, where "logos" is
    // already a link to a folder outside. Checking the text of the path is not enough, the
    // existing folders on the way have to be looked at as well.
    void verweisImZiel()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("p.lumenviadesign"));
        QVERIFY(rohesPaket(datei, kennung1,
                           {{QStringLiteral("designmap.json"), designmap("p")}, {QStringLiteral("logos/a.png"), "x"}}));
        const QString ziel = ordner.filePath(QStringLiteral("ziel"));
        QVERIFY(QDir().mkpath(ziel));
        QVERIFY(QDir().mkpath(ordner.filePath(QStringLiteral("draussen"))));
        QVERIFY(QFile::link(ordner.filePath(QStringLiteral("draussen")), ziel + QStringLiteral("/logos")));
        QString fehler;
        QVERIFY(!Designsets::paketEntpacken(datei, ziel, &fehler));
        QCOMPARE(fehler, QStringLiteral("Das Paket enthält einen unzulässigen Pfad: logos/a.png"));
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("draussen/a.png"))));
    }

    // Whether the designmap is present is decided only after the rows have been written: both
    // files are on disk although the call fails. A package without any row ends with the same
    // message.
    void ohneDesignmap()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("p.lumenviadesign"));
        QVERIFY(rohesPaket(datei, kennung1, {{QStringLiteral("a.txt"), "a"}, {QStringLiteral("z/b.txt"), "b"}}));
        QString fehler;
        QVERIFY(!Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("aus")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Im Paket fehlt die designmap.json."));
        QCOMPARE(alleDateien(ordner.filePath(QStringLiteral("aus"))), (QStringList{"a.txt", "z/b.txt"}));
        QVERIFY(rohesPaket(datei, kennung1, {}));
        QVERIFY(!Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("leer")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Im Paket fehlt die designmap.json."));
    }

    // A files table the query cannot read names the database's reason
    // instead of failing without a text.
    void dateiabfrageScheitert()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("p.lumenviadesign"));
        QVERIFY(rohesPaket(datei, kennung1, {}));
        QVERIFY(ausfuehren(datei, {QStringLiteral("DROP TABLE dateien"),
                                   QStringLiteral("CREATE TABLE dateien (name TEXT, daten BLOB)")}));
        QString fehler;
        QVERIFY(!Designsets::paketEntpacken(datei, ordner.filePath(QStringLiteral("aus")), &fehler));
        // The fixed beginning is 20 characters long, so a longer text proves that a reason
        // follows. The reason itself comes from the database and is not compared word for word.
        QVERIFY2(fehler.startsWith(QStringLiteral("Paket nicht lesbar: ")) && fehler.size() > 20, qPrintable(fehler));
    }

    // The full round trip: a folder is exported, unpacked elsewhere and compared byte by byte. It
    // also fixes what the export leaves out without reporting an error: hidden files, hidden
    // folders, names with characters such as "ü" and symbolic links.
    void schreibenUndEntpacken()
    {
        QTemporaryDir ordner;
        const QString set = ordner.filePath(QStringLiteral("set"));
        QVERIFY(schreiben(set + "/designmap.json", designmap("rund", 3)));
        QByteArray binaer;
        // Since 7 is odd, i * 7 runs through all 256 byte values before it repeats. The content
        // thus has zero bytes and bytes above 127, which would be damaged if it were handled as
        // text anywhere.
        for (int i = 0; i < 70000; ++i)
            binaer.append(char(i * 7));
        QVERIFY(schreiben(set + "/schriften/a.ttf", binaer));
        QVERIFY(schreiben(set + "/lizenzen/OFL.txt", "Lizenz"));
        // An empty file must come back as an empty file and must not be dropped or taken for a
        // failed read.
        QVERIFY(schreiben(set + "/leer.txt", QByteArray()));
        QVERIFY(schreiben(set + "/.versteckt", "nein"));
        QVERIFY(schreiben(set + "/.git/config", "nein"));
        QVERIFY(schreiben(set + QStringLiteral("/Grüße.txt"), "nein"));
        QVERIFY(schreiben(ordner.filePath(QStringLiteral("geheim.txt")), "geheim"));
        // If the export followed the link, a file from outside the set would end up in a package
        // that is passed on.
        QVERIFY(QFile::link(ordner.filePath(QStringLiteral("geheim.txt")), set + "/verweis.txt"));

        const QString datei = ordner.filePath(QStringLiteral("rund.lumenviadesign"));
        // The destination already holds something that is not a package. The export must replace
        // it and not try to open it as a database.
        QVERIFY(schreiben(datei, "alt"));
        QString fehler;
        QVERIFY2(Designsets::paketSchreiben(set, datei, &fehler), qPrintable(fehler));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(Designsets::istPaket(datei));
        const QString aus = ordner.filePath(QStringLiteral("aus"));
        QVERIFY2(Designsets::paketEntpacken(datei, aus, &fehler), qPrintable(fehler));
        // In sorted order, because `alleDateien` sorts its result.
        const QStringList erwartet{"designmap.json", "leer.txt", "lizenzen/OFL.txt", "schriften/a.ttf"};
        QCOMPARE(alleDateien(aus), erwartet);
        for (const QString& name : erwartet) {
            QFile a(set + "/" + name);
            QFile b(aus + "/" + name);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(b.readAll(), a.readAll());
        }
    }

    // Goes through the reasons for a failed export one after the other on the same folder: no
    // designmap, a destination folder that does not exist, one file too large, too many files.
    // Each step repairs the fault before it, so the order matters.
    void schreibenScheitert()
    {
        QTemporaryDir ordner;
        const QString set = ordner.filePath(QStringLiteral("set"));
        QString fehler;
        // Nothing has been written to `set` at this point, so the folder does not even exist.
        QVERIFY(!Designsets::paketSchreiben(set, ordner.filePath(QStringLiteral("p.lumenviadesign")), &fehler));
        QVERIFY(fehler.startsWith(QStringLiteral("Im Ordner liegt keine designmap.json")));

        QVERIFY(schreiben(set + "/designmap.json", designmap("s")));
        const QString datei = ordner.filePath(QStringLiteral("fehlt/p.lumenviadesign"));
        QVERIFY(!Designsets::paketSchreiben(set, datei, &fehler));
        QVERIFY(fehler.startsWith(QStringLiteral("Paket konnte nicht geschrieben werden: ")));
        // The missing folder must not be created on the way either, or the file could exist.
        QVERIFY(!QFile::exists(datei));

        QFile gross(set + "/gross.bin");
        // Growing the file with resize gives it 25 MiB plus one byte without building that content
        // in memory.
        QVERIFY(gross.open(QIODevice::WriteOnly) && gross.resize(26214401));
        gross.close();
        QVERIFY(!Designsets::paketSchreiben(set, ordner.filePath(QStringLiteral("q.lumenviadesign")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Datei zu groß für ein Designset: gross.bin"));
        // Has to go before the next step, where otherwise this file could be reported again
        // instead of the count.
        QVERIFY(QFile::remove(set + "/gross.bin"));
        // With the designmap these make 201 files, one more than allowed.
        for (int i = 0; i < 200; ++i)
            QVERIFY(schreiben(set + QStringLiteral("/d/%1.txt").arg(i), "x"));
        QVERIFY(!Designsets::paketSchreiben(set, ordner.filePath(QStringLiteral("q.lumenviadesign")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Das Designset ist zu groß (höchstens 200 Dateien, 80 MB)."));
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("q.lumenviadesign"))));
    }

    // Two places where replacing can fail: the folder refuses new or renamed entries, or the
    // existing package file itself is locked.
    void ersetzenScheitertAltesPaketBleibt_data()
    {
        QTest::addColumn<bool>("ordnerSperren");
        QTest::newRow("Ordner gesperrt") << true;
        QTest::newRow("Paketdatei gesperrt") << false;
    }

    // A second export to the same path that fails keeps the first package
    // whole and usable, and leaves no temporary file beside it.
    void ersetzenScheitertAltesPaketBleibt()
    {
        QFETCH(bool, ordnerSperren);
        QTemporaryDir quelle;
        const QString set = quelle.filePath(QStringLiteral("set"));
        QVERIFY(schreiben(set + "/designmap.json", designmap("alt")));
        // Source and destination are separate folders. Locking the destination leaves the source
        // readable, and the listing at the end can expect a single name.
        QTemporaryDir ziel;
        const QString datei = ziel.filePath(QStringLiteral("set.lumenviadesign"));
        QVERIFY(Designsets::paketSchreiben(set, datei));
        // The lambda closes the file before the second export starts, so this test's own handle
        // cannot be what blocks the replacement. A failed open gives an empty array, which the
        // next check catches.
        const QByteArray vorher = [&] {
            QFile f(datei);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!vorher.isEmpty());

        // The set is changed so that a second package would have other content. Without this, an
        // export that went through could look like one that kept the old file.
        QVERIFY(schreiben(set + "/designmap.json", designmap("alt", 2)));
        QVERIFY(schreiben(set + "/lizenz.txt", "neu"));
        QString fehler;
        {
            // The inner block ends the life of the lock before the package is read and the
            // temporary folders are removed. If the lock cannot be set, the case is skipped, since
            // the export would then succeed and prove nothing.
            Schreibsperre sperre(ordnerSperren ? ziel.path() : datei);
            if (!sperre.aktiv())
                QSKIP("Die Sperre lässt sich hier nicht setzen.");
            QVERIFY(!Designsets::paketSchreiben(set, datei, &fehler));
        }
        QVERIFY2(fehler.startsWith(QStringLiteral("Paket konnte nicht geschrieben werden: ")), qPrintable(fehler));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
        // Hidden files are listed as well, so a temporary file with a leading dot would also be
        // found.
        QCOMPARE(QDir(ziel.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("set.lumenviadesign")});
        QVERIFY(Designsets::istPaket(datei));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }

    // Damages a good package at random 10000 times and lets both readers loose on it. No
    // particular outcome is expected of a single copy; the case holds if nothing crashes or hangs
    // and neither files nor connections pile up.
    void verstuemmeltePakete()
    {
        // In memory where the system offers it: unpacking syncs every file.
        QTemporaryDir ordner(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/lumenvia-XXXXXX")
                                                                        : QDir::tempPath() + QStringLiteral("/lumenvia-XXXXXX"));
        const QString set = ordner.filePath(QStringLiteral("set"));
        QVERIFY(schreiben(set + "/designmap.json", designmap("heil")));
        QVERIFY(schreiben(set + "/logos/a.png", QByteArray(3000, 'p')));
        QVERIFY(schreiben(set + "/lizenzen/OFL.txt", QByteArray(500, 'l')));
        const QString heil = ordner.filePath(QStringLiteral("heil.lumenviadesign"));
        QVERIFY(Designsets::paketSchreiben(set, heil));
        QFile f(heil);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        f.close();

        // The fixed seed gives the same sequence of changes on each run, so a failure can be
        // repeated.
        QRandomGenerator zufall(4711);
        const QString datei = ordner.filePath(QStringLiteral("m.lumenviadesign"));
        const QString ziel = ordner.filePath(QStringLiteral("aus"));
        int gelesen = 0;
        for (int i = 0; i < 10000; ++i) {
            // The copy shares its data with `original` until the first write through the index
            // operator, which detaches it. The good bytes stay unchanged for the next round.
            QByteArray kopie = original;
            const int aenderungen = 1 + int(zufall.bounded(8));
            for (int k = 0; k < aenderungen; ++k) {
                // Mostly past the header, so that the reader gets to the tables.
                const int stelle = 16 + int(zufall.bounded(kopie.size() - 16));
                kopie[stelle] = char(zufall.bounded(256));
            }
            QVERIFY(schreiben(datei, kopie));
            QString fehler;
            if (!Designsets::paketDesignmap(datei, &fehler).isEmpty())
                ++gelesen;
            // The result is ignored on purpose, because a damaged copy may still unpack, for
            // example when only unused space was hit.
            Designsets::paketEntpacken(datei, ziel, &fehler);
            // Clears the target after each round. Files left from an earlier copy would otherwise
            // meet the next one and be counted at the end.
            QDir(ziel).removeRecursively();
        }
        // Guards the case itself: if no copy could be read, the changes would be too coarse to
        // reach the code behind the opening checks.
        QVERIFY(gelesen > 0);
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        // Three files in the set, the good package and the last damaged one make five. A sixth
        // would be something the reader or writer left behind.
        QVERIFY(alleDateien(ordner.path()).size() <= 5);
    }
};

// A core application is enough here because no case paints, so the tests also run without a
// display.
QTEST_GUILESS_MAIN(TstDesignsetPakete)
#include "tst_designsetpakete.moc"
