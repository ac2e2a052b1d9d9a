#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class Rettungsquelle;
class Rettungsschema;
class Rettungssicherungen;
class Rettungsziel;

// Every counter of AUTOINCREMENT of the copy at least at the highest id
// the damaged file's counters, the copy's rows (in its tables and its
// lost-and-found) or any backup's rows and counters hold, and any id a row
// still refers to: an id once handed out is never handed out again, so a
// new row never takes over what still points to a lost one.
class Rettungszaehler
{
public:
    Rettungszaehler(Rettungsquelle& quelle, const Rettungsschema& schema, Rettungssicherungen& sicherungen,
                    Rettungsziel& ziel);

    bool setzen();

private:
    void merken(const QString& tabelle, qint64 wert);
    // The highest row id of every table of AUTOINCREMENT in `db`.
    void zeilenMerken(const QSqlDatabase& db);
    // An id another table of `db` still refers to (a section whose song was
    // lost) is in use, too: a new row with it would take over what refers
    // to it.
    void verweiseMerken(const QSqlDatabase& db);
    bool schreiben();

    Rettungsquelle& quelle;
    const Rettungsschema& schema;
    Rettungssicherungen& sicherungen;
    Rettungsziel& ziel;
    QStringList tabellen;
    QHash<QString, qint64> hoechste;
};
