/*
 * Tests how the verse numbering of a translation is compared with and mapped to the standard one.
 * A translation is described by a Struktur, a list of book, chapter and verse count, and the
 * helpers derive cases by taking a standard or English book and altering a chapter. That list goes
 * through detection of the numbering, then through the mapping, which gives per book either verse
 * moves or a finding with locked chapters. Moves and locks are flattened into texts or numbers so
 * that whole lists can be compared. The last test takes the same path with structures read from
 * real Zefania files and is skipped where these are absent.
 */
#include "bible/buchnamen.h"
#include "bible/versifikation.h"
#include "support/sprachkatalog.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <limits>

// Lets a test table hold this type as a column and QFETCH read it back. The macro has to stand at
// global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Zaehlung)

namespace {

using Struktur = QList<Kapitelumfang>;

// For a number outside 1 to 66 the chapter count is 0, so the result is empty.
Struktur standardBuch(int buch)
{
    Struktur s;
    for (int k = 1; k <= Versifikation::standardKapitelanzahl(buch); ++k)
        s.append({buch, k, Versifikation::standardVersanzahl(buch, k)});
    return s;
}

// Chapters keep the order of the full structure. Tests below rely on that and address chapter 31
// as index 30.
Struktur englischesBuch(int buch)
{
    Struktur s;
    for (const Kapitelumfang& k : Versifikation::englischeStruktur()) {
        if (k.buch == buch)
            s.append(k);
    }
    return s;
}

// Works on a copy, so calls can be nested. It only changes a chapter that is present: a chapter
// number not in the list leaves the structure as it was, and new chapters have to be appended by
// the caller.
Struktur mit(Struktur s, int kapitel, int versanzahl)
{
    for (Kapitelumfang& k : s) {
        if (k.kapitel == kapitel)
            k.versanzahl = versanzahl;
    }
    return s;
}

// Removing the entry is how a translation lacking a chapter is described; a count of 0 would still
// be an entry.
Struktur ohne(Struktur s, int kapitel)
{
    s.removeIf([kapitel](const Kapitelumfang& k) { return k.kapitel == kapitel; });
    return s;
}

// A mapping also lists the verses that stay where they are. Of the 1533 entries for English
// Genesis only 33 pass this filter.
QList<Versabbildung> echteZuege(const QList<Buchabbildung>& ergebnis)
{
    QList<Versabbildung> zuege;
    for (const Buchabbildung& b : ergebnis) {
        for (const Versabbildung& v : b.verse) {
            if (v.vonKapitel != v.nachKapitel || v.vonVers != v.nachVers)
                zuege.append(v);
        }
    }
    return zuege;
}

// The book number is lost here, so tests with locks from several books check it separately.
QList<int> kapitelDer(const QList<Kapitelsperre>& sperren)
{
    QList<int> kapitel;
    for (const Kapitelsperre& s : sperren)
        kapitel.append(s.kapitel);
    return kapitel;
}

// "buch kapitel:vers>kapitel:vers" per real move, to compare whole lists.
QStringList zugtexte(const QList<Versabbildung>& zuege)
{
    QStringList texte;
    for (const Versabbildung& v : zuege)
        texte.append(QStringLiteral("%1 %2:%3>%4:%5").arg(v.buch).arg(v.vonKapitel).arg(v.vonVers).arg(v.nachKapitel).arg(v.nachVers));
    return texte;
}

// Builds the expected moves in the format of zugtexte(). The offset is added to the verse: 31, 55
// to 55, chapter 32, offset -54 gives "1 31:55>32:1".
QStringList spanne(int buch, int vonKapitel, int vonVers, int bisVers, int nachKapitel, int versatz)
{
    QStringList texte;
    for (int v = vonVers; v <= bisVers; ++v)
        texte.append(QStringLiteral("%1 %2:%3>%4:%5").arg(buch).arg(vonKapitel).arg(v).arg(nachKapitel).arg(v + versatz));
    return texte;
}

// The chapter structure of a Zefania file: per book and chapter the highest
// number of a verse that has text (notes inside a verse do not count).
Struktur zefaniaStruktur(const QString& pfad, QString* sprache)
{
    QFile datei(pfad);
    // A file that cannot be opened gives an empty structure, which the calling test treats as a
    // failure.
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&datei);
    // The map sorts by book and then chapter, so the structure comes out ascending whatever the
    // order in the file.
    QMap<std::pair<int, int>, int> hoechster;
    int buch = 0;
    int kapitel = 0;
    int vers = 0;
    int inVers = 0;
    // A counter instead of a flag, so that the end of an inner note does not end the outer one.
    int inNotiz = 0;
    bool hatText = false;
    // Points to the caller's string only between the start and end of a language element. If the
    // caller passes null it stays null and the language is ignored.
    QString* sprachziel = nullptr;
    // atEnd() also becomes true on a parse error, so reading stops there and what was collected up
    // to then is returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("BIBLEBOOK"))
                buch = xml.attributes().value(QLatin1String("bnumber")).toInt();
            else if (name == QLatin1String("CHAPTER"))
                kapitel = xml.attributes().value(QLatin1String("cnumber")).toInt();
            else if (name == QLatin1String("VERS")) {
                vers = xml.attributes().value(QLatin1String("vnumber")).toInt();
                inVers = 1;
                // Has to be cleared for each verse, or an empty verse would inherit the text of
                // the one before and raise the chapter's count.
                hatText = false;
            } else if (name == QLatin1String("NOTE") && inVers)
                ++inNotiz;
            else if (name == QLatin1String("language"))
                sprachziel = sprache;
        } else if (xml.isCharacters()) {
            // A verse may arrive in several pieces around its notes. One piece outside a note that
            // is more than blanks is enough.
            if (inVers && !inNotiz && !xml.text().trimmed().isEmpty())
                hatText = true;
            if (sprachziel)
                *sprachziel += xml.text().toString().trimmed();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("VERS")) {
                if (hatText) {
                    // A new key starts at 0. Taking the maximum gives the highest number and not
                    // the number of verses, so verses left out in between do not lower it. A
                    // chapter without any text gets no entry.
                    int& h = hoechster[{buch, kapitel}];
                    h = qMax(h, vers);
                }
                inVers = 0;
            } else if (name == QLatin1String("NOTE") && inNotiz) {
                --inNotiz;
            } else if (name == QLatin1String("language")) {
                // Closes the target again, so that text of later elements is not appended to the
                // language.
                sprachziel = nullptr;
            }
        }
    }
    Struktur s;
    for (auto it = hoechster.constBegin(); it != hoechster.constEnd(); ++it)
        s.append({it.key().first, it.key().second, it.value()});
    return s;
}

