#pragma once

// Songbook files written the way other programs write them, read back on a
// connection of the test's own, and the check that no file connection of the
// import or export stays behind.

#include "database/database.h"
#include "support/geschrieben.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace liederbuchtest {

inline QString spsSongsVoll()
{
    return QStringLiteral(
        "CREATE TABLE 'Songs' ('number' INTEGER, 'title' TEXT, 'category' INTEGER DEFAULT 0, 'tune' TEXT, 'words' "
        "TEXT, 'music' TEXT, 'song_text' TEXT, 'notes' TEXT, 'use_private' BOOL, 'alignment_v' INTEGER, "
        "'alignment_h' INTEGER, 'color' INTEGER, 'font' TEXT, 'info_color' INTEGER, 'info_font' TEXT, "
        "'ending_color' INTEGER, 'ending_font' TEXT, 'use_background' BOOL, 'background_name' TEXT, 'background' "
        "BLOB, 'count' INTEGER DEFAULT 0, 'date' TEXT, 'copyright' TEXT)");
}

// Runs statements on a file through a connection of the test's own; each
// statement is one string, values bound in order from `werte` per statement.
inline bool sqlAufDatei(const QString& pfad, const QList<std::pair<QString, QVariantList>>& anweisungen)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testdatei"));
        db.setDatabaseName(pfad);
        ok = db.open();
        for (const auto& [sql, werte] : anweisungen) {
            if (!ok)
                break;
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant& w : werte)
                q.addBindValue(w);
            ok = q.exec();
            if (!ok)
                qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testdatei"));
    return ok;
}

// The rows of one query on the file, each row as a list of values.
inline QList<QVariantList> zeilenLesen(const QString& pfad, const QString& sql)
{
    QList<QVariantList> zeilen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testlesen"));
        db.setDatabaseName(pfad);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql)) {
                while (q.next()) {
                    QVariantList zeile;
                    for (int i = 0; i < q.record().count(); ++i)
                        zeile << q.value(i);
                    zeilen << zeile;
                }
            } else {
                qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testlesen"));
    return zeilen;
}

// A plain ".sps" file: SongBook with one row, Songs in the full or the
// reduced layout (without category and copyright), and the rows given as
// number, title, category, song_text, copyright.
struct SpsLied
{
    QVariant nummer;
    QString titel;
    QVariant kategorie;
    QString text;
    QString urheber;
};

inline bool spsSchreiben(const QString& pfad, const QVariant& buchTitel, const QList<SpsLied>& lieder,
                         bool volleSpalten = true)
{
    QList<std::pair<QString, QVariantList>> a;
    a.append({QStringLiteral("CREATE TABLE 'SongBook' ('title' TEXT, 'info' TEXT)"), {}});
    a.append({QStringLiteral("INSERT INTO SongBook (title, info) VALUES (?, ?)"), {buchTitel, QStringLiteral("Info")}});
    if (volleSpalten) {
        a.append({spsSongsVoll(), {}});
        for (const SpsLied& l : lieder)
            a.append({QStringLiteral("INSERT INTO Songs (number, title, category, song_text, copyright) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {l.nummer, l.titel, l.kategorie, l.text, l.urheber}});
    } else {
        a.append({QStringLiteral("CREATE TABLE Songs (number INTEGER, title TEXT, tune TEXT, words TEXT, "
                                 "music TEXT, song_text TEXT)"),
                  {}});
        for (const SpsLied& l : lieder)
            a.append({QStringLiteral("INSERT INTO Songs (number, title, song_text) VALUES (?, ?, ?)"),
                      {l.nummer, l.titel, l.text}});
    }
    return sqlAufDatei(pfad, a);
}

// Adds the format table of the system's own files.
inline bool formatZeilenSetzen(const QString& pfad, const QVariant& format, const QVariant& sprache = QVariant())
{
    QList<std::pair<QString, QVariantList>> a;
    a.append({QStringLiteral("CREATE TABLE lumenvia_format (schluessel TEXT PRIMARY KEY, wert TEXT)"), {}});
    if (!format.isNull())
        a.append({QStringLiteral("INSERT INTO lumenvia_format VALUES ('format', ?)"), {format}});
    if (!sprache.isNull())
        a.append({QStringLiteral("INSERT INTO lumenvia_format VALUES ('sprache', ?)"), {sprache}});
    return sqlAufDatei(pfad, a);
}

// A song appended to the book, its sections parsed from `text`.
inline int liedAnlegen(Database& db, int buch, int nummer, const QString& titel, const QString& text = QString(),
                       const QString& kategorie = QString(), const QString& urheber = QString())
{
    LiedInfo l;
    l.nummer = nummer;
    l.titel = titel;
    l.kategorie = kategorie;
    l.urheberrecht = urheber;
    l.reihenfolgeIndex = int(db.liederLaden(buch).size());
    const int id = db.liedErstellen(buch, l);
    if (id >= 0 && !text.isEmpty())
        GESCHRIEBEN(db.liedAbschnitteErsetzen(id, text));
    return id;
}

inline QStringList offeneDateiverbindungen()
{
    QStringList offen;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(QLatin1String("liedbuchimport_")) || name.startsWith(QLatin1String("liedbuchexport_")))
            offen << name;
    }
    return offen;
}

inline QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace liederbuchtest
