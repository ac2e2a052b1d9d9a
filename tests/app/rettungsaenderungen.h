#pragma once

#include "database/database.h"
#include "database/sicherungskopie.h"

#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QTest>

#include <functional>
#include <initializer_list>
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

// The rows of a test table: each kind of damage in `arten` × what the user
// did after the last backup × one and two backups.
inline void faelleAnlegen(std::initializer_list<const char*> arten)
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("aenderung");
    QTest::addColumn<bool>("sicher");
    QTest::addColumn<int>("sicherungen");
    for (const char* art : arten) {
        for (const Aenderungsfall& a : aenderungsfaelle) {
            for (const int sicherungen : {1, 2}) {
                QTest::addRow("%s, %s, %d Sicherung(en)", art, a.name, sicherungen)
                        << QString::fromLatin1(art) << a.aenderung << a.sicher << sicherungen;
            }
        }
    }
}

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

// A new catalogue at `katalog` with a songbook: songs 1 to 40 by
// `fuellen`, a first backup where two are asked for, songs 41 to 60, the
// last backup, then what the user did after it by `aendern` (deleting with
// secure delete on or off). The backups go to `ordner`, newest first in
// `sicherungen`.
inline bool gesichertUndGeaendert(const QString& katalog, const QString& ordner, QStringList& sicherungen,
                                  int aenderung, bool sicher, int anzahlSicherungen,
                                  const std::function<bool(SqlSonde&, int von, int bis)>& fuellen,
                                  const std::function<bool(SqlSonde&, int aenderung)>& aendern)
{
    if (!neuerKatalog(katalog))
        return false;
    SqlSonde s(katalog);
    const auto sichern = [&](int n) { return ::sichern(katalog, ordner, n, sicherungen); };
    if (!s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Gemeindelieder')"))
        || !fuellen(s, 1, 40) || (anzahlSicherungen > 1 && !sichern(1)) || !fuellen(s, 41, 60) || !sichern(2))
        return false;
    return s.ausfuehren(QStringLiteral("PRAGMA secure_delete = %1").arg(sicher ? 1 : 0)) && aendern(s, aenderung);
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
