// A commit cut at any write, sync or deletion (a power cut, a kill) and the
// next start: the catalogue is sound by SQLite's integrity check and holds
// the state before the commit or after it, never a mix; the cut commit's
// journal is never set aside, and the pair lies in the raw copy first. The
// same beside a catalogue with a fault only the integrity check sees (an
// index out of step with its table): the start's own check decides, and it
// passes.
#include "app/katalogoeffnung/katalogoeffnung.h"
#include "database/database.h"
#include "support/medienkatalog.h"
#include "support/sqlsonde.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString schreibschnitt = QStringLiteral(LUMENVIA_SCHREIBSCHNITT);

// Everything the changes below touch, with the schema.
QString stand(const QString& pfad)
{
    SqlSonde s(pfad);
    QStringList teile;
    teile << s.liste(QStringLiteral("SELECT type || ' ' || name FROM sqlite_master ORDER BY name")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT id || medientyp || titel FROM medienobjekt ORDER BY id")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT name FROM tag ORDER BY id")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT name FROM playlist ORDER BY id")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT versnummer || text FROM vers ORDER BY id")).join(QLatin1Char(','));
    return teile.join(QLatin1Char('|'));
}

int schreiben(const QString& pfad, int schnitt, int cache, const QStringList& sql)
{
    QProcess p;
    p.start(schreibschnitt, QStringList{pfad, QString::number(schnitt), QString::number(cache)} + sql);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class TestSchreibschnitt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing here answers a box.
        qputenv("VESPERON_NO_GUI_ERRORS", "1");
    }

    void schnittUeberall_data()
    {
        zeilen(false);
    }

    void schnittUeberall()
    {
        schnittPruefen();
    }

    // The same beside a catalogue with an index entry out of step: a test
    // function of its own, so that each stays well within its time limit.
    void schnittNebenIndexfehler_data()
    {
        zeilen(true);
    }

    void schnittNebenIndexfehler()
    {
        schnittPruefen();
    }

