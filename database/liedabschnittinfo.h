#pragma once

#include <QString>

// One stored section of a song: one screen page, optionally opened by a
// label such as "Vers 1". A section without label continues the one before
// it when the play order is built.
struct LiedAbschnittInfo
{
    int id = -1;         // -1 while not stored
    int reihenfolge = 0; // position within the song, 0, 1, 2, ... without gaps
    QString label;       // empty: none
    QString text;
};
