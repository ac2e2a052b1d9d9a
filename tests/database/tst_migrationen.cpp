/*
 * Checks how opening a database file brings older schemas up to date without losing data. Most
 * tests follow one path: build a fresh or outdated file with AltDatenbank, alter it through an
 * SqlSonde, open it with Database, which runs the migration pass, and then inspect schema, rows
 * and log with a new probe. Comparing SQLite's schema counter shows whether a pass changed the
 * schema again. Failing passes must report their step and leave the media table whole, and one
 * test ends a child process in the middle of a rebuild.
 */
#include "app/betriebsprotokoll.h"
#include "database/database.h"
#include "support/altdatenbank.h"
#include "support/protokollzeilen.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every table with its columns as "name type notnull default", order aside.
QMap<QString, QStringList> aufbau(const QString& pfad)
{
    SqlSonde s(pfad);
    QMap<QString, QStringList> ergebnis;
    // Names starting with "sqlite" belong to SQLite itself, such as sqlite_sequence, which appears
    // once a table uses AUTOINCREMENT. They would only blur the comparison.
    for (const QString& tabelle :
         s.liste(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))) {
        QSqlQuery q(s.verbindung());
        // Each row of table_info holds the name, type, NOT NULL flag and default in columns 1 to
        // 4. A missing default becomes "-", so a required text column without one reads like
        // "ausloeser TEXT 1 -".
        q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabelle));
        QStringList spalten;
        while (q.next())
            spalten << QStringLiteral("%1 %2 %3 %4")
                               .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                    q.value(4).isNull() ? QStringLiteral("-") : q.value(4).toString());
        // Added columns end up at the back of a table, so a migrated file may order them
        // differently from a fresh one. Tests that care about the order compare it separately.
        spalten.sort();
        ergebnis.insert(tabelle, spalten);
    }
    return ergebnis;
}

// SQLite raises this counter with every change to the schema. An equal value before and after
// therefore rules out even a rebuild that ends in the same layout; changes to rows do not show
// here.
int schemaVersion(const QString& pfad)
{
    SqlSonde s(pfad);
    return s.wert(QStringLiteral("PRAGMA schema_version")).toInt();
}

// Opens the file, which runs the migrations, and lets go of it again: the Database dies on return,
// so a probe can look at the file afterwards.
bool oeffnen(const QString& pfad, QString* fehler = nullptr)
{
    Database d(pfad);
    return d.oeffnen(fehler);
}

// Returns the text after the category mark for each log line of that category. A line that carries
// "  [Bibeltext]  Migration 78: ..." yields "Migration 78: ...", without whatever stands before
// the mark.
QStringList protokoll(const QString& ordner, const QString& kategorie)
{
    QStringList zeilen;
    const QString marke = QStringLiteral("  [%1]  ").arg(kategorie);
    for (const QString& z : protokollZeilen(ordner))
        if (z.contains(marke))
            zeilen << z.section(marke, 1);
    return zeilen;
}

// The columns of medienobjekt after the rebuild of step 71, in their exact order. Tests compare
// the joined string, so a column in the wrong place fails as well as a missing one.
const QString spalten71 = QStringLiteral(
        "id,dateipfad,medientyp,titel,dauer_sekunden,breite_px,hoehe_px,dateigroesse_bytes,thumbnail_pfad,"
        "versauswahl_id,liedauswahl_id,vermeldung_id,livequelle_id,wettbewerb_id,kalenderereignis_id,"
        "kalenderauswahl_id,zeit_id,konvertierte_datei_pfad,dokument_seitenanzahl,importdatum,ordner_id,"
        "playlist_temporaer,pruefung_ignorieren");

} // namespace

// The slots share only the temporary folder and a counter, from which neuerPfad() makes a new
// place for each database. No test sees the file of another, apart from the child process, which
// is handed the path of its parent.
class TestMigrationen : public QObject
{
    Q_OBJECT

private slots:
    void ohneMedientabelleBleibtAllesStehen();
    void frischeDateiAendertNurZaehlung();
    void aeltesteDateiErreichtDasAktuelleSchema();
    void stufenUndLeitplanken_data();
    void stufenUndLeitplanken();
    void abbruchLaesstDatenHeil_data();
    void abbruchLaesstDatenHeil();
    void liedkategorienAusZahlen();
    void kalenderUmbauEntferntAlteTermine_data();
    void kalenderUmbauEntferntAlteTermine();
    void altfaelleWerdenEinmalGeparkt();
    void abbruchNachDemDropVerliertNichts();
    // Run only as the child process of the test above.
    void kindOeffnet();

private:
    QTemporaryDir ordner;
    int zaehler = 0;
    // Gives every database a folder of its own (f1, f2, ...), not just a file name. The log is
    // read from the folder of the file, so two databases in one folder would mix their lines.
    QString neuerPfad()
    {
        const QString unter = QStringLiteral("f%1").arg(++zaehler);
        QDir(ordner.path()).mkpath(unter);
        return QDir(ordner.path()).filePath(unter + QStringLiteral("/lumenvia.db"));
    }
};

