// A write-ahead log without its index beside the catalogue, of the catalogue
// itself, of this user or another, readable or not.
// The table and its start are seitendateibesitz.h's.

#include "seitendateibesitz.h"
#include "startwelt.h"

#include <QTest>

using namespace seitendateibesitz;

class TstStartbesitzlog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void seitendateiNachBesitzUndHerkunft_data() { seitendateiZeilen(false, logArt, Herkunft::Eigene); }
    void seitendateiNachBesitzUndHerkunft() { seitendateiPruefen(); }
};

QTEST_GUILESS_MAIN(TstStartbesitzlog)
#include "tst_startbesitzlog.moc"
