#pragma once

#include "database/kalenderanzeigeeinstellungen.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// What the appointment tiles are laid out for: the settings, the fonts and
// the room of the page. Texts that depend on the interface language come in
// ready-made, so that the layout needs no window.
struct KachelVorgaben
{
    KalenderAnzeigeEinstellungen einstellungen;
    // The calendar size: titles never go below it while a tile fits.
    int mindestPx = 24;
    // The general family of the calendar views, already resolved.
    QString schriftart;
    // Language of the day names in day headings and time lines.
    QString sprache = QStringLiteral("de");
    bool kategorienZeigen = false;
    bool ortZeigen = true;
    bool beschreibungZeigen = true;
    int beschreibungMaxZeilen = 3;
    // The tiles' share of the window (width and height).
    QSize textflaeche;
    // The page inside its margins; the plan's rectangles lie on it.
    QSize seite;
    // "… und %1 weitere Termine" for a number of appointments left out.
    std::function<QString(int)> weitereTermine;
    // Heading of the category group of appointments without a category.
    QString ohneKategorie;
};

// A font of the tile view: the family at a pixel size, bold or italic.
QFont kachelschrift(const QString& familie, int px, bool fett, bool kursiv = false);

enum class KachelzeilenArt { Tageskopf, Zeit, Titel, Ort, Beschreibung, Weitere };

// One text block of a tile: its lines joined by line feeds, and where it
// stands inside the tile. Blocks of one tile never overlap.
struct Kachelzeile
{
    KachelzeilenArt art = KachelzeilenArt::Titel;
    QString text;
    QRect rechteck;
};

struct Kachel
{
    // Index of the appointment list's tile (in the order of the list).
    int nummer = 0;
    // On the page, inside its margins.
    QRect rechteck;
    // Appointments inside the tile, and those of its day left out.
    int termine = 0;
    int ausgelassen = 0;
    QList<Kachelzeile> zeilen;
};

struct Kachelgruppe
{
    // Empty when no heading is drawn.
    QString ueberschrift;
    QRect ueberschriftRechteck;
    // In rows of `Kachelplan::spalten`, left to right.
    QList<Kachel> kacheln;
};

// The tile overview, ready to be drawn.
struct Kachelplan
{
    int spalten = 1;
    // Appointments each day tile holds at most.
    int termineJeTag = 0;
    int titelPx = 0;
    int zeitPx = 0;
    int textPx = 0;
    int kopfPx = 0;
    int abstand = 0;
    int innen = 0;
    QSize kachelGroesse;
    QString allgemeineFamilie;
    QString titelFamilie;
    QString textFamilie;
    QString zeitFamilie;
    bool zeitKursiv = false;
    QList<Kachelgruppe> gruppen;
    // The line under the grid for the appointments of the tiles not shown;
    // empty when every tile is.
    QString weitere;
    int weitereAnzahl = 0;
    int weitereAbstand = 0;
    QRect weitereRechteck;

    // The font of a block of the given kind, of a group heading and of the
    // line under the grid.
    QFont schrift(KachelzeilenArt art) const;
    QFont ueberschriftSchrift() const;
    QFont weitereSchrift() const;
    // Appointments inside the tiles shown, and those the last lines of
    // the day tiles shown name.
    int gezeigteTermine() const;
    int inKachelnGenannt() const;
};
