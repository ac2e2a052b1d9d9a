#include "rettungsregelwelt.h"

#include <QTest>

// The copy's rules where an interior page of a table is broken, alone or
// with a table whose rows fit the old rows by their number of fields (a
// broken leaf and another table's page over a leaf are in
// tst_rettungsregelnblatt).

class TstRettungsregeln : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data() { regelnDaten({"innen", "innenMerker"}); }
    void regeln() { regelnPruefen(); }

    // A copy with rows in its lost-and-found, taken back as the catalogue:
    // it opens through the start's own checks and migrations, and its
    // lost-and-found stays as it was.
    void kopieOeffnet()
    {
        const Vorlage* v = vorlage(Hinzu | Geloescht | Umbenannt, true, 1);
        QVERIFY(v);
        QTemporaryDir daten;
        const QString katalog = daten.filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(QFile::copy(v->katalog, katalog));
        QFile(katalog).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(beschaedigen(katalog, v->damals, QStringLiteral("innen"), QStringLiteral("notiz")));
        const QString ziel = daten.filePath(QStringLiteral("kopie.sqlite3"));
        const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, v->sicherungen);
        QVERIFY2(r.gebaut, qPrintable(r.fehler));
        QVERIFY(r.fundbuero > 0);
        QVERIFY(!r.vollstaendig());
        {
            Database db(ziel);
            QString fehler;
            QVERIFY2(db.oeffnen(&fehler), qPrintable(fehler));
            QCOMPARE(db.schnellpruefung(), QStringLiteral("ok"));
        }
        SqlSonde kopie(ziel);
        QCOMPARE(kopie.wert(QStringLiteral("SELECT count(*) FROM fundbuero")).toLongLong(), r.fundbuero);
    }
};

QTEST_GUILESS_MAIN(TstRettungsregeln)
#include "tst_rettungsregeln.moc"
