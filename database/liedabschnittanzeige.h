#pragma once

#include <QString>

// One song slide ready for display, as the output window, the playback engine
// and the songbook tab pass it on. Resolved from a song selection it counts
// stored sections and carries neither end mark nor rights line; filled by the
// songbook tab it counts logical sections.
struct LiedAbschnittAnzeige
{
    QString liedTitel;
    QString label;        // empty: none
    QString text;
    int index = 0;        // 0-based position of the section in its song
    int anzahl = 0;       // number of sections of the song
    QString urheberrecht; // rights line; empty unless shown on the last slide
};
