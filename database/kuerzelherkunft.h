#pragma once

// Where a translation's abbreviation came from. It decides how far a
// reconnect of parked references may trust the abbreviation: one the import
// guessed from the title only takes rows that carry no title of their own.
enum class KuerzelHerkunft {
    Importvorschlag = 0,
    Nutzer = 1,
};
