#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "database/sqlitefehler.h"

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
