#pragma once

#include "app/sicherungspruefung.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>

// Which backup the pruning keeps beyond the five for SQLite's full check: a
// catalogue gone silently wrong passes the quick check and is backed up at
// every start, and only the full check tells the last backup that holds it
// right. That check runs on a worker once the start is under way; a start
// ended early (a logout, the power button) leaves its backups unchecked.
// The pruning therefore never removes an unchecked backup that may be the
// last fully sound one. Before the window it only looks the verdicts up:
// a backup not judged yet counts as possibly the last sound one and stays,
// since a check of a large catalogue there would hold the start for
// seconds. On the check's own worker it judges first the newer unchecked
// backups (newest first: one that passes makes the older ones unneeded),
// then the backup itself. The verdicts are noted, so each backup is judged
// once. Copies built from a damaged catalogue have their own rule and are
// left out.
class Vollbewahrung
{
public:
    // `neuesteZuerst`: the backups, newest first. `urteilen`: whether a
    // backup without a verdict may be judged now (only off the GUI thread);
    // `abbrechen` set stops such a judgement, and the backup then stays.
    Vollbewahrung(const QStringList& neuesteZuerst, bool urteilen, const std::atomic_bool* abbrechen = nullptr);

    // Whether the backup at `pfad`, beyond the five, stays: it is the
    // newest that passed, or no newer one passed and it did not fail (it
    // passed, or is not judged: not judged yet where judging is not allowed,
    // or it cannot be judged just now). `pruefbar`: it passes the quick check
    // with the user's data, so it may be the last sound one; other backups
    // are only looked up.
    bool behalten(const QString& pfad, bool pruefbar);

private:
    using Urteil = Sicherungspruefung::Urteil;

    Urteil vermerkt(const QString& pfad);
    Urteil beurteilt(const QString& pfad);

    QStringList m_sicherungen;
    bool m_urteilen = false;
    const std::atomic_bool* m_abbrechen = nullptr;
    QHash<QString, Urteil> m_vermerkt;
    QHash<QString, Urteil> m_beurteilt;
};
