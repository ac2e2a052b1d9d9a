/*
 * Checks how chosen Bible verses become display blocks, one per translation, and how single steps
 * and ranges follow the numbers a translation shows. One fixture with three differently numbered
 * translations is written before the first test and shared by the tests up to the last, which
 * imports real translation files into a database of its own and is skipped where they are absent.
 * Positions travel as book, chapter and verse; a chosen verse also carries its display numbers,
 * since stored and shown numbers can differ. Blocks are mostly compared as one-line strings that
 * hold label, book name, chapter, verses and a plus sign for the flag.
 */
#include "bible/bibelanzeige.h"
#include "bible/bibelimport.h"
#include "bible/stellenangabe.h"
#include "database/bibelbau.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "database/transaktion.h"
#include "zefaniatestmittel.h"
#include "support/geschrieben.h"

#include <QTest>

#include <algorithm>
#include <memory>

using BibelAnzeige::GewaehlterVers;
using BibelAnzeige::Stelle;

namespace {

// Put into the hint list before a call, so that a test can tell whether the call emptied or
// replaced the list or left it alone.
const QString alterHinweis = QStringLiteral("alter Hinweis");

// Three translations of the same passages:
// - LUT, the standard numbering: John 3,1-36, 4,1-3 and 6,1-2 (no chapter 5),
//   Psalm 3,1-9 and Malachi 3,1-24; Matthew 1 is locked there.
// - KJV, counted the English way and moved onto the standard: Psalm 3,2-9 is
//   shown as 3,1-8, Malachi 3,19-24 as 4,1-6; John 3,17 is missing.
// - RST, Russian: its Psalm 3 is locked, its Psalm 10,1-4 is shown as
//   9,22-25, and the standard John 3,18 stands at its 4,1.
struct Drei
{
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the three works below take t.db() in their initialisers.
    TestDatenbank t;
    Bibelbau lut{t.db(), QStringLiteral("Luther")};
    Bibelbau kjv{t.db(), QStringLiteral("King James"), QStringLiteral("ENG")};
    Bibelbau rst{t.db(), QStringLiteral("Synodal"), QStringLiteral("RUS")};

    // A constructor cannot return a result, so this flag carries it. It stays false when the
    // database does not open or the commit fails, and initTestCase checks it.
    bool bereit = false;

    Drei()
    {
        if (!t.offen())
            return;
        // The three works are filled inside one transaction, whose commit result decides bereit.
        Transaktion tx(t.db());
        lut.buch(43, QStringLiteral("Johannes"));
        // The arguments are book, chapter, first and last verse, so this writes John 3,1-36.
        lut.verse(43, 3, 1, 36);
        lut.verse(43, 4, 1, 3);
        lut.verse(43, 6, 1, 2);
        lut.verse(19, 3, 1, 9);
        lut.verse(39, 3, 1, 24);
        lut.verse(40, 1, 1, 3);
        // The lock is a record beside the verses, which stay stored. That is why
        // referenzNichtAbbildbar can still expect LUT's own text of Matthew 1.
        GESCHRIEBEN(t->sperrkapitelVermerken(lut.id, 40, 1, QStringLiteral("Test")));

        kjv.buch(43, QStringLiteral("John"));
        // John 3 is written in two pieces so that 3,17 has no record at all; a choice of 3,16-17
        // must then give a KJV block with 3,16 alone.
        kjv.verse(43, 3, 1, 16);
        kjv.verse(43, 3, 18, 36);
        kjv.verse(40, 1, 1, 3);
        // The stored number stays the standard one and the alternative is what is shown: stored
        // 3,2 becomes 3,1 and stored 3,9 becomes 3,8. Stored 3,1 is not written, so no two verses
        // share the shown number 3,1.
        for (int v = 2; v <= 9; ++v)
            GESCHRIEBEN(t->versAlternativeNummerierungSetzen(kjv.vers(19, 3, v), 3, v - 1));
        // Gives a step forward from the shown Psalm 3,8 somewhere to go, see
        // schreitenInAnzeigenummern.
        kjv.verse(19, 4, 1, 8);
        // Verses 1 to 18 keep their numbers; from 19 on they move to chapter 4, so 19 becomes 4,1
        // and 24 becomes 4,6.
        for (int v = 1; v <= 24; ++v) {
            const int id = kjv.vers(39, 3, v);
            if (v > 18)
                GESCHRIEBEN(t->versAlternativeNummerierungSetzen(id, 4, v - 18));
        }

        rst.buch(43, QStringLiteral("От Иоанна"));
        // The standard 3,18 is left out between these two pieces, so it can be found only through
        // the concordance entry below.
        rst.verse(43, 3, 1, 17);
        rst.verse(43, 3, 19, 36);
        // Stored at 4,1 but with the text that belongs to 3,18, so that a test can recognise the
        // verse by its standard place.
        rst.vers(43, 4, 1, rst.textVon(43, 3, 18));
        // After work and book come the standard chapter and verse, then those of this translation:
        // 3,18 leads to 4,1.
        GESCHRIEBEN(t->versKonkordanzEintragen(rst.id, 43, 3, 18, 4, 1));
        rst.verse(40, 1, 1, 3);
        rst.verse(19, 3, 1, 9);
        // The verses of this psalm exist, so when its block is missing the lock is the cause and
        // not a gap in the text.
        GESCHRIEBEN(t->sperrkapitelVermerken(rst.id, 19, 3, QStringLiteral("Test")));
        // Psalm 9 stops at 21, so the first verse of Psalm 10 continues it as 22 and the fourth as
        // 25, with no shown number used twice.
        rst.verse(19, 9, 1, 21);
        for (int v = 1; v <= 4; ++v)
            GESCHRIEBEN(t->versAlternativeNummerierungSetzen(rst.vers(19, 10, v), 9, 21 + v));
        bereit = tx.commit();

        // The probe gets only the file path, so it comes after the commit: a second SQLite
        // connection could neither see nor change the rows of an open write transaction.
        SqlSonde s(t.pfad());
        s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = 'LUT' WHERE id = %1").arg(lut.id));
        s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = 'KJV' WHERE id = %1").arg(kjv.id));
        s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = 'RST' WHERE id = %1").arg(rst.id));
    }

