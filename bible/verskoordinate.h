#pragma once

// A verse position. Held by a verse selection it is a position in the stored
// numbering of the selection's first translation; handed to a look-up that is
// not direct it is a position in the standard numbering.
struct VersKoordinate
{
    int buchnummer = 0;  // standard book number 1-66
    int kapitelnummer = 0;
    int versnummer = 0;

    friend bool operator==(const VersKoordinate& a, const VersKoordinate& b)
    {
        return a.buchnummer == b.buchnummer && a.kapitelnummer == b.kapitelnummer && a.versnummer == b.versnummer;
    }
};
