#include "database/database.h"

// The step-wise migration pass brings older database files up to the current
// schema. It has no steps yet; a pass without steps succeeds.
bool Database::migrationenAnwenden(QString* fehler)
{
    Q_UNUSED(fehler);
    return true;
}