// The seven features in the order in which the detection reports them, which is not the order of
// the books. The text is compared literally, so the order matters.
const QString kjvBefund = QStringLiteral(
    "Joel hat 3 Kapitel statt 4, Maleachi hat ein 4. Kapitel, Psalm 3 hat 8 Verse statt 9, "
    "Apostelgeschichte 19 hat 41 Verse statt 40, 2. Korinther 13 hat 14 Verse statt 13, "
    "3. Johannes hat 14 Verse statt 15, Offenbarung 12 hat 17 Verse statt 18");

} // namespace

// The slots are independent of each other. Each builds its structures anew from the tables, so a
// single one can be run by name.
class TstVersifikation : public QObject
{
    Q_OBJECT

private slots:
    void standardTabelle()
    {
        // The two sums take in each entry of the table. A single wrong count changes the total,
        // which the spot checks further down could miss.
        int kapitel = 0;
        int verse = 0;
        for (int b = 1; b <= 66; ++b) {
            for (int k = 1; k <= Versifikation::standardKapitelanzahl(b); ++k) {
                ++kapitel;
                verse += Versifikation::standardVersanzahl(b, k);
            }
        }
        QCOMPARE(kapitel, 1189);
        QCOMPARE(verse, 31172);

        QCOMPARE(Versifikation::standardKapitelanzahl(19), 150);
        QCOMPARE(Versifikation::standardKapitelanzahl(29), 4);
        QCOMPARE(Versifikation::standardKapitelanzahl(39), 3);
        // Unknown books, chapter 0 and chapters past the end give 0 instead of failing. Loops up
        // to the chapter count, as in standardBuch(), depend on it.
        QCOMPARE(Versifikation::standardKapitelanzahl(0), 0);
        QCOMPARE(Versifikation::standardKapitelanzahl(67), 0);
        QCOMPARE(Versifikation::standardVersanzahl(19, 119), 176);
        QCOMPARE(Versifikation::standardVersanzahl(19, 3), 9);
        // The standard ends Malachi with chapter 3, so a fourth one is unknown to it.
        QCOMPARE(Versifikation::standardVersanzahl(39, 4), 0);
        QCOMPARE(Versifikation::standardVersanzahl(1, 0), 0);
        QCOMPARE(Versifikation::standardVersanzahl(1, 51), 0);
        QCOMPARE(Versifikation::standardVersanzahl(0, 1), 0);

        // An empty structure does not count as following the standard, although nothing in it
        // deviates.
        QVERIFY(!Versifikation::standardgezaehlt({}));
        QVERIFY(!Versifikation::standardgezaehlt({{19, 3, 8}}));
        QVERIFY(!Versifikation::standardgezaehlt({{1, 51, 10}}));
        // A single chapter with the right count is enough. Chapters the structure lacks do not
        // speak against it.
        QVERIFY(Versifikation::standardgezaehlt({{1, 1, 31}}));
    }

    void erkennen_data()
    {
        QTest::addColumn<Struktur>("struktur");
        QTest::addColumn<Zaehlung>("erwartet");
        QTest::addColumn<QString>("befund");

        const QString keins = QStringLiteral("kein Merkmal einer abweichenden Zählung gefunden");
        Struktur alles;
        for (int b = 1; b <= 66; ++b)
            alles += standardBuch(b);

        // The English structure keeps the standard's 9 verses for Psalm 3, so this feature has to
        // be set by hand to get all seven.
        Struktur alleMerkmale = Versifikation::englischeStruktur();
        for (Kapitelumfang& k : alleMerkmale) {
            if (k.buch == 19 && k.kapitel == 3)
                k.versanzahl = 8;
        }

        QTest::newRow("leer") << Struktur{} << Zaehlung::Standard << keins;
        QTest::newRow("standard") << alles << Zaehlung::Standard << keins;
        // The verse counts 1, 2, 3 are arbitrary. Only the number of chapters decides here.
        QTest::newRow("joel 1-3") << Struktur{{29, 1, 1}, {29, 2, 2}, {29, 3, 3}} << Zaehlung::Englisch
                                  << QStringLiteral("Joel hat 3 Kapitel statt 4");
        QTest::newRow("joel 1-4") << standardBuch(29) << Zaehlung::Standard << keins;
        // Two chapters are no sign of the English numbering. The book may simply be incomplete,
        // and only exactly three count.
        QTest::newRow("joel 1-2") << Struktur{{29, 1, 20}, {29, 2, 27}} << Zaehlung::Standard << keins;
        QTest::newRow("psalm 3") << Struktur{{19, 3, 8}} << Zaehlung::Englisch << QStringLiteral("Psalm 3 hat 8 Verse statt 9");
        QTest::newRow("alle sieben") << alleMerkmale << Zaehlung::Englisch << kjvBefund;
        // When a chapter appears twice the later entry wins: 8 then 9 is the standard, and the
        // next row with 9 then 8 is English.
        QTest::newRow("psalm 3 mit 8, dann 9") << Struktur{{19, 3, 8}, {19, 3, 9}} << Zaehlung::Standard << keins;
        QTest::newRow("psalm 3 mit 9, dann 8") << Struktur{{19, 3, 9}, {19, 3, 8}} << Zaehlung::Englisch
                                               << QStringLiteral("Psalm 3 hat 8 Verse statt 9");
    }

