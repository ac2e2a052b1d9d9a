#pragma once

#include <QString>
#include <QVariant>

#include <climits>
#include <functional>
#include <typeinfo>
#include <vector>

// How one column of the settings row is read and written. The table of all of
// them is einstellungstabelle.cpp; Database's settings pair is its only user.
struct EinstellungsSpalte
{
    enum class Art { Zahl, Schalter, Text, Bytes };
    // What a setter stores after the closed set and the bounds. Bytes always
    // store an empty array as NULL.
    enum class Ablage {
        Wert,                 // as given (a null text becomes NULL)
        LeerAlsNull,          // empty text: NULL
        GetrimmtOderNull,     // trimmed; empty: NULL
        NichtNull,            // null text: ''
        GetrimmtNichtNull,    // trimmed; null: ''
        LeerAlsVorgabe,       // empty text: the fallback
        NegativAlsNull,       // ids: below 0 is NULL
        NullWennNichtPositiv, // 0 and below: NULL
    };

    const char* spalte;
    Art art;
    QVariant vorgabe; // the getter's fallback
    Ablage ablage = Ablage::Wert;
    // Closed set "a|b|c". With `meldung` a setter refuses any other text
    // (%1 = the text); without it both directions turn it into `vorgabe`.
    const char* satz = nullptr;
    const char* meldung = nullptr;
    int minimum = INT_MIN; // bounds of numbers, applied when writing ...
    int maximum = INT_MAX;
    bool grenzenBeimLesen = false; // ... and, with this, when reading
    bool nullGibtVorgabe = false;  // NULL reads as the fallback, not as 0 or false
    bool leerIstWert = false;      // an empty text reads as itself, not as the fallback
    bool fehlerStill = false;      // the getter never fills `fehler`
    QVariant (*normieren)(const QVariant&) = nullptr; // applied in both directions
    // The member of a record type read and written whole that holds the
    // column; `holen` and `setzen` take a record of type `datensatz`.
    const std::type_info* datensatz = nullptr;
    std::function<QVariant(const void*)> holen = {};
    std::function<void(void*, const QVariant&)> setzen = {};
};

// Every row, in the order records list their columns.
const std::vector<EinstellungsSpalte>& einstellungsTabelle();

// The row of `spalte`, compared by text; null for a name the table lacks.
const EinstellungsSpalte* einstellungsSpalte(const char* spalte);
