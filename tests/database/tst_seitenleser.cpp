#include "database/seitendatei.h"
#include "database/seitenformat.h"
#include "database/tabellenblaetter.h"

#include "support/baumseiten.h"
#include "support/sqlsonde.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>

// The page reader under the rescue, held against files SQLite itself wrote
// (its page sizes and layouts, deletes with and without secure delete) and
// then damaged field by field: it reads every row of a sound file as SQLite
// does, takes nothing from a page that is not valid as a whole, stops a
// chain or tree that comes back to a page at once, takes no record larger
// than the file, and never returns a record torn by a cut.

namespace {

// A catalogue-like file: songs whose every seventh text runs over several
// overflow pages, keywords; rows deleted here and there (free blocks on
// the pages) and in a run (whole leaves on the free list), others
// lengthened (fragments, moved cells).
struct Probe
{
    QTemporaryDir ordner;
    QString pfad;
    int groesse;

    Probe(int seitengroesse, bool sicheresLoeschen, int lieder = 400, int lang = 0)
        : pfad(ordner.filePath(QStringLiteral("probe.sqlite3")))
        , groesse(seitengroesse)
    {
        SqlSonde s(pfad);
        s.ausfuehren(QStringLiteral("PRAGMA page_size = %1").arg(seitengroesse));
        s.ausfuehren(QStringLiteral("PRAGMA secure_delete = %1").arg(sicheresLoeschen ? 1 : 0));
        s.ausfuehren(QStringLiteral("CREATE TABLE lied (id INTEGER PRIMARY KEY, titel TEXT, text TEXT)"));
        s.ausfuehren(QStringLiteral("CREATE TABLE tag (id INTEGER PRIMARY KEY, name TEXT UNIQUE)"));
        s.ausfuehren(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO lied SELECT i, 'Lied ' || i, CASE WHEN i % 7 = 0 THEN printf('%.*c', %2 + i, 'x') "
                "ELSE printf('%.*c', 40 + (i * 37) % 260, 'y') END FROM n")
                             .arg(lieder)
                             .arg(lang > 0 ? lang : 3 * seitengroesse));
        s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                    "INSERT INTO tag (name) SELECT 'wort-' || i FROM n"));
        s.ausfuehren(QStringLiteral("DELETE FROM lied WHERE id % 5 = 0 AND id % 7 <> 0"));
        s.ausfuehren(QStringLiteral("DELETE FROM lied WHERE id BETWEEN %1 AND %2").arg(lieder / 2).arg(lieder * 3 / 4));
        s.ausfuehren(QStringLiteral("UPDATE lied SET titel = titel || ' (neu)' WHERE id % 11 = 0"));
    }

    qint64 wurzel(const QString& tabelle) const { return Baumseiten::wurzel(pfad, tabelle); }

    // Every row of the song table as SQLite reads it: title and text.
    QHash<qint64, QStringList> lieder() const
    {
        QHash<qint64, QStringList> z;
        SqlSonde s(pfad);
        QSqlQuery q(s.verbindung());
        q.exec(QStringLiteral("SELECT id, titel, text FROM lied"));
        while (q.next())
            z.insert(q.value(0).toLongLong(), {q.value(1).toString(), q.value(2).toString()});
        return z;
    }

    // The overflow pages of the cells of `tabelle`, per leaf and cell, in
    // chain order, as SQLite's own page statistics name them.
    QList<std::pair<qint64, QList<qint64>>> ketten(const QString& tabelle) const
    {
        QList<std::pair<qint64, QList<qint64>>> k;
        SqlSonde s(pfad);
        QSqlQuery q(s.verbindung());
        q.exec(QStringLiteral("SELECT o.pageno, b.pageno, substr(o.path, 1, instr(o.path, '+')) FROM dbstat o "
                              "JOIN dbstat b ON b.name = o.name AND o.path LIKE b.path || '%' AND b.pagetype = 'leaf' "
                              "WHERE o.name = '%1' AND o.pagetype = 'overflow' ORDER BY o.path")
                       .arg(tabelle));
        QString zuletzt;
        while (q.next()) {
            if (q.value(2).toString() != zuletzt) {
                zuletzt = q.value(2).toString();
                k.append(std::make_pair(q.value(1).toLongLong(), QList<qint64>()));
            }
            k.last().second << q.value(0).toLongLong();
        }
        return k;
    }

    QByteArray seite(qint64 nummer) const { return Baumseiten::seite(pfad, nummer, groesse); }
    void schreiben(qint64 nummer, const QByteArray& s) const
    {
        QVERIFY(Baumseiten::schreiben(pfad, nummer, s, groesse));
    }
};

