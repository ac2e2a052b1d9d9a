#pragma once

#include "database/database.h"
#include "database/sicherungskopie.h"

#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

// What the rescue tests share about a catalogue changed after its last
// backup: the kinds of change a user makes, rows made by SQL, a table's
// rows by id, and the catalogues built once per process for each
// combination of change, secure delete and number of backups.

namespace {

enum Aenderung { Hinzu = 1, Geloescht = 2, Umbenannt = 4 };

// What the user did after the last backup, as a row of a test table names it.
struct Aenderungsfall
{
    const char* name;
    int aenderung;
    bool sicher; // deleted with secure delete on
};
constexpr Aenderungsfall aenderungsfaelle[] = {{"hinzu", Hinzu, true},
                                               {"geloescht", Geloescht, true},
                                               {"geloescht ohne secure_delete", Geloescht, false},
                                               {"umbenannt", Umbenannt, true},
                                               {"alles", Hinzu | Geloescht | Umbenannt, true},
                                               {"alles ohne secure_delete", Hinzu | Geloescht | Umbenannt, false}};

// `rest` over the numbers `von` to `bis` as the table `n(i)`.
inline QString reihe(int von, int bis, const QString& rest)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) %3")
            .arg(von)
            .arg(bis)
            .arg(rest);
}

inline QHash<qint64, QString> alle(const QString& pfad, const char* tabelle, const char* spalte)
{
    QHash<qint64, QString> zeilen;
    SqlSonde s(pfad);
    QSqlQuery q(s.verbindung());
    if (q.exec(QStringLiteral("SELECT rowid, %1 FROM %2").arg(QLatin1String(spalte), QLatin1String(tabelle)))) {
        while (q.next())
            zeilen.insert(q.value(0).toLongLong(), q.value(1).toString());
    }
    return zeilen;
}

// A new catalogue at `pfad`, as the program makes it.
inline bool neuerKatalog(const QString& pfad)
{
    Database db(pfad);
    return db.oeffnen();
}

// A backup of `katalog` in `ordner`, named as the start names them (the
// `n`th), put first in `sicherungen`.
inline bool sichern(const QString& katalog, const QString& ordner, int n, QStringList& sicherungen)
{
    const QString ziel = QDir(ordner).filePath(QStringLiteral("vesperon_2026120%1-080000.sqlite3").arg(n));
    sicherungen.prepend(ziel);
    return Sicherungskopie::schreiben(katalog, ziel);
}

// The catalogue `vorlage` copied into `ordner` under the start's name, as
// the start finds it (the backups keep their modes).
inline QString arbeitskopie(const QString& vorlage, const QString& ordner)
{
    const QString katalog = QDir(ordner).filePath(QStringLiteral("vesperon.sqlite3"));
    if (!QFile::copy(vorlage, katalog))
        return QString();
    QFile(katalog).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return katalog;
}

// What SQLite's integrity and foreign-key checks say of `pfad`: "ok" alone
// where both pass.
inline QStringList befund(const QString& pfad)
{
    SqlSonde s(pfad);
    return s.liste(QStringLiteral("PRAGMA integrity_check")) + s.liste(QStringLiteral("PRAGMA foreign_key_check"));
}

// The catalogue of type `V` for one combination, built by `bauen` when
// first asked for; none where building failed.
template <typename V>
V* einmalGebaut(int aenderung, bool sicher, int sicherungen,
                const std::function<bool(V&, int aenderung, bool sicher, int sicherungen)>& bauen)
{
    static QHash<QString, std::shared_ptr<V>> vorlagen;
    const QString schluessel = QStringLiteral("%1/%2/%3").arg(aenderung).arg(sicher).arg(sicherungen);
    auto it = vorlagen.find(schluessel);
    if (it == vorlagen.end()) {
        auto v = std::make_shared<V>();
        if (!bauen(*v, aenderung, sicher, sicherungen))
            return nullptr;
        it = vorlagen.insert(schluessel, v);
    }
    return it->get();
}

} // namespace
