#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

// Time-entry rows: only the definition is stored, one statement per
// operation. Only the four kind texts are ever written, so the CHECK on
// `art` cannot fail through these operations.

namespace {

const QString spalten = QStringLiteral(
    "id, titel, art, zieluhrzeit, dauer_sekunden, begleittext, text_bei_null, ton_aktiv, "
    "negativ_weiterzaehlen, sekunden_anzeigen");
const QString uhrzeitFormat = QStringLiteral("HH:mm");

// Expects the columns in the order of `spalten`.
Zeiteintrag zeiteintragAusZeile(const QSqlQuery& q)
{
    Zeiteintrag z;
    z.id = q.value(0).toInt();
    z.titel = q.value(1).toString();
    z.art = zeitbetriebsartAusWort(q.value(2).toString());
    z.zieluhrzeit = QTime::fromString(q.value(3).toString(), uhrzeitFormat);
    z.dauerSekunden = q.value(4).toInt();
    z.begleittext = q.value(5).toString();
    z.textBeiNull = q.value(6).toString();
    z.tonAktiv = q.value(7).toInt() != 0;
    z.negativWeiterzaehlen = q.value(8).toInt() != 0;
    z.sekundenAnzeigen = q.value(9).toInt() != 0;
    return z;
}

void zeiteintragBinden(QSqlQuery& q, const Zeiteintrag& z)
{
    q.bindValue(QStringLiteral(":titel"), z.titel);
    q.bindValue(QStringLiteral(":art"), zeitbetriebsartWort(z.art));
    // Seconds are dropped; an invalid time is "not set" and stored as NULL.
    q.bindValue(QStringLiteral(":ziel"),
                z.zieluhrzeit.isValid() ? QVariant(z.zieluhrzeit.toString(uhrzeitFormat))
                                        : QVariant(QMetaType(QMetaType::QString)));
    q.bindValue(QStringLiteral(":dauer"), qMax(1, z.dauerSekunden));
    q.bindValue(QStringLiteral(":begleit"), z.begleittext);
    q.bindValue(QStringLiteral(":null"), z.textBeiNull);
    q.bindValue(QStringLiteral(":ton"), z.tonAktiv ? 1 : 0);
    q.bindValue(QStringLiteral(":negativ"), z.negativWeiterzaehlen ? 1 : 0);
    q.bindValue(QStringLiteral(":sekunden"), z.sekundenAnzeigen ? 1 : 0);
}

} // namespace

Zeiteintrag Database::zeiteintragLaden(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM zeit WHERE id = :id").arg(spalten));
    q.bindValue(QStringLiteral(":id"), id);
    if (q.exec() && q.next())
        return zeiteintragAusZeile(q);
    // For a missing row this is the empty text of "no error", so an earlier
    // text in the caller's variable is cleared.
    abfragefehler(q, fehler);
    return {};
}

QList<Zeiteintrag> Database::zeiteintraegeLaden(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM zeit ORDER BY erstellungsdatum DESC").arg(spalten))) {
        abfragefehler(q, fehler);
        return {};
    }
    QList<Zeiteintrag> liste;
    while (q.next())
        liste.append(zeiteintragAusZeile(q));
    return liste;
}

int Database::zeiteintragErstellen(const Zeiteintrag& eintrag, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO zeit (titel, art, zieluhrzeit, dauer_sekunden, begleittext, text_bei_null, ton_aktiv, "
        "negativ_weiterzaehlen, sekunden_anzeigen) VALUES (:titel, :art, :ziel, :dauer, :begleit, :null, :ton, "
        ":negativ, :sekunden)"));
    zeiteintragBinden(q, eintrag);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::zeiteintragAktualisieren(const Zeiteintrag& eintrag, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE zeit SET titel = :titel, art = :art, zieluhrzeit = :ziel, dauer_sekunden = :dauer, "
        "begleittext = :begleit, text_bei_null = :null, ton_aktiv = :ton, negativ_weiterzaehlen = :negativ, "
        "sekunden_anzeigen = :sekunden WHERE id = :id"));
    zeiteintragBinden(q, eintrag);
    q.bindValue(QStringLiteral(":id"), eintrag.id);
    return ausfuehren(q, fehler);
}

bool Database::zeiteintragLoeschen(int id, QString* fehler)
{
    // Media objects of kind zeit go through the schema's cascade.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM zeit WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}
