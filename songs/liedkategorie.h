#pragma once

#include <QString>

// Whether a song category is no category at all: blank, or only a number
// (song files often put the song number into the category field).
// Decimal digits of any script count as digits.
bool istUnbrauchbareKategorie(const QString& kategorie);
