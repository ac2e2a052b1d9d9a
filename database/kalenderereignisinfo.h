#pragma once

#include <QDateTime>
#include <QString>

// One appointment row. Own appointments leave `externeUid` and
// `externeQuelle` empty; imported ones carry both, and imports match rows only
// through that pair.
struct KalenderEreignisInfo
{
    int id = -1; // -1 = no appointment
    QString titel;
    QDateTime startZeitpunkt;
    QDateTime endeZeitpunkt;
    QString ort;
    QString beschreibung; // several lines allowed
    QString kategorie;
    QString externeUid;   // UID in the calendar file it came from
    QString externeQuelle; // identifier of the delivering system
    QString serieKennung; // equal for every appointment of one series
    QString serieMuster;  // display text of the repetition; its clock time is local
    QDateTime erstellungsdatum; // set by the database on insert, never written
};
