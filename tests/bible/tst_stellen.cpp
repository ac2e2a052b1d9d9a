/*
 * Tests both directions of handling Bible references: typed text is read into book, chapter and
 * verse numbers, and verse positions are written back as text. Small helpers build the inputs,
 * namely book lists from plain names, positions from a compact "3,16 3,17" notation and display
 * blocks from those positions. Where a slot has a partner ending in _data, Qt Test calls that one
 * first and then runs the test once per row. Expected texts and error messages are compared
 * character by character, so a changed dash or quotation mark fails a row. The tests share no
 * state and can run singly or in any order.
 */
#include "bible/buchnamen.h"
#include "bible/stellenangabe.h"
#include "bible/stellenleser.h"

#include <QTest>

namespace {

// The book number is the place in the list plus one, while the first value starts at 100 so that
// the two never coincide. Johannes at index 42 gets 142 and 43, and a result that took the wrong
// one would fail the comparison with 43.
QList<BuchInfo> buecherAus(const QStringList& namen)
{
    QList<BuchInfo> buecher;
    for (int i = 0; i < namen.size(); ++i)
        buecher.append({100 + i, i + 1, namen.at(i), i + 1});
    return buecher;
}

// The names go in from book 1 to 66 without a gap, because buecherAus() numbers by position. A
// skipped book would shift the number of each one after it.
QList<BuchInfo> standardBuecher(const QString& sprache)
{
    QStringList namen;
    for (int b = 1; b <= 66; ++b)
        namen.append(standardBuchname(b, sprache));
    return buecherAus(namen);
}

// "3,16 3,17 4,1" as positions.
QList<Stellenangabe::Stelle> stellen(const QString& text)
{
    QList<Stellenangabe::Stelle> liste;
    // Skipping empty parts makes an empty text give an empty list. Otherwise the one empty part
    // would have no second half, and at(1) below would be out of range.
    for (const QString& s : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList teile = s.split(QLatin1Char(','));
        // Each item needs its comma. "0,17" is valid and gives chapter 0, which block() passes on.
        liste.append({teile.at(0).toInt(), teile.at(1).toInt()});
    }
    return liste;
}

// A block of the given positions; chapter 0 leaves a verse to the block's.
VersAnzeige block(int kapitel, const QList<Stellenangabe::Stelle>& verse, bool zusammenhaengend)
{
    VersAnzeige b;
    b.werkKuerzel = QStringLiteral("LUT");
    b.buchname = QStringLiteral("Johannes");
    b.kapitel = kapitel;
    // The entry takes verse, text, chapter, whereas Stelle is filled with the chapter first. Both
    // numbers are int, so a swap would compile and only show in the results.
    for (const Stellenangabe::Stelle& s : verse)
        b.verse.append({s.vers, QStringLiteral("Text"), s.kapitel});
    b.zusammenhaengend = zusammenhaengend;
    return b;
}

// These messages repeat the reader's wording literally. Whoever rewords one there has to change it
// here as well.
const QString bitteEingeben = QStringLiteral("Bitte eine Stelle eingeben, z. B. „Joh 3,16“.");
const QString unverstaendlich =
    QStringLiteral("Die Stelle ist nicht verständlich. Beispiele: „Joh 3,16“, „Joh 3,16-18“, „Ps 23“.");
const QString kapitelUngueltig = QStringLiteral("Die Kapitelangabe ist ungültig.");
const QString bereichOhneVers = QStringLiteral("Ein Bereich beginnt mit einem Vers, z. B. „Ps 23,1-24,3“.");
const QString endeVorAnfang = QStringLiteral("Das Ende des Bereichs liegt vor seinem Anfang.");
const QString versUngueltig = QStringLiteral("Die Versangabe ist ungültig.");

// The name is the part of the input taken for the book, not a known book name: "Joh 3 16" is
// expected to complain about "Joh 3".
QString buchFehlt(const QString& buch)
{
    return QStringLiteral("Das Buch „%1“ gibt es in dieser Bibel nicht.").arg(buch);
}

} // namespace

