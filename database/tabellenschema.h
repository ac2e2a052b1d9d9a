#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the rescue reads of a table's definition, the same way wherever it
// reads it.
namespace Tabellenschema {

// The column that is the row id of `tabelle` in `db` (its only key column,
// INTEGER PRIMARY KEY), in lower case; empty where the row id is no column.
QString schluesselspalte(const QSqlDatabase& db, const QString& tabelle);

// An index that holds every row of its table by its columns: not partial
// (it holds only some rows by design), and on no expression.
struct Index
{
    QString name;
    QStringList spalten; // as the schema names them
};
// The full indexes of `tabelle` in `db`, as far as SQLite reads the schema.
QList<Index> volleIndexe(const QSqlDatabase& db, const QString& tabelle);

} // namespace Tabellenschema