// A file without the media table is not one of ours yet: the pass succeeds
// and writes nothing into it (opening gives such a file the schema first, so
// the pass is called on its own here).
void TestMigrationen::ohneMedientabelleBleibtAllesStehen()
{
    const QString pfad = neuerPfad();
    // Stays open for the whole test, so that the pass can be called directly further down without
    // another opening.
    Database datenbank(pfad);
    QString fehler;
    QVERIFY2(datenbank.oeffnen(&fehler), qPrintable(fehler));
    {
        SqlSonde s(pfad);
        // With foreign keys on, dropping a table first deletes its rows, which can cascade into
        // other tables or be refused. Switching them off keeps the change to this one table.
        QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF")));
        QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE medienobjekt")));
        // Leaves a gap on purpose: if the pass got as far as this table and added the column
        // again, the comparison of the layouts would show it.
        QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE bibeltext_werk DROP COLUMN zaehlung")));
    }
    // Taken only after the probe has made its changes, since those raise the counter themselves.
    const int version = schemaVersion(pfad);
    const auto vorher = aufbau(pfad);
    QVERIFY2(datenbank.migrationenAnwenden(&fehler), qPrintable(fehler));
    QCOMPARE(schemaVersion(pfad), version);
    QCOMPARE(aufbau(pfad), vorher);
}

// A fresh file already has the column zaehlung, so opening it must find nothing to do: the schema
// counter and every column definition stay the same.
void TestMigrationen::frischeDateiAendertNurZaehlung()
{
    const QString pfad = neuerPfad();
    QVERIFY(AltDatenbank::frischAnlegen(pfad));
    {
        SqlSonde s(pfad);
        QVERIFY(s.spalten(QStringLiteral("bibeltext_werk")).contains(QStringLiteral("zaehlung")));
    }
    const int version = schemaVersion(pfad);
    const auto vorher = aufbau(pfad);
    QVERIFY(oeffnen(pfad));
    QCOMPARE(schemaVersion(pfad), version);
    QCOMPARE(aufbau(pfad), vorher);
}

