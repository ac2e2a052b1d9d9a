/*
 * Keeps the library's folder tree in one table and files media objects into it. The root has no
 * row: it is NULL in the table and -1 in memory, so writes go through idOderNull and reads turn
 * NULL back in ordnerLesen. The loaders build their own SELECT and share ordnerLesen, the list
 * loaders by way of ordnerListe.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/sqlzeit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Reads by position: id, name, parent, creation time. The four SELECTs below must keep that order.
MedienordnerInfo ordnerLesen(const QSqlQuery& q)
{
    MedienordnerInfo info;
    info.id = q.value(0).toInt();
    info.name = q.value(1).toString();
    // toInt() alone would make a root folder a child of folder 0.
    info.elternOrdnerId = q.value(2).isNull() ? -1 : q.value(2).toInt();
    info.erstellungsdatum = sqlZeitLesen(q.value(3).toString());
    return info;
}

// An empty list means either no folders or a failed query; only the error text can tell them
// apart.
QList<MedienordnerInfo> ordnerListe(QSqlQuery& q, QString* fehler)
{
    QList<MedienordnerInfo> liste;
    if (!ausfuehren(q, fehler))
        return liste;
    while (q.next())
        liste.append(ordnerLesen(q));
    return liste;
}

} // namespace

int Database::medienordnerErstellen(const QString& name, int elternId, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO medienordner (name, eltern_ordner_id) VALUES (:name, :eltern)"));
    q.bindValue(QStringLiteral(":name"), name);
    q.bindValue(QStringLiteral(":eltern"), idOderNull(elternId));
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::medienordnerUmbenennen(int id, const QString& name, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE medienordner SET name = :name WHERE id = :id"));
    q.bindValue(QStringLiteral(":name"), name);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::medienordnerLoeschen(int id, QString* fehler)
{
    // One statement: the subtree's folders and the moves of their media
    // objects to the root happen through the table rules inside it, so they
    // take effect together or, on a failure, not at all.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM medienordner WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// A negative folder id moves the object back to the root.
bool Database::medienobjektOrdnerSetzen(int medienobjektId, int ordnerId, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE medienobjekt SET ordner_id = :ordner WHERE id = :id"));
    q.bindValue(QStringLiteral(":ordner"), idOderNull(ordnerId));
    q.bindValue(QStringLiteral(":id"), medienobjektId);
    return ausfuehren(q, fehler);
}

// A missing folder and a failed query both give an info with id -1.
MedienordnerInfo Database::medienordnerEinzelnLaden(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id, name, eltern_ordner_id, erstellungsdatum FROM medienordner WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (ausfuehren(q, fehler) && q.next())
        return ordnerLesen(q);
    return MedienordnerInfo();
}

QList<MedienordnerInfo> Database::medienordnerLaden(int elternId, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // In SQL "= NULL" is never true, so the root's children need a statement of their own.
    if (elternId < 0) {
        q.prepare(QStringLiteral("SELECT id, name, eltern_ordner_id, erstellungsdatum FROM medienordner "
                                 "WHERE eltern_ordner_id IS NULL ORDER BY name COLLATE NOCASE ASC"));
    } else {
        q.prepare(QStringLiteral("SELECT id, name, eltern_ordner_id, erstellungsdatum FROM medienordner "
                                 "WHERE eltern_ordner_id = :eltern ORDER BY name COLLATE NOCASE ASC"));
        q.bindValue(QStringLiteral(":eltern"), elternId);
    }
    return ordnerListe(q, fehler);
}

// Sorted by name across the whole tree, so a child can come before its parent: "Advent" inside
// "Zeiten" is listed first.
QList<MedienordnerInfo> Database::medienordnerAlleLaden(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, name, eltern_ordner_id, erstellungsdatum FROM medienordner "
                             "ORDER BY name COLLATE NOCASE ASC"));
    return ordnerListe(q, fehler);
}
