#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class Indexzeugnis;

// What becomes of a backup's row for a part of its table that the damaged
// file lost: the one rule for every way a rescue takes rows from a backup.
// The damaged file's sound indexes decide first: an index that no longer
// holds the row says the user deleted it after the backup, and it does not
// come back; indexes that hold it let it into its table with the values
// they hold (newer than the backup's: a rename stands); indexes that
// contradict each other lay it aside. Without such an index, a witness
// that the row still existed (a row that refers to it) lets it into its
// table; without one, nothing in the damaged file says whether the user
// deleted it, and it is laid aside.
class Sicherungsweg
{
public:
    Sicherungsweg() = delete;

    // None where the row is gone; an empty reason where it enters its table
    // (`werte`, of the columns `spalten`, then hold what the indexes hold),
    // else why it goes to the lost-and-found. `bezeugt` is asked only where
    // no index decides.
    static std::optional<QString> grund(const Indexzeugnis& indexe, qint64 id, const QStringList& spalten,
                                        QList<QVariant>& werte, const std::function<bool()>& bezeugt);
};
