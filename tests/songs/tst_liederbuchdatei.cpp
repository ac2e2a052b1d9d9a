/*
 * Exercises the songbook export and import on real SQLite files. A test fills a fresh
 * TestDatenbank or builds a foreign file with the helpers of liederbuchtestdateien.h, runs
 * LiederbuchExporter or Liedbuchimporter on it, and then reads the result back through the
 * database or through a separate connection to the file. What is compared is the returned id or
 * flag, the error text, the number of stored songbooks, the files in the folder and, in most
 * tests, the list of connections still open. Slots ending in _data supply the rows for the slot of
 * the same name, which runs once per row. As each test makes its own database, the slots share no
 * state and may run singly.
 */
#include "liederbuchtestdateien.h"
#include "app/speicherplatz.h"
#include "songs/liedbuchimporter.h"
#include "songs/liederbuchexporter.h"
#include "support/regressionszeilen.h"
#include "support/sprachkatalog.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QHash>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

using namespace liederbuchtest;

namespace {

// The refusal of a file with a virtual table or computed columns.
QString ungewoehnlich(const QString& teil)
{
    // The tests compare this text as a whole, so a reworded message in the importer needs the same
    // change here. The part is the table name in the importer's own spelling: a file whose table
    // is called "songs" is still reported with "Songs".
    return QStringLiteral("Die Datei wird nicht gelesen: Sie ist ungewöhnlich aufgebaut (Teil „%1“) und könnte das "
                          "Programm beim Lesen lange aufhalten. So entsteht keine Datei beim gewöhnlichen Speichern; "
                          "vermutlich wurde sie nachträglich verändert. Bitte eine unveränderte Datei verwenden.")
            .arg(teil);
}

int buecherAnzahl(Database& db)
{
    // The cast gives QCOMPARE an int on both sides when the count is compared with values such as
    // 0, 1 or 5.
    return int(db.liederbuecherLaden().size());
}

} // namespace

