#pragma once

#include "database/sqlitefehler.h"

#include <QString>
#include <QTemporaryDir>

// A new file made by SQLite in the system's temporary folder, for what the
// rescue takes where neither the damaged file nor a backup holds it: the
// header of a new file, or a new catalogue's schema. Removed with the
// object. A temporary folder that cannot be used (missing, no folder, no
// right to write, full) is told with SQLite's or the system's reason,
// never taken for an empty file.
class Leerkatalog
{
public:
    // With the program's schema when `mitSchema`, else a file of one table.
    explicit Leerkatalog(bool mitSchema);

    bool gemacht() const { return art == Sqlitefehler::Art::Keiner; }
    // The file, when it was made.
    QString pfad() const;
    // The temporary folder it was made in, or tried.
    const QString& ordner() const { return tempordner; }

    // Why it could not be made, and its kind (never `Keiner` then).
    QString fehler;
    Sqlitefehler::Art art = Sqlitefehler::Art::Keiner;

private:
    void gescheitert(Sqlitefehler::Art grund);

    QTemporaryDir tmp;
    QString tempordner;
};
