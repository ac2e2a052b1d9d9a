// Starts ended by SIGTERM (a logout, the power button) once every backup
// has its verdict, on a catalogue gone silently wrong after its last sound
// backup: each start finishes its check while it runs, with the window up
// or behind a box nobody answers, and the backup that holds the catalogue
// right survives them all.

#include "kurzstartwelt.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace kurzstartwelt;

class TstKurzstartsgeprueft : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void letzteHeileBleibt_data()
    {
        QTest::addColumn<bool>("hinterDemHinweis");
        QTest::addColumn<bool>("unterLast");
        QTest::addColumn<bool>("uhrSteht");
        QTest::newRow("Fenster offen") << false << false << false;
        QTest::newRow("hinter dem Hinweis") << true << false << false;
        QTest::newRow("hinter dem Hinweis, unter Last") << true << true << false;
        // Every start in the second of the one before: its backup takes a
        // later second's name, and the start first tells of a name from the
        // future in a box nobody answers.
        QTest::newRow("Starts in einer Sekunde") << true << false << true;
    }

    void letzteHeileBleibt()
    {
        QFETCH(bool, hinterDemHinweis);
        QFETCH(bool, unterLast);
        QFETCH(bool, uhrSteht);
        kurzstartwelt::letzteHeileBleibt(Moment::AlleBeurteilt, hinterDemHinweis, unterLast, uhrSteht);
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

QTEST_GUILESS_MAIN(TstKurzstartsgeprueft)
#include "tst_kurzstartsgeprueft.moc"
