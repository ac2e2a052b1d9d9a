// The window icon: built without decoding, each picture decoded at most once
// and only when a size it serves is asked for, and only the small sizes
// offered to the window system.
#include "app/programmsymbol.h"

#include <QIcon>
#include <QPixmap>
#include <QtTest>

// Wraps a Programmsymbol engine in a QIcon and asks for sizes and pixmaps as a caller would, then
// reads dekodierteBilder() on the engine to see what that cost. Each test builds its own engine,
// so the counts start afresh. The icon owns the engine it is given; the raw pointer is only
// borrowed and must not be deleted or used after the icon is gone.
class TstProgrammsymbol : public QObject
{
    Q_OBJECT

    static QList<Programmsymbol::Bild> echteBilder()
    {
        QList<Programmsymbol::Bild> bilder;
        for (const int kante : {16, 32, 180, 256, 512, 1024})
            bilder.append({kante, QStringLiteral(":/icons/lumenvia-icon-%1.png").arg(kante)});
        return bilder;
    }

private slots:
    void erstellenDekodiertNichts()
    {
        auto* engine = new Programmsymbol(echteBilder());
        const QIcon symbol(engine);
        QVERIFY(!symbol.isNull());
        QCOMPARE(engine->dekodierteBilder(), 0);
        QCOMPARE(symbol.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(180, 180), QSize(256, 256)}));
        // 512 is answered although availableSizes() leaves it out: large sizes are still served
        // when asked for by name.
        QCOMPARE(symbol.actualSize(QSize(512, 512)), QSize(512, 512));
        QCOMPARE(engine->dekodierteBilder(), 0);
    }

    void jedeGroesseEinmalDekodiert_data()
    {
        QTest::addColumn<int>("angefragt");
        QTest::addColumn<int>("geliefert");
        QTest::newRow("genau 16") << 16 << 16;
        QTest::newRow("genau 32") << 32 << 32;
        // No picture has an edge of 64, so a larger one is scaled down, still at the cost of one
        // decode.
        QTest::newRow("64 aus 180") << 64 << 64;
        QTest::newRow("genau 256") << 256 << 256;
        QTest::newRow("genau 1024") << 1024 << 1024;
        // Nothing is scaled up: a request for 2048 gets the largest picture at its own 1024.
        QTest::newRow("groesser als das groesste") << 2048 << 1024;
    }
    void jedeGroesseEinmalDekodiert()
    {
        QFETCH(int, angefragt);
        QFETCH(int, geliefert);
        auto* engine = new Programmsymbol(echteBilder());
        const QIcon symbol(engine);
        const QPixmap erstes = symbol.pixmap(QSize(angefragt, angefragt));
        QCOMPARE(erstes.size(), QSize(geliefert, geliefert));
        QCOMPARE(engine->dekodierteBilder(), 1);
        const QPixmap zweites = symbol.pixmap(QSize(angefragt, angefragt));
        QCOMPARE(zweites.size(), QSize(geliefert, geliefert));
        QCOMPARE(engine->dekodierteBilder(), 1);
    }

    // What the window system takes (every offered size) decodes only those
    // pictures, never the large ones.
    void uebergabeDekodiertNurKleine()
    {
        auto* engine = new Programmsymbol(echteBilder());
        const QIcon symbol(engine);
        for (const QSize& groesse : symbol.availableSizes())
            QVERIFY(!symbol.pixmap(groesse).isNull());
        // One decode for each offered size: 16, 32, 180 and 256.
        QCOMPARE(engine->dekodierteBilder(), 4);
    }

    void fehlendesBildWirdNichtWiederholt()
    {
        auto* engine = new Programmsymbol({{32, QStringLiteral(":/icons/gibt-es-nicht.png")}});
        const QIcon symbol(engine);
        QVERIFY(symbol.pixmap(QSize(32, 32)).isNull());
        QVERIFY(symbol.pixmap(QSize(32, 32)).isNull());
        // The failed load counts as one attempt, and the second request must not try the file
        // again.
        QCOMPARE(engine->dekodierteBilder(), 1);
    }

    void ohneBilderLeer()
    {
        const QIcon symbol(new Programmsymbol({}));
        QVERIFY(symbol.isNull());
        QVERIFY(symbol.pixmap(QSize(32, 32)).isNull());
    }
};

// QPixmap needs a GUI application object, which this main creates.
QTEST_MAIN(TstProgrammsymbol)
#include "tst_programmsymbol.moc"
