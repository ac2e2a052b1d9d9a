#pragma once

#include "database/database.h"
#include "database/sqlitefehler.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;

// How the start opens the catalogue, in one place and in its one order:
// what lies beside it is read and, where SQLite would read it, copied
// together with the catalogue into the raw copy and tried there by SQLite
// itself; what is not the catalogue's own, or what SQLite would make worse,
// is set aside; the backup of this start is written; the catalogue is
// opened (SQLite rolls back or takes over what stayed) and checked; a
// damaged or emptied one is offered its rescue; then the backups are
// pruned. The start sequence only shows the result.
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
        bool beenden = false;              // the start ends with `exitCode` (the operator's answer)
        int exitCode = 1;
        QString anhalten;   // box text: the start stops before the catalogue is opened
        QString hinweis;    // box text: something beside the catalogue was set aside; the start goes on
        QString rohkopie;   // the raw copy made before opening (the catalogue with what lay beside it), or empty
        QString meldung;    // one status line for the whole run (what was set aside or applied), or empty
        QString ohneSicherung; // why no backup could be made, for the operator, or empty
        QString zukunftsnamen; // backups named after now, told once, or empty
    };

    // Opens the catalogue at `datenbankpfad` in the data folder `datenordner`
    // for a start at `startzeit`. `splash` is closed before a question is
    // asked.
    static void oeffnen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& startzeit,
                        QWidget* splash, Ergebnis& ergebnis);
};
