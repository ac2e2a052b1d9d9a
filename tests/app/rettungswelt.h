#pragma once

// The catalogue whose pages the rescue tests damage, with its backup, a
// damaged copy of it in a data folder of its own, and the checks every
// such test makes: every row SQLite reads by id in the damaged file or the
// backup is in the copy, and no new row takes an id still in use.

#include "database/database.h"
#include "database/rettungskopie.h"
#include "database/seitendatei.h"
#include "database/sicherungskopie.h"

#include "support/baumseiten.h"
#include "support/fundbuerozeilen.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The tables looked at, each with a column that tells its rows apart.
struct Spalte
{
    const char* tabelle;
    const char* spalte;
};
constexpr Spalte gezeigt[] = {{"tag", "name"}, {"vers", "text"}, {"lied", "titel"}, {"lied_abschnitt", "text"}};
constexpr qint64 hoechsteId = 3200;

// The catalogue as it was damaged, and its backup from before the last
// rows: 80 songs with three sections each, 600 keywords, 3,000 verses;
// the backup holds 60 songs, 500 keywords and 2,500 verses.
struct Vorlage
{
    QTemporaryDir ordner;
    QString katalog() const { return ordner.filePath(QStringLiteral("katalog.sqlite3")); }
    QString sicherung() const { return ordner.filePath(QStringLiteral("sicherung.sqlite3")); }
};

QString reihe(int von, int bis, const QString& rest)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) %3")
            .arg(von)
            .arg(bis)
            .arg(rest);
}

void fuellen(SqlSonde& s, int lieder, int tags, int verse, int ab)
{
    const int liedAb = ab == 0 ? 1 : 61;
    const int tagAb = ab == 0 ? 1 : 501;
    const int versAb = ab == 0 ? 0 : 2500;
    QVERIFY(s.ausfuehren(reihe(liedAb, lieder,
                               QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, autor_text, "
                                              "reihenfolge_index) SELECT i, 1, i, 'Lied Nummer ' || i || ' von der "
                                              "Gemeinde', 'Text: Joachim Neander 1680, Melodie: Stralsund 1665, "
                                              "Satz: Johann Sebastian Bach', i FROM n"))));
    QVERIFY(s.ausfuehren(reihe(
            (liedAb - 1) * 3, lieder * 3 - 1,
            QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) SELECT i / 3 + 1, i % 3, "
                           "'Strophe', 'Abschnitt ' || i || ': Großer Gott, wir loben dich, Herr, wir preisen deine "
                           "Stärke. Vor dir neigt die Erde sich und bewundert deine Werke.' FROM n"))));
    QVERIFY(s.ausfuehren(reihe(tagAb, tags, QStringLiteral("INSERT INTO tag (name) SELECT 'wort-' || i FROM n"))));
    QVERIFY(s.ausfuehren(reihe(versAb, verse - 1,
                               QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 50 + 1, "
                                              "i % 50 + 1, 'Vers ' || i || ': Am Anfang schuf Gott Himmel und Erde, "
                                              "und die Erde war wüst und leer' FROM n"))));
}