// Takes the oldest layout through the whole pass in one go. It is filled with linked rows first,
// then compared with a fresh file for its schema and with the inserted values for its data.
void TestMigrationen::aeltesteDateiErreichtDasAktuelleSchema()
{
    const QString frisch = neuerPfad();
    QVERIFY(AltDatenbank::frischAnlegen(frisch));
    const QString pfad = neuerPfad();
    QVERIFY(AltDatenbank::aeltesteAnlegen(pfad));
    {
        SqlSonde s(pfad);
        // Row 1 may already be there, hence the IGNORE.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT OR IGNORE INTO einstellungen (id) VALUES (1)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (id, titel, sprache, quelldatei_pfad) "
                                            "VALUES (7, 'Luther', 'de', '/x.xml')")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO buch (id, bibeltext_werk_id, standard_buchnummer, name, "
                                            "reihenfolge_index) VALUES (3, 7, 43, 'Johannes', 0)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kapitel (id, buch_id, kapitelnummer) VALUES (5, 3, 3)")));
        QVERIFY(s.ausfuehren(
                QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (5, 16, 'Also hat Gott')")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO versauswahl (id, anzeigedauer_sekunden) VALUES (2, 8)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO versauswahl_werk (versauswahl_id, bibeltext_werk_id, "
                                            "reihenfolge) VALUES (2, 7, 0)")));
        // One transaction around the loop spares SQLite a separate commit for each of the 500
        // rows.
        s.verbindung().transaction();
        // Ids run over the even numbers from 2 to 1000 while breite_px counts from 1 to 500. A
        // copy that numbered the rows anew or mixed up columns would therefore be noticed.
        for (int i = 1; i <= 500; ++i)
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, dateipfad, medientyp, titel, "
                                                "breite_px) VALUES (%1, '/m/%1.png', 'standbild', 'Bild %1', %2)")
                                         .arg(i * 2)
                                         .arg(i)));
        s.verbindung().commit();
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel, versauswahl_id) "
                                            "VALUES (1001, 'bibeltext', 'LU, Johannes 3,16', 2)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist (id, name) VALUES (4, 'Gottesdienst')")));
        // Entries 20, 21 and 22 point to objects 2, 4 and 6 at positions 0, 10 and 20. The gaps
        // make it visible if a migration renumbers them.
        for (int i = 0; i < 3; ++i)
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist_eintrag (id, playlist_id, medienobjekt_id, "
                                                "position) VALUES (%1, 4, %2, %3)")
                                         .arg(20 + i)
                                         .arg(2 * (i + 1))
                                         .arg(i * 10)));
        QVERIFY(s.ausfuehren(
                QStringLiteral("INSERT INTO shortcut_belegung (id, aktion, tastenkombination) VALUES (9, 'schwarz', 'B')")));
    }

    QString fehler;
    QVERIFY2(oeffnen(pfad, &fehler), qPrintable(fehler));

    // Not const, because one known difference from the fresh file is written into the expectation
    // below.
    auto erwartet = aufbau(frisch);
    auto ist = aufbau(pfad);
    // The playback log made by the pass leaves its trigger nullable.
    erwartet[QStringLiteral("wiedergabe_log")].replaceInStrings(QStringLiteral("ausloeser TEXT 1 -"),
                                                                QStringLiteral("ausloeser TEXT 0 -"));
    // The table names come first, so a missing or extra table is reported as such. The loop then
    // compares table by table, which names the first deviating columns.
    QCOMPARE(ist.keys(), erwartet.keys());
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        QCOMPARE(ist.value(it.key()), it.value());

    SqlSonde s(pfad);
    QCOMPARE(s.spalten(QStringLiteral("medienobjekt")).join(QLatin1Char(',')), spalten71);
    QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_medienobjekt_medientyp'")).toInt(),
             1);
    // The 500 images plus the one Bible object.
    QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")).toInt(), 501);
    // Joins old values with the defaults of new columns. Id 2 gives "Bild 2", width 1, page count
    // 1, temporary flag 0 and two dashes, so "Bild 2110--". In SQL a NULL would swallow the whole
    // joined text, hence ifnull for the two links that may be empty.
    QCOMPARE(s.wert(QStringLiteral("SELECT group_concat(titel || breite_px || dokument_seitenanzahl || "
                                   "playlist_temporaer || ifnull(liedauswahl_id, '-') || ifnull(zeit_id, '-')) FROM "
                                   "medienobjekt WHERE id IN (2, 1000)"))
                     .toString(),
             QStringLiteral("Bild 2110--,Bild 100050010--"));
    QCOMPARE(s.wert(QStringLiteral("SELECT versauswahl_id FROM medienobjekt WHERE id = 1001")).toInt(), 2);
    QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM bibeltext_werk WHERE id = 7 AND kuerzel IS NULL")).toInt(), 1);
    // Succeeds only if sprache accepts NULL after the migration.
    QVERIFY(s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET sprache = NULL WHERE id = 7")));
    QCOMPARE(s.wert(QStringLiteral("SELECT bibeltext_werk_id FROM buch WHERE id = 3")).toInt(), 7);
    // Ids and positions are unchanged, and the old entries carry "medium" as their kind.
    QCOMPARE(s.liste(QStringLiteral("SELECT id || ':' || position || ':' || eintragsart FROM playlist_eintrag ORDER BY id")),
             (QStringList{"20:0:medium", "21:10:medium", "22:20:medium"}));
    QCOMPARE(s.wert(QStringLiteral("SELECT tastenkombination FROM shortcut_belegung WHERE id = 9")).toString(),
             QStringLiteral("B"));
    QCOMPARE(s.liste(QStringLiteral("PRAGMA foreign_key_check")), QStringList());

    // A second opening must leave the schema alone, so no step may find itself due again after it
    // has run.
    const int version = schemaVersion(pfad);
    QVERIFY(oeffnen(pfad));
    QCOMPARE(schemaVersion(pfad), version);
}

// Files a little behind in one place: the pass brings them up and leaves
// what is already there alone.
void TestMigrationen::stufenUndLeitplanken_data()
{
    // The number picks the preparation in the first switch of the test and the matching check in
    // the second. Both must be kept in step when a case is added.
    QTest::addColumn<int>("fall");
    QTest::newRow("bis Kalender: nur der Ordner-Neubau") << 0;
    QTest::newRow("THEME in Grossbuchstaben zaehlt als vorhanden") << 1;
    QTest::newRow("Exportliste: nur die fehlenden Spalten") << 2;
    QTest::newRow("Gruppierung aus der alten Kategorie-Einstellung") << 3;
    QTest::newRow("Tastenbelegung mit CHECK einmal neu gebaut") << 4;
    QTest::newRow("kleines check bleibt") << 5;
    QTest::newRow("Sammlung schon da: alle sechs Spalten") << 6;
}

