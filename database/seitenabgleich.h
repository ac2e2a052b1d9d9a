#pragma once

#include <QString>
#include <QStringList>

// A page of a table that lies in the wrong place (another table's page
// written over it) or holds an older state of itself passes SQLite's quick
// check and reads without an error. SQLite's indexes and the references of
// other tables still know the true rows. A leaf whose rows contradict the
// index more than they agree with it is another page: its rows leave the
// table for the lost-and-found ("fundbuero"). An id an index or a reference
// names that the table lacks comes from the newest backup that holds it:
// into the table where the damaged file lost the page of that id and the
// indexes hold the row (with the values they hold, which are newer than the
// backup's); into the lost-and-found where a sound leaf of the table holds
// another row there, or the indexes contradict each other. A backup's row
// an index no longer holds the user deleted: it does not come back. A row
// the table reads is never dropped nor replaced by an older one.
class Seitenabgleich
{
public:
    Seitenabgleich() = delete;

    struct Ergebnis
    {
        bool ok = false;
        QString fehler;          // why the copy was left as it was
        qint64 ausSicherung = 0; // rows taken from a backup into their table
        qint64 imFundbuero = 0;  // rows put into the lost-and-found
        qint64 fehlen = 0;       // lost rows no backup holds
    };

    // Mends the copy `kopie` built from the catalogue `quelle` for the
    // tables `tabellen` (all tables when empty) and for the parents that
    // references of `quelle` miss, from `sicherungen` (newest sound first).
    // Nothing is written to `quelle` or to a backup.
    static Ergebnis abgleichen(const QString& kopie, const QString& quelle, const QStringList& sicherungen,
                               const QStringList& tabellen = QStringList());
};
