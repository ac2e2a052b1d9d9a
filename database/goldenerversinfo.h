#pragma once

#include "database/goldenerverseinstellungen.h"

#include <QString>

// One row of the memory-verse list: the verse selection, the media object
// that shows it and that object's title. The list does not read
// `referenzMitlernen`; it always says false here.
struct GoldenerVersInfo
{
    int versauswahlId = -1;
    int medienobjektId = -1; // -1: the selection has no media object
    QString titel;           // empty without a media object
    GoldenerVersEinstellungen einstellungen;
};
