#pragma once

#include <QDateTime>
#include <QString>

// One VEVENT of a calendar file. Times are local; a fresh record has empty
// texts, invalid times and is not cancelled.
struct IcalTermin
{
    QString uid;          // trimmed
    QDateTime start;      // invalid when missing or unreadable
    QDateTime ende;       // invalid when missing or unreadable
    QString titel;        // SUMMARY, unescaped
    QString ort;          // LOCATION, unescaped
    QString beschreibung; // DESCRIPTION, unescaped, may hold line feeds
    QString kategorie;    // CATEGORIES, unescaped, a list stays one comma-separated text
    QDateTime geaendert;  // LAST-MODIFIED; carried for information only
    bool abgesagt = false; // STATUS is CANCELLED, in any case
    QString serieKennung; // X-SERIE-ID, trimmed: the same for every appointment of a series
    QString serieMuster;  // X-SERIE-MUSTER, trimmed: a display text, its clock time local
};
