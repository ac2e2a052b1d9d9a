#pragma once

#include <QString>
#include <QStringList>

// A page of a table that lies in the wrong place (another table's page
// written over it) or holds an older state of itself passes SQLite's quick
// check and reads without an error: the copy built from such a catalogue
// holds the foreign or stale rows and lacks the rows the page lost. SQLite's
// indexes and the references of other tables still know the true rows: a
// row that its table's index does not hold as it reads is foreign or stale,
// an id the index or a reference names that the table lacks is lost. Both
// are taken from the backups, newest sound first; a foreign row that no
// backup holds is left out of the copy.
class Seitenabgleich
{
public:
    Seitenabgleich() = delete;

    struct Ergebnis
    {
        bool ok = false;
        QString fehler;          // why the copy was left as it was
        qint64 ausSicherung = 0; // rows taken from a backup
        qint64 entfernt = 0;     // foreign rows no backup holds, left out
        qint64 fehlen = 0;       // lost rows no backup holds
    };

    // Mends the copy `kopie` built from the catalogue `quelle` for the
    // tables `tabellen` (all tables when empty) and for the parents that
    // references of `quelle` miss, from `sicherungen` (newest sound first).
    // Nothing is written to `quelle` or to a backup.
    static Ergebnis abgleichen(const QString& kopie, const QString& quelle, const QStringList& sicherungen,
                               const QStringList& tabellen = QStringList());
};
