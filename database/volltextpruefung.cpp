/*
 * Lists the FTS5 tables of a catalogue and sorts the result of their integrity check into sound,
 * damaged or not checked. pruefen opens a transaction of its own, so it has to be called outside
 * one: SQLite refuses a nested BEGIN, and the answer is then Offen.
 */
#include "database/volltextpruefung.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

bool istSchaden(const QSqlError& fehler)
{
    bool zahl = false;
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, becomes 11, which is
    // SQLITE_CORRUPT.
    const int code = fehler.nativeErrorCode().toInt(&zahl) & 0xff;
    return zahl && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

} // namespace

QStringList Volltextpruefung::tabellen(QSqlDatabase& db)
{
    QStringList namen;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE "
                              "'CREATE VIRTUAL TABLE%USING fts5%'"))) {
        while (q.next())
            namen << q.value(0).toString();
    }
    return namen;
}

QString Volltextpruefung::bezeichner(const QString& tabelle)
{
    return QLatin1Char('"') + QString(tabelle).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

Volltextpruefung::Urteil Volltextpruefung::pruefen(QSqlDatabase& db, const QString& tabelle, QString* meldung)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN"))) {
        if (meldung)
            *meldung = q.lastError().databaseText();
        return Urteil::Offen;
    }
    const QString name = bezeichner(tabelle);
    Urteil urteil = Urteil::Heil;
    if (!q.exec(QStringLiteral("INSERT INTO %1(%1, rank) VALUES ('integrity-check', 1)").arg(name))) {
        // The error is read here because `q` is finished before the rollback.
        urteil = istSchaden(q.lastError()) ? Urteil::Beschaedigt : Urteil::Offen;
        if (meldung)
            *meldung = q.lastError().databaseText();
    }
    q.finish();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return urteil;
}
