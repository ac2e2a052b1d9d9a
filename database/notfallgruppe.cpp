/*
 * Keeps the emergency mark of media objects as membership in one content group. Marking and
 * unmarking write or delete a link row, the query tests for that row, and loading follows the
 * links to the complete objects. All of them find the group through the same name constant, so a
 * renamed group would lose its meaning here.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Found by name on every call, never by id: the group's id is whatever the
// database that was migrated to this schema gave it.
const QString notfallName = QStringLiteral("Notfall");

} // namespace

// The group id is looked up first, and -1 stands for both a missing group and a failed look-up.
// Repeating a call is harmless: OR IGNORE skips a link that breaks a uniqueness rule, and deleting
// an absent link is no SQL error.
bool Database::medienobjektAlsNotfallMarkieren(int id, bool markieren, QString* fehler)
{
    int gruppe = -1;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT id FROM inhaltsgruppe WHERE name = :name"));
        q.bindValue(QStringLiteral(":name"), notfallName);
        if (q.exec() && q.next())
            gruppe = q.value(0).toInt();
    }
    if (gruppe < 0) {
        fehlerSetzen(fehler, QStringLiteral("Inhaltsgruppe \"Notfall\" nicht gefunden (Schema beschaedigt?)."));
        return false;
    }

    QSqlQuery q(db);
    if (markieren)
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO medienobjekt_inhaltsgruppe (medienobjekt_id, inhaltsgruppe_id) "
                                 "VALUES (:objekt, :gruppe)"));
    else
        q.prepare(QStringLiteral("DELETE FROM medienobjekt_inhaltsgruppe "
                                 "WHERE medienobjekt_id = :objekt AND inhaltsgruppe_id = :gruppe"));
    q.bindValue(QStringLiteral(":objekt"), id);
    q.bindValue(QStringLiteral(":gruppe"), gruppe);
    return ausfuehren(q, fehler);
}

// False can mean not marked, no such group or a failed query.
bool Database::medienobjektIstNotfall(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM medienobjekt_inhaltsgruppe mig "
                             "JOIN inhaltsgruppe ig ON ig.id = mig.inhaltsgruppe_id "
                             "WHERE mig.medienobjekt_id = :objekt AND ig.name = :name"));
    q.bindValue(QStringLiteral(":objekt"), id);
    q.bindValue(QStringLiteral(":name"), notfallName);
    return ausfuehren(q, fehler) && q.next();
}

QList<MediaObject> Database::notfallMedienobjekteLaden(QString* fehler)
{
    // The ids are collected first, so that this query is closed before medienobjektLaden runs its
    // own.
    QList<int> ids;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT mig.medienobjekt_id FROM medienobjekt_inhaltsgruppe mig "
                                 "JOIN inhaltsgruppe ig ON ig.id = mig.inhaltsgruppe_id "
                                 "WHERE ig.name = :name ORDER BY mig.medienobjekt_id"));
        q.bindValue(QStringLiteral(":name"), notfallName);
        if (!ausfuehren(q, fehler))
            return {};
        while (q.next())
            ids.append(q.value(0).toInt());
    }

    // The emergency content is a handful of objects; each is loaded whole.
    QList<MediaObject> objekte;
    for (int id : ids) {
        MediaObject o = medienobjektLaden(id, fehler);
        // An object that comes back with a negative id is left out, and the rest are still
        // returned.
        if (o.id >= 0)
            objekte.append(std::move(o));
    }
    return objekte;
}
