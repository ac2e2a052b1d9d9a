#include "rettungsregelwelt.h"

#include <QTest>

// The copy's rules where the catalogue is cut short inside a page, at a
// third, at two thirds and near its end.

class TstRettungsschnitte : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data() { regelnDaten({"schnitt30", "schnitt70", "schnitt95"}); }
    void regeln() { regelnPruefen(); }
};

QTEST_GUILESS_MAIN(TstRettungsschnitte)
#include "tst_rettungsschnitte.moc"
