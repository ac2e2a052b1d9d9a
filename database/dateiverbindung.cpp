/*
 * Opens the file by URI, a form SQLite accepts through QSQLITE_OPEN_URI.
 */
#include "database/dateiverbindung.h"

Dateiverbindung::Dateiverbindung(const QString& pfad, bool nurLesen)
    : EigeneVerbindung(uri(pfad, nurLesen), QStringLiteral("QSQLITE_OPEN_URI"))
{
}
