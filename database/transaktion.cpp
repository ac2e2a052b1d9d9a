/*
 * Ties a transaction to an object's lifetime through the flag `offen`.
 */
#include "database/transaktion.h"

#include "database/database.h"

Transaktion::Transaktion(Database& datenbank, QString* fehler)
    : db(datenbank)
    , offen(datenbank.transaktionStarten(fehler))
{
}

Transaktion::~Transaktion()
{
    if (offen)
        db.transaktionZurueckrollen();
}

bool Transaktion::commit(QString* fehler)
{
    if (!offen)
        return false;
    // Cleared before the attempt, so the destructor does not roll back again after a failed
    // commit.
    offen = false;
    if (db.transaktionCommiten(fehler))
        return true;
    db.transaktionZurueckrollen();
    return false;
}
