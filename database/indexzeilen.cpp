/*
 * Fills the gaps still open in a rescued table from what the damaged file's indexes say. For each
 * open range it takes the row ids the indexes name, skips those the target already holds, and has
 * a row built from the indexed values. Since it works on what is still open, it belongs after the
 * sources that should take precedence.
 */
#include "database/indexzeilen.h"
#include "database/quellzeugnisse.h"
#include "database/rettungsluecken.h"
#include "database/rettungsziel.h"
#include "database/stellvertreter.h"

#include <algorithm>

Indexzeilen::Indexzeilen(Quellzeugnisse& zeugnisse, Rettungsluecken& luecken, Rettungsziel& ziel)
    : zeugnisse(zeugnisse)
    , luecken(luecken)
    , ziel(ziel)
{
}

bool Indexzeilen::uebernehmen(const QString& tabelle)
{
    const Indexzeugnis& indexe = zeugnisse.indexe(tabelle);
    if (!indexe.vorhanden())
        return true;
    const QList<Bereich> offen = luecken.offen(tabelle);
    if (offen.isEmpty())
        return true;
    Rettungskopie::Tabelle& b = ziel.bericht(tabelle);
    const QList<qint64> genannt = indexe.ids();
    for (const Bereich& r : offen) {
        // The range excludes `von` and includes `bis`: with von 10, bis 20 and the ids 10, 11, 20,
        // 21, the rows 11 and 20 are tried. The search relies on `ids()` being sorted.
        for (auto it = std::upper_bound(genannt.cbegin(), genannt.cend(), r.von); it != genannt.cend() && *it <= r.bis;
             ++it) {
            if (ziel.enthaelt(tabelle, *it))
                continue;
            const QHash<QString, QVariant> werte = indexe.werte(*it);
            // Empty when one index lacks the row or two disagree on a column; `ids()` names a row
            // even if just one index has it.
            if (werte.isEmpty())
                continue;
            const std::optional<Stellvertreter::Zeile> z = Stellvertreter::zeile(ziel.db(), tabelle, werte, *it, false);
            if (z && !ziel.zeileBauen(tabelle, *it, *z, b.ausIndex))
                return false;
            if (z)
                ziel.ausDateiMerken(tabelle, *it);
        }
    }
    // The gaps are asked for again, after the rows went in. The flag can be cleared here but never
    // set.
    b.fehlt = b.fehlt && !luecken.offen(tabelle).isEmpty();
    return true;
}
