// A write-ahead log without its index beside the catalogue, of the catalogue
// or an earlier copy, of this user or another, started on with a temporary
// folder the program may not write in.
// The table and its start are seitendateibesitz.h's.

#include "seitendateibesitz.h"
#include "startwelt.h"

#include <QTest>

using namespace seitendateibesitz;

class TstStartbesitzohnetemplog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void seitendateiOhneTemporaerenOrdner_data() { seitendateiZeilen(true, logArt, Herkunft::Beide); }
    void seitendateiOhneTemporaerenOrdner() { seitendateiPruefen(); }
};

QTEST_GUILESS_MAIN(TstStartbesitzohnetemplog)
#include "tst_startbesitzohnetemplog.moc"