void TestMigrationen::stufenUndLeitplanken()
{
    QFETCH(int, fall);
    const QString pfad = neuerPfad();
    QVERIFY(AltDatenbank::frischAnlegen(pfad));
    {
        SqlSonde s(pfad);
        switch (fall) {
        case 0:
            // Reduces the table to an older set of columns that has the links to vermeldung and
            // kalenderereignis but no livequelle_id, zeit_id or ordner_id, for example.
            QVERIFY(AltDatenbank::nachbauen(
                    s, QStringLiteral("medienobjekt"),
                    {"id", "dateipfad", "medientyp", "titel", "dauer_sekunden", "breite_px", "hoehe_px",
                     "dateigroesse_bytes", "thumbnail_pfad", "versauswahl_id", "liedauswahl_id", "vermeldung_id",
                     "kalenderereignis_id", "konvertierte_datei_pfad", "dokument_seitenanzahl", "importdatum"}));
            // The two different numbers show up as "8/9" in the check only if both links survive
            // and neither lands in the column of the other.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel, vermeldung_id, "
                                                "kalenderereignis_id) VALUES (5, 'text', 'T', 8, 9)")));
            break;
        case 1:
            // SQLite ignores case in column names, so adding "theme" beside "THEME" would fail as
            // a duplicate. The pass has to compare the names in the same way.
            QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE einstellungen RENAME COLUMN theme TO THEME")));
            break;
        case 2:
            // Only two of the export columns go and export_ordner stays, so the step has to look
            // at each column by itself instead of judging by one of them.
            QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE einstellungen DROP COLUMN export_breite")));
            QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE einstellungen DROP COLUMN export_hoehe")));
            break;
        case 3:
            QVERIFY(AltDatenbank::nachbauen(s, QStringLiteral("einstellungen"), {},
                                            {"kalender_kachel_gruppierung", "kalender_kachel_termine_je_tag"}));
            // The old yes/no setting is on, and the new column must take over its meaning as the
            // text "kategorie".
            QVERIFY(s.ausfuehren(QStringLiteral("UPDATE einstellungen SET kalender_kachel_nach_kategorie = 1")));
            break;
        case 4:
        // Shares the preparation with case 4 and differs only in the spelling of CHECK in the
        // stored SQL. The capital form leads to a rebuild, the small one leaves the table alone.
        case 5:
            // Clears the table so that rows 3 and 8 are the only ones the check has to expect.
            QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM shortcut_belegung")));
            QVERIFY(AltDatenbank::ersetzen(
                    s, QStringLiteral("shortcut_belegung"),
                    QStringLiteral("CREATE TABLE shortcut_belegung (id INTEGER PRIMARY KEY AUTOINCREMENT, aktion TEXT NOT "
                                   "NULL UNIQUE %1 (aktion IN ('a', 'b')), tastenkombination TEXT NOT NULL)")
                            .arg(fall == 4 ? "CHECK" : "check")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO shortcut_belegung VALUES (3, 'a', 'F1'), (8, 'b', 'F2')")));
            break;
        case 6:
            QVERIFY(AltDatenbank::nachbauen(s, QStringLiteral("versauswahl"), {"id", "anzeigedauer_sekunden", "referenz_mitlernen"}));
            // This row exists before the six columns do, so it shows which value old rows receive.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO versauswahl (id) VALUES (4)")));
            break;
        }
    }
    // Read before the opening, because case 5 compares it with the definition afterwards. The
    // probe is a temporary and is gone again once the statement ends.
    const QString definitionVorher =
            SqlSonde(pfad).wert(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'shortcut_belegung'")).toString();
    QString fehler;
    QVERIFY2(oeffnen(pfad, &fehler), qPrintable(fehler));
    // Taken after the first opening: that one may change the schema, the second may not. This
    // covers every case before the single checks begin.
    const int version = schemaVersion(pfad);
    QVERIFY(oeffnen(pfad));
    QCOMPARE(schemaVersion(pfad), version);

    SqlSonde s(pfad);
    const QStringList einstellungen = s.spalten(QStringLiteral("einstellungen"));
    switch (fall) {
    case 0:
        // The earlier rebuilds copy fewer columns and would lose both links.
        QCOMPARE(s.wert(QStringLiteral("SELECT vermeldung_id || '/' || kalenderereignis_id FROM medienobjekt WHERE id = 5"))
                         .toString(),
                 QStringLiteral("8/9"));
        QCOMPARE(s.spalten(QStringLiteral("medienobjekt")).join(QLatin1Char(',')), spalten71);
        break;
    case 1:
        // The column keeps its own spelling, and no second one has been added beside it.
        QVERIFY(einstellungen.contains(QStringLiteral("THEME")));
        QVERIFY(!einstellungen.contains(QStringLiteral("theme")));
        break;
    case 2:
        // New columns are appended, so the two missing ones must be the last, in this order. The
        // count below makes sure that export_ordner was not added a second time.
        QCOMPARE(einstellungen.mid(einstellungen.size() - 2), (QStringList{"export_breite", "export_hoehe"}));
        QCOMPARE(einstellungen.count(QStringLiteral("export_ordner")), 1);
        break;
    case 3:
        QCOMPARE(s.wert(QStringLiteral("SELECT kalender_kachel_gruppierung FROM einstellungen")).toString(),
                 QStringLiteral("kategorie"));
        break;
    case 4:
        QVERIFY(!s.wert(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'shortcut_belegung'"))
                         .toString()
                         .contains(QLatin1String("CHECK")));
        // The rebuild has to carry over ids as well as contents.
        QCOMPARE(s.liste(QStringLiteral("SELECT id || aktion || tastenkombination FROM shortcut_belegung ORDER BY id")),
                 (QStringList{"3aF1", "8bF2"}));
        // "neu" was not among the values the old CHECK allowed, so the insert proves that the rule
        // itself is gone and not just the word.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO shortcut_belegung (aktion, tastenkombination) VALUES ('neu', 'X')")));
        break;
    case 5:
        // The text is the same down to the letter, so the table was not rebuilt.
        QCOMPARE(s.wert(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'shortcut_belegung'")).toString(),
                 definitionVorher);
        break;
    case 6:
        // Skips the three columns the table already had; the rest must be exactly the six new
        // ones, in order.
        QCOMPARE(s.spalten(QStringLiteral("versauswahl")).mid(3),
                 (QStringList{"ist_goldener_vers", "lernmodus", "lernstufe", "anfangsbuchstaben", "sammlung_id",
                              "sortierung"}));
        QCOMPARE(s.wert(QStringLiteral("SELECT lernmodus FROM versauswahl WHERE id = 4")).toString(),
                 QStringLiteral("zufaellig"));
        break;
    }
}

void TestMigrationen::abbruchLaesstDatenHeil_data()
{
    QTest::addColumn<int>("fall");
    // Expected start of the error text. Where it ends in a colon, further text follows that the
    // test does not pin down.
    QTest::addColumn<QString>("meldung");
    QTest::newRow("ohne Bibeltext-Tabelle") << 0 << QStringLiteral("Migration (Kürzel) fehlgeschlagen: ");
    QTest::newRow("fremde Spalte foo")
            << 1
            << QStringLiteral("Migration 71 abgebrochen: Die Tabelle medienobjekt hat die Spalte \"foo\", die der Neubau "
                              "nicht kennt. Es wurde NICHTS geändert - sonst wären die Daten dieser Spalte verloren.");
    // Here case does matter, unlike with THEME in the test above: the rebuild does not recognise
    // "Titel" as its "titel" and stops rather than drop the content of the column.
    QTest::newRow("Titel statt titel")
            << 2
            << QStringLiteral("Migration 71 abgebrochen: Die Tabelle medienobjekt hat die Spalte \"Titel\", die der Neubau "
                              "nicht kennt. Es wurde NICHTS geändert - sonst wären die Daten dieser Spalte verloren.");
    QTest::newRow("Index des Liedtext-Neubaus belegt")
            << 3 << QStringLiteral("Migration (medienobjekt-Rebuild fuer Liedtext) fehlgeschlagen: ");
    QTest::newRow("Bibelreparatur scheitert") << 4 << QStringLiteral("Migration 79 (lesen) fehlgeschlagen: ");
}

void TestMigrationen::abbruchLaesstDatenHeil()
{
    QFETCH(int, fall);
    QFETCH(QString, meldung);
    const QString pfad = neuerPfad();
    // Case 3 needs the oldest file, because the rebuild for song texts must still be due there.
    // The other cases damage a fresh file.
    QVERIFY(fall == 3 ? AltDatenbank::aeltesteAnlegen(pfad) : AltDatenbank::frischAnlegen(pfad));
    {
        SqlSonde s(pfad);
        switch (fall) {
        case 0:
            QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE bibeltext_werk")));
            break;
        case 1:
            // Without zeit_id the table is no longer up to date, so step 71 has work to do and
            // then meets the unknown column foo.
            QVERIFY(AltDatenbank::nachbauen(s, QStringLiteral("medienobjekt"), {}, {"zeit_id"}, {"foo TEXT"}));
            break;
        case 2:
            QVERIFY(AltDatenbank::nachbauen(s, QStringLiteral("medienobjekt"), {}, {"zeit_id"}));
            QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE medienobjekt RENAME COLUMN titel TO Titel")));
            break;
        case 3:
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE fremd (medientyp TEXT)")));
            // Index names are unique within an SQLite database, not per table. With the name taken
            // by another table, the rebuild cannot create its own index and fails.
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE INDEX idx_medienobjekt_medientyp ON fremd(medientyp)")));
            break;
        case 4:
            // Whole-book locks the repair cannot read: it ends the pass.
            QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE bibeltext_zuordnungsluecke")));
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE bibeltext_zuordnungsluecke (id INTEGER PRIMARY KEY, befund TEXT)")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_zuordnungsluecke VALUES (1, 'x')")));
            break;
        }
        // Three rows whose survival is checked at the end. Case 0 gets none, and its row check is
        // skipped below as well.
        for (int i = 1; fall != 0 && i <= 3; ++i)
            QVERIFY(s.ausfuehren(
                    QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel) VALUES (%1, 'text', 'T%1')").arg(i)));
    }
    // Taken before the opening as the state the table must still have after the failure.
    QStringList spaltenVorher = SqlSonde(pfad).spalten(QStringLiteral("medienobjekt"));
    // The column steps before the failing rebuild stay done.
    if (fall == 3)
        spaltenVorher << QStringLiteral("konvertierte_datei_pfad") << QStringLiteral("dokument_seitenanzahl");
    // Twice, because a failed pass must not leave a half-done state behind: the second attempt has
    // to stop at the same place with the same message instead of slipping through.
    for (int versuch = 0; versuch < 2; ++versuch) {
        QString fehler;
        QVERIFY(!oeffnen(pfad, &fehler));
        QVERIFY2(fehler.startsWith(meldung), qPrintable(fehler));
        // Step 71 names the column and adds no driver text.
        if (fall == 1 || fall == 2)
            QCOMPARE(fehler, meldung);
    }
    SqlSonde s(pfad);
    // Compares names and order, so the old table must still be in place and not a partly rebuilt
    // one.
    QCOMPARE(s.spalten(QStringLiteral("medienobjekt")), spaltenVorher);
    if (fall != 0)
        QCOMPARE(s.liste(QStringLiteral("SELECT id FROM medienobjekt ORDER BY id")), (QStringList{"1", "2", "3"}));
    // medienobjekt_neu is the interim table of a rebuild. A leftover would show that the failed
    // step was not rolled back completely.
    QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'medienobjekt_neu'")).toInt(), 0);
}

