#pragma once

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <utility>

// What the rows of other tables say about the rows of a table that has no
// index to tell which of a backup's rows still existed: a row that refers
// to one by a foreign key, and that the copy holds (read from the damaged
// file, or taken with a witness of its own), shows that the row was still
// there when the file was damaged; SQLite's foreign keys remove or clear
// the referring rows of a row deleted. Nothing here says a row is gone: a
// row whose referring rows are all gone (a playlist emptied) may still be.
class Verweiszeugnis
{
public:
    // A table's column that refers to the row id of another table.
    struct Verweis
    {
        QString tabelle;
        QString spalte;
    };
    // The columns of the tables of `db` (other than `tabelle`) whose
    // foreign key of one column refers to the row id of `tabelle`.
    static QList<Verweis> verweiseAuf(const QSqlDatabase& db, const QString& tabelle);

    Verweiszeugnis() = default;
    // The row ids of `tabelle` within `bereiche` (from > id <= to) that
    // rows of `kopie` refer to.
    Verweiszeugnis(const QSqlDatabase& kopie, const QString& tabelle, const QList<std::pair<qint64, qint64>>& bereiche);

    bool besteht(qint64 rowid) const { return ids.contains(rowid); }

private:
    QSet<qint64> ids;
};
