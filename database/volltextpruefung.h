#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// FTS5's own check of a full-text table ("integrity-check"). SQLite's
// checks pass an index whose pages hold wrong entries: FTS5 compares each
// of its tables with its content itself. The check is a command written as
// an insert, which SQLite runs only on a connection that may write; it
// writes nothing, and runs here in a transaction that is rolled back.
class Volltextpruefung
{
public:
    Volltextpruefung() = delete;

    enum class Urteil {
        Heil,
        Beschaedigt,
        Offen // not checked: stopped, the catalogue busy, or another error
    };

    // The full-text tables of the catalogue on `db`.
    static QStringList tabellen(QSqlDatabase& db);

    // Checks `tabelle`; with rank 1 an index over another table's content is
    // also compared with that content. `meldung` receives SQLite's words for
    // a damaged or unchecked table.
    static Urteil pruefen(QSqlDatabase& db, const QString& tabelle, QString* meldung = nullptr);

    // A table name quoted for a statement.
    static QString bezeichner(const QString& tabelle);
};
