/*
 * Unwraps the handle Qt's driver offers as a variant, checking each step before the next relies on
 * it.
 */
#include "database/sqlitehandle.h"

#include <QSqlDriver>
#include <QVariant>

#include <cstring>

sqlite3* Sqlitehandle::von(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    // The cast below is only valid if the variant really holds a `sqlite3*`.
    if (!v.isValid() || !v.typeName() || std::strcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}
