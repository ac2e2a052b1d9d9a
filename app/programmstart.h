#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class Database;
class QTranslator;

// Runs the whole program and returns the process exit code: 0 after a normal
// end or after handing over to a running instance, 1 when the data folder
// cannot be locked or the database cannot be opened, written or migrated.
int qMain(int argc, char** argv);

// Everything the start does before the application object exists. Tests and
// benchmarks that must see the program's own environment call this too.
void vorDemAnwendungsobjekt();

// The steps of the start that work on files and catalogues, apart from the
// sequence itself so that each can be tried on its own.
class Programmstart
{
    Q_DECLARE_TR_FUNCTIONS(Programmstart)

public:
    Programmstart() = delete;

    // Copies "vesperon.sqlite3" from the former product's data folder to
    // `datenbankpfad` when that file does not exist yet. True when a copy was
    // made. The application names must be the product's; they are switched to
    // the former ones for the look-up and back.
    static bool datenbankUebernehmen(const QString& datenbankpfad);

    // Backs the database file up into "sicherungen" of `datenordner` as
    // "vesperon_<yyyyMMdd-HHmmss of jetzt>.sqlite3", written by SQLite so that
    // it holds the last committed state in any journal mode and opens on its
    // own. When SQLite cannot read the file, no backup is made and the
    // operations log says why. The path of the backup, or empty (with a
    // warning) when the name is taken or no backup could be made. Only when
    // the database file exists.
    // `platzFehlt` is set when the backup failed because the disk is full
    // (a test write in the backup folder fails too).
    static QString sicherungAnlegen(const QString& datenordner, const QString& datenbankpfad,
                                    const QDateTime& jetzt, bool* platzFehlt = nullptr);

    // A catalogue with a "-wal" or "-journal" beside it: SQLite applies
    // that log to the file when it first opens it, and a log of another
    // program or an older copy destroys the catalogue in doing so. Before
    // anything opens it, the catalogue and its side files are copied as
    // they are, byte for byte, into the folder "rohkopie_<yyyyMMdd-HHmmss of
    // jetzt>" of "sicherungen"; only the three newest such folders are
    // kept. The folder, or empty when there is nothing beside the catalogue
    // or no copy could be made (the operations log says why).
    static QString rohkopieAnlegen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& jetzt);
    // The newest raw copy made no earlier than `sicherung` (by the times in
    // their names), so that it may hold a later state; any raw copy without
    // a backup. Empty when there is none.
    static QString rohkopieNachSicherung(const QString& datenordner, const QString& sicherung);

    // After the operator reset the catalogue on purpose: the backups from
    // before are not offered for the empty catalogue at the next start.
    // Ends a hold and declines the newest sound backup with data, noted in
    // the operations log beside `datenbankpfad`.
    static void zuruecksetzenVermerken(const QString& datenbankpfad);

    // Where the backup of a start at `jetzt` goes.
    static QString sicherungsPfad(const QString& datenordner, const QDateTime& jetzt);

    // Renames a backup taken of a damaged catalogue (with its side files) to
    // "beschaedigt_<its name>", so that it never counts among the backups.
    // The new path, or empty when it could not be renamed and was removed.
    static QString alsKopieDerBeschaedigungAblegen(const QString& sicherung);

    // Keeps the five newest sound backups (passing SQLite's quick check on
    // their own, holding user data) and deletes the older ones. Backups
    // without user data stay only in places that sound ones leave free; one
    // that fails the quick check becomes a copy of the damage, and of those
    // only the newest is kept. Only files that match "vesperon_*.sqlite3"
    // and "beschaedigt_vesperon_*.sqlite3" are touched, each with its journal;
    // a backup held back is left out.
    static void sicherungenAusduennen(const QString& datenordner);

    // A backup held back while a catalogue without the user's data waits for
    // the operator's answer: never pruned, whatever the number of starts.
    // Noted in the hidden file ".zurueckgehalten" of the backup folder. The
    // path, or empty when none is held back (or it is gone).
    static QString zurueckgehalteneSicherung(const QString& datenordner);
    static void sicherungZurueckhalten(const QString& datenordner, const QString& sicherung);
    // The answer is given: nothing is held back any more. `abgelehnt`, when
    // given, is the backup the operator chose to go on without: it is not
    // offered again for a catalogue that stays empty.
    static void zurueckhaltenBeenden(const QString& datenordner, const QString& abgelehnt = QString());
    static QString abgelehnteSicherung(const QString& datenordner);

    // The newest backup by name that holds user data; empty when none does.
    static QString neuesteSicherungMitInhalt(const QString& datenordner);
    // The same, among the backups that also pass SQLite's quick check.
    static QString neuesteHeileSicherung(const QString& datenordner);

    // The box text for a database that did not open: what happened and what
    // the operator can do, in German, for the driver's text `fehler`.
    static QString oeffnenFehlerErklaeren(const QString& datenbankpfad, const QString& fehler);

    // After the database has opened, with `befund` its quick check: the
    // warning for the operator (damaged file, or data only in a backup), or
    // empty.
    static QString datenbankHinweis(Database& datenbank, const QString& datenordner, const QString& befund);

    // Loads the program catalogue of `sprache` into `uebersetzer` and installs
    // it. True for German, which needs none; false (with a warning) when the
    // catalogue cannot be loaded.
    static bool programmUebersetzungInstallieren(QTranslator& uebersetzer, const QString& sprache);

    // Loads Qt's own catalogue of `sprache` into the one process-wide
    // translator and installs it. The path it was loaded from, or empty (with
    // a warning) when none was found.
    static QString qtUebersetzungInstallieren(const QString& sprache);

    // Numbers, dates and sorting of the whole program follow the interface
    // language (German decimal comma in the German interface); a language
    // code that is not one gives German.
    static void gebietsschemaSetzen(const QString& sprache);

    // How much longer the splash screen stays so that it shows for at least
    // 1200 ms from `beginnMs` on the monotonic clock; 0 once that is over.
    static qint64 splashRestMs(qint64 beginnMs);
};
