// The last backup that passed SQLite's full check outlives ten starts on a
// catalogue whose keywords' page went back to its state before the last
// keyword.

#include "vollbewahrung.h"

#include <QTest>

using namespace vollpruefungswelt;

class TstStartvollbewahrungstichwort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void gepruefteBleibt_data() { schaeden({Schaden::AltesStichwort}); }
    void gepruefteBleibt()
    {
        QFETCH(Schaden, schaden);
        vollpruefungswelt::gepruefteBleibt(schaden);
    }
};

QTEST_GUILESS_MAIN(TstStartvollbewahrungstichwort)
#include "tst_startvollbewahrungstichwort.moc"
