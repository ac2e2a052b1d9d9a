/*
 * Keeps two slots per backup path, one for the connection and one for the leaf map, filled on
 * first use, so a backup that failed to open is not tried again.
 */
#include "database/rettungssicherungen.h"
#include "database/rettungsschema.h"

Rettungssicherungen::Rettungssicherungen(const QStringList& pfade)
    : pfade(pfade)
    , verbindungen(size_t(pfade.size()))
    , karten(size_t(pfade.size()))
{
}

const Dateiverbindung* Rettungssicherungen::verbindung(int i)
{
    if (!verbindungen[i])
        verbindungen[i] = std::make_unique<Dateiverbindung>(pfade.at(i), true);
    return verbindungen[i]->offen() ? verbindungen[i].get() : nullptr;
}

Blattkarte& Rettungssicherungen::blaetter(int i)
{
    if (!karten[i]) {
        // The map gets a function, not data. It holds `this`, so this object must live as long as
        // the map may call it. For a backup that does not open, only the path is handed over.
        karten[i] = std::make_unique<Blattkarte>([this, i] {
            const Dateiverbindung* v = verbindung(i);
            const QSqlDatabase db = v ? v->db() : QSqlDatabase();
            return Blattkarte::lesen(v ? &db : nullptr, pfade.at(i));
        });
    }
    return *karten[i];
}

bool Rettungssicherungen::mitSchema()
{
    for (int i = 0; i < anzahl(); ++i) {
        const Dateiverbindung* s = verbindung(i);
        QList<Rettungsschema::Eintrag> e;
        if (s && Rettungsschema::lesen(s->db(), e) && !e.isEmpty())
            return true;
    }
    return false;
}
