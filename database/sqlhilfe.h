#pragma once

#include "app/fehlertext.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Small shared steps of the Database families: every method reports a
// failure through an optional error-text pointer.

// Executes a prepared query; on failure its error text goes to `fehler`.
inline bool ausfuehren(QSqlQuery& q, QString* fehler)
{
    if (q.exec())
        return true;
    fehlerSetzen(fehler, q.lastError().text());
    return false;
}
