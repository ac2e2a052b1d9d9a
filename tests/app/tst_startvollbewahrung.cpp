// A catalogue gone silently wrong is backed up at every start, and each of
// those backups passes the quick check: ten further starts never push out
// the last backup that passed SQLite's full check.

#include "vollpruefungswelt.h"
#include "app/sicherungspruefung.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace vollpruefungswelt;

class TstStartvollbewahrung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    // The backups of the starts on the wrong catalogue are closed at once
    // (their check stopped: unchecked) or failed it; the one that passed
    // stays, with its verdict.
    void gepruefteBleibt_data() { schaeden(); }
    void gepruefteBleibt()
    {
        QFETCH(Schaden, schaden);
        Umgebung welt;
        const Vorbereitung v = vorbereiten(welt.datenbank(), schaden);
        QVERIFY(v.seite > 0);
        const QString geprueft = gepruefteSicherung(welt);
        QVERIFY(!geprueft.isEmpty());
        QCOMPARE(Sicherungspruefung::urteil(geprueft), Sicherungspruefung::Urteil::Heil);

        QVERIFY(seiteSchreiben(welt.datenbank(), v.seite, v.falsch));
        QCOMPARE(quickCheck(welt.datenbank()), QStringLiteral("ok"));
        for (int start = 1; start <= 10; ++start) {
            const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")), 120000);
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
            const QStringList da = dateinamen(welt.sicherungen()).filter(QStringLiteral("vesperon_"));
            QVERIFY2(QFileInfo::exists(geprueft), qPrintable(QStringLiteral("Start %1: %2").arg(start).arg(da.join(' '))));
            // Five newest beside it once there are that many.
            QCOMPARE(da.size(), std::min(start + 1, 6));
        }
        QCOMPARE(Sicherungspruefung::urteil(geprueft), Sicherungspruefung::Urteil::Heil);
    }

    // Starts ended by SIGTERM (a logout, the power button) a few seconds
    // in, nobody answering the notice about the unclean end before: each
    // judges its backup before it ends, and the backup that passed survives
    // six of them.
    void kurzeStartsMitSigterm()
    {
        Umgebung welt;
        const Vorbereitung v = vorbereiten(welt.datenbank(), Schaden::AltesStichwort);
        QVERIFY(v.seite > 0);
        const QString geprueft = gepruefteSicherung(welt);
        QVERIFY(!geprueft.isEmpty());
        QVERIFY(seiteSchreiben(welt.datenbank(), v.seite, v.falsch));
        QCOMPARE(quickCheck(welt.datenbank()), QStringLiteral("ok"));

        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), welt.pfad(QStringLiteral("nie")));
        u.insert(QStringLiteral("PRUEFSTART_OHNE_ANTWORT"), QStringLiteral("1"));
        const auto alleBeurteilt = [&welt] {
            const QStringList namen = dateinamen(welt.sicherungen()).filter(QRegularExpression(QStringLiteral("^vesperon_")));
            for (const QString& name : namen) {
                if (Sicherungspruefung::urteil(QDir(welt.sicherungen()).filePath(name))
                    == Sicherungspruefung::Urteil::Ungeprueft)
                    return false;
            }
            return !namen.isEmpty();
        };
        for (int start = 1; start <= 6; ++start) {
            QProcess p;
            welt.starten(p, pruefstart, u);
            QVERIFY(p.waitForStarted());
            // Once the start has told of its backup (and pruned), every
            // backup gets its verdict while the start runs, whether the
            // window is up or still waits behind a box. No bound of its
            // own: how long the check takes depends on the machine's load,
            // and the test's limit ends a start that never gets there.
            p.setReadChannel(QProcess::StandardError);
            const auto gesagt = [&p] {
                const QString text = QString::fromUtf8(p.peek(1 << 20));
                return text.contains(QStringLiteral("Datenbanksicherung angelegt"))
                       || text.contains(QStringLiteral("Datenbanksicherung konnte nicht angelegt werden"));
            };
            while (p.state() == QProcess::Running && !(gesagt() && alleBeurteilt()))
                QTest::qWait(50);
            const bool beurteilt = alleBeurteilt();
            p.terminate();
            QVERIFY(p.waitForFinished(30000));
            QVERIFY2(beurteilt, qPrintable(QStringLiteral("Start %1: %2\n%3")
                                                   .arg(start)
                                                   .arg(dateinamen(welt.sicherungen()).join(' '),
                                                        QString::fromUtf8(p.readAllStandardError()))));
            QVERIFY2(QFileInfo::exists(geprueft), qPrintable(QStringLiteral("Start %1").arg(start)));
        }
        QCOMPARE(Sicherungspruefung::urteil(geprueft), Sicherungspruefung::Urteil::Heil);
        // The keyword stored before the damage is still in that backup.
        QVERIFY(SqlSonde(geprueft).liste(QStringLiteral("SELECT name FROM tag")).contains(QStringLiteral("Nach der Sicherung")));
    }
};

QTEST_GUILESS_MAIN(TstStartvollbewahrung)
#include "tst_startvollbewahrung.moc"
