/*
 * Keeps one Indexzeugnis per table, built on first request, and defers the leaf map to a function
 * handed to Blattkarte.
 */
#include "database/quellzeugnisse.h"
#include "database/rettungsquelle.h"
#include "database/rettungsschema.h"
#include "database/rettungsziel.h"

Quellzeugnisse::Quellzeugnisse(const Rettungsquelle& quelle, const Rettungsschema& schema, Rettungsziel& ziel)
    : quelle(quelle)
    , schema(schema)
    , blaetter([&quelle, &schema, &ziel] {
        // Path and page size are read when this runs, not at construction; the captured objects
        // must outlive this one.
        return std::make_unique<Tabellenblaetter>(quelle.pfad(), quelle.seitengroesse(), quelle.reserviert(),
                                                  schema.blaetter(ziel.db()));
    })
{
}

const Indexzeugnis& Quellzeugnisse::indexe(const QString& tabelle)
{
    auto it = zeugnisse.find(tabelle);
    // The empty Indexzeugnis of a table without a root is kept too.
    if (it == zeugnisse.end())
        it = zeugnisse.insert(tabelle, schema.ohneWurzel(tabelle) ? Indexzeugnis() : Indexzeugnis(quelle.db(), tabelle));
    return *it;
}
