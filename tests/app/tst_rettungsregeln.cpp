#include "rettungsregelwelt.h"

#include <QTest>

// The copy's rules where a page of a table is broken (an interior page, a
// leaf) or another table's page is written over one of its leaves.

class TstRettungsregeln : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data() { regelnDaten({"innen", "blatt", "fremd"}); }
    void regeln() { regelnPruefen(); }
};

QTEST_GUILESS_MAIN(TstRettungsregeln)
#include "tst_rettungsregeln.moc"
