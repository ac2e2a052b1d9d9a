/*
 * Holds one process-wide map from connection to action to key, behind a mutex that each function
 * takes for its whole body. An empty optional means nothing is remembered, which differs from a
 * remembered empty key.
 */
#include "database/tastenspeicher.h"

#include <QHash>

#include <mutex>

namespace {

// Connections live on several threads; each reads only its own entries.
std::mutex sperre;
QHash<const Database*, QHash<QString, QString>> belegungen;

} // namespace

namespace Tastenspeicher {

std::optional<QString> gemerkt(const Database* db, const QString& aktion)
{
    std::lock_guard<std::mutex> halten(sperre);
    const auto verbindung = belegungen.constFind(db);
    if (verbindung == belegungen.constEnd())
        return std::nullopt;
    const auto taste = verbindung->constFind(aktion);
    if (taste == verbindung->constEnd())
        return std::nullopt;
    return *taste;
}

void merken(const Database* db, const QString& aktion, const QString& taste)
{
    std::lock_guard<std::mutex> halten(sperre);
    belegungen[db].insert(aktion, taste);
}

void vergessen(const Database* db, const QString& aktion)
{
    std::lock_guard<std::mutex> halten(sperre);
    // Uses find, as operator[] would create an entry for an unknown connection.
    const auto verbindung = belegungen.find(db);
    if (verbindung != belegungen.end())
        verbindung->remove(aktion);
}

void allesVergessen(const Database* db)
{
    std::lock_guard<std::mutex> halten(sperre);
    // Entries are keyed by address, so a later Database at the same address would otherwise find
    // them.
    belegungen.remove(db);
}

} // namespace Tastenspeicher