// Qt Test finds the tests through the meta-object, so a test has to be a private slot. A plain
// member function would compile but not be run.
class TstStellen : public QObject
{
    Q_OBJECT

private slots:
    void lesen_data()
    {
        // An empty error text marks a row that must succeed. Book 0 means that no book was found.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<int>("buch");
        // An empty list means the numbers are not compared. Verse 0 stands for a whole chapter, so
        // "Ps 23" is 23, 0, 23, 0.
        QTest::addColumn<QList<int>>("zahlen");  // chapter, verse, to chapter, to verse

        const QList<int> keine;
        QTest::newRow("leer") << QString() << bitteEingeben << 0 << keine;
        QTest::newRow("blank") << QStringLiteral("   ") << bitteEingeben << 0 << keine;
        QTest::newRow("ohne Buchstaben") << QStringLiteral("3,16") << unverstaendlich << 0 << keine;
        QTest::newRow("ohne Zahl") << QStringLiteral("Joh") << unverstaendlich << 0 << keine;
        QTest::newRow("unbekanntes Buch") << QStringLiteral("Xyz 1") << buchFehlt(QStringLiteral("Xyz")) << 0 << keine;
        // Without a comma only the last number is split off as the chapter, so the 3 stays with
        // the name and no standard book begins with "Joh 3".
        QTest::newRow("Leerzeichen statt Komma")
            << QStringLiteral("Joh 3 16") << buchFehlt(QStringLiteral("Joh 3")) << 0 << keine;
        // The book is looked for before the numbers are checked.
        QTest::newRow("Buch vor Kapitel") << QStringLiteral("Xyz 0,1") << buchFehlt(QStringLiteral("Xyz")) << 0 << keine;
        // From here on the book has been recognised before the error occurs, so its number is
        // expected in the result although the reading fails.
        QTest::newRow("Kapitel 0") << QStringLiteral("Joh 0,1") << kapitelUngueltig << 43 << keine;
        // The number exceeds the int maximum of 2147483647. For a chapter that is an error, for a
        // verse it is not, see "Vers zu gross" below.
        QTest::newRow("Kapitel zu gross")
            << QStringLiteral("Joh 99999999999,1") << kapitelUngueltig << 43 << keine;
        QTest::newRow("Kapitelbereich 0") << QStringLiteral("Ps 0-3") << kapitelUngueltig << 19 << keine;
        QTest::newRow("Bereich ohne Anfangsvers") << QStringLiteral("Ps 23-24,3") << bereichOhneVers << 19 << keine;
        QTest::newRow("Kapitel rueckwaerts") << QStringLiteral("Ps 24-23") << endeVorAnfang << 19 << keine;
        QTest::newRow("Verse rueckwaerts") << QStringLiteral("Joh 3,18-16") << endeVorAnfang << 43 << keine;
        // Verse 0 lies before verse 5 of the same chapter, so the order is reported and not the
        // verse.
        QTest::newRow("Ende Vers 0 im selben Kapitel") << QStringLiteral("Ps 23,5-23,0") << endeVorAnfang << 19 << keine;
        QTest::newRow("Kapitelbereich rueckwaerts mit Versen")
            << QStringLiteral("Ps 24,1-23,5") << endeVorAnfang << 19 << keine;
        // Chapter 24 comes after 23, so the order is right this time and the end verse 0 itself is
        // the error.
        QTest::newRow("Endvers 0 im naechsten Kapitel") << QStringLiteral("Ps 23,1-24,0") << versUngueltig << 19 << keine;

        QTest::newRow("Blanks") << QStringLiteral("  Joh  3 , 16 ") << QString() << 43 << QList<int>{3, 16, 3, 16};
        QTest::newRow("Komma") << QStringLiteral("Joh 3,16") << QString() << 43 << QList<int>{3, 16, 3, 16};
        QTest::newRow("Doppelpunkt") << QStringLiteral("Joh 3:16") << QString() << 43 << QList<int>{3, 16, 3, 16};
        QTest::newRow("Punkt") << QStringLiteral("Joh 3.16") << QString() << 43 << QList<int>{3, 16, 3, 16};
        QTest::newRow("Halbgeviertstrich") << QStringLiteral("Joh 3,16–18") << QString() << 43
                                           << QList<int>{3, 16, 3, 18};
        QTest::newRow("Geviertstrich") << QStringLiteral("Joh 3,16 — 18") << QString() << 43
                                       << QList<int>{3, 16, 3, 18};
        QTest::newRow("ein Vers als Bereich") << QStringLiteral("Joh 3,16-16") << QString() << 43
                                              << QList<int>{3, 16, 3, 16};
        QTest::newRow("Kapitel") << QStringLiteral("Ps 23") << QString() << 19 << QList<int>{23, 0, 23, 0};
        // What follows the dash depends on the start. Here it has no verse, so 24 is a chapter; in
        // "Joh 3,16-18" the 18 is a verse.
        QTest::newRow("Kapitelbereich") << QStringLiteral("Ps 23-24") << QString() << 19 << QList<int>{23, 0, 24, 0};
        QTest::newRow("ueber Kapitel") << QStringLiteral("Ps 23,1-24,3") << QString() << 19
                                       << QList<int>{23, 1, 24, 3};
        // A verse number too large for an int ends as 0, which makes the reference the whole
        // chapter 3 instead of an error.
        QTest::newRow("Vers zu gross") << QStringLiteral("Joh 3,12345678901") << QString() << 43
                                       << QList<int>{3, 0, 3, 0};
        // The leading 1 belongs to the book name and only the last number is the chapter, so this
        // must not be read as chapter 1.
        QTest::newRow("Ziffer vor dem Buch") << QStringLiteral("1 Kor 13") << QString() << 46
                                             << QList<int>{13, 0, 13, 0};
        QTest::newRow("Kleinschreibung") << QStringLiteral("joh 1,1") << QString() << 43 << QList<int>{1, 1, 1, 1};
    }

