/*
 * Checks how the database keeps two kinds of records, the runs of the program and the log of
 * playbacks. Each test opens its own TestDatenbank and calls the Database methods on it. Where a
 * test needs rows with fixed past times or a certain state, it writes them by plain SQL through a
 * SqlSonde on the same path, and the methods then have to find them. Results are read back through
 * the loading methods or, for what is really stored, through the SqlSonde again.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

#include <sqlite3.h>

namespace {

// Preset into an error text before a call, so that a test can tell a text left alone from one that
// was cleared or written.
const QString unberuehrt = QStringLiteral("unberuehrt");

// Inserts a media object row of the given kind straight into the table and
// returns its id.
int medienobjekt(SqlSonde& s, const QString& titel, const QString& typ)
{
    // Goes into the statement without quotes, so it must be either the SQL word NULL or a bare id.
    // A bibeltext gets a new versauswahl row of its own to point to.
    QString versauswahl = QStringLiteral("NULL");
    if (typ == QLatin1String("bibeltext")) {
        s.ausfuehren(QStringLiteral("INSERT INTO versauswahl DEFAULT VALUES"));
        versauswahl = s.wert(QStringLiteral("SELECT max(id) FROM versauswahl")).toString();
    }
    // The three-argument arg() fills all places in one pass, so a %1 inside a title would not be
    // replaced again. The texts are put between quotes unescaped: a title with an apostrophe would
    // break the statement.
    s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (titel, medientyp, dateipfad, versauswahl_id) "
                                "VALUES ('%1', '%2', '/x', %3)")
                     .arg(titel, typ, versauswahl));
    // The highest id is the new row only as long as nothing else inserts between the two
    // statements.
    return s.wert(QStringLiteral("SELECT max(id) FROM medienobjekt")).toInt();
}

// The memory of the page cache SQLite keeps for the connection, in bytes.
qint64 seitenCacheBytes(const QSqlDatabase& verbindung)
{
    // The driver hands out its native handle inside a QVariant. The type name is compared first
    // because the cast below would otherwise read some other driver's data as a pointer.
    const QVariant handle = verbindung.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return -1;
    // constData() points to the stored pointer, not to the connection itself, hence the extra
    // dereference.
    sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
    int aktuell = 0;
    int hoechst = 0;
    // The last argument 0 leaves SQLite's counters as they are, so measuring does not disturb
    // later measurements. A failure gives -1, which no real size can be.
    if (!sqlite || sqlite3_db_status(sqlite, SQLITE_DBSTATUS_CACHE_USED, &aktuell, &hoechst, 0) != SQLITE_OK)
        return -1;
    return aktuell;
}

} // namespace

class TstProtokolle : public QObject
{
    Q_OBJECT

private slots:
    void laufOperationenOhneGueltigeIdTunNichts()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Neither 0 nor -1 is the id of a run: the four calls return false without touching the
        // error text.
        for (int id : {0, -1}) {
            QString fehler = unberuehrt;
            QVERIFY(!t->programmlaufBeenden(id, 1, 1, 1, &fehler));
            QVERIFY(!t->programmlaufMesswerteSetzen(id, 1, 1, 1, &fehler));
            QVERIFY(!t->programmlaufSpeicherwarnungSetzen(id, &fehler));
            QVERIFY(!t->programmlaufAlsGemeldetMarkieren(id, &fehler));
            QCOMPARE(fehler, unberuehrt);
        }
    }

    void messwerteBehaltenStartUndMaximum()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int lauf = t->programmlaufStarten(QStringLiteral("1.13.0 Beta"));
        QVERIFY(lauf > 0);
        // The first call sets start 100 and maximum 500. The second offers 999 and 300: the start
        // stays 100, the maximum stays 500 as the larger value, and only the count moves on to 2.
        QVERIFY(t->programmlaufMesswerteSetzen(lauf, 100, 500, 1));
        QVERIFY(t->programmlaufMesswerteSetzen(lauf, 999, 300, 2));
        // value(0) gives a default entry if the list is empty, so a missing run fails at the id
        // comparison instead of crashing.
        const ProgrammlaufInfo info = t->programmlaeufeLaden(1).value(0);
        QCOMPARE(info.id, lauf);
        QCOMPARE(info.version, QStringLiteral("1.13.0 Beta"));
        QCOMPARE(info.speicherStartKb, qint64(100));
        QCOMPARE(info.speicherMaxKb, qint64(500));
        QCOMPARE(info.messungen, 2);
        QVERIFY(info.startZeitpunkt.isValid());
        QCOMPARE(info.startZeitpunkt.timeZone(), QTimeZone::utc());
        QVERIFY(qAbs(info.startZeitpunkt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QVERIFY(info.endZeitpunkt.isNull());

        // Ending the run stores 400 as its end value, while the lower 450 does not replace the
        // maximum of 500.
        QVERIFY(t->programmlaufBeenden(lauf, 400, 450, 3));
        const ProgrammlaufInfo beendet = t->programmlaeufeLaden(5).value(0);
        QVERIFY(beendet.endZeitpunkt.isValid());
        QCOMPARE(beendet.endZeitpunkt.timeZone(), QTimeZone::utc());
        QCOMPARE(beendet.speicherEndeKb, qint64(400));
        QCOMPARE(beendet.speicherMaxKb, qint64(500));
    }

    void laeufeLadenUndUnsaubereEnden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Only a and e have a NULL end and are not yet reported. b has an end, c is already
        // reported, and d holds an empty text as its end.
        QVERIFY(s.ausfuehren(QStringLiteral(
            "INSERT INTO programmlauf (start_zeitpunkt, end_zeitpunkt, gemeldet, version) VALUES "
            "('2026-01-01 10:00:00', NULL, 0, 'a'), ('2026-01-02 10:00:00', '2026-01-02 11:00:00', 0, 'b'), "
            "('2026-01-03 10:00:00', NULL, 1, 'c'), ('2026-01-04 10:00:00', '', 0, 'd'), "
            "('2026-01-05 10:00:00', NULL, 0, 'e')")));
        // Started after the insert, so that its id directly follows that of e; the marking at the
        // end of the test counts on this.
        const int aktuell = t->programmlaufStarten(QStringLiteral("jetzt"));

        QStringList versionen;
        for (const ProgrammlaufInfo& l : t->programmlaeufeUnsauberBeendet(aktuell))
            versionen << l.version;
        // Newest first. The current run has no end either, but its id is passed in and it is not
        // listed.
        QCOMPARE(versionen, (QStringList{QStringLiteral("e"), QStringLiteral("a")}));

        // Zero or a negative number still gives one run, the newest.
        for (int anzahl : {0, -5}) {
            const QList<ProgrammlaufInfo> neueste = t->programmlaeufeLaden(anzahl);
            QCOMPARE(neueste.size(), 1);
            QCOMPARE(neueste.first().id, aktuell);
        }
        // A stored empty end reads as no end.
        for (const ProgrammlaufInfo& l : t->programmlaeufeLaden(10)) {
            if (l.version == QLatin1String("d"))
                QVERIFY(l.endZeitpunkt.isNull());
            if (l.version == QLatin1String("a"))
                QCOMPARE(l.startZeitpunkt, QDateTime(QDate(2026, 1, 1), QTime(10, 0), QTimeZone::utc()));
        }
        // This is e, the last row inserted before the current run; with it marked, only a is left.
        QVERIFY(t->programmlaufAlsGemeldetMarkieren(aktuell - 1));
        QCOMPARE(t->programmlaeufeUnsauberBeendet(aktuell).size(), 1);
    }

    void wiedergabeLogPlaylistBindung()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        const int bild = medienobjekt(s, QStringLiteral("Bild"), QStringLiteral("standbild"));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('Gottesdienst')")));
        const int playlist = s.wert(QStringLiteral("SELECT max(id) FROM playlist")).toInt();

        // A real playlist id is stored as it is, while -1 stands for no playlist and is stored as
        // NULL.
        QVERIFY(t->wiedergabeLogStarten(bild, QStringLiteral("playlist"), playlist) > 0);
        QVERIFY(t->wiedergabeLogStarten(bild, QStringLiteral("schnellwechsel"), -1) > 0);
        // quote() turns a NULL into the word NULL, so it cannot be confused with an empty text in
        // the list.
        QCOMPARE(s.liste(QStringLiteral("SELECT quote(playlist_id) FROM wiedergabe_log ORDER BY id")),
                 (QStringList{QString::number(playlist), QStringLiteral("NULL")}));

        QString fehler;
        // Unlike -1, a playlist id of 0 is refused with an error text.
        QCOMPARE(t->wiedergabeLogStarten(bild, QStringLiteral("notfall"), 0, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QCOMPARE(t->wiedergabeLogStarten(-1, QStringLiteral("notfall"), -1, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(t->wiedergabeLogStarten(bild, QStringLiteral("sonstwas"), -1), -1);
        // Still the two rows from above: the three refused calls left nothing behind.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log")).toInt(), 2);

        // Ending an id that is no row counts as success and changes nothing, so a caller can end
        // its last entry without asking whether there was one.
        QVERIFY(t->wiedergabeLogBeenden(-1));
        QVERIFY(t->wiedergabeLogBeenden(0));
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NOT NULL")).toInt(),
                 0);

        // Deleting the playlist keeps its rows; deleting the object removes them.
        QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = ON")));
        // SQLite keeps the foreign key switch per connection, so it had to be turned on for the
        // one that runs these deletes.
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM playlist")));
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE playlist_id IS NULL")).toInt(), 2);
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM medienobjekt")));
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log")).toInt(), 0);
    }

    // A long day of slide changes writes one row per change; the pages they
    // fill must not pile up in the connection's large page cache.
    void langesProtokollFuelltDenSeitenCacheNicht()
    {
        // The connection's name is not known here, so it is found as the one that was not there
        // before the TestDatenbank.
        const QStringList vorher = QSqlDatabase::connectionNames();
        TestDatenbank t;
        QVERIFY(t.offen());
        QSqlDatabase verbindung;
        for (const QString& name : QSqlDatabase::connectionNames()) {
            if (!vorher.contains(name))
                verbindung = QSqlDatabase::database(name, false);
        }
        QVERIFY(verbindung.isOpen());
        // Only to make the many small writes quick; the cache works the same.
        QSqlQuery schnell(verbindung);
        QVERIFY(schnell.exec(QStringLiteral("PRAGMA synchronous = OFF")));
        QVERIFY(schnell.exec(QStringLiteral("PRAGMA journal_mode = MEMORY")));
        schnell.finish();

        MediaObject bild;
        bild.medientyp = Medientyp::Standbild;
        bild.titel = QStringLiteral("Bild");
        bild.dateipfad = QStringLiteral("/x.jpg");
        const int objekt = t->medienobjektEinfuegen(bild);
        QVERIFY(objekt > 0);

        // 12,000 rows fill about 1.3 MB of pages when nothing empties the cache.
        constexpr int zeilen = 12000;
        qint64 anfang = -1;
        qint64 hoechstens = 0;
        int log = -1;
        // Each pass ends the previous entry and starts the next. The first pass ends -1, which is
        // accepted.
        for (int i = 1; i <= zeilen; ++i) {
            QVERIFY(t->wiedergabeLogBeenden(log));
            log = t->wiedergabeLogStarten(objekt, QStringLiteral("playlist"), -1);
            QVERIFY(log > 0);
            // The baseline is taken after 100 rows, so that what the cache loads at the start does
            // not count as growth.
            if (i == 100)
                anfang = seitenCacheBytes(verbindung);
            if (i % 100 == 0)
                hoechstens = qMax(hoechstens, seitenCacheBytes(verbindung));
        }
        // Also fails if the cache could not be measured, as that gives -1.
        QVERIFY(anfang > 0);
        // 409,600 bytes of growth are allowed, far below the 1.3 MB that would pile up otherwise.
        QVERIFY2(hoechstens - anfang < 400 * 1024,
                 qPrintable(QStringLiteral("Seitencache von %1 auf %2 Bytes gewachsen").arg(anfang).arg(hoechstens)));
        QCOMPARE(t->wiedergabeLogLaden({}, {}, Medientyp::Unbekannt).size(), zeilen);
    }

    void aufbewahrungLoeschtNurAelteres_data()
    {
        // The trigger word tells the rows apart: playlist started 30 days and
        // a second ago, notfall 29 days and 23 hours ago, schnellwechsel now.
        QTest::addColumn<QString>("tage");
        QTest::addColumn<QStringList>("bleiben");
        const QStringList alle{QStringLiteral("playlist"), QStringLiteral("notfall"), QStringLiteral("schnellwechsel")};
        // NULL, 0 and a negative number of days all mean that nothing is deleted.
        QTest::newRow("NULL") << QStringLiteral("NULL") << alle;
        QTest::newRow("0") << QStringLiteral("0") << alle;
        QTest::newRow("negativ") << QStringLiteral("-3") << alle;
        // mid(1) drops the first word, playlist, the only row older than 30 days.
        QTest::newRow("30 Tage") << QStringLiteral("30") << alle.mid(1);
    }

    void aufbewahrungLoeschtNurAelteres()
    {
        QFETCH(QString, tage);
        QFETCH(QStringList, bleiben);
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        const int bild = medienobjekt(s, QStringLiteral("Bild"), QStringLiteral("standbild"));
        // Time passing during the test only makes rows older: playlist stays past the limit, and
        // notfall has an hour to spare.
        QVERIFY(s.ausfuehren(QStringLiteral(
            "INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser, start_zeitpunkt) VALUES "
            "(%1, 'playlist', datetime('now', '-30 days', '-1 seconds')), "
            "(%1, 'notfall', datetime('now', '-29 days', '-23 hours')), (%1, 'schnellwechsel', datetime('now'))")
                                 .arg(bild)));
        // Put in without quotes, so that the row named NULL stores a real NULL and not a text.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE einstellungen SET verlauf_aufbewahrung_tage = %1").arg(tage)));
        QVERIFY(t->wiedergabeLogAltbestandBereinigen());
        QCOMPARE(s.liste(QStringLiteral("SELECT ausloeser FROM wiedergabe_log ORDER BY id")), bleiben);
    }

    void logLadenFiltertZeitraumUndArt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        const int bild = medienobjekt(s, QStringLiteral("Bild"), QStringLiteral("standbild"));
        const int vers = medienobjekt(s, QStringLiteral("Joh 3,16"), QStringLiteral("bibeltext"));
        QVERIFY(s.ausfuehren(QStringLiteral(
            "INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser, start_zeitpunkt, end_zeitpunkt) VALUES "
            "(%1, 'schnellwechsel', '2026-03-01 08:00:00', '2026-03-01 08:05:00'), "
            "(%2, 'schnellwechsel', '2026-03-15 09:00:00', NULL), "
            "(%1, 'playlist', '2026-04-01 00:00:00', NULL)")
                                 .arg(bild)
                                 .arg(vers)));

        // Invalid bounds and Medientyp::Unbekannt switch the filters off. The newest start comes
        // first, so index 0 is April, 1 the verse and 2 the first of March.
        const QList<WiedergabeLogEintrag> alle = t->wiedergabeLogLaden(QDateTime(), QDateTime(), Medientyp::Unbekannt);
        QCOMPARE(alle.size(), 3);
        QCOMPARE(alle.at(0).startZeitpunkt, QDateTime(QDate(2026, 4, 1), QTime(0, 0), QTimeZone::utc()));
        QCOMPARE(alle.at(2).endZeitpunkt, QDateTime(QDate(2026, 3, 1), QTime(8, 5), QTimeZone::utc()));
        QVERIFY(alle.at(1).endZeitpunkt.isNull());
        QCOMPARE(alle.at(1).titel, QStringLiteral("Joh 3,16"));
        QCOMPARE(alle.at(1).medientyp, Medientyp::Bibeltext);
        QCOMPARE(alle.at(1).playlistId, -1);

        const QList<WiedergabeLogEintrag> bibel =
            t->wiedergabeLogLaden(QDateTime(), QDateTime(), Medientyp::Bibeltext);
        QCOMPARE(bibel.size(), 1);
        QCOMPARE(bibel.first().medienobjektId, vers);

        // Bounds are inclusive and compared in UTC, whatever zone the caller uses.
        const QDateTime von(QDate(2026, 3, 1), QTime(9, 0), QTimeZone(3600));
        const QDateTime bis(QDate(2026, 4, 1), QTime(2, 0), QTimeZone(7200));
        const QList<WiedergabeLogEintrag> maerz = t->wiedergabeLogLaden(von, bis, Medientyp::Unbekannt);
        QCOMPARE(maerz.size(), 3);
        // One second later, at 08:00:01 UTC, the first row falls out; the invalid upper bound
        // leaves the end open.
        const QList<WiedergabeLogEintrag> ohneErsten =
            t->wiedergabeLogLaden(von.addSecs(1), QDateTime(), Medientyp::Unbekannt);
        QCOMPARE(ohneErsten.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TstProtokolle)
#include "tst_protokolle.moc"
