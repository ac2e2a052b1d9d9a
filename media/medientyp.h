#pragma once

#include <QString>
#include <QStringList>

// The kind of a media object. The numbers are fixed: playlists, settings and
// filters keep and compare them as plain integers.
enum class Medientyp : int {
    Standbild = 0,        // picture file, animated GIF included
    Video = 1,
    Audio = 2,
    Dokument = 3,         // PDF or PowerPoint file
    Webinhalt = 4,
    Text = 5,
    Bibeltext = 6,        // a verse selection
    LiveQuelle = 7,       // a camera source
    Liedtext = 8,         // a song selection
    Vermeldung = 9,       // an announcement
    Kalenderereignis = 10,
    Kalenderauswahl = 11, // several appointments shown as one overview
    Wettbewerb = 12,      // a competition scoreboard
    Zeit = 13,            // countdown, clock or stopwatch
    Unbekannt = 14        // no kind: unrecognised word or unsupported file
};

// Lower-case database word of kinds 0 to 13; empty for any other value, so an
// object without a known kind can never be written to the catalogue.
QString medientypToDb(Medientyp typ);

// Kind whose database word equals `wort` exactly (no trimming, case-sensitive);
// `Medientyp::Unbekannt` for anything else.
Medientyp medientypFromDb(const QString& wort);

// Name of the kind as the operator sees it, through the installed translation.
QString medientypDisplayName(Medientyp typ);

// Kind of a file judged by the suffix of its file name alone (folders in the
// path play no part); `Medientyp::Unbekannt` for an unsupported suffix.
Medientyp medientypFromDateiendung(const QString& pfad);
// The suffixes (lower case, without the dot) that make a file of this kind;
// empty for a kind no file has.
QStringList dateiendungenFuer(Medientyp typ);

// Kinds whose module the operator may switch off.
bool istAusblendbaresModul(Medientyp typ);

// Kinds whose entries only make sense on this machine and are therefore left
// out of a written playlist file.
bool gehoertNichtInDiePlaylistDatei(Medientyp typ);

// Splits a comma-separated keyword text into trimmed keywords, dropping empty
// ones and later duplicates that differ only in letter case.
QStringList schlagwoerterZerlegen(const QString& text);

// Joins keywords with ", " so that `schlagwoerterZerlegen` gives them back.
QString schlagwoerterZusammenfuegen(const QStringList& schlagwoerter);
