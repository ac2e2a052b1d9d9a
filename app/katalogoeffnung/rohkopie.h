#pragma once

#include "database/sicherungskopie.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What lies beside the catalogue before anything opens it. Its side
// files are judged (`Begleitdateien`): one that is not the catalogue's
// own is moved, never copied and never deleted, into the folder
// "rohkopie_<yyyyMMdd-HHmmss of jetzt>" of "sicherungen" under the name
// "fremd_<its name>", which SQLite never takes for a side file; the
// catalogue's own log or journal stays for SQLite to apply, and the
// catalogue with its own side files is kept there as it is: under a
// second name of the very files (a copy where the file system has none,
// and always for another user's file; no raw copy where the disk has
// not room for the trial). SQLite's result of the pair, made on a
// scratch copy beside the catalogue, becomes the catalogue when it is
// kept (`Katalogtausch`); before SQLite may write the catalogue, its
// name gets a file of its own. Only the three newest raw copies are
// kept; what was set aside is never removed with them.
class Rohkopie
{
    Q_DECLARE_TR_FUNCTIONS(Rohkopie)

public:
    Rohkopie() = delete;

    struct Ergebnis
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
    static Ergebnis anlegen(const QString& datenordner, const QString& datenbankpfad, const QDateTime& jetzt);
    // The newest raw copy made no earlier than `sicherung` (by when they
    // were made, `Sicherungsfolge`), so that it may hold a later state; any
    // raw copy without a backup. Empty when there is none.
    static QString nachSicherung(const QString& datenordner, const QString& sicherung);
    // The catalogue of the raw copy in `ordner` ("vesperon.sqlite3" there),
    // and what it is worth with its own side files applied (a copy of them
    // is tried, the raw copy stays as it is).
    static QString katalog(const QString& ordner);
    static Sicherungskopie::Zustand zustand(const QString& ordner);
};
