// The last backup that passed SQLite's full check outlives ten starts on a
// catalogue whose songs' page went back to its state before the last three
// songs.

#include "vollbewahrung.h"

#include <QTest>

using namespace vollpruefungswelt;

class TstStartvollbewahrunglied : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void gepruefteBleibt_data() { schaeden({Schaden::AltesLied}); }
    void gepruefteBleibt()
    {
        QFETCH(Schaden, schaden);
        vollpruefungswelt::gepruefteBleibt(schaden);
    }
};

QTEST_GUILESS_MAIN(TstStartvollbewahrunglied)
#include "tst_startvollbewahrunglied.moc"
