#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace Sqlitehandle {

// The native handle of an open connection of Qt's SQLite driver, which uses
// the system's SQLite library, the same this program is linked with; null
// for a closed connection or another driver.
sqlite3* von(const QSqlDatabase& db);

} // namespace Sqlitehandle
