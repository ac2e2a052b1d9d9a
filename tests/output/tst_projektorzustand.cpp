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

    // What the audience sees: content that shows at once ("S"), content
    // asked for that shows later ("A", a video), the later content showing
    // ("E<n>": the n-th request, from 1, showing now), the shown content
    // ended ("L"). After each step: the request seen (0: the start), and
    // whether the step changed what is seen. A request overtaken by another
    // never shows afterwards.
    void gesehenFolgtDemBild_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QList<int>>("gesehen");
        QTest::addColumn<QList<bool>>("gewechselt");
        QTest::newRow("sofort") << QStringList{"S", "S"} << QList<int>{1, 2} << QList<bool>{true, true};
        QTest::newRow("später") << QStringList{"S", "A", "E2"} << QList<int>{1, 1, 2}
                                << QList<bool>{true, false, true};
        QTest::newRow("zweimal erschienen") << QStringList{"A", "E1", "E1"} << QList<int>{0, 1, 1}
                                            << QList<bool>{false, true, false};
        QTest::newRow("überholt von sofort") << QStringList{"S", "A", "S", "E2"} << QList<int>{1, 1, 3, 3}
                                             << QList<bool>{true, false, true, false};
        QTest::newRow("überholt von später") << QStringList{"S", "A", "A", "E2", "E3"} << QList<int>{1, 1, 1, 1, 3}
                                             << QList<bool>{true, false, false, false, true};
        QTest::newRow("geleert") << QStringList{"S", "A", "L", "E2"} << QList<int>{1, 1, 1, 2}
                                 << QList<bool>{true, false, false, true};
    }
    void gesehenFolgtDemBild()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QList<int>, gesehen);
        QFETCH(QList<bool>, gewechselt);
        Projektorzustand p;
        QList<quint64> anfragen;
        for (int i = 0; i < schritte.size(); ++i) {
            const QString& s = schritte.at(i);
            const quint64 vorher = p.inhaltsnummer();
            bool wechsel = false;
            if (s == QLatin1String("S")) {
                anfragen << p.neuerInhalt();
                wechsel = true;
            } else if (s == QLatin1String("A")) {
                anfragen << p.inhaltAnfordern();
                QVERIFY(p.inhaltSteht(anfragen.last()));
            } else if (s == QLatin1String("L")) {
                p.leeren();
            } else {
                wechsel = p.inhaltErschienen(anfragen.at(s.mid(1).toInt() - 1));
            }
            QCOMPARE(wechsel, gewechselt.at(i));
            QCOMPARE(p.inhaltsnummer() != vorher, gewechselt.at(i));
            QCOMPARE(p.inhaltsnummer(), gesehen.at(i) == 0 ? quint64(0) : anfragen.at(gesehen.at(i) - 1));
            QCOMPARE(p.anforderungsnummer(), anfragen.isEmpty() ? quint64(0) : anfragen.last());
        }
    }
};

QTEST_GUILESS_MAIN(TstProjektorzustand)

#include "tst_projektorzustand.moc"
