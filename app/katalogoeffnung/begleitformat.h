#pragma once

#include <QString>

// Reads a rollback journal or a write-ahead log as SQLite's file format
// describes them and tells whether it belongs to one particular database
// file: whether SQLite would change that file with it at all, and whether
// its contents continue exactly that file's state.
//
// Every field is read as SQLite reads it when it rolls a journal back or
// takes a log over (a page size of 0 in a journal is the database's, the
// first header's size is the size the file is cut or grown to, pages past
// it are skipped, a named super-journal that is gone stops the playback, a
// log's last commit gives the size the checkpoint leaves), so that
// "SQLite changes nothing" here means exactly that.
//
// What ties them, by the file format:
// - A rollback journal holds the pages a change overwrote, as they were
//   before it, and the size the file had before it. SQLite saves only pages
//   within that size, and the first page before it writes it; the file
//   grows before the commit (a large change writes pages early) but shrinks
//   only after the first page is saved. Every commit adds one to the file
//   change counter on the first page. So a cut commit of this very file
//   leaves a saved first page carrying the database's counter or one less,
//   whose size is the size recorded; without a saved first page, the
//   database's own first page (never written) records that size, and the
//   file is no smaller. Anything else cannot come from this file: it is
//   another copy's or another database's. Where the database's first page
//   is not the saved one byte for byte, or none was saved, the files alone
//   cannot tell a cut commit of this file from another copy's change of the
//   same step: `Unentschieden`.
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
        Unentschieden, // fits a cut commit of this file, but another copy's change of the same step would too
        GehoertNicht, // it cannot be this file's: another database's, another copy's, or made up
        Unlesbar,     // this user may not read it
        Unbekannt,    // the database itself could not be read: nothing is known
    };

    // `katalog` the database file, `datei` its "-journal" or "-wal" (by
    // `endung`). Reads both, changes nothing.
    static Urteil beurteilen(const QString& katalog, const QString& datei, const QString& endung);

    // Whether SQLite reads anything of the side file `datei` at all: a
    // journal whose first byte is set, a log with more than its header.
    // Such a file is never left to SQLite without a copy kept first.
    static bool mitInhalt(const QString& datei, const QString& endung);
};
