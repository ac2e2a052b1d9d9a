/*
 * Builds the input of design-set tests: designmap text, files on disk, and SQLite packages whose
 * rows the caller picks freely, so that malformed ones can be made too. The functions share no
 * state; those that write return false on failure and leave the check to the caller. Both SQLite
 * functions open a connection under a fresh UUID name, which keeps it apart from others in the
 * process, and drop it before returning.
 */
#pragma once

// Set folders and crafted packages for the design-set tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <utility>

namespace testsatz {

inline bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    // A missing parent folder would make open() fail, so it is created first; callers can pass
    // nested paths such as "set/designmap.json".
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// A designmap with the moods given as JSON members, e.g.
// "\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}".
inline QByteArray designmap(const QString& id, int version = 1, const QString& stimmungen = QString(),
                            const QString& zusatz = QString())
{
    const QString moods = stimmungen.isEmpty()
                              ? QStringLiteral("\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}")
                              : stimmungen;
    // The values go in without JSON escaping. The last arg() fills %3 and %4 in one pass, so a
    // percent sign in the moods is not taken for a place marker. designmap("da", 4) gives id "da",
    // name "Set da", version 4 and the dark mood.
    return QStringLiteral("{\"id\":\"%1\",\"name\":\"Set %1\",\"version\":%2,\"stimmungen\":{%3}%4}")
        .arg(id)
        .arg(version)
        .arg(moods, zusatz.isEmpty() ? QString() : QStringLiteral(",") + zusatz)
        .toUtf8();
}

// A package file made directly with the SQLite driver: the identifier row
// (none when `kennung` is null) and the given rows of dateien.
inline bool rohesPaket(const QString& datei, const QString& kennung,
                       const QList<std::pair<QString, QByteArray>>& zeilen)
{
    // Starts from nothing, since CREATE TABLE would fail on a file that already has the tables.
    QFile::remove(datei);
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(datei);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE TABLE lumenvia_format (schluessel TEXT PRIMARY KEY, wert TEXT)"))
                 && q.exec(QStringLiteral("CREATE TABLE dateien (pfad TEXT PRIMARY KEY, inhalt BLOB NOT NULL)"));
            db.transaction();
            // Only a null string skips the row; an empty but non-null one is written as an empty
            // value.
            if (ok && !kennung.isNull()) {
                q.prepare(QStringLiteral("INSERT INTO lumenvia_format VALUES ('kennung', ?)"));
                q.addBindValue(kennung);
                ok = q.exec();
            }
            for (const auto& [pfad, inhalt] : zeilen) {
                q.prepare(QStringLiteral("INSERT INTO dateien VALUES (?, ?)"));
                q.addBindValue(pfad);
                q.addBindValue(inhalt);
                // After the first failure no further row is inserted. A path given twice fails
                // here, as pfad is the primary key.
                ok = ok && q.exec();
            }
            ok = db.commit() && ok;
            db.close();
        }
    }
    // The inner block has destroyed the query and the database handle by now; Qt requires that
    // before a connection is removed.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Runs statements on a package file.
inline bool ausfuehren(const QString& datei, const QStringList& anweisungen)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(datei);
        ok = db.open();
        QSqlQuery q(db);
        // Stops at the first failing statement; what earlier ones changed is not undone here.
        for (const QString& a : anweisungen)
            ok = ok && q.exec(a);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace testsatz
