#pragma once

#include "app/katalogoeffnung/rohkopie.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "database/database.h"
#include "database/sqlitefehler.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// How the start opens the catalogue, in one place and in its one order:
// what lies beside it is read and, where SQLite would read it, copied
// together with the catalogue into the raw copy and tried there by SQLite
// itself; what is not the catalogue's own, or what SQLite would make worse,
// is set aside; the backup of this start is written; the catalogue is
// opened (SQLite rolls back or takes over what stayed) and checked; a
// damaged or emptied one is offered its rescue; then the backups are
// pruned. The start sequence only shows the result: what happened is
// handed over as facts (which file, why, where it lies now); the words the
// operator reads are the start's.
class Katalogoeffnung
{
public:
    Katalogoeffnung() = delete;

    // How the opening ended.
    enum class Ausgang {
        Offen,       // the catalogue is open; the start goes on
        Angehalten,  // stopped before the catalogue was opened: something beside it could not be handled
        NichtOffen,  // SQLite did not open the catalogue (`fehler`, `art`)
        Beendet,     // the operator ended the start at the question about the catalogue (`exitCode`)
    };

    struct Ergebnis
    {
        Ausgang ausgang = Ausgang::NichtOffen;
        std::optional<Database> datenbank; // the catalogue, open when `offen`
        bool offen = false;
        QString fehler;                    // why it did not open (the driver's words)
        Sqlitefehler::Art art = Sqlitefehler::Art::Keiner;
        QString befund;                    // SQLite's quick check of the open catalogue ("ok" when sound)
        bool gefragt = false;              // the operator was asked about the damage: no further box about it
        int exitCode = 1;                  // the start's exit code when `Beendet`
        // What lay beside the catalogue and what became of it: the raw copy,
        // what was set aside and why, what SQLite applied, and why the start
        // stopped when `Angehalten`.
        Rohkopie::Ergebnis begleitdateien;
        Rueckholung::Scheitern scheitern;  // the restore the operator chose failed (`Beendet`)
        Startsicherung::Ausfall ohneSicherung; // why this start made no backup, where the operator must know
        QString sicherungsordner;          // the folder of the backups
        QStringList zukunftsnamen;         // backups named after now, told once (file names)
    };

    // Opens the catalogue at `datenbankpfad` in the data folder `datenordner`
    // for a start at `startzeit`. `fragen` answers the question about a
    // damaged or emptied catalogue; without it, nobody is asked.
    static void oeffnen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& startzeit,
                        const Rueckholung::Frage& fragen, Ergebnis& ergebnis);
};