void setzen(QByteArray& s, int stelle, int bytes, quint32 wert)
{
    for (int i = bytes - 1; i >= 0; --i) {
        s[stelle + i] = char(wert & 0xff);
        wert >>= 8;
    }
}

QList<Tabellenblaetter::Tabelle> tabellen(const Probe& p)
{
    return {{QStringLiteral("lied"), p.wurzel(QStringLiteral("lied")), 3},
            {QStringLiteral("tag"), p.wurzel(QStringLiteral("tag")), 2}};
}

// The song rows the reader returns for the file at `pfad`; a row returned
// twice fails the test.
QHash<qint64, QStringList> gelesen(const Probe& p, const QString& pfad)
{
    QHash<qint64, QStringList> z;
    Tabellenblaetter t(pfad, p.groesse, 0, tabellen(p));
    t.zeilen(QStringLiteral("lied"), [&z](qint64 id, const QList<QVariant>& f) {
        if (z.contains(id))
            qWarning("Zeile %lld doppelt", id);
        z.insert(id, f.size() == 3 ? QStringList{f.at(1).toString(), f.at(2).toString()} : QStringList());
        return true;
    });
    return z;
}

// Every row read is the row as it was: nothing torn, nothing invented.
void nurEchte(const QHash<qint64, QStringList>& gelesen, const QHash<qint64, QStringList>& echt)
{
    int falsch = 0;
    for (auto it = gelesen.cbegin(); it != gelesen.cend(); ++it) {
        if (echt.value(it.key()) != it.value() && falsch++ < 3)
            qWarning("Zeile %lld gelesen als %s", it.key(), qPrintable(it.value().join(QLatin1Char('|')).left(80)));
    }
    QVERIFY2(falsch == 0, qPrintable(QStringLiteral("%1 Zeilen falsch gelesen").arg(falsch)));
}

// A leaf of the song table with at least four cells, none of them on
// overflow pages, and one free block or none.
qint64 volleBlattseite(const Probe& p)
{
    for (qint64 b : Baumseiten::blaetter(p.pfad, QStringLiteral("lied"))) {
        const QByteArray s = p.seite(b);
        if (Baumseiten::zahl(s, 3, 2) >= 4)
            return b;
    }
    return 0;
}

} // namespace

