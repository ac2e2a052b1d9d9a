#include "rettungswelt.h"

#include <QTest>

// The copy built from a catalogue whose damage lies in its leaves: an
// interior page broken above sound leaves, sections whose song was lost,
// and pages freed without being cleared (runs of damaged leaves are in
// tst_rettungsblattlaeufe). Every row that SQLite reads by its id in the
// damaged file or a backup, or that lies on a sound leaf of its table, is in
// the copy; no new row ever takes an id still in use.

class TstRettungsblaetter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vorlagePruefen(); }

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
        // The precondition: sections of a lost song are in the copy, kept in
        // its lost-and-found, since their song is not there.
        QVERIFY(Fundbuerozeilen::anzahl(f.ziel, QStringLiteral("lied_abschnitt")) > 0);
        QCOMPARE(kopie.wert(QStringLiteral("SELECT count(*) FROM lied_abschnitt WHERE lied_id NOT IN (SELECT id FROM lied)"))
                         .toInt(),
                 0);
        QVERIFY(kopie.wert(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'lied'")).toLongLong()
                >= kopie.wert(QStringLiteral("SELECT max(zeile) FROM fundbuero WHERE tabelle = 'lied'")).toLongLong());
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
        // Every living note is in the table or named in the lost-and-found
        // (without an index nothing places a leaf no tree reaches), and no
        // note of a freed page is in the table.
        const QHash<qint64, QString> gerettet =
                Baumseiten::einzelnLesbar(ziel, QStringLiteral("notiz"), QStringLiteral("text"), 2000);
        for (auto it = notizen.cbegin(); it != notizen.cend(); ++it)
            QVERIFY2(gerettet.value(it.key()) == it.value()
                             || Fundbuerozeilen::genannt(ziel, QStringLiteral("notiz"), it.key(), it.value()),
                     qPrintable(it.value()));
        for (auto it = gerettet.cbegin(); it != gerettet.cend(); ++it)
            QCOMPARE(it.value(), notizen.value(it.key()));
    }

};

QTEST_GUILESS_MAIN(TstRettungsblaetter)
#include "tst_rettungsblaetter.moc"