void TestMigrationen::liedkategorienAusZahlen()
{
    const QString pfad = neuerPfad();
    QVERIFY(AltDatenbank::frischAnlegen(pfad));
    {
        SqlSonde s(pfad);
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Buch')")));
        // Makes 28 songs: the numbers 1 to 25, a blank category, "12a", and "7" a second time. All
        // but "12a" are to be cleared.
        QStringList kategorien;
        for (int i = 1; i <= 25; ++i)
            kategorien << QString::number(i);
        kategorien << QStringLiteral("   ") << QStringLiteral("12a") << QStringLiteral("7");
        for (int i = 0; i < kategorien.size(); ++i)
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO lied (liederbuch_id, titel, reihenfolge_index, kategorie) "
                                                "VALUES (1, 'L', %1, '%2')")
                                         .arg(i)
                                         .arg(kategorien.at(i))));
    }
    QVERIFY(oeffnen(pfad));
    SqlSonde s(pfad);
    // "12a" contains digits but is not a pure number, so it stays as the only category.
    QCOMPARE(s.liste(QStringLiteral("SELECT kategorie FROM lied WHERE kategorie IS NOT NULL")), QStringList{"12a"});
    const QStringList zeilen = protokoll(QFileInfo(pfad).path(), QStringLiteral("Liedkategorien"));
    QCOMPARE(zeilen.size(), 1);
    // 27 songs are 25 numbers, the blank one and the second 7, which makes 26 different values.
    // They are sorted as text, so 10 follows 1. The list stops after twenty values, with 3 as the
    // last, and counts 4 to 9 as the six others.
    QCOMPARE(zeilen.first(),
             QStringLiteral("27 Lieder trugen als Kategorie eine reine Zahl aus dem Import (26 verschiedene Werte:    , 1, "
                            "10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 21, 22, 23, 24, 25, 3, ... und 6 weitere). "
                            "Diese Zahlen sind Fremdschluessel eines Formats, dessen Kategorientabelle nicht mitgeliefert "
                            "wird - sie wurden entfernt. Die Lieder selbst sind unveraendert."));
    // The second opening finds no such categories any more and must not log the step again.
    QVERIFY(oeffnen(pfad));
    QCOMPARE(protokoll(QFileInfo(pfad).path(), QStringLiteral("Liedkategorien")).size(), 1);
}

