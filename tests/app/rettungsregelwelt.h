#pragma once

#include "database/database.h"
#include "database/rettungskopie.h"
#include "database/seitenabgleich.h"
#include "database/sicherungskopie.h"

#include "rettungsaenderungen.h"

#include "support/baumseiten.h"
#include "support/fundbuerozeilen.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The world of the tests of the rules of the copy built from a damaged
// catalogue, against the real SQLite, over the damage a disk leaves (an
// interior page, alone or with the one page of a table whose rows have as
// many fields as a migrated table's old rows, a leaf, a file cut short,
// another table's page written over a table's, an older state of a table
// page, of an index page, of the counters, the free list's trunk) × what the user did after the
// last backup (rows added, deleted with and without secure delete,
// renamed, all of it) × a table that never changed and one that gained
// columns by a migration (its old rows shorter) × one and two backups. The
// copy holds every row SQLite reads by id from the damaged file (or names
// it in its lost-and-found), no row the user deleted in a table, no row of
// another table, and passes SQLite's integrity and foreign-key checks.

namespace {

// The tables looked at, with the column that tells rows apart.
struct Spalte
{
    const char* tabelle;
    const char* spalte;
    bool mitIndex; // an index of the damaged file can say that a row is gone
};
constexpr Spalte gezeigt[] = {{"vers", "text", true},
                              {"notiz", "text", false},
                              {"tag", "name", true},
                              {"merker", "text", false},
                              {"lied", "titel", false}};
constexpr qint64 hoechsteId = 3000;

bool fuellen(SqlSonde& s, int vers, int versBis, int tag, int tagBis, int notiz, int notizBis, int lied, int liedBis)
{
    return s.ausfuehren(reihe(vers, versBis,
                              QStringLiteral("INSERT INTO vers (id, kapitel_id, versnummer, text) SELECT i, (i - 1) / 50 "
                                             "+ 1, (i - 1) % 50 + 1, 'Vers ' || i || ': Am Anfang schuf Gott Himmel "
                                             "und Erde, und die Erde war wüst und leer' FROM n")))
           && s.ausfuehren(reihe(tag, tagBis, QStringLiteral("INSERT INTO tag (id, name) SELECT i, 'wort-' || i FROM n")))
           && s.ausfuehren(reihe(notiz, notizBis,
                                 QStringLiteral("INSERT INTO notiz (id, text) SELECT i, 'Notiz ' || i || ' zum "
                                                "Gottesdienst am Sonntag' FROM n")))
           && s.ausfuehren(reihe(lied, liedBis,
                                 QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) "
                                                "SELECT i, 1, i, 'Lied ' || i, i FROM n")))
           && s.ausfuehren(reihe(lied * 3, liedBis * 3 + 2,
                                 QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) SELECT "
                                                "i / 3, i % 3, 'Strophe', 'Abschnitt ' || i FROM n")));
}

// A catalogue, its backups (newest first) and the catalogue's file as it
// was at the last backup (whose pages are the older states).
struct Vorlage
{
    QTemporaryDir ordner;
    QString katalog;
    QString damals;
    QStringList sicherungen;
};

