#pragma once

#include <QSqlDatabase>

#include <cstdint>

// The catalogue is kept with SQLite's rollback journal: while one connection
// writes, the others still read, but a second writer waits for the first to
// end. A long write of the program's own in the background (a search index
// rebuilt while the program runs) must never keep the operator's changes
// waiting or let them fail: the operator's connection and the play log's
// are set up here, and the background writer gives way (rolls back and
// tries again later) as soon as one of them has had to wait for the lock.
class Schreibvortritt
{
public:
    Schreibvortritt() = delete;

    // As long as Qt's driver waits by default (5 s): SQLite's own waiting,
    // and each wait counted.
    static constexpr int wartezeitMs = 5000;

    // Replaces the waiting of the open connection `db` by one that is
    // counted and ends after `ms`. The operator's transactions take the
    // write lock at their begin ("BEGIN IMMEDIATE"): a transaction that read
    // first and wanted to write only later would get "database is locked" at
    // once, without waiting, while another connection writes.
    static void einrichten(const QSqlDatabase& db, int ms = wartezeitMs);

    // How often a connection set up here has had to wait for the lock so
    // far. A background writer notes it before it begins and gives way when
    // it has changed.
    static std::uint64_t wartefaelle();
};
