#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include "app/katalogoeffnung/startsicherung.h"
#include "database/rettungskopie.h"
#include "database/sicherungskopie.h"
#include "database/sqlitefehler.h"

#include <functional>
#include <optional>

class Database;

// A damaged catalogue at start, or one without the user's data while a backup
// still holds it: the operator may bring the backup back, go on with the
// catalogue as it is (while it opens), or end.
class Rueckholung
{
public:
    Rueckholung() = delete;

    enum class Antwort { Zurueckholen, GeprueftZurueckholen, WeiterBenutzen, Beenden };

    // Why the operator is asked.
    enum class Lage {
        Beschaedigt,    // SQLite finds the open catalogue damaged
        Unoeffenbar,    // SQLite finds the catalogue damaged and does not open it
        Leer,           // the catalogue holds no data of the user, the backup does
        FrueherLeer,    // it held none at an earlier start, and nobody answered since
    };

    // Why no copy could be built from the damaged catalogue, as far as the
    // operator can act on it.
    struct OhneKopie
    {
        enum class Art {
            Keiner,  // one was built, or none was tried
            Ordner,  // the backup folder cannot be used (`ordner`)
            Voll,    // no room on the disk of the backup folder (`ordner.ordner`)
            Temporaer, // no new file in the system's temporary folder (`ordner.ordner`)
            Sonst,   // another reason: the operations log has it
        };
        Art art = Art::Keiner;
        Startsicherung::Ordnerbefund ordner;
    };

    struct Angebot
    {
        Lage lage = Lage::Beschaedigt;
        QString befund;         // SQLite's own words (damage only)
        Sqlitefehler::Art art = Sqlitefehler::Art::Beschaedigt; // the kind of a failed opening
        QString sicherung;      // the backup offered
        bool vonDiesemStart = false; // the sound copy made at this very start
        // Its name's time is later than now: the clock ran ahead when it was
        // made (or was set back since).
        bool ausDerZukunft = false;
        QString datenordner;
        QString rohkopie;       // the catalogue with its side files as they were before SQLite opened it (damage only)
        bool ausRohkopie = false; // `sicherung` is the raw copy's catalogue: sound, and newer than every backup
        // This start's copy built from the damaged catalogue's rows: what
        // could not be read, and from which backups those parts came.
        Rettungskopie::Ergebnis rettung;
        // Per table, the rows of its lost-and-found that only a backup
        // still held: most likely deleted by the operator.
        QHash<QString, qint64> vielleichtGeloescht;
        // What the comparison with the backups after SQLite's full check
        // found wrong pages changed in that copy besides its lost-and-found
        // (counted in `rettung`): rows taken from backups, and rows no
        // backup held.
        qint64 abgleichAusSicherung = 0;
        qint64 abgleichFehlen = 0;
        // Why no such copy could be built.
        OhneKopie ohneKopie;
        QString beiseite;       // where a restore puts the catalogue replaced; empty: not said
        // After SQLite's full check found wrong pages: the newest backup
        // that passed it, offered beside `sicherung`; empty otherwise.
        QString geprueft;
    };

    // How the catalogue opened at the start.
    struct Oeffnung
    {
        bool offen = false;
        QString fehler; // why it did not open (the driver's words)
        QString befund; // SQLite's quick check of the open file ("ok" when sound)
        Sqlitefehler::Art art = Sqlitefehler::Art::Keiner; // the kind of a failed opening
    };

    // A restore that failed: the backup, the system's or SQLite's reason,
    // and where the replaced catalogue lies when it could not be put back
    // (empty: unchanged in its place).
    struct Scheitern
    {
        QString sicherung;
        QString grund;
        QString liegtJetzt;
        bool gescheitert() const { return !sicherung.isEmpty(); }
    };

    // Who answers the question about the catalogue: the start's window.
    using Frage = std::function<Antwort(const Angebot&)>;

    // What the start does after the question.
    struct Ausgang
    {
        bool gefragt = false;  // the box was shown (no further box about the damage)
        bool beenden = false;  // the start ends with `exitCode`
        int exitCode = 0;
        QString kopie;         // a sound copy built from the damaged catalogue's tables
        Oeffnung oeffnung;     // how the catalogue stands now (after a restore: the restored file)
        Scheitern scheitern;   // the restore the operator chose failed; the start ends
    };

