#include "database/schreibvortritt.h"

#include "database/sqlitehandle.h"

#include <QtGlobal>

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <iterator>

namespace {

std::atomic<std::uint64_t>& zaehler()
{
    static std::atomic<std::uint64_t> wert{0};
    return wert;
}

// SQLite's own steps between two tries: short at first, then longer.
constexpr int schritteMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

// `daten` carries how long the connection waits, in ms.
int warten(void* daten, int versuch)
{
    // Counted once a wait, at its first try: the background writer sees it
    // while this connection still waits, and gives way.
    if (versuch == 0)
        zaehler().fetch_add(1);
    const auto hoechstens = static_cast<qint64>(reinterpret_cast<std::intptr_t>(daten));
    const int anzahl = int(std::size(schritteMs));
    qint64 bisher = 0;
    for (int i = 0; i < versuch && bisher < hoechstens; ++i)
        bisher += schritteMs[i < anzahl ? i : anzahl - 1];
    if (bisher >= hoechstens)
        return 0;
    sqlite3_sleep(schritteMs[versuch < anzahl ? versuch : anzahl - 1]);
    return 1;
}

} // namespace

void Schreibvortritt::einrichten(const QSqlDatabase& db, int ms)
{
    if (sqlite3* handle = Sqlitehandle::von(db))
        sqlite3_busy_handler(handle, &warten, reinterpret_cast<void*>(static_cast<std::intptr_t>(ms)));
}

std::uint64_t Schreibvortritt::wartefaelle()
{
    return zaehler().load();
}
