/*
 * Keeps the favourite folders in the table favorit: loading reads them sorted by reihenfolge,
 * adding appends at the end, and removing takes the id that loading or adding returned.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QList<FavoritInfo> Database::favoritenLaden(QString* fehler)
{
    QList<FavoritInfo> favoriten;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, pfad FROM favorit ORDER BY reihenfolge"));
    // A failed read returns the same empty list as a table without favourites.
    if (!ausfuehren(q, fehler))
        return favoriten;
    while (q.next()) {
        FavoritInfo favorit;
        favorit.id = q.value(0).toInt();
        favorit.pfad = q.value(1).toString();
        favoriten.append(favorit);
    }
    return favoriten;
}

int Database::favoritHinzufuegen(const QString& pfad, QString* fehler)
{
    // One above the highest place, so removed favourites leave gaps and the
    // others never move.
    int stelle = 0;
    {
        QSqlQuery q(db);
        // MAX over an empty table is NULL, which COALESCE turns into -1, so the first favourite
        // gets place 0; after a highest place of 4 comes 5.
        if (q.exec(QStringLiteral("SELECT COALESCE(MAX(reihenfolge), -1) + 1 FROM favorit")) && q.next())
            stelle = q.value(0).toInt();
    }

    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO favorit (pfad, reihenfolge) VALUES (:pfad, :stelle)"));
    q.bindValue(QStringLiteral(":pfad"), pfad);
    q.bindValue(QStringLiteral(":stelle"), stelle);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::favoritEntfernen(int id, QString* fehler)
{
    QSqlQuery q(db);
    // An id without a row deletes nothing, which SQL does not count as an error.
    q.prepare(QStringLiteral("DELETE FROM favorit WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}
