#pragma once

#include "calendar/icaldatei.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Reads calendar files of the export dialect the congregation's
// administration writes: single events with UTC times, no recurrence rules,
// series only as labels, the source, scope and cut-off of the export as
// calendar properties. No state, no database; every failure comes back in
// `IcalDatei::gueltig` and `fehler` or as an invalid time.
class IcalParser
{
public:
    // A file that cannot be opened gives Qt's file error text; anything that
    // does not start like a calendar is refused before the rest is read.
    static IcalDatei ausDateiLesen(const QString& pfad);
    static IcalDatei ausTextLesen(const QString& text);
    // The unfolded, non-empty lines: a line beginning with a blank or a tab
    // continues the one before it, less that first character.
    static QStringList zeilenZusammenfuegen(const QString& text);
    // Backslash-n gives a line feed, a backslash before any other character
    // gives that character; a trailing backslash stays.
    static QString demaskieren(const QString& wert);
    // A time "yyyyMMddTHHmmss" in local time: with "Z" a UTC time, without
    // it a clock reading of this computer's zone, or of `zone` (a TZID,
    // IANA or Windows name) when one is given. Anything else, and a zone
    // that is not known, gives an invalid time.
    static QDateTime zeitstempelLesen(const QString& wert);
    static QDateTime zeitstempelLesen(const QString& wert, const QString& zone);
    // The end of an event that gives a DURATION ("PT1H30M", "P1D", "P2W",
    // "P1DT2H") instead of an end: days and weeks are calendar days, so a
    // day across the switch to summer time ends at the same clock time;
    // hours, minutes and seconds are exact. A negative, empty or unreadable
    // duration gives an invalid time.
    static QDateTime endeAusDauer(const QDateTime& start, const QString& dauer);
};
