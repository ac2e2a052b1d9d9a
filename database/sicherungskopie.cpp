#include "database/sicherungskopie.h"

#include "app/dateitausch.h"
#include "app/fehlertext.h"
#include "app/speicherplatz.h"
#include "database/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <algorithm>

bool Sicherungskopie::schreiben(const QString& quelle, const QString& ziel, QString* fehler, Sqlitefehler::Art* art)
{
    if (!QFile::exists(quelle)) {
        if (art)
            *art = Sqlitefehler::Art::Unzugaenglich;
        fehlerSetzen(fehler, QStringLiteral("Datei fehlt: %1").arg(quelle));
        return false;
    }
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool geschrieben = false;
    {
        // Opened for writing, so that SQLite can roll back the journal of a
        // run that was killed while writing, or take over a write-ahead log
        // that nobody else holds; it changes nothing else in the file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(quelle);
        if (!db.open()) {
            fehlerSetzen(fehler, db.lastError().text());
            if (art)
                *art = Sqlitefehler::art(db.lastError());
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("VACUUM INTO :ziel"));
            q.bindValue(QStringLiteral(":ziel"), ziel);
            geschrieben = q.exec();
            if (!geschrieben) {
                fehlerSetzen(fehler, q.lastError().text());
                if (art)
                    *art = Sqlitefehler::art(q.lastError());
            }
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // A copy cut short (a full disk) leaves its journal behind as well.
    if (!geschrieben) {
        for (const char* endung : {"", "-journal", "-wal"})
            QFile::remove(ziel + QLatin1String(endung));
    }
    return geschrieben;
}

namespace {

QString bezeichner(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The columns of `schema`.`tabelle`, in their order.
QStringList spaltenVon(QSqlQuery& q, const QString& schema, const QString& tabelle)
{
    QStringList spalten;
    if (q.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, bezeichner(tabelle)))) {
        while (q.next())
            spalten << q.value(1).toString();
    }
    q.finish();
    return spalten;
}

// Whether a failed read of the source means that its table cannot be read
// (a damaged page), rather than that the copy cannot be written.
bool unlesbar(const QSqlError& fehler, const QString& ziel)
{
    const Sqlitefehler::Art art = Sqlitefehler::art(fehler);
    return art == Sqlitefehler::Art::Beschaedigt || art == Sqlitefehler::Art::KeineDatenbank
           || (art == Sqlitefehler::Art::Voll && Sicherungskopie::istBeschaedigung(art, ziel));
}

// Creates and fills every table of "alt" in "main", then builds the indexes,
// triggers and views of "alt" anew. A table whose rows cannot all be read
// from "alt" is filled from "ersatz" (attached when `mitErsatz`) with the
// columns both have, or else stays empty; `herkunft` names them. The first
// failing statement's text, or empty.
//
// Every statement that reads "alt" runs on its own, outside a transaction:
// SQLite takes back a statement that meets a damaged page whole, and only
// outside a transaction does such an error leave the connection free to
// write on (within one, it forbids every further write until it ends).
QString tabellenUebertragen(QSqlDatabase& db, const QString& ziel, bool mitErsatz,
                            Sicherungskopie::Herkunft& herkunft)
{
    QSqlQuery q(db);
    const auto ausfuehren = [&q](const QString& sql) { return q.exec(sql) ? QString() : q.lastError().text(); };
    QList<QStringList> eintraege;
    if (!q.exec(QStringLiteral("SELECT type, name, sql FROM alt.sqlite_master WHERE sql IS NOT NULL "
                               "ORDER BY rowid")))
        return q.lastError().text();
    while (q.next())
        eintraege << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    if (q.lastError().isValid())
        return q.lastError().text();
    q.finish();
    QStringList ersatzTabellen;
    if (mitErsatz && q.exec(QStringLiteral("SELECT name FROM ersatz.sqlite_master WHERE type = 'table'"))) {
        while (q.next())
            ersatzTabellen << q.value(0).toString();
    }
    q.finish();
    // A virtual table (the full-text index) makes its own shadow tables when
    // it is created; one over another table's content is an index as well,
    // rebuilt from that table once it is filled.
    QStringList virtuelle;
    QStringList ausInhalt;
    for (const QStringList& e : std::as_const(eintraege)) {
        if (e.at(0) == QLatin1String("table") && e.at(2).startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
            virtuelle << e.at(1);
            if (e.at(2).contains(QLatin1String("content="), Qt::CaseInsensitive))
                ausInhalt << e.at(1);
        }
    }
    const auto istSchatten = [&virtuelle](const QString& name) {
        return std::any_of(virtuelle.cbegin(), virtuelle.cend(),
                           [&name](const QString& v) { return name.startsWith(v + QLatin1Char('_')); });
    };
    QString fehler;
    for (const QStringList& e : std::as_const(eintraege)) {
        const QString& name = e.at(1);
        if (e.at(0) != QLatin1String("table") || name.startsWith(QLatin1String("sqlite_")) || istSchatten(name))
            continue;
        fehler = ausfuehren(e.at(2));
        if (!fehler.isEmpty())
            return fehler;
        if (ausInhalt.contains(name))
            continue;
        // Each table on its own: one that cannot be read whole takes nothing
        // of the damaged file along. The WHERE keeps SQLite from copying the
        // table's b-trees as they are (its transfer shortcut takes the
        // damaged indexes along), NOT INDEXED from reading a covering index
        // in place of the table: every row is read from the table itself and
        // every index built anew.
        const QString ganz = virtuelle.contains(name) ? QString() : QStringLiteral(" NOT INDEXED");
        if (q.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM alt.%1%2 WHERE 1").arg(bezeichner(name), ganz)))
            continue;
        if (!unlesbar(q.lastError(), ziel))
            return q.lastError().text();
        bool ersetzt = false;
        if (ersatzTabellen.contains(name)) {
            const QStringList ersatzSpalten = spaltenVon(q, QStringLiteral("ersatz"), name);
            QStringList spalten;
            for (const QString& spalte : spaltenVon(q, QStringLiteral("main"), name)) {
                if (ersatzSpalten.contains(spalte, Qt::CaseInsensitive))
                    spalten << bezeichner(spalte);
            }
            const QString liste = spalten.join(QLatin1Char(','));
            ersetzt = !spalten.isEmpty()
                      && q.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM ersatz.%1 WHERE 1")
                                        .arg(bezeichner(name), liste));
        }
        (ersetzt ? herkunft.ausSicherung : herkunft.leer) << name;
    }
    for (const QString& name : std::as_const(ausInhalt)) {
        fehler = ausfuehren(QStringLiteral("INSERT INTO main.%1(%1) VALUES ('rebuild')").arg(bezeichner(name)));
        if (!fehler.isEmpty())
            return fehler;
    }
    bool mitFolge = false;
    fehler = ausfuehren(QStringLiteral("BEGIN"));
    for (const QStringList& e : std::as_const(eintraege)) {
        if (!fehler.isEmpty())
            break;
        if (e.at(1) == QLatin1String("sqlite_sequence"))
            mitFolge = true;
        if (e.at(0) != QLatin1String("table"))
            fehler = ausfuehren(e.at(2));
    }
    if (fehler.isEmpty())
        fehler = ausfuehren(QStringLiteral("COMMIT"));
    if (!fehler.isEmpty()) {
        q.exec(QStringLiteral("ROLLBACK"));
        return fehler;
    }
    // The numbers AUTOINCREMENT has handed out: never used again, not even
    // those of rows deleted since. The copy already counts up to its highest
    // row; the damaged file's counters can only add to that. Where they
    // cannot be read, the copy's own stay.
    if (mitFolge) {
        q.exec(QStringLiteral("UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT a.seq FROM "
                              "alt.sqlite_sequence a WHERE a.name = sqlite_sequence.name), 0))"));
        q.exec(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT name, seq FROM alt.sqlite_sequence "
                              "WHERE name NOT IN (SELECT name FROM main.sqlite_sequence)"));
    }
    if (q.exec(QStringLiteral("PRAGMA alt.user_version")) && q.next()) {
        const int version = q.value(0).toInt();
        q.finish();
        fehler = ausfuehren(QStringLiteral("PRAGMA main.user_version = %1").arg(version));
    }
    return fehler;
}

} // namespace

