#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>

QStringList Database::alleKonvertiertenDateiPfade(QString* fehler)
{
    QStringList pfade;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A statement that cannot be prepared is reported with the driver's own
    // reason; executing it anyway would only say that there is no query.
    if (!q.prepare(QStringLiteral(
            "SELECT konvertierte_datei_pfad FROM medienobjekt WHERE konvertierte_datei_pfad IS NOT NULL"))) {
        abfragefehler(q, fehler);
        return pfade;
    }
    if (!ausfuehren(q, fehler))
        return pfade;
    while (q.next())
        pfade.append(q.value(0).toString());
    return pfade;
}
