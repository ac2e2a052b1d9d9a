#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// A row of a catalogue rescued from a damaged file that nothing holds any
// more, while rows the damaged file still reads refer to it: a songbook
// whose page is lost, with its songs on sound pages. The row is known to
// have existed (SQLite checks every reference when a row is written), not
// what it held: it stands in with what the damaged file's indexes still
// hold of it and a name that says, in the user's language, that its own is
// lost ("Liederbuch 17 – Name nicht mehr lesbar"), so that the rows that
// refer to it stay in their tables and in the user's reach.
class Stellvertreter
{
    Q_DECLARE_TR_FUNCTIONS(Stellvertreter)

public:
    Stellvertreter() = delete;

    // The name of row `id` of `tabelle` in the user's words.
    static QString name(const QString& tabelle, qint64 id);

    // The columns and values (the row id left out) of row `id` of
    // `tabelle` in `db` built from `bekannt` (values by lower-case column
    // name, as an index holds them) and the table's defaults; where
    // `stellvertretend`, with `name` for its title or name and an empty
    // text for any other text the table demands. None where the table
    // demands a value that is not there.
    struct Zeile
    {
        QStringList spalten;
        QList<QVariant> werte;
    };
    static std::optional<Zeile> zeile(const QSqlDatabase& db, const QString& tabelle,
                                      const QHash<QString, QVariant>& bekannt, qint64 id,
                                      bool stellvertretend);
};
