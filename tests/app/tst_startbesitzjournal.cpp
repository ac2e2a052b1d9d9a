// A hot journal beside the catalogue, of the catalogue itself, of this user or
// another, readable or not.
// The table and its start are seitendateibesitz.h's.

#include "seitendateibesitz.h"
#include "startwelt.h"

#include <QTest>

using namespace seitendateibesitz;

class TstStartbesitzjournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void seitendateiNachBesitzUndHerkunft_data() { seitendateiZeilen(false, journalArt, Herkunft::Eigene); }
    void seitendateiNachBesitzUndHerkunft() { seitendateiPruefen(); }
};

QTEST_GUILESS_MAIN(TstStartbesitzjournal)
#include "tst_startbesitzjournal.moc"
