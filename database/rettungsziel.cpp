/*
 * Builds the copy in a working file and gives it its final name at the end. anlegen opens the
 * connection that the row methods use; umbenennen and entfernen close it, so nothing may touch the
 * database after them. Rows go in through einfueger and einfuegen, or zeileBauen for made-up ones.
 * verweiseLoesen belongs before pruefen, which relies on its finding. Counts and failures go into
 * the caller's Ergebnis, held by reference, which must outlive this object.
 */
#include "database/rettungsziel.h"
#include "app/dateitausch.h"
#include "database/fundbuero.h"
#include "database/rettungsschema.h"
#include "database/sqlbezeichner.h"
#include "database/tabellenschema.h"

#include <QDir>
#include <QFile>
#include <QSqlError>

namespace {

constexpr int sqliteConstraint = 19;

using Sqlbezeichner::bezeichner;

bool regelVerletzt(const QSqlQuery& q)
{
    // An extended error code carries the primary one in its low byte: 2067, a broken UNIQUE, is 8
    // * 256 + 19. Without an error the code is empty, reads as 0 and does not match.
    return (q.lastError().nativeErrorCode().toInt() & 0xff) == sqliteConstraint;
}

} // namespace

Rettungsziel::Rettungsziel(const QString& ordner, Rettungskopie::Ergebnis& ergebnis)
    : bauPfad(QDir(ordner).filePath(QStringLiteral(".im_bau.sqlite3")))
    , stand(ergebnis)
{
}

Rettungsziel::~Rettungsziel() = default;

bool Rettungsziel::anlegen(const Rettungsschema& schema)
{
    bau = std::make_unique<Dateiverbindung>(bauPfad, false);
    if (!bau->offen())
        return stand.scheitern(bau->fehler, true);
    QSqlError sqlfehler;
    if (!schema.anlegen(bau->db(), sqlfehler))
        return stand.scheitern(sqlfehler, true);
    // After the schema: a lost-and-found of the damaged file's stands as it was.
    QString fehler;
    return Fundbuero::anlegen(bau->db(), &fehler) || stand.scheitern(fehler, Sqlitefehler::Art::Keiner, true);
}

const QStringList& Rettungsziel::spalten(const QString& tabelle)
{
    // Filled once per table, so the columns must not change after the first call. The reference
    // points into the hash, and a later call for another table may move its entries: don't keep it
    // across calls.
    auto it = spaltenCache.find(tabelle);
    if (it == spaltenCache.end())
        it = spaltenCache.insert(tabelle, Tabellenschema::spalten(bau->db(), tabelle));
    return *it;
}

bool Rettungsziel::enthaelt(const QString& tabelle, qint64 rowid)
{
    QSqlQuery q(bau->db());
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(bezeichner(tabelle)));
    q.addBindValue(rowid);
    // A query that fails counts as "not there", as for a table WITHOUT ROWID.
    return q.exec() && q.next();
}

bool Rettungsziel::ablegen(const QString& tabelle, qint64 rowid, const QString& grund, const QList<QVariant>& werte)
{
    QString fehler;
    if (!Fundbuero::ablegen(bau->db(), tabelle, rowid, grund, werte, &fehler))
        return stand.scheitern(fehler, Sqlitefehler::Art::Sonstiges, true);
    ++stand.fundbuero;
    // A row whose table is unknown counts only in the total.
    if (!tabelle.isEmpty())
        ++bericht(tabelle).imFundbuero;
    return true;
}

QSqlQuery Rettungsziel::einfueger(const QString& tabelle, const QStringList& spalten, bool mitRowid)
{
    QStringList namen;
    QStringList platz;
    // The row id comes first, and the binding code relies on it: columns a and b give (rowid,a,b)
    // with three marks. Naming rowid keeps the old id instead of drawing a new one.
    if (mitRowid) {
        namen << QStringLiteral("rowid");
        platz << QStringLiteral("?");
    }
    for (const QString& s : spalten) {
        namen << bezeichner(s);
        platz << QStringLiteral("?");
    }
    QSqlQuery q(bau->db());
    // All three parts go into one arg call, so that a "%2" within a name is not taken for a place
    // to fill.
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(bezeichner(tabelle), namen.join(QLatin1Char(',')), platz.join(QLatin1Char(','))));
    return q;
}

