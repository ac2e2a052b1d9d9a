#pragma once

#include "calendar/kacheleinheiten.h"

#include <QList>
#include <QString>

class Kachelmass;
class Zeilenmass;

// A tile height and how many tiles of each group fit with it.
struct Rasterplanung
{
    int kachel = 0;
    QList<int> anzahlen;

    int summe() const;
};

// The grid of the tiles: how many tiles of each group fit below each other
// at a tile height, and the tile height that shows the most tiles, each
// with its least lines, and then lets their texts grow as far as the room
// allows. All tiles of the grid share one height.
class Kachelraster
{
public:
    Kachelraster(const QList<Kachelgruppenfolge>& gruppen, int spalten, bool ueberschriften,
                 const QString& allgemeineFamilie, Kachelmass& mass, Zeilenmass& zeilen);

    // How many tiles of each group fit into `verfuegbar` at tile height
    // `kachel`. The first group that does not fit whole is cut and the
    // groups after it are left out; when not all tiles fit, the line for
    // the rest under the grid takes its room first.
    QList<int> anzahlen(int titelPx, int kachel, int verfuegbar);
    // The tiles shown with these numbers per group.
    QList<int> gezeigt(const QList<int>& anzahlen) const;
    Rasterplanung planen(int titelPx, int verfuegbar);

    // Height of a group heading with the spacing under it, and of the line
    // under the grid with the spacing above it; 0 where there is none.
    int ueberschriftHoehe(int titelPx);
    int weitereHoehe(int titelPx);
    static int weitereAbstand(int titelPx) { return titelPx <= 17 ? 8 : titelPx / 2; }
    static constexpr int luecke = 24; // between tiles, rows and groups

private:
    QList<int> anzahlenIn(int titelPx, int kachel, int verfuegbar);
    // The least tile height h from `ab` up at which `bedarf(h)`, the height
    // the tiles shown at h ask for, is at most h. The higher the tiles,
    // the fewer are shown and the less they ask, so it is found by halving.
    template <typename Bedarf>
    int kleinsteHoeheAb(int ab, Bedarf bedarf);

    QList<Kachelgruppenfolge> gruppen;
    int spalten = 1;
    int anzahlGesamt = 0;
    bool ueberschriften = false;
    QString allgemeineFamilie;
    Kachelmass& mass;
    Zeilenmass& zeilen;
};
