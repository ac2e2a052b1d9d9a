#include "database/database.h"

#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>

// Indexes the schema does not carry but the library needs at its size: a
// folder's list filters by `ordner_id`, and deleting media objects looks up
// their playlist rows by `medienobjekt_id`. They are made on every open when
// missing, so files made before them get them too; the schema stays as it is.
bool Database::zusatzindexeAnlegen(QString* fehler)
{
    static const char* const anweisungen[] = {
        "CREATE INDEX IF NOT EXISTS idx_medienobjekt_ordner ON medienobjekt(ordner_id)",
        "CREATE INDEX IF NOT EXISTS idx_playlist_eintrag_medienobjekt ON playlist_eintrag(medienobjekt_id)",
    };
    for (const char* anweisung : anweisungen) {
        QSqlQuery q(db);
        if (!q.exec(QLatin1String(anweisung))) {
            fehlerSetzen(fehler, q.lastError().text());
            return false;
        }
    }
    return true;
}
