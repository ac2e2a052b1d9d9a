#include "database/schreibmeldung.h"

#include "app/speicherplatz.h"


Schreibmeldung::Schreibmeldung(const QString& datenbankpfad, std::function<bool(const QString&)> vollPruefen,
                               QObject* parent)
    : QObject(parent)
    , pfad(datenbankpfad)
    , vollPruefung(std::move(vollPruefen))
{
}

bool Schreibmeldung::ergebnis(bool geschrieben, const QString& wobei, const QString& fehlertext)
{
    if (geschrieben) {
        fehlschlaege = 0;
        return true;
    }
    bool voll = false;
    const QString meldung = text(wobei, fehlertext, &voll);
    if (++fehlschlaege == 1)
        emit gescheitert(meldung, voll);
    else
        emit erneutGescheitert(meldung, voll, fehlschlaege);
    return false;
}

QString Schreibmeldung::text(const QString& wobei, const QString& fehlertext, bool* voll) const
{
    const QString kopf = tr("Nicht gespeichert: %1").arg(wobei);
    *voll = vollPruefung(fehlertext);
    if (*voll) {
        // The driver's words go to the operations log, the operator gets
        // what to do and which disk to free.
        return kopf + QStringLiteral("\n\n") + Speicherplatz::katalogVollMelden(pfad, wobei, fehlertext);
    }
    if (fehlertext.isEmpty())
        return kopf;
    return kopf + QStringLiteral("\n\n") + fehlertext;
}
