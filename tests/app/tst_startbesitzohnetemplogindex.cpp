// A write-ahead log with its index beside the catalogue, of the catalogue or
// an earlier copy, of this user or another, started on with a temporary folder
// the program may not write in.
// The table and its start are seitendateibesitz.h's.

#include "seitendateibesitz.h"
#include "startwelt.h"

#include <QTest>

using namespace seitendateibesitz;

class TstStartbesitzohnetemplogindex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void seitendateiOhneTemporaerenOrdner_data() { seitendateiZeilen(true, logMitIndexArt, Herkunft::Beide); }
    void seitendateiOhneTemporaerenOrdner() { seitendateiPruefen(); }
};

QTEST_GUILESS_MAIN(TstStartbesitzohnetemplogindex)
#include "tst_startbesitzohnetemplogindex.moc"
