#include "database/schreibmeldung.h"

#include "app/speicherplatz.h"
#include "database/database.h"


Schreibmeldung::Schreibmeldung(Database& datenbank, QObject* parent)
    : QObject(parent)
    , katalog(datenbank)
{
}

bool Schreibmeldung::ergebnis(bool geschrieben, const QString& wobei, const QString& fehlertext)
{
    // Taken also after a success, so that a failure the caller handled
    // itself is never taken for a later one's.
    return ergebnis(geschrieben, wobei, fehlertext, katalog.schreibfehlerartEntnehmen());
}

bool Schreibmeldung::ergebnis(bool geschrieben, const QString& wobei, const QString& fehlertext,
                              Sqlitefehler::Art art)
{
    if (geschrieben) {
        fehlschlaege = 0;
        return true;
    }
    const bool voll = katalog.schreibfehlerVoll(art);
    letzteMeldung = text(wobei, fehlertext, voll);
    if (++fehlschlaege == 1)
        emit gescheitert(letzteMeldung, voll);
    else
        emit erneutGescheitert(letzteMeldung, voll, fehlschlaege);
    return false;
}

QString Schreibmeldung::text(const QString& wobei, const QString& fehlertext, bool voll) const
{
    const QString kopf = tr("Nicht gespeichert: %1").arg(wobei);
    if (voll) {
        // The driver's words go to the operations log, the operator gets
        // what to do and which disk to free.
        return kopf + QStringLiteral("\n\n") + Speicherplatz::katalogVollMelden(katalog.pfad(), wobei, fehlertext);
    }
    if (fehlertext.isEmpty())
        return kopf;
    return kopf + QStringLiteral("\n\n") + fehlertext;
}
