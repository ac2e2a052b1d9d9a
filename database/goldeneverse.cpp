/*
 * Keeps memory verses as a flag and a few learning columns on the verse selection's own row, with
 * the collections they can belong to in a separate table. Marking sets the flag and the settings
 * together, removing clears just the flag, and the switch for learning the reference has its own
 * setter. The list is drawn from the flagged rows, joined to the media objects that show them. A
 * NULL collection in the database is -1 in the records.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

// Returns the default record, "not a memory verse", when the query fails or the id is unknown. For
// a row that was unmarked, the flag is false while the other fields still carry what was last
// stored.
GoldenerVersEinstellungen Database::goldenerVersEinstellungen(int versauswahlId, QString* fehler)
{
    GoldenerVersEinstellungen e;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ist_goldener_vers, lernmodus, lernstufe, anfangsbuchstaben, sammlung_id, "
                             "referenz_mitlernen FROM versauswahl WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), versauswahlId);
    if (!ausfuehren(q, fehler))
        return e;
    if (!q.next()) {
        // A missing row is told from a failure by the empty text.
        fehlerSetzen(fehler, QString());
        return e;
    }
    e.istGoldenerVers = q.value(0).toInt() != 0;
    e.lernmodus = q.value(1).toString();
    e.lernstufe = q.value(2).toInt();
    e.anfangsbuchstaben = q.value(3).toInt() != 0;
    // NULL has to be tested first: `toInt` would turn it into 0, which `goldeneVerseLaden` takes
    // for a collection id and not for "none".
    e.sammlungId = q.value(4).isNull() ? -1 : q.value(4).toInt();
    e.referenzMitlernen = q.value(5).toInt() != 0;
    return e;
}

// Marks a selection or changes the settings of one already marked; the statement is the same.
// `istGoldenerVers` in the record is ignored, as the flag is always set to 1, and
// `referenzMitlernen` is not written either: that goes through
// `goldenerVersReferenzMitlernenSetzen`.
bool Database::goldenerVersMarkieren(int versauswahlId, const GoldenerVersEinstellungen& einstellungen,
                                     QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE versauswahl SET ist_goldener_vers = 1, lernmodus = :modus, lernstufe = :stufe, "
                             "anfangsbuchstaben = :buchstaben, sammlung_id = :sammlung WHERE id = :id"));
    q.bindValue(QStringLiteral(":modus"), nichtNull(einstellungen.lernmodus));
    q.bindValue(QStringLiteral(":stufe"), einstellungen.lernstufe);
    q.bindValue(QStringLiteral(":buchstaben"), einstellungen.anfangsbuchstaben ? 1 : 0);
    q.bindValue(QStringLiteral(":sammlung"), idOderNull(einstellungen.sammlungId));
    q.bindValue(QStringLiteral(":id"), versauswahlId);
    return ausfuehren(q, fehler);
}

// Clears the flag and nothing else, so mode, step, collection and the reference switch stay in the
// row. The list leaves the verse out from then on because it filters on the flag.
bool Database::goldenerVersEntfernen(int versauswahlId, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE versauswahl SET ist_goldener_vers = 0 WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), versauswahlId);
    return ausfuehren(q, fehler);
}

bool Database::goldenerVersReferenzMitlernenSetzen(int versauswahlId, bool wert, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE versauswahl SET referenz_mitlernen = :wert WHERE id = :id"));
    q.bindValue(QStringLiteral(":wert"), wert ? 1 : 0);
    q.bindValue(QStringLiteral(":id"), versauswahlId);
    return ausfuehren(q, fehler);
}

// Gives the new collection's id, as used for `sammlungId`, or -1 when the insert fails.
int Database::goldenerVersSammlungErstellen(const QString& name, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO goldenervers_sammlung (name) VALUES (:name)"));
    q.bindValue(QStringLiteral(":name"), nichtNull(name));
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

QList<std::pair<int, QString>> Database::goldenerVersSammlungenLaden(QString* fehler)
{
    QList<std::pair<int, QString>> sammlungen;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, name FROM goldenervers_sammlung ORDER BY name"));
    if (!ausfuehren(q, fehler))
        return sammlungen;
    while (q.next())
        sammlungen.append({q.value(0).toInt(), q.value(1).toString()});
    return sammlungen;
}

// A negative `sammlungId` lists the memory verses of all collections and those in none; 0 or above
// restricts the list to that collection. An empty list can mean no verses or a failed query.
QList<GoldenerVersInfo> Database::goldeneVerseLaden(int sammlungId, QString* fehler)
{
    QList<GoldenerVersInfo> verse;
    // The LEFT JOIN keeps a verse without a media object, with NULL in `m.id` and `m.titel`. A
    // verse shown by two media objects appears twice, once for each. The pieces of the statement
    // end in a blank because more text is appended to them.
    QString sql = QStringLiteral("SELECT v.id, m.id, m.titel, v.lernmodus, v.lernstufe, v.anfangsbuchstaben, "
                                 "v.sammlung_id FROM versauswahl v LEFT JOIN medienobjekt m "
                                 "ON m.versauswahl_id = v.id WHERE v.ist_goldener_vers = 1 ");
    if (sammlungId >= 0)
        sql += QStringLiteral("AND v.sammlung_id = :sammlung ");
    // The id breaks ties, so verses with the same `sortierung` come in the same order on every
    // load.
    sql += QStringLiteral("ORDER BY v.sortierung, v.id");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    // Same condition as above: the placeholder is in the statement only when the filter was added.
    if (sammlungId >= 0)
        q.bindValue(QStringLiteral(":sammlung"), sammlungId);
    if (!ausfuehren(q, fehler))
        return verse;
    while (q.next()) {
        GoldenerVersInfo info;
        info.versauswahlId = q.value(0).toInt();
        info.medienobjektId = q.value(1).isNull() ? -1 : q.value(1).toInt();
        info.titel = q.value(2).toString();
        info.einstellungen.istGoldenerVers = true;
        info.einstellungen.lernmodus = q.value(3).toString();
        info.einstellungen.lernstufe = q.value(4).toInt();
        info.einstellungen.anfangsbuchstaben = q.value(5).toInt() != 0;
        info.einstellungen.sammlungId = q.value(6).isNull() ? -1 : q.value(6).toInt();
        verse.append(info);
    }
    return verse;
}
