#pragma once

#include <QDateTime>
#include <QStringList>

// The order in which the backups and raw copies of the backup folder were
// made. Their names carry the local time of the start that made them, and
// that time is believed as long as it has come: a name later than now was
// written while the computer's clock ran ahead. Such a backup was made
// before now, at a time nobody knows; it counts as older than every backup
// whose name has come true, so that the backups made since the clock was
// right again are never the ones pushed out, and never called older than
// it. A name without a time counts by its file's last change.
class Sicherungsfolge
{
public:
    Sicherungsfolge() = delete;

    // The time in the name of `pfad` ("…_yyyyMMdd-HHmmss" with or without
    // ".sqlite3"), local; invalid when the name has none.
    static QDateTime namenszeit(const QString& pfad);

    // Whether the name of `pfad` carries a time after `jetzt`.
    static bool ausDerZukunft(const QString& pfad, const QDateTime& jetzt);

    // Whether `a` was made before `b`, as far as their names tell.
    static bool frueher(const QString& a, const QString& b, const QDateTime& jetzt);

    // `pfade` sorted newest first.
    static QStringList neuesteZuerst(QStringList pfade, const QDateTime& jetzt);
};
