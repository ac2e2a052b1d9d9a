#pragma once

#include "database/sqlitefehler.h"

#include <QString>
#include <QStringList>

// Copies of the catalogue file made at start, before the `Database` opens it.
class Sicherungskopie
{
public:
    Sicherungskopie() = delete;

    // Writes a consistent copy of the file `quelle` to `ziel` with SQLite
    // itself (VACUUM INTO), whatever its journal mode: rows committed but
    // still in a write-ahead log are in the copy, a write in progress is not.
    // A file SQLite finds damaged (its quick check, or the code of a failed
    // read) is copied byte for byte instead, with the journal or log beside
    // it, which SQLite then takes into the copy by its own rules: the copy
    // stands on its own. False (with the reason) when no copy could be
    // written; `ziel` and its side files are then removed again.
    // `art`, when given, receives the kind of the failure; `befund` the
    // quick check's first line ("ok" for a sound file), empty where the
    // check gave no answer (a lock, a header that is not a database's).
    static bool schreiben(const QString& quelle, const QString& ziel, QString* fehler = nullptr,
                          Sqlitefehler::Art* art = nullptr, QString* befund = nullptr);

    // What a backup file is worth, as SQLite reads it without writing: a
    // byte copy that would first need its journal rolled back counts as
    // damaged. Nothing is written to it.
    enum class Zustand {
        Heil,        // passes SQLite's quick check and holds user data
        Leer,        // passes the quick check, but holds no user data
        Beschaedigt, // SQLite finds it damaged or not a database, it fails the quick check, or it is no catalogue
        Unbekannt,   // could not be read just now (locked, I/O): nothing is known of it
    };
    static Zustand zustand(const QString& pfad);

    // The one answer to "is this damage?" for a failure of the kind `art`
    // with the file at `pfad`: SQLite's codes for a damaged file or one it
    // does not take for a database, a file that is not (or not wholly) this
    // program's catalogue, and SQLite's "full" where the disk has room (it
    // says so for some damaged pages as well). A locked, unreadable or
    // write-protected file is not damaged. Without a path, "full" is never
    // taken for damage.
    static bool istBeschaedigung(Sqlitefehler::Art art, const QString& pfad = QString());

    // Whether a file that is not open passes SQLite's quick check and holds
    // user data: a backup worth keeping. Nothing is written to it.
    static bool istHeilMitNutzerdaten(const QString& pfad);
};
