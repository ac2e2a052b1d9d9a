#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "database/rettungskopie.h"
#include "database/sicherungskopie.h"
#include "database/sqlitefehler.h"

#include <functional>
#include <optional>

class Database;
class QWidget;

// A damaged catalogue at start, or one without the user's data while a backup
// still holds it: the operator may bring the backup back, go on with the
// catalogue as it is (while it opens), or end.
class Rueckholung
{
    Q_DECLARE_TR_FUNCTIONS(Rueckholung)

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

    struct Angebot
    {
        Lage lage = Lage::Beschaedigt;
        QString befund;         // SQLite's own words (damage only)
        Sqlitefehler::Art art = Sqlitefehler::Art::Beschaedigt; // the kind of a failed opening
        QString sicherung;      // the backup offered
        bool vonDiesemStart = false; // the sound copy made at this very start
        QString datenordner;
        QString rohkopie;       // the catalogue with its side files as they were before SQLite opened it (damage only)
        bool ausRohkopie = false; // `sicherung` is the raw copy's catalogue: sound, and newer than every backup
        // This start's copy built from the damaged catalogue's rows: what
        // could not be read, and from which backups those parts came.
        Rettungskopie::Ergebnis rettung;
        // Why no such copy could be built, in the operator's words; empty
        // when one was built or none was tried.
        QString ohneKopie;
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

    // What the start does after the question.
    struct Ausgang
    {
        bool gefragt = false;  // the box was shown (no further box about the damage)
        bool beenden = false;  // the start ends with `exitCode`
        int exitCode = 0;
        QString kopie;         // a sound copy built from the damaged catalogue's tables
        Oeffnung oeffnung;     // how the catalogue stands now (after a restore: the restored file)
    };

    // Whether a failed opening of the catalogue at `datenbankpfad`, of the
    // kind `art`, means that the file itself is damaged (rather than locked,
    // read-only, not reachable or on a full disk); the one rule of
    // `Sicherungskopie::istBeschaedigung`.
    static bool istBeschaedigung(Sqlitefehler::Art art, const QString& datenbankpfad);

    // SQLite's finding in plain words of the interface (the English text
    // itself goes to the operations log only): `befund` is the quick
    // check's first line, or the driver's text of a failed opening of the
    // kind `art`.
    static QString befundInWorten(const QString& befund, Sqlitefehler::Art art = Sqlitefehler::Art::Beschaedigt);

    // Local date and time of a backup as "dd.MM.yyyy, HH:mm", from its name
    // ("vesperon_yyyyMMdd-HHmmss.sqlite3"), else from the file's last change.
    static QString sicherungszeit(const QString& sicherung);

    // What the copy built from the damaged catalogue holds, when not
    // everything up to this start: per table, how many rows came from the
    // damaged file and how many from which backup, what is missing, and
    // which rows broke a rule of their table. Empty when it holds everything.
    static QString herkunftText(const Rettungskopie::Ergebnis& rettung);

    // Why no copy could be built from the damaged catalogue in the data
    // folder `datenordner`: a full disk or a closed backup folder named as
    // such (decided by the kind of the failed write), else a pointer to the
    // operations log.
    static QString ohneKopieText(const Rettungskopie::Ergebnis& rettung, const QString& datenordner);

    // The backups a copy built from the damaged catalogue may take rows
    // from, newest first: every backup of `datenordner`, sound or damaged,
    // but not `startkopie` nor the copy of the damage made of it.
    static QStringList rettungsquellen(const QString& datenordner, const QString& startkopie);

    static QString frageText(const Angebot& angebot);

    // Asks with the buttons "Sicherung zurückholen", one to go on with the
    // catalogue as it is (only while it opens) and "Beenden". Closing the
    // box ends, which changes nothing.
    static Antwort fragen(const Angebot& angebot);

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

    // The box after a failed restore: what failed and where the catalogue is.
    static QString scheiternText(const QString& sicherung, const QString& grund, const QString& datenbankpfad,
                                 const QString& liegtJetzt);

    // The box when a restore cut short at the last run could not be brought
    // to a whole state: where the catalogue lies and how to put it back.
    // `grund`, the reason for the log, only decides whether the box says
    // that an interrupted restore failed; its words stay in the log.
    static QString fortsetzungGescheitertText(const QString& datenbankpfad, const QString& grund,
                                              const QString& liegtJetzt);

    // The start's step right after opening the catalogue, `oeffnung` its
    // result. `startkopie` is where this start's backup is (or would have
    // been). A copy of a damaged catalogue that SQLite finds sound holds
    // everything up to this start and is kept; one that is not is set aside
    // as a copy of the damage, and a sound one is built from the tables
    // where they can be read. A catalogue without the user's data holds
    // back the newest backup with data until the operator answers. With a
    // backup at hand and boxes allowed, the operator is asked (after
    // `splash` is closed). `rohkopie` is this start's raw copy of the
    // catalogue and its side files, if one was made: a damaged catalogue's
    // box names it, or else a raw copy newer than the backup offered; a raw
    // copy that is sound with its own side files applied is offered first
    // (it is the newest state), unless this start's own sound copy is at
    // hand.
    static Ausgang beimStart(std::optional<Database>& datenbank, const QString& datenordner,
                             const QString& startkopie, QWidget* splash, const Oeffnung& oeffnung,
                             const QString& rohkopie = QString());
};
