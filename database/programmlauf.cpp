/*
 * Records each program run as one row: opened at the start, updated with memory readings while
 * running, and given an end time when it closes. A row whose end time is still NULL therefore
 * marks a run that is going on or did not close properly. The id from programmlaufStarten is
 * needed by every later update of that run, and the loading functions share one column list and
 * one row reader.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/sqlzeit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The order is a contract with programmlaufAusZeile, which reads the columns by number from 0 to
// 9.
const QString spaltenliste = QStringLiteral(
    "id, start_zeitpunkt, end_zeitpunkt, version, speicher_start_kb, speicher_max_kb, "
    "speicher_ende_kb, messungen, speicherwarnung, gemeldet");

// The query must already stand on a row. Memory values not yet measured are NULL and read as 0.
ProgrammlaufInfo programmlaufAusZeile(const QSqlQuery& q)
{
    ProgrammlaufInfo info;
    info.id = q.value(0).toInt();
    info.startZeitpunkt = sqlZeitLesen(q.value(1).toString());
    info.endZeitpunkt = sqlZeitLesen(q.value(2).toString());
    info.version = q.value(3).toString();
    info.speicherStartKb = q.value(4).toLongLong();
    info.speicherMaxKb = q.value(5).toLongLong();
    info.speicherEndeKb = q.value(6).toLongLong();
    info.messungen = q.value(7).toInt();
    info.speicherwarnung = q.value(8).toInt() != 0;
    info.gemeldet = q.value(9).toInt() != 0;
    return info;
}


QList<ProgrammlaufInfo> laeufeLesen(QSqlQuery& q, QString* fehler)
{
    QList<ProgrammlaufInfo> laeufe;
    if (!ausfuehren(q, fehler))
        return laeufe;
    while (q.next())
        laeufe << programmlaufAusZeile(q);
    return laeufe;
}

} // namespace

// Returns -1 on failure. The updates below refuse ids under 1, so a run that could not be recorded
// can pass its id on without touching any row.
int Database::programmlaufStarten(const QString& version, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO programmlauf (version) VALUES (:version)"));
    q.bindValue(QStringLiteral(":version"), version);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::programmlaufMesswerteSetzen(int id, qint64 startKb, qint64 maxKb, int messungen, QString* fehler)
{
    if (id < 1)
        return false;
    QSqlQuery q(db);
    // The start value is kept from the first call that sets it, and the maximum only grows: with
    // 500 stored, a reading of 450 leaves 500 and 620 replaces it. COALESCE is needed because
    // SQLite's two-argument MAX gives NULL if either side is NULL.
    q.prepare(QStringLiteral(
        "UPDATE programmlauf SET speicher_start_kb = COALESCE(speicher_start_kb, :start), "
        "speicher_max_kb = MAX(COALESCE(speicher_max_kb, 0), :max), messungen = :messungen WHERE id = :id"));
    q.bindValue(QStringLiteral(":start"), startKb);
    q.bindValue(QStringLiteral(":max"), maxKb);
    q.bindValue(QStringLiteral(":messungen"), messungen);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// Setting the end time is what takes the run out of programmlaeufeUnsauberBeendet. datetime('now')
// is UTC. The maximum is raised once more, so a last peak is not lost.
bool Database::programmlaufBeenden(int id, qint64 endeKb, qint64 maxKb, int messungen, QString* fehler)
{
    if (id < 1)
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE programmlauf SET end_zeitpunkt = datetime('now'), speicher_ende_kb = :ende, "
        "speicher_max_kb = MAX(COALESCE(speicher_max_kb, 0), :max), messungen = :messungen WHERE id = :id"));
    q.bindValue(QStringLiteral(":ende"), endeKb);
    q.bindValue(QStringLiteral(":max"), maxKb);
    q.bindValue(QStringLiteral(":messungen"), messungen);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::programmlaufSpeicherwarnungSetzen(int id, QString* fehler)
{
    if (id < 1)
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE programmlauf SET speicherwarnung = 1 WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// A reported run is no longer returned by programmlaeufeUnsauberBeendet.
bool Database::programmlaufAlsGemeldetMarkieren(int id, QString* fehler)
{
    if (id < 1)
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE programmlauf SET gemeldet = 1 WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

QList<ProgrammlaufInfo> Database::programmlaeufeLaden(int anzahl, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM programmlauf ORDER BY start_zeitpunkt DESC LIMIT :anzahl")
                  .arg(spaltenliste));
    // SQLite treats a negative LIMIT as no limit, so 0 and below are raised to 1.
    q.bindValue(QStringLiteral(":anzahl"), anzahl > 0 ? anzahl : 1);
    return laeufeLesen(q, fehler);
}

// The running program has no end time either, so its own id has to be excluded; an id no row has,
// such as -1, excludes nothing.
QList<ProgrammlaufInfo> Database::programmlaeufeUnsauberBeendet(int aktuell, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM programmlauf WHERE end_zeitpunkt IS NULL AND gemeldet = 0 "
                             "AND id <> :aktuell ORDER BY start_zeitpunkt DESC")
                  .arg(spaltenliste));
    q.bindValue(QStringLiteral(":aktuell"), aktuell);
    return laeufeLesen(q, fehler);
}
