#pragma once

#include <QString>

#include <optional>

class Database;

// The stored keys by action, as read or written through one connection:
// every key the operator presses asks for them, and a query could wait in
// the busy handler on the GUI thread while another connection writes (the
// play log does, at every go-live). Forgotten with the connection.
namespace Tastenspeicher {

std::optional<QString> gemerkt(const Database* db, const QString& aktion);
void merken(const Database* db, const QString& aktion, const QString& taste);
void vergessen(const Database* db, const QString& aktion);
void allesVergessen(const Database* db);

} // namespace Tastenspeicher
