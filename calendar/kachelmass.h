#pragma once

#include "calendar/kacheleinheiten.h"
#include "calendar/kachelplan.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Zeilenmass;

// The families and the time-line look of the tiles.
struct Kachelfamilien
{
    QString allgemein;
    QString titel;
    QString text;
    QString zeit;
    QString zeitStufe;
    bool zeitKursiv = false;
};

// The sizes that follow from a title size.
struct Kachelgroessen
{
    int titelPx = 0;
    int zeitPx = 0;
    int textPx = 0;
    int kopfPx = 0;
    int abstand = 0;
    QFont zeit;
    QFont titel;
    QFont kopf;
    QFont text;
};

// How many lines each title and description of a tile gets, and the tile's
// height with them.
struct Zeilenzuteilung
{
    QList<int> titel;
    QList<int> beschreibung;
    int hoehe = 0;
};

// The measures of the tiles of one overview at any title size: every text
// broken to the column width, the least and the full height of a tile, and
// the lines its titles and descriptions get in a tile of a given height.
// A tile's texts are broken only when a size asks for that tile.
class Kachelmass
{
public:
    Kachelmass(const QList<Kachelinhalt>& inhalte, const QList<Kacheleinheit>& einheiten,
               const Kachelfamilien& familien, int innen, int breite, Zeilenmass& mass,
               const std::function<QString(int)>& weitereTermine);

    static Kachelgroessen groessen(const Kachelfamilien& familien, int titelPx);
    Kachelgroessen groessenBei(int titelPx);

    // A tile with one time line and one title line.
    int leereHoehe(int titelPx);
    // At most the least height of the tile; needs no breaking.
    int untereSchranke(int titelPx, int nummer);
    // Titles with at most two lines, descriptions with at most one.
    int kleinsteHoehe(int titelPx, int nummer);
    // Every line of every text.
    int volleHoehe(int titelPx, int nummer);
    // The lines each title and description gets in a tile of height
    // `hoehe` (any height below the least gives the least): titles first,
    // in order, then descriptions, one line at a time while it still fits.
    // Time lines, day headings, places and the tile's last line are whole.
    Zeilenzuteilung zuteilen(int titelPx, int nummer, int hoehe);
    // The tile's text blocks with these lines, stacked from the top inside
    // the inner spacing.
    QList<Kachelzeile> zeilen(int titelPx, int nummer, int hoehe);

    int spaltenbreite() const { return breite; }
    int innenabstand() const { return innen; }
    const QList<Kacheleinheit>& einheiten() const { return einheitenListe; }

private:
    struct Termin
    {
        QStringList zeit;
        QStringList titel;
        QStringList ort;
        QStringList beschreibung;
    };
    struct Umfang
    {
        bool gebrochen = false;
        QStringList kopf;
        QList<Termin> termine;
        QStringList rest;
    };

    const Umfang& umfang(int titelPx, int nummer);
    int schrankeMessen(int titelPx, int nummer);
    int& gemerkt(QHash<int, QList<int>>& speicher, int titelPx, int nummer);
    int hoeheMit(const Kachelgroessen& g, const Umfang& u, const QList<int>& titel, const QList<int>& beschreibung);

    const QList<Kachelinhalt>& inhalte;
    QList<Kacheleinheit> einheitenListe;
    Kachelfamilien familien;
    int innen = 0;
    int breite = 0;
    Zeilenmass& mass;
    std::function<QString(int)> weitereTermine;
    QHash<int, Kachelgroessen> groessenSpeicher;
    QHash<int, QList<Umfang>> umfaenge;
    // Per title size and tile; -1 where not yet measured.
    QHash<int, QList<int>> schranken;
    QHash<int, QList<int>> kleinste;
};
