/*
 * Narrows the recorded lost ranges of a table to those still lacking rows, by comparing the ids
 * its indexes name with the rows now in the copy, so the answer changes as the copy fills.
 */
#include "database/rettungsluecken.h"
#include "database/quellzeugnisse.h"
#include "database/rettungsziel.h"
#include "database/sqlbezeichner.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using Sqlbezeichner::bezeichner;

Rettungsluecken::Rettungsluecken(Quellzeugnisse& zeugnisse, Rettungsziel& ziel)
    : zeugnisse(zeugnisse)
    , ziel(ziel)
{
}

QList<Bereich> Rettungsluecken::offen(const QString& tabelle)
{
    const QList<Bereich> bereiche = verloren.value(tabelle);
    const Indexzeugnis& indexe = zeugnisse.indexe(tabelle);
    // Without an index as witness nothing can show a range to be filled, so all stay open.
    if (bereiche.isEmpty() || !indexe.vorhanden())
        return bereiche;
    const QList<qint64> genannt = indexe.ids();
    QList<Bereich> rest;
    for (const Bereich& b : bereiche) {
        QSet<qint64> da;
        QSqlQuery q(ziel.db());
        q.setForwardOnly(true);
        // Ranges exclude von and include bis: for 10 to 20 with ids 10, 12 and 20 named, only 12
        // and 20 must be present.
        q.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? AND rowid <= ?").arg(bezeichner(tabelle)));
        q.addBindValue(b.von);
        q.addBindValue(b.bis);
        bool ganz = q.exec();
        while (ganz && q.next())
            da.insert(q.value(0).toLongLong());
        // Every row an index names in the range is in the copy.
        for (auto it = std::upper_bound(genannt.cbegin(), genannt.cend(), b.von);
             ganz && it != genannt.cend() && *it <= b.bis; ++it)
            ganz = da.contains(*it);
        // A failed query leaves the range open; one in which the indexes name no id is dropped.
        if (!ganz || q.lastError().isValid())
            rest << b;
    }
    return rest;
}
