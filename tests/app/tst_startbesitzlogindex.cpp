// A write-ahead log with its index beside the catalogue, of the catalogue
// itself, of this user or another, readable or not.
// The table and its start are seitendateibesitz.h's.

#include "seitendateibesitz.h"
#include "startwelt.h"

#include <QTest>

using namespace seitendateibesitz;

class TstStartbesitzlogindex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void seitendateiNachBesitzUndHerkunft_data() { seitendateiZeilen(false, logMitIndexArt, Herkunft::Eigene); }
    void seitendateiNachBesitzUndHerkunft() { seitendateiPruefen(); }
};

QTEST_GUILESS_MAIN(TstStartbesitzlogindex)
#include "tst_startbesitzlogindex.moc"
