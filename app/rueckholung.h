#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

class Database;
class QWidget;

// A damaged catalogue at start: the operator may bring the newest sound
// backup back, go on with the damaged file while it still opens, or end.
class Rueckholung
{
    Q_DECLARE_TR_FUNCTIONS(Rueckholung)

public:
    Rueckholung() = delete;

    enum class Antwort { Zurueckholen, WeiterBenutzen, Beenden };

    // What the start does after the question.
    struct Ausgang
    {
        bool gefragt = false;  // the box was shown (no further box about the damage)
        bool beenden = false;  // the start ends with `exitCode`
        int exitCode = 0;
    };

    // Whether the driver's text of a failed opening says that the file
    // itself is damaged (rather than locked, read-only or not reachable).
    static bool istBeschaedigung(const QString& fehler);

    // Local date and time of a backup as "dd.MM.yyyy, HH:mm", from its name
    // ("vesperon_yyyyMMdd-HHmmss.sqlite3"), else from the file's last change.
    static QString sicherungszeit(const QString& sicherung);

    // The box text for a damaged catalogue (SQLite's finding `befund`) and
    // the newest sound backup `sicherung`.
    static QString frageText(const QString& befund, const QString& sicherung, bool oeffnetNoch);

    // Asks with the buttons "Sicherung zurückholen", "Beschädigte Datenbank
    // weiter benutzen" (only while the file still opens) and "Beenden".
    // Closing the box ends, which changes nothing.
    static Antwort fragen(const QString& befund, const QString& sicherung, bool oeffnetNoch);

    // Where the damaged catalogue is put aside: beside it as
    // "vesperon_beschaedigt_<yyyyMMdd-HHmmss of jetzt>.sqlite3".
    static QString beiseitePfad(const QString& datenbankpfad, const QDateTime& jetzt);

    // Puts the damaged catalogue of `datenbank` aside with its "-journal",
    // "-wal" and "-shm" side files (under the name of `beiseitePfad`, the
    // side files with their endings), copies `sicherung` in and opens it in
    // a new `Database` in `datenbank`. When a step fails, every file is put
    // back under its old name and `datenbank` holds an unopened `Database`.
    // The operations log says what was done or why it failed (`fehler`).
    static bool zurueckholen(std::optional<Database>& datenbank, const QString& sicherung, const QString& befund,
                             const QDateTime& jetzt, QString* fehler = nullptr);

    // The start's step right after opening the catalogue: `offen` and
    // `fehler` are the opening's result, `befund` the quick check of an open
    // file. A damaged file's backup of this start (`sicherung`) is set aside
    // as a copy of the damage. With a sound backup at hand and boxes
    // allowed, the operator is asked (after `splash` is closed); after a
    // restore `offen`, `fehler` and `befund` describe the restored file.
    static Ausgang beimStart(std::optional<Database>& datenbank, const QString& datenordner, const QString& sicherung,
                             QWidget* splash, bool& offen, QString& fehler, QString& befund);
};
