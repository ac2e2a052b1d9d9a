#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

struct sqlite3;

// Bounds for an SQLite file that comes from outside (songbook files,
// design-set packages). Such a file's schema can make a plain SELECT
// compute anything: a generated column is evaluated on every read and by
// ORDER BY, and "PRAGMA trusted_schema = OFF" does not stop printf or
// substr. So the tables that are read are checked first (`tabellePruefen`),
// and every statement on the connection runs under a fixed budget of
// virtual-machine steps and a cap on the length of any text, blob or row.
//
// The object installs the bounds on an open connection and takes them off
// again when it goes; it must therefore go before the connection is closed.
class Fremddatenbank
{
public:
    // The steps all statements of one connection may take together, and how
    // many steps lie between two looks at the budget. Enough for many
    // thousands of rows, far too little for a crafted schema's loops.
    static constexpr qint64 schrittbudget = 400'000'000;
    static constexpr int schritteJeBlick = 10'000;

    // `hoechstlaenge`: the longest text or blob (in bytes) any read may
    // produce; longer values fail their statement with "string or blob too
    // big".
    Fremddatenbank(const QSqlDatabase& db, qint64 hoechstlaenge, qint64 schritte = schrittbudget);
    ~Fremddatenbank();

    Fremddatenbank(const Fremddatenbank&) = delete;
    Fremddatenbank& operator=(const Fremddatenbank&) = delete;

    // Whether the bounds are in force (the connection is an open SQLite one).
    bool aktiv() const { return handle != nullptr; }
    // Whether a statement was stopped because the budget was used up; every
    // statement after that is stopped too.
    bool erschoepft() const { return gestoppt; }

    // Empty when `tabelle` is a plain stored table whose columns are all
    // stored ones; otherwise the German reason to refuse the file. A table
    // that does not exist, or whose description cannot be read, passes: the
    // caller decides what a missing or damaged table means.
    static QString tabellePruefen(const QSqlDatabase& db, const QString& tabelle);
    // The text for a file whose reading ran out of budget.
    static QString erschoepftText();
    // The refusal of a table that is virtual or has computed columns, in
    // words for the operator.
    static QString ungewoehnlichText(const QString& tabelle);
    // Empty when the failure `fehler` of a statement on this connection is
    // an ordinary one; the refusal text when a bound stopped it (budget used
    // up, or a value or row longer than allowed).
    QString ablehnung(const QSqlError& fehler) const;

private:
    static int fortschritt(void* selbst);

    sqlite3* handle = nullptr;
    qint64 laenge = 0;
    qint64 restBlicke = 0;
    bool gestoppt = false;
};
