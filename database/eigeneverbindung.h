#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// A connection of its own to a file other than the catalogue's (a damaged
// file, a backup, a scratch copy), under a unique name, closed and removed
// with the object.
class EigeneVerbindung
{
public:
    EigeneVerbindung(const QString& datenbankname, const QString& optionen = QString());
    ~EigeneVerbindung();
    EigeneVerbindung(const EigeneVerbindung&) = delete;
    EigeneVerbindung& operator=(const EigeneVerbindung&) = delete;

    // The file as an SQLite URI (for "QSQLITE_OPEN_URI"), read-only when
    // asked: nothing is ever written to it then, not even a journal.
    static QString uri(const QString& pfad, bool nurLesen);

    QSqlDatabase db() const;
    bool offen() const { return !fehler.isValid(); }

    QSqlError fehler;

private:
    QString name;
};