void TestMigrationen::kalenderUmbauEntferntAlteTermine_data()
{
    // The second row drops the table of keyword links, so the clean-up must also work where that
    // table does not exist.
    QTest::addColumn<bool>("mitSchlagwoertern");
    QTest::newRow("mit Schlagwortverknuepfungen") << true;
    QTest::newRow("ohne Schlagworttabelle") << false;
}

void TestMigrationen::kalenderUmbauEntferntAlteTermine()
{
    QFETCH(bool, mitSchlagwoertern);
    const QString pfad = neuerPfad();
    QVERIFY(AltDatenbank::frischAnlegen(pfad));
    {
        SqlSonde s(pfad);
        // Puts the old form of the table in place, which lacks the four columns checked for after
        // the opening.
        QVERIFY(AltDatenbank::ersetzen(
                s, QStringLiteral("kalenderereignis"),
                QStringLiteral("CREATE TABLE kalenderereignis (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT NOT NULL, "
                               "start_zeitpunkt TEXT NOT NULL, ende_zeitpunkt TEXT NOT NULL, ort TEXT, kosten_betrag REAL, "
                               "kosten_hinweis TEXT, beschreibung TEXT, erstellungsdatum TEXT NOT NULL DEFAULT "
                               "(datetime('now')))")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kalenderereignis (id, titel, start_zeitpunkt, ende_zeitpunkt) "
                                            "VALUES (1, 'A', 'x', 'y'), (2, 'B', 'x', 'y')")));
        // Objects 11 and 12 depend on the old events and have to go with them. Object 13 has no
        // event and must survive everywhere.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel, kalenderereignis_id) VALUES "
                                            "(11, 'kalenderereignis', 'A', 1), (12, 'kalenderereignis', 'B', 2)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel) VALUES (13, 'text', 'bleibt')")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist (id, name) VALUES (1, 'P')")));
        // Object 11 is in the playlist twice, so three entries go although only two objects do.
        // These are the numbers in the expected warning.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist_eintrag (playlist_id, medienobjekt_id, position) VALUES "
                                            "(1, 11, 0), (1, 12, 1), (1, 11, 2), (1, 13, 3)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT OR IGNORE INTO inhaltsgruppe (id, name) VALUES (1, 'Notfall')")));
        // Each dependent table gets one row for an object that goes and one for 13, so the check
        // catches both leftovers and deletions that reach too far.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt_inhaltsgruppe (medienobjekt_id, inhaltsgruppe_id) "
                                            "VALUES (11, 1), (13, 1)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser) VALUES (12, "
                                            "'playlist'), (13, 'playlist')")));
        if (mitSchlagwoertern) {
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT OR IGNORE INTO tag (id, name) VALUES (1, 'Termin')")));
            QVERIFY(s.ausfuehren(
                    QStringLiteral("INSERT INTO medienobjekt_tag (medienobjekt_id, tag_id) VALUES (11, 1), (13, 1)")));
        } else {
            QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE medienobjekt_tag")));
        }
    }
    // Has to be announced before the opening that triggers it. The test also fails if the warning
    // does not come, so this checks the counts: 2 objects and 3 entries.
    QTest::ignoreMessage(QtWarningMsg, "Kalender-Umbau: 2 Medienobjekt(e) und 3 Playlist-Eintrag/-Eintraege werden mit "
                                       "den bisherigen Terminen entfernt.");
    QString fehler;
    QVERIFY2(oeffnen(pfad, &fehler), qPrintable(fehler));
    SqlSonde s(pfad);
    QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM kalenderereignis")).toInt(), 0);
    for (const char* spalte : {"externe_uid", "externe_quelle", "serie_kennung", "serie_muster"})
        QVERIFY(s.spalten(QStringLiteral("kalenderereignis")).contains(QLatin1String(spalte)));
    // Only 13 may be left, here and in each of the tables below that refer to media objects.
    QCOMPARE(s.liste(QStringLiteral("SELECT id FROM medienobjekt")), QStringList{"13"});
    QCOMPARE(s.liste(QStringLiteral("SELECT medienobjekt_id FROM playlist_eintrag")), QStringList{"13"});
    QCOMPARE(s.liste(QStringLiteral("SELECT medienobjekt_id FROM medienobjekt_inhaltsgruppe")), QStringList{"13"});
    QCOMPARE(s.liste(QStringLiteral("SELECT medienobjekt_id FROM wiedergabe_log")), QStringList{"13"});
    if (mitSchlagwoertern)
        QCOMPARE(s.liste(QStringLiteral("SELECT medienobjekt_id FROM medienobjekt_tag")), QStringList{"13"});
}

