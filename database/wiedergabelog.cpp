#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/sqlzeit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A thousand rows hold about 110 KB of cache, a little over an hour and a
// half of slides changing every six seconds.
constexpr int logZeilenJeCacheFreigabe = 1000;

} // namespace

int Database::wiedergabeLogStarten(int medienobjektId, const QString& ausloeser, int playlistId, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, playlist_id, ausloeser) "
                             "VALUES (:medienobjekt, :playlist, :ausloeser)"));
    q.bindValue(QStringLiteral(":medienobjekt"), medienobjektId);
    q.bindValue(QStringLiteral(":playlist"), playlistId < 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(playlistId));
    q.bindValue(QStringLiteral(":ausloeser"), ausloeser);
    if (!ausfuehren(q, fehler))
        return -1;
    const int id = q.lastInsertId().toInt();
    // Every row lands on pages that SQLite keeps in the connection's large
    // page cache and that are hardly read again: over a long day of slide
    // changes the cache would grow by the size of the log, about 110 bytes a
    // change, up to its bound of many megabytes. Emptying it now and then
    // keeps memory flat; what lists need again comes back from the file.
    if (++logZeilenSeitCacheFreigabe >= logZeilenJeCacheFreigabe) {
        logZeilenSeitCacheFreigabe = 0;
        QSqlQuery freigabe(db);
        freigabe.exec(QStringLiteral("PRAGMA shrink_memory"));
    }
    return id;
}

bool Database::wiedergabeLogBeenden(int id, QString* fehler)
{
    if (id < 0)
        return true;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE wiedergabe_log SET end_zeitpunkt = datetime('now') WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::wiedergabeLogAltbestandBereinigen(QString* fehler)
{
    const int tage = einstellungVerlaufAufbewahrungTage(fehler);
    if (tage < 1)
        return true;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM wiedergabe_log WHERE start_zeitpunkt < datetime('now', :intervall)"));
    q.bindValue(QStringLiteral(":intervall"), QStringLiteral("-%1 days").arg(tage));
    return ausfuehren(q, fehler);
}

QList<WiedergabeLogEintrag> Database::wiedergabeLogLaden(const QDateTime& von, const QDateTime& bis, Medientyp typ,
                                                         QString* fehler)
{
    QString sql = QStringLiteral(
        "SELECT wl.id, wl.medienobjekt_id, mo.titel, mo.medientyp, wl.playlist_id, wl.ausloeser,        "
        "wl.start_zeitpunkt, wl.end_zeitpunkt FROM wiedergabe_log wl JOIN medienobjekt mo ON mo.id = "
        "wl.medienobjekt_id WHERE 1=1");
    if (von.isValid())
        sql += QStringLiteral(" AND wl.start_zeitpunkt >= :von");
    if (bis.isValid())
        sql += QStringLiteral(" AND wl.start_zeitpunkt <= :bis");
    // With a period, SQLite must walk the period through the start-time
    // index; left to itself on a database without statistics it walks every
    // row of the kind instead. The unary plus keeps the kind test off the
    // kind index without changing the result.
    if (typ != Medientyp::Unbekannt)
        sql += (von.isValid() || bis.isValid()) ? QStringLiteral(" AND +mo.medientyp = :medientyp")
                                                : QStringLiteral(" AND mo.medientyp = :medientyp");
    sql += QStringLiteral(" ORDER BY wl.start_zeitpunkt DESC");

    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    if (von.isValid())
        q.bindValue(QStringLiteral(":von"), sqlZeitSchreiben(von));
    if (bis.isValid())
        q.bindValue(QStringLiteral(":bis"), sqlZeitSchreiben(bis));
    if (typ != Medientyp::Unbekannt)
        q.bindValue(QStringLiteral(":medientyp"), medientypToDb(typ));

    QList<WiedergabeLogEintrag> eintraege;
    if (!ausfuehren(q, fehler))
        return eintraege;
    while (q.next()) {
        WiedergabeLogEintrag e;
        e.id = q.value(0).toInt();
        e.medienobjektId = q.value(1).toInt();
        e.titel = q.value(2).toString();
        e.medientyp = medientypFromDb(q.value(3).toString());
        e.playlistId = q.value(4).isNull() ? -1 : q.value(4).toInt();
        e.ausloeser = q.value(5).toString();
        e.startZeitpunkt = sqlZeitLesen(q.value(6).toString());
        e.endZeitpunkt = q.value(7).isNull() ? QDateTime() : sqlZeitLesen(q.value(7).toString());
        eintraege << e;
    }
    return eintraege;
}
