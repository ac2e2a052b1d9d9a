#include "database/stellvertreterzeilen.h"
#include "database/quellzeugnisse.h"
#include "database/rettungsluecken.h"
#include "database/rettungsziel.h"
#include "database/sqlbezeichner.h"
#include "database/stellvertreter.h"
#include "database/tabellenschema.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <tuple>

using Sqlbezeichner::bezeichner;

Stellvertreterzeilen::Stellvertreterzeilen(Quellzeugnisse& zeugnisse, Rettungsluecken& luecken, Rettungsziel& ziel)
    : zeugnisse(zeugnisse)
    , luecken(luecken)
    , ziel(ziel)
{
}

bool Stellvertreterzeilen::anlegen()
{
    // A stand-in may itself refer to a row the copy lacks: a chain of
    // references is never longer than the tables are many.
    for (int runde = 0; runde < 64; ++runde) {
        struct Fehlend
        {
            QString tabelle;
            qint64 id;
        };
        QList<Fehlend> fehlend;
        QSqlQuery q(ziel.db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT c.\"table\", c.rowid, c.parent, c.fkid FROM pragma_foreign_key_check c")))
            return ziel.ergebnis().scheitern(q.lastError(), true);
        // The violations are gathered and the query finished before other statements run, so no
        // read is still open when rows are written to the same database.
        QList<std::tuple<QString, qint64, QString, int>> verstoesse;
        while (q.next())
            verstoesse.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toInt()});
        q.finish();
        for (const auto& [kind, zeile, eltern, verweis] : std::as_const(verstoesse)) {
            // Only a row the damaged file reads says that its parent existed.
            if (!ziel.ausDateiGelesen(kind, zeile))
                continue;
            // The one column of the reference, pointing to the parent's row id.
            const QString von = Tabellenschema::verweisspalte(ziel.db(), kind, verweis, eltern);
            if (von.isEmpty())
                continue;
            QSqlQuery w(ziel.db());
            w.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(bezeichner(von), bezeichner(kind)));
            w.addBindValue(zeile);
            // Only a stored integer can be a row id; a reference that holds a text or null is
            // passed over.
            if (!w.exec() || !w.next() || w.value(0).typeId() != QMetaType::LongLong)
                continue;
            const qint64 id = w.value(0).toLongLong();
            // An id outside the lost ranges was not lost with the damage, so nothing stands in for
            // it. Two songs of songbook 17 give two violations but only one entry here. The
            // capture names `eltern` anew because C++17 does not let a lambda capture a structured
            // binding directly.
            if (Bereich::enthalten(luecken.von(eltern), id)
                && std::none_of(fehlend.cbegin(), fehlend.cend(),
                                [&, &eltern = eltern](const Fehlend& f) { return f.tabelle == eltern && f.id == id; }))
                fehlend.append({eltern, id});
        }
        bool angelegt = false;
        for (const Fehlend& f : std::as_const(fehlend)) {
            if (ziel.enthaelt(f.tabelle, f.id))
                continue;
            // A sound index that no longer holds the row says it is gone.
            const Indexzeugnis& indexe = zeugnisse.indexe(f.tabelle);
            const QHash<QString, QVariant> bekannt = indexe.werte(f.id);
            if (indexe.vorhanden() && bekannt.isEmpty())
                continue;
            const std::optional<Stellvertreter::Zeile> z =
                    Stellvertreter::zeile(ziel.db(), f.tabelle, bekannt, f.id, true);
            // A row that cannot be built is no failure. It does not count as created either, so it
            // cannot keep the rounds going.
            if (!z)
                continue;
            Rettungskopie::Tabelle& b = ziel.bericht(f.tabelle);
            // The counter is compared because success of `zeileBauen` alone is not taken as proof
            // that a row was added.
            const qint64 vorher = b.stellvertreter;
            if (!ziel.zeileBauen(f.tabelle, f.id, *z, b.stellvertreter))
                return false;
            if (b.stellvertreter > vorher) {
                ziel.ausDateiMerken(f.tabelle, f.id);
                angelegt = true;
            }
        }
        // With no new row the next check would only find the same violations again.
        if (!angelegt)
            return true;
    }
    // Reaching the limit of rounds counts as success too; references still broken then remain in
    // the copy.
    return true;
}
