#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

// Appointment rows: one statement per operation, no transaction of their own,
// so that an import can gather many of them into one.

namespace {

const QString spaltenListe = QStringLiteral(
    "SELECT id, titel, start_zeitpunkt, ende_zeitpunkt, ort, beschreibung, kategorie, externe_uid, "
    "externe_quelle, erstellungsdatum, serie_kennung, serie_muster FROM kalenderereignis");

KalenderEreignisInfo zeileLesen(const QSqlQuery& q)
{
    KalenderEreignisInfo e;
    e.id = q.value(0).toInt();
    e.titel = q.value(1).toString();
    e.startZeitpunkt = q.value(2).toDateTime();
    e.endeZeitpunkt = q.value(3).toDateTime();
    e.ort = q.value(4).toString();
    e.beschreibung = q.value(5).toString();
    e.kategorie = q.value(6).toString();
    e.externeUid = q.value(7).toString();
    e.externeQuelle = q.value(8).toString();
    e.erstellungsdatum = q.value(9).toDateTime();
    e.serieKennung = q.value(10).toString();
    e.serieMuster = q.value(11).toString();
    return e;
}

// An invalid start or end gives a null text, which binds as NULL and so
// fails on the NOT NULL column with the database's own message.
QString isoText(const QDateTime& zeitpunkt)
{
    return zeitpunkt.toString(Qt::ISODate);
}

// Binds the ten written columns of create and update alike. `leerAlsNull`
// is the database class's own empty-to-NULL rule, handed in because it is
// private to the class.
void ereignisBinden(QSqlQuery& q, const KalenderEreignisInfo& e, QVariant (*leerAlsNull)(const QString&))
{
    q.bindValue(QStringLiteral(":titel"), e.titel);
    q.bindValue(QStringLiteral(":start"), isoText(e.startZeitpunkt));
    q.bindValue(QStringLiteral(":ende"), isoText(e.endeZeitpunkt));
    q.bindValue(QStringLiteral(":ort"), leerAlsNull(e.ort));
    q.bindValue(QStringLiteral(":beschreibung"), leerAlsNull(e.beschreibung));
    q.bindValue(QStringLiteral(":kategorie"), leerAlsNull(e.kategorie));
    q.bindValue(QStringLiteral(":uid"), leerAlsNull(e.externeUid));
    q.bindValue(QStringLiteral(":quelle"), leerAlsNull(e.externeQuelle));
    q.bindValue(QStringLiteral(":seriekennung"), leerAlsNull(e.serieKennung));
    q.bindValue(QStringLiteral(":seriemuster"), leerAlsNull(e.serieMuster));
}

} // namespace

KalenderEreignisInfo Database::kalenderereignisLaden(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(spaltenListe + QStringLiteral(" WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!ausfuehren(q, fehler) || !q.next())
        return {};
    return zeileLesen(q);
}

QList<KalenderEreignisInfo> Database::kalenderereignisseLaden(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The id as second key makes the order of equal start texts fixed, so
    // that "the later of two rows" means the same row on every load.
    if (!q.exec(spaltenListe + QStringLiteral(" ORDER BY start_zeitpunkt ASC, id ASC"))) {
        abfragefehler(q, fehler);
        return {};
    }
    QList<KalenderEreignisInfo> liste;
    while (q.next())
        liste.append(zeileLesen(q));
    return liste;
}

int Database::kalenderereignisErstellen(const KalenderEreignisInfo& ereignis, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO kalenderereignis (titel, start_zeitpunkt, ende_zeitpunkt, ort, beschreibung, kategorie, "
        "externe_uid, externe_quelle, serie_kennung, serie_muster) VALUES (:titel, :start, :ende, :ort, "
        ":beschreibung, :kategorie, :uid, :quelle, :seriekennung, :seriemuster)"));
    ereignisBinden(q, ereignis, &Database::leerAlsNull);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::kalenderereignisAktualisieren(int id, const KalenderEreignisInfo& ereignis, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE kalenderereignis SET titel = :titel, start_zeitpunkt = :start, ende_zeitpunkt = :ende, "
        "ort = :ort, beschreibung = :beschreibung, kategorie = :kategorie, externe_uid = :uid, "
        "externe_quelle = :quelle, serie_kennung = :seriekennung, serie_muster = :seriemuster WHERE id = :id"));
    ereignisBinden(q, ereignis, &Database::leerAlsNull);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::kalenderereignisLoeschen(int id, QString* fehler)
{
    // Media objects and overview entries of the appointment go through the
    // schema's cascade.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM kalenderereignis WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}
