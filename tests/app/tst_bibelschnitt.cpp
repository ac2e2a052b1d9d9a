// A Bible import cut at any write, sync or deletion (a kill, or a power cut
// that loses what was not synced) and the next start: the catalogue holds
// the whole translation, its abbreviation and the parked entries it took
// back included, or nothing of it.
#include "app/katalogoeffnung/katalogoeffnung.h"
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

// The build passes in the path of the helper program as a macro. The helper does the import in a
// process of its own, so that a cut can end that process without ending the test.
const QString schreibschnitt = QStringLiteral(LUMENVIA_SCHREIBSCHNITT);

// The translations with their abbreviations, what lies below them, and what
// waits parked for one of them.
QString bibelstand(const QString& pfad)
{
    // Six parts joined by '|' make one string, so two states compare in one step and a failure
    // prints readably. IFNULL keeps a missing abbreviation visible as '-'; without it the whole
    // concatenation would be NULL. The summed text length shows verses that are present but not
    // complete.
    SqlSonde s(pfad);
    QStringList teile;
    teile << s.liste(QStringLiteral("SELECT titel || '/' || IFNULL(kuerzel, '-') FROM bibeltext_werk ORDER BY id"))
                     .join(QLatin1Char(','));
    teile << s.wert(QStringLiteral("SELECT COUNT(*) || ' ' || IFNULL(SUM(LENGTH(text)), 0) FROM vers")).toString();
    teile << s.wert(QStringLiteral("SELECT COUNT(*) FROM buch")).toString();
    teile << s.wert(QStringLiteral("SELECT COUNT(*) FROM kapitel")).toString();
    teile << s.liste(QStringLiteral("SELECT art || IFNULL(werk_titel, '') FROM bibeltext_werk_geparkt ORDER BY id"))
                     .join(QLatin1Char(','));
    teile << s.wert(QStringLiteral("SELECT IFNULL(bibeltext_aktive_parallelwerke, '-') FROM einstellungen")).toString();
    return teile.join(QLatin1Char('|'));
}

// A Zefania file of two books whose title proposes the abbreviation "GANZ".
QString zefaniaSchreiben(const QString& ordner)
{
    QString buecher;
    for (int b = 1; b <= 2; ++b) {
        buecher += QStringLiteral("<BIBLEBOOK bnumber=\"%1\">").arg(b);
        for (int c = 1; c <= 2; ++c) {
            buecher += QStringLiteral("<CHAPTER cnumber=\"%1\">").arg(c);
            // One arg() call replaces both places of %1, the verse number; %2 is the book and %3
            // the chapter. Book 2, chapter 1, verse 7 reads "Wort 2 1 7", so no two verses are
            // alike.
            for (int v = 1; v <= 15; ++v)
                buecher += QStringLiteral("<VERS vnumber=\"%1\">Im Anfang war das Wort %2 %3 %1, und das Wort war "
                                          "bei Gott.</VERS>")
                                   .arg(v)
                                   .arg(b)
                                   .arg(c);
            buecher += QStringLiteral("</CHAPTER>");
        }
        buecher += QStringLiteral("</BIBLEBOOK>");
    }
    const QString pfad = QDir(ordner).filePath(QStringLiteral("ganzbibel.xml"));
    QFile f(pfad);
    // An empty path tells the caller that the file could not be written.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><XMLBIBLE><INFORMATION><title>Ganzbibel"
                           "</title><language>de</language></INFORMATION>%1</XMLBIBLE>")
                    .arg(buecher)
                    .toUtf8());
    return pfad;
}

