/*
 * Checks the life of a database file from opening to reset: creating the schema, adding later
 * indexes, refusing files that must not be touched, and reporting why an opening failed. A typical
 * test prepares a file with `TestDatenbank`, `SqlSonde` or plain file access, opens it with
 * `Database` and then inspects it over a separate connection. Preparing connections usually sit in
 * inner blocks so that they are closed before the next opening; where a lock is wanted, the holder
 * is kept alive on purpose. The last tests cover the transaction guard, the limits for files from
 * outside and the kinds of opening failure.
 */
#include "database/database.h"
#include "database/fremddatenbank.h"
#include "database/transaktion.h"
#include "support/protokollzeilen.h"
#include "support/schreibsperre.h"
#include "support/seitenschaden.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <memory>

// Lets the enum travel through `QTest::addColumn` and `QFETCH`. It has to stand outside any
// namespace and before the first use as a column type.
Q_DECLARE_METATYPE(Sqlitefehler::Art)

#include "schemaerwartung.h"

namespace {

// The verse texts' full-text index and its own tables are made at every open,
// outside the schema resource; they are counted on their own.
const char* const zaehleTabellen =
    "SELECT count(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
    "AND name NOT LIKE 'vers_volltext%'";
// The FTS5 table and the tables SQLite keeps behind it. They appear in `sqlite_master` as ordinary
// tables, so a full list of names has to include them.
const QStringList volltexttabellen{QStringLiteral("vers_volltext"), QStringLiteral("vers_volltext_config"),
                                   QStringLiteral("vers_volltext_data"), QStringLiteral("vers_volltext_docsize"),
                                   QStringLiteral("vers_volltext_idx")};
// Leaving out `sqlite_%` skips the indexes SQLite makes by itself for UNIQUE and PRIMARY KEY; only
// named ones are counted.
const char* const zaehleIndizes =
    "SELECT count(*) FROM sqlite_master WHERE type='index' AND name NOT LIKE 'sqlite_%'";

// Made at every open, outside the schema resource.
const QStringList zusatzindizes{QStringLiteral("idx_medienobjekt_ordner"),
                                QStringLiteral("idx_playlist_eintrag_medienobjekt")};
// Gives an empty array when the file cannot be opened, the same as for an empty file.
QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Most slots build their own file in a temporary place, so they can damage, lock or reset it
// without affecting the others.
class TstDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Checks the number of tables and indexes and the rows the schema brings along. A table or
    // index added to the schema changes the counts here as well as the lists in
    // `schemaerwartung.h`.
    void neueDateiBekommtDasGanzeSchema()
    {
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        QVERIFY(t->istOffen());

        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QLatin1String(zaehleTabellen)).toInt(), 43);
        // The schema's eight and the two the library adds at every open.
        QCOMPARE(s.wert(QLatin1String(zaehleIndizes)).toInt(), 10);

        QCOMPARE(s.liste(QStringLiteral("SELECT name || ':' || prioritaet FROM inhaltsgruppe ORDER BY id")),
                 (QStringList{QStringLiteral("Standard:0"), QStringLiteral("Info/Hinweis:10"),
                              QStringLiteral("Werbung/Sponsoring:0"), QStringLiteral("Ereignis/Zeit:10"),
                              QStringLiteral("Notfall:100")}));

        // `ifnull` is needed because joining with `||` turns the whole row into NULL as soon as
        // one part is NULL.
        QCOMPARE(s.liste(QStringLiteral(
                     "SELECT id || '|' || sprache || '|' || theme || '|' || standard_uebergangsdauer_ms || '|' || "
                     "ifnull(black_screen_medienobjekt_id, 'NULL') FROM einstellungen")),
                 QStringList{QStringLiteral("1|de|hell|500|NULL")});

        QCOMPARE(s.liste(QStringLiteral(
                     "SELECT aktion || '=' || tastenkombination FROM shortcut_belegung ORDER BY id")),
                 (QStringList{QStringLiteral("black_screen=B"), QStringLiteral("wiedergabe_beenden=Strg+Alt+S"),
                              QStringLiteral("notfall_anzeigen=Strg+Alt+N")}));

        QCOMPARE(s.wert(QStringLiteral("PRAGMA foreign_key_check")), QVariant());
    }

    void spaltenJeTabelle_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QStringList>("spalten");
        // One data row per expected table, named after it, so a failure shows at once which table
        // differs.
        for (const auto& eintrag : erwarteteTabellen())
            QTest::newRow(qPrintable(eintrag.first)) << eintrag.first << eintrag.second;
    }

    void spaltenJeTabelle()
    {
        // Static, so all rows share one database instead of building the schema for each table.
        // That works because the slot only reads.
        static TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        QFETCH(QString, tabelle);
        QFETCH(QStringList, spalten);
        SqlSonde s(t.pfad());
        // Compares lists, so the order of the columns counts as well as their names.
        QCOMPARE(s.spalten(tabelle), spalten);
    }

    // The other direction of the column check: that one finds what is missing or different, this
    // one also finds what nobody expected.
    void keineUnerwartetenTabellenUndIndizes()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QStringList erwartet;
        for (const auto& eintrag : erwarteteTabellen())
            erwartet << eintrag.first;
        erwartet << volltexttabellen;
        // Sorted here to match `ORDER BY name`. Both sides compare by character code, so they
        // agree for these plain ASCII names.
        erwartet.sort();
        QCOMPARE(s.liste(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                        "AND name NOT LIKE 'sqlite_%' ORDER BY name")),
                 erwartet);
        QStringList indizes = erwarteteIndizes() + zusatzindizes;
        indizes.sort();
        QCOMPARE(s.liste(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' "
                                        "AND name NOT LIKE 'sqlite_%' ORDER BY name")),
                 indizes);
    }

    // SQLite accepts a file of zero bytes as an empty database, so the file existing is no sign
    // that the schema is already there.
    void leereDateiGiltAlsNeu()
    {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("leer.sqlite3"));
        {
            // Opening for writing creates the file; nothing is written, and the block closes it
            // before the database opens it.
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Database db(pfad);
        QString fehler;
        QVERIFY2(db.oeffnen(&fehler), qPrintable(fehler));
        SqlSonde s(pfad);
        QCOMPARE(s.wert(QLatin1String(zaehleTabellen)).toInt(), 43);
    }

    // The marker row would be lost if the second opening built the tables afresh.
    void bestehendeDateiWirdNichtNeuAngelegt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            SqlSonde s(t.pfad());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('bleibt')")));
        }
        Database zweite(t.pfad());
        QString fehler;
        QVERIFY2(zweite.oeffnen(&fehler), qPrintable(fehler));
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM tag WHERE name='bleibt'")).toInt(), 1);
    }

    // Reads the resource's text and not a finished database, so indexes added at opening cannot
    // hide one that went missing from the schema.
    void schemaRessourceBehaeltIhreIndizes()
    {
        QFile datei(QStringLiteral(":/schema.sql"));
        QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
        // Expects single spaces and does not match `CREATE UNIQUE INDEX`; an index written that
        // way would not be found here.
        static const QRegularExpression muster(
            QStringLiteral("CREATE INDEX (?:IF NOT EXISTS )?(\\w+)"));
        QStringList gefunden;
        for (auto it = muster.globalMatch(QString::fromUtf8(datei.readAll())); it.hasNext();)
            gefunden << it.next().captured(1);
        gefunden.sort();
        QStringList erwartet = erwarteteIndizes();
        erwartet.sort();
        QCOMPARE(gefunden, erwartet);
    }

    // A catalogue made before the playback log's period index gets it at its
    // next opening, with one line in the operations log, and a month's query
    // then reads that index alone.
    void zeitraumindexKommtBeimOeffnen()
    {
        QTemporaryDir ordner;
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        // Reads the log again at each call, so the checks below see its current state.
        const auto zeilen = [&] { return protokollZeilen(ordner.path()); };
        {
            Database db(pfad);
            QVERIFY(db.oeffnen());
        }
        {
            SqlSonde s(pfad);
            // Turns the fresh file into one from before the index existed.
            QVERIFY(s.ausfuehren(QStringLiteral("DROP INDEX idx_wiedergabe_log_zeitraum")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, dateipfad, medientyp, titel) VALUES "
                                                "(1, '/m/1.mp4', 'video', 'Film')")));
            // Three entries, on 1, 2 and 3 March 2026 at 10:00; the period asked for below starts
            // on 2 March and so finds two of them.
            for (int i = 0; i < 3; ++i)
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser, "
                                                    "start_zeitpunkt) VALUES (1, 'playlist', '2026-03-0%1 10:00:00')")
                                             .arg(i + 1)));
        }
        // Making a new catalogue is not a migration and leaves no line in the log.
        QCOMPARE(zeilen(), QStringList());
        // The first round adds the index, the second finds it in place. Both must return the same
        // two entries, and the log must still hold one line after them.
        for (int oeffnung = 0; oeffnung < 2; ++oeffnung) {
            Database db(pfad);
            QVERIFY(db.oeffnen());
            // Bounds are given in UTC so that they do not move with the time zone of the machine.
            QCOMPARE(db.wiedergabeLogLaden(QDateTime(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc()),
                                           QDateTime(QDate(2026, 3, 31), QTime(0, 0), QTimeZone::utc()), Medientyp::Video)
                             .size(),
                     2);
        }
        QCOMPARE(zeilen().size(), 1);
        // The number in the message is that of all entries in the log table, 3, not the 2 within
        // the period.
        QVERIFY2(zeilen().constFirst().contains(QStringLiteral("Migration 92: Zeitraumindex des Wiedergabeprotokolls für "
                                                               "3 Einträge angelegt.")),
                 qPrintable(zeilen().constFirst()));
        SqlSonde s(pfad);
        QSqlQuery q(s.verbindung());
        // Column 3 of the plan holds its readable text. `COVERING INDEX` appears only if the index
        // contains every column the statement needs, so selecting another column here calls for a
        // wider index.
        QVERIFY(q.exec(QStringLiteral(
                "EXPLAIN QUERY PLAN SELECT wl.id, wl.medienobjekt_id, wl.playlist_id, wl.ausloeser, wl.start_zeitpunkt, "
                "wl.end_zeitpunkt FROM wiedergabe_log wl WHERE wl.start_zeitpunkt >= '2026-03-01' AND "
                "wl.start_zeitpunkt <= '2026-03-31' ORDER BY wl.start_zeitpunkt DESC")));
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        QVERIFY2(plan.join(QLatin1Char(' ')).contains(QStringLiteral("COVERING INDEX idx_wiedergabe_log_zeitraum")),
                 qPrintable(plan.join(QLatin1Char(' '))));
    }

    // Both indexes are dropped and the file is opened by a second object, while the first stays
    // open. Opening must restore them although the schema itself is already present.
    void fehlendeZusatzindizesKommenBeimOeffnen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            SqlSonde s(t.pfad());
            for (const QString& name : zusatzindizes)
                QVERIFY(s.ausfuehren(QStringLiteral("DROP INDEX %1").arg(name)));
        }
        Database zweite(t.pfad());
        QString fehler;
        QVERIFY2(zweite.oeffnen(&fehler), qPrintable(fehler));
        SqlSonde s(t.pfad());
        for (const QString& name : zusatzindizes)
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name='%1'")
                                .arg(name)).toInt(), 1);
        // The look-ups they exist for use them.
        for (const auto& [sql, index] :
             {qMakePair(QStringLiteral("SELECT id FROM medienobjekt WHERE ordner_id = 3"), zusatzindizes.at(0)),
              qMakePair(QStringLiteral("SELECT id FROM playlist_eintrag WHERE medienobjekt_id = 3"),
                        zusatzindizes.at(1))}) {
            // The pairs above take the index names by position, so the order within
            // `zusatzindizes` matters.
            QSqlQuery q(s.verbindung());
            QVERIFY(q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql));
            QString plan;
            while (q.next())
                plan += q.value(3).toString() + QLatin1Char(' ');
            QVERIFY2(plan.contains(index), qPrintable(plan));
        }
    }

    void fehlschlagendesStatementRolltAllesZurueck()
    {
        // A file that has the first table but not `medienobjekt` counts as new,
        // so the schema's CREATE of that table fails.
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("halb.sqlite3"));
        {
            SqlSonde s(pfad);
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE bibeltext_werk (x INTEGER)")));
        }
        Database db(pfad);
        QString fehler;
        QVERIFY(!db.oeffnen(&fehler));
        QVERIFY2(fehler.startsWith(QStringLiteral("Fehler beim Anwenden des Schemas: ")), qPrintable(fehler));
        // The message has two parts: the reason, then the failed statement on a new line after a
        // fixed marker.
        const int marke = fehler.indexOf(QStringLiteral("\nStatement: "));
        QVERIFY(marke > 0);
        // The marker is 12 characters long: the line break, the nine letters of `Statement`, the
        // colon and the space.
        const QString statement = fehler.mid(marke + 12);
        // Long statements are cut to 120 characters in the message, which is why only the
        // beginning is compared.
        QCOMPARE(statement.size(), 120);
        QVERIFY(statement.startsWith(QStringLiteral("CREATE TABLE bibeltext_werk")));
        // The failure undoes the schema but does not close the connection.
        QVERIFY(db.istOffen());

        SqlSonde s(pfad);
        // No filter on names here: whatever the schema had made before or after the clash would
        // show up. Only the table put there by the test may remain.
        QCOMPARE(s.liste(QStringLiteral("SELECT name FROM sqlite_master")),
                 QStringList{QStringLiteral("bibeltext_werk")});
    }

    void unlesbareDateiMeldetTreibertext()
    {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("kaputt.sqlite3"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A full page without SQLite's header text. SQLite opens files lazily, so the refusal
            // may come only with the first read.
            f.write(QByteArray(4096, 'k'));
        }
        Database db(pfad);
        QString fehler;
        QVERIFY(!db.oeffnen(&fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // A file the schema must not be written into: it fails to open with the
    // reason, and its bytes stay as they were.
    void verweigerteDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldungBeginn");
        // Only the beginning of the message is given, since it can end with the path of a
        // temporary file.
        QTest::newRow("fremde SQLite-Datei") << QStringLiteral("fremd")
                                             << QStringLiteral("Die Datei ist keine Lumenvia-Datenbank: ");
        // This text comes from SQLite itself and is therefore in English, unlike the program's own
        // messages around it.
        QTest::newRow("beschaedigt") << QStringLiteral("beschaedigt") << QStringLiteral("database disk image is malformed");
        QTest::newRow("schreibgeschuetzte Datei") << QStringLiteral("datei-gesperrt")
                                                  << QStringLiteral("Die Datenbankdatei ist schreibgeschützt: ");
        QTest::newRow("schreibgeschuetzter Ordner") << QStringLiteral("ordner-gesperrt")
                                                    << QStringLiteral("Der Datenordner ist schreibgeschützt: ");
    }

    // Each case prepares a different obstacle, then all go through the same steps: remember the
    // bytes, try to open, lift the lock, compare.
    void verweigerteDatei()
    {
        QFETCH(QString, art);
        QFETCH(QString, meldungBeginn);
        QTemporaryDir tmp;
        // A folder of its own, so the folder case can lock it without locking the temporary
        // directory around it.
        const QString ordner = tmp.filePath(QStringLiteral("daten"));
        QVERIFY(QDir().mkpath(ordner));
        const QString pfad = QDir(ordner).filePath(QStringLiteral("vesperon.sqlite3"));
        if (art == QLatin1String("fremd")) {
            SqlSonde s(pfad);
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE kunden (name TEXT)")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kunden VALUES ('Anna')")));
        } else if (art == QLatin1String("beschaedigt")) {
            {
                SqlSonde s(pfad);
                QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE kunden (name TEXT)")));
            }
            // The header stays; the page holding the table list becomes noise.
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The file header takes the first 100 bytes. Writing starts right behind it, so SQLite
            // still recognises the file but cannot read its first page.
            QVERIFY(f.seek(100));
            QVERIFY(f.write(QByteArray(200, '\xa5')) == 200);
        } else {
            // A complete database is copied here, so that the write protection is the only
            // possible reason for the refusal.
            TestDatenbank vorlage;
            QVERIFY(vorlage.offen());
            QVERIFY(QFile::copy(vorlage.pfad(), pfad));
        }
        // Taken before the lock and the attempt to open; the comparison at the end rests on it.
        const QByteArray vorher = dateiInhalt(pfad);

        std::unique_ptr<Schreibsperre> sperre;
        if (art == QLatin1String("datei-gesperrt"))
            sperre = std::make_unique<Schreibsperre>(pfad);
        else if (art == QLatin1String("ordner-gesperrt"))
            sperre = std::make_unique<Schreibsperre>(ordner);
        if (sperre && !sperre->aktiv())
            QSKIP("chattr +i is not available here");

        QString fehler;
        {
            Database db(pfad);
            QVERIFY(!db.oeffnen(&fehler));
        }
        // The lock is lifted before the checks, as a failing check leaves the slot. Being declared
        // after `tmp`, it also goes first on an early return, so the directory can still be
        // cleaned up.
        sperre.reset();
        QVERIFY2(fehler.startsWith(meldungBeginn), qPrintable(fehler));
        // The foreign file is the case where the whole message is known: the text followed by the
        // path.
        if (art == QLatin1String("fremd"))
            QCOMPARE(fehler, meldungBeginn + pfad);
        QCOMPARE(dateiInhalt(pfad), vorher);
        // A journal left behind would mean that a write had begun, even if the main file still had
        // its old bytes.
        QVERIFY(!QFileInfo::exists(pfad + QStringLiteral("-journal")));
    }

    // A file that another connection holds exclusively: after the driver's
    // wait the open fails with its text; the schema is not run into it.
    void belegteDateiBekommtKeinSchema()
    {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("belegt.sqlite3"));
        SqlSonde halter(pfad);
        // Writes a header, so the file is a real database without tables and not an empty file.
        QVERIFY(halter.ausfuehren(QStringLiteral("PRAGMA user_version = 7")));
        // Keeps other connections from reading too, so the opening cannot even find out whether
        // the schema is there.
        QVERIFY(halter.ausfuehren(QStringLiteral("BEGIN EXCLUSIVE")));

        Database db(pfad);
        QString fehler;
        QVERIFY(!db.oeffnen(&fehler));
        QVERIFY2(fehler.contains(QStringLiteral("database is locked")), qPrintable(fehler));
        // A failure while applying the schema names it in its message. The word must be missing,
        // since the opening has to stop before that step.
        QVERIFY2(!fehler.contains(QStringLiteral("Schema")), qPrintable(fehler));

        QVERIFY(halter.ausfuehren(QStringLiteral("ROLLBACK")));
        QCOMPARE(halter.wert(QLatin1String(zaehleTabellen)).toInt(), 0);
    }

    void proben_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<bool>("tabelleDa");
        QTest::addColumn<bool>("spalteDa");
        QTest::addColumn<bool>("notNull");
        const QString mo = QStringLiteral("medienobjekt");
        QTest::newRow("exakt") << mo << QStringLiteral("titel") << true << true << true;
        QTest::newRow("Spalte gross") << mo << QStringLiteral("TITEL") << true << true << true;
        // The table check minds upper and lower case, while the column checks do not; hence false,
        // true, true for the same name.
        QTest::newRow("Tabelle gross") << QStringLiteral("MEDIENOBJEKT") << QStringLiteral("titel")
                                       << false << true << true;
        QTest::newRow("nullbar") << QStringLiteral("einstellungen") << QStringLiteral("hintergrund_dateipfad")
                                 << true << true << false;
        // For a missing column or table the NOT NULL check answers false, the same as for a column
        // that allows NULL.
        QTest::newRow("Spalte fehlt") << mo << QStringLiteral("gibt_es_nicht") << true << false << false;
        QTest::newRow("Tabelle fehlt") << QStringLiteral("gibt_es_nicht") << QStringLiteral("id")
                                       << false << false << false;
        // The name carries a second statement. It must be treated as plain text that matches no
        // table, and the end of `proben` checks that `tag` still exists.
        QTest::newRow("Einschleusung") << QStringLiteral("tag); DROP TABLE tag; --") << QStringLiteral("id")
                                       << false << false << false;
    }

    void proben()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, spalte);
        QFETCH(bool, tabelleDa);
        QFETCH(bool, spalteDa);
        QFETCH(bool, notNull);
        TestDatenbank t;
        QVERIFY(t.offen());
        QCOMPARE(t->tabelleExistiert(tabelle), tabelleDa);
        QCOMPARE(t->spalteExistiert(tabelle, spalte), spalteDa);
        QCOMPARE(t->spalteIstNotNull(tabelle, spalte), notNull);
        QVERIFY(t->tabelleExistiert(QStringLiteral("tag")));
    }

    void nichtNullMachtLeerenText()
    {
        // Qt binds a null QString as SQL NULL, which a NOT NULL column refuses. `nichtNull` turns
        // it into an empty but non-null text and leaves real text alone.
        QVERIFY(!nichtNull(QString()).isNull());
        QVERIFY(nichtNull(QString()).isEmpty());
        QVERIFY(!nichtNull(QStringLiteral("")).isNull());
        QCOMPARE(nichtNull(QStringLiteral("abc")), QStringLiteral("abc"));
    }

    // Connections in Qt are registered by name, and a shared name would replace the other object's
    // connection. One more name must appear for the second object and vanish with it, leaving the
    // first usable.
    void zweiObjekteAufEinerDatei()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QStringList vorher = QSqlDatabase::connectionNames();
        {
            Database zweite(t.pfad());
            QVERIFY(zweite.oeffnen());
            QCOMPARE(QSqlDatabase::connectionNames().size(), vorher.size() + 1);
            QVERIFY(zweite.tabelleExistiert(QStringLiteral("medienobjekt")));
        }
        QCOMPARE(QSqlDatabase::connectionNames(), vorher);
        QVERIFY(t->istOffen());
        QVERIFY(t->tabelleExistiert(QStringLiteral("medienobjekt")));
    }

    void zuruecksetzenErgibtFrischeDatei()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            SqlSonde s(t.pfad());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('weg')")));
        }
        // Neither of the WAL side files may lie next to the database before the reset, as they
        // could hold contents apart from the main file.
        QVERIFY(!QFile::exists(t.pfad() + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(t.pfad() + QStringLiteral("-shm")));
        QString fehler;
        // Resets through the object that has the file open and expects it open again afterwards,
        // with the marker row gone and the schema's starting rows back.
        QVERIFY2(t->zuruecksetzen(&fehler), qPrintable(fehler));
        QVERIFY(t->istOffen());
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM tag")).toInt(), 0);
        QCOMPARE(s.wert(QLatin1String(zaehleTabellen)).toInt(), 43);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM einstellungen")).toInt(), 1);
    }

    void transaktionRolltOhneCommitZurueck()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            // Never committed, so it ends with the block. If the transaction stayed open, `danach`
            // below could not begin.
            Transaktion erste(t.db());
            QVERIFY(erste.aktiv());
            // SQLite has no nested transactions: a second guard cannot begin.
            QString fehler;
            Transaktion zweite(t.db(), &fehler);
            QVERIFY(!zweite.aktiv());
            QVERIFY(!fehler.isEmpty());
            // A guard that never began refuses to commit, so it cannot finish the transaction of
            // the first one by accident.
            QVERIFY(!zweite.commit());
        }
        Transaktion danach(t.db());
        QVERIFY(danach.aktiv());
        QVERIFY(danach.commit());
        // A successful commit uses up the guard; a second one returns false.
        QVERIFY(!danach.aktiv());
        QVERIFY(!danach.commit());
    }

    // The bounds for files from outside: a statement past the step budget or
    // producing a value past the length cap fails, and says why; the checks
    // of the read tables find computed columns and virtual tables.
    void fremdeDateiBegrenzt()
    {
        QTemporaryDir ordner;
        const QString name = QStringLiteral("fremd");
        {
            // All handles and queries live in this block, because `removeDatabase` at the end must
            // not find the connection still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(ordner.filePath(QStringLiteral("fremd.sqlite3")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE schlicht (a TEXT, b BLOB)")));
            // Covers both kinds of computed column: `b` is worked out on reading, `c` is stored.
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE berechnet (a TEXT, b TEXT AS (a || a), c TEXT AS (upper(a)) STORED)")));
            QVERIFY(q.exec(QStringLiteral("CREATE VIRTUAL TABLE suche USING fts5(text)")));
            QVERIFY(q.exec(QStringLiteral("CREATE VIEW sicht AS SELECT 1 AS a")));
            // 2,000,000 bytes, stored before the limits apply, so that reading it later goes past
            // the cap.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO schlicht VALUES ('kurz', zeroblob(2000000))")));
            q.finish();

            // An empty answer means no objection. A missing table and a view pass as well, so this
            // check does not show that a table exists.
            QCOMPARE(Fremddatenbank::tabellePruefen(db, QStringLiteral("schlicht")), QString());
            QCOMPARE(Fremddatenbank::tabellePruefen(db, QStringLiteral("fehlt")), QString());
            QCOMPARE(Fremddatenbank::tabellePruefen(db, QStringLiteral("sicht")), QString());
            // In words for the operator; the columns go to the log.
            QCOMPARE(Fremddatenbank::tabellePruefen(db, QStringLiteral("BERECHNET")),
                     Fremddatenbank::ungewoehnlichText(QStringLiteral("BERECHNET")));
            QCOMPARE(Fremddatenbank::tabellePruefen(db, QStringLiteral("suche")),
                     Fremddatenbank::ungewoehnlichText(QStringLiteral("suche")));
            QVERIFY(Fremddatenbank::ungewoehnlichText(QStringLiteral("suche"))
                            .startsWith(QStringLiteral("Die Datei wird nicht gelesen: Sie ist ungewöhnlich aufgebaut "
                                                       "(Teil „suche“)")));

            {
                // Sets the cap at 1,048,576 bytes and the budget at 1,000,000 steps for this
                // connection, as long as the object lives.
                Fremddatenbank grenzen(db, 1024 * 1024, 1'000'000);
                QVERIFY(grenzen.aktiv());
                QSqlQuery lang(db);
                // printf stops at the cap and gives nothing rather than a gigabyte.
                QVERIFY(lang.exec(QStringLiteral("SELECT printf('%.*c', 999999999, 'x') IS NULL")));
                QVERIFY(lang.next());
                QCOMPARE(lang.value(0).toInt(), 1);
                // The value never leaves the statement, yet making it is enough to fail: 2,000,000
                // is above 1,048,576.
                QVERIFY(!lang.exec(QStringLiteral("SELECT length(zeroblob(2000000))")));
                QCOMPARE(grenzen.ablehnung(lang.lastError()),
                         QStringLiteral("Die Datei wird nicht gelesen: Sie enthält einen Wert oder eine Zeile über 1 MB."));
                // A stored value beyond the cap fails when it is read.
                QVERIFY(!lang.exec(QStringLiteral("SELECT b FROM schlicht")) || !lang.next());
                // Accepts the failure at `exec` or at the first `next`, and the error must be
                // recognised as a limit in both cases.
                QVERIFY(!grenzen.ablehnung(lang.lastError()).isEmpty());
                // Going past the length cap does not count as using up the step budget; the two
                // limits are told apart.
                QVERIFY(!grenzen.erschoepft());

                QSqlQuery endlos(db);
                // This recursion has no end, so only the budget can stop it.
                QVERIFY(!endlos.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                                    "SELECT count(*) FROM n")));
                QVERIFY(grenzen.erschoepft());
                QCOMPARE(grenzen.ablehnung(endlos.lastError()),
                         QStringLiteral("Die Datei wird nicht gelesen: Sie verlangt beim Lesen zu viel Rechenarbeit."));
                // Used up is used up: a modest statement stops as well.
                QSqlQuery danach(db);
                QVERIFY(!danach.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                    "WHERE i < 50000) SELECT count(*) FROM n")));
            }
            // Gone with its object: the connection runs freely again.
            QSqlQuery frei(db);
            // Four times the 50000 rounds that were refused a moment ago now run to the end, which
            // shows that no budget is left on the connection.
            QVERIFY(frei.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                             "200000) SELECT count(*) FROM n")));
            QVERIFY(frei.next());
            QCOMPARE(frei.value(0).toInt(), 200000);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // A failed opening tells what kind of failure it was, from SQLite's
    // code or the program's own finding, whatever the driver's words: the
    // start answers damage, a lock and another program's file differently.
    void oeffnenFehlerart_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<Sqlitefehler::Art>("art");
        using A = Sqlitefehler::Art;
        // The expected kind follows from the state of the file, not from a message, so a change in
        // wording does not affect these rows.
        QTest::newRow("Rauschen") << QStringLiteral("rauschen") << A::KeineDatenbank;
        QTest::newRow("Datei eines anderen Programms") << QStringLiteral("fremd") << A::Fremd;
        // A table name known to the program is not enough: with `playlist` alone the file still
        // counts as foreign and is not completed.
        QTest::newRow("nur eine eigene Tabelle") << QStringLiteral("teilweise") << A::Fremd;
        QTest::newRow("von anderer Verbindung gesperrt") << QStringLiteral("gesperrt") << A::Gesperrt;
        QTest::newRow("Ordner an ihrer Stelle") << QStringLiteral("ordner") << A::Unzugaenglich;
        QTest::newRow("Index beschaedigt, Migration scheitert") << QStringLiteral("index") << A::Beschaedigt;
    }

    void oeffnenFehlerart()
    {
        QFETCH(QString, lage);
        QFETCH(Sqlitefehler::Art, art);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        // Declared out here because the lock has to last until the opening further down; inside
        // the branch it would end too early.
        std::unique_ptr<SqlSonde> sperre;
        if (lage == QLatin1String("rauschen")) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'x')) == 4096);
        } else if (lage == QLatin1String("fremd")) {
            // The temporary probe is gone at the end of the line, so the file is closed before it
            // is opened for the test.
            QVERIFY(SqlSonde(pfad).ausfuehren(QStringLiteral("CREATE TABLE rechnung (betrag REAL)")));
        } else if (lage == QLatin1String("teilweise")) {
            QVERIFY(SqlSonde(pfad).ausfuehren(QStringLiteral("CREATE TABLE playlist (id INTEGER PRIMARY KEY)")));
        } else if (lage == QLatin1String("ordner")) {
            QVERIFY(QDir().mkpath(pfad));
        } else {
            {
                // The locked and the damaged case both start from a proper catalogue, closed again
                // before anything is done to it.
                Database db(pfad);
                QVERIFY(db.oeffnen());
            }
            if (lage == QLatin1String("gesperrt")) {
                sperre = std::make_unique<SqlSonde>(pfad);
                QVERIFY(sperre->ausfuehren(QStringLiteral("BEGIN EXCLUSIVE")));
            } else {
                SqlSonde s(pfad);
                // A verse needs its chapter, book and work, so they are inserted from the top
                // down. The fixed ids of 1 rely on these being the first rows in their tables.
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('L', 'l.xml')")));
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                                    "reihenfolge_index) VALUES (1, 43, 'Johannes', 42)")));
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) VALUES (1, 3)")));
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (1, 16, 'Also')")));
            }
            // Comes after the block of the probe, so no open connection still holds pages of the
            // file while one is destroyed.
            if (lage == QLatin1String("index"))
                QVERIFY(seiteZerstoeren(pfad, QStringLiteral("vers_volltext_docsize")));
        }
        Database db(pfad);
        QString fehler;
        QVERIFY(!db.oeffnen(&fehler));
        // On failure the kind found and the error text are printed, since the comparison alone
        // would only say that it was false.
        QVERIFY2(db.oeffnenFehlerart() == art,
                 qPrintable(QStringLiteral("%1: %2").arg(Sqlitefehler::name(db.oeffnenFehlerart()), fehler)));
    }
};

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
