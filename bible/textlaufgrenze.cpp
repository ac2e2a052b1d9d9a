/*
 * Passes a source device's bytes through and counts those since the last '<'; lauf carries the
 * count from one read to the next, and once zuLang is set each read fails until zuruecksetzen
 * clears both.
 */
#include "bible/textlaufgrenze.h"

Textlaufgrenze::Textlaufgrenze(QIODevice* quelle, qint64 hoechstens)
    : quelle(quelle)
    , grenze(hoechstens)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool Textlaufgrenze::zuruecksetzen()
{
    lauf = 0;
    zuLang = false;
    close();
    return quelle->seek(0) && open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 Textlaufgrenze::readData(char* daten, qint64 hoechstensLesen)
{
    if (zuLang)
        return -1;
    const qint64 gelesen = quelle->read(daten, hoechstensLesen);
    if (gelesen <= 0)
        return gelesen;
    // Only the bytes after the last '<' of the block continue the run.
    qint64 letzte = gelesen - 1;
    // Ten bytes with the last '<' at index 6 leave a run of 3.
    while (letzte >= 0 && daten[letzte] != '<')
        --letzte;
    if (letzte >= 0)
        lauf = gelesen - 1 - letzte;
    else
        lauf += gelesen;
    if (lauf > grenze) {
        zuLang = true;
        return -1;
    }
    return gelesen;
}