// Runs the helper once and returns its exit code, or -1 if it did not start, crashed or took
// longer than a minute. `schnitt` is the step at which the import is cut, and 0 lets it run
// through.
int importieren(const QString& katalog, int schnitt, int cache, bool stromausfall, const QString& datei)
{
    QStringList argumente{katalog, QString::number(schnitt), QString::number(cache)};
    if (stromausfall)
        argumente << QStringLiteral("--stromausfall");
    argumente << QStringLiteral("--bibel") << datei;
    QProcess p;
    // The helper's error output goes straight to the test's own, so its reason is visible beside a
    // failing exit code.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(schreibschnitt, argumente);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class TestBibelschnitt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing here answers a box.
        qputenv("VESPERON_NO_GUI_ERRORS", "1");
    }

    void bibelimportGanzOderNicht_data()
    {
        QTest::addColumn<bool>("stromausfall");
        QTest::addColumn<int>("cache");
        QTest::addColumn<bool>("geparkt");
        // A cache of a few pages makes SQLite write the import's pages into
        // the file long before the commit.
        QTest::newRow("Kill, geparkter Eintrag") << false << 2000 << true;
        // The four rows pair each kind of cut with both cache sizes; the parked entry occurs once
        // with a kill and once with a power cut.
        QTest::newRow("Kill, kleiner Cache") << false << 10 << false;
        QTest::newRow("Stromausfall") << true << 2000 << false;
        QTest::newRow("Stromausfall, kleiner Cache, geparkter Eintrag") << true << 10 << true;
    }

    void bibelimportGanzOderNicht()
    {
        QFETCH(bool, stromausfall);
        QFETCH(int, cache);
        QFETCH(bool, geparkt);
        QTemporaryDir ordner;
        const QString datei = zefaniaSchreiben(ordner.path());
        QVERIFY(!datei.isEmpty());
        const QString vorlage = ordner.filePath(QStringLiteral("vorlage/vesperon.sqlite3"));
        QVERIFY(Medienkatalog::bauen(vorlage));
        // An entry of an earlier copy of the translation, which the new
        // abbreviation's reconnection takes back.
        if (geparkt)
            QVERIFY(SqlSonde(vorlage).ausfuehren(
                    QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, werk_titel, werk_sprache) VALUES "
                                   "('parallelwerk', 'Ganzbibel', 'de')")));
        const QString vorher = bibelstand(vorlage);
        // The expected end state comes from an uncut run over a copy of the same template, with
        // the row's own cache and cut mode. A failed run gives an empty string, which the next
        // check catches. The folder is made first because QFile::copy() does not create it.
        const QString nachher = [&] {
            const QString probe = ordner.filePath(QStringLiteral("ganz/vesperon.sqlite3"));
            QDir().mkpath(QFileInfo(probe).absolutePath());
            QFile::copy(vorlage, probe);
            return importieren(probe, 0, cache, stromausfall, datei) == 0 ? bibelstand(probe) : QString();
        }();
        QVERIFY(!nachher.isEmpty());
        // 2 books * 2 chapters * 15 verses = 60 verses.
        QVERIFY2(nachher.startsWith(QLatin1String("Ganzbibel/GANZ|60 ")), qPrintable(nachher));
        // The parked entry was taken back by the import.
        QCOMPARE(vorher.contains(QLatin1String("parallelwerkGanzbibel")), geparkt);
        QVERIFY(!nachher.contains(QLatin1String("parallelwerkGanzbibel")));

        int geschnitten = 0;
        int zurueck = 0;
        // Cuts the import at step 1, 2, 3 and so on, each time over a fresh copy of the template.
        // The loop ends when step n lies beyond the import's last one: with 40 steps, runs 1 to 40
        // are cut and run 41 exits with 0. The limit only keeps a helper that never gets through
        // from looping for ever.
        for (int n = 1;; ++n) {
            QVERIFY2(n < 3000, "the import never finishes");
            const QString datenordner = ordner.filePath(QStringLiteral("lauf%1").arg(n));
            const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
            QVERIFY(QDir().mkpath(datenordner));
            QVERIFY(QFile::copy(vorlage, katalog));
            const int ausgang = importieren(katalog, n, cache, stromausfall, datei);
            // 9 is the exit code of a run that was cut. Anything else, the -1 of importieren()
            // included, is a failure of the run itself.
            QVERIFY2(ausgang == 0 || ausgang == 9, qPrintable(QStringLiteral("Schnitt %1: %2").arg(n).arg(ausgang)));
            {
                Katalogoeffnung::Ergebnis start;
                // The program's own start opens the catalogue first. SQLite settles an interrupted
                // transaction at the first access, so the start has to meet what the cut left
                // behind; reading the state earlier would do that work for it.
                Katalogoeffnung::oeffnen(datenordner, katalog, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), nullptr,
                                         start);
                QVERIFY2(start.anhalten.isEmpty(), qPrintable(start.anhalten));
                QVERIFY2(start.offen, qPrintable(start.fehler));
                QCOMPARE(start.befund, QStringLiteral("ok"));
            }
            // bibelstand() reads only some tables, whereas this looks through the whole file for
            // damage.
            QCOMPARE(SqlSonde(katalog).wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            const QString jetzt = bibelstand(katalog);
            // A cut run may also show the finished state, when the cut came after the commit had
            // taken hold. Anything between the two states is a half import.
            QVERIFY2(jetzt == vorher || jetzt == nachher,
                     qPrintable(QStringLiteral("Schnitt %1: %2").arg(n).arg(jetzt)));
            if (ausgang == 0) {
                // A run that was not cut has no choice: the translation must be there.
                QCOMPARE(jetzt, nachher);
                break;
            }
            ++geschnitten;
            zurueck += jetzt == vorher ? 1 : 0;
            // Removed after each cut run, so that the copies do not pile up over many steps.
            QDir(datenordner).removeRecursively();
        }
        // Guards against a loop that tested nothing: a helper that ignored its cut would exit with
        // 0 at n = 1 and leave both counters at 0.
        QVERIFY(geschnitten >= 3);
        QVERIFY(zurueck >= 2);
        qInfo("%d Schnitte, %d davon zurückgerollt", geschnitten, zurueck);
    }
};

QTEST_GUILESS_MAIN(TestBibelschnitt)
#include "tst_bibelschnitt.moc"
