#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "database/sicherungskopie.h"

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
    // `hinweis` receives, translated, why no backup could be made when the
    // operator must know (the disk is full, or the backup folder cannot be
    // used: a file or link in its place, no right to write there); empty
    // when a backup was made or its name was taken.
    static QString sicherungAnlegen(const QString& datenordner, const QString& datenbankpfad,
                                    const QDateTime& jetzt, QString* hinweis = nullptr);
    // Why the backup folder of `datenordner` cannot take a backup, translated
    // for the operator, or empty. It is made when it is missing.
    static QString sicherungsordnerPruefen(const QString& datenordner);

    // What lies beside the catalogue before anything opens it. Its side
    // files are judged (`Begleitdateien`): one that is not the catalogue's
    // own is moved, never copied and never deleted, into the folder
    // "rohkopie_<yyyyMMdd-HHmmss of jetzt>" of "sicherungen" under the name
    // "fremd_<its name>", which SQLite never takes for a side file; the
    // catalogue's own log or journal stays for SQLite to apply, and the
    // catalogue with its own side files is copied there as it is (holes
    // and blocks of zeros stay holes; no copy where the disk has not room
    // for it). Only the three newest raw copies are kept; what was set
    // aside is never removed with them.
    struct Rohkopie
    {
        QString ordner;        // the raw copy's folder, empty when none was made
        QStringList beiseite;  // where the side files set aside now lie
        QString meldung;       // one line for the operator when something was set aside, translated
        QString unbeweglich;   // the box text when the start must stop before opening: a side file not the
                               // catalogue's own could not be moved, one may not be read, or one SQLite
                               // would read could not be copied with the catalogue first
        QString hinweis;       // a box text for the operator, the start goes on: a side file of the catalogue
                               // was set aside because, applied, it would have left no sound catalogue
    };
    static Rohkopie rohkopieAnlegen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& jetzt);
    // The newest raw copy made no earlier than `sicherung` (by when they
    // were made, `Sicherungsfolge`), so that it may hold a later state; any
    // raw copy without a backup. Empty when there is none.
    static QString rohkopieNachSicherung(const QString& datenordner, const QString& sicherung);
    // The catalogue of the raw copy in `ordner` ("vesperon.sqlite3" there),
    // and what it is worth with its own side files applied (a copy of them
    // is tried, the raw copy stays as it is).
    static QString rohkopieKatalog(const QString& ordner);
    static Sicherungskopie::Zustand rohkopieZustand(const QString& ordner);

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

    // Keeps the five newest sound backups, newest by the count of starts
    // they hold (`Sicherungsfolge`; the clock plays no part), so that a
    // start's own backup is never the one deleted (passing SQLite's quick
    // check on their own, holding user data) and deletes the older ones.
    // Backups without user data stay only in places that sound ones leave
    // free; a copy built from a damaged catalogue's tables never counts
    // among the five, and of those copies only the newest stays; one that
    // fails the quick check becomes a copy of the damage, and of those only
    // the newest is kept. What is removed without being a sound backup is
    // named in the operations log. Only files named exactly
    // "vesperon_<yyyyMMdd-HHmmss>.sqlite3" and
    // "beschaedigt_vesperon_<yyyyMMdd-HHmmss>.sqlite3" are touched, each with
    // its journal; a backup held back is left out. `jetzt` is not looked at.
    static void sicherungenAusduennen(const QString& datenordner, const QDateTime& jetzt = QDateTime());

    // Backups, copies of the damage and raw copies written while the clock
    // showed a later time than `jetzt` (`Sicherungsfolge::ausDerZukunft`; a
    // change of time zone does not count): told as a clock that ran ahead
    // then or was set back since, which of the two nobody can know. Each is
    // told once, in the operations log beside `datenbankpfad` and by the text
    // returned for the operator (translated); empty when there is nothing
    // new to tell. The names told are remembered in the hidden file
    // ".zukunft" of the backup folder.
    static QString zukunftsnamenMelden(const QString& datenordner, const QString& datenbankpfad,
                                       const QDateTime& jetzt);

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

    // The newest backup (by when it was made, at the wall clock's now) that
    // holds user data; empty when none does.
    static QString neuesteSicherungMitInhalt(const QString& datenordner);
    // The same, among the backups that also pass SQLite's quick check.
    static QString neuesteHeileSicherung(const QString& datenordner);

    // The box text for a database that did not open: what happened and what
    // the operator can do, for the kind of failure `art` (SQLite's code or
    // the program's own finding); `fehler`, the driver's words, only where
    // the program's own reason is already fit for the box.
    static QString oeffnenFehlerErklaeren(const QString& datenbankpfad, Sqlitefehler::Art art,
                                          const QString& fehler = QString());

    // After the database has opened, with `befund` its quick check: the
    // warning for the operator (damaged file, or data only in a backup), or
    // empty.
    static QString datenbankHinweis(Database& datenbank, const QString& datenordner, const QString& befund);

    // The interface language, kept beside the catalogue in Qt's settings
    // store ("oberflaeche/sprache") so that the boxes before the catalogue
    // opens speak it too; German when none is kept or the value is not a
    // language of the interface.
    static QString gemerkteSprache();
    static void spracheMerken(const QString& sprache);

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
