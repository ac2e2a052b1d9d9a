/*
 * Proves that a transaction cut short at one counted file step after another leaves a catalogue
 * that opens again and holds either the old content or the new, never a mixture. A case supplies a
 * cache size and SQL statements; the check builds one template catalogue, runs the case uncut on a
 * copy to learn the new content, then runs it on a fresh copy per cut point in a separate helper
 * process. After each run the program's own opening code has to recover the file before its
 * content is compared as one string. All the copies live in one temporary folder that lasts as
 * long as the check.
 */
#include "schreibschnittfaelle.h"

#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/oeffnungsworte.h"
#include "support/medienkatalog.h"
#include "support/sqlsonde.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace Schreibschnittfaelle {

namespace {

// The macro has to expand to a plain string literal holding the helper program's path, or
// QStringLiteral does not compile.
const QString schreibschnitt = QStringLiteral(LUMENVIA_SCHREIBSCHNITT);

// Everything the changes below touch, with the schema.
QString stand(const QString& pfad)
{
    // States are compared as whole strings, so each list needs its fixed ORDER BY. The schema list
    // is what makes a change visible that only adds an index: it gains "index idx_schnitt" while
    // the rows stay the same.
    SqlSonde s(pfad);
    QStringList teile;
    teile << s.liste(QStringLiteral("SELECT type || ' ' || name FROM sqlite_master ORDER BY name")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT id || medientyp || titel FROM medienobjekt ORDER BY id")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT name FROM tag ORDER BY id")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT name FROM playlist ORDER BY id")).join(QLatin1Char(','));
    teile << s.liste(QStringLiteral("SELECT versnummer || text FROM vers ORDER BY id")).join(QLatin1Char(','));
    return teile.join(QLatin1Char('|'));
}

// Runs the helper and returns its exit code, with -1 for a crash, a failed start or no end within
// 60 seconds. A cut of 0 lets the transaction run through. Each statement is passed as its own
// argument, and the helper puts BEGIN and COMMIT around them all.
int schreiben(const QString& pfad, int schnitt, int cache, const QStringList& sql)
{
    QProcess p;
    p.start(schreibschnitt, QStringList{pfad, QString::number(schnitt), QString::number(cache)} + sql);
    if (!p.waitForFinished(60000))
        return -1;
    // The helper ends a cut run with _exit(9), which counts as a normal exit, so a cut arrives
    // here as 9 and stays distinct from a crash.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Moves the cut one step further per round until a run is no longer cut. If the case takes 12
// counted steps, rounds 1 to 12 end with 9 and round 13 commits, returns 0 and ends the loop.
void schneiden(const QTemporaryDir& ordner, const QString& vorlage, const Fall& fall, bool indexfehler)
{
    const QString vorher = stand(vorlage);
    // QVERIFY leaves a function with a plain return and cannot stand in a lambda that returns a
    // string, so a failed run is reported as an empty string and checked just after.
    const QString nachher = [&] {
        const QString probe = ordner.filePath(QStringLiteral("ganz/vesperon.sqlite3"));
        QDir().mkpath(QFileInfo(probe).absolutePath());
        QFile::copy(vorlage, probe);
        return schreiben(probe, 0, fall.cache, fall.sql) == 0 ? stand(probe) : QString();
    }();
    QVERIFY(!nachher.isEmpty());
    // A case that changes nothing visible would make every later comparison pass without testing
    // anything.
    QVERIFY(nachher != vorher);

    int geschnitten = 0;
    int zurueck = 0;
    for (int n = 1;; ++n) {
        QVERIFY2(n < 2000, "the commit never finishes");
        const QString datenordner = ordner.filePath(QStringLiteral("lauf%1").arg(n));
        const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(QDir().mkpath(datenordner));
        // Each round needs an untouched copy under a new path: QFile::copy refuses to overwrite,
        // and a file recovered in an earlier round would no longer be the template.
        QVERIFY(QFile::copy(vorlage, katalog));
        const int ausgang = schreiben(katalog, n, fall.cache, fall.sql);
        // Any other code means that the helper or a statement failed, and the round would say
        // nothing about cuts.
        QVERIFY2(ausgang == 0 || ausgang == 9, qPrintable(QStringLiteral("Schnitt %1: %2").arg(n).arg(ausgang)));
        const QString journal = katalog + QStringLiteral("-journal");
        // Both files are read before the catalogue is opened, because rolling back rewrites the
        // catalogue and removes the journal.
        const QByteArray journalVorher = Medienkatalog::lesen(journal);
        const QByteArray katalogVorher = Medienkatalog::lesen(katalog);

        // The next start opens the catalogue.
        {
            Katalogoeffnung::Ergebnis start;
            Katalogoeffnung::oeffnen(datenordner, katalog, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), {}, start);
            QVERIFY2(!start.begleitdateien.angehalten(),
                     qPrintable(Oeffnungsworte::anhalten(start.begleitdateien.anhalt)));
            // A cut commit's journal is never set aside as not the catalogue's.
            const QString hinweis = Oeffnungsworte::ohneStand(start.begleitdateien);
            const QString meldung = Oeffnungsworte::statuszeile(start.begleitdateien);
            QVERIFY2(hinweis.isEmpty() && !meldung.contains(QLatin1String("beiseitegelegt")),
                     qPrintable(QStringLiteral("Schnitt %1: %2 %3").arg(n).arg(hinweis, meldung)));
            QVERIFY2(start.offen, qPrintable(start.fehler));
            QCOMPARE(start.befund, QStringLiteral("ok"));
            // SQLite rolls back from a journal only if it is not empty and its first byte is not
            // zero. For other journals there is nothing to roll back, so no kept pair is demanded.
            if (!journalVorher.isEmpty() && journalVorher.at(0) != 0) {
                // The pair as the cut left it, kept before SQLite read it.
                QVERIFY2(!start.begleitdateien.ordner.isEmpty(), qPrintable(QString::number(n)));
                QCOMPARE(Medienkatalog::lesen(QDir(start.begleitdateien.ordner).filePath(QStringLiteral("vesperon.sqlite3"))),
                         katalogVorher);
                QCOMPARE(Medienkatalog::lesen(QDir(start.begleitdateien.ordner).filePath(QStringLiteral("vesperon.sqlite3-journal"))),
                         journalVorher);
            }
        }
        // The start's own check passes; beside a catalogue with an index
        // out of step, only that fault stays for the integrity check.
        const QString pruefung =
                indexfehler ? QStringLiteral("PRAGMA quick_check") : QStringLiteral("PRAGMA integrity_check");
        QCOMPARE(SqlSonde(katalog).wert(pruefung).toString(), QStringLiteral("ok"));
        const QString jetzt = stand(katalog);
        // Either state is accepted after a cut; a run that reported its commit must show the new
        // one, which is checked below.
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

} // namespace

// Row 6 must exist in the template with another medientyp, or old and new content would be equal
// and the check would stop.
Fall eineZeile()
{
    return {2000, {QStringLiteral("UPDATE medienobjekt SET medientyp = 'audio' WHERE id = 6")}};
}

Fall einIndex()
{
    return {2000, {QStringLiteral("CREATE INDEX idx_schnitt ON medienobjekt(titel)")}};
}

// Spreads one transaction over three tables, so a commit applied only in part shows up as a
// mixture. The playlist update relies on the row that the check inserts into the template.
Fall mehrereTabellen()
{
    return {2000,
            {QStringLiteral("INSERT INTO tag (name) VALUES ('Advent')"),
             QStringLiteral("UPDATE playlist SET name = 'Abendmahl'"),
             QStringLiteral("DELETE FROM medienobjekt WHERE id > 300")}};
}

// The fixed parent ids 1 need tables whose first new rows get id 1. The verses run from i = 0 to
// 1499, which fills 30 chapters with 50 verses each: i = 1499 gives chapter 1499 / 50 + 1 = 30 and
// verse 1499 % 50 + 1 = 50.
Fall bibelimport()
{
    // A cache of a few pages cannot hold the import: SQLite writes pages
    // into the file (and grows it) long before the commit.
    return {8,
            {QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Testbibel', 'x')"),
             QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                            "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)"),
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
                            "INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n"),
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1499) "
                            "INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 50 + 1, "
                            "i % 50 + 1, 'Am Anfang schuf Gott Himmel und Erde ' || i FROM n")}};
}

// Builds the template once and hands it on; with an index fault the template is damaged before any
// cut, so the fault is in the old and the new state alike.
void pruefen(const Fall& fall, bool indexfehler)
{
    QTemporaryDir ordner;
    const QString vorlage = ordner.filePath(QStringLiteral("vorlage/vesperon.sqlite3"));
    QVERIFY(Medienkatalog::bauen(vorlage));
    QVERIFY(SqlSonde(vorlage).ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('Gottesdienst')")));
    if (indexfehler) {
        QVERIFY(Medienkatalog::indexAusserTritt(vorlage));
        // quick_check does not compare index entries with their table, while integrity_check does.
        // Passing the first and failing the second shows that the template has just the intended
        // kind of fault.
        QCOMPARE(SqlSonde(vorlage).wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QVERIFY(SqlSonde(vorlage).wert(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"));
    }
    schneiden(ordner, vorlage, fall, indexfehler);
}

} // namespace Schreibschnittfaelle
