#pragma once

// A commit cut at every write, sync or deletion (a power cut, a kill) and the
// next start, for the write test of the catalogue in its two states.
#include <QString>
#include <QStringList>

namespace Schreibschnittfaelle {

struct Fall
{
    int cache = 2000;
    QStringList sql;
};

// One row changed, an index made, several tables changed, and a Bible import
// larger than SQLite's cache (pages reach the file long before the commit).
Fall eineZeile();
Fall einIndex();
Fall mehrereTabellen();
Fall bibelimport();

// Cuts `fall` at every write, sync or deletion until the commit is whole and
// checks each next start; with `indexfehler` the catalogue carries an index
// entry out of step with its table, which only the integrity check sees.
void pruefen(const Fall& fall, bool indexfehler);

} // namespace Schreibschnittfaelle
