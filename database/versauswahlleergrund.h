#pragma once

#include <QString>

// Why a verse selection shows no text.
//   0 at least one position has text in at least one linked translation
//   1 no selection id above 0, or no positions
//   2 no translation linked, and a parked link tells which one was deleted
//     (`name`: its title, else its abbreviation)
//   3 no translation linked and nothing parked
//   4 no text, and some position was withheld by a lock or by a numbering
//     that cannot be converted
//   5 no text, and nothing was withheld
struct VersauswahlLeerGrund
{
    int grund = 1;
    QString name;
};