    void lesen()
    {
        QFETCH(QString, text);
        QFETCH(QString, fehler);
        QFETCH(int, buch);
        QFETCH(QList<int>, zahlen);

        // An empty language gives the German names.
        const QList<BuchInfo> buecher = standardBuecher(QString());
        const Stellenleser::Ergebnis e = Stellenleser::lesen(text, buecher);
        QCOMPARE(e.fehler, fehler);
        // Validity and error text go together: a result is valid exactly when there is no message.
        QCOMPARE(e.gueltig, fehler.isEmpty());
        QCOMPARE(e.buchnummer, buch);
        // For book 0 the name is left unchecked, as standardBuchname() would answer with the
        // placeholder "Buch 0".
        if (buch > 0)
            QCOMPARE(e.buchname, standardBuchname(buch, QString()));
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        if (!zahlen.isEmpty())
            QCOMPARE((QList<int>{e.kapitel, e.vers, e.bisKapitel, e.bisVers}), zahlen);
    }

    void buchVorLeerzeichenZahl()
    {
        // "Joh 3 16" reads "Joh 3" as the book where a book name starts so.
        const QList<BuchInfo> buecher = buecherAus({QStringLiteral("Joh 3 Sonderbuch")});
        // The same text is an error in lesen(). Only the list of books differs, so the split into
        // "Joh 3" and 16 is the same in both cases.
        const Stellenleser::Ergebnis e = Stellenleser::lesen(QStringLiteral("Joh 3 16"), buecher);
        QVERIFY(e.gueltig);
        QCOMPARE(e.buchname, QStringLiteral("Joh 3 Sonderbuch"));
        QCOMPARE(e.kapitel, 16);
    }

    void buchFinden_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("teil");
        // This is the position in the list given, counted from 0, and not the book number. -1
        // means not found.
        QTest::addColumn<int>("index");

