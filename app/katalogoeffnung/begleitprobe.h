#pragma once

#include "database/sicherungskopie.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class QSqlDatabase;

// What SQLite makes of the catalogue together with side files it would
// read, observed, never foretold: a scratch copy of the catalogue with the
// side files beside it is opened for writing, so that SQLite rolls the
// journal back or takes the log over as it would at the start; the result
// is then held against the catalogue alone. Both are judged by the check
// the start itself makes (SQLite's quick check) and by what they hold (the
// tables, the rows of each). Nothing beside the catalogue is changed.
class Begleitprobe
{
public:
    Begleitprobe() = delete;

    // A catalogue as SQLite reads it.
    struct Stand
    {
        bool lesbar = false;          // SQLite opened it and answered the check
        QString befund;               // the quick check's first line ("ok" when sound), or the driver's words
        QMap<QString, qint64> zeilen; // rows of each table (-1 where they could not be counted)
        qint64 startnummer = -1;      // the highest run number it holds, -1 when not readable
        bool heil() const { return lesbar && befund == QLatin1String("ok"); }
    };

    enum class Ausgang {
        Unveraendert, // SQLite's result is the catalogue byte for byte
        Angewendet,   // SQLite changes the catalogue, and its result is not worse than the catalogue alone
        Schlechter,   // SQLite's result is worse than the catalogue alone
        Fremd,        // SQLite would change the catalogue with a log it cannot have written (its header is not in
                      // write-ahead mode), and the catalogue alone passes the start's check
        Unbekannt,    // no scratch copy (of the catalogue with its side files, or of the catalogue alone) could be
                      // made: nothing is known, and nothing may be applied
    };

    struct Ergebnis
    {
        Ausgang ausgang = Ausgang::Unbekannt;
        Stand mit;  // what SQLite made of the catalogue with the side files
        Stand ohne; // the catalogue alone
        // What SQLite's result is worth as a backup (what a restore of the
        // catalogue with these side files beside it gives); only judged when
        // asked for.
        Sicherungskopie::Zustand zustand = Sicherungskopie::Zustand::Unbekannt;
        // SQLite's result, left standing on its own (no side file beside
        // it) under the name the caller asked for; empty otherwise.
        QString ergebnisdatei;
    };

    // The side files to try, each as its ending ("-journal", "-wal") and
    // the file that takes that place beside the scratch copy.
    using Seitendateien = QList<QPair<QString, QString>>;

    // Tries `seitendateien` with the catalogue at `katalog` on a scratch
    // copy in the system's temporary folder. SQLite's result is worse when
    // SQLite cannot open it while the catalogue alone opens, when it fails
    // the quick check the catalogue alone passes, when it lacks the
    // catalogue's main table that the catalogue alone holds, or when it is
    // larger than the catalogue and the side files together (a size no
    // rollback of them can give). Evidence may decide between the two where
    // SQLite's result is no worse: a log with frames beside a catalogue whose
    // header is not in write-ahead mode was never written by it.
    // With `ergebnisAls` the scratch copy is made under that name (which must
    // not exist) and left there when SQLite's result stands on its own, so
    // that the caller may take it for the catalogue instead of having SQLite
    // do the same work on the catalogue again; SQLite's own rollback has
    // made it durable.
    static Ergebnis probieren(const QString& katalog, const Seitendateien& seitendateien, bool mitZustand = false,
                              const QString& ergebnisAls = QString());

    // The catalogue at `katalog` alone, read without its side files and
    // without writing.
    static Stand alleinLesen(const QString& katalog);

    // What the open connection `db` holds, by the start's check.
    static Stand lesen(QSqlDatabase& db);
};
