#pragma once

#include "database/playlisteintrag.h"

#include <QString>

class Database;

// The name of a playlist entry as the playlist and the playback panel show
// it: the own name or the title, and for a song entry without an own name
// the section it shows ("Strophe 2"), for the entries of one song differ in
// nothing else.
namespace Eintragsname {

// The labels of the sections a song entry shows, each once and in their
// order, joined by ", "; empty for other kinds, for sections without a label
// and without a database.
QString liedAbschnitt(Database* datenbank, const PlaylistEintrag& eintrag);

// The shown name with a section already looked up (empty: none).
QString mitAbschnitt(const PlaylistEintrag& eintrag, const QString& abschnitt);

// The shown name, the section read now.
QString name(Database* datenbank, const PlaylistEintrag& eintrag);

} // namespace Eintragsname
