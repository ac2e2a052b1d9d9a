#pragma once

#include <QString>

// One stored playlist with its playback options. The own background and the
// creation time are read and written by operations of their own.
struct PlaylistInfo
{
    int id = -1;
    QString name;
    bool loop = false;                   // start again after the last entry
    bool automatischeWiedergabe = false; // advance at the natural end of an entry
    QString zeitfensterStart;            // "HH:mm"; empty: none
    QString zeitfensterEnde;             // "HH:mm"; empty: none
    bool zeitfensterAutomatik = false;
};