bool vorlageBauen(Vorlage& v, int aenderung, bool sicheresLoeschen, int anzahlSicherungen)
{
    v.katalog = v.ordner.filePath(QStringLiteral("katalog.sqlite3"));
    v.damals = v.ordner.filePath(QStringLiteral("damals.sqlite3"));
    if (!neuerKatalog(v.katalog))
        return false;
    SqlSonde s(v.katalog);
    const auto sichern = [&v](int n) { return ::sichern(v.katalog, v.ordner.path(), n, v.sicherungen); };
    // A table of this program's kind that gained columns by a migration
    // after its first rows, and one whose rows have as many fields as
    // those old rows.
    if (!s.ausfuehren(QStringLiteral("CREATE TABLE notiz (id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT NOT NULL)"))
        || !s.ausfuehren(QStringLiteral("CREATE TABLE merker (id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT NOT NULL)"))
        || !s.ausfuehren(reihe(1, 5, QStringLiteral("INSERT INTO merker (text) SELECT 'Merker ' || i FROM n")))
        || !s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Testbibel', 'x')"))
        || !s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                        "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)"))
        || !s.ausfuehren(reihe(1, 60, QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n")))
        || !s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')"))
        || !fuellen(s, 1, 1400, 1, 300, 1, 300, 1, 30))
        return false;
    if (!s.ausfuehren(QStringLiteral("ALTER TABLE notiz ADD COLUMN farbe TEXT NOT NULL DEFAULT 'gelb'"))
        || !s.ausfuehren(QStringLiteral("ALTER TABLE notiz ADD COLUMN wichtig INTEGER NOT NULL DEFAULT 0")))
        return false;
    if (anzahlSicherungen > 1 && !sichern(1))
        return false;
    if (!fuellen(s, 1401, 2200, 301, 450, 301, 420, 31, 45) || !sichern(2))
        return false;
    if (!QFile::copy(v.katalog, v.damals))
        return false;
    if (!s.ausfuehren(QStringLiteral("PRAGMA secure_delete = %1").arg(sicheresLoeschen ? 1 : 0)))
        return false;
    if ((aenderung & Hinzu) && !fuellen(s, 2201, 2500, 451, 520, 421, 470, 46, 52))
        return false;
    if ((aenderung & Geloescht)
        && (!s.ausfuehren(QStringLiteral("DELETE FROM vers WHERE id % 5 = 0 OR id BETWEEN 700 AND 780 OR id > 2150"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM tag WHERE id % 9 = 0 OR id BETWEEN 100 AND 160"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM notiz WHERE id % 4 = 0 OR id BETWEEN 120 AND 180"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM lied_abschnitt WHERE lied_id IN (3, 4, 5, 30, 44)"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM lied WHERE id IN (3, 4, 5, 30, 44)"))))
        return false;
    if ((aenderung & Umbenannt)
        && (!s.ausfuehren(QStringLiteral("UPDATE tag SET name = name || '-neu' WHERE id % 10 = 3"))
            || !s.ausfuehren(QStringLiteral("UPDATE vers SET text = 'neu ' || text WHERE id % 10 = 3"))
            || !s.ausfuehren(QStringLiteral("UPDATE notiz SET text = 'neu ' || text WHERE id % 10 = 3"))
            || !s.ausfuehren(QStringLiteral("UPDATE lied SET titel = 'neu ' || titel WHERE id % 10 = 3"))))
        return false;
    return true;
}

// The pages of the index tree at `nummer` (interior pages type 2, leaves 10).
void indexseiten(const QString& pfad, qint64 nummer, int groesse, QList<qint64>& seiten)
{
    const QByteArray s = Baumseiten::seite(pfad, nummer, groesse);
    if (s.size() != groesse || seiten.contains(nummer))
        return;
    seiten << nummer;
    if (s.at(0) != '\x02')
        return;
    const int zellen = int(Baumseiten::zahl(s, 3, 2));
    for (int i = 0; i < zellen; ++i)
        indexseiten(pfad, Baumseiten::zahl(s, int(Baumseiten::zahl(s, 12 + 2 * i, 2)), 4), groesse, seiten);
    indexseiten(pfad, Baumseiten::zahl(s, 8, 4), groesse, seiten);
}

// A page of `seiten` that holds another content in `damals`: its older state.
qint64 aelterePage(const QString& katalog, const QString& damals, const QList<qint64>& seiten, const QList<qint64>& dort)
{
    const int g = Baumseiten::seitengroesse(katalog);
    for (const qint64 n : seiten) {
        if (dort.contains(n) && Baumseiten::seite(katalog, n, g) != Baumseiten::seite(damals, n, g))
            return n;
    }
    return 0;
}

