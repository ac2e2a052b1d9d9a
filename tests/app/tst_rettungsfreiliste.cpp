#include "rettungsregelwelt.h"

#include <QTest>

// The copy's rules where the free list's first trunk page is broken after
// the user added and deleted rows (whole leaves freed), alone or with an
// interior page of a table: which pages are free is lost, and without
// secure delete the freed leaves still hold the deleted rows, among them
// the leaves the broken interior page led to.

class TstRettungsfreiliste : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data() { regelnDaten({"freiliste", "freilisteInnen"}, {"vers", "notiz"}, Hinzu | Geloescht); }
    void regeln() { regelnPruefen(); }
};

QTEST_GUILESS_MAIN(TstRettungsfreiliste)
#include "tst_rettungsfreiliste.moc"
