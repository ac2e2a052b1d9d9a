#pragma once

#include <QString>

// One watched library folder: the library sync looks in it for new media
// files while it is active.
struct BibliotheksQuelle
{
    int id = -1;
    QString pfad;                 // stored trimmed, otherwise as entered
    bool aktiv = true;
};
