#pragma once

#include <QList>

#include <utility>

// English verses kapitel:vonVers to kapitel:bisVers (bisVers 0: to the last
// verse the translation has there) go to zielKapitel, verse plus versVersatz.
struct Abschnitt
{
    int kapitel = 0;
    int vonVers = 0;
    int bisVers = 0;
    int zielKapitel = 0;
    int versVersatz = 0;
};

// How one book of the English numbering differs from the standard.
struct Buchregel
{
    int buch = 0;
    int kapitelanzahl = 0;  // English chapter count, 0 when it is the standard's
    QList<Abschnitt> abschnitte;
    QList<std::pair<int, int>> luecken;      // standard chapter ends that may stay empty
    QList<std::pair<int, int>> zusatzverse;  // accepted targets beyond the standard count
};