private:
    static void schnittPruefen()
    {
        QFETCH(int, cache);
        QFETCH(QStringList, sql);
        QFETCH(bool, indexfehler);
        QTemporaryDir ordner;
        const QString vorlage = ordner.filePath(QStringLiteral("vorlage/vesperon.sqlite3"));
        QVERIFY(Medienkatalog::bauen(vorlage));
        QVERIFY(SqlSonde(vorlage).ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('Gottesdienst')")));
        if (indexfehler) {
            QVERIFY(Medienkatalog::indexAusserTritt(vorlage));
            QCOMPARE(SqlSonde(vorlage).wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
            QVERIFY(SqlSonde(vorlage).wert(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"));
        }
        schneiden(ordner, vorlage, cache, sql, indexfehler);
    }

    static void zeilen(bool indexfehler)
    {
        QTest::addColumn<int>("cache");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<bool>("indexfehler");
        const QString zusatz = indexfehler ? QStringLiteral(", Indexfehler") : QString();
        QTest::newRow(qPrintable(QStringLiteral("eine Zeile") + zusatz))
                << 2000 << QStringList{QStringLiteral("UPDATE medienobjekt SET medientyp = 'audio' WHERE id = 6")}
                << indexfehler;
        QTest::newRow(qPrintable(QStringLiteral("ein Index") + zusatz))
                << 2000 << QStringList{QStringLiteral("CREATE INDEX idx_schnitt ON medienobjekt(titel)")} << indexfehler;
        QTest::newRow(qPrintable(QStringLiteral("mehrere Tabellen") + zusatz))
                << 2000
                << QStringList{QStringLiteral("INSERT INTO tag (name) VALUES ('Advent')"),
                               QStringLiteral("UPDATE playlist SET name = 'Abendmahl'"),
                               QStringLiteral("DELETE FROM medienobjekt WHERE id > 300")}
                << indexfehler;
        // A cache of a few pages cannot hold the import: SQLite writes pages
        // into the file (and grows it) long before the commit.
        QTest::newRow(qPrintable(QStringLiteral("Bibelimport") + zusatz))
                << 8
                << QStringList{QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Testbibel', 'x')"),
                               QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                              "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)"),
                               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
                                              "INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n"),
                               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1499) "
                                              "INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 50 + 1, "
                                              "i % 50 + 1, 'Am Anfang schuf Gott Himmel und Erde ' || i FROM n")}
                << indexfehler;
    }

    static void schneiden(const QTemporaryDir& ordner, const QString& vorlage, int cache, const QStringList& sql,
                          bool indexfehler)
    {
        const QString vorher = stand(vorlage);
        const QString nachher = [&] {
            const QString probe = ordner.filePath(QStringLiteral("ganz/vesperon.sqlite3"));
            QDir().mkpath(QFileInfo(probe).absolutePath());
            QFile::copy(vorlage, probe);
            return schreiben(probe, 0, cache, sql) == 0 ? stand(probe) : QString();
        }();
        QVERIFY(!nachher.isEmpty());
        QVERIFY(nachher != vorher);

        int geschnitten = 0;
        int zurueck = 0;
        for (int n = 1;; ++n) {
            QVERIFY2(n < 2000, "the commit never finishes");
            const QString datenordner = ordner.filePath(QStringLiteral("lauf%1").arg(n));
            const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
            QVERIFY(QDir().mkpath(datenordner));
            QVERIFY(QFile::copy(vorlage, katalog));
            const int ausgang = schreiben(katalog, n, cache, sql);
            QVERIFY2(ausgang == 0 || ausgang == 9, qPrintable(QStringLiteral("Schnitt %1: %2").arg(n).arg(ausgang)));
            const QString journal = katalog + QStringLiteral("-journal");
            const QByteArray journalVorher = Medienkatalog::lesen(journal);
            const QByteArray katalogVorher = Medienkatalog::lesen(katalog);

            // The next start opens the catalogue.
            {
                Katalogoeffnung::Ergebnis start;
                Katalogoeffnung::oeffnen(datenordner, katalog, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), nullptr,
                                         start);
                QVERIFY2(start.anhalten.isEmpty(), qPrintable(start.anhalten));
                // A cut commit's journal is never set aside as not the catalogue's.
                QVERIFY2(start.hinweis.isEmpty() && !start.meldung.contains(QLatin1String("beiseitegelegt")),
                         qPrintable(QStringLiteral("Schnitt %1: %2 %3").arg(n).arg(start.hinweis, start.meldung)));
                QVERIFY2(start.offen, qPrintable(start.fehler));
                QCOMPARE(start.befund, QStringLiteral("ok"));
                if (!journalVorher.isEmpty() && journalVorher.at(0) != 0) {
                    // The pair as the cut left it, kept before SQLite read it.
                    QVERIFY2(!start.rohkopie.isEmpty(), qPrintable(QString::number(n)));
                    QCOMPARE(Medienkatalog::lesen(QDir(start.rohkopie).filePath(QStringLiteral("vesperon.sqlite3"))),
                             katalogVorher);
                    QCOMPARE(Medienkatalog::lesen(
                                     QDir(start.rohkopie).filePath(QStringLiteral("vesperon.sqlite3-journal"))),
                             journalVorher);
                }
            }
            // The start's own check passes; beside a catalogue with an index
            // out of step, only that fault stays for the integrity check.
            const QString pruefung = indexfehler ? QStringLiteral("PRAGMA quick_check")
                                                 : QStringLiteral("PRAGMA integrity_check");
            QCOMPARE(SqlSonde(katalog).wert(pruefung).toString(), QStringLiteral("ok"));
            const QString jetzt = stand(katalog);
            QVERIFY2(jetzt == vorher || jetzt == nachher, qPrintable(QStringLiteral("Schnitt %1: ein Gemisch").arg(n)));
            if (ausgang == 0) {
                QCOMPARE(jetzt, nachher);
                break;
            }
            ++geschnitten;
            zurueck += jetzt == vorher ? 1 : 0;
            QDir(datenordner).removeRecursively();
        }
        // The commit was really cut in many places, most before it was whole.
        QVERIFY(geschnitten >= 3);
        QVERIFY(zurueck >= 2);
        qInfo("%d Schnitte, %d davon zurückgerollt", geschnitten, zurueck);
    }
};

QTEST_GUILESS_MAIN(TestSchreibschnitt)
#include "tst_schreibschnitt.moc"
