/*
 * Finds out which row ids of one table are still mentioned by rows of other tables. verweiseAuf
 * first reads the catalogue and the foreign key list of each table; the constructor then queries
 * the columns found, range by range, and gathers the ids in one set that besteht looks up. A query
 * that fails is passed over, so the set may lack ids but holds none that was not read.
 */
#include "database/verweiszeugnis.h"
#include "database/sqlbezeichner.h"
#include "database/tabellenschema.h"

#include <QHash>
#include <QSqlQuery>

namespace {

using Sqlbezeichner::bezeichner;

} // namespace

QList<Verweiszeugnis::Verweis> Verweiszeugnis::verweiseAuf(const QSqlDatabase& db, const QString& tabelle)
{
    QList<Verweis> verweise;
    const QString schluessel = Tabellenschema::schluesselspalte(db, tabelle);
    if (schluessel.isEmpty())
        return verweise;
    QSqlQuery tabellen(db);
    // The escaped underscore stands for itself, so only names that begin with "sqlite_" are left
    // out.
    tabellen.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> ? "
                                    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND sql NOT LIKE 'CREATE VIRTUAL%'"));
    tabellen.addBindValue(tabelle);
    if (!tabellen.exec())
        return verweise;
    while (tabellen.next()) {
        const QString name = tabellen.value(0).toString();
        QSqlQuery fremd(db);
        if (!fremd.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(bezeichner(name))))
            continue;
        // Per key: its columns, and whether it refers to the row id.
        QHash<int, QStringList> spalten;
        // SQLite gives one row per column of a key, with the same id for all columns of one key. A
        // key over (a, b) thus collects two names and is dropped below by the size test.
        QHash<int, bool> aufRowid;
        while (fremd.next()) {
            const int id = fremd.value(0).toInt();
            spalten[id] << fremd.value(3).toString();
            // The target column is NULL where the key names only the table and so means its
            // primary key. Only this side is lowered, so `schluessel` has to be in lower case to
            // match.
            const QString ziel = fremd.value(4).toString().toLower();
            aufRowid[id] = fremd.value(2).toString().compare(tabelle, Qt::CaseInsensitive) == 0
                           && (ziel.isEmpty() || ziel == schluessel);
        }
        for (auto it = spalten.cbegin(); it != spalten.cend(); ++it) {
            if (it.value().size() == 1 && aufRowid.value(it.key()))
                verweise << Verweis{name, it.value().first()};
        }
    }
    return verweise;
}

Verweiszeugnis::Verweiszeugnis(const QSqlDatabase& kopie, const QString& tabelle,
                               const QList<std::pair<qint64, qint64>>& bereiche)
{
    for (const Verweis& v : verweiseAuf(kopie, tabelle)) {
        QSqlQuery q(kopie);
        q.setForwardOnly(true);
        // NULL and text values are not row ids. The range (10, 20] takes 11 to 20, so adjoining
        // ranges share no id.
        if (!q.prepare(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE typeof(%1) = 'integer' AND %1 > ? AND %1 <= ?")
                               .arg(bezeichner(v.spalte), bezeichner(v.tabelle))))
            continue;
        for (const auto& [von, bis] : bereiche) {
            q.addBindValue(von);
            q.addBindValue(bis);
            // A failure gives up this column's remaining ranges; ids already found stay, and the
            // next column is still tried.
            if (!q.exec())
                break;
            while (q.next())
                ids.insert(q.value(0).toLongLong());
        }
    }
}
