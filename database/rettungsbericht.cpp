/*
 * Collects one entry per table for callers to fill in place, then returns copies of those worth
 * telling, in order of first request.
 */
#include "database/rettungsbericht.h"

Rettungskopie::Tabelle& Rettungsbericht::tabelle(const QString& name)
{
    auto it = tabellen.find(name);
    if (it == tabellen.end()) {
        Rettungskopie::Tabelle t;
        t.name = name;
        reihe << name;
        it = tabellen.insert(name, t);
    }
    return *it;
}

QList<Rettungskopie::Tabelle> Rettungsbericht::zuErzaehlen() const
{
    QList<Rettungskopie::Tabelle> erzaehlt;
    for (const QString& name : reihe) {
        const Rettungskopie::Tabelle& b = tabellen[name];
        // A table with only gelesen or fehlt set is left out: 500 rows read and nothing else gives
        // no entry.
        if (b.lueckenhaft || b.konflikte > 0 || b.imFundbuero > 0 || b.ausSicherung > 0 || b.ausIndex > 0
            || b.stellvertreter > 0)
            erzaehlt << b;
    }
    return erzaehlt;
}
