/*
 * Checks how raw song text is cut into labelled sections, which lines count as section labels, and
 * which category names are unusable. The parser splits at empty lines and takes the first line of
 * a block as its label if it looks like one and text follows. Fixed rows pin down the single
 * rules, and a run with random text checks what must hold for whatever input: numbering without
 * gaps and no section without text.
 */
#include "songs/liedbuchimporter.h"
#include "songs/liedkategorie.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// label|text per section, for compact comparisons.
QStringList kurzform(const QList<LiedAbschnittInfo>& abschnitte)
{
    QStringList s;
    // A section without a label starts with the bar, so "|a" means text a and no label.
    for (const LiedAbschnittInfo& a : abschnitte)
        s << a.label + QLatin1Char('|') + a.text;
    return s;
}

} // namespace

class TstLiedtextparser : public QObject
{
    Q_OBJECT

private slots:
    void abschnitte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("leer") << QString() << QStringList{};
        // Blocks of mere whitespace produce no section, not an empty one.
        QTest::newRow("nur Leerraum") << QStringLiteral("  \n\t\n \n\n   ") << QStringList{};
        QTest::newRow("Label mit Zeile") << QStringLiteral("Refrain\nZeile") << QStringList{"Refrain|Zeile"};
        // With no line below it, a label becomes the text of an unlabelled section, so nothing
        // typed is lost.
        QTest::newRow("einzelnes Label ist Text") << QStringLiteral("Refrain") << QStringList{"|Refrain"};
        // The label is trimmed on both sides but keeps its colon.
        QTest::newRow("Label mit Leerraum und Doppelpunkt")
            << QStringLiteral("  Vers 2:  \nA\nB") << QStringList{"Vers 2:|A\nB"};
        // A line of spaces does not split a block; only a truly empty line does. The spaces are
        // kept as well.
        QTest::newRow("Leerzeile im Block bleibt")
            << QStringLiteral("Vers 1\na\n   \nb") << QStringList{"Vers 1|a\n   \nb"};
        // Blank lines at the edge have to go first, otherwise "Vers 1" would not be the first line
        // and would not be seen as a label.
        QTest::newRow("Leerzeilen am Rand fallen weg")
            << QStringLiteral("  \nVers 1\na\n \t") << QStringList{"Vers 1|a"};
        // Further line breaks after the split add no empty section in between.
        QTest::newRow("drei Zeilenvorschuebe") << QStringLiteral("a\n\n\nb") << QStringList{"|a", "|b"};
        QTest::newRow("vier Zeilenvorschuebe") << QStringLiteral("a\n\n\n\nb") << QStringList{"|a", "|b"};
        QTest::newRow("Einrueckung bleibt") << QStringLiteral("Chorus\n  eins\n\tzwei")
                                            << QStringList{"Chorus|  eins\n\tzwei"};
        QTest::newRow("kein Label in Textzeile")
            << QStringLiteral("Gnade sei mit euch\nund Friede") << QStringList{"|Gnade sei mit euch\nund Friede"};
        QTest::newRow("Wiederholung") << QStringLiteral("x2\nNoch einmal") << QStringList{"x2|Noch einmal"};
    }
    void abschnitte()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        const QList<LiedAbschnittInfo> ergebnis = Liedbuchimporter::songTextParsen(text);
        QCOMPARE(kurzform(ergebnis), erwartet);
        // The positions count from 0 without gaps, and the id stays at -1 because the parser
        // assigns none.
        for (int i = 0; i < ergebnis.size(); ++i) {
            QCOMPARE(ergebnis.at(i).reihenfolge, i);
            QCOMPARE(ergebnis.at(i).id, -1);
        }
    }

    // Carriage returns, alone or before a line feed, parse like line feeds.
    void zeilenendenGleichwertig()
    {
        // Three sections: the empty lines after b and d split, while the line with one space
        // between c and d does not.
        const QString lf = QStringLiteral("Vers 1\na\nb\n\nRefrain\nc\n \nd\n\n\ne");
        QString crlf = lf;
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QString cr = lf;
        cr.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        const QStringList erwartet = kurzform(Liedbuchimporter::songTextParsen(lf));
        // Without this check the comparisons below would also pass if all three variants gave an
        // empty list.
        QCOMPARE(erwartet.size(), 3);
        QCOMPARE(kurzform(Liedbuchimporter::songTextParsen(crlf)), erwartet);
        QCOMPARE(kurzform(Liedbuchimporter::songTextParsen(cr)), erwartet);
    }

    // The whole line has to fit: a known word, optionally a number such as 1.2, optionally a
    // colon. Case and surrounding whitespace are ignored.
    void label_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("istLabel");
        QTest::newRow("Vers 1") << QStringLiteral("Vers 1") << true;
        QTest::newRow("grossgeschrieben") << QStringLiteral("CHORUS") << true;
        QTest::newRow("ohne Leerzeichen") << QStringLiteral("verse2") << true;
        QTest::newRow("Punktzahl") << QStringLiteral("Strophe 1.2") << true;
        QTest::newRow("Doppelpunkt und Leerraum") << QStringLiteral("  Verse 2 :  ") << true;
        QTest::newRow("Prechorus") << QStringLiteral("Prechorus") << true;
        QTest::newRow("Pre-Chorus") << QStringLiteral("Pre-Chorus:") << true;
        QTest::newRow("kyrillisch") << QStringLiteral("Куплет 3") << true;
        QTest::newRow("kyrillisch klein") << QStringLiteral("припев") << true;
        QTest::newRow("x2") << QStringLiteral("x2") << true;
        QTest::newRow("X 3") << QStringLiteral("X 3") << true;
        // For x the number is required, unlike for the words.
        QTest::newRow("x allein") << QStringLiteral("x") << false;
        QTest::newRow("Buchstabe nach Zahl") << QStringLiteral("verse 2a") << false;
        QTest::newRow("leer") << QString() << false;
        QTest::newRow("Text") << QStringLiteral("Zwischenspiel") << false;
        // "Vers " has 5 characters, so 15 digits reach the limit of 20 and are accepted, while 16
        // digits exceed it.
        QTest::newRow("20 Zeichen") << QStringLiteral("Vers ") + QString(15, QLatin1Char('1')) << true;
        QTest::newRow("21 Zeichen") << QStringLiteral("Vers ") + QString(16, QLatin1Char('1')) << false;
    }
    void label()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, istLabel);
        QCOMPARE(Liedbuchimporter::istAbschnittsLabel(zeile), istLabel);
    }

    // Whatever comes in, a list comes out.
    void beliebigeEingabe()
    {
        // A megabyte of line breaks must give no section at all.
        QCOMPARE(Liedbuchimporter::songTextParsen(QString(1024 * 1024, QLatin1Char('\n'))).size(), 0);
        // The fixed seed produces the same texts on each run, so a failure can be repeated.
        QRandomGenerator zufall(4711);
        // Built from line breaks, several kinds of whitespace and the letters of real labels, so
        // that block borders and near-labels turn up often.
        const QString zeichen = QStringLiteral("ab \n\r\t:.1xVersRefrainКуплет\u00a0");
        for (int runde = 0; runde < 200; ++runde) {
            QString text;
            // The upper bound is exclusive: lengths run from 0 to 399, which includes the empty
            // text.
            const int laenge = int(zufall.bounded(400));
            for (int i = 0; i < laenge; ++i)
                text += zeichen.at(int(zufall.bounded(int(zeichen.size()))));
            const QList<LiedAbschnittInfo> ergebnis = Liedbuchimporter::songTextParsen(text);
            for (int i = 0; i < ergebnis.size(); ++i) {
                QCOMPARE(ergebnis.at(i).reihenfolge, i);
                // trimmed also removes the no-break space in the alphabet, so a section holding
                // nothing else would fail here.
                QVERIFY(!ergebnis.at(i).text.trimmed().isEmpty());
            }
        }
    }

    // A category is unusable if nothing is left after trimming or if the rest consists of digits
    // alone.
    void unbrauchbareKategorie_data()
    {
        QTest::addColumn<QString>("kategorie");
        QTest::addColumn<bool>("unbrauchbar");
        QTest::newRow("leer") << QString() << true;
        QTest::newRow("Leerraum") << QStringLiteral(" \t ") << true;
        QTest::newRow("Zahl") << QStringLiteral("12") << true;
        QTest::newRow("Zahl mit Leerraum") << QStringLiteral(" 7 ") << true;
        // Decimal digits of other scripts count just like 0 to 9.
        QTest::newRow("arabisch-indische Ziffern") << QStringLiteral("\u0661\u0662") << true;
        // These digits take two UTF-16 units each, so the check has to go by code point; a single
        // QChar would be half a surrogate pair and no digit.
        QTest::newRow("Ziffern ausserhalb der Grundebene") << QStringLiteral("\U0001D7CE\U0001D7CF") << true;
        QTest::newRow("Wort") << QStringLiteral("Lob") << false;
        QTest::newRow("Zahl mit Punkt") << QStringLiteral("1.2") << false;
        // A superscript two is not a decimal digit in Unicode, so the category remains usable.
        QTest::newRow("hochgestellte Zwei") << QStringLiteral("\u00b2") << false;
        QTest::newRow("Zahl und Wort") << QStringLiteral("12 Lob") << false;
    }
    void unbrauchbareKategorie()
    {
        QFETCH(QString, kategorie);
        QFETCH(bool, unbrauchbar);
        QCOMPARE(istUnbrauchbareKategorie(kategorie), unbrauchbar);
    }
};

QTEST_GUILESS_MAIN(TstLiedtextparser)
#include "tst_liedtextparser.moc"