    void erkennen()
    {
        QFETCH(Struktur, struktur);
        QFETCH(Zaehlung, erwartet);
        QFETCH(QString, befund);
        QString text;
        QCOMPARE(Versifikation::erkennen(struktur, &text), erwartet);
        QCOMPARE(text, befund);
        // The finding is optional. Passing null must not change the result.
        QCOMPARE(Versifikation::erkennen(struktur, nullptr), erwartet);
    }

    void abbildenEnglisch_data()
    {
        QTest::addColumn<Struktur>("struktur");
        // The number of all mapped verses, including those that keep their place. The real moves
        // are in the next column.
        QTest::addColumn<int>("zuege");
        QTest::addColumn<QStringList>("echte");

        // English 31:55 becomes 32:1 and pushes chapter 32 back by one, up to 32:32 as 32:33. The
        // total agrees with the standard, as 55 + 32 and 54 + 33 are both 87.
        QTest::newRow("genesis") << englischesBuch(1) << 1533
                                 << (spanne(1, 31, 55, 55, 32, -54) + spanne(1, 32, 1, 32, 32, 1));
        // 2:28 to 2:32 become 3:1 to 3:5 and the whole third chapter becomes the fourth. The total
        // is 20 + 32 + 21 = 73.
        QTest::newRow("joel") << englischesBuch(29) << 73 << (spanne(29, 2, 28, 32, 3, -27) + spanne(29, 3, 1, 21, 4, 0));
        // Chapter 4 is appended to chapter 3: 4:1 becomes 3:19 and 4:6 becomes 3:24.
        QTest::newRow("maleachi") << englischesBuch(39) << 55 << spanne(39, 4, 1, 6, 3, 18);
        // The English count differs from the standard in chapter 19, yet no verse moves and the
        // book remains usable.
        QTest::newRow("apostelgeschichte") << englischesBuch(44) << 1007 << QStringList();
        // The last two verses trade places: 13:13 goes to 13:14 and 13:14 to 13:13. That 13:14
        // lies beyond the standard's 13 verses does not make the book unusable.
        QTest::newRow("2. korinther") << englischesBuch(47) << 257
                                      << (spanne(47, 13, 13, 13, 13, 1) + spanne(47, 13, 14, 14, 13, -1));
        QTest::newRow("3. johannes") << englischesBuch(64) << 14 << QStringList();
        QTest::newRow("offenbarung") << englischesBuch(66) << 404 << QStringList();
        QTest::newRow("standard-genesis") << standardBuch(1) << 1533 << QStringList();
        // Each psalm gets its own offset, here none, 1 and 2. Together they have 6 + 8 + 19 = 33
        // verses, and psalms absent from the structure do not matter.
        QTest::newRow("psalmen") << Struktur{{19, 1, 6}, {19, 3, 8}, {19, 51, 19}} << 33
                                 << (spanne(19, 3, 1, 8, 3, 1) + spanne(19, 51, 1, 19, 51, 2));
        // Without a verse 31:55 that move drops out and leaves one entry fewer. Chapter 32 still
        // shifts by one, so nothing is mapped to the standard's 32:1, and the book stays usable
        // all the same.
        QTest::newRow("genesis 31 mit 54") << mit(englischesBuch(1), 31, 54) << 1532 << spanne(1, 32, 1, 32, 32, 1);
    }

    void abbildenEnglisch()
    {
        QFETCH(Struktur, struktur);
        QFETCH(int, zuege);
        QFETCH(QStringList, echte);
        const QList<Buchabbildung> ergebnis = Versifikation::abbilden(struktur, Zaehlung::Englisch);
        QCOMPARE(ergebnis.size(), 1);
        const Buchabbildung& b = ergebnis.first();
        QCOMPARE(b.buch, struktur.first().buch);
        QVERIFY2(b.brauchbar, qPrintable(b.befund));
        QVERIFY(b.befund.isEmpty());
        QVERIFY(b.sperren.isEmpty());
        QCOMPARE(b.verse.size(), zuege);
        QCOMPARE(zugtexte(echteZuege(ergebnis)), echte);
        // Every verse of the translation once, in its own order.
        for (qsizetype i = 1; i < b.verse.size(); ++i) {
            const Versabbildung& a = b.verse.at(i - 1);
            const Versabbildung& n = b.verse.at(i);
            // Strictly ascending also rules out a verse listed twice. A missing one would show in
            // the count checked above.
            QVERIFY(std::pair(a.vonKapitel, a.vonVers) < std::pair(n.vonKapitel, n.vonVers));
        }
    }

