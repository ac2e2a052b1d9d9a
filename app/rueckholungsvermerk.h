#pragma once

#include <QString>
#include <QStringList>

// A restore in progress, noted durably in the data folder before any file of
// the catalogue moves and removed once it is done or taken back. The start
// after a kill finds the note and brings the files to one whole state before
// it looks at the catalogue, so that it never opens a half-restored one or
// makes a new empty one.
class Rueckholungsvermerk
{
public:
    Rueckholungsvermerk() = delete;

    // "rueckholung.vermerk" beside the catalogue.
    static QString pfad(const QString& datenbankpfad);
    // The working copy of the backup: "<catalogue>.rueckholung".
    static QString arbeitskopie(const QString& datenbankpfad);
    // The endings of the files that belong to the catalogue: none, "-journal",
    // "-wal", "-shm".
    static const QStringList& endungen();

    struct Inhalt
    {
        QString sicherung; // the backup being brought back
        QString beiseite;  // where the catalogue replaced is put aside
    };

    static bool schreiben(const QString& datenbankpfad, const Inhalt& inhalt, QString* fehler = nullptr);
    // False when there is no note or it cannot be read whole.
    static bool lesen(const QString& datenbankpfad, Inhalt* inhalt);
    static bool loeschen(const QString& datenbankpfad);

    // Puts the side files at `beiseite` + ending back beside the catalogue
    // (never over a file there) and, when the catalogue itself is missing,
    // the file at `beiseite` too. Every move is checked: false (with
    // `fehler`) when one failed.
    static bool zuruecklegen(const QString& datenbankpfad, const QString& beiseite, QString* fehler = nullptr);

    // Takes back a restore cut short before the backup replaced the
    // catalogue: the side files come back, the second name, the working
    // copy and the note go. False (with `fehler`) when a side file cannot
    // come back or the catalogue is missing: then the note and the working
    // copy stay, so that the next start tries again.
    static bool zuruecknehmen(const QString& datenbankpfad, const QString& beiseite, QString* fehler = nullptr);

    enum class Stand {
        Keiner,          // nothing was under way
        Abgeschlossen,   // the backup had been put in place: it stays
        Zurueckgenommen, // the restore is undone: the replaced catalogue is in place again
        Gescheitert,     // the files could not be brought back: `text` says where they lie
    };
    struct Fortsetzung
    {
        Stand stand = Stand::Keiner;
        QString text;      // for the operations log (and the box when it failed)
        QString liegtJetzt; // where the replaced catalogue lies when it is not in place
    };

    // At start, before anything else looks at the catalogue: finishes or
    // takes back a restore a kill cut short, and removes the working copy of
    // an older version's restore (which becomes the catalogue when that is
    // missing and the copy is whole).
    static Fortsetzung fortsetzen(const QString& datenbankpfad);
};
