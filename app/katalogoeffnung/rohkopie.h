#pragma once

#include "app/katalogoeffnung/begleitdateien.h"
#include "app/katalogoeffnung/dateistand.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "database/sicherungskopie.h"

#include <QDateTime>
#include <QList>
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
public:
    Rohkopie() = delete;

    // Why the start stops before the catalogue is opened.
    struct Anhalt
    {
        enum class Art {
            Keiner,
            Unlesbar,             // a side file this user may not read: it may hold what the catalogue lacks
            NichtKopierbar,       // one SQLite would read could not be copied with the catalogue first (`warum`)
            Unbeweglich,          // one not the catalogue's own could not be set aside (`grund`, `warum`; `ordner`
                                  // where the backup folder cannot be used)
            KopieNichtEinsetzbar, // another user's side file of the catalogue: this user's copy could not take
                                  // its place (`warum`)
        };
        Art art = Art::Keiner;
        QString pfad;         // the side file
        Begleitdateien::Grund grund = Begleitdateien::Grund::Keiner;
        QString warum;        // the system's words
        QString besitzer;     // Unlesbar: the file's owner, a name or "#<number>"
        QString benutzer;     // Unlesbar: this user
        QString befehl;       // Unlesbar: the command that gives the file to this user
        Startsicherung::Ordnerbefund ordner; // the backup folder
    };

    // The trial's quick check of SQLite's result that took the catalogue's
    // place, with the file as it lay then: while the catalogue is still
    // that very file, the finding is the start's own check of it.
    struct Geprueft
    {
        QString befund; // empty where SQLite's result did not become the catalogue
        Dateistand stand;
        bool gilt(const QString& datenbankpfad) const;
    };

    // A side file set aside as not the catalogue's own.
    struct Beiseite
    {
        QString name; // its file name
        Begleitdateien::Grund grund = Begleitdateien::Grund::Keiner;
    };

    struct Ergebnis
    {
        QString ordner;         // the raw copy's folder, empty when none was made
        QStringList beiseite;   // where the side files set aside now lie
        Anhalt anhalt;          // why the start must stop before opening, or `Art::Keiner`
        QList<Beiseite> fremd;  // set aside as not the catalogue's own
        QStringList eingesetzt; // another user's side files of the catalogue (names): this user's copy is applied,
                                // the originals lie in `ordner`
        QStringList angewendet; // the catalogue's own side files (names) SQLite applies; the state before lies in
                                // `ordner`
        QStringList ohneStand;  // the catalogue's own side files (paths) set aside because, applied, they would
                                // have left no sound catalogue; they lie in `ordner` with a copy of it
        Geprueft geprueft;
        bool angehalten() const { return anhalt.art != Anhalt::Art::Keiner; }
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
