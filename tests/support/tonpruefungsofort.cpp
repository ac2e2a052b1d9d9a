#include "support/tonpruefungsofort.h"

#include "output/tonpruefung.h"

void tonpruefungSofort()
{
    Tonpruefung::alsBeantwortetSetzen();
}
