#include "rettungsregelwelt.h"

#include <QTest>

// The copy's rules where a leaf of a table is broken or another table's
// page is written over one of its leaves.

class TstRettungsregelnblatt : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data() { regelnDaten({"blatt", "fremd"}); }
    void regeln() { regelnPruefen(); }
};

QTEST_GUILESS_MAIN(TstRettungsregelnblatt)
#include "tst_rettungsregelnblatt.moc"
