#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

// Live-source rows: one statement per operation. Deleting a row takes the
// media objects pointing to it, and with them their playlist entries, along
// through the schema's cascade.

namespace {

const QString spaltenListe =
        QStringLiteral("SELECT id, name, geraete_id, geraete_beschreibung, ton_aktiv FROM livequelle");

LiveQuelleInfo liveQuelleAusZeile(const QSqlQuery& q)
{
    LiveQuelleInfo info;
    info.id = q.value(0).toInt();
    info.name = q.value(1).toString();
    info.geraeteId = q.value(2).toString();
    info.geraeteBeschreibung = q.value(3).toString();
    info.tonAktiv = q.value(4).toInt() != 0;
    return info;
}

void werteBinden(QSqlQuery& q, const LiveQuelleInfo& quelle)
{
    q.bindValue(QStringLiteral(":name"), quelle.name);
    q.bindValue(QStringLiteral(":geraet"), quelle.geraeteId);
    // A device without a description is stored with the column's empty
    // text; a null text would bind as NULL and fail the NOT NULL column.
    q.bindValue(QStringLiteral(":beschreibung"),
                quelle.geraeteBeschreibung.isNull() ? QStringLiteral("") : quelle.geraeteBeschreibung);
    q.bindValue(QStringLiteral(":ton"), quelle.tonAktiv ? 1 : 0);
}

} // namespace

int Database::livequelleErstellen(const LiveQuelleInfo& quelle, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO livequelle (name, geraete_id, geraete_beschreibung, ton_aktiv) "
                             "VALUES (:name, :geraet, :beschreibung, :ton)"));
    werteBinden(q, quelle);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::livequelleAktualisieren(const LiveQuelleInfo& quelle, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE livequelle SET name = :name, geraete_id = :geraet, "
                             "geraete_beschreibung = :beschreibung, ton_aktiv = :ton WHERE id = :id"));
    werteBinden(q, quelle);
    q.bindValue(QStringLiteral(":id"), quelle.id);
    return ausfuehren(q, fehler);
}

bool Database::livequelleLoeschen(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM livequelle WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

LiveQuelleInfo Database::livequelleLaden(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(spaltenListe + QStringLiteral(" WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    // A missing row is no failure and leaves the error text alone.
    if (!ausfuehren(q, fehler) || !q.next())
        return {};
    return liveQuelleAusZeile(q);
}

QList<LiveQuelleInfo> Database::livequellenLaden(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // SQLite's default text order compares the UTF-8 bytes: upper case
    // before lower case, umlauts after both.
    if (!q.exec(spaltenListe + QStringLiteral(" ORDER BY name"))) {
        abfragefehler(q, fehler);
        return {};
    }
    QList<LiveQuelleInfo> liste;
    while (q.next())
        liste.append(liveQuelleAusZeile(q));
    return liste;
}
