#pragma once

#include <QString>
#include <QStringList>

// The fixed names of the standard books 1-66; "Buch %1" for any other number.
// A Russian language text selects the Russian names, any other the German.
QString standardBuchname(int nummer, const QString& sprache);

// Whether a translation's language text names Russian: trimmed and lower-cased
// it is "ru" or "rus", or begins with "ru-", "ru_", "russ" or "рус". Language
// texts such as "RUM" (Romanian) only share the first letters.
bool istRussischeSprache(const QString& sprache);

// The name of a standard book in the language of the interface, for what the
// operator is told: the German name passed through the program's catalogue.
QString buchnameDerOberflaeche(int nummer);

const QStringList& buechernamenDeutsch();
const QStringList& buechernamenRussisch();
