#include "database/tabellenschema.h"
#include "database/sqlbezeichner.h"

#include <QSqlQuery>

QString Tabellenschema::schluesselspalte(const QSqlDatabase& db, const QString& tabelle)
{
    QSqlQuery q(db);
    QString spalte;
    int teile = 0;
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Sqlbezeichner::bezeichner(tabelle)))) {
        while (q.next()) {
            if (q.value(5).toInt() > 0) {
                ++teile;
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
            ausdruck = ausdruck || q.value(2).isNull();
            index.spalten << q.value(2).toString();
        }
        if (!ausdruck && !index.spalten.isEmpty())
            indexe << index;
    }
    return indexe;
}
