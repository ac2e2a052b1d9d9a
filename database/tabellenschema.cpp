#include "database/tabellenschema.h"
#include "database/sqlbezeichner.h"

#include <QRegularExpression>
#include <QSqlQuery>

QStringList Tabellenschema::spalten(const QSqlDatabase& db, const QString& tabelle)
{
    QStringList namen;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Sqlbezeichner::bezeichner(tabelle)))) {
        while (q.next())
            namen << q.value(1).toString();
    }
    return namen;
}

bool Tabellenschema::ohneRowid(const QString& sql)
{
    // Whitespace goes first, so that line breaks and double spaces between the words do not
    // matter: ") without  rowid" becomes ")withoutrowid".
    return QString(sql).remove(QRegularExpression(QStringLiteral("\\s+"))).contains(QLatin1String(")WITHOUTROWID"),
                                                                                   Qt::CaseInsensitive);
}

QStringList Tabellenschema::rowidTabellen(const QSqlDatabase& db)
{
    QStringList namen;
    QSqlQuery q(db);
    // An underscore stands for any character in LIKE; escaped, it keeps a user's table such as
    // "sqliteXdaten" in the list.
    if (q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL "
                              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
        while (q.next()) {
            if (!ohneRowid(q.value(1).toString()))
                namen << q.value(0).toString();
        }
    }
    return namen;
}

int Tabellenschema::seitengroesse(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA page_size")) && q.next() ? q.value(0).toInt() : 0;
}

QString Tabellenschema::verweisspalte(const QSqlDatabase& db, const QString& tabelle, int verweis,
                                      const QString& eltern)
{
    QSqlQuery q(db);
    QString von;
    QString nach;
    int teile = 0;
    if (q.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(Sqlbezeichner::bezeichner(tabelle)))) {
        while (q.next()) {
            // SQLite lists one row for each column of a key, all under the same id, so more than
            // one match means a key of several columns. The parent's column is null, here an empty
            // text, where the definition names none.
            if (q.value(0).toInt() != verweis)
                continue;
            ++teile;
            von = q.value(3).toString();
            nach = q.value(4).toString();
        }
    }
    // Named by the parent's row id: no column, or its INTEGER PRIMARY KEY.
    if (teile != 1 || (!nach.isEmpty() && nach.compare(schluesselspalte(db, eltern), Qt::CaseInsensitive) != 0))
        return QString();
    return von;
}

QString Tabellenschema::schluesselspalte(const QSqlDatabase& db, const QString& tabelle)
{
    QSqlQuery q(db);
    QString spalte;
    int teile = 0;
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Sqlbezeichner::bezeichner(tabelle)))) {
        while (q.next()) {
            // Column 5 is the place within the primary key, counted from 1, and 0 outside it.
            // Every key column is counted, so a key over two INTEGER columns gives an empty
            // result.
            if (q.value(5).toInt() > 0) {
                ++teile;
                // Only the exact type INTEGER makes a key column the row id; INT does not.
                if (q.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    spalte = q.value(1).toString().toLower();
            }
        }
    }
    return teile == 1 ? spalte : QString();
}

QList<Tabellenschema::Index> Tabellenschema::volleIndexe(const QSqlDatabase& db, const QString& tabelle)
{
    QStringList namen;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA index_list(%1)").arg(Sqlbezeichner::bezeichner(tabelle)))) {
        while (q.next()) {
            // Column 4 is 1 for a partial index.
            if (q.value(4).toInt() == 0)
                namen << q.value(1).toString();
        }
    }
    QList<Index> indexe;
    for (const QString& name : std::as_const(namen)) {
        Index index{name, {}};
        bool ausdruck = false;
        if (!q.exec(QStringLiteral("PRAGMA index_info(%1)").arg(Sqlbezeichner::bezeichner(name))))
            continue;
        while (q.next()) {
            // An expression has no column name, so SQLite gives null for it, and the whole index
            // is dropped.
            ausdruck = ausdruck || q.value(2).isNull();
            index.spalten << q.value(2).toString();
        }
        if (!ausdruck && !index.spalten.isEmpty())
            indexe << index;
    }
    return indexe;
}