    void abbildenScheitert_data()
    {
        QTest::addColumn<Struktur>("struktur");
        QTest::addColumn<Zaehlung>("zaehlung");
        QTest::addColumn<QString>("befund");
        QTest::addColumn<QList<int>>("gesperrt");

        // One or two verses fewer can be explained by the heading being counted, a difference of 9
        // - 5 = 4 cannot. The chapters on both sides are locked as well.
        QTest::newRow("psalm 3 mit 5")
            << mit(standardBuch(19), 3, 5) << Zaehlung::Englisch
            << QStringLiteral("Psalm 3 hat 5 Verse, der Standard 9 – der Unterschied von 4 ist keine Überschriftenfrage")
            << QList<int>{2, 3, 4};
        // The difference is standard minus translation, so a surplus verse gives -1. Psalm 1 has
        // no predecessor, which leaves only 1 and 2 to lock.
        QTest::newRow("psalm 1 mit 7")
            << mit(standardBuch(19), 1, 7) << Zaehlung::Englisch
            << QStringLiteral("Psalm 1 hat 7 Verse, der Standard 6 – der Unterschied von -1 ist keine Überschriftenfrage")
            << QList<int>{1, 2};
        // The chapter is appended because mit() cannot add one. Its neighbour 150 exists and is
        // locked with it.
        QTest::newRow("psalm 151") << (standardBuch(19) << Kapitelumfang{19, 151, 7}) << Zaehlung::Englisch
                                   << QStringLiteral("Psalm 151 gibt es im Standard nicht") << QList<int>{150, 151};
        // Ruth has no rule, so even one verse fewer in the English numbering cannot be mapped.
        QTest::newRow("rut ohne regel")
            << mit(standardBuch(8), 1, 21) << Zaehlung::Englisch
            << QStringLiteral("Kapitel 1 hat 21 Verse, der Standard 22 – für dieses Buch liegt keine geprüfte Zuordnung vor")
            << QList<int>{1, 2};
        // The rule moves only 31:55. Verse 56 keeps its place and so points past the 54 verses of
        // the standard. Chapters 31 and 32 differ in their counts, 30 and 33 are their neighbours.
        QTest::newRow("genesis 31 mit 56")
            << mit(englischesBuch(1), 31, 56) << Zaehlung::Englisch
            << QStringLiteral("Standardstelle 31,56 gibt es nicht (Kapitel hat 54 Verse) – das deutet auf eine fehlende Regel hin")
            << QList<int>{30, 31, 32, 33};
        // The shift by one takes verse 31 only to 32:32, so the standard's last verse 32:33 would
        // get nothing.
        QTest::newRow("genesis 32 mit 31")
            << mit(englischesBuch(1), 32, 31) << Zaehlung::Englisch
            << QStringLiteral("Standardkapitel 32 reicht nur bis Vers 32, hat aber 33 – die Zuordnung ist unvollständig")
            << QList<int>{30, 31, 32, 33};
        // No rule is applied under the standard numbering. The same structure that maps completely
        // as English is refused by its counts alone.
        QTest::newRow("standardzaehlung, englische genesis")
            << englischesBuch(1) << Zaehlung::Standard
            << QStringLiteral("Kapitel 31 hat 55 Verse, der Standard 54 – für dieses Buch liegt keine geprüfte Zuordnung vor")
            << QList<int>{30, 31, 32, 33};
        // A crafted count is refused before the verse-by-verse pass walks to it.
        QTest::newRow("genesis 31 mit groesster zahl")
            << mit(englischesBuch(1), 31, std::numeric_limits<int>::max()) << Zaehlung::Englisch
            << QStringLiteral("Kapitel 31 hat 2147483647 Verse – mehr, als eine Zuordnung prüfen kann")
            << QList<int>{30, 31, 32, 33};
        // Under the English numbering 8 verses would be shifted by one. Under the standard the
        // same count is a deviation.
        QTest::newRow("standardzaehlung, englischer psalm 3")
            << mit(standardBuch(19), 3, 8) << Zaehlung::Standard
            << QStringLiteral("Kapitel 3 hat 8 Verse, der Standard 9 – für dieses Buch liegt keine geprüfte Zuordnung vor")
            << QList<int>{2, 3, 4};
    }

    void abbildenScheitert()
    {
        QFETCH(Struktur, struktur);
        QFETCH(Zaehlung, zaehlung);
        QFETCH(QString, befund);
        QFETCH(QList<int>, gesperrt);
        const QList<Buchabbildung> ergebnis = Versifikation::abbilden(struktur, zaehlung);
        QCOMPARE(ergebnis.size(), 1);
        const Buchabbildung& b = ergebnis.first();
        QVERIFY(!b.brauchbar);
        QCOMPARE(b.befund, befund);
        // A book that fails delivers no moves at all, not even for the chapters before the
        // problem.
        QVERIFY(b.verse.isEmpty());
        QCOMPARE(kapitelDer(b.sperren), gesperrt);
        for (const Kapitelsperre& s : b.sperren) {
            QCOMPARE(s.buch, b.buch);
            // Each locked chapter carries a reason of its own, also the neighbours that are locked
            // only because of another chapter.
            QVERIFY(!s.befund.isEmpty());
        }
    }

