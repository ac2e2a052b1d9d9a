#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

GoldenerVersEinstellungen Database::goldenerVersEinstellungen(int versauswahlId, QString* fehler)
{
    GoldenerVersEinstellungen e;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ist_goldener_vers, lernmodus, lernstufe, anfangsbuchstaben, sammlung_id, "
                             "referenz_mitlernen FROM versauswahl WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), versauswahlId);
    if (!ausfuehren(q, fehler) || !q.next())
        return e;
    e.istGoldenerVers = q.value(0).toInt() != 0;
    e.lernmodus = q.value(1).toString();
    e.lernstufe = q.value(2).toInt();
    e.anfangsbuchstaben = q.value(3).toInt() != 0;
    e.sammlungId = q.value(4).isNull() ? -1 : q.value(4).toInt();
    e.referenzMitlernen = q.value(5).toInt() != 0;
    return e;
}
