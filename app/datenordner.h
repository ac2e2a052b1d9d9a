#pragma once

#include <QString>

// The data folder holds the catalogue, its backups, the operations log and
// every file the program makes for itself. On a computer shared by several
// users nobody but its owner may read or change any of it, whatever umask the
// program was started with.
class Datenordner
{
public:
    Datenordner() = delete;

    // Makes every folder and file the process creates from now on private to
    // its user (umask 077). Unix only; elsewhere nothing happens.
    static void privatAnlegen();

    // Creates `ordner` with its missing parents. An existing folder that
    // others may enter is closed to them. The note for the operations log
    // when a folder was tightened, else empty.
    static QString vorbereiten(const QString& ordner);
};
