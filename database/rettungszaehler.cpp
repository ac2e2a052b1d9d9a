/*
 * Raises the AUTOINCREMENT counters of the copy to the highest id found anywhere. setzen first
 * loads the table names, since merken drops values for other tables, then gathers maxima into
 * hoechste from one source after another, and schreiben stores them in one transaction. The copy
 * must hold its rows and its lost-and-found by then, or their ids are not counted. A source that
 * cannot be read adds nothing and stops nothing; only a failed write makes setzen fail.
 */
#include "database/rettungszaehler.h"
#include "database/rettungsquelle.h"
#include "database/rettungsschema.h"
#include "database/rettungssicherungen.h"
#include "database/rettungsziel.h"
#include "database/sqlbezeichner.h"
#include "database/tabellenlauf.h"
#include "database/tabellenschema.h"

#include <QSqlQuery>

#include <utility>

using Sqlbezeichner::bezeichner;

Rettungszaehler::Rettungszaehler(Rettungsquelle& quelle, const Rettungsschema& schema,
                                 Rettungssicherungen& sicherungen, Rettungsziel& ziel)
    : quelle(quelle)
    , schema(schema)
    , sicherungen(sicherungen)
    , ziel(ziel)
{
}

void Rettungszaehler::merken(const QString& tabelle, qint64 wert)
{
    // The values 7, 12 and 9 leave 12, in whatever order they come. Names outside `tabellen`, such
    // as the counter of a table the copy does not have, are ignored.
    if (tabellen.contains(tabelle))
        hoechste[tabelle] = qMax(hoechste.value(tabelle, 0), wert);
}

void Rettungszaehler::zeilenMerken(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const QString& t : std::as_const(tabellen)) {
        // On an empty table max gives one row with NULL, which reads as 0 and raises nothing. A
        // table this database lacks makes exec fail and is passed over.
        if (q.exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(bezeichner(t))) && q.next())
            merken(t, q.value(0).toLongLong());
    }
}

bool Rettungszaehler::setzen()
{
    tabellen = schema.mitZaehler();
    // Without such a table the copy has no sqlite_sequence, and writing to it would fail.
    if (tabellen.isEmpty())
        return true;
    Tabellenlauf::lesen(quelle.db(), QStringLiteral("sqlite_sequence"), {QStringLiteral("name"), QStringLiteral("seq")},
                        Bereich::alle(), [this](const QSqlQuery& z, bool) {
                            // The columns asked for start at index 1 here; in the plain queries
                            // below they start at 0.
                            merken(z.value(1).toString(), z.value(2).toLongLong());
                            return true;
                        });
    QList<QSqlDatabase> alle{ziel.db()};
    for (int i = 0; i < sicherungen.anzahl(); ++i) {
        const Dateiverbindung* s = sicherungen.verbindung(i);
        if (!s)
            continue;
        alle << s->db();
        QSqlQuery q(s->db());
        // A backup that never had an AUTOINCREMENT table has no sqlite_sequence; its rows are
        // still looked at below.
        if (q.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"))) {
            while (q.next())
                merken(q.value(0).toString(), q.value(1).toLongLong());
        }
        zeilenMerken(s->db());
    }
    zeilenMerken(ziel.db());
    // A row in the lost-and-found keeps its id, too.
    QSqlQuery q(ziel.db());
    if (q.exec(QStringLiteral("SELECT tabelle, max(zeile) FROM fundbuero WHERE tabelle IS NOT NULL GROUP BY tabelle"))) {
        while (q.next())
            merken(q.value(0).toString(), q.value(1).toLongLong());
    }
    for (const QSqlDatabase& db : std::as_const(alle))
        verweiseMerken(db);
    return schreiben();
}

void Rettungszaehler::verweiseMerken(const QSqlDatabase& db)
{
    for (const Rettungsschema::Eintrag& e : schema.eintraege()) {
        if (e.typ != QLatin1String("table") || schema.virtuell(e.name))
            continue;
        QSqlQuery fremd(db);
        QList<std::pair<QString, QString>> verweise; // referring column, table referred to
        if (fremd.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(bezeichner(e.name)))) {
            while (fremd.next()) {
                const QString eltern = fremd.value(2).toString();
                const QString zielSpalte = fremd.value(4).toString();
                // Only a reference to the row id (the key column, named or not).
                if (tabellen.contains(eltern)
                    && (zielSpalte.isEmpty() || !Tabellenschema::schluesselspalte(db, eltern).isEmpty()))
                    verweise << std::make_pair(fremd.value(3).toString(), eltern);
            }
        }
        for (const auto& [spalte, eltern] : std::as_const(verweise)) {
            QSqlQuery hoechster(db);
            // SQLite sorts text above numbers: of 5 and 'abc' the maximum would be 'abc', read as
            // 0. With the filter it is 5.
            if (hoechster.exec(QStringLiteral("SELECT max(%1) FROM %2 WHERE typeof(%1) = 'integer'")
                                       .arg(bezeichner(spalte), bezeichner(e.name)))
                && hoechster.next())
                merken(eltern, hoechster.value(0).toLongLong());
        }
    }
}

bool Rettungszaehler::schreiben()
{
    QSqlQuery q(ziel.db());
    if (!q.exec(QStringLiteral("BEGIN")))
        return ziel.ergebnis().scheitern(q.lastError(), true);
    for (auto it = hoechste.cbegin(); it != hoechste.cend(); ++it) {
        // Never lowers a counter that inserting rows has already raised: with 40 in the table, a
        // found 25 leaves 40 and a found 60 makes it 60.
        q.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"));
        q.addBindValue(it.value());
        q.addBindValue(it.key());
        bool ok = q.exec();
        // SQLite counts matched rows even if their value stays the same, so 0 means that the table
        // has no counter row yet. The name column has no unique index an upsert could use.
        if (ok && q.numRowsAffected() == 0) {
            q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
            q.addBindValue(it.key());
            q.addBindValue(it.value());
            ok = q.exec();
        }
        if (!ok) {
            // The error is noted before the rollback, and the rollback uses a query of its own, so
            // the first cause is what gets reported.
            ziel.ergebnis().scheitern(q.lastError(), true);
            QSqlQuery(ziel.db()).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return q.exec(QStringLiteral("COMMIT")) || ziel.ergebnis().scheitern(q.lastError(), true);
}
