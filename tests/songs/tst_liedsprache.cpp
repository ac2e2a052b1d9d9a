/*
 * Checks the language handling of songs: reducing a language setting to a known code, choosing the
 * target language for a slide, translating section labels and correcting whole song texts. The
 * setting "gemischt" is no target itself; it means that the text decides between de and ru. In a
 * whole song text that decision is made separately for each block, and then the block's label is
 * translated.
 */
#include "songs/liedsprache.h"

#include <QTest>

class TstLiedsprache : public QObject
{
    Q_OBJECT

private slots:
    // Surrounding whitespace and case do not matter. What remains must be de, ru or gemischt;
    // another code such as EN gives an empty string.
    void normalisieren_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("de");
        QTest::newRow("RU") << QStringLiteral("RU") << QStringLiteral("ru");
        QTest::newRow("Gemischt mit Leerraum") << QStringLiteral(" Gemischt ") << QStringLiteral("gemischt");
        QTest::newRow("EN") << QStringLiteral("EN") << QString();
        QTest::newRow("leer") << QString() << QString();
    }
    void normalisieren()
    {
        QFETCH(QString, wert);
        QFETCH(QString, erwartet);
        QCOMPARE(LiedSprache::normalisieren(wert), erwartet);
    }

    // A fixed language wins over the text, even if the text is written in the other script. The
    // letters count only for "gemischt".
    void zielsprache_data()
    {
        QTest::addColumn<QString>("buch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("de bleibt de") << QStringLiteral("de") << QStringLiteral("Слава") << QStringLiteral("de");
        QTest::newRow("ru bleibt ru") << QStringLiteral("ru") << QStringLiteral("Gnade") << QStringLiteral("ru");
        // An unknown songbook language gives no target at all; the text is not used to guess one.
        QTest::newRow("ohne Sprache") << QStringLiteral("fr") << QStringLiteral("Gnade") << QString();
        // Nine of the thirteen letters are Cyrillic, which is more than half. Spaces and the comma
        // are not letters.
        QTest::newRow("gemischt kyrillisch") << QStringLiteral("gemischt") << QStringLiteral("Слава Богу, amen")
                                             << QStringLiteral("ru");
        // Five of thirteen letters are Cyrillic, so the result is de. The capital G shows that the
        // setting is accepted in any case.
        QTest::newRow("gemischt lateinisch") << QStringLiteral("Gemischt") << QStringLiteral("Gnade und Слава")
                                             << QStringLiteral("de");
        // Exactly half is not more than half.
        QTest::newRow("gemischt halb") << QStringLiteral("gemischt") << QStringLiteral("abcабв") << QStringLiteral("de");
        // Without letters there is no Cyrillic majority, so the result falls back to de, as it
        // does for an empty text.
        QTest::newRow("gemischt ohne Buchstaben") << QStringLiteral("gemischt") << QStringLiteral("123 ...")
                                                  << QStringLiteral("de");
        QTest::newRow("gemischt leer") << QStringLiteral("gemischt") << QString() << QStringLiteral("de");
    }
    void zielsprache()
    {
        QFETCH(QString, buch);
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(LiedSprache::zielspracheFuerFolie(buch, text), erwartet);
    }

    // A label is translated only if the whole of it is understood: a known word, optionally a
    // number, optionally a colon. The word is replaced, while number and colon are carried over.
    void kennung_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("erwartet");
        const QString de = QStringLiteral("de");
        const QString ru = QStringLiteral("ru");
        QTest::newRow("Verse 1") << QStringLiteral("Verse 1") << de << QStringLiteral("Vers 1");
        // The missing space between word and number is added.
        QTest::newRow("Verse1") << QStringLiteral("Verse1") << de << QStringLiteral("Vers 1");
        QTest::newRow("CHORUS:") << QStringLiteral("CHORUS:") << de << QStringLiteral("Refrain:");
        // Leading whitespace is dropped, but the space before the colon stays.
        QTest::newRow("Strophe mit Leerraum") << QStringLiteral("  Strophe 2 :") << de << QStringLiteral("Vers 2 :");
        // A spelling without the hyphen must be recognised as its own word and must not end up as
        // "Refrain".
        QTest::newRow("Prechorus") << QStringLiteral("Prechorus") << de << QStringLiteral("Pre-Chorus");
        QTest::newRow("Куплет 1.2") << QStringLiteral("Куплет 1.2") << de << QStringLiteral("Vers 1.2");
        QTest::newRow("Refrain nach ru") << QStringLiteral("Refrain") << ru << QStringLiteral("Припев");
        QTest::newRow("Vers 3: nach ru") << QStringLiteral("Vers 3:") << ru << QStringLiteral("Куплет 3:");
        QTest::newRow("Pre-Chorus nach ru") << QStringLiteral("pre-chorus 2") << ru << QStringLiteral("Предприпев 2");
        QTest::newRow("Ending nach ru") << QStringLiteral("Ending") << ru << QStringLiteral("Окончание");
        QTest::newRow("Кода nach de") << QStringLiteral("кода") << de << QStringLiteral("Coda");
        // The letter after the number makes the label unknown, so it comes back unchanged, and
        // even "Verse" is not translated.
        QTest::newRow("Verse 1a bleibt") << QStringLiteral("Verse 1a") << de << QStringLiteral("Verse 1a");
        // Extra words after the number have the same effect, which keeps remarks made by hand.
        QTest::newRow("Wiederholung bleibt")
            << QStringLiteral("Vers 1 (Wiederholung)") << ru << QStringLiteral("Vers 1 (Wiederholung)");
        QTest::newRow("unbekannt bleibt") << QStringLiteral("Zwischenspiel") << de << QStringLiteral("Zwischenspiel");
        // The target is compared exactly, without the normalising that the songbook language gets.
        // Callers have to pass "de" or "ru"; with "DE" or "gemischt" the label stays as it is.
        QTest::newRow("Ziel gross geschrieben") << QStringLiteral("Verse 1") << QStringLiteral("DE")
                                                << QStringLiteral("Verse 1");
        QTest::newRow("Ziel gemischt") << QStringLiteral("Verse 1") << QStringLiteral("gemischt")
                                       << QStringLiteral("Verse 1");
    }
    void kennung()
    {
        QFETCH(QString, label);
        QFETCH(QString, ziel);
        QFETCH(QString, erwartet);
        QCOMPARE(LiedSprache::kennungUebersetzen(label, ziel), erwartet);
    }

    // The result must match character by character, so the rows also fix what happens to line
    // breaks and blank lines.
    void liedtext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("erwartet");
        // Without a language the text is returned untouched, including its carriage returns.
        QTest::newRow("ohne Sprache unveraendert")
            << QStringLiteral("Chorus\r\na\r\n\r\nVerse 1\rb") << QString()
            << QStringLiteral("Chorus\r\na\r\n\r\nVerse 1\rb");
        // Once a language is given, "\r\n" and a lone "\r" both become "\n", so the label after
        // the blank line is found and translated too.
        QTest::newRow("de mit Wagenruecklauf")
            << QStringLiteral("Chorus\r\na\r\n\r\nVerse 1\rb") << QStringLiteral("de")
            << QStringLiteral("Refrain\na\n\nVers 1\nb");
        QTest::newRow("ru") << QStringLiteral("Chorus\nZeile") << QStringLiteral("ru") << QStringLiteral("Припев\nZeile");
        // A label needs at least one line below it; on its own it is treated as song text.
        QTest::newRow("Label ohne Koerper bleibt") << QStringLiteral("Refrain") << QStringLiteral("ru")
                                                   << QStringLiteral("Refrain");
        // Only the first line of a block can be its label, so the word "Chorus" further down is
        // left alone.
        QTest::newRow("Textzeile zuerst bleibt") << QStringLiteral("Gnade\nChorus") << QStringLiteral("ru")
                                                 << QStringLiteral("Gnade\nChorus");
        // The label is found although a blank line precedes it, and the whitespace around and
        // between the blocks is preserved exactly.
        QTest::newRow("Leerzeilen um den Block bleiben")
            << QStringLiteral(" \nVerse 2:\nb\n  \n\n\nc") << QStringLiteral("de")
            << QStringLiteral(" \nVers 2:\nb\n  \n\n\nc");
        // The same label gets two translations. The first block has nine Cyrillic letters against
        // the six Latin ones of "Chorus", so it is ru even if the label is counted; the second has
        // none and is de.
        QTest::newRow("gemischt je Block")
            << QStringLiteral("Chorus\nСлава Богу\n\nChorus\nGnade") << QStringLiteral("gemischt")
            << QStringLiteral("Припев\nСлава Богу\n\nRefrain\nGnade");
    }
    void liedtext()
    {
        QFETCH(QString, text);
        QFETCH(QString, sprache);
        QFETCH(QString, erwartet);
        QCOMPARE(LiedSprache::liedtextKorrigieren(text, sprache), erwartet);
    }
};

// The functions work on strings alone, so no GUI application is started.
QTEST_GUILESS_MAIN(TstLiedsprache)
#include "tst_liedsprache.moc"
