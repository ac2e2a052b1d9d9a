#pragma once

#include <QString>
#include <QStringList>

// What a killed save, export or package build leaves behind: the working
// copies beside the target of a playlist, competition or songbook file, the
// build folder of a design-set import in the data folder and that of a
// design-set package in the temporary folder. All are removed at the next
// start. Only names of our own exact pattern are touched, never a file that
// was there before the run, and links are never followed.
class Arbeitsreste
{
public:
    Arbeitsreste() = delete;

    // Removes the working copies of an export to `zielpfad`: regular files
    // ".<file name>.XXXXXX" with their "-journal" beside the target.
    static void kopienEntfernen(const QString& zielpfad);

    // Notes in the data folder (beside `datenbankpfad`) that a save or
    // export to `zielpfad` is under way, so that the next start knows where
    // to look should this run be killed. Written before the save opens its
    // working copy. The note's path for `vermerkLoeschen`, empty when it
    // could not be written.
    static QString vermerken(const QString& datenbankpfad, const QString& zielpfad);
    // Once the save or export has opened its working copy: the files of a
    // working copy's form beside the target that were not there when the
    // note was written are this run's own, and the note names them. Only
    // files a note names this way are ever removed.
    static void kopienVermerken(const QString& vermerk);
    static void vermerkLoeschen(const QString& vermerk);

    // The template for a package build folder in the temporary folder,
    // carrying this process's id.
    static QString bauordnerVorlage();

    // At start: the working copies every save or export still noted in
    // `datenordner` named as its own (the hidden ones of an export with
    // their journal, and the save file's "<name>.XXXXXX"), each only as the
    // regular file of this user it was, in the target's folder; the
    // design-set import folders "designsets/.import-<uuid>", then the package
    // build folders in `tempordner` of processes that no longer run. The
    // paths removed.
    static QStringList aufraeumen(const QString& datenordner, const QString& tempordner);

    // At start, before anything writes to the backup folder of
    // `datenordner`: what a kill left of a backup or of a copy built from a
    // damaged catalogue under their working names (`Sicherungsbau`), and a
    // backup of an older version cut short while it was written (an empty
    // "vesperon_<time>.sqlite3" with its journal: rolled back it holds
    // nothing). Only regular files of this user. The paths removed.
    static QStringList sicherungsresteAufraeumen(const QString& datenordner);
};