    Database& db() { return t.db(); }
};

// Verses of the reference work in its stored numbering, shown as stored.
QList<GewaehlterVers> gewaehlt(int buch, const QList<std::pair<int, int>>& stellen)
{
    QList<GewaehlterVers> verse;
    // The record takes the coordinate, then the display verse, then the display chapter: 3,16 in
    // book 43 becomes {{43, 3, 16}, 16, 3}. The last two are plain numbers, so swapping them would
    // still compile.
    for (const auto& [k, v] : stellen)
        verse.append({{buch, k, v}, v, k});
    return verse;
}

// Turns a position into a list that QCOMPARE can compare and print without any support from
// Stelle.
QList<int> stelle(const Stelle& s)
{
    return {s.buchnummer, s.kapitel, s.vers};
}

// Stored chapter,verse of each record.
QStringList gespeichert(const QList<GewaehlterVers>& verse)
{
    QStringList s;
    for (const GewaehlterVers& g : verse)
        s.append(QStringLiteral("%1,%2").arg(g.koordinate.kapitelnummer).arg(g.koordinate.versnummer));
    return s;
}

} // namespace

// QTest runs the private slots as tests in the order of their declaration. A slot whose name ends
// in _data fills the rows for the slot of the same name.
class TstBibelanzeige : public QObject
{
    Q_OBJECT

    // Read by every test; the few that add a translation leave the others'
    // lists alone.
    std::unique_ptr<Drei> fixture;

private slots:
    // When this check fails QTest runs none of the tests, so they do not meet a half-filled
    // fixture.
    void initTestCase()
    {
        fixture = std::make_unique<Drei>();
        QVERIFY(fixture->bereit);
    }

    void kuerzel()
    {
        Drei& d = *fixture;
        QCOMPARE(BibelAnzeige::kuerzelFuer(d.db(), d.kjv.id), QStringLiteral("KJV"));
        // Without an abbreviation the title takes its place, and an id without a work gives an
        // empty string. The added work stays in the shared database, but the later calls name
        // their works by id, so it does not show up in their results.
        Bibelbau ohne(d.db(), QStringLiteral("Ohne Kürzel"));
        QCOMPARE(BibelAnzeige::kuerzelFuer(d.db(), ohne.id), QStringLiteral("Ohne Kürzel"));
        QCOMPARE(BibelAnzeige::kuerzelFuer(d.db(), 999), QString());
    }