// Shows that orphaned Bible entries are repaired in one pass and not again later: the first is
// reconnected through the short code in its title, while an identical one added afterwards stays
// as it is.
void TestMigrationen::altfaelleWerdenEinmalGeparkt()
{
    const QString pfad = neuerPfad();
    QVERIFY(AltDatenbank::frischAnlegen(pfad));
    // Creates an orphan: a verse selection with a coordinate and a media object, but no row in
    // versauswahl_werk that names a translation. The only hint left is "LU12" before the comma in
    // the title.
    auto altfall = [](SqlSonde& s, int id) {
        return s.ausfuehren(QStringLiteral("INSERT INTO versauswahl (id) VALUES (%1)").arg(id))
                && s.ausfuehren(QStringLiteral("INSERT INTO versauswahl_koordinate (versauswahl_id, buchnummer, "
                                               "kapitelnummer, versnummer, reihenfolge) VALUES (%1, 43, 3, 16, 0)")
                                        .arg(id))
                && s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (medientyp, titel, versauswahl_id) VALUES "
                                               "('bibeltext', 'LU12, Johannes 3,16', %1)")
                                        .arg(id));
    };
    {
        SqlSonde s(pfad);
        // Without this table the repair is due in this file. In the second opening further down it
        // does not run again.
        QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE bibeltext_werk_geparkt")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (id, titel, kuerzel, quelldatei_pfad) VALUES "
                                            "(3, 'Luther 1912', 'LU12', '/l.xml')")));
        // A translation with a book: one without would go at the start.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                            "reihenfolge_index) VALUES (3, 43, 'Johannes', 1)")));
        // Inserted before the opening, so this is the one entry the log line counts as found and
        // reconnected.
        QVERIFY(altfall(s, 1));
    }
    QString fehler;
    QVERIFY2(oeffnen(pfad, &fehler), qPrintable(fehler));
    const QString ordnerPfad = QFileInfo(pfad).path();
    QCOMPARE(protokoll(ordnerPfad, QStringLiteral("Bibeltext")),
             QStringList{QStringLiteral("Migration 78: 1 verwaiste Bibeltext-Einträge gefunden. 1 über das Kürzel im Titel "
                                        "wieder verbunden, 0 warten geparkt auf den Neuimport ihrer Übersetzung, 0 ohne "
                                        "erkennbares Kürzel bleiben verwaist.")});
    {
        SqlSonde s(pfad);
        // Id 3 is the translation whose kuerzel is "LU12", so the match came from the title.
        QCOMPARE(s.wert(QStringLiteral("SELECT bibeltext_werk_id FROM versauswahl_werk WHERE versauswahl_id = 1")).toInt(), 3);
        // The same situation once more, now that the repair has already run.
        QVERIFY(altfall(s, 2));
    }
    QVERIFY(oeffnen(pfad));
    // Still the single line from the first opening, and the new orphan below has no translation
    // assigned.
    QCOMPARE(protokoll(ordnerPfad, QStringLiteral("Bibeltext")).size(), 1);
    SqlSonde s(pfad);
    QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM versauswahl_werk WHERE versauswahl_id = 2")).toInt(), 0);
}

