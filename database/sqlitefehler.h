#pragma once

#include <QString>

class QSqlError;

// What went wrong with a catalogue, decided by SQLite's result codes and the
// program's own findings, never by the words of a message: damage, a full
// disk and a lock need different answers, and the texts differ between
// SQLite versions and the program's own wordings.
class Sqlitefehler
{
public:
    Sqlitefehler() = delete;

    enum class Art {
        Keiner,
        Beschaedigt,       // SQLITE_CORRUPT: a page or the structure is damaged
        KeineDatenbank,    // SQLITE_NOTADB: the header is not that of a database
        Voll,              // SQLITE_FULL: no room (or, rarely, a damaged page)
        Gesperrt,          // SQLITE_BUSY, SQLITE_LOCKED: another connection holds it
        Schreibgeschuetzt, // SQLITE_READONLY, SQLITE_PERM, or the file's or folder's mode
        Unzugaenglich,     // SQLITE_CANTOPEN: the file or a side file cannot be opened
        EinAusgabe,        // SQLITE_IOERR: the system refused a read or write
        Fremd,             // the file holds another program's tables, or only part of ours
        Sonstiges,         // anything else (a migration's own rule, a missing resource)
    };

    // The kind of a driver error: its native code, extended or primary
    // (the low byte is the primary code). An error without a code is
    // `Sonstiges`, no error at all `Keiner`.
    static Art art(const QSqlError& fehler);
    static Art artDesCodes(int code);

    // A name for the operations log.
    static QString name(Art art);
};
