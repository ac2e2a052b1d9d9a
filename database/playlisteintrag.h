#pragma once

#include "media/medientyp.h"

#include <QString>

// One row of a playlist together with the display data of its media object,
// copied at loading time. The media fields are a snapshot: nothing writes them
// back, and an outline row (kind "trennlinie" or "platzhalter") has none.
struct PlaylistEintrag
{
    int id = -1;
    int playlistId = -1;
    int medienobjektId = -1;             // -1 for outline rows
    int position = 0;                    // orders the rows; gaps are allowed
    double anzeigedauerSekunden = 0;     // 0 or less: until stopped by hand
    QString uebergangseffekt = QStringLiteral("cut");
    QString eintragsart = QStringLiteral("medium");
    QString beschriftung;                // free text of a placeholder
    QString eigenerName;                 // replaces the title in lists only
    QString notiz;
    QString textfarbe;                   // colour key of a placeholder; empty: usual colour

    // Copies of the media object's columns.
    int versauswahlId = -1;
    QString titel;
    Medientyp medientyp = Medientyp::Unbekannt;
    QString thumbnailPfad;
    QString dateipfad;
    double dauerSekunden = 0;            // natural length of the media object
    int dokumentSeitenanzahl = 1;        // pages of a document, at least 1

    // The own name when it holds more than white space, else the title.
    QString angezeigterName() const
    {
        return eigenerName.trimmed().isEmpty() ? titel : eigenerName;
    }
};
