// A write-ahead log with its index beside the catalogue, of an earlier copy of
// the catalogue, of this user or another, readable or not.
// The table and its start are seitendateibesitz.h's.

#include "seitendateibesitz.h"
#include "startwelt.h"

#include <QTest>

using namespace seitendateibesitz;

class TstStartbesitzlogindexkopie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void seitendateiNachBesitzUndHerkunft_data() { seitendateiZeilen(false, logMitIndexArt, Herkunft::Kopie); }
    void seitendateiNachBesitzUndHerkunft() { seitendateiPruefen(); }
};

QTEST_GUILESS_MAIN(TstStartbesitzlogindexkopie)
#include "tst_startbesitzlogindexkopie.moc"
