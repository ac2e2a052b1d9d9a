#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/schreibvortritt.h"
#include "database/sqlhilfe.h"
#include "database/tastenspeicher.h"

#include <QFile>
#include <QFileInfo>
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

QVariant Database::leerAlsNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant Database::idOderNull(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

Database::Database(const QString& pfad)
    : dateipfad(pfad)
    , verbindungsname(QUuid::createUuid().toString(QUuid::WithBraces))
    , meldekanal(std::make_unique<Schreibmeldung>(*this))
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
    Tastenspeicher::allesVergessen(this);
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
    fehlerart = Sqlitefehler::Art::Keiner;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindungsname);
    db.setDatabaseName(dateipfad);
    if (!db.open()) {
        const QString treibertext = db.lastError().text();
        const std::optional<QString> schutz = schreibschutzText(dateipfad);
        fehlerart = schutz ? Sqlitefehler::Art::Schreibgeschuetzt : Sqlitefehler::art(db.lastError());
        if (fehlerart == Sqlitefehler::Art::Keiner)
            fehlerart = Sqlitefehler::Art::Sonstiges;
        fehlerSetzen(fehler, schutz.value_or(treibertext));
        return false;
    }

    // A background writer of the program gives way to this connection.
    Schreibvortritt::einrichten(db);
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

    // Only a probe that answered may decide that the file is new: a file that
    // is busy, damaged or unreadable must not receive the schema.
    QStringList tabellen;
    {
        QSqlQuery probe(db);
        const auto gescheitert = [&] {
            fehlerart = Sqlitefehler::art(probe.lastError());
            fehlerSetzen(fehler, probe.lastError().text());
            return false;
        };
        if (!probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table';")))
            return gescheitert();
        while (probe.next())
            tabellen << probe.value(0).toString();
        if (probe.lastError().isValid())
            return gescheitert();
        probe.finish();
    }
    const bool vorhanden = tabellen.contains(QStringLiteral("medienobjekt"));

    // Another program's SQLite file: nothing of ours may be written into it.
    if (!vorhanden && istFremdeDatei(tabellen)) {
        fehlerart = Sqlitefehler::Art::Fremd;
        fehlerSetzen(fehler, QStringLiteral("Die Datei ist keine Lumenvia-Datenbank: %1").arg(dateipfad));
        return false;
    }

    // A catalogue that cannot be written would open and then silently lose
    // every change; it is refused here with the reason.
    if (!schreibprobe(fehler))
        return false;

    if (!vorhanden && !schemaAnwenden(fehler))
        return false;
    if (migrationenAnwenden(fehler) && zusatzindexeAnlegen(fehler))
        return true;
    fehlerartNachMigration();
    return false;
}

void Database::fehlerartNachMigration()
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next()) {
        fehlerart = Sqlitefehler::art(q.lastError());
        if (fehlerart == Sqlitefehler::Art::Keiner)
            fehlerart = Sqlitefehler::Art::Sonstiges;
        return;
    }
    fehlerart = q.value(0).toString() == QLatin1String("ok") ? Sqlitefehler::Art::Sonstiges
                                                             : Sqlitefehler::Art::Beschaedigt;
}

bool Database::istFremdeDatei(const QStringList& tabellen)
{
    const QStringList eigene = schemaTabellen();
    bool irgendeine = false;
    for (const QString& tabelle : tabellen) {
        if (tabelle.startsWith(QLatin1String("sqlite_")))
            continue;
        if (eigene.contains(tabelle))
            return false;
        irgendeine = true;
    }
    return irgendeine;
}

bool Database::schreibprobe(QString* fehler)
{
    QSqlQuery q(db);
    // A change that is rolled back at once: the file stays as it was, but
    // SQLite has had to take the write lock and open its journal beside it.
    const bool geschrieben = q.exec(QStringLiteral("BEGIN IMMEDIATE"))
                             && q.exec(QStringLiteral("CREATE TABLE lumenvia_schreibprobe (x INTEGER)"));
    const QSqlError fehlerDerProbe = q.lastError();
    q.exec(QStringLiteral("ROLLBACK"));
    if (geschrieben)
        return true;

    // A side file SQLite cannot make or open (its journal beside the
    // catalogue) stops the write just as a read-only file does.
    fehlerart = Sqlitefehler::art(fehlerDerProbe);
    if (fehlerart == Sqlitefehler::Art::Keiner)
        fehlerart = Sqlitefehler::Art::Sonstiges;
    const bool schreibschutz = fehlerart == Sqlitefehler::Art::Schreibgeschuetzt;
    const std::optional<QString> text = schreibschutzText(dateipfad);
    if (text)
        fehlerart = Sqlitefehler::Art::Schreibgeschuetzt;
    if (text)
        fehlerSetzen(fehler, *text);
    else if (schreibschutz)
        fehlerSetzen(fehler, QStringLiteral("Die Datenbank ist schreibgeschützt: %1 (%2)")
                                 .arg(dateipfad, fehlerDerProbe.text()));
    else
        fehlerSetzen(fehler, fehlerDerProbe.text());
    return false;
}

std::optional<QString> Database::schreibschutzText(const QString& pfad)
{
    const QFileInfo datei(pfad);
    if (datei.exists() && !datei.isWritable())
        return QStringLiteral("Die Datenbankdatei ist schreibgeschützt: %1").arg(datei.absoluteFilePath());
    const QFileInfo ordner(datei.absolutePath());
    if (ordner.isDir() && !ordner.isWritable())
        return QStringLiteral("Der Datenordner ist schreibgeschützt: %1").arg(ordner.absoluteFilePath());
    return std::nullopt;
}

bool Database::schemaAnwenden(QString* fehler)
{
    QFile datei(QStringLiteral(":/schema.sql"));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fehlerart = Sqlitefehler::Art::Sonstiges;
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
        fehlerart = Sqlitefehler::art(db.lastError());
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
            // A statement that fails on its own terms (a table of that name
            // exists already) meets a file that holds only part of the
            // catalogue or another program's tables.
            fehlerart = Sqlitefehler::art(q.lastError());
            if (fehlerart == Sqlitefehler::Art::Sonstiges)
                fehlerart = Sqlitefehler::Art::Fremd;
            fehlerSetzen(fehler, QStringLiteral("Fehler beim Anwenden des Schemas: %1\nStatement: %2")
                                     .arg(q.lastError().text(), gezeigt));
            q.finish();
            db.rollback();
            return false;
        }
    }

    if (!db.commit()) {
        fehlerart = Sqlitefehler::art(db.lastError());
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
        fehlerart = Sqlitefehler::Art::Schreibgeschuetzt;
        fehlerSetzen(fehler, QStringLiteral("Datenbankdatei konnte nicht gelöscht werden: %1").arg(dateipfad));
        return false;
    }
    QFile::remove(dateipfad + QStringLiteral("-wal"));
    QFile::remove(dateipfad + QStringLiteral("-shm"));
    return oeffnen(fehler);
}

// Begin and commit run as statements of their own rather than through Qt's
// transaction calls, which keep SQLite's words but drop its result code: a
// commit that fails on a full disk must be told by its code. The write lock
// is taken at the begin, where a busy catalogue is waited for (see
// Schreibvortritt).
bool Database::transaktionStarten(QString* fehler)
{
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    abfragefehler(q, fehler);
    return false;
}

bool Database::transaktionCommiten(QString* fehler)
{
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("COMMIT")))
        return true;
    abfragefehler(q, fehler);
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
