/*
 * Marks the sound check as answered and supplies the helper's build-time path.
 */
#include "support/tonpruefungsofort.h"

#include "output/tonpruefung.h"

void tonpruefungSofort()
{
    Tonpruefung::alsBeantwortetSetzen();
}

QString pruefprogrammPfad()
{
    return QStringLiteral(LUMENVIA_PRUEFPROGRAMM);
}
