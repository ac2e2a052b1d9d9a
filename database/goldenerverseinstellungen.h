#pragma once

#include <QString>

// The learning settings of one verse selection that is learnt as a memory
// verse. A default record is "not a memory verse".
struct GoldenerVersEinstellungen
{
    bool istGoldenerVers = false;
    QString lernmodus = QStringLiteral("zufaellig"); // "zufaellig", "von_hinten" or "von_vorn", passed through
    int lernstufe = 3;                              // final learning step, 1 to 5
    bool anfangsbuchstaben = true;                  // hidden words keep their first letter
    int sammlungId = -1;                            // -1: in no collection
    bool referenzMitlernen = false;                 // the reference is hidden step by step too
};
