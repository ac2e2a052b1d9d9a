#pragma once

#include <QMetaType>
#include <QString>
#include <QTime>

// The kind of a time entry; stored as text in the column `art`.
enum class Zeitbetriebsart : int {
    BisUhrzeit = 0, // count down to a clock time ("bis_uhrzeit")
    Dauer = 1,      // count down a duration ("dauer", the default)
    Uhr = 2,        // show the clock ("uhr")
    Stoppuhr = 3,   // stopwatch ("stoppuhr")
};
Q_DECLARE_METATYPE(Zeitbetriebsart)

// The words for the kinds, as stored and as written into playlist files; an
// unknown word (also in another case) is a duration.
inline QString zeitbetriebsartWort(Zeitbetriebsart art)
{
    switch (art) {
    case Zeitbetriebsart::BisUhrzeit:
        return QStringLiteral("bis_uhrzeit");
    case Zeitbetriebsart::Uhr:
        return QStringLiteral("uhr");
    case Zeitbetriebsart::Stoppuhr:
        return QStringLiteral("stoppuhr");
    case Zeitbetriebsart::Dauer:
        break;
    }
    return QStringLiteral("dauer");
}

inline Zeitbetriebsart zeitbetriebsartAusWort(const QString& wort)
{
    if (wort == QLatin1String("bis_uhrzeit"))
        return Zeitbetriebsart::BisUhrzeit;
    if (wort == QLatin1String("uhr"))
        return Zeitbetriebsart::Uhr;
    if (wort == QLatin1String("stoppuhr"))
        return Zeitbetriebsart::Stoppuhr;
    return Zeitbetriebsart::Dauer;
}

// The stored definition of one countdown-type playlist item. Its running
// state (start, remaining time, pause) belongs to the running program and is
// never stored.
struct Zeiteintrag
{
    int id = -1; // -1 = no entry
    QString titel;
    Zeitbetriebsart art = Zeitbetriebsart::Dauer;
    QTime zieluhrzeit;        // only for BisUhrzeit; invalid = not set yet
    int dauerSekunden = 300;  // only for Dauer
    QString begleittext;      // shown above the number
    QString textBeiNull;      // shown instead of the number at zero; empty = go on below zero
    bool tonAktiv = true;
    bool negativWeiterzaehlen = true;
    bool sekundenAnzeigen = true; // only for Uhr
};
Q_DECLARE_METATYPE(Zeiteintrag)