        const QStringList mose = {QStringLiteral("1. Mose"), QStringLiteral("2. Mose")};
        // As written, "2mo" begins neither name. Simplified, "2. Mose" becomes "2mose" and
        // matches.
        QTest::newRow("Abkuerzung ohne Punkt") << mose << QStringLiteral("2mo") << 1;
        // Only the beginning of a name counts. Both names contain "Mo", but after their number.
        QTest::newRow("Anfang fehlt") << mose << QStringLiteral("Mo") << -1;
        QTest::newRow("zweiter Durchgang") << mose << QStringLiteral("1Mo") << 0;
        QTest::newRow("erster Durchgang") << mose << QStringLiteral("2. mo") << 1;
        QTest::newRow("leer") << mose << QStringLiteral("  ") << -1;
        // Simplifying leaves nothing of this text, and an empty text begins any name. It must give
        // -1 and not the first book.
        QTest::newRow("nur Satzzeichen") << mose << QStringLiteral(". -") << -1;
        // "1 K" begins the later name as written; simplified it would also
        // begin the earlier one.
        QTest::newRow("erster vor zweitem Durchgang")
            << QStringList{QStringLiteral("1. Könige"), QStringLiteral("1 Korinther")} << QStringLiteral("1 K") << 1;
        // The ordinal ending is dropped, so "1-е Царств" becomes "1царств", which begins with
        // "1цар". The first name starts with the same 1 but goes on differently.
        QTest::newRow("russische Ordnungszahl")
            << QStringList{QStringLiteral("1-я Паралипоменон"), QStringLiteral("1-е Царств")} << QStringLiteral("1 Цар")
            << 1;
    }

    void buchFinden()
    {
        QFETCH(QStringList, namen);
        QFETCH(QString, teil);
        QFETCH(int, index);
        QCOMPARE(Stellenleser::buchFinden(teil, buecherAus(namen)), index);
    }

    void russischeBuecher()
    {
        const QList<BuchInfo> buecher = standardBuecher(QStringLiteral("ru"));
        const Stellenleser::Ergebnis e = Stellenleser::lesen(QStringLiteral("1 Кор 13"), buecher);
        QVERIFY(e.gueltig);
        QCOMPARE(e.buchname, QStringLiteral("1-е Коринфянам"));
        QCOMPARE(e.buchnummer, 46);
        QCOMPARE(e.kapitel, 13);
        // Simplifying removes blanks, punctuation and the Russian ordinal ending and turns letters
        // to lower case, so different spellings of one book meet.
        QCOMPARE(Stellenleser::vereinfacht(QStringLiteral("1-е Царств")), QStringLiteral("1царств"));
        QCOMPARE(Stellenleser::vereinfacht(QStringLiteral("1. Mose")), QStringLiteral("1mose"));
    }

    // A translation's book is found by the interface's name too (here the
    // German of the source texts), as the field's example writes it; the
    // result keeps the translation's own name.
    void buchNachOberflaechenname_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buch");
        QTest::addColumn<QString>("buchname");
        QTest::newRow("ganzer Name") << QStringLiteral("Johannes 3,16") << 43 << QStringLiteral("От Иоанна");
        QTest::newRow("gekürzt") << QStringLiteral("1 Kor 13") << 46 << QStringLiteral("1-е Коринфянам");
        QTest::newRow("eigener Name") << QStringLiteral("1 Ио 1") << 62 << QStringLiteral("1-е Иоанна");
        // The gospels as Russian readers write them, without "От".
        QTest::newRow("Evangelium ohne От") << QStringLiteral("Иоанна 3:16") << 43 << QStringLiteral("От Иоанна");
        QTest::newRow("Evangelium gekürzt") << QStringLiteral("Матф 5:3") << 40 << QStringLiteral("От Матфея");
        QTest::newRow("Evangelium mit От") << QStringLiteral("От Луки 2:1") << 42 << QStringLiteral("От Луки");
        // "Откровение" begins with the letters "От" as well, but as part of the word. Leaving out
        // the "От" of the gospels must not cut into it.
        QTest::newRow("Offenbarung bleibt") << QStringLiteral("Откр 1:1") << 66 << QStringLiteral("Откровение");
    }
    void buchNachOberflaechenname()
    {
        QFETCH(QString, text);
        QFETCH(int, buch);
        QFETCH(QString, buchname);
        const Stellenleser::Ergebnis e = Stellenleser::lesen(text, standardBuecher(QStringLiteral("ru")));
        // On failure the reader's own message is printed, which tells an unknown book from a bad
        // number.
        QVERIFY2(e.gueltig, qPrintable(e.fehler));
        QCOMPARE(e.buchnummer, buch);
        QCOMPARE(e.buchname, buchname);
    }

    void versBereich_data()
    {
        QTest::addColumn<QList<int>>("verse");
        QTest::addColumn<QString>("text");
        // A run continues only while the next verse is exactly one higher: 1, 2, 3 join, 5 stands
        // alone, 7 and 8 join.
        QTest::newRow("Laeufe") << QList<int>{1, 2, 3, 5, 7, 8} << QStringLiteral("1-3,5,7-8");
        QTest::newRow("zwei nebeneinander") << QList<int>{16, 17} << QStringLiteral("16-17");
        // The order given is kept. Verses are neither sorted nor, as the next row shows, freed of
        // duplicates.
        QTest::newRow("absteigend") << QList<int>{5, 3} << QStringLiteral("5,3");
        QTest::newRow("doppelt") << QList<int>{3, 3} << QStringLiteral("3,3");
        QTest::newRow("einer") << QList<int>{16} << QStringLiteral("16");
        QTest::newRow("leer") << QList<int>{} << QString();
    }

    void versBereich()
    {
        QFETCH(QList<int>, verse);
        QFETCH(QString, text);
        QCOMPARE(Stellenangabe::versBereich(verse), text);
    }

    void kapitelUndVerse_data()
    {
        QTest::addColumn<QString>("stellen");
        QTest::addColumn<bool>("zusammenhaengend");
        QTest::addColumn<QString>("text");
        // Within one chapter the flag changes nothing, and the gap at 19 stays visible even when
        // it is set.
        QTest::newRow("ein Kapitel, Flag") << QStringLiteral("3,16 3,17 3,18 3,20") << true << QStringLiteral("3,16-18,20");
        QTest::newRow("ein Kapitel") << QStringLiteral("3,16 3,17 3,18 3,20") << false << QStringLiteral("3,16-18,20");
        // With the flag only the first and last position are named. Without it 3,36 and 4,1 are
        // not taken as adjacent, so each chapter gets its own part.
        QTest::newRow("ueber Kapitel, Flag") << QStringLiteral("3,35 3,36 4,1 4,2") << true << QStringLiteral("3,35-4,2");
        QTest::newRow("ueber Kapitel") << QStringLiteral("3,35 3,36 4,1 4,2") << false
                                       << QStringLiteral("3,35-36; 4,1-2");
        QTest::newRow("Kapitelwechsel") << QStringLiteral("3,16 4,1 4,3") << false << QStringLiteral("3,16; 4,1,3");
        // Parts follow the given order. The second stretch of chapter 3 is not merged into the
        // first.
        QTest::newRow("Kapitel kehrt wieder") << QStringLiteral("3,1 4,1 3,2") << false
                                              << QStringLiteral("3,1; 4,1; 3,2");
        // The flag does not turn a descending pair into a range, which would read "3,18-16".
        QTest::newRow("absteigend") << QStringLiteral("3,18 3,16") << true << QStringLiteral("3,18,16");
        QTest::newRow("ein Vers") << QStringLiteral("3,16") << true << QStringLiteral("3,16");
        QTest::newRow("leer") << QString() << true << QString();
    }

    void kapitelUndVerse()
    {
        QFETCH(QString, stellen);
        QFETCH(bool, zusammenhaengend);
        QFETCH(QString, text);
        // The leading colons are needed because the fetched variable has the same name as the
        // helper and hides it.
        QCOMPARE(Stellenangabe::kapitelUndVerse(::stellen(stellen), zusammenhaengend), text);
    }

    // The interface language writes chapter and verse: English and Russian
    // with a colon, German (and a language not known here) with a comma;
    // runs, lists and chapter joins stay as they are.
    void schreibweiseDerSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("stellen");
        QTest::addColumn<bool>("zusammenhaengend");
        QTest::addColumn<QString>("text");
        // The marks of all verses in the block, joined by blanks. A mark carries the chapter only
        // where it differs from the verse before.
        QTest::addColumn<QString>("marken");
        const QString ueberKapitel = QStringLiteral("3,35 3,36 4,1 4,2");
        const QString runs = QStringLiteral("3,16 3,17 3,18 3,20");
        for (const char* sprache : {"en", "ru"}) {
            QTest::addRow("%s, ein Vers", sprache) << sprache << "3,16" << true << "3:16" << "16";
            QTest::addRow("%s, Läufe", sprache) << sprache << runs << false << "3:16-18,20" << "16 17 18 20";
            QTest::addRow("%s, über Kapitel, Flag", sprache) << sprache << ueberKapitel << true << "3:35-4:2"
                                                            << "35 36 4:1 2";
            QTest::addRow("%s, über Kapitel", sprache) << sprache << ueberKapitel << false << "3:35-36; 4:1-2"
                                                      << "35 36 4:1 2";
        }
        QTest::newRow("de, über Kapitel") << "de" << ueberKapitel << false << "3,35-36; 4,1-2" << "35 36 4,1 2";
        QTest::newRow("de, ein Vers") << "de" << "3,16" << true << "3,16" << "16";
        QTest::newRow("unbekannt") << "fr" << "3,16" << true << "3,16" << "16";
        QTest::newRow("leer") << "" << "3,16 3,17" << true << "3,16-17" << "16 17";
    }
    void schreibweiseDerSprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, stellen);
        QFETCH(bool, zusammenhaengend);
        QFETCH(QString, text);
        QFETCH(QString, marken);
        const Stellenangabe::Schreibweise weise = Stellenangabe::schreibweiseFuer(sprache);
        QCOMPARE(Stellenangabe::kapitelUndVerse(::stellen(stellen), zusammenhaengend, weise), text);
        // In each row the first position lies in chapter 3, the chapter of the block, so the block
        // must give the same text as the bare positions. The colons reach past the slot block() to
        // the helper.
        const VersAnzeige b = ::block(3, ::stellen(stellen), zusammenhaengend);
        QCOMPARE(Stellenangabe::fuerBlock(b, weise), text);
        QStringList gesehen;
        for (int i = 0; i < b.verse.size(); ++i)
            gesehen << Stellenangabe::versMarke(b, i, weise);
        QCOMPARE(gesehen.join(QLatin1Char(' ')), marken);
    }

    void block()
    {
        // A run from 3,36 into chapter 4 shows the chapter only where it changes.
        const VersAnzeige b = ::block(3, stellen(QStringLiteral("3,35 3,36 4,1 4,2")), true);
        QCOMPARE(Stellenangabe::fuerBlock(b), QStringLiteral("3,35-4,2"));
        QStringList marken;
        // The block has the indices 0 to 3. -1 and 4 lie just outside and are expected to give an
        // empty mark.
        for (int i = -1; i <= 4; ++i)
            marken.append(Stellenangabe::versMarke(b, i));
        QCOMPARE(marken, (QStringList{QString(), QStringLiteral("35"), QStringLiteral("36"), QStringLiteral("4,1"),
                                      QStringLiteral("2"), QString()}));

        // The same verses with only the flag cleared, so the changed text can come from nothing
        // else.
        VersAnzeige lueckenhaft = b;
        lueckenhaft.zusammenhaengend = false;
        QCOMPARE(Stellenangabe::fuerBlock(lueckenhaft), QStringLiteral("3,35-36; 4,1-2"));

        // Verses without a chapter of their own count in the block's; the
        // first verse never carries one.
        const VersAnzeige ohneKapitel = ::block(3, stellen(QStringLiteral("5,16 0,17 0,18")), false);
        QCOMPARE(Stellenangabe::fuerBlock(ohneKapitel), QStringLiteral("5,16; 3,17-18"));
        // The mark stays "16" although the verse is in chapter 5 and the block in 3. The next
        // verse falls back to the block's chapter, which is a change from 5 to 3 and is therefore
        // shown.
        QCOMPARE(Stellenangabe::versMarke(ohneKapitel, 0), QStringLiteral("16"));
        QCOMPARE(Stellenangabe::versMarke(ohneKapitel, 1), QStringLiteral("3,17"));
        QCOMPARE(Stellenangabe::kapitelVon(ohneKapitel, 0), 5);
        QCOMPARE(Stellenangabe::kapitelVon(ohneKapitel, 1), 3);
        // An index before the first or after the last verse gives the chapter of the block.
        QCOMPARE(Stellenangabe::kapitelVon(ohneKapitel, -1), 3);
        QCOMPARE(Stellenangabe::kapitelVon(ohneKapitel, 3), 3);

        const VersAnzeige einer = ::block(3, stellen(QStringLiteral("3,16")), true);
        QCOMPARE(Stellenangabe::fuerBlock(einer), QStringLiteral("3,16"));
        QCOMPARE(Stellenangabe::versMarke(einer, 0), QStringLiteral("16"));
        QCOMPARE(Stellenangabe::fuerBlock(::block(3, stellen(QStringLiteral("3,16 3,17")), false)),
                 QStringLiteral("3,16-17"));

        // A block without verses has no text and no marks, but its chapter can still be asked for.
        const VersAnzeige leer = ::block(3, {}, true);
        QCOMPARE(Stellenangabe::fuerBlock(leer), QString());
        QCOMPARE(Stellenangabe::versMarke(leer, 0), QString());
        QCOMPARE(Stellenangabe::kapitelVon(leer, 0), 3);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file must be included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstStellen)
#include "tst_stellen.moc"
