#pragma once

#include <QString>
#include <QStringList>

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
    // others may enter is closed to them; its owner's rights stay as they
    // are, so a write-protected folder stays write-protected. The note for
    // the operations log when a folder was tightened, else empty.
    static QString vorbereiten(const QString& ordner);

    // Whether the owner has taken the right to write from `ordner` (a folder
    // of this user without the owner's write bit). Looked up in the mode
    // bits: an administrator could still write there, but the owner meant
    // the folder to stay as it is.
    static bool schreibgeschuetzt(const QString& ordner);

    // Takes every right of group and others from the files directly in
    // `ordner` and in its backup folder (an older version left the catalogue
    // at 0644); the owner's rights stay. Links are left alone. The paths
    // changed.
    static QStringList dateienSchuetzen(const QString& ordner);
};
