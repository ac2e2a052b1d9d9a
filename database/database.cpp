#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

constexpr int maxStatementLaengeImFehler = 120;
constexpr int seitenCacheKib = 16384;


} // namespace

QString nichtNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

Database::Database(const QString& pfad)
    : dateipfad(pfad)
    , verbindungsname(QUuid::createUuid().toString(QUuid::WithBraces))
{
}

Database::~Database()
{
    verbindungSchliessen();
}

void Database::verbindungSchliessen()
{
    // Prepared statements belong to the connection and must go before it.
    vorbereiteteAbfragen.clear();
    if (db.isOpen())
        db.close();
    db = QSqlDatabase();
    if (QSqlDatabase::contains(verbindungsname))
        QSqlDatabase::removeDatabase(verbindungsname);
}

QSqlQuery& Database::vorbereitet(const QString& sql)
{
    auto it = vorbereiteteAbfragen.find(sql);
    if (it == vorbereiteteAbfragen.end()) {
        QSqlQuery q(db);
        q.prepare(sql);
        it = vorbereiteteAbfragen.insert(sql, q);
    }
    return it.value();
}

bool Database::istOffen() const
{
    return db.isOpen();
}

bool Database::oeffnen(QString* fehler)
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindungsname);
    db.setDatabaseName(dateipfad);
    if (!db.open()) {
        fehlerSetzen(fehler, db.lastError().text());
        return false;
    }

    {
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
        // SQLite's default page cache of 2 MiB is small beside a library of
        // tens of thousands of objects, ten Bible translations and a long
        // playback log; lists and period queries that touch pages all over
        // the file then wait on the disk for each one. The setting changes
        // nothing stored and lives only as long as the connection.
        pragma.exec(QStringLiteral("PRAGMA cache_size = -%1;").arg(seitenCacheKib));
    }

    bool vorhanden = false;
    {
        QSqlQuery probe(db);
        if (probe.exec(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type='table' AND name='medienobjekt';")))
            vorhanden = probe.next();
        probe.finish();
    }

    if (!vorhanden && !schemaAnwenden(fehler))
        return false;
    return migrationenAnwenden(fehler);
}

bool Database::schemaAnwenden(QString* fehler)
{
    QFile datei(QStringLiteral(":/schema.sql"));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fehlerSetzen(fehler, QStringLiteral("schema.sql (Ressource) konnte nicht geoeffnet werden"));
        return false;
    }
    const QString text = QString::fromUtf8(datei.readAll());

    // Comments are cut line by line and statements split at ';'; the schema
    // therefore keeps "--" and ';' out of its literals.
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString& zeile : zeilen) {
        const int kommentar = zeile.indexOf(QLatin1String("--"));
        if (kommentar >= 0)
            zeile.truncate(kommentar);
    }
    const QStringList statements =
        zeilen.join(QLatin1Char('\n')).split(QLatin1Char(';'), Qt::SkipEmptyParts);

    if (!db.transaction()) {
        fehlerSetzen(fehler, db.lastError().text());
        return false;
    }

    for (const QString& roh : statements) {
        const QString statement = roh.trimmed();
        if (statement.isEmpty())
            continue;
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            QString gezeigt = statement;
            if (gezeigt.size() > maxStatementLaengeImFehler)
                gezeigt.truncate(maxStatementLaengeImFehler);
            fehlerSetzen(fehler, QStringLiteral("Fehler beim Anwenden des Schemas: %1\nStatement: %2")
                                     .arg(q.lastError().text(), gezeigt));
            q.finish();
            db.rollback();
            return false;
        }
    }

    if (!db.commit()) {
        fehlerSetzen(fehler, db.lastError().text());
        return false;
    }
    return true;
}

bool Database::zuruecksetzen(QString* fehler)
{
    verbindungSchliessen();
    // The fresh file may give a new translation the id of a deleted one; the
    // old file's locks must not apply to it.
    lueckenCache.clear();

    if (QFile::exists(dateipfad) && !QFile::remove(dateipfad)) {
        fehlerSetzen(fehler, QStringLiteral("Datenbankdatei konnte nicht gelöscht werden: %1").arg(dateipfad));
        return false;
    }
    QFile::remove(dateipfad + QStringLiteral("-wal"));
    QFile::remove(dateipfad + QStringLiteral("-shm"));
    return oeffnen(fehler);
}

bool Database::transaktionStarten(QString* fehler)
{
    if (db.transaction())
        return true;
    fehlerSetzen(fehler, db.lastError().text());
    return false;
}

bool Database::transaktionCommiten(QString* fehler)
{
    if (db.commit())
        return true;
    fehlerSetzen(fehler, db.lastError().text());
    return false;
}

bool Database::transaktionZurueckrollen()
{
    return db.rollback();
}

bool Database::tabelleExistiert(const QString& tabelle)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=:n"));
    q.bindValue(QStringLiteral(":n"), tabelle);
    return q.exec() && q.next();
}

std::pair<bool, bool> Database::spalteSuchen(const QString& tabelle, const QString& spalte)
{
    // The table name is bound, never pasted into the statement, so a caller's
    // text cannot change what runs. SQLite matches table names ignoring case,
    // just as the plain pragma does.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, \"notnull\" FROM pragma_table_info(:t)"));
    q.bindValue(QStringLiteral(":t"), tabelle);
    if (!q.exec())
        return {false, false};
    while (q.next()) {
        if (q.value(0).toString().compare(spalte, Qt::CaseInsensitive) == 0)
            return {true, q.value(1).toInt() != 0};
    }
    return {false, false};
}

bool Database::spalteExistiert(const QString& tabelle, const QString& spalte)
{
    return spalteSuchen(tabelle, spalte).first;
}

bool Database::spalteIstNotNull(const QString& tabelle, const QString& spalte)
{
    const auto [gefunden, notNull] = spalteSuchen(tabelle, spalte);
    return gefunden && notNull;
}