// Damages the table `tabelle` of `katalog` in the way `art` names.
bool beschaedigen(const QString& katalog, const QString& damals, const QString& art, const QString& tabelle)
{
    const int g = Baumseiten::seitengroesse(katalog);
    const QByteArray rauschen(g, '\x5a');
    QList<qint64> innen;
    QList<qint64> blaetter;
    Baumseiten::baum(katalog, Baumseiten::wurzel(katalog, tabelle), g, innen, blaetter);
    if (art.startsWith(QLatin1String("freiliste"))) {
        // The first trunk page of the free list: which pages are free is
        // lost, and the pages it named keep what they held when freed;
        // with the table's interior page, the leaves it led to are found
        // among them.
        const qint64 stamm = Baumseiten::zahl(Baumseiten::seite(katalog, 1, g), 32, 4);
        return stamm > 1 && Baumseiten::schreiben(katalog, stamm, rauschen, g)
               && (art == QLatin1String("freiliste")
                   || (!innen.isEmpty() && Baumseiten::schreiben(katalog, innen.first(), QByteArray(g, '\0'), g)));
    }
    if (art == QLatin1String("innen"))
        return !innen.isEmpty() && Baumseiten::schreiben(katalog, innen.first(), QByteArray(g, '\0'), g);
    if (art == QLatin1String("innenMerker")) {
        // And the one page of the table whose rows have as many fields as
        // the notes' old rows: both lose their ranges.
        return !innen.isEmpty() && Baumseiten::schreiben(katalog, innen.first(), QByteArray(g, '\0'), g)
               && Baumseiten::schreiben(katalog, Baumseiten::wurzel(katalog, QStringLiteral("merker")), rauschen, g);
    }
    if (art == QLatin1String("blatt"))
        return blaetter.size() > 2 && Baumseiten::schreiben(katalog, blaetter.at(blaetter.size() / 2), rauschen, g);
    if (art.startsWith(QLatin1String("schnitt"))) {
        // Inside a page: its rest is cut off with everything after it.
        const qint64 prozent = art.mid(7).toLongLong();
        return QFile::resize(katalog, QFileInfo(katalog).size() * prozent / 100 / g * g + 100);
    }
    if (art == QLatin1String("fremd")) {
        const QList<qint64> woerter = Baumseiten::blaetter(katalog, QStringLiteral("tag"));
        return blaetter.size() > 2 && !woerter.isEmpty()
               && Baumseiten::schreiben(katalog, blaetter.at(blaetter.size() / 2),
                                        Baumseiten::seite(katalog, woerter.at(woerter.size() / 2), g), g);
    }
    if (art == QLatin1String("altTabelle")) {
        const qint64 n = aelterePage(katalog, damals, blaetter, Baumseiten::blaetter(damals, tabelle));
        return n > 0 && Baumseiten::schreiben(katalog, n, Baumseiten::seite(damals, n, g), g);
    }
    if (art == QLatin1String("altIndex")) {
        // The table's own index, or the keywords' where it has none or
        // none of its pages changed.
        QString eigener;
        {
            SqlSonde s(katalog);
            eigener = s.wert(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1'")
                                     .arg(tabelle))
                              .toString();
        }
        for (const QString& index : {eigener, QStringLiteral("sqlite_autoindex_tag_1")}) {
            if (index.isEmpty())
                continue;
            QList<qint64> jetzt;
            QList<qint64> vorher;
            indexseiten(katalog, Baumseiten::wurzel(katalog, index), g, jetzt);
            indexseiten(damals, Baumseiten::wurzel(damals, index), g, vorher);
            if (const qint64 n = aelterePage(katalog, damals, jetzt, vorher))
                return Baumseiten::schreiben(katalog, n, Baumseiten::seite(damals, n, g), g);
        }
        return false;
    }
    if (art == QLatin1String("altZaehler")) {
        const qint64 n = Baumseiten::wurzel(katalog, QStringLiteral("sqlite_sequence"));
        return n > 1 && Baumseiten::schreiben(katalog, n, Baumseiten::seite(damals, n, g), g);
    }
    return false;
}

// Damage whose pages read without an error: SQLite's full check finds it,
// and the copy is compared with the backups after it is built.
bool still(const QString& art)
{
    return art == QLatin1String("fremd") || art.startsWith(QLatin1String("alt"));
}

} // namespace

// The backups and changes, built once per process for each combination.
inline Vorlage* vorlage(int aenderung, bool sicher, int sicherungen)
{
    return einmalGebaut<Vorlage>(aenderung, sicher, sicherungen, vorlageBauen);
}