bool Rettungsziel::einfuegen(QSqlQuery& q, const QString& tabelle, qint64 rowid, const QList<QVariant>& werte,
                             bool mitRowid, qint64& gezaehlt)
{
    // Bound by position, so that one prepared query can serve row after row. `werte` must have the
    // order of the columns given to einfueger.
    int stelle = 0;
    if (mitRowid)
        q.bindValue(stelle++, rowid);
    for (const QVariant& w : werte)
        q.bindValue(stelle++, w);
    if (q.exec()) {
        ++gezaehlt;
        ++stand.zeilen;
        return true;
    }
    // A row that breaks a rule of its table beside one already there (a
    // page in the wrong place, a backup's row beside a newer one): both are
    // kept, the one already there in the table.
    if (regelVerletzt(q)) {
        Rettungskopie::Tabelle& b = bericht(tabelle);
        // Every conflict is counted, but only the first one's text is kept. The row adds nothing
        // to `gezaehlt`; ablegen counts it instead.
        if (b.konflikte++ == 0)
            b.konflikt = q.lastError().databaseText();
        return ablegen(tabelle, rowid, Fundbuero::grundRegel, werte);
    }
    return stand.scheitern(q.lastError(), true);
}

bool Rettungsziel::zeileBauen(const QString& tabelle, qint64 id, const Stellvertreter::Zeile& zeile, qint64& gezaehlt)
{
    QSqlQuery q = einfueger(tabelle, zeile.spalten, true);
    q.addBindValue(id);
    for (const QVariant& w : zeile.werte)
        q.addBindValue(w);
    if (q.exec()) {
        ++gezaehlt;
        ++stand.zeilen;
        return true;
    }
    // A broken rule gives true as well; only the unchanged `gezaehlt` tells the caller that no row
    // was made.
    return regelVerletzt(q) || stand.scheitern(q.lastError(), true);
}

bool Rettungsziel::verweiseLoesen()
{
    QHash<QString, qint64> verlegt;
    QString fehler;
    const bool ok = Fundbuero::verwaisteVerlegen(bau->db(), &verlegt, &fehler, &ohneVerweisfehler);
    // Taken over even if the move failed partway. Three rows moved out of a table add 3 to the
    // lost-and-found and take 3 from the copied rows, so the sum stays the same.
    for (auto it = verlegt.cbegin(); it != verlegt.cend(); ++it) {
        bericht(it.key()).imFundbuero += it.value();
        stand.fundbuero += it.value();
        stand.zeilen -= it.value();
    }
    return ok || stand.scheitern(fehler, stand.art, true);
}

bool Rettungsziel::versionSetzen(const QSqlDatabase& quelle)
{
    QSqlQuery q(bau->db());
    int version = 0;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        version = q.value(0).toInt();
    QSqlQuery v(quelle);
    if (v.exec(QStringLiteral("PRAGMA user_version")) && v.next())
        version = qMax(version, v.value(0).toInt());
    return q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)) || stand.scheitern(q.lastError(), true);
}

bool Rettungsziel::pruefen()
{
    QSqlQuery q(bau->db());
    // With the limit 1 SQLite stops at the first problem, so one row says it all: "ok" or the
    // finding.
    if (!q.exec(QStringLiteral("PRAGMA integrity_check(1)")) || !q.next())
        return stand.scheitern(q.lastError(), true);
    QString befund = q.value(0).toString();
    q.finish();
    // The foreign-key check ran last where the orphans moved, and nothing
    // since has changed a row.
    if (befund == QLatin1String("ok") && !ohneVerweisfehler) {
        // integrity_check does not look at foreign keys. Here each row is a broken reference, its
        // first column the referring table; one is enough to fail.
        if (!q.exec(QStringLiteral("PRAGMA foreign_key_check")))
            return stand.scheitern(q.lastError(), true);
        if (q.next())
            befund = QStringLiteral("FOREIGN KEY constraint failed: %1").arg(q.value(0).toString());
        q.finish();
    }
    return befund == QLatin1String("ok") || stand.scheitern(befund, Sqlitefehler::Art::Beschaedigt, stand.schreiben);
}

bool Rettungsziel::umbenennen(const QString& ziel)
{
    // The connection has to be closed first, so that SQLite has finished with the file and systems
    // that lock open files let it be replaced.
    bau.reset();
    QString grund;
    return Dateitausch::ersetzen(bauPfad, ziel, &grund) || stand.scheitern(grund, Sqlitefehler::Art::EinAusgabe, true);
}

void Rettungsziel::entfernen()
{
    bau.reset();
    // The side files go too: SQLite could take a journal left behind for that of the next file
    // with this name. Removing a file that is not there does nothing.
    for (const char* endung : {"", "-journal", "-wal", "-shm"})
        QFile::remove(bauPfad + QLatin1String(endung));
}