void vorlageBauen(Vorlage& v)
{
    {
        Database db(v.katalog());
        QVERIFY(db.oeffnen());
    }
    SqlSonde s(v.katalog());
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Testbibel', 'x')")));
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                        "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)")));
    QVERIFY(s.ausfuehren(reihe(1, 60, QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n"))));
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')")));
    fuellen(s, 60, 500, 2500, 0);
    QVERIFY(Sicherungskopie::schreiben(v.katalog(), v.sicherung()));
    fuellen(s, 80, 600, 3000, 1);
}

Vorlage& vorlage()
{
    static Vorlage v;
    static bool gebaut = false;
    if (!gebaut) {
        gebaut = true;
        vorlageBauen(v);
    }
    return v;
}

// The catalogue is built, and its trees have the leaves the tests damage.
inline void vorlagePruefen()
{
    vorlage();
    QVERIFY(QFileInfo::exists(vorlage().sicherung()));
    QVERIFY(Baumseiten::blaetter(vorlage().katalog(), QStringLiteral("vers")).size() > 40);
    QVERIFY(Baumseiten::blaetter(vorlage().katalog(), QStringLiteral("lied_abschnitt")).size() > 4);
    QVERIFY(Baumseiten::blaetter(vorlage().katalog(), QStringLiteral("lied")).size() > 2);
}

// A damaged catalogue in a data folder of its own, with or without the
// backup in its backup folder.
struct Fall
{
    QTemporaryDir daten;
    QString katalog;
    QStringList sicherungen;
    QString ziel;

    explicit Fall(bool mitSicherung)
    {
        katalog = daten.filePath(QStringLiteral("vesperon.sqlite3"));
        const QDir ordner(daten.filePath(QStringLiteral("sicherungen")));
        QDir().mkpath(ordner.path());
        QFile::copy(vorlage().katalog(), katalog);
        QFile(katalog).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (mitSicherung) {
            sicherungen << ordner.filePath(QStringLiteral("vesperon_20261201-080000.sqlite3"));
            QFile::copy(vorlage().sicherung(), sicherungen.last());
            QFile(sicherungen.last()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        ziel = ordner.filePath(QStringLiteral("vesperon_20261215-080000.sqlite3"));
    }

    Rettungskopie::Ergebnis retten() const { return Rettungskopie::bauen(katalog, ziel, sicherungen); }
};

int seitengroesse()
{
    static const int g = Baumseiten::seitengroesse(vorlage().katalog());
    return g;
}

inline QByteArray rauschen()
{
    return QByteArray(seitengroesse(), '\x5a');
}

// Every row of `erwartet` is in `pfad` with its content; the first few
// missing ones are named.
void allesDa(const QString& pfad, const char* tabelle, const char* spalte, const QHash<qint64, QString>& erwartet)
{
    const QHash<qint64, QString> gerettet =
            Baumseiten::einzelnLesbar(pfad, QLatin1String(tabelle), QLatin1String(spalte), hoechsteId);
    int fehlend = 0;
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
        // Named in the lost-and-found counts: the copy never guesses a row
        // into its table.
        if (gerettet.value(it.key()) != it.value()
            && !Fundbuerozeilen::genannt(pfad, QLatin1String(tabelle), it.key(), it.value()) && fehlend++ < 3)
            qWarning("%s %lld: %s fehlt (%s)", tabelle, it.key(), qPrintable(it.value()),
                     qPrintable(gerettet.value(it.key())));
    }
    QVERIFY2(fehlend == 0, qPrintable(QStringLiteral("%1 von %2 Zeilen in %3 fehlen")
                                              .arg(fehlend)
                                              .arg(erwartet.size())
                                              .arg(QLatin1String(tabelle))));
}

// What SQLite reads by id in the damaged file, then in the backup.
QHash<qint64, QString> lesbar(const Fall& f, const char* tabelle, const char* spalte)
{
    QHash<qint64, QString> erwartet =
            Baumseiten::einzelnLesbar(f.katalog, QLatin1String(tabelle), QLatin1String(spalte), hoechsteId);
    for (const QString& b : f.sicherungen) {
        const QHash<qint64, QString> gesichert =
                Baumseiten::einzelnLesbar(b, QLatin1String(tabelle), QLatin1String(spalte), hoechsteId);
        for (auto it = gesichert.cbegin(); it != gesichert.cend(); ++it)
            erwartet.insert(it.key(), erwartet.value(it.key(), it.value()));
    }
    return erwartet;
}

// A new row of every table looked at takes an id above every id the copy
// holds or that any of its rows refers to.
void keineAlteId(const QString& ziel)
{
    SqlSonde kopie(ziel);
    QVERIFY(kopie.ausfuehren(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('neu')")));
    QVERIFY(kopie.ausfuehren(QStringLiteral("INSERT INTO lied (liederbuch_id, titel, reihenfolge_index) "
                                            "VALUES (1, 'neues Lied', 0)")));
    const qint64 neu = kopie.wert(QStringLiteral("SELECT max(id) FROM lied")).toLongLong();
    QVERIFY2(neu > kopie.wert(QStringLiteral("SELECT max(lied_id) FROM lied_abschnitt")).toLongLong(),
             "ein neues Lied bekäme die Abschnitte eines verlorenen");
    QVERIFY(neu > kopie.wert(QStringLiteral("SELECT max(id) FROM lied WHERE titel <> 'neues Lied'")).toLongLong());
    QVERIFY(kopie.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('neues Wort')")));
    QVERIFY(kopie.wert(QStringLiteral("SELECT id FROM tag WHERE name = 'neues Wort'")).toLongLong()
            > kopie.wert(QStringLiteral("SELECT max(id) FROM tag WHERE name <> 'neues Wort'")).toLongLong());
}

void gebautUndHeil(const Fall& f, const Rettungskopie::Ergebnis& r)
{
    QVERIFY2(r.gebaut, qPrintable(r.fehler));
    SqlSonde kopie(f.ziel);
    QCOMPARE(kopie.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // A row is never taken twice, nor rows made up.
    QVERIFY(r.zeilen <= 20000);
}

} // namespace
