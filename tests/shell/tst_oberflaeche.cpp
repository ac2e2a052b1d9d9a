/*
 * Pins down how words, percentages and the switch for narrow spacing turn into the values the
 * interface works with. A slot ending in _data feeds the slot of the same name row by row, so a
 * new case is a new row. Unknown words and out-of-range numbers are expected to end at a default
 * or a limit, not to fail. The measures in abstandsmasse() and the pixel counts in ersparnis()
 * hang together, so a change to one set means working out the other again.
 */
#include "shell/oberflaecheneinstellungen.h"

#include <QTest>

using namespace Oberflaecheneinstellungen;

class TstOberflaeche : public QObject
{
    Q_OBJECT

private slots:
    void lageAusText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lage");
        QTest::newRow("unten") << QStringLiteral("unten") << 1;
        QTest::newRow("links") << QStringLiteral("links") << 2;
        QTest::newRow("gross mit Leerraum") << QStringLiteral("  RECHTS\t") << 3;
        // 0 is also the fallback, so this row cannot tell a recognised "OBEN" from an unknown
        // word; it holds only the result.
        QTest::newRow("oben ist nur Rueckfall") << QStringLiteral("OBEN") << 0;
        QTest::newRow("leer") << QString() << 0;
        QTest::newRow("fremdes Wort") << QStringLiteral("seitlich") << 0;
    }

    void lageAusText()
    {
        QFETCH(QString, text);
        QFETCH(int, lage);
        // The namespace is spelled out because the slot of the same name hides the free function
        // inside the class.
        QCOMPARE(static_cast<int>(Oberflaecheneinstellungen::lageAusText(text)), lage);
    }

    void darstellungAusText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("darstellung");
        QTest::newRow("nur_symbole") << QStringLiteral("nur_symbole") << 1;
        QTest::newRow("gross") << QStringLiteral("NUR_TEXT") << 2;
        // Only the underscore form counts: with a space inside, the word is unknown and gives 0
        // instead of 2.
        QTest::newRow("Leerzeichen statt Unterstrich") << QStringLiteral("nur text") << 0;
        QTest::newRow("symbol_text") << QStringLiteral("symbol_text") << 0;
        QTest::newRow("leer") << QString() << 0;
    }

    void darstellungAusText()
    {
        QFETCH(QString, text);
        QFETCH(int, darstellung);
        QCOMPARE(static_cast<int>(Oberflaecheneinstellungen::darstellungAusText(text)), darstellung);
    }

    void texteUndRueckfaelle()
    {
        // The expected list stands in extra parentheses because the preprocessor would otherwise
        // split the macro's arguments at the commas between the braces.
        QCOMPARE(alleLagenTexte(), (QList<QString>{QStringLiteral("oben"), QStringLiteral("unten"),
                                                   QStringLiteral("links"), QStringLiteral("rechts")}));
        QCOMPARE(alleDarstellungenTexte(), (QList<QString>{QStringLiteral("symbol_text"),
                                                           QStringLiteral("nur_symbole"),
                                                           QStringLiteral("nur_text")}));
        // Every text survives the round trip through its value.
        for (const QString& text : alleLagenTexte())
            QCOMPARE(textFuerLage(Oberflaecheneinstellungen::lageAusText(text)), text);
        for (const QString& text : alleDarstellungenTexte())
            QCOMPARE(textFuerDarstellung(Oberflaecheneinstellungen::darstellungAusText(text)), text);

        // Values outside the enum give the first text on both sides of the range, so a lookup by
        // index has to catch negative values too.
        QCOMPARE(textFuerLage(static_cast<Reiterlage>(7)), QStringLiteral("oben"));
        QCOMPARE(textFuerLage(static_cast<Reiterlage>(-1)), QStringLiteral("oben"));
        QCOMPARE(textFuerDarstellung(static_cast<Reiterdarstellung>(5)), QStringLiteral("symbol_text"));
        QCOMPARE(textFuerDarstellung(static_cast<Reiterdarstellung>(-1)), QStringLiteral("symbol_text"));
    }

    void flaechenanteil_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("begrenzt");
        QTest::addColumn<double>("faktor");
        QTest::newRow("0") << 0 << 50 << 0.5;
        // The factor comes from the limited percentage: 49 counts as 50 and gives 0.5, and 120
        // counts as 100 and gives 1.0, not 1.2.
        QTest::newRow("49") << 49 << 50 << 0.5;
        QTest::newRow("50") << 50 << 50 << 0.5;
        QTest::newRow("85") << 85 << 85 << 0.85;
        QTest::newRow("100") << 100 << 100 << 1.0;
        QTest::newRow("101") << 101 << 100 << 1.0;
        QTest::newRow("120") << 120 << 100 << 1.0;
    }

    void flaechenanteil()
    {
        QFETCH(int, prozent);
        QFETCH(int, begrenzt);
        QFETCH(double, faktor);
        QCOMPARE(flaechenanteilBegrenzen(prozent), begrenzt);
        QCOMPARE(flaechenanteilAlsFaktor(prozent), faktor);
    }

    void abstandsmasse()
    {
        const Abstandsmass k = abstandsmassFuer(true);
        QCOMPARE((QList<int>{k.rand, k.abstand, k.gruppenabstand, k.zeilenhoehe}), (QList<int>{4, 3, 6, 26}));
        const Abstandsmass n = abstandsmassFuer(false);
        QCOMPARE((QList<int>{n.rand, n.abstand, n.gruppenabstand, n.zeilenhoehe}), (QList<int>{9, 6, 12, 30}));
    }

    void ersparnis_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("gruppen");
        QTest::addColumn<int>("pixel");
        QTest::newRow("nichts") << 0 << 0 << 10;
        // Counts below zero act like zero, which leaves only the two outer margins: 2 * (9 - 4) =
        // 10.
        QTest::newRow("negativ") << -3 << -3 << 10;
        QTest::newRow("eine Zeile") << 1 << 1 << 14;
        QTest::newRow("nur Gruppen") << 0 << 3 << 22;
        // Margins 10, rows 5 * (30 - 26) = 20, gaps between rows 4 * (6 - 3) = 12 and one gap
        // between groups 12 - 6 = 6 make 48.
        QTest::newRow("5 Zeilen, 2 Gruppen") << 5 << 2 << 48;
    }

    void ersparnis()
    {
        QFETCH(int, zeilen);
        QFETCH(int, gruppen);
        QFETCH(int, pixel);
        QCOMPARE(ersparnisPixel(zeilen, gruppen), pixel);
    }
};

QTEST_GUILESS_MAIN(TstOberflaeche)
#include "tst_oberflaeche.moc"
