#include "database/sicherungskopie.h"

#include "app/fehlertext.h"
#include "app/speicherplatz.h"
#include "database/database.h"

#include <QFile>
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

// Creates and fills every table of "alt" in "main", then builds the indexes,
// triggers and views of "alt" anew. The first failing statement's text, or
// empty.
QString tabellenUebertragen(QSqlDatabase& db)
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
    QString fehler = ausfuehren(QStringLiteral("BEGIN"));
    for (const QStringList& e : std::as_const(eintraege)) {
        if (!fehler.isEmpty())
            break;
        if (e.at(0) != QLatin1String("table") || e.at(1).startsWith(QLatin1String("sqlite_")) || istSchatten(e.at(1)))
            continue;
        fehler = ausfuehren(e.at(2));
        // The WHERE keeps SQLite from copying the table's b-trees as they are
        // (its transfer shortcut takes the damaged indexes along): every row
        // is read from the table and every index built anew.
        if (fehler.isEmpty() && !ausInhalt.contains(e.at(1)))
            fehler = ausfuehren(QStringLiteral("INSERT INTO main.%1 SELECT * FROM alt.%1 WHERE 1")
                                        .arg(bezeichner(e.at(1))));
    }
    for (const QString& name : std::as_const(ausInhalt)) {
        if (fehler.isEmpty())
            fehler = ausfuehren(QStringLiteral("INSERT INTO main.%1(%1) VALUES ('rebuild')").arg(bezeichner(name)));
    }
    bool mitFolge = false;
    for (const QStringList& e : std::as_const(eintraege)) {
        if (!fehler.isEmpty())
            break;
        if (e.at(1) == QLatin1String("sqlite_sequence"))
            mitFolge = true;
        if (e.at(0) != QLatin1String("table"))
            fehler = ausfuehren(e.at(2));
    }
    // The numbers AUTOINCREMENT has handed out: never used again, not even
    // those of rows deleted since.
    if (fehler.isEmpty() && mitFolge) {
        fehler = ausfuehren(QStringLiteral("DELETE FROM main.sqlite_sequence"));
        if (fehler.isEmpty())
            fehler = ausfuehren(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) "
                                               "SELECT name, seq FROM alt.sqlite_sequence"));
    }
    if (fehler.isEmpty() && q.exec(QStringLiteral("PRAGMA alt.user_version")) && q.next()) {
        const int version = q.value(0).toInt();
        q.finish();
        fehler = ausfuehren(QStringLiteral("PRAGMA main.user_version = %1").arg(version));
    }
    if (fehler.isEmpty())
        fehler = ausfuehren(QStringLiteral("COMMIT"));
    if (!fehler.isEmpty())
        q.exec(QStringLiteral("ROLLBACK"));
    return fehler;
}

} // namespace

bool Sicherungskopie::ausTabellenBauen(const QString& quelle, const QString& ziel, QString* fehler)
{
    if (QFile::exists(ziel)) {
        fehlerSetzen(fehler, QStringLiteral("Die Datei %1 besteht schon.").arg(ziel));
        return false;
    }
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    QString grund;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(ziel);
        // URIs let the damaged file be attached read-only: nothing is ever
        // written to it.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (!db.open()) {
            grund = db.lastError().text();
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("ATTACH DATABASE :quelle AS alt"));
            q.bindValue(QStringLiteral(":quelle"), QUrl::fromLocalFile(quelle).toString(QUrl::FullyEncoded)
                                                           + QStringLiteral("?mode=ro"));
            if (!q.exec()) {
                grund = q.lastError().text();
            } else {
                q.finish();
                grund = tabellenUebertragen(db);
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
    if (grund.isEmpty())
        return true;
    fehlerSetzen(fehler, grund);
    for (const char* endung : {"", "-journal", "-wal"})
        QFile::remove(ziel + QLatin1String(endung));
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