bool Sicherungskopie::ausTabellenBauen(const QString& quelle, const QString& ziel, QString* fehler,
                                       const QString& ersatz, Herkunft* herkunft)
{
    Herkunft gefunden;
    if (herkunft)
        *herkunft = gefunden;
    if (QFile::exists(ziel)) {
        fehlerSetzen(fehler, QStringLiteral("Die Datei %1 besteht schon.").arg(ziel));
        return false;
    }
    // Built under a working name that no backup pattern matches and given
    // its name only once it is whole: a kill in the middle never leaves a
    // half-filled catalogue that passes for a backup.
    const QString bau = QFileInfo(ziel).dir().filePath(QStringLiteral(".im_bau.sqlite3"));
    const auto bauEntfernen = [&bau] {
        for (const char* endung : {"", "-journal", "-wal", "-shm"})
            QFile::remove(bau + QLatin1String(endung));
    };
    bauEntfernen();
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    QString grund;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(bau);
        // URIs let the damaged file and the backup be attached read-only:
        // nothing is ever written to them.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        const auto nurLesend = [](const QString& pfad) {
            return QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
        };
        if (!db.open()) {
            grund = db.lastError().text();
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("ATTACH DATABASE :quelle AS alt"));
            q.bindValue(QStringLiteral(":quelle"), nurLesend(quelle));
            if (!q.exec()) {
                grund = q.lastError().text();
            } else {
                q.finish();
                // Without the backup, an unreadable table stays empty.
                bool mitErsatz = false;
                if (!ersatz.isEmpty() && QFile::exists(ersatz)) {
                    q.prepare(QStringLiteral("ATTACH DATABASE :ersatz AS ersatz"));
                    q.bindValue(QStringLiteral(":ersatz"), nurLesend(ersatz));
                    mitErsatz = q.exec();
                    q.finish();
                }
                grund = tabellenUebertragen(db, ziel, mitErsatz, gefunden);
                if (mitErsatz)
                    q.exec(QStringLiteral("DETACH DATABASE ersatz"));
                q.exec(QStringLiteral("DETACH DATABASE alt"));
            }
            q.finish();
            if (grund.isEmpty() && !(q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next()
                                     && q.value(0).toString() == QLatin1String("ok")))
                grund = q.lastError().isValid() ? q.lastError().text() : q.value(0).toString();
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (grund.isEmpty() && Dateitausch::ersetzen(bau, ziel, &grund)) {
        if (herkunft)
            *herkunft = gefunden;
        return true;
    }
    fehlerSetzen(fehler, grund);
    bauEntfernen();
    return false;
}

