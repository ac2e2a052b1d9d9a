#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// SQLite takes whatever lies beside a catalogue under its name plus "-wal",
// "-shm" or "-journal" for its own log and applies it at the first look: a
// link to a file elsewhere, a folder in its place or a journal naming a
// super-journal (SQLite deletes the file it names) would change or stop the
// catalogue, or another file. Before anything opens the catalogue, the
// facts of its side files are read: only a regular file of this user, of a
// size a side file of this catalogue can have, that names no super-journal,
// is left where it is, and what SQLite would read of it is tried first
// (`Begleitprobe`). One this user may not read is never judged at all: it
// may hold what the catalogue lacks.
class Begleitdateien
{
public:
    Begleitdateien() = delete;

    // Why a side file is not the catalogue's own.
    enum class Grund {
        Keiner,           // it is the catalogue's own
        Verknuepfung,     // a symbolic link
        Ordner,           // a folder
        KeineDatei,       // a pipe, socket or device
        FremderBesitzer,  // another user's file
        ZuGross,          // larger than a side file of this catalogue can be
        KeinStand,        // applied by SQLite, it leaves a catalogue worse than the catalogue alone
        OhneKatalog,      // there is no catalogue beside it
        GehoertZumLog,    // the index of a "-wal" that is set aside
        Unlesbar,         // this user may not read it: nothing is known of it
        Superjournal,     // a journal naming a super-journal, which SQLite would delete
        AndereDatei,      // a log this catalogue cannot have written: of another copy or another database
        Unerprobt,        // what SQLite would make of it could not be tried (no scratch copy): nothing is known
    };

    struct Befund
    {
        QString endung; // "-wal", "-shm" or "-journal"
        QString pfad;
        Grund grund = Grund::Keiner;
        // Another user's journal or log that SQLite applied to a scratch
        // copy without leaving a worse catalogue (the catalogue's own, left
        // by a start under another user): it is set aside all the same, and
        // a copy of this user takes its place for SQLite to apply.
        bool kopieAnwenden = false;
        // SQLite would read it (a journal whose first byte is set, a log
        // with a frame): the catalogue and it go into the raw copy together
        // before anything opens the catalogue, and SQLite tries it there.
        bool mitInhalt = false;
        uint besitzer = 0; // the owner's user number
        bool eigene() const { return grund == Grund::Keiner; }
    };

    // "-wal", "-shm", "-journal".
    static const QStringList& endungen();

    // The largest side file a catalogue of `katalogBytes` can have: a
    // journal holds at most the pages before a change, a log those written
    // since its last checkpoint; twice the catalogue and a margin cover both.
    static qint64 hoechstgroesse(qint64 katalogBytes);

    // Every side file present beside the catalogue at `datenbankpfad` (a
    // dangling link included), with its facts. Reads, changes nothing.
    static QList<Befund> pruefen(const QString& datenbankpfad);

    // Puts this user's copy of the side file at `pfad` (another user's, set
    // aside) in its place in one step: `kopieren` writes it under a working
    // name, `einsetzen` moves the original to `beiseite` and only then gives
    // the copy the side file's name. A kill in between leaves the working
    // copy, which `einsetzenVollenden` puts in place at the next start (or
    // removes, when the original still lies there).
    static QString arbeitsname(const QString& pfad);
    static bool einsetzen(const QString& pfad, const QString& beiseite, QString* fehler = nullptr);
    // What an interrupted `einsetzen` beside the catalogue at `datenbankpfad`
    // left: finished or taken back. A line for the operations log, or empty.
    static QString einsetzenVollenden(const QString& datenbankpfad);

    // Moves the entry at `quelle` (a link itself, not what it points to; a
    // folder with its content) to `ziel`, which must not exist. False with
    // the system's reason otherwise.
    static bool beiseitelegen(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

    // The reason in German for the operations log.
    static QString grundProtokoll(Grund grund);
};
