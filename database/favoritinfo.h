#pragma once

#include <QString>

// One favourite folder of the file-system browser. Its place in the list is
// carried by the order of the loaded list, not by the record.
struct FavoritInfo
{
    int id = -1;
    QString pfad;                 // exact text: case and separators count
};
