#pragma once

#include <QDateTime>
#include <QString>

// The short time line on top of an appointment tile: a single date with its
// clock time, or the repetition of a series.
class KalenderSerie
{
public:
    // "SO 06.09. · 10:30"; empty for an invalid date-time. An empty language
    // uses the default locale.
    static QString ausZeitpunkt(const QDateTime& zeitpunkt, const QString& sprache, bool monatKuerzel);
    // "woechentlich/so/10:30" gives "SO · 10:30", "monatlich/5/18:00"
    // "5. · 18:00", "jaehrlich/…/…" its value and time; anything else an
    // empty text, so that the tile falls back to the date.
    static QString ausMuster(const QString& muster);
    // Whether an occurrence at `zeitpunkt` keeps to the pattern: false when
    // its clock time, weekday (weekly), day of the month (monthly) or day and
    // month (yearly) differ from what the pattern says. A part the pattern
    // does not state readably is not held against the occurrence.
    static bool passtZu(const QString& muster, const QDateTime& zeitpunkt);
};
