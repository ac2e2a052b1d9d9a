#pragma once

#include "database/blattkarte.h"
#include "database/indexzeugnis.h"
#include "database/tabellenlauf.h"

#include <QHash>
#include <QString>

class Rettungsquelle;
class Rettungsschema;
class Rettungsziel;

// What the damaged file says beyond what SQLite reads of its tables: the
// leaves the file format finds on its pages (see Tabellenblaetter), and
// what its indexes hold of each table (see Indexzeugnis). The indexes of a
// table the damaged file's schema lacks are no witness: they are the
// backup's.
class Quellzeugnisse
{
public:
    Quellzeugnisse(const Rettungsquelle& quelle, const Rettungsschema& schema, Rettungsziel& ziel);

    const Tabellenblaetter& karte() { return blaetter.karte(); }
    Tabellenlauf::Hinweis hinweis(const QString& tabelle) { return blaetter.hinweis(tabelle); }
    const Indexzeugnis& indexe(const QString& tabelle);

private:
    const Rettungsquelle& quelle;
    const Rettungsschema& schema;
    Blattkarte blaetter;
    QHash<QString, Indexzeugnis> zeugnisse;
};
