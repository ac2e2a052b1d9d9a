#include "rettungsregelwelt.h"

#include <QTest>

// The copy's rules where a page holds an older state of itself (a lost
// write): a table's leaf, an index page, the counters. Such pages read
// without an error; the copy is compared with the backups after it is built.

class TstRettungsstaende : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data() { regelnDaten({"altTabelle", "altIndex", "altZaehler"}); }
    void regeln() { regelnPruefen(); }
};

QTEST_GUILESS_MAIN(TstRettungsstaende)
#include "tst_rettungsstaende.moc"
