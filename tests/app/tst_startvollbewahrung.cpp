// The last backup that passed SQLite's full check outlives ten starts on a
// catalogue whose keywords' page was written over with another table's page.

#include "vollbewahrung.h"

#include <QTest>

using namespace vollpruefungswelt;

class TstStartvollbewahrung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void gepruefteBleibt_data() { schaeden({Schaden::FremdeSeite}); }
    void gepruefteBleibt()
    {
        QFETCH(Schaden, schaden);
        vollpruefungswelt::gepruefteBleibt(schaden);
    }
};

QTEST_GUILESS_MAIN(TstStartvollbewahrung)
#include "tst_startvollbewahrung.moc"
