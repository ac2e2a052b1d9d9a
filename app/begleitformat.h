#pragma once

#include <QString>

// Reads a rollback journal or a write-ahead log as SQLite's file format
// describes them and tells whether it belongs to one particular database
// file: whether SQLite would change that file with it at all, and whether
// its contents continue exactly that file's state.
//
// What ties them, by the file format:
// - A rollback journal holds the pages a change overwrote, as they were
//   before it. Every change that grows the file, frees pages or commits
//   saves the first page, whose file change counter the database keeps
//   (every commit adds one). The saved first page therefore carries the
//   database's counter (the database's first page not written yet: the
//   same page byte for byte) or one less (the database's first page already
//   written by that very change). A journal without the first page saved
//   belongs to a change that left the size alone: the size it recorded is
//   the database's.
// - A write-ahead log holds committed pages after a change. Only a database
//   in write-ahead mode (its header says so) can have one with committed
//   frames. The log's first page, where it holds one, continues the
//   database's change counter, or (after a checkpoint copied it back) is the
//   database's first page byte for byte; every commit records the database
//   size, which before the first page changes is the size the database
//   records. The log's salts and checkpoint number are drawn anew with every
//   log and are kept nowhere in the database file: they tie the frames to
//   their log, never the log to a database.
class Begleitformat
{
public:
    Begleitformat() = delete;

    enum class Urteil {
        Harmlos,      // SQLite changes nothing with it (empty, cold, no committed frame, only pages as they are)
        Gehoert,      // it continues this very file
        Zweifel,      // the database may have taken a step beyond it: its own only if the database alone is torn
        GehoertNicht, // it belongs to another file (another database, or another copy of this one)
        Unlesbar,     // this user may not read it
        Unbekannt,    // the database itself could not be read: nothing is known
    };

    // `katalog` the database file, `datei` its "-journal" or "-wal" (by
    // `endung`). Reads both, changes nothing.
    static Urteil beurteilen(const QString& katalog, const QString& datei, const QString& endung);
};
