#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// A second, independent connection to a database file, so tests can look at
// and prepare stored rows without going through the code under test.
class SqlSonde
{
public:
    explicit SqlSonde(const QString& pfad);
    ~SqlSonde();

    SqlSonde(const SqlSonde&) = delete;
    SqlSonde& operator=(const SqlSonde&) = delete;

    // Runs one statement; fails the calling test through QTest when it fails.
    bool ausfuehren(const QString& sql);
    // First column of the first row, or an invalid QVariant.
    QVariant wert(const QString& sql);
    // First column of every row, as text.
    QStringList liste(const QString& sql);
    // Column names of a table in their stored order.
    QStringList spalten(const QString& tabelle);

    QSqlDatabase& verbindung() { return db; }

private:
    QString name;
    QSqlDatabase db;
};
