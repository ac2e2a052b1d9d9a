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
