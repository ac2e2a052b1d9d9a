#pragma once

#include "app/fehlertext.h"
#include "database/sqlitefehler.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Small shared steps of the Database families: every method reports a
// failure through an optional error-text pointer, and the failing
// statement's kind stays with its connection (Sqlitefehler::merken), so
// that whoever reports the failure can tell a full disk by SQLite's code.

// After a failed statement of `q`: keeps its kind and gives its text to
// `fehler`.
inline void abfragefehler(const QSqlQuery& q, QString* fehler)
{
    Sqlitefehler::merken(q.lastError(), q.driver());
    fehlerSetzen(fehler, q.lastError().text());
}

// Executes a prepared query; on failure its error text goes to `fehler`.
inline bool ausfuehren(QSqlQuery& q, QString* fehler)
{
    if (q.exec())
        return true;
    abfragefehler(q, fehler);
    return false;
}
