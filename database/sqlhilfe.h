#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Small shared steps of the Database families: every method reports a
// failure through an optional error-text pointer.

inline void fehlerSetzen(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
}

// Executes a prepared query; on failure its error text goes to `fehler`.
inline bool ausfuehren(QSqlQuery& q, QString* fehler)
{
    if (q.exec())
        return true;
    fehlerSetzen(fehler, q.lastError().text());
    return false;
}