    // Whether a failed opening of the catalogue at `datenbankpfad`, of the
    // kind `art`, means that the file itself is damaged (rather than locked,
    // read-only, not reachable or on a full disk); the one rule of
    // `Sicherungskopie::istBeschaedigung`.
    static bool istBeschaedigung(Sqlitefehler::Art art, const QString& datenbankpfad);

    // Local date and time of a backup in the interface language's short
    // date and "HH:mm", from its name
    // ("vesperon_yyyyMMdd-HHmmss.sqlite3"), else from the file's last change.
    static QString sicherungszeit(const QString& sicherung);
    // The same of a raw copy, from its folder's name
    // ("rohkopie_yyyyMMdd-HHmmss"), else from the folder's last change.
    static QString rohkopiezeit(const QString& ordner);

    // The backups a copy built from the damaged catalogue may take rows
    // from, newest first: every backup of `datenordner`, sound or damaged,
    // but not `startkopie` nor the copy of the damage made of it.
    static QStringList rettungsquellen(const QString& datenordner, const QString& startkopie);

    // Why no copy could be built from the damaged catalogue in the data
    // folder `datenordner`: a full disk or a closed backup folder named as
    // such (decided by the kind of the failed write), else the log has it.
    static OhneKopie ohneKopie(const Rettungskopie::Ergebnis& rettung, const QString& datenordner);

    // Where the catalogue replaced is put aside: beside it as
    // "vesperon_beschaedigt_<yyyyMMdd-HHmmss of jetzt>.sqlite3", or as
    // "vesperon_ersetzt_<…>.sqlite3" when it was not damaged (one without
    // the user's data, or one that gained data since).
    static QString beiseitePfad(const QString& datenbankpfad, const QDateTime& jetzt, bool beschaedigt = true);

    // The steps of a restore, in their order; a test may stop the process
    // after any of them.
    enum class Schritt { Vermerkt, Kopiert, Geprueft, SeitendateienBeiseite, ZweiterName, Eingesetzt };
    static void schrittHakenSetzen(std::function<void(Schritt)> haken);

    // Brings `sicherung` back in place of the catalogue of `datenbank`
    // (damaged, as SQLite found in `befund`, or sound when that is empty), safe
    // against a kill at any moment: the restore is noted, the backup copied
    // to a working file, made durable and tried; then the catalogue's side
    // files go aside, the catalogue gets its second name
    // (`beiseitePfad`) and the working file replaces it in one step. The
    // restored catalogue is opened in a new `Database` in `datenbank`. When a
    // step fails, everything is put back and `datenbank` holds an unopened
    // `Database`; where that cannot be done, `liegtJetzt` names where the
    // replaced catalogue (with its side files) now lies, and the next start
    // puts it back. The operations log says what was done or why it failed.
    static bool zurueckholen(std::optional<Database>& datenbank, const QString& sicherung, const QString& befund,
                             const QDateTime& jetzt, QString* fehler = nullptr, QString* liegtJetzt = nullptr);

    // The start's step right after opening the catalogue, `oeffnung` its
    // result. `startkopie` is where this start's backup is (or would have
    // been). A copy of a damaged catalogue that SQLite finds sound holds
    // everything up to this start and is kept; one that is not is set aside
    // as a copy of the damage, and a sound one is built from the tables
    // where they can be read. A catalogue without the user's data holds
    // back the newest backup with data until the operator answers. With a
    // backup at hand and someone to ask (`fragen`), the operator is asked;
    // a restore that fails ends the start (`Ausgang::scheitern`). `rohkopie` is this start's raw copy of the
    // catalogue and its side files, if one was made: a damaged catalogue's
    // box names it, or else a raw copy newer than the backup offered; a raw
    // copy that is sound with its own side files applied is offered first
    // (it is the newest state), unless this start's own sound copy is at
    // hand.
    static Ausgang beimStart(std::optional<Database>& datenbank, const QString& datenordner,
                             const QString& startkopie, const Frage& fragen, const Oeffnung& oeffnung,
                             const QString& rohkopie = QString());
};
