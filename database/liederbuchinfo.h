#pragma once

#include <QString>

// One songbook. The source path and the creation time stay in the table.
struct LiederbuchInfo
{
    int id = -1;
    QString titel;
    QString info;
    bool manuellErstellt = false;
    QString sprache; // language of the section labels: "", "de", "ru" or "gemischt"
};