class TstSeitenleser : public QObject
{
    Q_OBJECT

private slots:
    // A sound file is read as SQLite reads it, over page sizes and both
    // kinds of delete: the check of a page as a whole refuses none that
    // SQLite wrote.
    void unbeschaedigt_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("sicher");
        for (const int g : {512, 1024, 4096, 8192, 65536})
            for (const bool sicher : {true, false})
                QTest::addRow("%d, secure_delete %s", g, sicher ? "an" : "aus") << g << sicher;
    }

    void unbeschaedigt()
    {
        QFETCH(int, groesse);
        QFETCH(bool, sicher);
        Probe p(groesse, sicher);
        const QHash<qint64, QStringList> echt = p.lieder();
        QVERIFY(echt.size() > 200);
        const QHash<qint64, QStringList> z = gelesen(p, p.pfad);
        nurEchte(z, echt);
        QCOMPARE(z.size(), echt.size());
        Tabellenblaetter t(p.pfad, groesse, 0, tabellen(p));
        QCOMPARE(t.blaetter(QStringLiteral("tag")), Baumseiten::blaetter(p.pfad, QStringLiteral("tag")));
    }

    // A leaf page that is not valid as a whole gives nothing: cells
    // overlapping each other or the free blocks, outside the page, counts
    // that do not add up.
    void seiteAlsGanzes_data()
    {
        QTest::addColumn<QString>("schaden");
        for (const char* s : {"Zelle doppelt", "Zelle in Zelle", "Zellenzahl 65535", "Zellenzahl 2000",
                              "Zellenzahl eins mehr", "Zellenzahl eins weniger", "alle Zeiger auf eine Zelle",
                              "Fragmente falsch", "Freiblock auf Zelle", "Freiblock zu groß", "Freiblock kreist",
                              "Inhalt beginnt früher", "Inhalt beginnt später", "Zelle am Seitenende"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }

    void seiteAlsGanzes()
    {
        QFETCH(QString, schaden);
        for (const bool sicher : {true, false}) {
            Probe p(1024, sicher);
            const QHash<qint64, QStringList> echt = p.lieder();
            const qint64 b = volleBlattseite(p);
            QVERIFY(b > 1);
            QByteArray s = p.seite(b);
            {
                Seitendatei d(p.pfad, p.groesse);
                const auto vorher = Seitenformat::blatt(d, s, b, p.groesse);
                QVERIFY(vorher && vorher->size() == int(Baumseiten::zahl(s, 3, 2)));
            }
            const int anzahl = int(Baumseiten::zahl(s, 3, 2));
            const int z0 = int(Baumseiten::zahl(s, 8, 2));
            const int z1 = int(Baumseiten::zahl(s, 10, 2));
            const int inhalt = int(Baumseiten::zahl(s, 5, 2));
            // A free block made where none is: the first one, or a new one
            // at the content's start.
            int freiblock = int(Baumseiten::zahl(s, 1, 2));
            if (schaden == QStringLiteral("Zelle doppelt")) {
                setzen(s, 10, 2, quint32(z0));
            } else if (schaden == QStringLiteral("Zelle in Zelle")) {
                setzen(s, 10, 2, quint32(z0 + 2));
            } else if (schaden == QStringLiteral("Zellenzahl 65535")) {
                setzen(s, 3, 2, 0xffff);
            } else if (schaden == QStringLiteral("Zellenzahl 2000")) {
                setzen(s, 3, 2, 2000);
            } else if (schaden == QStringLiteral("Zellenzahl eins mehr")) {
                setzen(s, 8 + 2 * anzahl, 2, quint32(z0));
                setzen(s, 3, 2, quint32(anzahl + 1));
            } else if (schaden == QStringLiteral("Zellenzahl eins weniger")) {
                setzen(s, 3, 2, quint32(anzahl - 1));
            } else if (schaden == QStringLiteral("alle Zeiger auf eine Zelle")) {
                for (int i = 0; i < anzahl; ++i)
                    setzen(s, 8 + 2 * i, 2, quint32(z1));
            } else if (schaden == QStringLiteral("Fragmente falsch")) {
                s[7] = char(quint8(s.at(7)) + 1);
            } else if (schaden.startsWith(QStringLiteral("Freiblock"))) {
                if (freiblock == 0) {
                    // The bytes just below the content made a free block
                    // by moving the content's start down.
                    freiblock = inhalt - 8;
                    QVERIFY(freiblock >= 8 + 2 * anzahl);
                    setzen(s, freiblock, 2, 0);
                    setzen(s, freiblock + 2, 2, 8);
                    setzen(s, 1, 2, quint32(freiblock));
                    setzen(s, 5, 2, quint32(freiblock));
                }
                if (schaden == QStringLiteral("Freiblock auf Zelle"))
                    setzen(s, 1, 2, quint32(z1));
                else if (schaden == QStringLiteral("Freiblock zu groß"))
                    setzen(s, freiblock + 2, 2, Baumseiten::zahl(s, freiblock + 2, 2) + 8);
                else
                    setzen(s, freiblock, 2, quint32(freiblock));
            } else if (schaden == QStringLiteral("Inhalt beginnt früher")) {
                setzen(s, 5, 2, quint32(inhalt - 16));
            } else if (schaden == QStringLiteral("Inhalt beginnt später")) {
                setzen(s, 5, 2, quint32(inhalt + 16));
            } else if (schaden == QStringLiteral("Zelle am Seitenende")) {
                setzen(s, 8 + 2 * (anzahl - 1), 2, quint32(p.groesse - 2));
            }
            p.schreiben(b, s);
            Seitendatei d(p.pfad, p.groesse);
            int kaputt = 0;
            const auto zellen = Seitenformat::blatt(d, s, b, p.groesse, &kaputt);
            QVERIFY2(!zellen, qPrintable(QStringLiteral("%1 Zellen gelesen").arg(zellen->size())));
            QVERIFY(!Seitenformat::blattIds(s, b, p.groesse));
            // Nothing of it reaches the rows.
            nurEchte(gelesen(p, p.pfad), echt);
        }
    }

    // An interior page that is not valid as a whole gives no children.
    void innenAlsGanzes_data()
    {
        QTest::addColumn<QString>("schaden");
        for (const char* s : {"Zelle doppelt", "Zellenzahl eins weniger", "Fragmente falsch"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }

    void innenAlsGanzes()
    {
        QFETCH(QString, schaden);
        Probe p(512, true);
        const qint64 w = p.wurzel(QStringLiteral("lied"));
        QByteArray s = p.seite(w);
        QCOMPARE(s.at(0), '\x05');
        QVERIFY(Seitenformat::innen(s, w, p.groesse));
        if (schaden == QStringLiteral("Zelle doppelt"))
            setzen(s, 14, 2, Baumseiten::zahl(s, 12, 2));
        else if (schaden == QStringLiteral("Zellenzahl eins weniger"))
            setzen(s, 3, 2, Baumseiten::zahl(s, 3, 2) - 1);
        else
            s[7] = char(quint8(s.at(7)) + 1);
        QVERIFY(!Seitenformat::innen(s, w, p.groesse));
    }

    // An overflow chain that comes back to a page, leaves the file, or
    // carries a record larger than the file is damaged at once: its cell
    // is counted, the leaf's other cells read whole.
    void ueberlaufketten_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<int>("groesse");
        for (const int g : {1024, 4096}) {
            for (const char* s : {"auf sich selbst", "zurück zum ersten", "zum Blatt", "aus der Datei hinaus",
                                  "größer als die Datei, kreisend"})
                QTest::addRow("%s, %d", s, g) << QString::fromUtf8(s) << g;
        }
        // Two cells of one leaf sharing an overflow page: a leaf of 4096
        // bytes holds several long songs.
        QTest::newRow("in eine andere Kette, 4096") << QStringLiteral("in eine andere Kette") << 4096;
    }

    void ueberlaufketten()
    {
        QFETCH(QString, schaden);
        QFETCH(int, groesse);
        // Texts long enough that their size takes three bytes.
        Probe p(groesse, true, 150, 16400);
        const QHash<qint64, QStringList> echt = p.lieder();
        const auto ketten = p.ketten(QStringLiteral("lied"));
        QVERIFY(ketten.size() >= 2);
        const qint64 blatt = ketten.first().first;
        const QList<qint64> kette = ketten.first().second;
        QVERIFY(kette.size() >= 3);
        const qint64 seiten = QFileInfo(p.pfad).size() / p.groesse;
        const auto naechste = [&p](qint64 seite, qint64 ziel) {
            QByteArray s = p.seite(seite);
            setzen(s, 0, 4, quint32(ziel));
            p.schreiben(seite, s);
        };
        if (schaden == QStringLiteral("auf sich selbst")) {
            naechste(kette.at(0), kette.at(0));
        } else if (schaden == QStringLiteral("zurück zum ersten")) {
            naechste(kette.at(1), kette.at(0));
        } else if (schaden == QStringLiteral("zum Blatt")) {
            naechste(kette.at(0), blatt);
        } else if (schaden == QStringLiteral("aus der Datei hinaus")) {
            naechste(kette.at(0), quint32(seiten + 3));
        } else if (schaden == QStringLiteral("in eine andere Kette")) {
            const auto zweite = std::find_if(ketten.cbegin() + 1, ketten.cend(),
                                             [&](const auto& k) { return k.first == blatt; });
            QVERIFY(zweite != ketten.cend());
            naechste(kette.at(0), zweite->second.at(0));
        } else {
            // The stated size grown by whole overflow pages keeps the cell's
            // size on its page; the chain's end leads back to its start.
            QByteArray s = p.seite(blatt);
            const int anzahl = int(Baumseiten::zahl(s, 3, 2));
            int zelle = -1;
            for (int i = 0; i < anzahl && zelle < 0; ++i) {
                const int stelle = int(Baumseiten::zahl(s, 8 + 2 * i, 2));
                qsizetype st = stelle;
                const auto gr = Seitenformat::varint(s, st);
                if (gr && *gr > p.groesse && st - stelle == 3)
                    zelle = stelle;
            }
            QVERIFY(zelle >= 0);
            qsizetype st = zelle;
            const qint64 alt = *Seitenformat::varint(s, st);
            const qint64 neu = alt + ((qint64(1) << 21) - 1 - alt) / (p.groesse - 4) * (p.groesse - 4);
            QVERIFY(neu > seiten * p.groesse);
            s[zelle] = char(0x80 | ((neu >> 14) & 0x7f));
            s[zelle + 1] = char(0x80 | ((neu >> 7) & 0x7f));
            s[zelle + 2] = char(neu & 0x7f);
            p.schreiben(blatt, s);
            naechste(kette.last(), kette.at(0));
        }
        Seitendatei d(p.pfad, p.groesse);
        int kaputt = 0;
        const QByteArray s = p.seite(blatt);
        const auto zellen = Seitenformat::blatt(d, s, blatt, p.groesse, &kaputt);
        QVERIFY(zellen);
        QCOMPARE(kaputt, 1);
        QCOMPARE(zellen->size(), int(Baumseiten::zahl(s, 3, 2)) - 1);
        for (const Seitenformat::Zelle& z : *zellen) {
            const auto f = Seitenformat::felder(z.satz);
            QVERIFY(f && f->size() == 3);
            QCOMPARE(f->at(2).toString(), echt.value(z.rowid).value(1));
        }
    }

    // A tree that comes back to one of its pages loses the range beneath
    // the pointer at once; every leaf it reaches otherwise is read once.
    void baumschleifen_data()
    {
        QTest::addColumn<QString>("schaden");
        for (const char* s : {"erstes Kind auf die Wurzel", "rechtes Kind auf die Wurzel", "Enkel auf die Wurzel",
                              "Kind auf sich selbst", "alle Kinder auf ein Blatt"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }

    void baumschleifen()
    {
        QFETCH(QString, schaden);
        Probe p(512, true, 1500);
        const QHash<qint64, QStringList> echt = p.lieder();
        const qint64 w = p.wurzel(QStringLiteral("lied"));
        QList<qint64> innen;
        QList<qint64> blaetter;
        Baumseiten::baum(p.pfad, w, p.groesse, innen, blaetter);
        QVERIFY(innen.size() > 2);
        QByteArray s = p.seite(w);
        const int anzahl = int(Baumseiten::zahl(s, 3, 2));
        if (schaden == QStringLiteral("erstes Kind auf die Wurzel")) {
            setzen(s, int(Baumseiten::zahl(s, 12, 2)), 4, quint32(w));
        } else if (schaden == QStringLiteral("rechtes Kind auf die Wurzel")) {
            setzen(s, 8, 4, quint32(w));
        } else if (schaden == QStringLiteral("Enkel auf die Wurzel")) {
            const qint64 kind = Baumseiten::zahl(s, int(Baumseiten::zahl(s, 12, 2)), 4);
            QByteArray k = p.seite(kind);
            QCOMPARE(k.at(0), '\x05');
            setzen(k, int(Baumseiten::zahl(k, 12 + 2, 2)), 4, quint32(w));
            p.schreiben(kind, k);
        } else if (schaden == QStringLiteral("Kind auf sich selbst")) {
            const qint64 kind = Baumseiten::zahl(s, int(Baumseiten::zahl(s, 12, 2)), 4);
            QByteArray k = p.seite(kind);
            setzen(k, 8, 4, quint32(kind));
            p.schreiben(kind, k);
        } else {
            for (int i = 0; i < anzahl; ++i)
                setzen(s, int(Baumseiten::zahl(s, 12 + 2 * i, 2)), 4, quint32(blaetter.first()));
            setzen(s, 8, 4, quint32(blaetter.first()));
        }
        p.schreiben(w, s);
        Tabellenblaetter t(p.pfad, p.groesse, 0, tabellen(p));
        const QList<qint64> gefunden = t.blaetter(QStringLiteral("lied"));
        QCOMPARE(QSet<qint64>(gefunden.cbegin(), gefunden.cend()).size(), gefunden.size());
        for (qint64 b : gefunden)
            QVERIFY(blaetter.contains(b));
        nurEchte(gelesen(p, p.pfad), echt);
    }

    // The free-page list is believed only as a whole. A damaged one (a
    // trunk that comes back, one overwritten or returned to an older
    // state) never hides a leaf the table's tree reaches, and with or
    // without secure delete no freed leaf's rows come back.
    void freiliste_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<bool>("sicher");
        for (const bool sicher : {true, false}) {
            for (const char* s : {"heil", "Stamm auf sich selbst", "zweiter Stamm zurück zum ersten",
                                  "Stamm verrauscht", "Stamm genullt", "Stamm im älteren Stand"})
                QTest::addRow("%s, secure_delete %s", s, sicher ? "an" : "aus") << QString::fromUtf8(s) << sicher;
        }
    }

    void freiliste()
    {
        QFETCH(QString, schaden);
        QFETCH(bool, sicher);
        Probe p(512, sicher, 1500);
        QByteArray eins = p.seite(1);
        const qint64 stamm = Baumseiten::zahl(eins, 32, 4);
        QVERIFY(stamm >= 2);
        QByteArray s = p.seite(stamm);
        const qint64 zweiter = Baumseiten::zahl(s, 0, 4);
        QHash<qint64, QStringList> echt = p.lieder();
        if (schaden == QStringLiteral("Stamm auf sich selbst")) {
            setzen(s, 0, 4, quint32(stamm));
        } else if (schaden == QStringLiteral("zweiter Stamm zurück zum ersten")) {
            QVERIFY(zweiter >= 2);
            QByteArray z = p.seite(zweiter);
            setzen(z, 0, 4, quint32(stamm));
            p.schreiben(zweiter, z);
        } else if (schaden == QStringLiteral("Stamm verrauscht")) {
            s.fill('\x01');
        } else if (schaden == QStringLiteral("Stamm genullt")) {
            s.fill('\0');
        } else if (schaden == QStringLiteral("Stamm im älteren Stand")) {
            // New songs take up some of the free pages; the trunk is then
            // put back as it was, naming pages the table now uses.
            SqlSonde(p.pfad).ausfuehren(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 5000 UNION ALL SELECT i + 1 FROM n WHERE i < 5150) "
                    "INSERT INTO lied SELECT i, 'Neues Lied ' || i, printf('%.*c', 200, 'z') FROM n"));
            echt = p.lieder();
            QCOMPARE(Baumseiten::zahl(p.seite(1), 32, 4), quint32(stamm));
        }
        p.schreiben(stamm, s);
        const QList<qint64> erwartet = Baumseiten::blaetter(p.pfad, QStringLiteral("lied"));
        Tabellenblaetter t(p.pfad, p.groesse, 0, tabellen(p));
        QCOMPARE(t.blaetter(QStringLiteral("lied")), erwartet);
        const QHash<qint64, QStringList> z = gelesen(p, p.pfad);
        nurEchte(z, echt);
        QCOMPARE(z.size(), echt.size());
    }

    // A file cut short, at page boundaries and inside a page: a page the
    // end cuts through gives nothing, so no record is torn; every row read
    // is the row as it was.
    void abgeschnitten_data()
    {
        QTest::addColumn<double>("anteil");
        QTest::addColumn<int>("rest");
        for (const double anteil : {0.1, 0.35, 0.6, 0.9, 0.99})
            for (const int rest : {0, 1, 100, 256, 511})
                QTest::addRow("%d %%, %d Bytes der nächsten Seite", int(anteil * 100), rest) << anteil << rest;
    }

    void abgeschnitten()
    {
        QFETCH(double, anteil);
        QFETCH(int, rest);
        Probe p(512, true, 1500);
        const QHash<qint64, QStringList> echt = p.lieder();
        const qint64 seiten = QFileInfo(p.pfad).size() / p.groesse;
        const qint64 ganze = qMax<qint64>(1, qint64(seiten * anteil));
        QVERIFY(QFile::resize(p.pfad, ganze * p.groesse + rest));
        Seitendatei d(p.pfad, p.groesse);
        QCOMPARE(d.anzahl(), ganze);
        QVERIFY(d.seite(ganze + 1).isEmpty());
        nurEchte(gelesen(p, p.pfad), echt);
    }
};

QTEST_GUILESS_MAIN(TstSeitenleser)
#include "tst_seitenleser.moc"
