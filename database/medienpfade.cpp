/*
 * Gathers the stored media file paths into a set, so a path shared by several objects appears
 * once; a failed query gives an empty set.
 */
#include "database/database.h"

#include "database/sqlhilfe.h"

#include <QSqlQuery>

QSet<QString> Database::medienobjektPfadeLaden(QString* fehler)
{
    QSet<QString> pfade;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT dateipfad FROM medienobjekt WHERE dateipfad IS NOT NULL AND dateipfad <> ''"));
    if (!ausfuehren(q, fehler))
        return pfade;
    while (q.next())
        pfade.insert(q.value(0).toString());
    return pfade;
}
