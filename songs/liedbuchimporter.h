#pragma once

#include "database/liedabschnittinfo.h"

#include <QList>
#include <QString>

class Database;

// Reads songs into their stored form. A song is edited and exchanged as one
// plain text: blocks separated by an empty line, each optionally opened by a
// label line ("Vers 1", "Refrain", "x2").
//
// An object reads one songbook file (the system's own ".lumenviasongbook" or
// a plain ".sps") into a new songbook; made on the stack for one call.
class Liedbuchimporter
{
public:
    explicit Liedbuchimporter(Database* datenbank);

    // The new songbook's id, or -1 with the reason and nothing stored. An id
    // with a non-empty error text is an import with restrictions: the
    // songbook exists, but its songs could not all be read or stored. The
    // file is opened read-only and never changed. A failed write of the
    // catalogue comes with SQLite's result code where `fehler` is a
    // Fehlschlag (Fehlschlag::code), a file that cannot be read without one.
    int importieren(const QString& pfad, QString* fehler = nullptr);

    // One section per non-blank block, numbered 0, 1, 2, ... in text order,
    // ids -1. Never fails; a blank text gives an empty list. Unlabelled
    // blocks stay sections of their own: joining them is the play order's job.
    static QList<LiedAbschnittInfo> songTextParsen(const QString& text);

    // Whether one line names a section (label word with optional number and
    // colon, or a repeat mark such as "x2"); at most 20 characters trimmed.
    static bool istAbschnittsLabel(const QString& zeile);

private:
    Database* datenbank;
};
