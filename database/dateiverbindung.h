#pragma once

#include "database/eigeneverbindung.h"

#include <QString>

// A connection of the rescue to one file (the damaged catalogue, a backup,
// the copy being built) through an SQLite URI: read-only where asked, so
// that nothing is ever written to a damaged file or a backup, not even a
// rolled-back journal.
class Dateiverbindung : public EigeneVerbindung
{
public:
    Dateiverbindung(const QString& pfad, bool nurLesen);
};
