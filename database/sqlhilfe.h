#pragma once

#include "app/fehlertext.h"
#include "database/fehlschlag.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Small shared steps of the Database families: every method reports a
// failure through an optional error-text pointer, which keeps the failing
// statement's kind and result code with its text where the caller handed a
// Fehlschlag, so that whoever reports the failure can tell a full disk by
// SQLite's code.

// After a failed statement of `q`: gives its text, kind and code to
// `fehler`.
inline void abfragefehler(const QSqlQuery& q, QString* fehler)
{
    Fehlschlag::ausAbfrage(fehler, q.lastError());
}

// Executes a prepared query; on failure its error text goes to `fehler`.
inline bool ausfuehren(QSqlQuery& q, QString* fehler)
{
    if (q.exec())
        return true;
    abfragefehler(q, fehler);
    return false;
}