    void abbildenMehrererBuecher()
    {
        // A lone deviating psalm: the psalms the translation lacks are locked too.
        QCOMPARE(Versifikation::abbilden({{19, 3, 5}}, Zaehlung::Englisch).first().sperren.size(), 150);
        // No books in the structure means no results, not 66 empty ones.
        QVERIFY(Versifikation::abbilden({}, Zaehlung::Englisch).isEmpty());
        // Books come out ascending, whatever the order of the structure.
        const QList<Buchabbildung> ergebnis =
            Versifikation::abbilden(englischesBuch(39) + mit(standardBuch(8), 1, 21) + standardBuch(1), Zaehlung::Standard);
        // Under the standard numbering Genesis passes, Ruth with 21 verses and the English Malachi
        // fail. One failing book does not keep the others from being mapped.
        QCOMPARE(ergebnis.size(), 3);
        QCOMPARE(ergebnis.at(0).buch, 1);
        QVERIFY(ergebnis.at(0).brauchbar);
        QCOMPARE(echteZuege({ergebnis.at(0)}).size(), 0);
        QCOMPARE(ergebnis.at(1).buch, 8);
        QVERIFY(!ergebnis.at(1).brauchbar);
        QCOMPARE(ergebnis.at(2).buch, 39);
        QVERIFY(!ergebnis.at(2).brauchbar);
    }

    void englischeRegelnUndStruktur()
    {
        QCOMPARE(Versifikation::englischeRegeln().size(), 30);
        QCOMPARE(Versifikation::buecherMitAbweichung().size(), 31);
        const QList<int> abweichend = Versifikation::buecherMitAbweichung();
        // The order is part of the promise, since the checks by index below would otherwise say
        // nothing.
        QVERIFY(std::is_sorted(abweichend.cbegin(), abweichend.cend()));
        QCOMPARE(abweichend.first(), 1);
        QCOMPARE(abweichend.at(7), 11);
        QVERIFY(abweichend.contains(19));
        QVERIFY(Versifikation::hatRegel(19));
        QVERIFY(Versifikation::hatRegel(29));
        QVERIFY(!Versifikation::hatRegel(8));

        auto zaehlen = [](const Struktur& s) {
            QList<int> n;
            for (const Kapitelumfang& k : s)
                n.append(k.versanzahl);
            return n;
        };
        // The counts add up to 73 for Joel and 55 for Malachi, the totals expected of the mapping
        // in abbildenEnglisch_data().
        QCOMPARE(zaehlen(englischesBuch(29)), (QList<int>{20, 32, 21}));
        QCOMPARE(zaehlen(englischesBuch(39)), (QList<int>{14, 17, 18, 6}));
        // The list starts at 0, so index 30 is chapter 31 and index 31 is chapter 32.
        QCOMPARE(englischesBuch(1).at(30).versanzahl, 55);
        QCOMPARE(englischesBuch(1).at(31).versanzahl, 32);
        QCOMPARE(zaehlen(englischesBuch(64)), QList<int>{14});
        QCOMPARE(englischesBuch(12).at(14).versanzahl, 38);
        QCOMPARE(englischesBuch(12).at(10).versanzahl, 21);
        // The English structure holds the standard counts for the psalms, which is why tests that
        // need a shorter psalm set it themselves.
        QCOMPARE(englischesBuch(19), standardBuch(19));
        QCOMPARE(englischesBuch(8), standardBuch(8));
        // Every rule maps its own expected structure without a lock.
        for (const Buchabbildung& b : Versifikation::abbilden(Versifikation::englischeStruktur(), Zaehlung::Englisch))
            QVERIFY2(b.brauchbar, qPrintable(QStringLiteral("%1: %2").arg(b.buch).arg(b.befund)));
    }

