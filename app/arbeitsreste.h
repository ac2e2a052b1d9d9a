#pragma once

#include <QString>
#include <QStringList>

// What a killed export or package build leaves behind: the hidden working
// copy beside a songbook file's target and the build folder of a design-set
// package in the temporary folder. Both are removed at the next start. Only
// names of our own pattern are touched, and links are never followed.
class Arbeitsreste
{
public:
    Arbeitsreste() = delete;

    // Removes the working copies of an export to `zielpfad`: regular files
    // ".<file name>.XXXXXX" with their "-journal" beside the target.
    static void kopienEntfernen(const QString& zielpfad);

    // Notes in the data folder (beside `datenbankpfad`) that an export to
    // `zielpfad` is under way, so that the next start knows where to look
    // should this run be killed. The note's path for `vermerkLoeschen`, empty
    // when it could not be written.
    static QString vermerken(const QString& datenbankpfad, const QString& zielpfad);
    static void vermerkLoeschen(const QString& vermerk);

    // The template for a package build folder in the temporary folder,
    // carrying this process's id.
    static QString bauordnerVorlage();

    // At start: the working copies of every export still noted in
    // `datenordner`, then the package build folders in `tempordner` of
    // processes that no longer run. The paths removed.
    static QStringList aufraeumen(const QString& datenordner, const QString& tempordner);
};
