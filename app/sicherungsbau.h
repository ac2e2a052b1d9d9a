#pragma once

#include "database/sqlitefehler.h"

#include <QString>
#include <QStringList>

#include <functional>

// The start's backup is written whole under a working name of the backup
// folder that no backup pattern matches, and only then given its own name:
// a kill at any moment never leaves a half-made file under a backup's name.
// What a kill leaves under a working name is cleared at the next start
// (`Arbeitsreste::sicherungsresteAufraeumen`).
class Sicherungsbau
{
public:
    Sicherungsbau() = delete;

    // The working names in the backup folder: this start's backup, and the
    // copy built from the tables of a damaged catalogue
    // (`Sicherungskopie::ausTabellenBauen`).
    static QStringList arbeitsnamen();

    struct Ergebnis
    {
        QString pfad;        // the backup, empty when none was made
        bool belegt = false; // its name was taken by a backup of the same start number
        QString fehler;      // why SQLite could not write the copy
        Sqlitefehler::Art art = Sqlitefehler::Art::Keiner;
        QString befund;      // SQLite's quick check of `quelle` as the copy read it; empty: none ran
    };

    // Writes the backup of the catalogue `quelle` for the name `ziel`
    // ("vesperon_<yyyyMMdd-HHmmss>.sqlite3"). Where a backup of an earlier
    // start already has that name (the clock showed that time before, as in
    // the hour repeated at the end of daylight saving time), the backup
    // takes the next second whose name is free; where one of the same start
    // number has it (two starts in one second), none is made.
    static Ergebnis schreiben(const QString& quelle, const QString& ziel);

    // For tests: runs once the working copy is whole, before it gets its name.
    static void hakenSetzen(std::function<void()> haken);
};
