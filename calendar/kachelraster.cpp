/*
 * Finds one tile height for the whole grid and counts how many tiles of each group fit with it.
 * For a trial height, planen gets the counts from anzahlen, turns them into tile numbers with
 * gezeigt and asks the Kachelmass what height those tiles need. Height and counts depend on each
 * other, because taller tiles push others out, so the height is searched by halving. The
 * Kachelmass and the Zeilenmass are held by reference and must outlive the grid.
 */
#include "calendar/kachelraster.h"

#include "calendar/kachelmass.h"
#include "calendar/zeilenmass.h"

#include <cmath>

int Rasterplanung::summe() const
{
    int s = 0;
    for (int n : anzahlen)
        s += n;
    return s;
}

Kachelraster::Kachelraster(const QList<Kachelgruppenfolge>& gruppen, int spalten, bool ueberschriften,
                           const QString& allgemeineFamilie, Kachelmass& mass, Zeilenmass& zeilen)
    : gruppen(gruppen), spalten(qMax(1, spalten)), ueberschriften(ueberschriften),
      allgemeineFamilie(allgemeineFamilie), mass(mass), zeilen(zeilen)
{
    for (const Kachelgruppenfolge& g : gruppen)
        anzahlGesamt += int(g.einheiten.size());
}

int Kachelraster::ueberschriftHoehe(int titelPx)
{
    if (!ueberschriften)
        return 0;
    const Kachelgroessen g = mass.groessenBei(titelPx);
    return g.abstand + zeilen.hoehe(kachelschrift(allgemeineFamilie, g.kopfPx, true), 1);
}

int Kachelraster::weitereHoehe(int titelPx)
{
    return weitereAbstand(titelPx)
           + zeilen.hoehe(kachelschrift(allgemeineFamilie, mass.groessenBei(titelPx).textPx, false), 1);
}

QList<int> Kachelraster::anzahlenIn(int titelPx, int kachel, int verfuegbar)
{
    QList<int> ergebnis;
    const int kh = ueberschriftHoehe(titelPx);
    int rest = verfuegbar;
    for (int i = 0; i < gruppen.size(); ++i) {
        if (rest < kh + kachel)
            break;
        // A number of rows needs one gap fewer than rows, so one gap is added to the room before
        // dividing: with 500 px, tiles of 100 px and no heading, (500 + 24) / 124 gives 4 rows,
        // which take 472 px.
        const int n = qMin(int(gruppen.at(i).einheiten.size()), spalten * ((rest - kh + luecke) / (kachel + luecke)));
        if (n < 1)
            break;
        ergebnis << n;
        if (n < gruppen.at(i).einheiten.size() || i == gruppen.size() - 1)
            break;
        // A partly filled last row costs as much as a full one. Each row is taken off with a gap,
        // and the last of these separates the next group.
        rest -= kh + int(std::ceil(double(n) / spalten)) * (kachel + luecke);
    }
    return ergebnis;
}

QList<int> Kachelraster::anzahlen(int titelPx, int kachel, int verfuegbar)
{
    QList<int> ergebnis = anzahlenIn(titelPx, kachel, verfuegbar);
    if (Rasterplanung{0, ergebnis}.summe() < anzahlGesamt)
        ergebnis = anzahlenIn(titelPx, kachel, verfuegbar - weitereHoehe(titelPx));
    return ergebnis;
}

QList<int> Kachelraster::gezeigt(const QList<int>& anzahlen) const
{
    QList<int> nummern;
    for (int gi = 0; gi < anzahlen.size(); ++gi) {
        for (int i = 0; i < anzahlen.at(gi); ++i)
            nummern << gruppen.at(gi).einheiten.at(i);
    }
    return nummern;
}

template <typename Bedarf>
int Kachelraster::kleinsteHoeheAb(int ab, Bedarf bedarf)
{
    // What the tiles shown at `ab` ask for is enough: higher tiles are
    // fewer and ask for no more.
    int lo = ab;
    // Where no tile is shown the demand is 0, so such a height passes too: the result alone does
    // not say that a tile fits, the counts do.
    int hi = qMax(ab, bedarf(ab));
    while (lo < hi) {
        const int mitte = lo + (hi - lo) / 2;
        if (bedarf(mitte) <= mitte)
            hi = mitte;
        else
            lo = mitte + 1;
    }
    return lo;
}

Rasterplanung Kachelraster::planen(int titelPx, int verfuegbar)
{
    auto bedarfMit = [&](auto hoehe) {
        // hoehe is copied because the returned lambda outlives the call that received it.
        return [&, hoehe](int kachel) {
            int h = 0;
            for (int nummer : gezeigt(anzahlen(titelPx, kachel, verfuegbar)))
                h = qMax(h, hoehe(nummer));
            return h;
        };
    };
    // The least height found with the cheap bounds of the tiles first: the
    // texts are broken only for the tiles that can still be shown there.
    const int schranke = kleinsteHoeheAb(qMax(1, mass.leereHoehe(titelPx)), bedarfMit([&](int nummer) {
                                             return mass.untereSchranke(titelPx, nummer);
                                         }));
    Rasterplanung p;
    p.kachel = kleinsteHoeheAb(schranke, bedarfMit([&](int nummer) { return mass.kleinsteHoehe(titelPx, nummer); }));
    p.anzahlen = anzahlen(titelPx, p.kachel, verfuegbar);
    // Then the tiles grow to the height their texts ask for, as far as the
    // page lets them without losing a tile.
    const int anzahl = p.summe();
    int oben = p.kachel;
    for (int nummer : gezeigt(p.anzahlen))
        oben = qMax(oben, mass.volleHoehe(titelPx, nummer));
    while (p.kachel < oben) {
        // Rounds up so that every step makes progress: between 60 and 61 it tries 61, where
        // rounding down would try 60 again without end.
        const int mitte = p.kachel + (oben - p.kachel + 1) / 2;
        if (Rasterplanung{0, anzahlen(titelPx, mitte, verfuegbar)}.summe() >= anzahl)
            p.kachel = mitte;
        else
            oben = mitte - 1;
    }
    // The counts taken before belong to the height before growing.
    p.anzahlen = anzahlen(titelPx, p.kachel, verfuegbar);
    return p;
}