    void sperrkapitel_data()
    {
        QTest::addColumn<Struktur>("struktur");
        // Chapters of this book that are not to be locked.
        QTest::addColumn<QList<int>>("ausnahmen");
        QTest::addColumn<QList<int>>("gesperrt");
        // One text per locked chapter, in the same order as the column before.
        QTest::addColumn<QStringList>("befunde");

        // The placeholder takes the number of the locked neighbour, not that of the deviating
        // chapter.
        const QString nachbar = QStringLiteral("Kapitel %1 grenzt an ein Kapitel mit abweichender Verszählung");
        QTest::newRow("standard") << standardBuch(1) << QList<int>{} << QList<int>{} << QStringList{};
        QTest::newRow("englische genesis")
            << englischesBuch(1) << QList<int>{} << QList<int>{30, 31, 32, 33}
            << QStringList{nachbar.arg(30), QStringLiteral("Kapitel 31 hat 55 Verse, der Standard 54"),
                           QStringLiteral("Kapitel 32 hat 32 Verse, der Standard 33"), nachbar.arg(33)};
        // Neighbours are locked only because of a deviating chapter. Exempting 31 and 32 therefore
        // frees 30 and 33 too.
        QTest::newRow("genesis, 31 und 32 ausgenommen") << englischesBuch(1) << QList<int>{31, 32} << QList<int>{} << QStringList{};
        // Exempting a neighbour frees just that one. The deviating chapters and the other
        // neighbour remain.
        QTest::newRow("genesis, 30 ausgenommen")
            << englischesBuch(1) << QList<int>{30} << QList<int>{31, 32, 33}
            << QStringList{QStringLiteral("Kapitel 31 hat 55 Verse, der Standard 54"),
                           QStringLiteral("Kapitel 32 hat 32 Verse, der Standard 33"), nachbar.arg(33)};
        // Chapters 2 and 3 differ in their counts, 4 is missing, and chapter 1 is locked as a
        // neighbour. A chapter with a finding of its own shows that instead of the neighbour text.
        QTest::newRow("englischer joel")
            << englischesBuch(29) << QList<int>{} << QList<int>{1, 2, 3, 4}
            << QStringList{nachbar.arg(1), QStringLiteral("Kapitel 2 hat 32 Verse, der Standard 27"),
                           QStringLiteral("Kapitel 3 hat 21 Verse, der Standard 5"),
                           QStringLiteral("Kapitel 4 fehlt in dieser Übersetzung")};
        // Chapter 4 exists only in the translation, the reverse of Joel. Chapter 2 is locked as
        // the neighbour of 3.
        QTest::newRow("englischer maleachi")
            << englischesBuch(39) << QList<int>{} << QList<int>{2, 3, 4}
            << QStringList{nachbar.arg(2), QStringLiteral("Kapitel 3 hat 18 Verse, der Standard 24"),
                           QStringLiteral("Kapitel 4 gibt es in der Standardzählung nicht")};
        // A missing chapter alone is no deviation in numbering and locks nothing.
        QTest::newRow("rut ohne kapitel 3") << ohne(standardBuch(8), 3) << QList<int>{} << QList<int>{} << QStringList{};
        // As soon as another chapter deviates, the missing one counts too. Chapter 3 is then
        // locked together with its neighbour 4.
        QTest::newRow("rut ohne 3, kapitel 1 mit 21")
            << mit(ohne(standardBuch(8), 3), 1, 21) << QList<int>{} << QList<int>{1, 2, 3, 4}
            << QStringList{QStringLiteral("Kapitel 1 hat 21 Verse, der Standard 22"), nachbar.arg(2),
                           QStringLiteral("Kapitel 3 fehlt in dieser Übersetzung"), nachbar.arg(4)};
        // Chapter 1 has the right count and is locked only because a chapter unknown to the
        // standard follows it.
        QTest::newRow("obadja mit kapitel 2")
            << Struktur{{31, 1, 21}, {31, 2, 3}} << QList<int>{} << QList<int>{1, 2}
            << QStringList{nachbar.arg(1), QStringLiteral("Kapitel 2 gibt es in der Standardzählung nicht")};
        // A crafted chapter number is looked at, not walked up to.
        QTest::newRow("obadja mit kapitel 2147483647")
            << Struktur{{31, 1, 21}, {31, std::numeric_limits<int>::max(), 3}} << QList<int>{} << QList<int>{2147483647}
            << QStringList{QStringLiteral("Kapitel 2147483647 gibt es in der Standardzählung nicht")};
        // The standard knows no chapters for this book, so the first one is already one too many.
        QTest::newRow("buch 67") << Struktur{{67, 1, 5}} << QList<int>{} << QList<int>{1}
                                 << QStringList{QStringLiteral("Kapitel 1 gibt es in der Standardzählung nicht")};
    }

    void sperrkapitel()
    {
        QFETCH(Struktur, struktur);
        QFETCH(QList<int>, ausnahmen);
        QFETCH(QList<int>, gesperrt);
        QFETCH(QStringList, befunde);
        const QList<Kapitelsperre> sperren =
            Versifikation::sperrkapitel(struktur, QSet<int>(ausnahmen.cbegin(), ausnahmen.cend()));
        QCOMPARE(kapitelDer(sperren), gesperrt);
        QStringList texte;
        for (const Kapitelsperre& s : sperren) {
            // Locks carry the book of the structure, which in each row consists of a single book.
            QCOMPARE(s.buch, struktur.first().buch);
            texte.append(s.befund);
        }
        QCOMPARE(texte, befunde);
    }

    void sperrenOhneRegel()
    {
        // The exemptions are kept per book: chapter 30 is freed for Genesis only.
        QHash<int, QSet<int>> ausnahmen;
        ausnahmen.insert(1, {30});
        const QList<Kapitelsperre> sperren = Versifikation::sperrenOhneRegel(
            englischesBuch(39) + standardBuch(2) + englischesBuch(1), ausnahmen);
        // Genesis gives 31, 32, 33 and Malachi 2, 3, 4. Exodus follows the standard and adds
        // nothing.
        QCOMPARE(sperren.size(), 6);
        QCOMPARE(sperren.first().buch, 1);
        // The structure was passed as books 39, 2, 1, but the locks come out by ascending book.
        QCOMPARE(kapitelDer(sperren), (QList<int>{31, 32, 33, 2, 3, 4}));
        QCOMPARE(sperren.last().buch, 39);
    }

    void sperrlisteText()
    {
        QList<Kapitelsperre> sperren;
        for (int k : {30, 31, 32, 33})
            sperren.append({1, k, QString()});
        // Given out of order on purpose of the expected text "7–8, 21": chapters are sorted before
        // runs are formed, and two adjacent ones already make a run.
        for (int k : {21, 7, 8})
            sperren.append({2, k, QString()});
        const QString deutsch = QStringLiteral("1. Mose 30\u201333; 2. Mose 7\u20138, 21");
        QCOMPARE(Versifikation::sperrlisteText(sperren, QStringLiteral("GER")), deutsch);
        // The doubled list must give the same text, so duplicate locks are dropped. "GER" and "de"
        // both lead to the German names.
        QCOMPARE(Versifikation::sperrlisteText(sperren + sperren, QStringLiteral("de")), deutsch);
        QCOMPARE(Versifikation::sperrlisteText({}, QStringLiteral("de")), QString());
        QCOMPARE(Versifikation::sperrlisteText(sperren, QStringLiteral("RUS")),
                 QStringLiteral("Бытие 30\u201333; Исход 7\u20138, 21"));
    }

