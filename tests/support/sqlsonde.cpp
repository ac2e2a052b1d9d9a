/*
 * Opens its own SQLite connection for the object's lifetime and runs each statement in a fresh
 * query on it; failed reads come back as an invalid value or an empty list.
 */
#include "support/sqlsonde.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

SqlSonde::SqlSonde(const QString& pfad)
    : name(QStringLiteral("sonde-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // Each object needs a name of its own, because addDatabase() replaces an existing connection
    // of the same name.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(pfad);
    if (!db.open())
        qWarning("SqlSonde: %s", qPrintable(db.lastError().text()));
}

SqlSonde::~SqlSonde()
{
    db.close();
    // removeDatabase() wants no handle left on the connection, so the member is emptied first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool SqlSonde::ausfuehren(const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    qWarning("SqlSonde: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

QVariant SqlSonde::wert(const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql) && q.next())
        return q.value(0);
    return QVariant();
}

QStringList SqlSonde::liste(const QString& sql)
{
    QStringList werte;
    QSqlQuery q(db);
    if (!q.exec(sql))
        return werte;
    while (q.next())
        werte << q.value(0).toString();
    return werte;
}

QStringList SqlSonde::spalten(const QString& tabelle)
{
    QStringList namen;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(:t) ORDER BY cid"));
    q.bindValue(QStringLiteral(":t"), tabelle);
    if (q.exec())
        while (q.next())
            namen << q.value(0).toString();
    return namen;
}
