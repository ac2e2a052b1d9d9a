// What the projector shows, kept without a window: the document's pages turn
// only within the document, and every end of the shown content leaves
// nothing behind.

#include "output/projektorzustand.h"

#include <QTest>

class TstProjektorzustand : public QObject
{
    Q_OBJECT

private slots:
    // Turning from a page: +1 forward, -1 back; a page outside the document
    // and a document of one page turn nothing.
    void blaettern_data()
    {
        QTest::addColumn<int>("seitenzahl");
        QTest::addColumn<QList<int>>("schritte");
        QTest::addColumn<QList<int>>("seiten");   // the page after each step
        QTest::addColumn<QList<bool>>("gewendet"); // whether the step turned
        QTest::newRow("vorwärts bis ans Ende") << 3 << QList<int>{1, 1, 1} << QList<int>{1, 2, 2}
                                               << QList<bool>{true, true, false};
        QTest::newRow("zurück am Anfang") << 3 << QList<int>{-1, 1, -1, -1} << QList<int>{0, 1, 0, 0}
                                          << QList<bool>{false, true, true, false};
        QTest::newRow("eine Seite") << 1 << QList<int>{1, -1} << QList<int>{0, 0} << QList<bool>{false, false};
        QTest::newRow("ohne Richtung") << 3 << QList<int>{0} << QList<int>{0} << QList<bool>{false};
    }
    void blaettern()
    {
        QFETCH(int, seitenzahl);
        QFETCH(QList<int>, schritte);
        QFETCH(QList<int>, seiten);
        QFETCH(QList<bool>, gewendet);
        Projektorzustand p;
        p.dokumentZeigen(QStringLiteral("/tmp/a.pdf"), QStringLiteral("/tmp/a.pptx"), seitenzahl);
        QVERIFY(p.dokumentAktiv());
        QCOMPARE(p.dokumentMehrseitig(), seitenzahl > 1);
        QCOMPARE(p.dokumentSeite(), 0);
        for (int i = 0; i < schritte.size(); ++i) {
            QCOMPARE(p.dokumentBlaettern(schritte.at(i)), gewendet.at(i));
            QCOMPARE(p.dokumentSeite(), seiten.at(i));
        }
        QCOMPARE(p.dokumentSeitenzahl(), seitenzahl);
        QCOMPARE(p.dokumentPdf(), QStringLiteral("/tmp/a.pdf"));
        QCOMPARE(p.dokumentQuelle(), QStringLiteral("/tmp/a.pptx"));
    }

    // Whatever ends the shown content leaves no document, no page and no
    // standard state; a document without pages is none, and an emptied
    // content label takes the standard state's picture with it.
    void nichtsBleibtZurueck()
    {
        Projektorzustand p;
        p.standardzustandZeigen(true);
        p.dokumentZeigen(QStringLiteral("/tmp/a.pdf"), QStringLiteral("/tmp/a.pdf"), 4);
        QVERIFY(p.dokumentBlaettern(1));
        p.seitenDauerSetzen(5000);
        p.leeren();
        QVERIFY(!p.dokumentAktiv());
        QVERIFY(!p.dokumentMehrseitig());
        QVERIFY(!p.dokumentBlaettern(1));
        QCOMPARE(p.dokumentSeite(), 0);
        QCOMPARE(p.dokumentSeitenzahl(), 0);
        QVERIFY(p.dokumentPdf().isEmpty());
        QVERIFY(p.dokumentQuelle().isEmpty());
        QVERIFY(!p.standardzustand());
        QVERIFY(!p.hintergrundAlsStandbild());
        QCOMPARE(p.seitenDauerMs(), 0);

        p.dokumentZeigen(QStringLiteral("/tmp/leer.pdf"), QStringLiteral("/tmp/leer.pdf"), 0);
        QVERIFY(!p.dokumentAktiv());
        QVERIFY(p.dokumentPdf().isEmpty());

        p.standardzustandZeigen(true);
        QVERIFY(p.standardzustand());
        QVERIFY(p.hintergrundAlsStandbild());
        p.standardzustandVerlassen();
        QVERIFY(!p.standardzustand());
        QVERIFY(!p.hintergrundAlsStandbild());
        p.seitenDauerSetzen(-3);
        QCOMPARE(p.seitenDauerMs(), 0);
    }
};

QTEST_GUILESS_MAIN(TstProjektorzustand)

#include "tst_projektorzustand.moc"
