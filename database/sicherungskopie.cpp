#include "database/sicherungskopie.h"

#include "app/fehlertext.h"
#include "database/database.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

bool Sicherungskopie::schreiben(const QString& quelle, const QString& ziel, QString* fehler)
{
    if (!QFile::exists(quelle)) {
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
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("VACUUM INTO :ziel"));
            q.bindValue(QStringLiteral(":ziel"), ziel);
            geschrieben = q.exec();
            if (!geschrieben)
                fehlerSetzen(fehler, q.lastError().text());
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!geschrieben)
        QFile::remove(ziel);
    return geschrieben;
}

Sicherungskopie::Zustand Sicherungskopie::zustand(const QString& pfad)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool geprueft = false;
    bool heil = false;
    QString fehler;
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
                fehler = q.lastError().text();
            q.finish();
        } else {
            fehler = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Only SQLite's own finding of damage condemns a backup; a passing lock
    // or read error must never cost a sound one its place.
    // A read-only open that would first have to roll a journal back meets a
    // byte copy taken in the middle of a write: not whole on its own.
    if (!geprueft) {
        const bool beschaedigt = meldetBeschaedigung(fehler)
                                 || fehler.contains(QLatin1String("attempt to write a readonly database"));
        return beschaedigt ? Zustand::Beschaedigt : Zustand::Unbekannt;
    }
    if (!heil)
        return Zustand::Beschaedigt;
    return Database::dateiEnthaeltNutzerdaten(pfad) ? Zustand::Heil : Zustand::Leer;
}

bool Sicherungskopie::meldetBeschaedigung(const QString& fehler)
{
    // SQLite's fixed English texts for SQLITE_CORRUPT and SQLITE_NOTADB.
    for (const char* text : {"malformed", "corrupt", "file is not a database", "file is encrypted"}) {
        if (fehler.contains(QLatin1String(text), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool Sicherungskopie::istHeilMitNutzerdaten(const QString& pfad)
{
    return zustand(pfad) == Zustand::Heil;
}
