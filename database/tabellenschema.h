#pragma once

#include <QSqlDatabase>
#include <QString>

// What the rescue reads of a table's definition, the same way wherever it
// reads it.
namespace Tabellenschema {

// The column that is the row id of `tabelle` in `db` (its only key column,
// INTEGER PRIMARY KEY), in lower case; empty where the row id is no column.
QString schluesselspalte(const QSqlDatabase& db, const QString& tabelle);

} // namespace Tabellenschema
