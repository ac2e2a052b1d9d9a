#pragma once

#include <QString>

// One chapter of a translation that shows no text, because its verses cannot
// be put onto the standard numbering with certainty.
struct Kapitelsperre
{
    int buch = 0;     // standard book number
    int kapitel = 0;  // chapter in the standard numbering
    QString befund;   // the reason, a translated finding
};