// Ends a real process after the old table has been dropped, which a failing statement inside this
// process could not imitate. The file must then still hold all rows, and a normal opening must be
// able to finish the work.
void TestMigrationen::abbruchNachDemDropVerliertNichts()
{
    const QString pfad = neuerPfad();
    // The oldest layout is needed because its media table still has to be rebuilt, and that is
    // where the drop happens.
    QVERIFY(AltDatenbank::aeltesteAnlegen(pfad));
    {
        SqlSonde s(pfad);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(s.ausfuehren(
                    QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel) VALUES (%1, 'text', 'T%1')").arg(i)));
    }
    QProcess kind;
    // The variables go into a copy of the environment for the child only. This process stays
    // without them, so its own opening below runs to the end.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LUMENVIA_TEST_ABBRUCH_NACH_DROP"), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("LUMENVIA_TEST_KINDDATEI"), pfad);
    kind.setProcessEnvironment(umgebung);
    // Starts this same test program again and names a single slot, so the child runs nothing but
    // kindOeffnet().
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("kindOeffnet")});
    QVERIFY(kind.waitForFinished(60000));
    // Shows that the child ended at the intended place. Had it come through the opening, its QFAIL
    // would have made the exit code 1, the number of failed tests.
    QCOMPARE(kind.exitCode(), 3);
    {
        // Opening the file makes SQLite roll back the unfinished transaction of the dead process,
        // so the dropped table is back with its three rows before any migration runs again.
        SqlSonde s(pfad);
        QCOMPARE(s.liste(QStringLiteral("SELECT id FROM medienobjekt ORDER BY id")), (QStringList{"1", "2", "3"}));
    }
    QString fehler;
    QVERIFY2(oeffnen(pfad, &fehler), qPrintable(fehler));
    SqlSonde s(pfad);
    QCOMPARE(s.spalten(QStringLiteral("medienobjekt")).join(QLatin1Char(',')), spalten71);
    QCOMPARE(s.liste(QStringLiteral("SELECT id FROM medienobjekt ORDER BY id")), (QStringList{"1", "2", "3"}));
}

void TestMigrationen::kindOeffnet()
{
    // The path serves as the sign of being the child. In a normal run of all tests it is not set,
    // and the slot skips itself.
    const QString pfad = qEnvironmentVariable("LUMENVIA_TEST_KINDDATEI");
    if (pfad.isEmpty())
        QSKIP("only as the child process of abbruchNachDemDropVerliertNichts");
    // Not expected to return: the process ends inside this call, so reaching the next line already
    // means failure.
    oeffnen(pfad);
    QFAIL("the process should have ended after the drop");
}

// Provides the QCoreApplication from which the child test takes the path of its own program,
// without needing a display.
QTEST_GUILESS_MAIN(TestMigrationen)
#include "tst_migrationen.moc"
