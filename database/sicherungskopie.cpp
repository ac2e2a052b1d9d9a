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
    bool heil = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        // Read-only: a byte copy with a journal that would have to be rolled
        // back fails here instead, and the file is never changed.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            heil = q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next()
                   && q.value(0).toString() == QLatin1String("ok");
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!heil)
        return Zustand::Beschaedigt;
    return Database::dateiEnthaeltNutzerdaten(pfad) ? Zustand::Heil : Zustand::Leer;
}

bool Sicherungskopie::istHeilMitNutzerdaten(const QString& pfad)
{
    return zustand(pfad) == Zustand::Heil;
}
