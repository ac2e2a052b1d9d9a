#pragma once

#include <QString>

class Quellzeugnisse;
class Rettungsluecken;
class Rettungsziel;

// The rows of the parts a table lost that no backup gave, while the damaged
// file's indexes hold every value the table demands of them (a keyword is
// its name): SQLite's own bytes of the row, no guess.
class Indexzeilen
{
public:
    Indexzeilen(Quellzeugnisse& zeugnisse, Rettungsluecken& luecken, Rettungsziel& ziel);

    bool uebernehmen(const QString& tabelle);

private:
    Quellzeugnisse& zeugnisse;
    Rettungsluecken& luecken;
    Rettungsziel& ziel;
};
