#pragma once

#include <QByteArray>
#include <QString>

// Reads of a rollback journal or a write-ahead log, as SQLite's file format
// describes them, only what decides how the file is handled before SQLite
// may see it: whether SQLite reads anything of it at all, and which
// super-journal a journal names. What SQLite then does with it is never
// foretold here; it is tried on a scratch copy (`Begleitprobe`).
class Begleitformat
{
public:
    Begleitformat() = delete;

    struct Kopf
    {
        bool verboten = false;  // this user may not read it
        // SQLite reads it: a journal whose first byte is set, a log with
        // more than its header.
        bool mitInhalt = false;
        // The super-journal a journal names (a transaction over several
        // files), as SQLite reads it from the journal's end: empty when it
        // names none. SQLite would delete a file of that name once the
        // journal is played back, so such a journal never reaches SQLite.
        QByteArray superjournal;
    };

    // `datei` a "-journal" or "-wal" (by `endung`). Reads, changes nothing;
    // never follows a link and never waits on a pipe.
    static Kopf lesen(const QString& datei, const QString& endung);
};
