#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class QTranslator;

// Runs the whole program and returns the process exit code: 0 after a normal
// end or after handing over to a running instance, 1 when the database cannot
// be opened or migrated.
int qMain(int argc, char** argv);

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

    // Copies the database file into "sicherungen" of `datenordner` as
    // "vesperon_<yyyyMMdd-HHmmss of jetzt>.sqlite3". The path of the copy, or
    // empty (with a warning) when the name is taken or the copy failed. Only
    // when the database file exists.
    static QString sicherungAnlegen(const QString& datenordner, const QString& datenbankpfad,
                                    const QDateTime& jetzt);

    // Deletes the oldest backups by name until five remain; only files that
    // match "vesperon_*.sqlite3" count, nothing else is touched.
    static void sicherungenAusduennen(const QString& datenordner);

    // Loads the program catalogue of `sprache` into `uebersetzer` and installs
    // it. True for German, which needs none; false (with a warning) when the
    // catalogue cannot be loaded.
    static bool programmUebersetzungInstallieren(QTranslator& uebersetzer, const QString& sprache);

    // Loads Qt's own catalogue of `sprache` into the one process-wide
    // translator and installs it. The path it was loaded from, or empty (with
    // a warning) when none was found.
    static QString qtUebersetzungInstallieren(const QString& sprache);

    // How much longer the splash screen stays so that it shows for at least
    // 1200 ms from `beginnMs` on the monotonic clock; 0 once that is over.
    static qint64 splashRestMs(qint64 beginnMs);
};
