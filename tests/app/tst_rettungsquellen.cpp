#include "rettungsregelwelt.h"

#include <QTest>

// After a failed full check every backup named as a source is read, in the
// order the start names them (those that passed the check first): keywords
// added after the checked backup, then lost from the damaged file by an
// older state of their page while the index still names them, come back
// from the backup that holds them (into their table or the lost-and-found),
// wherever it stands in the list.

class TstRettungsquellen : public QObject
{
    Q_OBJECT

private slots:
    void jedeSicherungGelesen_data();
    void jedeSicherungGelesen();
};

void TstRettungsquellen::jedeSicherungGelesen_data()
{
    // The backups as named, one letter each: A made before the keywords
    // 301–450 were added, B after.
    QTest::addColumn<QString>("folge");
    QTest::newRow("die neuere zuerst") << QStringLiteral("BA");
    QTest::newRow("die geprüfte ältere zuerst") << QStringLiteral("AB");
    QTest::newRow("zwei ältere zuerst") << QStringLiteral("AAB");
}

void TstRettungsquellen::jedeSicherungGelesen()
{
    QFETCH(QString, folge);
    QTemporaryDir ordner;
    const QString katalog = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
    const QString damals = ordner.filePath(QStringLiteral("damals.sqlite3"));
    {
        Database db(katalog);
        QVERIFY(db.oeffnen());
    }
    QHash<QChar, QStringList> gemacht; // per letter, in the order made
    int nummer = 0;
    const auto sichern = [&](QChar art) {
        const QString ziel = ordner.filePath(QStringLiteral("vesperon_2026120%1-080000.sqlite3").arg(++nummer));
        gemacht[art] << ziel;
        return Sicherungskopie::schreiben(katalog, ziel);
    };
    const QString woerter = QStringLiteral("INSERT INTO tag (id, name) SELECT i, 'wort-' || i FROM n");
    QVERIFY(SqlSonde(katalog).ausfuehren(reihe(1, 300, woerter)));
    QVERIFY(QFile::copy(katalog, damals));
    for (int i = 0; i < folge.count(QLatin1Char('A')); ++i)
        QVERIFY(sichern(QLatin1Char('A')));
    QVERIFY(SqlSonde(katalog).ausfuehren(reihe(301, 450, woerter)));
    QVERIFY(sichern(QLatin1Char('B')));
    QStringList genannt;
    QHash<QChar, int> genommen;
    for (const QChar c : folge)
        genannt << gemacht[c].at(genommen[c]++);

    const int g = Baumseiten::seitengroesse(katalog);
    const qint64 seite = aelterePage(katalog, damals, Baumseiten::blaetter(katalog, QStringLiteral("tag")),
                                     Baumseiten::blaetter(damals, QStringLiteral("tag")));
    QVERIFY(seite > 0);
    QVERIFY(Baumseiten::schreiben(katalog, seite, Baumseiten::seite(damals, seite, g), g));
    // The older page takes keywords only B holds.
    const QHash<qint64, QString> lesbar =
            Baumseiten::einzelnLesbar(katalog, QStringLiteral("tag"), QStringLiteral("name"), hoechsteId);
    QVERIFY(lesbar.size() < 450);

    const QString ziel = ordner.filePath(QStringLiteral("kopie.sqlite3"));
    const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, genannt);
    QVERIFY2(r.gebaut, qPrintable(r.fehler));
    const Seitenabgleich::Ergebnis e = Seitenabgleich::abgleichen(ziel, katalog, genannt);
    QVERIFY2(e.ok, qPrintable(e.fehler));
    QCOMPARE(e.fehlen, 0);
    const QHash<qint64, QString> gesichert = alle(gemacht[QLatin1Char('B')].first(), "tag", "name");
    const QHash<qint64, QString> kopie = alle(ziel, "tag", "name");
    QCOMPARE(gesichert.size(), 450);
    for (auto it = gesichert.cbegin(); it != gesichert.cend(); ++it)
        QVERIFY2(kopie.value(it.key()) == it.value()
                         || Fundbuerozeilen::genannt(ziel, QStringLiteral("tag"), it.key(), it.value()),
                 qPrintable(QStringLiteral("Schlagwort %1 „%2“ fehlt").arg(it.key()).arg(it.value())));
}

QTEST_GUILESS_MAIN(TstRettungsquellen)
#include "tst_rettungsquellen.moc"
