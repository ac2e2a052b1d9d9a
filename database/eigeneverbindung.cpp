/*
 * Registers an SQLite connection under a fresh UUID and looks it up again by that name, so the
 * object holds no handle.
 */
#include "database/eigeneverbindung.h"

#include <QUrl>
#include <QUuid>

EigeneVerbindung::EigeneVerbindung(const QString& datenbankname, const QString& optionen)
    : name(QUuid::createUuid().toString(QUuid::WithBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(datenbankname);
    db.setConnectOptions(optionen);
    if (!db.open())
        fehler = db.lastError();
}

EigeneVerbindung::~EigeneVerbindung()
{
    {
        // This handle must go out of scope before removeDatabase, which otherwise finds the
        // connection still in use.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString EigeneVerbindung::uri(const QString& pfad, bool nurLesen)
{
    return QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded) + (nurLesen ? QStringLiteral("?mode=ro") : QString());
}

QSqlDatabase EigeneVerbindung::db() const
{
    return QSqlDatabase::database(name, false);
}
