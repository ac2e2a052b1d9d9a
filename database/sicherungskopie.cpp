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
