#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the rescue reads of a table's definition, the same way wherever it
// reads it.
namespace Tabellenschema {

// The columns of `tabelle` in `db`, in their order.
QStringList spalten(const QSqlDatabase& db, const QString& tabelle);

// Whether the statement `sql` creates a table without row ids: such a
// table is stored as an index and has no table leaves.
bool ohneRowid(const QString& sql);

// The tables of `db` that have row ids, SQLite's own left out.
QStringList rowidTabellen(const QSqlDatabase& db);

// The size of a page of `db`, 0 where SQLite does not read it.
int seitengroesse(const QSqlDatabase& db);

// The column that is the row id of `tabelle` in `db` (its only key column,
// INTEGER PRIMARY KEY), in lower case; empty where the row id is no column.
QString schluesselspalte(const QSqlDatabase& db, const QString& tabelle);

// The column of `tabelle` that its foreign key `verweis` (SQLite's id of
// the key) makes refer to the row id of `eltern`; empty where that key has
// more than one column or refers to another column.
QString verweisspalte(const QSqlDatabase& db, const QString& tabelle, int verweis, const QString& eltern);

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
