/*
 * Holds the rules for showing the standard state or a document and for turning its pages one at a
 * time.
 */
#include "output/projektorzustand.h"

void Projektorzustand::standardzustandZeigen(bool mitHintergrundbild)
{
    standard = true;
    hintergrundbild = mitHintergrundbild;
}

void Projektorzustand::dokumentZeigen(const QString& pdfDatei, const QString& quellDatei, int seiten)
{
    if (seiten < 1) {
        dokument = false;
        return;
    }
    dokument = true;
    pdf = pdfDatei;
    quelle = quellDatei;
    seite = 0;
    seitenzahl = seiten;
}

bool Projektorzustand::dokumentBlaettern(int richtung)
{
    if (!dokumentMehrseitig() || richtung == 0)
        return false;
    // Just the sign of `richtung` counts: +5 on page 0 of 3 leads to page 1.
    const int ziel = seite + (richtung > 0 ? 1 : -1);
    if (ziel < 0 || ziel >= seitenzahl)
        return false;
    seite = ziel;
    return true;
}