Sicherungskopie::Zustand Sicherungskopie::zustand(const QString& pfad)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool geprueft = false;
    bool heil = false;
    QSqlError fehler;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        // Read-only: a byte copy with a journal that would have to be rolled
        // back fails here instead, and the file is never changed. A lock
        // held elsewhere is not waited for: the file is simply not judged.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            geprueft = q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next();
            if (geprueft)
                heil = q.value(0).toString() == QLatin1String("ok");
            else
                fehler = q.lastError();
            q.finish();
            // Sound to SQLite, but with tables and none of them the
            // catalogue's main table: another program's file, or what a
            // foreign log left of the catalogue. (A file without any table
            // is merely empty.)
            if (heil)
                heil = q.exec(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table') "
                                             "OR EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                             "AND name = 'medienobjekt')"))
                       && q.next() && q.value(0).toBool();
            q.finish();
        } else {
            fehler = db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Only SQLite's own finding of damage condemns a backup; a passing lock
    // or read error must never cost a sound one its place.
    // On this read-only connection SQLite's "read-only" means the file would
    // first need a journal rolled back: a byte copy taken in the middle of a
    // write, not whole on its own.
    if (!geprueft) {
        const Sqlitefehler::Art art = Sqlitefehler::art(fehler);
        const bool beschaedigt = istBeschaedigung(art, pfad) || art == Sqlitefehler::Art::Schreibgeschuetzt;
        return beschaedigt ? Zustand::Beschaedigt : Zustand::Unbekannt;
    }
    if (!heil)
        return Zustand::Beschaedigt;
    return Database::dateiEnthaeltNutzerdaten(pfad) ? Zustand::Heil : Zustand::Leer;
}

bool Sicherungskopie::istBeschaedigung(Sqlitefehler::Art art, const QString& pfad)
{
    switch (art) {
    case Sqlitefehler::Art::Beschaedigt:
    case Sqlitefehler::Art::KeineDatenbank:
    case Sqlitefehler::Art::Fremd:
        return true;
    case Sqlitefehler::Art::Voll:
        return !pfad.isEmpty() && !Speicherplatz::katalogVoll(art, pfad);
    default:
        return false;
    }
}

bool Sicherungskopie::istHeilMitNutzerdaten(const QString& pfad)
{
    return zustand(pfad) == Zustand::Heil;
}
