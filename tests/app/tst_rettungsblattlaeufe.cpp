#include "rettungswelt.h"

#include <QTest>

// The copy built from a catalogue whose damage lies in runs of its leaves:
// at the table's start, in its middle, at its end and among the rows stored
// after the backup, around one sound leaf. Every row that SQLite reads by
// its id in the damaged file or the backup is in the copy; no new row ever
// takes an id still in use.

class TstRettungsblattlaeufe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vorlagePruefen(); }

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
};

QTEST_GUILESS_MAIN(TstRettungsblattlaeufe)
#include "tst_rettungsblattlaeufe.moc"
