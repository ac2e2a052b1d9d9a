#pragma once

#include <QString>

// One song of a songbook. The number is only shown and sorted by, never a key.
struct LiedInfo
{
    int id = -1;
    int nummer = -1; // -1: none
    QString titel;
    QString autorText;
    QString autorMusik;
    QString tonart;
    QString kategorie;
    QString urheberrecht; // rights line, trimmed; empty: none
    int reihenfolgeIndex = 0; // position of the song in its book
};
