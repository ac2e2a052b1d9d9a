/*
 * Checks how translations are stored and read: constraints on insert, display numbering,
 * redirections, moving verses to new positions and the text search. Small helpers turn loaded
 * records into strings, so that a whole list, including its order, is compared in one step.
 * SqlSonde reads and changes the same database by plain SQL where the Database methods would hide
 * a detail. The tests use a fresh TestDatenbank each, except the search over all translations,
 * whose data rows share one that is filled once.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "bibelbau.h"

#include <QSqlQuery>
#include <QTest>

#include <algorithm>

namespace {

// Placed in an error string before a call. If it is still there afterwards, the call has not
// reported an error, which an empty string could not prove.
const QString unberuehrt = QStringLiteral("unberuehrt");

// Gives "verse number:text", for example "5:erster".
QStringList texte(const QList<VersInfo>& verse)
{
    QStringList t;
    for (const VersInfo& v : verse)
        t.append(QStringLiteral("%1:%2").arg(v.versnummer).arg(v.text));
    return t;
}

// "stored chapter:verse>display chapter:verse" per verse.
QStringList anzeige(const QList<AnzeigeVersInfo>& verse)
{
    QStringList t;
    for (const AnzeigeVersInfo& v : verse)
        t.append(QStringLiteral("%1:%2>%3:%4").arg(v.kapitelnummer).arg(v.versnummer).arg(v.anzeigeKapitelnummer).arg(v.anzeigeVersnummer));
    return t;
}

// Gives "book chapter,verse abbreviation". Without an abbreviation the blank at the end remains,
// which is why some expected strings end in one.
QStringList stellen(const QList<VersSucheErgebnis>& treffer)
{
    QStringList t;
    for (const VersSucheErgebnis& e : treffer)
        t.append(QStringLiteral("%1 %2,%3 %4").arg(e.standardBuchnummer).arg(e.kapitelnummer).arg(e.versnummer).arg(e.werkKuerzel));
    return t;
}

} // namespace

// Two numberings run through these tests: the stored chapter and verse, and a display number that
// can be laid over them. Chapter and verse of the display number are set separately, and where one
// is 0 the stored value shows through.
class TstBibeltexte : public QObject
{
    Q_OBJECT

private slots:
    void alternativeNummerierungSpeichertNullJeZahl()
    {
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        Bibelbau b(t.db(), QStringLiteral("Luther"));
        const int v1 = b.vers(19, 10, 1);
        const int v2 = b.vers(19, 10, 2);
        // A 0 means "not set" and must reach the table as NULL, for chapter and verse separately:
        // 3 and 0 become 3/NULL, 0 and 5 become NULL/5.
        QVERIFY(t->versAlternativeNummerierungSetzen(v1, 3, 0));
        QVERIFY(t->versAlternativeNummerierungSetzen(v2, 0, 5));
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT coalesce(alternative_kapitelnummer, 'NULL') || '/' || "
                                        "coalesce(alternative_versnummer, 'NULL') FROM vers ORDER BY id")),
                 (QStringList{QStringLiteral("3/NULL"), QStringLiteral("NULL/5")}));
    }

    void einfuegenScheitertAnEinschraenkungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("Luther"));
        const int kapitel = b.kapitel(1, 1);
        QVERIFY(t->versEinfuegen(kapitel, 5, QStringLiteral("erster")) > 0);
        QString fehler;
        // A verse number may occur once per chapter. The second insert returns -1 with the message
        // from SQLite, and the first text stays.
        QCOMPARE(t->versEinfuegen(kapitel, 5, QStringLiteral("zweiter"), &fehler), -1);
        QVERIFY2(fehler.contains(QLatin1String("UNIQUE")), qPrintable(fehler));
        QCOMPARE(texte(t->verseLaden(b.id, 1, 1)), QStringList{QStringLiteral("5:erster")});

        // Both numbers lie just outside the 66 books and are refused by the CHECK of the table,
        // not by the method beforehand, as the message shows.
        for (const int nummer : {0, 67}) {
            // Cleared so that the message examined below must come from this call.
            fehler.clear();
            QCOMPARE(t->buchEinfuegen(b.id, nummer, QStringLiteral("x"), 9, &fehler), -1);
            QVERIFY2(fehler.contains(QLatin1String("CHECK")), qPrintable(fehler));
        }
        fehler.clear();
        // Book 1 already exists, because the builder created it along with the chapter above.
        QCOMPARE(t->buchEinfuegen(b.id, 1, QStringLiteral("noch einmal"), 9, &fehler), -1);
        QVERIFY2(fehler.contains(QLatin1String("UNIQUE")), qPrintable(fehler));
    }

    void konkordanzErsetztUndEntfernt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("Luther"));
        QVERIFY(t->versKonkordanzEintragen(b.id, 27, 3, 31, 4, 1));
        // The same standard position again: the new target 4:2 replaces 4:1, and no second row is
        // added.
        QVERIFY(t->versKonkordanzEintragen(b.id, 27, 3, 31, 4, 2));
        QVERIFY(t->versKonkordanzEintragen(b.id, 28, 1, 1, 1, 2));
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT ziel_kapitelnummer || ':' || ziel_versnummer FROM vers_konkordanz "
                                        "WHERE standard_buchnummer = 27")),
                 QStringList{QStringLiteral("4:2")});
        QVERIFY(t->konkordanzEntfernen(b.id, 27));
        // Removing the redirections of a book that has none is a success, not an error.
        QVERIFY(t->konkordanzEntfernen(b.id, 40));
        // The entry of book 28 is left, so the removal was limited to the book named.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM vers_konkordanz")).toInt(), 1);
    }

    void kuerzelZaehlungUndZaehler()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("Luther"));
        SqlSonde s(t.pfad());
        s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = 'AB'"));
        QString fehler = unberuehrt;
        // This lookup distinguishes case: "ab" does not find "AB". Not finding anything gives -1
        // without an error message.
        QCOMPARE(t->bibeltextWerkIdVonKuerzel(QStringLiteral("ab"), &fehler), -1);
        QCOMPARE(fehler, unberuehrt);
        QCOMPARE(t->bibeltextWerkIdVonKuerzel(QStringLiteral("AB")), b.id);

        // The column arrives through the migration on the first opening.
        QCOMPARE(t->werkZaehlung(b.id), QString());
        QVERIFY(t->werkZaehlungSetzen(b.id, QStringLiteral("englisch")));
        QCOMPARE(t->werkZaehlung(b.id), QStringLiteral("englisch"));
        // An unknown id gives an empty string, the same as a translation whose numbering has not
        // been set.
        QCOMPARE(t->werkZaehlung(b.id + 1), QString());

        // The update changes title and language. The checks below make sure that it leaves the
        // abbreviation and the path of the source file alone.
        QVERIFY(t->bibeltextWerkAktualisieren(b.id, QStringLiteral("Luther 1912"), QStringLiteral("GER"), QStringLiteral("frei")));
        const QList<BibeltextWerkInfo> werke = t->bibeltextWerkeLaden();
        QCOMPARE(werke.size(), 1);
        QCOMPARE(werke.first().titel, QStringLiteral("Luther 1912"));
        QCOMPARE(werke.first().kuerzel, QStringLiteral("AB"));
        QCOMPARE(werke.first().sprache, QStringLiteral("GER"));
        QCOMPARE(werke.first().quelldateiPfad, QStringLiteral("/bibeln/Luther.xml"));

        QCOMPARE(t->bibeltextWerkVerwendungen(b.id), 0);
        // Two selections use the translation once each, so the number of uses must be 2.
        for (int i = 0; i < 2; ++i) {
            const int va = t->versauswahlErstellen(-1);
            QVERIFY(t->versauswahlWerkHinzufuegen(va, b.id, 0));
        }
        QCOMPARE(t->bibeltextWerkVerwendungen(b.id), 2);
        QCOMPARE(t->geparkteWerkbezuegeAnzahl(), 0);
        // Planted by SQL. A parked place in the parallel list has no selection, yet it must be
        // counted too.
        s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, werk_titel) VALUES ('parallelwerk', 'x')"));
        QCOMPARE(t->geparkteWerkbezuegeAnzahl(), 1);
    }

    void zweitesOeffnenFuegtNichtsHinzu()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // A second Database on the same file while the first is open. Its opening runs over a
        // schema that is already complete.
        Database zweite(t.pfad());
        QString fehler;
        QVERIFY2(zweite.oeffnen(&fehler), qPrintable(fehler));
        SqlSonde s(t.pfad());
        // A migration that did not check for the column first would fail here or add it again.
        QCOMPARE(s.spalten(QStringLiteral("bibeltext_werk")).count(QStringLiteral("zaehlung")), 1);
        const int id = zweite.bibeltextWerkEinfuegen(QStringLiteral("x"), QString(), QStringLiteral("/x"), QString());
        QVERIFY(zweite.werkZaehlungSetzen(id, QStringLiteral("standard")));
        // Written through one object and read through the other, so the value must come from the
        // file and not from memory.
        QCOMPARE(t->werkZaehlung(id), QStringLiteral("standard"));
    }

    void werkLoeschenNimmtAllesMit()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("Luther"));
        Bibelbau andere(t.db(), QStringLiteral("Elberfelder"));
        b.verse(1, 1, 1, 3);
        andere.verse(1, 1, 1, 2);
        QVERIFY(t->versKonkordanzEintragen(b.id, 1, 1, 1, 1, 2));
        QVERIFY(t->sperrkapitelVermerken(b.id, 1, 1, QStringLiteral("x")));
        QVERIFY(t->zuordnungsluckeVermerken(b.id, 2, QStringLiteral("y")));
        SqlSonde s(t.pfad());
        // SQLite enforces foreign keys per connection and leaves them off by default. Without this
        // line the delete would leave the dependent rows behind.
        s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Deletes by SQL, past bibeltextWerkLoeschen, so that the schema alone has to clear the
        // dependent tables.
        s.ausfuehren(QStringLiteral("DELETE FROM bibeltext_werk WHERE id = %1").arg(b.id));
        // What remains belongs to the other translation: one book, one chapter and two verses.
        for (const char* tabelle : {"buch", "kapitel", "vers"})
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabelle))).toInt(),
                     QLatin1String(tabelle) == QLatin1String("vers") ? 2 : 1);
        // Only the deleted translation had rows in these tables, one in each, so they must be
        // empty.
        for (const char* tabelle : {"vers_konkordanz", "bibeltext_sperrkapitel", "bibeltext_zuordnungsluecke"})
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabelle))).toInt(), 0);
    }

    void umschreibenKette()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("KJV"));
        b.verse(1, 1, 1, 5);
        // A display numbering from the import: the move replaces it, a verse
        // that stays keeps it.
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(1, 2, 1), 7, 7));
        // Verse 5 gets the display number 9:9 before it is moved. It must not survive the move.
        const int fuenf = t->verseLaden(b.id, 1, 1).last().id;
        QVERIFY(t->versAlternativeNummerierungSetzen(fuenf, 9, 9));
        QString fehler;
        // A move reads book, old chapter and verse, new chapter and verse. Here 3 goes to 4, 4 to
        // 5 and 5 to 6, so the first two targets are still occupied by the next verse. Done one by
        // one in this order, the first step would break the uniqueness of verse numbers.
        QVERIFY2(t->versKoordinatenUmschreiben(b.id, {{1, 1, 3, 1, 4}, {1, 1, 4, 1, 5}, {1, 1, 5, 1, 6}}, &fehler),
                 qPrintable(fehler));
        // The old position becomes the display number: the verse stored as 1:6 is shown as 1:5,
        // not as 9:9. Verses 1 and 2 did not move and show their own numbers.
        QCOMPARE(anzeige(t->anzeigeVerseLaden(b.id, 1, 1)),
                 (QStringList{QStringLiteral("1:1>1:1"), QStringLiteral("1:2>1:2"), QStringLiteral("1:4>1:3"),
                              QStringLiteral("1:5>1:4"), QStringLiteral("1:6>1:5")}));
        QCOMPARE(anzeige(t->anzeigeVerseLaden(b.id, 1, 7)), QStringList{QStringLiteral("2:1>7:7")});
        // Index 2 is now the verse stored as 4. It still has the text of verse 3, so the text
        // travels with the verse.
        QCOMPARE(t->verseLaden(b.id, 1, 1).at(2).text, b.textVon(1, 1, 3));
        QVERIFY(t->versKoordinatenUmschreiben(b.id, {}));
    }

    void umschreibenLegtKapitelAnUndRaeumtAuf()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("KJV"));
        b.verse(29, 2, 1, 3);
        b.verse(29, 3, 1, 2);
        // Verse 2:3 takes the place of 3:1, which itself moves on to 4:1. Chapter 4 does not exist
        // beforehand and has to be created by the move.
        QVERIFY(t->versKoordinatenUmschreiben(b.id, {{29, 2, 3, 3, 1}, {29, 3, 1, 4, 1}, {29, 3, 2, 4, 2}}));
        QCOMPARE(t->kapitelnummernLaden(b.id, 29), (QList<int>{2, 3, 4}));
        // Shown by the old numbering, chapter 2 still has three verses, the last of them read from
        // stored chapter 3.
        QCOMPARE(anzeige(t->anzeigeVerseLaden(b.id, 29, 2)),
                 (QStringList{QStringLiteral("2:1>2:1"), QStringLiteral("2:2>2:2"), QStringLiteral("3:1>2:3")}));
        QCOMPARE(anzeige(t->anzeigeVerseLaden(b.id, 29, 3)),
                 (QStringList{QStringLiteral("4:1>3:1"), QStringLiteral("4:2>3:2")}));
        QCOMPARE(t->verseLaden(b.id, 29, 4).size(), 2);

        // Chapter 3 of the stored numbering now holds only the moved verse.
        QVERIFY(t->versKoordinatenUmschreiben(b.id, {{29, 3, 1, 2, 4}}));
        QCOMPARE(t->kapitelnummernLaden(b.id, 29), (QList<int>{2, 4}));
    }

    void umschreibenUebergehtFehlendesUndMeldetKollision()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("KJV"));
        b.verse(1, 1, 1, 3);
        SqlSonde s(t.pfad());
        const QString vorher = s.liste(QStringLiteral("SELECT kapitel_id || ':' || versnummer FROM vers ORDER BY id")).join(' ');
        // Verse 9 and book 5 do not exist. Such moves are passed over and the call still succeeds,
        // so one list of moves can serve translations that lack some verses.
        QVERIFY(t->versKoordinatenUmschreiben(b.id, {{1, 1, 9, 1, 10}, {5, 1, 1, 1, 2}}));
        QCOMPARE(s.liste(QStringLiteral("SELECT kapitel_id || ':' || versnummer FROM vers ORDER BY id")).join(' '), vorher);
        // Checks that no chapter was created for a move that had no verse to carry.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM kapitel")).toInt(), 1);

        QString fehler;
        // Verse 2 is occupied and does not move itself, so this is a real collision and not a
        // chain. The call must fail with the message of the UNIQUE constraint.
        QVERIFY(!t->versKoordinatenUmschreiben(b.id, {{1, 1, 1, 1, 2}}, &fehler));
        QVERIFY2(fehler.contains(QLatin1String("UNIQUE")), qPrintable(fehler));
    }

    void anzeigeNummerierung()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("Synodal"));
        b.vers(19, 9, 1);
        b.vers(19, 9, 3);
        // The two verses of chapter 10 are shown as 9:2 and 9:4, between and after the verses 9:1
        // and 9:3 that are stored there.
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 10, 1), 9, 2));
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 10, 2), 9, 4));
        // Only the chapter is replaced, so 11:7 is shown as 12:7.
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 11, 7), 12, 0));
        // A chapter row without verses. It appears in the stored chapters but not among the
        // display chapters, which are drawn from verses.
        b.kapitel(19, 20);

        QCOMPARE(t->anzeigeKapitelnummernLaden(b.id, 19), (QList<int>{9, 12}));
        QCOMPARE(t->kapitelnummernLaden(b.id, 19), (QList<int>{9, 10, 11, 20}));
        // The order follows the display number, so verses from stored chapters 9 and 10 alternate.
        QCOMPARE(anzeige(t->anzeigeVerseLaden(b.id, 19, 9)),
                 (QStringList{QStringLiteral("9:1>9:1"), QStringLiteral("10:1>9:2"), QStringLiteral("9:3>9:3"),
                              QStringLiteral("10:2>9:4")}));
        QCOMPARE(anzeige(t->anzeigeVerseLaden(b.id, 19, 12)), QStringList{QStringLiteral("11:7>12:7")});
        // Chapter 10 is stored, but its verses are shown under 9, so nothing is found under its
        // own number.
        QVERIFY(t->anzeigeVerseLaden(b.id, 19, 10).isEmpty());
        QCOMPARE(t->anzeigeVerseLaden(b.id, 19, 12).first().text, b.textVon(19, 11, 7));

        const QList<BuchInfo> buecher = t->buecherLaden(b.id);
        QCOMPARE(buecher.size(), 1);
        QCOMPARE(buecher.first().standardBuchnummer, 19);
        QCOMPARE(buecher.first().reihenfolgeIndex, 1);
    }

    // The display chapter of a stored chapter is found from numbers alone;
    // it must be the one the tab found by reading the display chapters'
    // verses in ascending order: the first that holds any verse of it.
    void anzeigeKapitelVonKapitel_data()
    {
        QTest::addColumn<int>("buch");
        QTest::addColumn<int>("kapitel");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("plain chapter") << 19 << 1 << 1;
        QTest::newRow("whole chapter shown under an earlier one") << 19 << 10 << 9;
        // Verses 1 and 2 of chapter 13 are shown under 12 and verses 3 to 5 under 13, so the
        // answer is 12.
        QTest::newRow("spread over two, the earlier wins") << 19 << 13 << 12;
        // Verse 14:1 is shown as 15:1 and the others stay in 14. Asking the first verse alone
        // would wrongly give 15.
        QTest::newRow("first verse shown later than the rest") << 19 << 14 << 14;
        QTest::newRow("shown under a later chapter") << 19 << 11 << 12;
        QTest::newRow("only the verse renumbered") << 19 << 15 << 15;
        // 0 means that no display chapter holds a verse of the chapter. The same answer is given
        // for chapters and books that are not stored.
        QTest::newRow("chapter row without verses") << 19 << 20 << 0;
        QTest::newRow("chapter not stored") << 19 << 99 << 0;
        QTest::newRow("book not stored") << 40 << 1 << 0;
        // Chapter 10 of book 19 is shown under 9. This row catches a lookup that forgets to filter
        // by book.
        QTest::newRow("other book, same chapter number") << 1 << 10 << 10;
    }

    void anzeigeKapitelVonKapitel()
    {
        QFETCH(int, buch);
        QFETCH(int, kapitel);
        QFETCH(int, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("Synodal"));
        b.verse(19, 1, 1, 3);
        b.verse(19, 9, 1, 3);
        // The display verses 21 to 23 stay clear of 9:1 to 9:3, which are stored in chapter 9
        // itself.
        for (int v = 1; v <= 3; ++v)
            QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 10, v), 9, 20 + v));
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 11, 7), 12, 0));
        b.verse(19, 12, 1, 2);
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 13, 1), 12, 3));
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 13, 2), 12, 4));
        b.verse(19, 13, 3, 5);
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 14, 1), 15, 1));
        b.verse(19, 14, 2, 4);
        QVERIFY(t->versAlternativeNummerierungSetzen(b.vers(19, 15, 1), 0, 2));
        b.kapitel(19, 20);
        b.verse(1, 10, 1, 2);
        // Another translation numbers the same chapters differently.
        Bibelbau andere(t.db(), QStringLiteral("Luther"));
        // The numbers 3 and 2 lie below the expected 9 and 12. If the lookup mixed in this
        // translation, the smaller chapter would win and the test would fail.
        QVERIFY(t->versAlternativeNummerierungSetzen(andere.vers(19, 10, 1), 3, 1));
        QVERIFY(t->versAlternativeNummerierungSetzen(andere.vers(19, 13, 1), 2, 1));

        // The reading of all verses that the lookup replaces.
        int gelesen = 0;
        for (int anzeige : t->anzeigeKapitelnummernLaden(b.id, buch)) {
            const QList<AnzeigeVersInfo> verse = t->anzeigeVerseLaden(b.id, buch, anzeige);
            if (std::any_of(verse.cbegin(), verse.cend(),
                            [kapitel](const AnzeigeVersInfo& v) { return v.kapitelnummer == kapitel; })) {
                // The display chapters come in ascending order, so the first hit is the smallest
                // and the search can stop. Without a hit the result stays 0.
                gelesen = anzeige;
                break;
            }
        }
        // The slow reading is checked against the table first, so that the expected values are
        // confirmed before the lookup is held to them.
        QCOMPARE(gelesen, erwartet);
        QCOMPARE(t->anzeigeKapitelVonKapitel(b.id, buch, kapitel), erwartet);
    }

    void leereDatenbank()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QString fehler = unberuehrt;
        // Nothing stored is not an error: the lists are empty and the error text stays untouched,
        // also for ids that do not exist.
        QVERIFY(t->bibeltextWerkeLaden(&fehler).isEmpty());
        QVERIFY(t->buecherLaden(5, &fehler).isEmpty());
        QVERIFY(t->verseLaden(5, 1, 1, &fehler).isEmpty());
        QCOMPARE(fehler, unberuehrt);
    }

    void suche()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("Alpha"));
        Bibelbau z(t.db(), QStringLiteral("Zeta"));
        SqlSonde s(t.pfad());
        // More than 260 verses are written in one transaction, which spares a commit for each
        // insert.
        QVERIFY(t->transaktionStarten());
        // Zeta is imported first but sorts after Alpha by abbreviation.
        z.vers(43, 3, 16, QStringLiteral("Also hat Gott die Welt geliebt"));
        a.vers(43, 3, 16, QStringLiteral("Denn so sehr hat Gott die Welt geliebt"));
        a.vers(1, 1, 1, QStringLiteral("Im Anfang schuf Gott Himmel und Erde"));
        for (int v = 1; v <= 130; ++v) {
            a.vers(2, 1, v, QStringLiteral("und noch einmal %1").arg(v));
            a.vers(3, 1, v, QStringLiteral("und weiter %1").arg(v));
        }
        QVERIFY(t->transaktionCommiten());
        // The translations have no abbreviation yet. It is set to the title so that hits can be
        // told apart and sorted by it.
        s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = titel"));

        QString fehler = unberuehrt;
        // A search word of blanks only is treated as no search: an empty result and no error.
        QVERIFY(t->versVolltextSuchen(a.id, QStringLiteral("  "), true, &fehler).isEmpty());
        QCOMPARE(fehler, unberuehrt);

        // The blanks around the word are cut off. In a search within one translation the
        // abbreviation stays empty in the hits, hence the blank at the end of the strings.
        QCOMPARE(stellen(t->versVolltextSuchen(a.id, QStringLiteral(" Gott "), false)),
                 (QStringList{QStringLiteral("1 1,1 "), QStringLiteral("43 3,16 ")}));
        // With true the search covers all translations, whichever id is passed, and lower case
        // finds "Gott". Equal positions are ordered by abbreviation, so Alpha precedes Zeta at 43
        // 3,16.
        QCOMPARE(stellen(t->versVolltextSuchen(a.id, QStringLiteral("gott"), true)),
                 (QStringList{QStringLiteral("1 1,1 Alpha"), QStringLiteral("43 3,16 Alpha"), QStringLiteral("43 3,16 Zeta")}));
        QCOMPARE(t->versVolltextSuchen(z.id, QStringLiteral("Gott"), false).first().buchname, QStringLiteral("Zeta Buch 43"));

        // More than 200 matches: the first 200 in book, chapter and verse order.
        const QList<VersSucheErgebnis> alle = t->versVolltextSuchen(a.id, QStringLiteral("%"), true);
        // "%" acts as the wildcard of LIKE and matches all 263 verses, so the limit of 200 takes
        // effect.
        QCOMPARE(alle.size(), 200);
        QCOMPARE(stellen(alle.mid(0, 2)), (QStringList{QStringLiteral("1 1,1 Alpha"), QStringLiteral("2 1,1 Alpha")}));
        // Counting to 200 in order: 1 hit in book 1, 130 in book 2, and 69 more in book 3.
        QCOMPARE(stellen({alle.last()}), QStringList{QStringLiteral("3 1,69 Alpha")});
        const QList<VersSucheErgebnis> und = t->versVolltextSuchen(a.id, QStringLiteral("und"), false);
        QCOMPARE(und.size(), 200);
        // Index 0 is the verse from book 1, which contains "und" as well, so book 2 starts at
        // index 1.
        QCOMPARE(und.at(1).text, QStringLiteral("und noch einmal 1"));
        QCOMPARE(stellen({und.last()}), QStringList{QStringLiteral("3 1,69 ")});
    }

    // The search over all translations reads the first book on its own; its
    // hits must be exactly those of the one plain statement, in its order.
    void sucheUeberAlleWieEineAbfrage_data()
    {
        QTest::addColumn<QString>("wort");
        // SQLite's LIKE ignores case for ASCII letters only by default, so the pairs with umlauts
        // and Cyrillic letters may give different hits. The wildcards and a word that does not
        // occur are included as edge cases.
        for (const char* wort : {"und", "UND", "Gott", "gott", "über", "Über", "ä", "Ä", "Господь", "господь", "и",
                                 "zu", "a", "%", "_", "G_tt", "Methusalah"})
            QTest::newRow(wort) << QString::fromUtf8(wort);
    }

    void sucheUeberAlleWieEineAbfrage()
    {
        QFETCH(QString, wort);
        // Static, so that the data rows share one database. Its 504 verses are written by the
        // first row that runs and are only read after that.
        static TestDatenbank t;
        static bool gefuellt = false;
        if (!gefuellt) {
            QVERIFY(t.offen());
            const QStringList woerter = {QStringLiteral("und"), QStringLiteral("Gott"), QStringLiteral("GOTT"),
                                         QStringLiteral("über"), QStringLiteral("Ärger"), QStringLiteral("zu"),
                                         QStringLiteral("Господь"), QStringLiteral("и"), QStringLiteral("Bäume"),
                                         QStringLiteral("a"), QStringLiteral("Weg")};
            QVERIFY(t->transaktionStarten());
            int n = 0;
            for (const char* titel : {"Gamma", "Alpha", "Beta"}) {
                Bibelbau b(t.db(), QString::fromLatin1(titel));
                // The books are written out of order, so the sorted result cannot come from the
                // order of insertion.
                for (const int buch : {40, 1, 2}) {
                    // Book 1 is kept short: 24 verses in each of three translations make 72. A
                    // word with many hits, such as "%", therefore has to go on into the other
                    // books to reach 200.
                    for (int k = 1; k <= (buch == 1 ? 2 : 6); ++k) {
                        for (int v = 1; v <= 12; ++v) {
                            ++n;
                            // The three words are picked from the list of eleven at different
                            // paces, which mixes them without chance. For n = 1 the text is made
                            // of entries 1, 7 and 0.
                            b.vers(buch, k, v, QStringLiteral("%1 %2 %3").arg(woerter.at(n % woerter.size()),
                                                                             woerter.at((n * 7) % woerter.size()),
                                                                             woerter.at((n / 3) % woerter.size())));
                        }
                    }
                }
            }
            QVERIFY(t->transaktionCommiten());
            SqlSonde s(t.pfad());
            // Gamma becomes GA and Alpha becomes AL, while Beta keeps no abbreviation, so the
            // sorting must also agree for a translation without one.
            s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = upper(substr(titel, 1, 2)) WHERE titel <> 'Beta'"));
            gefuellt = true;
        }

        SqlSonde s(t.pfad());
        QSqlQuery q(s.verbindung());
        // The reference result: one statement over all books with the same sort keys and the same
        // limit. The search may work in steps, but it has to give this list.
        QVERIFY(q.prepare(QStringLiteral(
            "SELECT b.standard_buchnummer, k.kapitelnummer, v.versnummer, bw.kuerzel FROM vers v "
            "JOIN kapitel k ON v.kapitel_id = k.id JOIN buch b ON k.buch_id = b.id "
            "JOIN bibeltext_werk bw ON b.bibeltext_werk_id = bw.id WHERE v.text LIKE :suchbegriff "
            "ORDER BY b.standard_buchnummer, k.kapitelnummer, v.versnummer, bw.kuerzel LIMIT 200")));
        // The middle "%1" is replaced by the word and the outer signs remain as wildcards, so
        // "und" becomes "%und%". A wildcard in the word itself is not escaped.
        q.bindValue(QStringLiteral(":suchbegriff"), QStringLiteral("%%1%").arg(wort));
        QVERIFY(q.exec());
        QStringList erwartet;
        while (q.next())
            erwartet.append(QStringLiteral("%1 %2,%3 %4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt()).arg(q.value(3).toString()));
        // The id -1 belongs to no translation. It shows that a search over all of them does not
        // depend on the id.
        QCOMPARE(stellen(t->versVolltextSuchen(-1, wort, true)), erwartet);
    }
};

// No test needs a window, so a QCoreApplication is enough. The moc file has to be included because
// the test class is declared in this source file.
QTEST_GUILESS_MAIN(TstBibeltexte)
#include "tst_bibeltexte.moc"
