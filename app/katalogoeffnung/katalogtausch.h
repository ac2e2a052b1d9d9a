#pragma once

#include <QString>
#include <QStringList>

// The raw copy keeps the catalogue and the side files SQLite would read as
// second names of the very files (no 50 MB copy before the start may go
// on), and the trial's scratch copy lies beside the catalogue, so that
// SQLite's result, once kept, becomes the catalogue in one rename instead
// of SQLite doing the same work on it again. A file that keeps a second
// name must never be written through the catalogue's name: before SQLite
// opens the catalogue, every such name is given a file of its own.
class Katalogtausch
{
public:
    Katalogtausch() = delete;

    // Whether SQLite, looking at the catalogue at `datenbankpfad` without
    // writing, finds its journal left for a rollback or its log left for a
    // recovery: then no other program holds the catalogue, and its files
    // may be given second names and replaced. Another program in the middle
    // of a write keeps its lock, and the files stay as they are.
    static bool liegtBrach(const QString& datenbankpfad);

    // Where the trial's scratch copy of the catalogue at `datenbankpfad` lies.
    static QString probename(const QString& datenbankpfad);

    // Makes the scratch copy `ergebnisdatei` (SQLite's result, standing on
    // its own) the catalogue at `datenbankpfad` and only then removes the
    // side files `seitendateien` that SQLite applied to it (kept in the raw
    // copy). A kill in between leaves SQLite's result with the same side
    // files beside it, which the next start tries again. False with the
    // system's reason when the catalogue was left as it was.
    static bool uebernehmen(const QString& ergebnisdatei, const QString& datenbankpfad,
                            const QStringList& seitendateien, QString* fehler = nullptr);

    // Gives the catalogue at `datenbankpfad`, and each of its side files,
    // a file of its own where the file under its name has a second name
    // (the raw copy's): a durable copy takes its place in one step. False
    // with the reason when one could not be given; names done stay done.
    static bool eigeneDateienGeben(const QString& datenbankpfad, QString* fehler = nullptr);

    // What a start cut short left of these steps beside the catalogue: a
    // scratch copy with its side files, an unfinished copy. Removed; a line
    // for the operations log, or empty.
    static QString resteEntfernen(const QString& datenbankpfad);
};
