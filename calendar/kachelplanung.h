#pragma once

#include "calendar/kachelplan.h"
#include "database/kalenderereignisinfo.h"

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
// while a tile fits. Where a day tile of the set number of appointments
// does not fit at the calendar size, the day tiles hold fewer each: the
// largest number at which one fits at that size, found by halving, so that
// further days find room beside and below it; the others are named in the
// tile's last line. Only where not even one appointment a tile fits at the
// calendar size, the tiles grow smaller: to the largest size at which a
// tile of one appointment fits, holding there as many as fit.
class Kachelplanung
{
public:
    static Kachelplan planen(const QList<KalenderEreignisInfo>& ereignisse, const KachelVorgaben& vorgaben);

    // The largest size from 8 to 200 px at which, bold in `familie`, every
    // title fits two lines of `breite` and every word of it one line; 8
    // when none does.
    static int titelGroesse(const QStringList& titel, int breite, const QString& familie);
};