    // What the operator is told names the books in the interface language,
    // whatever language the translation's file gives.
    void sperrlisteInDerOberflaechensprache_data()
    {
        QTest::addColumn<QString>("sprache");
        // Runs of chapters are expected in the same form in each language; only the book names
        // differ.
        QTest::addColumn<QString>("liste");
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringLiteral("1. Mose 30\u201333; 1. Chronik 4\u20137, 11\u201313; Offenbarung 12; Buch 67 1");
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringLiteral("Genesis 30\u201333; 1 Chronicles 4\u20137, 11\u201313; Revelation 12; Book 67 1");
        QTest::newRow("ru") << QStringLiteral("ru")
                            << QStringLiteral("Бытие 30\u201333; 1 Паралипоменон 4\u20137, 11\u201313; Откровение 12; "
                                              "Книга 67 1");
    }
    void sperrlisteInDerOberflaechensprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, liste);
        Sprachkatalog katalog(sprache);
        QList<Kapitelsperre> sperren;
        for (int k : {30, 31, 32, 33})
            sperren.append({1, k, QString()});
        for (int k : {4, 5, 6, 7, 11, 12, 13})
            sperren.append({13, k, QString()});
        sperren.append({66, 12, QString()});
        // No name exists for book 67. The text falls back to the word for book with its number,
        // followed by chapter 1, which gives "Book 67 1" in English.
        sperren.append({67, 1, QString()});
        QCOMPARE(Versifikation::sperrlisteTextDerOberflaeche(sperren), liste);
        // The log keeps the names of the file's language.
        QCOMPARE(Versifikation::sperrlisteText(sperren.mid(0, 4), QStringLiteral("ENG")),
                 QStringLiteral("1. Mose 30\u201333"));
        // Every book has a name of its own in every language.
        QSet<QString> namen;
        // A set drops equal entries, so 66 remain only if no two books share a name.
        for (int buch = 1; buch <= 66; ++buch)
            namen.insert(buchnameDerOberflaeche(buch));
        QCOMPARE(namen.size(), 66);
    }

    void standardBuchname_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("name");

        QTest::newRow("leer") << 1 << QString() << QStringLiteral("1. Mose");
        QTest::newRow("de") << 19 << QStringLiteral("de") << QStringLiteral("Psalm");
        // Only German and Russian names are available here. Any other language, English included,
        // gives the German ones.
        QTest::newRow("en") << 66 << QStringLiteral("en") << QStringLiteral("Offenbarung");
        // Case, surrounding blanks and a region suffix must not matter, and the name of the
        // language is accepted as well as its codes.
        for (const char* ru : {"ru", " RU ", "rus", "ru-RU", "Russian", "рус", "Русский"})
            QTest::newRow(ru) << 1 << QString::fromUtf8(ru) << QStringLiteral("Бытие");
        QTest::newRow("ru 66") << 66 << QStringLiteral("ru") << QStringLiteral("Откровение");
        // This and the next two begin with "ru" but do not mean Russian, so comparing the first
        // two letters would not be enough.
        QTest::newRow("RUM") << 1 << QStringLiteral("RUM") << QStringLiteral("1. Mose");
        QTest::newRow("rumänisch") << 1 << QStringLiteral("rumänisch") << QStringLiteral("1. Mose");
        QTest::newRow("rue") << 1 << QStringLiteral("rue") << QStringLiteral("1. Mose");
        // Numbers outside 1 to 66 give the German placeholder with the number, for Russian as
        // well.
        for (int n : {0, 67, -1}) {
            QTest::addRow("%d de", n) << n << QStringLiteral("de") << QStringLiteral("Buch %1").arg(n);
            QTest::addRow("%d ru", n) << n << QStringLiteral("ru") << QStringLiteral("Buch %1").arg(n);
        }
    }

    void standardBuchname()
    {
        QFETCH(int, nummer);
        QFETCH(QString, sprache);
        QFETCH(QString, name);
        // The leading colons are needed because this slot has the name of the function under test
        // and hides it.
        QCOMPARE(::standardBuchname(nummer, sprache), name);
    }

    void buchnamenlisten()
    {
        QCOMPARE(buechernamenDeutsch().size(), 66);
        QCOMPARE(buechernamenRussisch().size(), 66);
        // The lists start at 0, so index 43 is book 44.
        QCOMPARE(buechernamenDeutsch().at(43), QStringLiteral("Apostelgeschichte"));
        QCOMPARE(buechernamenRussisch().at(43), QStringLiteral("Деяния"));
    }

    void echteDateien_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Zaehlung>("zaehlung");
        QTest::addColumn<QString>("befund");
        // The expected number of real moves. -1 marks the file for which the total is not
        // compared.
        QTest::addColumn<int>("anzahlEcht");
        QTest::addColumn<QList<int>>("gescheitert");
        QTest::addColumn<QString>("sperrliste");

        // For files with the standard numbering the test ends after the detection, so the last
        // three columns are not used.
        QTest::newRow("luther 1912") << "de-luther1912.xml" << Zaehlung::Standard
                                     << "kein Merkmal einer abweichenden Zählung gefunden" << 0 << QList<int>{} << QString();
        QTest::newRow("elberfelder 1905") << "de-elberfelder1905-notes.xml" << Zaehlung::Standard
                                          << "kein Merkmal einer abweichenden Zählung gefunden" << 0 << QList<int>{}
                                          << QString();
        // One feature out of seven is enough to be recognised as English.
        QTest::newRow("luther 1545") << "de-luther1545-strongs.xml" << Zaehlung::Englisch
                                     << "Offenbarung 12 hat 17 Verse statt 18" << 36 << QList<int>{} << QString();
        QTest::newRow("synodal") << "ru-synodal.xml" << Zaehlung::Englisch
                                 << "Maleachi hat ein 4. Kapitel, 3. Johannes hat 14 Verse statt 15, "
                                    "Offenbarung 12 hat 17 Verse statt 18"
                                 << -1 << QList<int>{6, 12, 14, 18, 20, 23, 27} << QString();
        // The three files are expected to agree in the findings, the number of moves and the one
        // book that fails.
        for (const char* datei : {"en-kjv-pce.xml", "ro-cornilescu.xml", "uk-version.xml"})
            QTest::newRow(datei) << datei << Zaehlung::Englisch << kjvBefund << 1847 << QList<int>{13}
                                 << QStringLiteral("1. Chronik 4\u20137, 11\u201313");
    }

    void echteDateien()
    {
        QFETCH(QString, datei);
        QFETCH(Zaehlung, zaehlung);
        QFETCH(QString, befund);
        QFETCH(int, anzahlEcht);
        QFETCH(QList<int>, gescheitert);
        QFETCH(QString, sperrliste);

        const QString ordner = qEnvironmentVariable("LUMENVIA_TESTDATEN");
        // The files lie in the subfolder "zefania" of the directory named by the environment
        // variable. If the variable or the file is missing the row is skipped, not failed.
        const QString pfad = QDir(ordner).filePath(QStringLiteral("zefania/") + datei);
        if (ordner.isEmpty() || !QFile::exists(pfad))
            QSKIP("Die Zefania-Testdateien fehlen.");
        QString sprache;
        const Struktur struktur = zefaniaStruktur(pfad, &sprache);
        QVERIFY(!struktur.isEmpty());

        QString text;
        QCOMPARE(Versifikation::erkennen(struktur, &text), zaehlung);
        QCOMPARE(text, befund);
        // With the standard numbering recognised there is nothing to map.
        if (zaehlung == Zaehlung::Standard)
            return;

        const QList<Buchabbildung> ergebnis = Versifikation::abbilden(struktur, zaehlung);
        // The indices used below rely on this: with 66 books in ascending order, book n is at n -
        // 1.
        QCOMPARE(ergebnis.size(), 66);
        QList<int> fehlgeschlagen;
        QList<Kapitelsperre> sperren;
        for (const Buchabbildung& b : ergebnis) {
            if (!b.brauchbar) {
                fehlgeschlagen.append(b.buch);
                sperren += b.sperren;
            }
        }
        QCOMPARE(fehlgeschlagen, gescheitert);
        const QList<Versabbildung> zuege = echteZuege(ergebnis);

        if (datei == QLatin1String("de-luther1545-strongs.xml")) {
            // The file has 36 moves in all, 1 Chronicles 12:5 to 12:40, each one verse further on.
            QCOMPARE(zugtexte(zuege), spanne(13, 12, 5, 40, 12, 1));
            QVERIFY(sperren.isEmpty());
        } else if (datei == QLatin1String("ru-synodal.xml")) {
            // Several books of this file fail, so only Malachi is compared move by move.
            QCOMPARE(ergebnis.at(38).buch, 39);
            QVERIFY(ergebnis.at(38).brauchbar);
            QCOMPARE(zugtexte(echteZuege({ergebnis.at(38)})), spanne(39, 4, 1, 6, 3, 18));
        } else {
            // Books that failed contribute no moves, so 1 Chronicles is not part of this total.
            QCOMPARE(zuege.size(), anzahlEcht);
            QSet<int> bewegt;
            int psalmen = 0;
            for (const Versabbildung& v : zuege) {
                bewegt.insert(v.buch);
                if (v.buch == 19)
                    ++psalmen;
            }
            // Counts the books in which at least one verse changes its place, not the books that
            // can be mapped.
            QCOMPARE(bewegt.size(), 27);
            QCOMPARE(psalmen, 989);
            // 2 Kings: English 11:21 opens chapter 12, chapter 15 ends at
            // verse 38 and leaves the standard's 15:39 empty.
            QVERIFY(ergebnis.at(11).brauchbar);
            const QList<Versabbildung> koenige = echteZuege({ergebnis.at(11)});
            // One verse comes over from chapter 11 and 21 in chapter 12 make room for it. 11:21
            // becomes 12:1, and 12:1 to 12:21 become 12:2 to 12:22.
            QCOMPARE(koenige.size(), 22);
            QCOMPARE(zugtexte(koenige), spanne(12, 11, 21, 21, 12, -20) + spanne(12, 12, 1, 21, 12, 1));
            // Index 12 is book 13. Here a verse keeps its number 6,67 while the standard's chapter
            // ends at 66, so the whole book is refused.
            QCOMPARE(ergebnis.at(12).befund,
                     QStringLiteral("Standardstelle 6,67 gibt es nicht (Kapitel hat 66 Verse) – das deutet auf eine "
                                    "fehlende Regel hin"));
            // The language "ENG" has no names of its own here, hence the expected list has the
            // German book name.
            QCOMPARE(Versifikation::sperrlisteText(sperren, QStringLiteral("ENG")), sperrliste);
        }
    }
};

// Starts the tests with a QCoreApplication and without a display. The moc file has to follow the
// class because its Q_OBJECT stands in this source file.
QTEST_GUILESS_MAIN(TstVersifikation)
#include "tst_versifikation.moc"
