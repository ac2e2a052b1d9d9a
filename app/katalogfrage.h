#pragma once

#include "app/katalogoeffnung/rueckholung.h"

#include <QString>

// The start's boxes about a damaged or emptied catalogue, on the
// operator's screen: the question, and the notice when the restore chosen
// failed. Their words are `Oeffnungsworte`.
class Katalogfrage
{
public:
    Katalogfrage() = delete;

    // Asks with a button that takes what is offered (a backup, the raw
    // copy, this start's rescued copy), one to go on with the catalogue as
    // it is (only while it opens) and "Beenden"; beside them one that shows
    // the rescued copy's lost-and-found. The box fits the operator's screen
    // with its buttons in view. Closing the box ends, which changes nothing.
    static Rueckholung::Antwort fragen(const Rueckholung::Angebot& angebot);

    // The notice after a restore the operator chose failed; the start
    // ends.
    static void scheitern(const Rueckholung::Scheitern& scheitern, const QString& datenbankpfad);
};
