#pragma once

#include "database/tabellenlauf.h"

#include <QHash>
#include <QList>
#include <QString>

class Quellzeugnisse;
class Rettungsziel;

// The ranges of row ids of each table that the damaged file could not
// give: pages lost or foreign, a table whose schema row is lost with its
// root. What fills them comes from elsewhere (the leaves no tree reaches,
// the backups, the indexes, a stand-in).
class Rettungsluecken
{
public:
    Rettungsluecken(Quellzeugnisse& zeugnisse, Rettungsziel& ziel);

    void setzen(const QString& tabelle, const QList<Bereich>& bereiche) { verloren.insert(tabelle, bereiche); }
    QList<Bereich> von(const QString& tabelle) const { return verloren.value(tabelle); }
    const QHash<QString, QList<Bereich>>& alle() const { return verloren; }
    // The ranges a table lost that still lack rows: a range whose every
    // row the damaged file's own indexes name is in the copy (its leaves
    // were found beneath a broken interior page) lacks nothing.
    QList<Bereich> offen(const QString& tabelle);

private:
    Quellzeugnisse& zeugnisse;
    Rettungsziel& ziel;
    QHash<QString, QList<Bereich>> verloren;
};