class TstLiederbuchdatei : public QObject
{
    Q_OBJECT

private slots:
    // Exports one songbook with two songs and reads each of the three tables back on its own:
    // SongBook, Songs and lumenvia_format.
    void exportSchreibtDreiTabellen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("Gesangbuch"), QStringLiteral("Info"), QString(), false);
        QVERIFY(t->liederbuchSpracheSetzen(buch, QStringLiteral("ru")));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Eins"), QStringLiteral("Куплет 1\nZeile"));
        liedAnlegen(t.db(), buch, 2, QStringLiteral("Zwei"), QStringLiteral("Text"));
        const QString ziel = QDir(t.ordner()).filePath(QStringLiteral("buch.lumenviasongbook"));

        // The second pass writes onto the file of the first. The export has to replace it: if rows
        // were added to the old file, SongBook would show two rows and Songs four in the
        // comparisons below.
        for (int durchlauf = 0; durchlauf < 2; ++durchlauf) {
            QString fehler;
            QVERIFY2(LiederbuchExporter(&t.db()).exportieren(buch, ziel, &fehler), qPrintable(fehler));
        }
        QCOMPARE(zeilenLesen(ziel, QStringLiteral("SELECT title, info FROM SongBook")),
                 (QList<QVariantList>{{QStringLiteral("Gesangbuch"), QStringLiteral("Info")}}));
        QCOMPARE(zeilenLesen(ziel, QStringLiteral("SELECT name FROM pragma_table_info('Songs')")).size(), 23);
        // The section heading and its lines come out joined in song_text just as they were
        // entered, and count starts at 0.
        QCOMPARE(zeilenLesen(ziel, QStringLiteral("SELECT number, title, song_text, count FROM Songs")),
                 (QList<QVariantList>{{1, QStringLiteral("Eins"), QStringLiteral("Куплет 1\nZeile"), 0},
                                      {2, QStringLiteral("Zwei"), QStringLiteral("Text"), 0}}));

        // Sorting by rowid gives the order in which the rows were inserted, which lets the checks
        // below address them by index.
        const QList<QVariantList> format =
            zeilenLesen(ziel, QStringLiteral("SELECT schluessel, wert FROM lumenvia_format ORDER BY rowid"));
        QCOMPARE(format.size(), 5);
        QCOMPARE(format[0], (QVariantList{QStringLiteral("format"), QStringLiteral("lumenvia-liederbuch-v1")}));
        QCOMPARE(format[1], (QVariantList{QStringLiteral("programm"), QStringLiteral("Lumenvia")}));
        // The version is a literal here, so the test fails as soon as the export writes another
        // one, until this line is adapted.
        QCOMPARE(format[2], (QVariantList{QStringLiteral("programmversion"), QStringLiteral("1.13.0")}));
        QCOMPARE(format[3][0].toString(), QStringLiteral("erstellt"));
        // The time differs on every run, so only its shape is checked: date, T, time to the second
        // and a closing Z, without milliseconds or an offset.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(format[3][1].toString())
                    .hasMatch());
        QCOMPARE(format[4], (QVariantList{QStringLiteral("sprache"), QStringLiteral("ru")}));

        // Without a language there is no language row; no helper file stays.
        QVERIFY(t->liederbuchSpracheSetzen(buch, QString()));
        QVERIFY(LiederbuchExporter(&t.db()).exportieren(buch, ziel));
        QCOMPARE(zeilenLesen(ziel, QStringLiteral("SELECT schluessel FROM lumenvia_format WHERE schluessel = 'sprache'"))
                     .size(),
                 0);
        // The two files are the export and the test's own database. Hidden files are listed too
        // because the export's working files begin with a dot and would otherwise go unnoticed.
        QCOMPARE(QDir(t.ordner()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(offeneDateiverbindungen().isEmpty());
    }

    // Sends a songbook out and back in. The songs are appended in the order 5, no number, 3, so
    // that file order and number order differ and both can be told apart.
    void exportUndImportBewahrenDieRegeln()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("Quelle"), QString(), QString(), true);
        liedAnlegen(t.db(), buch, 5, QStringLiteral("Fünf"), QStringLiteral("Vers 1\nA\n\nB"), QStringLiteral("12"));
        liedAnlegen(t.db(), buch, -1, QStringLiteral("Ohne Nummer"), QStringLiteral("Refrain\nR"),
                    QStringLiteral(" Lob "), QStringLiteral("© Verlag"));
        liedAnlegen(t.db(), buch, 3, QStringLiteral("Drei"), QStringLiteral("Bridge\nBr"));
        const QString ziel = QDir(t.ordner()).filePath(QStringLiteral("rund.lumenviasongbook"));
        QVERIFY(LiederbuchExporter(&t.db()).exportieren(buch, ziel));
        QCOMPARE(zeilenLesen(ziel, QStringLiteral("SELECT number IS NULL, category IS NULL, typeof(category), "
                                                  "copyright IS NULL FROM Songs ORDER BY rowid")),
                 (QList<QVariantList>{{0, 0, QStringLiteral("integer"), 1},
                                      {1, 0, QStringLiteral("text"), 0},
                                      {0, 1, QStringLiteral("null"), 1}}));

        // The text is preset so that the isEmpty() check below proves that a successful import
        // clears it, not merely that it leaves it alone.
        QString fehler = QStringLiteral("alt");
        const int neu = Liedbuchimporter(&t.db()).importieren(ziel, &fehler);
        QVERIFY2(neu > 0, qPrintable(fehler));
        QVERIFY(fehler.isEmpty());
        const QList<LiedInfo> lieder = t->liederLaden(neu);
        QCOMPARE(lieder.size(), 3);
        // The songs come back sorted by number, not in file order: the NULL number has become -1
        // again and stands first, followed by 3 and 5.
        QCOMPARE(lieder[0].titel, QStringLiteral("Ohne Nummer"));
        QCOMPARE(lieder[0].nummer, -1);
        // A text category keeps its surrounding spaces on the way through the file.
        QCOMPARE(lieder[0].kategorie, QStringLiteral(" Lob "));
        QCOMPARE(lieder[0].urheberrecht, QStringLiteral("© Verlag"));
        QCOMPARE(lieder[1].nummer, 3);
        QCOMPARE(lieder[1].urheberrecht, QString());
        QCOMPARE(lieder[2].nummer, 5);
        // The category "12" left as an integer, and an integer category is read back as empty. The
        // value 7 in spsDateienAndererProgramme() is treated the same way.
        QCOMPARE(lieder[2].kategorie, QString());
        // The blank line splits "Vers 1\nA\n\nB" into two sections, although the second one has no
        // heading of its own.
        QCOMPARE(t->liedAbschnitteLaden(lieder[2].id).size(), 2);
        QCOMPARE(t->liedVollstaendigerText(lieder[1].id), QStringLiteral("Bridge\nBr"));
        // Source and copy carry the same title, so they are told apart by id: only the songbook
        // created by hand keeps the mark, the imported one must not have it.
        for (const LiederbuchInfo& b : t->liederbuecherLaden()) {
            QCOMPARE(b.titel, QStringLiteral("Quelle"));
            QCOMPARE(b.manuellErstellt, b.id == buch);
        }

        // A songbook without songs comes back empty; the same file twice
        // gives two songbooks.
        const int leer = t->liederbuchErstellen(QStringLiteral("Leer"), QString(), QString(), false);
        const QString leerDatei = QDir(t.ordner()).filePath(QStringLiteral("leer.lumenviasongbook"));
        QVERIFY(LiederbuchExporter(&t.db()).exportieren(leer, leerDatei));
        QCOMPARE(zeilenLesen(leerDatei, QStringLiteral("SELECT COUNT(*) FROM Songs")), (QList<QVariantList>{{0}}));
        const int a = Liedbuchimporter(&t.db()).importieren(leerDatei);
        const int b = Liedbuchimporter(&t.db()).importieren(leerDatei);
        QVERIFY(a > 0 && b > 0 && a != b);
        QVERIFY(t->liederLaden(a).isEmpty());
        // Five songbooks: "Quelle" and its import, "Leer" and its two imports.
        QCOMPARE(buecherAnzahl(t.db()), 5);
        QVERIFY(offeneDateiverbindungen().isEmpty());
    }

    // What an export killed midway left beside its target goes with the next
    // export to that name; the user's other files stay.
    void resteAbgebrochenerExporteWerdenEntfernt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        liedAnlegen(t.db(), buch, 1, QStringLiteral("L"), QStringLiteral("T"));
        // A folder apart from the database's, so that the listing at the end holds nothing but the
        // files written here and the export.
        QTemporaryDir ordner;
        const QDir d(ordner.path());
        // Leftovers have the form dot, target name, dot, six letters or digits, optionally
        // followed by the "-journal" that SQLite appends to a database's name.
        const QStringList reste{QStringLiteral(".Buch.lumenviasongbook.aB3xY9"),
                                QStringLiteral(".Buch.lumenviasongbook.aB3xY9-journal"),
                                QStringLiteral(".Buch.lumenviasongbook.Q1w2E3")};
        // Each of these misses the pattern in one respect: the first has a longer ending with a
        // dot in it, the second belongs to another target name, the third lacks the leading dot.
        const QStringList bleiben{QStringLiteral(".Buch.lumenviasongbook.notiz.txt"),
                                  QStringLiteral(".Andere.lumenviasongbook.aB3xY9"),
                                  QStringLiteral("Buch.lumenviasongbook.aB3xY9")};
        for (const QString& name : reste + bleiben) {
            QFile f(d.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("halb");
        }
        QString fehler;
        QVERIFY2(LiederbuchExporter(&t.db()).exportieren(buch, d.filePath(QStringLiteral("Buch.lumenviasongbook")), &fehler),
                 qPrintable(fehler));
        QStringList erwartet = bleiben;
        erwartet << QStringLiteral("Buch.lumenviasongbook");
        // sort() and QDir::Name both order by character code, so the two lists can be compared
        // directly, dot files first and then "Buch.lumenviasongbook" before its longer namesake.
        erwartet.sort();
        QCOMPARE(d.entryList(QDir::Files | QDir::Hidden, QDir::Name), erwartet);
    }

    // An export onto a full disk names the full disk, with the program's
    // and Qt's catalogue of the interface language installed (Qt's words
    // for "no space left" differ from the system's): the disk full to the
    // last byte, or with room for the working copy but not for the file
    // that replaces the target. The file that was there and the folder
    // stay as they were.
    void exportAufVollenDatentraeger_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("raumFuerArbeitskopie");
        // Two rows per language, six runs in all. The flag decides whether the export fails while
        // writing its working copy or only when the target is to be replaced.
        for (const char* code : {"de", "en", "ru"}) {
            QTest::addRow("%s, voll", code) << QString::fromLatin1(code) << false;
            QTest::addRow("%s, Raum fuer die Arbeitskopie", code) << QString::fromLatin1(code) << true;
        }
    }

    void exportAufVollenDatentraeger()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, raumFuerArbeitskopie);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        // "Strophe " has 8 characters, so each song gets 1600 and the 40 songs together 64000.
        // That puts the file well over the 32 KB demanded below.
        for (int i = 1; i <= 40; ++i)
            liedAnlegen(t.db(), buch, i, QStringLiteral("Lied %1").arg(i), QStringLiteral("Strophe ").repeated(200));
        QTemporaryDir ordner;
        // The size of the finished file, written where there is room.
        const QString probe = QDir(ordner.path()).filePath(QStringLiteral("Probe.lumenviasongbook"));
        QVERIFY(LiederbuchExporter(&t.db()).exportieren(buch, probe));
        // This size measures the space that is freed later. With a file of 100 KB the row with
        // room gets 150 KB: enough for the working copy and up to 50 KB of journal, too little for
        // a second copy of 100 KB.
        const qint64 groesse = QFileInfo(probe).size();
        QVERIFY(groesse > 32 * 1024);
        VollerDatentraeger platte(QDir(ordner.path()).filePath(QStringLiteral("platte")), 1024);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QString ziel = QDir(platte.ordner()).filePath(QStringLiteral("Buch.lumenviasongbook"));
        {
            // The block ends the life of the QFile, which flushes and closes it. The old content
            // has to be on the disk before the disk is filled up, or there would be no space left
            // for it.
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alter Inhalt");
        }
        QVERIFY(platte.fuellen());
        // Room for one copy of the file with its journal, not for two.
        if (raumFuerArbeitskopie)
            QVERIFY(platte.freigeben(groesse + groesse / 2));
        Sprachkatalog programm(sprache);
        QTranslator qt;
        // Qt's catalogue is looked for in the Qt installation first and then in the program's
        // resources. English may go without one, because Qt's source texts are English already.
        QVERIFY(qt.load(QStringLiteral("qtbase_") + sprache, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                || qt.load(QStringLiteral("qtbase_") + sprache, QStringLiteral(":/qt_uebersetzung"))
                || sprache == QLatin1String("en"));
        QCoreApplication::installTranslator(&qt);
        QString fehler;
        const bool geschrieben = LiederbuchExporter(&t.db()).exportieren(buch, ziel, &fehler);
        // The result is kept in a variable and checked only after the removal, because a failing
        // QVERIFY leaves the slot at once. It also means that Qt's catalogue no longer plays a
        // part when the expected text is built.
        QCoreApplication::removeTranslator(&qt);
        QVERIFY(!geschrieben);
        // The expected message is built while the program's catalogue is still in place, so it is
        // in the same language as the one from the export, whichever row is running.
        QCOMPARE(fehler, Speicherplatz::meldung(platte.ordner()));
        QCOMPARE(dateiInhalt(ziel), QByteArray("alter Inhalt"));
        // Only the old target and the file that takes up the space are left, so the working copy
        // and its journal are gone.
        QCOMPARE(QDir(platte.ordner()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({QStringLiteral("Buch.lumenviasongbook"), QStringLiteral("fuellung.bin")}));
        QVERIFY(offeneDateiverbindungen().isEmpty());
    }

    // Three failures in a row: an unknown songbook, a target folder that does not exist, and a
    // database that can no longer be read. The last one damages the database for good and
    // therefore has to stay at the end.
    void exportFehlerLassenZielStehen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        liedAnlegen(t.db(), buch, 1, QStringLiteral("L"), QStringLiteral("T"));
        const QString ziel = QDir(t.ordner()).filePath(QStringLiteral("alt.lumenviasongbook"));
        {
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alter Inhalt");
        }

        QString fehler;
        // The database holds a single songbook, so an id 100 higher belongs to none.
        QVERIFY(!LiederbuchExporter(&t.db()).exportieren(buch + 100, ziel, &fehler));
        QCOMPARE(fehler, QStringLiteral("Liederbuch nicht gefunden."));

        QVERIFY(!LiederbuchExporter(&t.db()).exportieren(
            buch, QDir(t.ordner()).filePath(QStringLiteral("fehlt/x.lumenviasongbook")), &fehler));
        // Only the start is compared, since the reason after the colon comes from the system and
        // differs between platforms.
        QVERIFY2(fehler.startsWith(QStringLiteral("Zieldatei konnte nicht angelegt werden: ")), qPrintable(fehler));

        // The table is renamed behind the open database's back, through the helper's own
        // connection. The songbook itself is still found, so the export gets past the check above
        // and fails on reading the songs.
        QVERIFY(sqlAufDatei(t.pfad(), {{QStringLiteral("ALTER TABLE lied RENAME TO lied_weg"), {}}}));
        QVERIFY(!LiederbuchExporter(&t.db()).exportieren(buch, ziel, &fehler));
        QVERIFY2(fehler.startsWith(QStringLiteral("Export fehlgeschlagen: ")), qPrintable(fehler));
        QCOMPARE(dateiInhalt(ziel), QByteArray("alter Inhalt"));
        QCOMPARE(QDir(t.ordner()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(offeneDateiverbindungen().isEmpty());
    }

    // Reads files in both layouts that spsSchreiben() can produce, neither of them with a format
    // table.
    void spsDateienAndererProgramme()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Two dots in the name show how much of it is used: the songbook's title is blank, so the
        // file name steps in, shortened by the last ending only, which gives "meine.lieder".
        const QString voll = QDir(t.ordner()).filePath(QStringLiteral("meine.lieder.sps"));
        QVERIFY(spsSchreiben(voll, QStringLiteral("  "),
                             {{2, QStringLiteral("  "), 7, QStringLiteral("Strophe 1\nA"), QStringLiteral(" (c) X ")},
                              {1, QStringLiteral("Erstes"), QStringLiteral("Lob"), QStringLiteral("Nur Text"), {}}}));
        const int a = Liedbuchimporter(&t.db()).importieren(voll);
        QVERIFY(a > 0);
        QCOMPARE(t->liederbuecherLaden()[0].titel, QStringLiteral("meine.lieder"));
        QCOMPARE(t->liederbuchSprache(a), QString());
        QList<LiedInfo> lieder = t->liederLaden(a);
        QCOMPARE(lieder.size(), 2);
        QCOMPARE(lieder[0].titel, QStringLiteral("Erstes"));
        QCOMPARE(lieder[0].kategorie, QStringLiteral("Lob"));
        QCOMPARE(lieder[1].titel, QStringLiteral("(ohne Titel)"));
        QCOMPARE(lieder[1].kategorie, QString());
        QCOMPARE(lieder[1].urheberrecht, QStringLiteral("(c) X"));
        QCOMPARE(t->liedAbschnitteLaden(lieder[1].id)[0].label, QStringLiteral("Strophe 1"));

        const QString knapp = QDir(t.ordner()).filePath(QStringLiteral("knapp.sps"));
        QVERIFY(spsSchreiben(knapp, QStringLiteral("Knapp"), {{1, QStringLiteral("K"), {}, QStringLiteral("T"), {}}},
                             false));
        QString fehler;
        const int b = Liedbuchimporter(&t.db()).importieren(knapp, &fehler);
        QVERIFY2(b > 0 && fehler.isEmpty(), qPrintable(fehler));
        lieder = t->liederLaden(b);
        QCOMPARE(lieder.size(), 1);
        QCOMPARE(lieder[0].kategorie, QString());
        QCOMPARE(lieder[0].urheberrecht, QString());
    }

    // The language in the file decides the section headings. "RU" is stored in lower case, and
    // "Vers 1" and "Chorus" are turned into their Russian counterparts, with the number kept.
    void spracheDerDateiKorrigiertKennungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString pfad = QDir(t.ordner()).filePath(QStringLiteral("ru.lumenviasongbook"));
        QVERIFY(spsSchreiben(pfad, QStringLiteral("Russisch"),
                             {{1, QStringLiteral("Песня"), {}, QStringLiteral("Vers 1\nА\n\nChorus\nБ"), {}}}));
        QVERIFY(formatZeilenSetzen(pfad, QStringLiteral("lumenvia-liederbuch-v1"), QStringLiteral("RU")));
        const int buch = Liedbuchimporter(&t.db()).importieren(pfad);
        QVERIFY(buch > 0);
        QCOMPARE(t->liederbuchSprache(buch), QStringLiteral("ru"));
        const QList<LiedAbschnittInfo> abschnitte = t->liedAbschnitteLaden(t->liederLaden(buch)[0].id);
        QCOMPARE(abschnitte.size(), 2);
        QCOMPARE(abschnitte[0].label, QStringLiteral("Куплет 1"));
        QCOMPARE(abschnitte[1].label, QStringLiteral("Припев"));
    }

    void formatkennung_data()
    {
        QTest::addColumn<QVariant>("format");
        QTest::addColumn<QString>("fehler"); // empty: accepted
        const QString unbekannt = QStringLiteral("Die Datei trägt eine unbekannte Formatkennung (\"%1\").");
        QTest::newRow("v1") << QVariant(QStringLiteral("lumenvia-liederbuch-v1")) << QString();
        QTest::newRow("mit Leerraum") << QVariant(QStringLiteral("  lumenvia-liederbuch-v1 ")) << QString();
        // The part after the "v" is read as a number, so 01 equals 1 and is accepted.
        QTest::newRow("fuehrende Null") << QVariant(QStringLiteral("lumenvia-liederbuch-v01")) << QString();
        QTest::newRow("v2") << QVariant(QStringLiteral("lumenvia-liederbuch-v2"))
                            << QStringLiteral("Das Liederbuch stammt aus einer neueren Fassung von Lumenvia (Format "
                                              "lumenvia-liederbuch-v2). Bitte das Programm aktualisieren.");
        // Only a number above the supported one counts as a newer file. Zero lies below it and is
        // reported as unknown.
        QTest::newRow("v0") << QVariant(QStringLiteral("lumenvia-liederbuch-v0"))
                            << unbekannt.arg(QStringLiteral("lumenvia-liederbuch-v0"));
        QTest::newRow("keine Zahl") << QVariant(QStringLiteral("lumenvia-liederbuch-vx"))
                                    << unbekannt.arg(QStringLiteral("lumenvia-liederbuch-vx"));
        // 99999999999 does not fit into a 32-bit int, whose largest value is 2147483647. It is
        // therefore unknown, like a missing number, and not a newer version.
        QTest::newRow("zu gross") << QVariant(QStringLiteral("lumenvia-liederbuch-v99999999999"))
                                  << unbekannt.arg(QStringLiteral("lumenvia-liederbuch-v99999999999"));
        QTest::newRow("Grossschreibung") << QVariant(QStringLiteral("LUMENVIA-LIEDERBUCH-V1"))
                                         << unbekannt.arg(QStringLiteral("LUMENVIA-LIEDERBUCH-V1"));
        // With a null value formatZeilenSetzen() creates the table but no row in it. That is
        // refused with an empty identifier, whereas a file without the table is imported as a
        // plain ".sps" file.
        QTest::newRow("keine Formatzeile") << QVariant() << unbekannt.arg(QString());
    }
    void formatkennung()
    {
        QFETCH(QVariant, format);
        QFETCH(QString, fehler);
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString pfad = QDir(t.ordner()).filePath(QStringLiteral("f.lumenviasongbook"));
        QVERIFY(spsSchreiben(pfad, QStringLiteral("F"), {{1, QStringLiteral("L"), {}, QStringLiteral("T"), {}}}));
        QVERIFY(formatZeilenSetzen(pfad, format));
        QString text;
        const int id = Liedbuchimporter(&t.db()).importieren(pfad, &text);
        // Accepted rows expect an empty text, so this one comparison covers both outcomes. The
        // next two tie the id and the number of songbooks to it: a refused file must not leave a
        // songbook behind.
        QCOMPARE(text, fehler);
        QCOMPARE(id > 0, fehler.isEmpty());
        QCOMPARE(buecherAnzahl(t.db()), fehler.isEmpty() ? 1 : 0);
        QVERIFY(offeneDateiverbindungen().isEmpty());
    }

    void kaputteDateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("textanfang");
        QTest::addColumn<bool>("buchEntsteht");
        // Text file, empty file and view share this message, because in each of them no real
        // SongBook table can be found.
        const QString kopfFehlt = QStringLiteral("Datei hat nicht das erwartete Liederbuch-Format (SongBook-Tabelle fehlt): ");
        QTest::newRow("fehlt") << "fehlt" << QStringLiteral("Datei nicht gefunden: ") << false;
        QTest::newRow("Textdatei") << "text" << kopfFehlt << false;
        QTest::newRow("leer") << "leer" << kopfFehlt << false;
        QTest::newRow("Sicht statt Tabelle") << "sicht" << kopfFehlt << false;
        // Once SongBook has been read the songbook is created, so a fault in Songs gives a valid
        // id together with an error text, and the empty songbook stays.
        QTest::newRow("ohne Songs") << "ohneSongs" << QStringLiteral("Songs-Tabelle konnte nicht gelesen werden: ")
                                    << true;
        QTest::newRow("Songs als Sicht") << "songsSicht"
                                         << QStringLiteral("Songs-Tabelle konnte nicht gelesen werden: no such table: Songs")
                                         << true;
        // The empty text and the false are not evaluated: the slot returns for this row before it
        // reaches those comparisons.
        QTest::newRow("halbiert") << "halbiert" << QString() << false;
    }
    void kaputteDateien()
    {
        QFETCH(QString, art);
        QFETCH(QString, textanfang);
        QFETCH(bool, buchEntsteht);
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString pfad = QDir(t.ordner()).filePath(QStringLiteral("kaputt.sps"));
        // The QFile lives only inside the lambda, so the content is closed and on file before the
        // import opens it.
        const auto schreiben = [&](const QByteArray& inhalt) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        };
        // There is no branch for "fehlt": the file is just not written, and the import meets a
        // path that does not exist.
        if (art == QLatin1String("text")) {
            schreiben("Das ist kein Liederbuch.\n");
        } else if (art == QLatin1String("leer")) {
            // SQLite takes a file of zero bytes for an empty database. It opens without an error,
            // and only the missing table gives it away.
            schreiben(QByteArray());
        } else if (art == QLatin1String("sicht")) {
            // Songs is complete here, so the refusal can come only from SongBook being a view.
            QVERIFY(sqlAufDatei(pfad, {{QStringLiteral("CREATE VIEW SongBook AS SELECT 'x' AS title, '' AS info"), {}},
                                       {spsSongsVoll(), {}}}));
        } else if (art == QLatin1String("ohneSongs")) {
            QVERIFY(sqlAufDatei(pfad, {{QStringLiteral("CREATE TABLE SongBook (title TEXT, info TEXT)"), {}}}));
        } else if (art == QLatin1String("songsSicht")) {
            // The table name in lower case must be accepted, otherwise the import would stop at
            // SongBook and never get to the view that is the point of this row.
            QVERIFY(sqlAufDatei(pfad, {{QStringLiteral("CREATE TABLE songbook (title TEXT, info TEXT)"), {}},
                                       {QStringLiteral("CREATE VIEW Songs AS SELECT 1 AS number"), {}}}));
        } else if (art == QLatin1String("halbiert")) {
            const int buch = t->liederbuchErstellen(QStringLiteral("Gross"), QString(), QString(), false);
            // 40 songs of 3000 equal letters each, b for song 1, a for song 26, o for song 40. The
            // 120000 characters spread over many database pages, so cutting the file in half takes
            // whole pages away.
            for (int i = 1; i <= 40; ++i)
                liedAnlegen(t.db(), buch, i, QStringLiteral("Lied %1").arg(i),
                            QStringLiteral("Vers 1\n%1").arg(QString(3000, QLatin1Char('a' + i % 26))));
            const QString ganz = QDir(t.ordner()).filePath(QStringLiteral("ganz.lumenviasongbook"));
            QVERIFY(LiederbuchExporter(&t.db()).exportieren(buch, ganz));
            const QByteArray inhalt = dateiInhalt(ganz);
            schreiben(inhalt.left(inhalt.size() / 2));
            // The source songbook is deleted so that the count below shows only what the import
            // has stored.
            QVERIFY(t->liederbuchLoeschen(buch));
        }

        QString fehler;
        const int id = Liedbuchimporter(&t.db()).importieren(pfad, &fehler);
        // Checked before the early return, so that the halved file is covered as well.
        QVERIFY(offeneDateiverbindungen().isEmpty());
        if (art == QLatin1String("halbiert")) {
            // Whatever SQLite makes of the cut file: no crash, and either a
            // refusal that leaves nothing or an import that says it is partial.
            QVERIFY2(!fehler.isEmpty(), qPrintable(fehler));
            QCOMPARE(buecherAnzahl(t.db()), id > 0 ? 1 : 0);
            return;
        }
        QVERIFY2(fehler.startsWith(textanfang), qPrintable(fehler));
        QCOMPARE(id > 0, buchEntsteht);
        QCOMPARE(buecherAnzahl(t.db()), buchEntsteht ? 1 : 0);
        if (buchEntsteht)
            QVERIFY(t->liederLaden(id).isEmpty());
    }

    // Computed columns and virtual tables would make every read of the file
    // cost anything (a 2 KB file took minutes and gigabytes): such a file is
    // refused before it is read, and nothing is stored.
    void rechenarbeitWirdAbgelehnt_data()
    {
        // The statements are run one after the other and without bound values, so each row has to
        // spell out its data in the SQL.
        QTest::addColumn<QStringList>("anweisungen");
        QTest::addColumn<QString>("erwartet");
        const QString buch = QStringLiteral("CREATE TABLE SongBook (title TEXT, info TEXT)");
        const QString buchZeile = QStringLiteral("INSERT INTO SongBook VALUES ('Fremd', '')");
        // Cheap here: the check looks at the schema, not at the values.
        const QString teuer = QStringLiteral("substr(printf('%.*c', 3, 'x'), 1, 3)");
        QTest::newRow("berechneter Liedtext")
            << QStringList{buch, buchZeile,
                           QStringLiteral("CREATE TABLE Songs (number INTEGER, title TEXT, tune TEXT, words TEXT, "
                                          "music TEXT, song_text TEXT GENERATED ALWAYS AS (%1) VIRTUAL)").arg(teuer),
                           QStringLiteral("INSERT INTO Songs (number, title) VALUES (1, 'a'), (2, 'b')")}
            << ungewoehnlich(QStringLiteral("Songs"));
        // A STORED column is computed on writing and not on reading, yet it is refused like a
        // virtual one. The row also shows that the table is recognised in lower case.
        QTest::newRow("berechnete Nummer, klein geschrieben")
            << QStringList{buch, buchZeile,
                           QStringLiteral("CREATE TABLE songs (n INTEGER, number INTEGER GENERATED ALWAYS AS (n * 2) "
                                          "STORED, title TEXT, tune TEXT, words TEXT, music TEXT, song_text TEXT)"),
                           QStringLiteral("INSERT INTO songs (n, title) VALUES (1, 'a')")}
            << ungewoehnlich(QStringLiteral("Songs"));
        // Without a keyword SQLite makes a generated column VIRTUAL, so this title would be
        // computed on each read.
        QTest::newRow("berechneter Titel")
            << QStringList{QStringLiteral("CREATE TABLE SongBook (info TEXT, title TEXT GENERATED ALWAYS AS (%1))").arg(teuer),
                           QStringLiteral("INSERT INTO SongBook (info) VALUES ('')"), spsSongsVoll()}
            << ungewoehnlich(QStringLiteral("SongBook"));
        // SongBook and Songs are ordinary here, which shows that the format table is examined as
        // well.
        QTest::newRow("berechnete Formatkennung")
            << QStringList{buch, buchZeile, spsSongsVoll(),
                           QStringLiteral("CREATE TABLE lumenvia_format (schluessel TEXT, wert TEXT GENERATED ALWAYS AS "
                                          "(%1))").arg(teuer),
                           QStringLiteral("INSERT INTO lumenvia_format (schluessel) VALUES ('format')")}
            << ungewoehnlich(QStringLiteral("lumenvia_format"));
        // The SQLite library behind the Qt driver needs FTS5 for this row. Without it the file
        // cannot be built, and the test fails at that step and not at the import.
        QTest::newRow("virtuelle Liedtabelle")
            << QStringList{buch, buchZeile,
                           QStringLiteral("CREATE VIRTUAL TABLE Songs USING fts5(number, title, tune, words, music, "
                                          "song_text)"),
                           QStringLiteral("INSERT INTO Songs VALUES (1, 'a', '', '', '', 'Vers 1')")}
            << ungewoehnlich(QStringLiteral("Songs"));
    }
    void rechenarbeitWirdAbgelehnt()
    {
        QFETCH(QStringList, anweisungen);
        QFETCH(QString, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString pfad = QDir(t.ordner()).filePath(QStringLiteral("fremd.sps"));
        QList<std::pair<QString, QVariantList>> sql;
        for (const QString& a : anweisungen)
            sql.append({a, {}});
        QVERIFY(sqlAufDatei(pfad, sql));
        QString fehler;
        QCOMPARE(Liedbuchimporter(&t.db()).importieren(pfad, &fehler), -1);
        QCOMPARE(fehler, erwartet);
        QCOMPARE(buecherAnzahl(t.db()), 0);
        QVERIFY(offeneDateiverbindungen().isEmpty());
    }

    // The crafted files kept for the fuzz targets: each refused with its
    // reason, quickly, and nothing stored.
    void regressionsdateien_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("erwartet");
        // The expected message for each file, keyed by its bare name. The five files mirror the
        // five rows of rechenarbeitWirdAbgelehnt_data().
        const QHash<QString, QString> erwartet{
            {QStringLiteral("berechnete-formatkennung.lumenviasongbook"),
             ungewoehnlich(QStringLiteral("lumenvia_format"))},
            {QStringLiteral("berechnete-nummer.sps"), ungewoehnlich(QStringLiteral("Songs"))},
            {QStringLiteral("berechneter-liedtext.sps"), ungewoehnlich(QStringLiteral("Songs"))},
            {QStringLiteral("berechneter-titel.sps"), ungewoehnlich(QStringLiteral("SongBook"))},
            {QStringLiteral("virtuelle-liedtabelle.sps"),
             ungewoehnlich(QStringLiteral("Songs"))},
        };
        // LUMENVIA_REGRESSION has to be defined as a quoted string, because the compiler joins it
        // with the literal that follows.
        regressionszeilen(QStringLiteral(LUMENVIA_REGRESSION "/liederbuch"), erwartet);
    }
    void regressionsdateien()
    {
        QFETCH(QString, datei);
        QFETCH(QString, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        // A copy: the import must not leave a journal beside the kept file.
        const QString pfad = QDir(t.ordner()).filePath(QFileInfo(datei).fileName());
        QVERIFY(QFile::copy(datei, pfad));
        QString fehler;
        QCOMPARE(Liedbuchimporter(&t.db()).importieren(pfad, &fehler), -1);
        QCOMPARE(fehler, erwartet);
        QCOMPARE(buecherAnzahl(t.db()), 0);
        QVERIFY(offeneDateiverbindungen().isEmpty());
    }

    void abgewiesenesLiedWirdUebersprungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // The trigger sits in the test's own database, not in the file to be imported, and refuses
        // the one song titled "Zwei". RAISE(ABORT) undoes only the statement that failed, so songs
        // stored before it are kept.
        QVERIFY(sqlAufDatei(t.pfad(), {{QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON lied WHEN NEW.titel = "
                                                       "'Zwei' BEGIN SELECT RAISE(ABORT, 'abgewiesen'); END"),
                                        {}}}));
        const QString pfad = QDir(t.ordner()).filePath(QStringLiteral("drei.sps"));
        QVERIFY(spsSchreiben(pfad, QStringLiteral("Drei"),
                             {{1, QStringLiteral("Eins"), {}, QStringLiteral("A"), {}},
                              {2, QStringLiteral("Zwei"), {}, QStringLiteral("B"), {}},
                              {3, QStringLiteral("Drei"), {}, QStringLiteral("C"), {}}}));
        QString fehler;
        const int id = Liedbuchimporter(&t.db()).importieren(pfad, &fehler);
        QVERIFY(id > 0);
        // A valid id and a message together mean a partial import. A caller that looks at the id
        // alone would miss the lost song.
        QCOMPARE(fehler, QStringLiteral("1 von 3 Liedern konnten nicht vollständig gespeichert werden."));
        const QList<LiedInfo> lieder = t->liederLaden(id);
        QCOMPARE(lieder.size(), 2);
        // The song after the refused one is there with its text, so the import carries on past a
        // failure and does not stop at it.
        QCOMPARE(lieder[1].titel, QStringLiteral("Drei"));
        QCOMPARE(t->liedVollstaendigerText(lieder[1].id), QStringLiteral("C"));
    }
};

// Supplies a main() with a QCoreApplication and no GUI, so the test runs without a display. The
// .moc include below is needed because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TstLiederbuchdatei)
#include "tst_liederbuchdatei.moc"
