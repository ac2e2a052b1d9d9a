#pragma once

#include <QDateTime>
#include <QStringList>

class QSqlDatabase;

// The order in which the backups, copies of the damage and raw copies of the
// backup folder were made. The catalogue counts its starts itself: each
// start's run row is numbered above every run that any copy in the backup
// folder holds. A copy's place is the highest run number it holds, read from
// inside it; the clock plays no part, so that a clock set back or ahead, a
// change of time zone or the hour repeated at the end of daylight saving
// time never make an older copy pass for a newer one. Copies of the same
// number (no start was counted between them) keep the order of the times in
// their names. A copy whose number cannot be read (locked, or too damaged)
// ranks by the time in its name below every copy whose number can be read:
// what cannot be judged is never taken for the newest state.
class Sicherungsfolge
{
public:
    Sicherungsfolge() = delete;

    // The highest run number held by the catalogue copy at `pfad`, read
    // without writing to it: 0 for a copy without runs, -1 when it cannot be
    // read. For a raw copy's folder, the number of the state SQLite makes of
    // the catalogue there with its own side files: noted in the folder when
    // the copy was made, else tried on a scratch copy.
    static qint64 startnummer(const QString& pfad);
    // The same for an open connection.
    static qint64 startnummerIn(const QSqlDatabase& db);
    // The note of a raw copy's folder that holds that number.
    static QString startnummerVermerk(const QString& ordner);

    // The highest start number among the backups, copies of the damage and
    // raw copies in the backup folder of `datenordner`; 0 when there is none.
    static qint64 hoechsteStartnummer(const QString& datenordner);

    // Raises the run counter of the catalogue at `datenbankpfad` to the
    // highest start number in its backup folder, so that the run the start
    // adds next is numbered above every copy there: also after an older
    // backup was brought back, the catalogue was reset, or it was made anew.
    // False with a warning when the counter could not be written.
    static bool zaehlerNachziehen(const QString& datenbankpfad);

    // The time in the name of `pfad` ("…_yyyyMMdd-HHmmss" with or without
    // ".sqlite3"), local; invalid when the name has none.
    static QDateTime namenszeit(const QString& pfad);

    // Whether `pfad` was written while the computer's clock showed a later
    // time than `jetzt`: its name and its file's last change both lie after
    // `jetzt`. The file system keeps that time independent of the time zone,
    // so a name that only seems to lie ahead after a change of time zone or
    // in the hour repeated at the end of daylight saving time does not count.
    static bool ausDerZukunft(const QString& pfad, const QDateTime& jetzt);

    // Whether `a` was made before `b`. `jetzt` is not looked at: the order
    // does not depend on the clock.
    static bool frueher(const QString& a, const QString& b, const QDateTime& jetzt = QDateTime());

    // `pfade` sorted newest first. `jetzt` is not looked at either.
    static QStringList neuesteZuerst(QStringList pfade, const QDateTime& jetzt = QDateTime());

    // Copies built at a start from the readable tables of a damaged
    // catalogue, noted by name in the hidden file ".gerettet" of the backup
    // folder: they never count among the sound backups kept, so that starts
    // on a catalogue that stays damaged never push out the backups made
    // before the damage.
    static void alsGerettetVermerken(const QString& kopie);
    static bool istGerettet(const QString& pfad);
};