    void bloeckeInListenreihenfolge()
    {
        Drei& d = *fixture;
        // Holds only Genesis 1, so for verses of John it yields no block, though it stands second
        // in the list of works.
        Bibelbau leer(d.db(), QStringLiteral("Leer"));
        leer.verse(1, 1, 1, 3);
        QList<QString> hinweise{alterHinweis};
        const QList<VersAnzeige> ergebnis =
            BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.rst.id, leer.id, d.lut.id, d.kjv.id}, 43, QStringLiteral("Joh."),
                                    gewaehlt(43, {{3, 16}, {3, 17}}), true, &hinweise);
        // The reference block keeps the caller's book name and flag; KJV lacks
        // 3,17 and loses the flag; a work without any of the verses has none.
        QCOMPARE(bloecke(ergebnis), (QStringList{QStringLiteral("RST От Иоанна 3: 3:16 3:17 +"),
                                                    QStringLiteral("LUT Joh. 3: 3:16 3:17 +"),
                                                    QStringLiteral("KJV John 3: 3:16")}));
        // Blocks follow the order of the ids, but the work without verses takes no place: index 1
        // is LUT and index 2 KJV, not their positions in the id list.
        QCOMPARE(ergebnis.at(1).verse.at(1).text, d.lut.textVon(43, 3, 17));
        QCOMPARE(ergebnis.at(2).verse.at(0).text, d.kjv.textVon(43, 3, 16));
        // The call empties the hint list even when it has nothing to report.
        QVERIFY(hinweise.isEmpty());

        // The hint list may be left out with a null pointer. Without the caller's flag even the
        // complete LUT block has no plus sign.
        const QList<VersAnzeige> ohneFlag =
            BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.lut.id, d.kjv.id}, 43, QStringLiteral("Joh."),
                                    gewaehlt(43, {{3, 16}, {3, 17}}), false, nullptr);
        QCOMPARE(bloecke(ohneFlag),
                 (QStringList{QStringLiteral("LUT Joh. 3: 3:16 3:17"), QStringLiteral("KJV John 3: 3:16")}));
    }

    // Without works or without verses the result is empty and the hint list keeps its old entry,
    // unlike a call that has something to look up.
    void leereEingaben()
    {
        Drei& d = *fixture;
        QList<QString> hinweise{alterHinweis};
        QVERIFY(BibelAnzeige::ermitteln(d.db(), d.lut.id, {}, 43, QString(), gewaehlt(43, {{3, 16}}), true, &hinweise)
                    .isEmpty());
        QVERIFY(BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.lut.id}, 43, QString(), {}, true, &hinweise).isEmpty());
        QCOMPARE(hinweise, QList<QString>{alterHinweis});
    }

    void umleitungUndAnzeigenummern()
    {
        Drei& d = *fixture;
        // RST keeps the standard 3,18 at its 4,1 and shows it there.
        const QList<VersAnzeige> ergebnis = BibelAnzeige::ermitteln(
            d.db(), d.lut.id, {d.lut.id, d.rst.id}, 43, QStringLiteral("Joh."), gewaehlt(43, {{3, 18}}), true, nullptr);
        QCOMPARE(bloecke(ergebnis),
                 (QStringList{QStringLiteral("LUT Joh. 3: 3:18 +"), QStringLiteral("RST От Иоанна 4: 4:1 +")}));
        // Text of the standard 3,18 although the block reads 4:1, which proves the way through the
        // concordance entry.
        QCOMPARE(ergebnis.at(1).verse.first().text, d.rst.textVon(43, 3, 18));

        // KJV shows the standard Psalm 3,2-3 as its 3,1-2.
        const QList<VersAnzeige> psalm = BibelAnzeige::ermitteln(
            d.db(), d.lut.id, {d.lut.id, d.kjv.id}, 19, QStringLiteral("Ps"), gewaehlt(19, {{3, 2}, {3, 3}}), true, nullptr);
        QCOMPARE(bloecke(psalm),
                 (QStringList{QStringLiteral("LUT Ps 3: 3:2 3:3 +"), QStringLiteral("KJV King James Buch 19 3: 3:1 3:2 +")}));
        QCOMPARE(psalm.at(1).verse.first().text, d.kjv.textVon(19, 3, 2));
    }

    void referenzwerk()
    {
        Drei& d = *fixture;
        // Below 0: the first listed work is the reference and is read as
        // stored, shown with the caller's display numbers.
        const QList<GewaehlterVers> kjvVers{{{19, 3, 2}, 1, 3}};
        // Stored 3,2 comes in with display verse 1 in display chapter 3, so KJV shows 3:1. LUT is
        // found through the stored coordinate and shows its own 3:2.
        QCOMPARE(bloecke(BibelAnzeige::ermitteln(d.db(), -1, {d.kjv.id, d.lut.id}, 19, QStringLiteral("Psalms"),
                                                     kjvVers, true, nullptr)),
                 (QStringList{QStringLiteral("KJV Psalms 3: 3:1 +"), QStringLiteral("LUT Luther Buch 19 3: 3:2 +")}));

        // A reference not in the list: every listed work goes through the
        // standard numbering, none gets the caller's book name.
        QCOMPARE(bloecke(BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.kjv.id, d.rst.id}, 43, QStringLiteral("Joh."),
                                                     gewaehlt(43, {{3, 18}}), true, nullptr)),
                 (QStringList{QStringLiteral("KJV John 3: 3:18 +"), QStringLiteral("RST От Иоанна 4: 4:1 +")}));
    }

    void gesperrteUebersetzung()
    {
        Drei& d = *fixture;
        QList<QString> hinweise{alterHinweis};
        const QList<VersAnzeige> ergebnis =
            BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.lut.id, d.rst.id, d.kjv.id}, 19, QStringLiteral("Ps"),
                                    gewaehlt(19, {{3, 2}, {3, 3}, {3, 4}}), true, &hinweise);
        QCOMPARE(bloecke(ergebnis), (QStringList{QStringLiteral("LUT Ps 3: 3:2 3:3 3:4 +"),
                                                    QStringLiteral("KJV King James Buch 19 3: 3:1 3:2 3:3 +")}));
        // Three locked verses still name the translation once, and the old hint is gone.
        QCOMPARE(hinweise, QList<QString>{QStringLiteral("RST")});
    }

    void referenzNichtAbbildbar()
    {
        Drei& d = *fixture;
        // Matthew 1 is locked in LUT: its own text shows, no other work's.
        QList<QString> hinweise{alterHinweis};
        QCOMPARE(bloecke(BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.lut.id, d.rst.id, d.kjv.id}, 40,
                                                     QStringLiteral("Mt"), gewaehlt(40, {{1, 2}}), true, &hinweise)),
                 QStringList{QStringLiteral("LUT Mt 1: 1:2 +")});
        // An entry that starts with U+0001 names the reference work whose verse could not be
        // mapped to the others; an entry without it names a locked translation.
        QCOMPARE(hinweise, QList<QString>{QChar(0x0001) + QStringLiteral("LUT")});

        // The marker comes first, before the locked works.
        QCOMPARE(bloecke(BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.lut.id, d.rst.id, d.kjv.id}, 19,
                                                     QStringLiteral("Ps"), gewaehlt(19, {{3, 2}}) + gewaehlt(40, {{1, 1}}),
                                                     true, &hinweise)),
                 (QStringList{QStringLiteral("LUT Ps 3: 3:2 1:1 +"), QStringLiteral("KJV King James Buch 19 3: 3:1")}));
        // Psalm 3,2 can be mapped, so KJV keeps a block and RST is named for its locked psalm.
        // Matthew 1,1 cannot, so it stands in LUT's block only.
        QCOMPARE(hinweise, (QList<QString>{QChar(0x0001) + QStringLiteral("LUT"), QStringLiteral("RST")}));

        // Alone, the reference work needs no mapping and names nothing.
        hinweise = {alterHinweis};
        QCOMPARE(BibelAnzeige::ermitteln(d.db(), d.lut.id, {d.lut.id}, 40, QStringLiteral("Mt"), gewaehlt(40, {{1, 2}}),
                                         true, &hinweise)
                     .size(),
                 1);
        QVERIFY(hinweise.isEmpty());
    }

    void schreiten_data()
    {
        QTest::addColumn<bool>("vorwaerts");
        QTest::addColumn<QList<int>>("von");
        QTest::addColumn<bool>("uebergreifend");
        QTest::addColumn<QList<int>>("nach");

        // Three zeros stand both for an empty starting position and for a step that leads nowhere.
        const QList<int> leer{0, 0, 0};
        QTest::newRow("im Kapitel") << true << QList<int>{43, 3, 16} << false << QList<int>{43, 3, 17};
        QTest::newRow("Kapitelende") << true << QList<int>{43, 3, 36} << false << leer;
        QTest::newRow("ins naechste Kapitel") << true << QList<int>{43, 3, 36} << true << QList<int>{43, 4, 1};
        // LUT has no chapter 5, so the step from the last verse of chapter 4 lands on 6,1.
        QTest::newRow("ueber die Luecke") << true << QList<int>{43, 4, 3} << true << QList<int>{43, 6, 1};
        QTest::newRow("Buchende") << true << QList<int>{43, 6, 2} << true << leer;
        // John 3 ends at 36. A start that does not exist is not moved to the nearest verse; the
        // step gives nothing.
        QTest::newRow("unbekannter Vers") << true << QList<int>{43, 3, 40} << true << leer;
        QTest::newRow("leere Stelle") << true << leer << true << leer;
        QTest::newRow("zurueck im Kapitel") << false << QList<int>{43, 3, 17} << false << QList<int>{43, 3, 16};
        QTest::newRow("Buchanfang") << false << QList<int>{43, 3, 1} << true << leer;
        QTest::newRow("Kapitelanfang") << false << QList<int>{43, 4, 1} << false << leer;
        QTest::newRow("ins vorige Kapitel") << false << QList<int>{43, 4, 1} << true << QList<int>{43, 3, 36};
        QTest::newRow("zurueck ueber die Luecke") << false << QList<int>{43, 6, 1} << true << QList<int>{43, 4, 3};
    }

    void schreiten()
    {
        QFETCH(bool, vorwaerts);
        QFETCH(QList<int>, von);
        QFETCH(bool, uebergreifend);
        QFETCH(QList<int>, nach);
        Drei& d = *fixture;
        const Stelle s{von.at(0), von.at(1), von.at(2)};
        const Stelle ziel = vorwaerts ? BibelAnzeige::naechsterVers(d.db(), d.lut.id, s, uebergreifend)
                                      : BibelAnzeige::vorigerVers(d.db(), d.lut.id, s, uebergreifend);
        QCOMPARE(stelle(ziel), nach);
    }

    void schreitenInAnzeigenummern()
    {
        Drei& d = *fixture;
        // Malachi 3 is stored with 24 verses, yet the chapter ends at 18 for a step, because the
        // shown numbers count.
        QCOMPARE(stelle(BibelAnzeige::naechsterVers(d.db(), d.kjv.id, {39, 3, 18}, false)), (QList<int>{0, 0, 0}));
        QCOMPARE(stelle(BibelAnzeige::naechsterVers(d.db(), d.kjv.id, {39, 3, 18}, true)), (QList<int>{39, 4, 1}));
        QCOMPARE(stelle(BibelAnzeige::vorigerVers(d.db(), d.kjv.id, {39, 4, 1}, true)), (QList<int>{39, 3, 18}));
        // The shown 3,8 is the stored 3,9 and closes the psalm. A search for a stored 3,8 would
        // find a following verse in the same chapter.
        QCOMPARE(stelle(BibelAnzeige::naechsterVers(d.db(), d.kjv.id, {19, 3, 8}, true)), (QList<int>{19, 4, 1}));
        // Shown 9,22 is stored as 10,1, but both verses are shown in chapter 9, so the step back
        // works without leave to cross chapters.
        QCOMPARE(stelle(BibelAnzeige::vorigerVers(d.db(), d.rst.id, {19, 9, 22}, false)), (QList<int>{19, 9, 21}));
    }

    void verseVonBis_data()
    {
        QTest::addColumn<QString>("werk");
        QTest::addColumn<QList<int>>("von");
        QTest::addColumn<QList<int>>("bis");
        // Each verse as stored chapter,verse=display chapter,verse.
        QTest::addColumn<QStringList>("verse");

        QTest::newRow("drei") << "LUT" << QList<int>{43, 3, 16} << QList<int>{43, 3, 18}
                              << QStringList{"3,16=3,16", "3,17=3,17", "3,18=3,18"};
        QTest::newRow("einer") << "LUT" << QList<int>{43, 3, 16} << QList<int>{43, 3, 16} << QStringList{"3,16=3,16"};
        // An end before the beginning gives an empty list; the ends are not swapped.
        QTest::newRow("rueckwaerts") << "LUT" << QList<int>{43, 3, 18} << QList<int>{43, 3, 16} << QStringList{};
        QTest::newRow("ueber Kapitel") << "LUT" << QList<int>{43, 3, 36} << QList<int>{43, 4, 2}
                                       << QStringList{"3,36=3,36", "4,1=4,1", "4,2=4,2"};
        QTest::newRow("Kapitel rueckwaerts") << "LUT" << QList<int>{43, 4, 1} << QList<int>{43, 3, 2} << QStringList{};
        QTest::newRow("zwei Buecher") << "LUT" << QList<int>{43, 3, 36} << QList<int>{44, 1, 2} << QStringList{};
        // The end 6,2 exists, but a beginning that does not exist empties the whole range instead
        // of shortening it.
        QTest::newRow("fehlendes Kapitel") << "LUT" << QList<int>{43, 5, 1} << QList<int>{43, 6, 2} << QStringList{};
        QTest::newRow("Vers 0") << "LUT" << QList<int>{43, 3, 0} << QList<int>{43, 3, 2} << QStringList{};
        // The ends are given in shown numbers while the records keep the stored ones: 3,17 to 4,2
        // is stored as 3,17 to 3,20.
        QTest::newRow("Maleachi englisch") << "KJV" << QList<int>{39, 3, 17} << QList<int>{39, 4, 2}
                                           << QStringList{"3,17=3,17", "3,18=3,18", "3,19=4,1", "3,20=4,2"};
        // The same across two stored chapters: the shown 9,20-23 takes its last two verses from
        // the stored Psalm 10.
        QTest::newRow("Psalm 9 russisch") << "RST" << QList<int>{19, 9, 20} << QList<int>{19, 9, 23}
                                          << QStringList{"9,20=9,20", "9,21=9,21", "10,1=9,22", "10,2=9,23"};
    }

    void verseVonBis()
    {
        QFETCH(QString, werk);
        QFETCH(QList<int>, von);
        QFETCH(QList<int>, bis);
        QFETCH(QStringList, verse);
        Drei& d = *fixture;
        // Any name other than KJV and RST means LUT.
        const int id = werk == QLatin1String("KJV") ? d.kjv.id : werk == QLatin1String("RST") ? d.rst.id : d.lut.id;
        QStringList ist;
        for (const GewaehlterVers& g :
             BibelAnzeige::verseVonBis(d.db(), id, {von.at(0), von.at(1), von.at(2)}, {bis.at(0), bis.at(1), bis.at(2)})) {
            QCOMPARE(g.koordinate.buchnummer, von.at(0));
            ist.append(QStringLiteral("%1,%2=%3,%4")
                           .arg(g.koordinate.kapitelnummer)
                           .arg(g.koordinate.versnummer)
                           .arg(g.anzeigeKapitelnummer)
                           .arg(g.anzeigeVersnummer));
        }
        QCOMPARE(ist, verse);
    }

    void bereichAlsBloecke()
    {
        // A passage chosen in the English numbering, shown beside the
        // standard one: each block in its own numbering, one reference each.
        Drei& d = *fixture;
        const QList<GewaehlterVers> verse = BibelAnzeige::verseVonBis(d.db(), d.kjv.id, {39, 3, 17}, {39, 4, 2});
        const QList<VersAnzeige> ergebnis = BibelAnzeige::ermitteln(d.db(), d.kjv.id, {d.kjv.id, d.lut.id}, 39,
                                                                   QStringLiteral("Malachi"), verse, true, nullptr);
        QCOMPARE(ergebnis.size(), 2);
        QCOMPARE(Stellenangabe::fuerBlock(ergebnis.at(0)), QStringLiteral("3,17-4,2"));
        // The index counts verses from 0: the third is stored as 3,19 and is the first of the
        // shown chapter 4, so its mark names the chapter.
        QCOMPARE(Stellenangabe::versMarke(ergebnis.at(0), 2), QStringLiteral("4,1"));
        // LUT has no alternative numbers here, so the same four verses stay within one chapter.
        QCOMPARE(Stellenangabe::fuerBlock(ergebnis.at(1)), QStringLiteral("3,17-20"));
        QCOMPARE(ergebnis.at(1).verse.at(2).text, d.lut.textVon(39, 3, 19));
    }

    void echteDateien()
    {
        // The three translations as the program's own import leaves them,
        // with their locks and display numbers.
        const QString luther = zefaniatest::echteDatei(QStringLiteral("de-luther1912.xml"));
        const QString kingJames = zefaniatest::echteDatei(QStringLiteral("en-kjv-pce.xml"));
        const QString synodal = zefaniatest::echteDatei(QStringLiteral("ru-synodal.xml"));
        if (luther.isEmpty() || kingJames.isEmpty() || synodal.isEmpty())
            QSKIP("Die Zefania-Testdateien fehlen.");
        TestDatenbank t;
        QVERIFY(t.offen());
        // Has a name so that it lives to the end of the test; an unnamed temporary would be gone
        // before the first import.
        const zefaniatest::Meldungsfaenger stumm;
        const int lut = bibelImportieren(t.db(), luther).werkId;
        const int kjv = bibelImportieren(t.db(), kingJames).werkId;
        const BibelImportErgebnis rstImport = bibelImportieren(t.db(), synodal);
        const int rst = rstImport.werkId;
        QVERIFY(lut >= 0 && kjv >= 0 && rst >= 0);
        // Makes sure the import did lock Joshua 23; otherwise a block missing below would prove
        // nothing about locks.
        const bool josuaGesperrt = std::any_of(rstImport.sperren.cbegin(), rstImport.sperren.cend(),
                                               [](const Kapitelsperre& s) { return s.buch == 6 && s.kapitel == 23; });
        QVERIFY(josuaGesperrt);

        // Joshua 23 is locked in the Synodal: no block, its label named once.
        QList<QString> hinweise{alterHinweis};
        const QList<GewaehlterVers> josua = BibelAnzeige::verseVonBis(t.db(), lut, {6, 23, 1}, {6, 23, 1});
        QCOMPARE(gespeichert(josua), QStringList{QStringLiteral("23,1")});
        QList<VersAnzeige> ergebnis =
            BibelAnzeige::ermitteln(t.db(), lut, {lut, rst}, 6, QStringLiteral("Josua"), josua, true, &hinweise);
        QCOMPARE(ergebnis.size(), 1);
        QCOMPARE(ergebnis.at(0).werkKuerzel, BibelAnzeige::kuerzelFuer(t.db(), lut));
        QCOMPARE(hinweise, QList<QString>{BibelAnzeige::kuerzelFuer(t.db(), rst)});

        // The title of Psalm 3 is the standard verse 2 and the English verse 1.
        const QList<GewaehlterVers> psalm = BibelAnzeige::verseVonBis(t.db(), lut, {19, 3, 2}, {19, 3, 2});
        ergebnis = BibelAnzeige::ermitteln(t.db(), lut, {lut, kjv}, 19, QStringLiteral("Psalm"), psalm, true, &hinweise);
        QCOMPARE(ergebnis.size(), 2);
        // Refers into ergebnis, so that list must not be assigned again while englisch is in use.
        const VersAnzeige& englisch = ergebnis.at(1);
        QCOMPARE(englisch.werkKuerzel, BibelAnzeige::kuerzelFuer(t.db(), kjv));
        QCOMPARE(englisch.verse.size(), 1);
        QCOMPARE(englisch.kapitel, 3);
        // Stored as 3,2 and shown as 1, this time with the numbers the import worked out itself.
        QCOMPARE(englisch.verse.at(0).vers, 1);
        QCOMPARE(Stellenangabe::fuerBlock(englisch), QStringLiteral("3,1"));
        QVERIFY2(englisch.verse.at(0).text.startsWith(QStringLiteral("A Psalm of David, when he fled from Absalom his son.")),
                 qPrintable(englisch.verse.at(0).text));

        // Malachi 4 of the King James is stored as the standard 3,19-24.
        QCOMPARE(stelle(BibelAnzeige::naechsterVers(t.db(), kjv, {39, 3, 18}, true)), (QList<int>{39, 4, 1}));
        QCOMPARE(gespeichert(BibelAnzeige::verseVonBis(t.db(), kjv, {39, 3, 17}, {39, 4, 2})),
                 (QStringList{QStringLiteral("3,17"), QStringLiteral("3,18"), QStringLiteral("3,19"),
                              QStringLiteral("3,20")}));

        // The Synodal's Psalm 9,22-23 is the standard 10,1-2.
        QCOMPARE(gespeichert(BibelAnzeige::verseVonBis(t.db(), rst, {19, 9, 20}, {19, 9, 23})),
                 (QStringList{QStringLiteral("9,20"), QStringLiteral("9,21"), QStringLiteral("10,1"),
                              QStringLiteral("10,2")}));
    }
};

// Runs with a QCoreApplication, which is enough because no widgets are built. The moc file below
// has to be included since the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TstBibelanzeige)
#include "tst_bibelanzeige.moc"
