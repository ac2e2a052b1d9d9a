#pragma once

#include <QList>

// One chapter of a translation's structure. Read from storage, `versanzahl`
// is the highest verse number stored in the chapter.
struct Kapitelumfang
{
    int buch = 0;       // standard book number 1-66
    int kapitel = 0;
    int versanzahl = 0;

    friend bool operator==(const Kapitelumfang& a, const Kapitelumfang& b)
    {
        return a.buch == b.buch && a.kapitel == b.kapitel && a.versanzahl == b.versanzahl;
    }
};

// How a translation counts chapters and verses; stored as "standard" or
// "englisch" with the translation.
enum class Zaehlung {
    Standard = 0,
    Englisch = 1,
};
