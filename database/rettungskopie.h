#pragma once

#include "database/sqlitefehler.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

class Leerkatalog;

// A sound catalogue built from a damaged one, row by row, that never
// guesses. A row enters a table when SQLite reads it from that table's tree
// on a leaf that is sound and where its parent's keys put it; what SQLite
// reads elsewhere (a lost page, another page written in its place) goes to
// the lost-and-found ("fundbuero"), never dropped. A leaf no tree reaches
// gives its rows to the table whose indexes name them with their values,
// else to the lost-and-found. The ranges of ids a table lost (bounded by
// its parents' keys) come from the backups, newest first, unless a sound
// index of the damaged file says the row is gone; where it holds the row,
// the values it holds stand over the backup's (a rename). A table without
// such an index takes a backup's row where a row of another table the copy
// holds refers to it (a song's section to its song). What no backup holds
// comes from the damaged file's indexes where they hold every value the
// table demands (a keyword is its name). Where nothing in the damaged file
// says whether the user deleted a backup's row, it goes to the
// lost-and-found. A row the damaged file reads stays in its table: where
// nothing holds its parent, the parent stands in, named so in the user's
// language (see Stellvertreter); only where not even that can be built
// does it follow its parent to the lost-and-found, so the copy passes
// SQLite's integrity and foreign-key checks. No counter of
// AUTOINCREMENT falls below an id the catalogue or any backup ever held, nor
// below one that a row of another table still refers to.
//
// SQLite's own recovery (the shell's ".recover") needs the page table
// "sqlite_dbpage", which the system's SQLite library is built without; the
// reading here uses SQLite's ordinary queries, and the file format where
// SQLite cannot go: to find the schema rows, and the sound leaves beneath a
// broken interior page (see Tabellenblaetter). A file cut short is read as
// far as it goes, with the newest backup's schema where it keeps none.
class Rettungskopie
{
public:
    Rettungskopie() = delete;

    // What the copy holds of a table whose pages were not all readable,
    // or whose rows were not all taken.
    struct Tabelle
    {
        QString name;
        qint64 gelesen = 0;       // rows read from the damaged catalogue
        // Parts of it could not be read there, and the damaged file's own
        // indexes do not show every row of them found elsewhere in it.
        bool lueckenhaft = false;
        qint64 ausSicherung = 0;  // rows of those parts from `sicherung`
        qint64 ausIndex = 0;      // rows of those parts the damaged file's indexes hold whole, and no backup
        // Rows of those parts that nothing holds while rows the damaged file
        // reads refer to them: they stand in, named so (see Stellvertreter).
        qint64 stellvertreter = 0;
        QString sicherung;        // the newest backup that read any of them
        bool fehlt = false;       // some unreadable part no backup could read either
        qint64 konflikte = 0;     // rows that broke a rule of the table beside one already there
        QString konflikt;         // SQLite's words for the first of them
        qint64 imFundbuero = 0;   // rows of this table in the lost-and-found
    };

    struct Ergebnis
    {
        bool gebaut = false;
        // Why nothing was built (the driver's or the system's words), and
        // its kind; `schreiben` when writing the copy failed (room, folder),
        // not reading the damaged file.
        QString fehler;
        Sqlitefehler::Art art = Sqlitefehler::Art::Keiner;
        bool schreiben = false;
        // The system's temporary folder, when a new file the copy needed
        // (a new file's header, a new catalogue's schema) could not be
        // made there.
        QString temporaer;
        bool kopfErsetzt = false;   // the damaged file's header was taken from a backup
        bool schemaGesucht = false; // its schema rows were found on its pages
        QList<Tabelle> tabellen;    // only tables with something to tell
        qint64 zeilen = 0;          // rows in the copy, all tables
        // Rows in the lost-and-found ("fundbuero"): read, but not placed in
        // a table for certain.
        qint64 fundbuero = 0;
        // Rows of leaves no tree reaches that lay where a full-text index
        // lost pages: its own, left behind, as the index is built anew.
        qint64 abgeleitet = 0;

        bool vollstaendig() const { return tabellen.isEmpty() && fundbuero == 0; }
        // Records why nothing is built: SQLite's words and their kind, or
        // the words given; false, so that a step that fails returns it.
        bool scheitern(const QSqlError& e, bool schreibend);
        bool scheitern(const QString& grund, Sqlitefehler::Art art, bool schreibend);
        // Likewise for a new file in the temporary folder `ordner`.
        bool scheitern(const Leerkatalog& neu);
        bool scheitern(const QString& ordner, const QSqlError& e);
        // The tables that took rows from a backup, and those that lack rows.
        QStringList ausSicherung() const;
        QStringList unvollstaendig() const;
    };

    // Builds the copy at `ziel` (which must not exist) from the catalogue
    // `quelle`, never writing to it or to the backups `sicherungen` (the
    // backup files, newest first, sound or damaged). The work happens in the
    // folder of `ziel` under names no backup pattern matches; the copy gets
    // its name only once it is whole and passes SQLite's quick check.
    static Ergebnis bauen(const QString& quelle, const QString& ziel, const QStringList& sicherungen);

    // Whether every table of the catalogue `pfad` reads whole by the file
    // format: each page its tree reaches sound and in its place, each record
    // whole. SQLite itself reads a record whose overflow chain comes back to
    // a page without an error, the pages repeated, so a copy SQLite writes
    // of such a file passes its checks and still holds wrong text.
    static bool tabellenGanz(const QString& pfad);
};
