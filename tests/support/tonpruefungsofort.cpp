#include "support/tonpruefungsofort.h"

#include "output/tonpruefung.h"

void tonpruefungSofort()
{
    Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; });
}
