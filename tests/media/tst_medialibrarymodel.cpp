#include "media/medialibrarymodel.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QTest>

class TstMediaLibraryModel : public QObject
{
    Q_OBJECT

private slots:
    // The model starts at the library root and reads nothing until it is
    // asked to reload; going away it leaves the catalogue as it was.
    void leerBisZumNeuLaden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (medientyp, titel, dateipfad) "
                                            "VALUES ('standbild', 'Bild', '/bilder/a.png')")));
        {
            MediaLibraryModel modell(&t.db());
            QCOMPARE(modell.rowCount(), 0);
            QCOMPARE(modell.aktuellerOrdner(), -1);
            QVERIFY(!modell.data(modell.index(0)).isValid());
        }
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TstMediaLibraryModel)
#include "tst_medialibrarymodel.moc"
