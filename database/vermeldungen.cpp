#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

// Announcement rows: one statement per operation. Title and text are bound
// exactly as passed; the editor trims the title and refuses blank input.

namespace {

const QString spaltenListe = QStringLiteral("SELECT id, titel, text, erstellungsdatum FROM vermeldung");

VermeldungInfo vermeldungAusZeile(const QSqlQuery& q)
{
    VermeldungInfo v;
    v.id = q.value(0).toInt();
    v.titel = q.value(1).toString();
    v.text = q.value(2).toString();
    v.erstellungsdatum = q.value(3).toDateTime();
    return v;
}

} // namespace

VermeldungInfo Database::vermeldungLaden(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(spaltenListe + QStringLiteral(" WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    // A missing row is no failure and leaves the error text alone.
    if (!ausfuehren(q, fehler) || !q.next())
        return {};
    return vermeldungAusZeile(q);
}

QList<VermeldungInfo> Database::vermeldungenLaden(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The creation text of datetime('now') sorts in time order; an edit
    // keeps it, so an edited announcement keeps its place.
    if (!q.exec(spaltenListe + QStringLiteral(" ORDER BY erstellungsdatum DESC"))) {
        abfragefehler(q, fehler);
        return {};
    }
    QList<VermeldungInfo> liste;
    while (q.next())
        liste.append(vermeldungAusZeile(q));
    return liste;
}

int Database::vermeldungErstellen(const QString& titel, const QString& text, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO vermeldung (titel, text) VALUES (:titel, :text)"));
    // A null text binds as NULL and fails on the NOT NULL column with the
    // database's own message.
    q.bindValue(QStringLiteral(":titel"), titel);
    q.bindValue(QStringLiteral(":text"), text);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::vermeldungAktualisieren(int id, const QString& titel, const QString& text, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE vermeldung SET titel = :titel, text = :text WHERE id = :id"));
    q.bindValue(QStringLiteral(":titel"), titel);
    q.bindValue(QStringLiteral(":text"), text);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::vermeldungLoeschen(int id, QString* fehler)
{
    // Media objects of kind vermeldung and the playlist entries showing them
    // go through the schema's cascade.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM vermeldung WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}
