/*
 * Fetches a file's table leaves through the given reader once, on first need, and answers from
 * their row ids where a reading can go on.
 */
#include "database/blattkarte.h"
#include "database/rettungsschema.h"
#include "database/schemaseiten.h"
#include "database/tabellenschema.h"

#include <algorithm>

Blattkarte::Blattkarte(Leser leser)
    : leser(std::move(leser))
{
}

const Tabellenblaetter& Blattkarte::karte()
{
    if (!blaetter)
        blaetter = leser();
    return *blaetter;
}

Tabellenlauf::Hinweis Blattkarte::hinweis(const QString& tabelle)
{
    // The returned function holds this object's address and must not outlive it; a table's ids are
    // looked up on the first call.
    return [this, tabelle](qint64 ab) -> std::optional<qint64> {
        auto it = ids.find(tabelle);
        if (it == ids.end())
            it = ids.insert(tabelle, karte().ids(tabelle));
        // Needs ascending ids: with 3, 7, 9 a start of 5 gives 7, a start of 10 nothing.
        const auto stelle = std::lower_bound(it->cbegin(), it->cend(), ab);
        if (stelle == it->cend())
            return std::nullopt;
        return *stelle;
    };
}

std::unique_ptr<Tabellenblaetter> Blattkarte::lesen(const QSqlDatabase* db, const QString& pfad)
{
    QList<Tabellenblaetter::Tabelle> tabellen;
    QList<Rettungsschema::Eintrag> eintraege;
    int groesse = 0;
    if (db) {
        Rettungsschema::lesen(*db, eintraege);
        groesse = Tabellenschema::seitengroesse(*db);
    }
    for (const Rettungsschema::Eintrag& e : std::as_const(eintraege)) {
        // Virtual tables have root 0, and page 1 belongs to the schema itself. Entries exist only
        // when db was given, so *db is valid here.
        if (e.typ == QLatin1String("table") && e.wurzel >= 2 && !Tabellenschema::ohneRowid(e.sql))
            tabellen << Tabellenblaetter::Tabelle{e.name, e.wurzel, int(Tabellenschema::spalten(*db, e.name).size())};
    }
    return std::make_unique<Tabellenblaetter>(pfad, groesse, Schemaseiten::reserviert(Schemaseiten::kopf(pfad)),
                                              tabellen);
}
