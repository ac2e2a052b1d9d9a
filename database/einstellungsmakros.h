#pragma once

#include "database/database.h"

#include <type_traits>

// One-line accessors of the settings row: each reads or writes one row of the
// settings table (einstellungstabelle.cpp) through Database's settings pair.

// A setter takes texts and byte arrays by reference, numbers and switches by value.
template <typename T>
using EinstellungsParameter = std::conditional_t<std::is_class_v<T>, const T&, T>;

// Getter `Name` of the column `spalte`, returned as `Typ`.
#define EINSTELLUNG_LESEN(Typ, Name, spalte)                                                                           \
    Typ Database::Name(QString* fehler) { return einstellungWertLesen(spalte, fehler).value<Typ>(); }

// Setter `Name` of the column `spalte`.
#define EINSTELLUNG_SETZEN(Typ, Name, spalte)                                                                          \
    bool Database::Name(EinstellungsParameter<Typ> wert, QString* fehler)                                              \
    {                                                                                                                  \
        return einstellungWertSchreiben(spalte, QVariant::fromValue(wert), fehler);                                    \
    }

// Getter `Name` and setter `NameSetzen` of the column `spalte`.
#define EINSTELLUNG(Typ, Name, spalte)                                                                                 \
    EINSTELLUNG_LESEN(Typ, Name, spalte)                                                                               \
    EINSTELLUNG_SETZEN(Typ, Name##Setzen, spalte)

// Getter `Lesen` and setter `Setzen` of a record read and written whole.
#define EINSTELLUNGS_SATZ(Typ, Lesen, Setzen)                                                                          \
    Typ Database::Lesen(QString* fehler) { return einstellungsSatz<Typ>(fehler); }                                     \
    bool Database::Setzen(const Typ& satz, QString* fehler)                                                            \
    {                                                                                                                  \
        return einstellungsSatzSchreiben(typeid(Typ), &satz, fehler);                                                  \
    }
