#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

// Appointment selections: several appointments shown as one overview, in a
// fixed order. No transaction of their own: a failure part-way leaves the
// rows written so far, which no media object refers to.

int Database::kalenderauswahlErstellen(const QList<int>& ereignisIds, QString* fehler)
{
    if (ereignisIds.isEmpty()) {
        fehlerSetzen(fehler, QStringLiteral("Keine Termine ausgewählt."));
        return -1;
    }
    QSqlQuery kopf(db);
    if (!kopf.exec(QStringLiteral("INSERT INTO kalenderauswahl DEFAULT VALUES"))) {
        abfragefehler(kopf, fehler);
        return -1;
    }
    const int auswahlId = kopf.lastInsertId().toInt();

    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO kalenderauswahl_eintrag (kalenderauswahl_id, kalenderereignis_id, "
                             "reihenfolge) VALUES (:auswahl, :ereignis, :reihenfolge)"));
    int reihenfolge = 0;
    for (const int ereignisId : ereignisIds) {
        q.bindValue(QStringLiteral(":auswahl"), auswahlId);
        q.bindValue(QStringLiteral(":ereignis"), ereignisId);
        q.bindValue(QStringLiteral(":reihenfolge"), reihenfolge++);
        if (!ausfuehren(q, fehler))
            return -1;
    }
    return auswahlId;
}

QList<KalenderEreignisInfo> Database::kalenderauswahlLaden(int auswahlId, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT kalenderereignis_id FROM kalenderauswahl_eintrag "
                             "WHERE kalenderauswahl_id = :id ORDER BY reihenfolge"));
    q.bindValue(QStringLiteral(":id"), auswahlId);
    if (!ausfuehren(q, fehler))
        return {};
    QList<int> ids;
    while (q.next())
        ids.append(q.value(0).toInt());
    q.finish();

    // Members deleted meanwhile are gone through the cascade; one that
    // cannot be loaded now is left out without a word.
    QList<KalenderEreignisInfo> termine;
    for (const int id : std::as_const(ids)) {
        const KalenderEreignisInfo e = kalenderereignisLaden(id);
        if (e.id >= 0)
            termine.append(e);
    }
    return termine;
}
