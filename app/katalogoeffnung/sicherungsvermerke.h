#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the start remembers about the backups between runs, in hidden files
// of the backup folder: a backup held back for an answer still open, the
// one the operator declined, and the names from the future already told.
class Sicherungsvermerke
{
public:
    Sicherungsvermerke() = delete;

    // After the operator reset the catalogue on purpose: the backups from
    // before are not offered for the empty catalogue at the next start.
    // Ends a hold and declines the newest sound backup with data, noted in
    // the operations log beside `datenbankpfad`.
    static void zuruecksetzenVermerken(const QString& datenbankpfad);

    // Backups, copies of the damage and raw copies written while the clock
    // showed a later time than `jetzt` (`Sicherungsfolge::ausDerZukunft`; a
    // change of time zone does not count): told as a clock that ran ahead
    // then or was set back since, which of the two nobody can know. Each is
    // told once, in the operations log beside `datenbankpfad`, and returned
    // (their file names) for the operator to be told; empty when there is
    // nothing new to tell. The names told are remembered in the hidden file
    // ".zukunft" of the backup folder.
    static QStringList zukunftsnamenMelden(const QString& datenordner, const QString& datenbankpfad,
                                       const QDateTime& jetzt);

    // A backup held back while a catalogue without the user's data waits for
    // the operator's answer: never pruned, whatever the number of starts.
    // Noted in the hidden file ".zurueckgehalten" of the backup folder. The
    // path, or empty when none is held back (or it is gone).
    static QString zurueckgehaltene(const QString& datenordner);
    static void zurueckhalten(const QString& datenordner, const QString& sicherung);
    // The answer is given: nothing is held back any more. `abgelehnt`, when
    // given, is the backup the operator chose to go on without: it is not
    // offered again for a catalogue that stays empty.
    static void zurueckhaltenBeenden(const QString& datenordner, const QString& abgelehnt = QString());
    static QString abgelehnte(const QString& datenordner);

    // The newest backup (by when it was made, at the wall clock's now) that
    // holds user data; empty when none does.
    static QString neuesteMitInhalt(const QString& datenordner);
    // The same, among the backups that also pass SQLite's quick check.
    static QString neuesteHeile(const QString& datenordner);
};