// The rows of the table: every damage of `arten`, each of `tabellen`, every
// change that holds all of `noetig`, one and two backups.
inline void regelnDaten(const QList<const char*>& arten, const QList<const char*>& tabellen = {"vers", "notiz"},
                        int noetig = 0)
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<int>("aenderung");
    QTest::addColumn<bool>("sicher");
    QTest::addColumn<int>("sicherungen");
    for (const char* art : arten) {
        for (const char* tabelle : tabellen) {
            for (const Aenderungsfall& a : aenderungsfaelle) {
                for (const int sicherungen : {1, 2}) {
                    if ((a.aenderung & noetig) != noetig)
                        continue;
                    QTest::addRow("%s, %s, %s, %d Sicherung(en)", art, tabelle, a.name, sicherungen)
                            << QString::fromLatin1(art) << QString::fromLatin1(tabelle) << a.aenderung << a.sicher
                            << sicherungen;
                }
            }
        }
    }
}

// One row: the damage made, the copy built (and compared with the backups
// where the damage reads without an error), and the rules checked.
inline void regelnPruefen()
{
    QFETCH(QString, art);
    QFETCH(QString, tabelle);
    QFETCH(int, aenderung);
    QFETCH(bool, sicher);
    QFETCH(int, sicherungen);
    const Vorlage* v = vorlage(aenderung, sicher, sicherungen);
    QVERIFY(v);
    QTemporaryDir daten;
    const QString katalog = arbeitskopie(v->katalog, daten.path());
    QVERIFY(!katalog.isEmpty());
    QVERIFY(beschaedigen(katalog, v->damals, art, tabelle));
    const QString ziel = daten.filePath(QStringLiteral("kopie.sqlite3"));
    const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, v->sicherungen);
    QVERIFY2(r.gebaut, qPrintable(r.fehler));
    if (still(art)) {
        const Seitenabgleich::Ergebnis e = Seitenabgleich::abgleichen(ziel, katalog, v->sicherungen);
        QVERIFY2(e.ok, qPrintable(e.fehler));
    }
    QCOMPARE(befund(ziel), QStringList{QStringLiteral("ok")});
    for (const Spalte& s : gezeigt) {
        const QString t = QLatin1String(s.tabelle);
        const QHash<qint64, QString> gelesen = Baumseiten::einzelnLesbar(katalog, t, QLatin1String(s.spalte), hoechsteId);
        const QHash<qint64, QString> vorher = alle(v->katalog, s.tabelle, s.spalte);
        const QHash<qint64, QString> kopie = alle(ziel, s.tabelle, s.spalte);
        QList<QHash<qint64, QString>> gesichert;
        for (const QString& b : v->sicherungen)
            gesichert << alle(b, s.tabelle, s.spalte);
        // Every row SQLite reads by id from the damaged file.
        for (auto it = gelesen.cbegin(); it != gelesen.cend(); ++it)
            QVERIFY2(kopie.value(it.key()) == it.value() || Fundbuerozeilen::genannt(ziel, t, it.key(), it.value()),
                     qPrintable(QStringLiteral("%1 %2 „%3“ fehlt").arg(t).arg(it.key()).arg(it.value())));
        for (auto it = kopie.cbegin(); it != kopie.cend(); ++it) {
            // No row the user deleted: a table without an index keeps
            // one only where SQLite still reads it from the damaged
            // file (an older state of its page), as nothing says it is gone.
            const bool geloescht = !vorher.contains(it.key());
            QVERIFY2(!geloescht || (!s.mitIndex && gelesen.contains(it.key())),
                     qPrintable(QStringLiteral("%1 %2 „%3“ war gelöscht").arg(t).arg(it.key()).arg(it.value())));
            // No row of another table: each is one of this table's states.
            bool bekannt = vorher.value(it.key()) == it.value() || gelesen.value(it.key()) == it.value();
            for (const QHash<qint64, QString>& g : std::as_const(gesichert))
                bekannt = bekannt || g.value(it.key()) == it.value();
            QVERIFY2(bekannt, qPrintable(QStringLiteral("%1 %2 „%3“ ist fremd").arg(t).arg(it.key()).arg(it.value())));
        }
    }
}
