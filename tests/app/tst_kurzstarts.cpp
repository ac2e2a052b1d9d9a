// Starts ended by SIGTERM (a logout, the power button) before their check
// of the backups is through, on a catalogue gone silently wrong after its
// last sound backup: the backup that holds it right survives them all.
// Each start is ended at a moment the program shows: what it prints. Ended
// once its own backup has its verdict: tst_kurzstartsnachurteil.

#include "kurzstartwelt.h"

#include <QTest>

using namespace kurzstartwelt;

class TstKurzstarts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void letzteHeileBleibt_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("hinterDemHinweis");
        QTest::addColumn<bool>("unterLast");
        QTest::newRow("sofort") << Moment::Sofort << true << false;
        QTest::newRow("nach der Sicherung") << Moment::Sicherung << true << false;
        QTest::newRow("nach der Sicherung, unter Last") << Moment::Sicherung << true << true;
    }

    void letzteHeileBleibt()
    {
        QFETCH(Moment, moment);
        QFETCH(bool, hinterDemHinweis);
        QFETCH(bool, unterLast);
        kurzstartwelt::letzteHeileBleibt(moment, hinterDemHinweis, unterLast, false);
    }
};

QTEST_GUILESS_MAIN(TstKurzstarts)
#include "tst_kurzstarts.moc"
