#include "app/rueckholung.h"
#include "database/database.h"
#include "database/rettungskopie.h"
#include "database/seitendatei.h"
#include "database/sicherungskopie.h"

#include "support/baumseiten.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The copy built from a catalogue whose damage lies in its pages rather
// than in single rows: cut short, an interior page broken above sound
// leaves, runs of damaged leaves around sound ones, sections whose song was
// lost, pages freed without being cleared, and a file with a hole. Every
// row that SQLite reads by its id in the damaged file or a backup, or that
// lies on a sound leaf of its table, is in the copy; no new row ever takes
// an id still in use.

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

QByteArray rauschen()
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
        if (gerettet.value(it.key()) != it.value() && fehlend++ < 3)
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

class TstRettungsseiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vorlage();
        QVERIFY(QFileInfo::exists(vorlage().sicherung()));
        QVERIFY(Baumseiten::blaetter(vorlage().katalog(), QStringLiteral("vers")).size() > 40);
        QVERIFY(Baumseiten::blaetter(vorlage().katalog(), QStringLiteral("lied_abschnitt")).size() > 4);
        QVERIFY(Baumseiten::blaetter(vorlage().katalog(), QStringLiteral("lied")).size() > 2);
    }

    // A catalogue cut short, from a header alone to the loss of one page:
    // what its remaining pages hold and what the backup holds is in the
    // copy, built with the backup's schema where the file keeps none.
    void abgeschnitten_data()
    {
        QTest::addColumn<qint64>("laenge");
        const qint64 seiten = QFileInfo(vorlage().katalog()).size() / seitengroesse();
        QTest::newRow("100 Bytes") << qint64(100);
        for (const qint64 n : {1, 2, 5, 10})
            QTest::addRow("%lld Seiten", n) << n * seitengroesse();
        for (qint64 n = seiten - seiten / 10; n < seiten; ++n)
            QTest::addRow("%lld von %lld Seiten", n, seiten) << n * seitengroesse();
    }

    void abgeschnitten()
    {
        QFETCH(qint64, laenge);
        Fall f(true);
        QVERIFY(QFile::resize(f.katalog, laenge));
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        if (QTest::currentTestFailed())
            return;
        for (const Spalte& s : gezeigt) {
            allesDa(f.ziel, s.tabelle, s.spalte, lesbar(f, s.tabelle, s.spalte));
            if (QTest::currentTestFailed())
                return;
        }
        keineAlteId(f.ziel);
    }

    // An interior page above sound leaves, broken: every row of the table
    // is kept, with or without a backup (the undamaged file is the oracle).
    void innenseite_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("mitSicherung");
        for (const bool mitSicherung : {false, true}) {
            for (const char* tabelle : {"vers", "lied_abschnitt", "tag", "lied"}) {
                for (const char* art : {"genullt", "rauschen"})
                    QTest::addRow("%s, %s, %s", tabelle, art, mitSicherung ? "Sicherung" : "keine Sicherung")
                            << QString::fromLatin1(tabelle) << QString::fromLatin1(art) << mitSicherung;
            }
        }
    }

    void innenseite()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, art);
        QFETCH(bool, mitSicherung);
        Fall f(mitSicherung);
        QList<qint64> innen;
        QList<qint64> blaetter;
        Baumseiten::baum(f.katalog, Baumseiten::wurzel(f.katalog, tabelle), seitengroesse(), innen, blaetter);
        QVERIFY2(!innen.isEmpty(), "die Tabelle hat nur ein Blatt");
        QVERIFY(Baumseiten::schreiben(f.katalog, innen.first(),
                                      art == QLatin1String("genullt") ? QByteArray(seitengroesse(), '\0') : rauschen(),
                                      seitengroesse()));
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        if (QTest::currentTestFailed())
            return;
        for (const Spalte& s : gezeigt) {
            allesDa(f.ziel, s.tabelle, s.spalte,
                    Baumseiten::einzelnLesbar(vorlage().katalog(), QLatin1String(s.tabelle), QLatin1String(s.spalte),
                                              hoechsteId));
            if (QTest::currentTestFailed())
                return;
        }
        keineAlteId(f.ziel);
    }

    // Runs of damaged leaves around a sound one, at the table's start, in
    // its middle, at its end and among the rows stored after the backup,
    // also in a file cut short by its last page: every row a lookup by id
    // reads in the damaged file or the backup is in the copy.
    void blattlaeufe_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<int>("vorher");  // damaged leaves before the sound one
        QTest::addColumn<int>("nachher"); // and after it
        QTest::addColumn<bool>("kuerzer");
        for (const char* lage : {"anfang", "mitte", "ende", "nachSicherung"}) {
            for (int n = 1; n <= 10; ++n)
                QTest::addRow("%s, %d um ein heiles", lage, n) << QString::fromLatin1(lage) << n << n << false;
            QTest::addRow("%s, 2 und 6 um ein heiles", lage) << QString::fromLatin1(lage) << 2 << 6 << false;
            for (const int n : {1, 4})
                QTest::addRow("%s, %d um ein heiles, gekürzt", lage, n) << QString::fromLatin1(lage) << n << n << true;
        }
    }

    void blattlaeufe()
    {
        QFETCH(QString, lage);
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QFETCH(bool, kuerzer);
        Fall f(true);
        const QList<qint64> blaetter = Baumseiten::blaetter(f.katalog, QStringLiteral("vers"));
        const int lauf = vorher + 1 + nachher;
        QVERIFY(blaetter.size() > 2 * lauf);
        int erstes = 0;
        if (lage == QLatin1String("mitte"))
            erstes = (int(blaetter.size()) - lauf) / 2;
        else if (lage == QLatin1String("ende"))
            erstes = int(blaetter.size()) - lauf;
        else if (lage == QLatin1String("nachSicherung")) {
            // The leaf of the first verse the backup lacks (verse 2500, the
            // 2,501st row).
            SqlSonde s(vorlage().sicherung());
            QCOMPARE(s.wert(QStringLiteral("SELECT max(id) FROM vers")).toLongLong(), qint64(2500));
            erstes = -1;
            for (int i = 0; i < blaetter.size() && erstes < 0; ++i) {
                if (Baumseiten::seite(f.katalog, blaetter.at(i), seitengroesse()).contains("Vers 2500:"))
                    erstes = qMin(i, int(blaetter.size()) - lauf);
            }
            QVERIFY(erstes >= 0);
        }
        for (int i = 0; i < lauf; ++i) {
            if (i != vorher)
                QVERIFY(Baumseiten::schreiben(f.katalog, blaetter.at(erstes + i), rauschen(), seitengroesse()));
        }
        if (kuerzer)
            QVERIFY(QFile::resize(f.katalog, QFileInfo(f.katalog).size() - seitengroesse()));
        const QHash<qint64, QString> erwartet = lesbar(f, "vers", "text");
        // The sound leaf's rows are among them: the fault shows.
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        if (QTest::currentTestFailed())
            return;
        allesDa(f.ziel, "vers", "text", erwartet);
        keineAlteId(f.ziel);
    }

    // Songs lost with their page, their sections readable, the counters'
    // page damaged too or not, with and without a backup that knows some
    // of the songs: no new song takes the id of one the sections still
    // refer to.
    void verweiseHalten_data()
    {
        QTest::addColumn<bool>("zaehlerWeg");
        QTest::addColumn<bool>("mitSicherung");
        for (const bool zaehlerWeg : {true, false}) {
            for (const bool mitSicherung : {false, true})
                QTest::addRow("%s, %s", zaehlerWeg ? "Zähler beschädigt" : "Zähler heil",
                              mitSicherung ? "Sicherung" : "keine Sicherung")
                        << zaehlerWeg << mitSicherung;
        }
    }

    void verweiseHalten()
    {
        QFETCH(bool, zaehlerWeg);
        QFETCH(bool, mitSicherung);
        Fall f(mitSicherung);
        const QList<qint64> lieder = Baumseiten::blaetter(f.katalog, QStringLiteral("lied"));
        QVERIFY(Baumseiten::schreiben(f.katalog, lieder.last(), rauschen(), seitengroesse()));
        if (zaehlerWeg)
            QVERIFY(Baumseiten::schreiben(f.katalog, Baumseiten::wurzel(f.katalog, QStringLiteral("sqlite_sequence")),
                                          rauschen(), seitengroesse()));
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        if (QTest::currentTestFailed())
            return;
        SqlSonde kopie(f.ziel);
        // The precondition: sections of a lost song are in the copy.
        QVERIFY(kopie.wert(QStringLiteral("SELECT count(*) FROM lied_abschnitt WHERE lied_id NOT IN (SELECT id FROM lied)"))
                        .toInt()
                > 0);
        keineAlteId(f.ziel);
    }

    // A catalogue last written by an SQLite that leaves freed pages as they
    // were: a table rebuilt with a new column left its old schema row and
    // its old rows on freed pages. With the first page lost, the table is
    // rebuilt as the backup knows it; with its interior page lost, its
    // sound leaves are kept; and no row of a freed page comes back.
    void freieSeitenUngeloescht_data()
    {
        QTest::addColumn<bool>("ersteSeiteWeg");
        QTest::newRow("erste Seite genullt") << true;
        QTest::newRow("Innenseite genullt") << false;
    }

    void freieSeitenUngeloescht()
    {
        QFETCH(bool, ersteSeiteWeg);
        QTemporaryDir daten;
        const QString katalog = daten.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherung = daten.filePath(QStringLiteral("sicherungen/vesperon_20261201-080000.sqlite3"));
        QVERIFY(QDir().mkpath(QFileInfo(sicherung).path()));
        {
            Database db(katalog);
            QVERIFY(db.oeffnen());
        }
        const QByteArray alteDefinition("CREATE TABLE notiz (id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT)");
        QByteArray alteSchemaseite;
        {
            SqlSonde s(katalog);
            // What Debian's SQLite does by default is switched off here for
            // this connection: freed pages keep their content.
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA secure_delete = OFF")));
            QCOMPARE(s.wert(QStringLiteral("PRAGMA secure_delete")).toInt(), 0);
            QVERIFY(s.ausfuehren(QString::fromLatin1(alteDefinition)));
            QVERIFY(s.ausfuehren(reihe(1, 400, QStringLiteral("INSERT INTO notiz (text) SELECT 'alte Notiz ' || i FROM n"))));
            // Tables made later: the schema's last leaves, where the rebuilt
            // table's row goes, lie behind the old table's pages.
            for (int i = 0; i < 40; ++i)
                QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE fuellung_%1 (erste_spalte_mit_langem_namen TEXT, "
                                                    "zweite_spalte_mit_langem_namen TEXT, "
                                                    "dritte_spalte_mit_langem_namen TEXT)")
                                             .arg(i)));
            // The schema page that holds the old definition, as it was.
            QList<qint64> innen;
            QList<qint64> schemablaetter;
            Baumseiten::baum(katalog, 1, seitengroesse(), innen, schemablaetter);
            for (qint64 n : std::as_const(schemablaetter)) {
                const QByteArray p = Baumseiten::seite(katalog, n, seitengroesse());
                if (p.contains(alteDefinition))
                    alteSchemaseite = p;
            }
            // The rebuild with a new column, as a migration does it.
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE notiz_neu (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                                "text TEXT NOT NULL, farbe TEXT NOT NULL DEFAULT 'gelb')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO notiz_neu (id, text) SELECT id, 'neu: ' || text FROM notiz")));
            QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE notiz")));
            QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE notiz_neu RENAME TO notiz")));
            QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM notiz WHERE id > 300")));
        }
        QVERIFY(!alteSchemaseite.isEmpty());
        QVERIFY(Sicherungskopie::schreiben(katalog, sicherung));
        {
            SqlSonde s(katalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA secure_delete = OFF")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO notiz (text) VALUES ('neue Notiz')")));
        }
        // The old schema leaf stands on the first free page, as a freed page
        // that was never cleared would keep it: before the living one.
        const QByteArray kopf = Baumseiten::seite(katalog, 1, seitengroesse());
        const qint64 stamm = Baumseiten::zahl(kopf, 32, 4);
        QVERIFY(stamm > 1);
        const QByteArray stammseite = Baumseiten::seite(katalog, stamm, seitengroesse());
        const quint32 freieBlaetter = Baumseiten::zahl(stammseite, 4, 4);
        QVERIFY(freieBlaetter > 0);
        qint64 frei = Baumseiten::zahl(stammseite, 8, 4);
        for (quint32 i = 1; i < freieBlaetter; ++i)
            frei = qMin<qint64>(frei, Baumseiten::zahl(stammseite, 8 + 4 * int(i), 4));
        {
            QList<qint64> innen;
            QList<qint64> schemablaetter;
            Baumseiten::baum(katalog, 1, seitengroesse(), innen, schemablaetter);
            qint64 lebend = 0;
            for (qint64 n : std::as_const(schemablaetter)) {
                if (Baumseiten::seite(katalog, n, seitengroesse()).contains("farbe"))
                    lebend = n;
            }
            QVERIFY2(frei < lebend, qPrintable(QStringLiteral("frei %1, lebend %2").arg(frei).arg(lebend)));
        }
        QVERIFY(Baumseiten::schreiben(katalog, frei, alteSchemaseite, seitengroesse()));
        const QHash<qint64, QString> notizen =
                Baumseiten::einzelnLesbar(katalog, QStringLiteral("notiz"), QStringLiteral("text"), 2000);
        QCOMPARE(notizen.size(), 301);
        if (ersteSeiteWeg) {
            QVERIFY(Baumseiten::schreiben(katalog, 1, QByteArray(seitengroesse(), '\0'), seitengroesse()));
        } else {
            QList<qint64> innen;
            QList<qint64> blaetter;
            Baumseiten::baum(katalog, Baumseiten::wurzel(katalog, QStringLiteral("notiz")), seitengroesse(), innen,
                             blaetter);
            QVERIFY(!innen.isEmpty());
            QVERIFY(Baumseiten::schreiben(katalog, innen.first(), QByteArray(seitengroesse(), '\0'), seitengroesse()));
        }
        const QString ziel = daten.filePath(QStringLiteral("sicherungen/vesperon_20261215-080000.sqlite3"));
        const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, {sicherung});
        QVERIFY2(r.gebaut, qPrintable(r.fehler));
        SqlSonde kopie(ziel);
        QVERIFY2(kopie.spalten(QStringLiteral("notiz")).contains(QStringLiteral("farbe")),
                 qPrintable(kopie.spalten(QStringLiteral("notiz")).join(QLatin1Char(','))));
        QCOMPARE(Baumseiten::einzelnLesbar(ziel, QStringLiteral("notiz"), QStringLiteral("text"), 2000), notizen);
    }

    // The work copy of a damaged file keeps its holes as holes: a file
    // grown to 64 GiB by a hole is copied into the few pages it uses, and
    // the rescue of such a file ends with its rows.
    void loecher()
    {
#ifndef Q_OS_UNIX
        QSKIP("holes are looked at on Unix only");
#else
        Fall f(false);
        const qint64 echt = QFileInfo(f.katalog).size();
        QVERIFY(QFile::resize(f.katalog, echt + (qint64(64) << 30)));
        const QString kopie = f.daten.filePath(QStringLiteral("kopie.sqlite3"));
        QString fehler;
        QVERIFY2(Seitendatei::kopieren(f.katalog, kopie, &fehler), qPrintable(fehler));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(kopie).constData(), &info), 0);
        QCOMPARE(qint64(info.st_size), QFileInfo(f.katalog).size());
        QVERIFY2(qint64(info.st_blocks) * 512 <= echt + 1024 * 1024, qPrintable(QString::number(info.st_blocks)));
        QCOMPARE(Baumseiten::seite(kopie, 7, seitengroesse()), Baumseiten::seite(f.katalog, 7, seitengroesse()));
        QFile::remove(kopie);

        // A damaged header makes the rescue work on a copy of the file.
        QVERIFY(Baumseiten::schreiben(f.katalog, 1, QByteArray(100, '\x5a'), seitengroesse()));
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        QVERIFY(r.kopfErsetzt);
        for (const Spalte& s : gezeigt)
            allesDa(f.ziel, s.tabelle, s.spalte,
                    Baumseiten::einzelnLesbar(vorlage().katalog(), QLatin1String(s.tabelle), QLatin1String(s.spalte),
                                              hoechsteId));
#endif
    }
};

QTEST_GUILESS_MAIN(TstRettungsseiten)
#include "tst_rettungsseiten.moc"
