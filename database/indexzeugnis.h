#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// What the indexes of a table in a damaged file say about its rows: an
// index is a tree of its own, so where a page of the table is lost or
// another page stands in its place, a sound index still names every row
// the table held, with the values of its columns. Only indexes SQLite
// reads whole count; a table without one has no witness.
class Indexzeugnis
{
public:
    Indexzeugnis() = default;
    // Reads every full index of `tabelle` in `db` (not partial, not on an
    // expression) that reads without an error.
    Indexzeugnis(const QSqlDatabase& db, const QString& tabelle);

    enum class Urteil {
        Unbekannt,  // no index read whole
        Gleich,     // every index holds the row with these values
        Abweichend, // an index holds the row id with other values
        Fehlt,      // an index does not hold the row id: the row is gone
    };

    bool vorhanden() const { return !indexe.isEmpty(); }
    // The row `rowid` whose value of a column (by its name in lower case)
    // `wert` gives (`da` false where the row has no such value).
    Urteil pruefen(qint64 rowid, const std::function<QVariant(const QString& spalte, bool* da)>& wert) const;
    // Every row id any index names, ascending, each once.
    QList<qint64> ids() const;

    // What the indexes hold of row `rowid`: the value of each column they
    // cover (by its name in lower case, the row id left out), as SQLite
    // stored it. Empty where an index lacks the row or two indexes hold
    // different values for one column.
    QHash<QString, QVariant> werte(qint64 rowid) const;

    // What becomes of a backup's row `werte` (of the columns `spalten`)
    // for a part of the table the damaged file lost.
    enum class Weg {
        Verworfen,  // an index no longer holds the row: the user deleted it after the backup
        Aufnehmen,  // the indexes hold the row: into the table, with their values (a newer one, a rename, stands)
        Beiseite,   // the indexes contradict each other about it
        Unbestimmt, // no index read whole: other witnesses decide
    };
    Weg sicherungszeile(qint64 rowid, const QStringList& spalten, QList<QVariant>& werte) const;

    // A value as the comparison sees it: integers and reals that are whole
    // alike, text and blobs apart.
    static QString schluessel(const QVariant& wert);

private:
    struct Index
    {
        QStringList spalten;          // lower case; "rowid" for the table's integer key
        QHash<qint64, QList<QVariant>> zeilen; // row id -> the values of `spalten`
    };
    QList<Index> indexe;
};
