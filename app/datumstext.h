#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class QDateTime;

// Dates as the reader of a language writes them, taken from the locale's
// own patterns: "20.12.2026" in German, "12/20/2026" in English. Stored
// values and file names keep their fixed patterns; only what the operator
// or the congregation reads goes through here.
class Datumstext
{
public:
    Datumstext() = delete;

    // The short numeric date, the year always with four digits.
    static QString datum(const QDate& tag, const QLocale& sprache = QLocale());
    // Day and month of the short date, without the year ("20.12.", "12/20").
    static QString tagMonat(const QDate& tag, const QLocale& sprache = QLocale());
    // Day, abbreviated month name and year ("20. Dez. 2026", "Dec 20, 2026").
    static QString mitMonatsname(const QDate& tag, const QLocale& sprache = QLocale());
    // Day and abbreviated month name ("20. Dez.", "Dec 20").
    static QString tagMonatsname(const QDate& tag, const QLocale& sprache = QLocale());
    // Weekday, day and month name, without the year ("Sonntag, 20. Dezember",
    // "Sunday, December 20").
    static QString wochentagTagMonat(const QDate& tag, const QLocale& sprache = QLocale());
    // The date and the time of day, "20.12.2026, 18:30".
    static QString datumUhrzeit(const QDateTime& zeit, const QLocale& sprache = QLocale());

    // The patterns behind the texts above, for widgets that take a pattern.
    static QString musterDatum(const QLocale& sprache);
    static QString musterTagMonat(const QLocale& sprache);
    static QString musterMitMonatsname(const QLocale& sprache);
    static QString musterTagMonatsname(const QLocale& sprache);
    static QString musterWochentagTagMonat(const QLocale& sprache);
};
