#pragma once

// A large catalogue for the benchmarks of the start: songs of six sections
// of about 300 bytes each, written until the file has the size asked for.

#include <QString>

namespace Katalogfuellung {

// Creates the catalogue at `pfad` (with its folder) and fills it until the
// file has `megabytes`; false when it could not be written, with `fehler`
// naming the step that failed and SQLite's or the system's words.
bool bisGroesse(const QString& pfad, qint64 megabytes, QString& fehler);

} // namespace Katalogfuellung
