#pragma once

#include "database/kalenderereignisinfo.h"
#include "output/kachelplan.h"

#include <QList>
#include <QString>
#include <QStringList>

// Lays out the appointment overview as tiles: which tiles are shown in how
// many columns, at which sizes, with which lines where, and what the line
// under the grid says. A pure function of the appointments, the settings
// and the page size; the output window only draws the plan.
//
// The sizes are chosen so that as many appointments as possible are on
// screen, and then as large as possible, never below the calendar size
// while a tile fits. Where not even one day tile fits at the smallest size,
// the day tiles hold fewer appointments each: the largest number at which
// one fits, found by halving, and the others are named in the tile's last
// line.
class Kachelplanung
{
public:
    static Kachelplan planen(const QList<KalenderEreignisInfo>& ereignisse, const KachelVorgaben& vorgaben);

    // The largest size from 8 to 200 px at which, bold in `familie`, every
    // title fits two lines of `breite` and every word of it one line; 8
    // when none does.
    static int titelGroesse(const QStringList& titel, int breite, const QString& familie);
};
