#pragma once

#include "database/sicherungskopie.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// SQLite takes whatever lies beside a catalogue under its name plus "-wal",
// "-shm" or "-journal" for its own log and applies it at the first look: a
// log of another database, a link to a file elsewhere or a folder in its
// place would change or stop the catalogue. Before anything opens the
// catalogue, its side files are judged: only a regular file of this user,
// of a size a side file of this catalogue can have, whose contents continue
// this very file (`Begleitformat`) and that applied to a scratch copy leaves
// a sound catalogue of this program, is the catalogue's own. One this user
// may not read is never judged at all: it may hold what the catalogue lacks.
class Begleitdateien
{
    Q_DECLARE_TR_FUNCTIONS(Begleitdateien)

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
        KeinStand,        // applied to a copy, it leaves no sound catalogue of this program
        OhneKatalog,      // there is no catalogue beside it
        GehoertZumLog,    // the index of a "-wal" that is set aside
        Unlesbar,         // this user may not read it: nothing is known of it
        AndereDatei,      // its contents continue another file (another database or another copy of this one)
    };

    struct Befund
    {
        QString endung; // "-wal", "-shm" or "-journal"
        QString pfad;
        Grund grund = Grund::Keiner;
        // Another user's journal or log that, applied to a scratch copy,
        // leaves a sound catalogue (the catalogue's own, left by a start
        // under another user): it is set aside all the same, and a copy of
        // this user takes its place for SQLite to apply.
        bool kopieAnwenden = false;
        // SQLite changes nothing with it (empty, cold, no committed frame):
        // no trial.
        bool harmlos = false;
        // SQLite would read it (a journal whose first byte is set, a log
        // with a frame): the catalogue and it go into the raw copy together
        // before anything opens the catalogue, whatever the judgement.
        bool mitInhalt = false;
        // Applied as the catalogue's own, although the files alone cannot
        // tell a cut commit of the catalogue from another copy's change of
        // the same step: the operator and the operations log are told.
        bool unentschieden = false;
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
    // dangling link included), judged. Nothing is changed beside the
    // catalogue; a scratch copy is made in the system's temporary folder
    // only for a log or journal that passed the file facts. When no scratch
    // copy can be made, the file is left to SQLite as before.
    static QList<Befund> pruefen(const QString& datenbankpfad);

    // What the catalogue `katalog` is worth with its side files of the
    // endings `mit` applied, tried on a scratch copy: `Heil` or `Leer` for a
    // sound catalogue of this program (with or without user data),
    // `Beschaedigt` otherwise, `Unbekannt` when no copy could be made. The
    // result decides: it must pass SQLite's integrity check (indexes
    // included), keep the catalogue's tables where the catalogue alone
    // shows them, hold every page its header counts, and be no larger than
    // the catalogue and the side files together can make it.
    static Sicherungskopie::Zustand standPruefen(const QString& katalog, const QStringList& mit);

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

    // The reason in German for the operations log, and translated for a box.
    static QString grundProtokoll(Grund grund);
    static QString grundText(Grund grund);

private:
    // Judges the contents of the log or journal `b` (of `groesse` bytes)
    // against the catalogue at `datenbankpfad`.
    static void inhaltBeurteilen(const QString& datenbankpfad, qint64 groesse, Befund& b);
};
