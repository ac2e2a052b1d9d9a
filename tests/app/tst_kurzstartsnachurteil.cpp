// Starts ended by SIGTERM (a logout, the power button) once their own
// backup has its verdict, the check still at the older backups, on a
// catalogue gone silently wrong after its last sound backup: the backup
// that holds it right survives them all. Ended earlier: tst_kurzstarts.

#include "kurzstartwelt.h"

#include <QTest>

using namespace kurzstartwelt;

class TstKurzstartsnachurteil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void letzteHeileBleibt_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("hinterDemHinweis");
        QTest::addColumn<bool>("unterLast");
        // The commonest: the computer shut down soon after the start, the
        // window up, the check still at the older backups.
        QTest::newRow("eigene beurteilt, Fenster offen") << Moment::NeuesteBeurteilt << false << false;
        QTest::newRow("eigene beurteilt, hinter dem Hinweis") << Moment::NeuesteBeurteilt << true << false;
    }

    void letzteHeileBleibt()
    {
        QFETCH(Moment, moment);
        QFETCH(bool, hinterDemHinweis);
        QFETCH(bool, unterLast);
        kurzstartwelt::letzteHeileBleibt(moment, hinterDemHinweis, unterLast, false);
    }
};

QTEST_GUILESS_MAIN(TstKurzstartsnachurteil)
#include "tst_kurzstartsnachurteil.moc"
