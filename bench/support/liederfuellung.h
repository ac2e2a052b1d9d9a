#pragma once

// A large songbook collection for the benchmarks, written straight into the
// file on a side connection (see Nebenverbindung): 20,000 songs in 10
// songbooks, the first (largest) holding 2,800. Each song has the sections
// Vers 1, Refrain, Vers 2, (continued), Vers 3, Bridge of four lines of six
// words each; every 4,000th song sings of the trumpet ("Posaunenschall").

#include <QString>

namespace Liederfuellung {

constexpr int buecher = 10;
constexpr int lieder = 20000;
constexpr int liederImGrosstenBuch = 2800;

// False when the file could not be written; `grosstesBuch` receives the id
// of the largest songbook.
bool fuellen(const QString& datei, int& grosstesBuch);

} // namespace Liederfuellung
