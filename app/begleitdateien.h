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
// catalogue, its side files are judged from file facts alone: only a
// regular file of this user, of a size a side file of this catalogue can
// have, that applied to a scratch copy leaves a sound catalogue of this
// program, is the catalogue's own.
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
    // `Beschaedigt` otherwise, `Unbekannt` when no copy could be made.
    static Sicherungskopie::Zustand standPruefen(const QString& katalog, const QStringList& mit);

    // Moves the entry at `quelle` (a link itself, not what it points to; a
    // folder with its content) to `ziel`, which must not exist. False with
    // the system's reason otherwise.
    static bool beiseitelegen(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

    // The reason in German for the operations log, and translated for a box.
    static QString grundProtokoll(Grund grund);
    static QString grundText(Grund grund);
};
