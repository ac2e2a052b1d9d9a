#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>

class QDir;

// This start's backup of the catalogue in the folder "sicherungen" of the
// data folder, and the pruning of the backups once the catalogue has been
// looked at.
class Startsicherung
{
public:
    Startsicherung() = delete;

    // What keeps the backup folder from taking a backup.
    enum class Ordnerproblem {
        Keines,
        DateiAnSeinerStelle, // a file or link lies where the folder belongs
        NichtAnlegbar,       // it is missing and cannot be made
        NichtBeschreibbar,   // not this user's, or not writable
    };
    struct Ordnerbefund
    {
        Ordnerproblem problem = Ordnerproblem::Keines;
        QString ordner; // the backup folder
        bool benutzbar() const { return problem == Ordnerproblem::Keines; }
    };

    // Why this start made no backup, where the operator must know: the
    // backup folder cannot be used, or the disk is full. Nothing to tell
    // when a backup was made or its name was taken.
    struct Ausfall
    {
        Ordnerbefund ordner;  // the folder's problem, when that was the reason
        bool voll = false;    // no room for the backup on the disk of `ordner.ordner`
        bool zuSagen() const { return voll || !ordner.benutzbar(); }
    };

    // Backs the database file up into "sicherungen" of `datenordner` as
    // "vesperon_<yyyyMMdd-HHmmss of jetzt>.sqlite3", written by SQLite so that
    // it holds the last committed state in any journal mode and opens on its
    // own. A file SQLite finds damaged is copied byte for byte; when no
    // copy can be written, no backup is made and the operations log says
    // why. The path of the backup, or empty (with a
    // warning) when the name is taken or no backup could be made. Only when
    // the database file exists.
    // `ausfall` receives why no backup could be made when the operator
    // must know.
    // `befund` learns SQLite's quick check of the catalogue as the backup
    // read it ("ok" for a sound file), empty where none ran.
    static QString anlegen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& jetzt,
                           Ausfall* ausfall = nullptr, QString* befund = nullptr);
    // Whether the backup folder of `datenordner` can take a backup. It is
    // made when it is missing.
    static Ordnerbefund ordnerPruefen(const QString& datenordner);

    // The backup folder of `datenordner`.
    static QString ordner(const QString& datenordner);

    // Where the backup of a start at `jetzt` goes.
    static QString pfad(const QString& datenordner, const QDateTime& jetzt);

    // Renames a backup taken of a damaged catalogue (with its side files) to
    // "beschaedigt_<its name>", so that it never counts among the backups.
    // The new path, or empty when it could not be renamed and was removed.
    static QString alsKopieDerBeschaedigungAblegen(const QString& sicherung);

    // What the pruning may read of a backup that has no verdict yet.
    enum class Pruefung {
        // Before the window: nothing, a large catalogue takes seconds to
        // read. A backup whose quick check is not remembered for the file
        // as it is counts as unknown, is kept and counts as none of the
        // five; one that may be the last fully sound one and has no verdict
        // of the full check is kept until the worker has judged it.
        Keine,
        // SQLite's quick check, never the full one (the full check's worker
        // before its first verdict).
        Schnell,
        // Both: on the full check's worker, after its verdicts, what is
        // still unchecked beyond the five is judged before it goes.
        Voll,
    };

    // The backups of `ordner`, newest first by when they were made: files of
    // the exact name form the program gives them (`vorsilbe` before it for the
    // copies of the damage); anything else there is not touched.
    static QStringList neuesteZuerst(const QDir& ordner, const QDateTime& jetzt, const QString& vorsilbe = QString());

    // Keeps the five newest sound backups, newest by the count of starts
    // they hold (`Sicherungsfolge`; the clock plays no part), so that a
    // start's own backup is never the one deleted (passing SQLite's quick
    // check on their own, holding user data) and deletes the older ones.
    // Backups without user data stay only in places that sound ones leave
    // free; a copy built from a damaged catalogue's tables never counts
    // among the five, and of those copies only the newest stays; one that
    // fails the quick check becomes a copy of the damage, and of those only
    // the newest is kept. Beyond the five, the newest backup that passed
    // SQLite's full check stays, and an unchecked one is judged before it
    // goes where no newer one passed (`Vollbewahrung`): a start ended
    // before its check never costs the last fully sound backup. What is
    // removed without being a sound backup is named in the operations log. Only files named exactly
    // "vesperon_<yyyyMMdd-HHmmss>.sqlite3" and
    // "beschaedigt_vesperon_<yyyyMMdd-HHmmss>.sqlite3" are touched, each with
    // its journal; a backup held back is left out. `jetzt` is not looked at.
    // `pruefung`: what may be read of a backup without a verdict;
    // `abbrechen` set stops a full check (the backup then stays).
    static void ausduennen(const QString& datenordner, const QDateTime& jetzt = QDateTime(),
                           Pruefung pruefung = Pruefung::Keine, const std::atomic_bool* abbrechen = nullptr);
};
