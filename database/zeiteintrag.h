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
