/*
 * Exercises how verse selections are stored and resolved: the mapping between standard and stored
 * verse numbers, the chapter and book locks, and the text blocks a selection yields. A test opens
 * a database, fills works through Bibelbau and asks for texts, positions or reasons. auswahl()
 * builds a selection, whose id then goes to versauswahlAufloesen or versauswahlLeerGrund. SqlSonde
 * changes the same database from the side, to reach states the interface doesn't offer or to go
 * round the lock cache. The order of steps matters there, because cached locks hold until the next
 * write through Database.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "bibelbau.h"
#include "support/geschrieben.h"

#include <QTest>

namespace {

// Marker put into an error string before a call, so that a test can tell "left alone" from
// "cleared": an empty string would look the same in both cases.
const QString unberuehrt = QStringLiteral("unberuehrt");

// Builds a selection and returns its id. The list index becomes the stored order, so the first
// position and the first work in the lists are also the first ones when the selection is read
// back. Either list may be empty, which leerGrund() uses to get selections without positions or
// without works.
int auswahl(Database& db, const QList<VersKoordinate>& stellen, const QList<int>& werke)
{
    // A duration of -1 is stored as NULL, as erstellenUndErstePosition() checks, so these
    // selections carry no display time.
    const int id = db.versauswahlErstellen(-1);
    for (int i = 0; i < stellen.size(); ++i)
        GESCHRIEBEN(db.versauswahlKoordinateHinzufuegen(id, stellen.at(i), i));
    for (int i = 0; i < werke.size(); ++i)
        GESCHRIEBEN(db.versauswahlWerkHinzufuegen(id, werke.at(i), i));
    return id;
}

} // namespace

class TstVersauswahl : public QObject
{
    Q_OBJECT

private slots:
    // A redirect is followed before the locks are looked at. Standard 3:1 is redirected to the
    // stored 4:2, so it stays readable although chapter 3 is locked, while 3:2 has no redirect and
    // runs into the lock.
    void umleitungVorSperre()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("W"));
        b.verse(27, 3, 1, 3);
        b.verse(27, 4, 1, 2);
        QVERIFY(t->versKonkordanzEintragen(b.id, 27, 3, 1, 4, 2));
        QVERIFY(t->sperrkapitelVermerken(b.id, 27, 3, QStringLiteral("gesperrt")));

        // Starts as true so that the first call has to write false; a call that left the flag
        // alone would fail the check two lines on.
        bool gesperrt = true;
        QCOMPARE(t->versTextLaden(b.id, {27, 3, 1}, nullptr, &gesperrt), b.textVon(27, 4, 2));
        QVERIFY(!gesperrt);
        QCOMPARE(t->versTextLaden(b.id, {27, 3, 2}, nullptr, &gesperrt), QString());
        QVERIFY(gesperrt);
        // Direct: a stored position, read as it is.
        QCOMPARE(t->versTextLaden(b.id, {27, 3, 1}, nullptr, &gesperrt, true), b.textVon(27, 3, 1));
        QVERIFY(!gesperrt);
        QCOMPARE(t->versTextLaden(b.id, {27, 4, 1}, nullptr, &gesperrt), b.textVon(27, 4, 1));
        // Chapter 9 doesn't exist. The text is empty just as for a locked verse, and the flag is
        // what tells the two cases apart.
        QCOMPARE(t->versTextLaden(b.id, {27, 9, 1}, nullptr, &gesperrt), QString());
        QVERIFY(!gesperrt);
    }

    // A mapping gap noted for a book works as a lock on the whole book. It covers chapters that
    // have no verses as well: 27,12 was not entered here and is refused all the same, while book
    // 28 remains usable.
    void buchsperreSperrtJedesKapitel()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("W"));
        b.verse(27, 3, 1, 2);
        b.verse(28, 1, 1, 2);
        QVERIFY(t->zuordnungsluckeVermerken(b.id, 27, QStringLiteral("alt")));
        bool gesperrt = false;
        QCOMPARE(t->versTextLaden(b.id, {27, 3, 1}, nullptr, &gesperrt), QString());
        QVERIFY(gesperrt);
        QVERIFY(!t->standardKoordinateVon(b.id, {27, 3, 1}));
        QVERIFY(!t->standardKoordinateVon(b.id, {27, 12, 1}));
        QVERIFY(t->standardKoordinateVon(b.id, {28, 1, 1}));
        QCOMPARE(t->zuordnungsluecken(b.id), (QList<std::pair<int, QString>>{{27, QStringLiteral("alt")}}));
    }

    // The locks of a work are read once and then kept in memory. Changes made through the probe
    // stay unseen until a write through Database drops the kept set, and the next read then picks
    // up everything that is in the table.
    void sperrenSchreibenUndCache()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("W"));
        b.verse(1, 1, 1, 2);
        b.verse(1, 2, 1, 2);
        SqlSonde s(t.pfad());

        // This read is needed for its effect: it fills the cache with an empty set before the
        // probe inserts a lock. Without it the next text lookup might load the locks for the first
        // time and find the new row.
        QVERIFY(t->zuordnungsluckenFuer(b.id).isEmpty());
        // Behind the cache's back: the cached (empty) set still applies.
        s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_sperrkapitel (bibeltext_werk_id, standard_buchnummer, "
                                    "kapitelnummer, befund) VALUES (%1, 1, 1, 'heimlich')").arg(b.id));
        QCOMPARE(t->versTextLaden(b.id, {1, 1, 1}), b.textVon(1, 1, 1));

        // The first write drops the cached set, which also brings the lock on chapter 1 to light.
        // The second write hits the same chapter and replaces the finding instead of adding a row,
        // hence two locks in the list below and not three.
        QVERIFY(t->sperrkapitelVermerken(b.id, 1, 2, QStringLiteral("erster Befund")));
        QVERIFY(t->sperrkapitelVermerken(b.id, 1, 2, QStringLiteral("zweiter Befund")));
        QCOMPARE(t->versTextLaden(b.id, {1, 1, 1}), QString());
        QCOMPARE(t->versTextLaden(b.id, {1, 2, 1}), QString());
        const QList<Kapitelsperre> sperren = t->sperrkapitelLaden(b.id);
        QCOMPARE(sperren.size(), 2);
        QCOMPARE(sperren.last().kapitel, 2);
        QCOMPARE(sperren.last().befund, QStringLiteral("zweiter Befund"));

        // Removed behind the cache's back: still honoured until the next write.
        s.ausfuehren(QStringLiteral("DELETE FROM bibeltext_sperrkapitel"));
        QCOMPARE(t->versTextLaden(b.id, {1, 2, 1}), QString());
        // The write concerns book 2, yet it refreshes the locks for book 1 too: the cache is
        // renewed as a whole for the work, not book by book.
        QVERIFY(t->sperrkapitelVermerken(b.id, 2, 1, QStringLiteral("anderes Buch")));
        QCOMPARE(t->versTextLaden(b.id, {1, 2, 1}), b.textVon(1, 2, 1));

        QString fehler;
        // No work has this id, so the foreign key refuses the row. The error text comes from the
        // database driver, which is why the test looks for a fragment of it.
        QVERIFY(!t->sperrkapitelVermerken(b.id + 50, 1, 1, QStringLiteral("x"), &fehler));
        QVERIFY2(fehler.contains(QLatin1String("FOREIGN KEY")), qPrintable(fehler));
    }

    // A reset starts the work ids afresh, so a lock set cached under an old id would hit the new
    // work that receives the same id. The reset therefore has to empty the cache together with the
    // tables.
    void zuruecksetzenVergisstSperren()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            Bibelbau alt(t.db(), QStringLiteral("Alt"));
            alt.verse(1, 1, 1, 2);
            QVERIFY(t->sperrkapitelVermerken(alt.id, 1, 1, QStringLiteral("x")));
            QCOMPARE(t->versTextLaden(alt.id, {1, 1, 1}), QString());
        }
        QString fehler;
        QVERIFY2(t->zuruecksetzen(&fehler), qPrintable(fehler));
        Bibelbau neu(t.db(), QStringLiteral("Neu"));
        neu.verse(1, 1, 1, 2);
        // This is the premise of the test: if the new work got another id, the next line would
        // pass even with a stale cache.
        QCOMPARE(neu.id, 1);
        QCOMPARE(t->versTextLaden(neu.id, {1, 1, 1}), neu.textVon(1, 1, 1));
    }

    // Goes the opposite way to versTextLaden: from a stored position back to the standard one. No
    // verses are entered at all, so the answers come from the mapping entries and the locks alone.
    void standardKoordinate()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("W"));
        // The arguments run from standard to stored: standard 3:31 is kept at 4:1, and standard
        // 6:1 at 5:31.
        QVERIFY(t->versKonkordanzEintragen(b.id, 27, 3, 31, 4, 1));
        QVERIFY(t->versKonkordanzEintragen(b.id, 27, 6, 1, 5, 31));
        QVERIFY(t->sperrkapitelVermerken(b.id, 27, 5, QStringLiteral("x")));

        VersKoordinate s{0, 0, 0};
        QVERIFY(t->standardKoordinateVon(b.id, {27, 4, 1}, &s));
        QCOMPARE(s, (VersKoordinate{27, 3, 31}));
        // Stored 3:31 has no standard position: the standard number 3:31 is already taken by the
        // verse at 4:1, and giving it out twice would make the mapping ambiguous. Stored 5:31 is
        // refused although it has an entry, because chapter 5 is locked. Both refusals leave s as
        // it was.
        QVERIFY(!t->standardKoordinateVon(b.id, {27, 3, 31}, &s));
        QVERIFY(!t->standardKoordinateVon(b.id, {27, 5, 31}, &s));
        QCOMPARE(s, (VersKoordinate{27, 3, 31}));
        QVERIFY(t->standardKoordinateVon(b.id, {27, 4, 2}, &s));
        QCOMPARE(s, (VersKoordinate{27, 4, 2}));
        QVERIFY(t->standardKoordinateVon(b.id, {27, 4, 3}));

        QHash<int, QSet<int>> erwartet;
        // Both sides of each entry count: 3 and 4 come from the first, 6 and 5 from the second.
        // Chapter 5 is listed in spite of its lock.
        erwartet.insert(27, {3, 4, 5, 6});
        QCOMPARE(t->konkordanzKapitel(b.id), erwartet);
        QVERIFY(t->konkordanzKapitel(b.id + 1).isEmpty());
    }

    // The extent of a chapter is its highest verse number, not the number of its verses: 1 to 10
    // plus 12 gives 12, not 11. A chapter without verses is left out, and the result is sorted by
    // book although book 2 was entered first.
    void strukturLaden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("W"));
        b.verse(2, 1, 1, 10);
        b.vers(2, 1, 12);
        b.kapitel(2, 2);
        b.verse(1, 3, 1, 4);
        const QList<Kapitelumfang> struktur = t->bibeltextStrukturLaden(b.id);
        QCOMPARE(struktur, (QList<Kapitelumfang>{{1, 3, 4}, {2, 1, 12}}));
    }

    void aufloesenZweiWerke()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("A"));
        Bibelbau b(t.db(), QStringLiteral("B"));
        a.verse(43, 3, 15, 18);
        b.verse(43, 3, 15, 18);
        SqlSonde s(t.pfad());
        // Only A gets an abbreviation. In the resolved blocks B shows its title in that place,
        // whereas versauswahlWerkKuerzelLaden further down returns an empty entry for B and makes
        // no such substitution.
        s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = 'LUT' WHERE id = %1").arg(a.id));
        const int va = auswahl(t.db(), {{43, 3, 16}, {43, 3, 17}}, {a.id, b.id});
        QCOMPARE(bloecke(t->versauswahlAufloesen(va)),
                 (QStringList{QStringLiteral("LUT A Buch 43 3: 3:16 3:17 +"), QStringLiteral("B B Buch 43 3: 3:16 3:17 +")}));
        QCOMPARE(t->versauswahlAufloesen(va).first().verse.first().text, a.textVon(43, 3, 16));
        QCOMPARE(t->versauswahlWerkKuerzelLaden(va), (QStringList{QStringLiteral("LUT"), QString()}));
        QCOMPARE(t->versauswahlLeerGrund(va).grund, 0);
    }

    // The rows build on the chapters entered in zusammenhang(): 1,1 ends at verse 31, 1,2 ends at
    // 25, and 1,3 begins at 2. Two positions form a run if the second is the next existing verse,
    // so 2:25 is followed by 3:2 and not by 3:1.
    void zusammenhang_data()
    {
        QTest::addColumn<QList<VersKoordinate>>("stellen");
        QTest::addColumn<bool>("zusammenhaengend");
        QTest::newRow("eine stelle") << QList<VersKoordinate>{{1, 1, 5}} << true;
        QTest::newRow("ueber die kapitelgrenze") << QList<VersKoordinate>{{1, 1, 31}, {1, 2, 1}} << true;
        QTest::newRow("vor dem kapitelende") << QList<VersKoordinate>{{1, 1, 30}, {1, 2, 1}} << false;
        QTest::newRow("rueckwaerts") << QList<VersKoordinate>{{1, 1, 2}, {1, 1, 1}} << false;
        QTest::newRow("luecke") << QList<VersKoordinate>{{1, 1, 1}, {1, 1, 3}} << false;
        QTest::newRow("kapitel uebersprungen") << QList<VersKoordinate>{{1, 1, 31}, {1, 3, 2}} << false;
        QTest::newRow("kapitel beginnt bei vers 2") << QList<VersKoordinate>{{1, 2, 25}, {1, 3, 2}} << true;
        QTest::newRow("kapitel beginnt frueher") << QList<VersKoordinate>{{1, 2, 25}, {1, 3, 3}} << false;
        QTest::newRow("anderes buch") << QList<VersKoordinate>{{1, 2, 25}, {2, 1, 1}} << false;
    }

    void zusammenhang()
    {
        QFETCH(QList<VersKoordinate>, stellen);
        QFETCH(bool, zusammenhaengend);
        TestDatenbank t;
        QVERIFY(t.offen());
        // Puts the 82 verse inserts into one transaction; otherwise SQLite would commit after each
        // statement, which is slow and would be repeated for every data row.
        QVERIFY(t->transaktionStarten());
        Bibelbau a(t.db(), QStringLiteral("A"));
        a.verse(1, 1, 1, 31);
        a.verse(1, 2, 1, 25);
        a.verse(1, 3, 2, 24);
        a.verse(2, 1, 1, 3);
        QVERIFY(t->transaktionCommiten());
        const QList<VersAnzeige> ergebnis = t->versauswahlAufloesen(auswahl(t.db(), stellen, {a.id}));
        QCOMPARE(ergebnis.size(), 1);
        QCOMPARE(ergebnis.first().zusammenhaengend, zusammenhaengend);
        QCOMPARE(ergebnis.first().verse.size(), stellen.size());
    }

    // A lock belongs to one work. B loses 31:54 and its heading moves on to chapter 32, where its
    // first remaining verse is, while A shows both positions. B's block is no run either, since
    // one of the chosen positions is missing from it.
    void gesperrteStelleFehltNurImWeiterenWerk()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("A"));
        Bibelbau b(t.db(), QStringLiteral("B"));
        a.verse(1, 31, 54, 55);
        a.verse(1, 32, 1, 2);
        b.verse(1, 31, 54, 54);
        b.verse(1, 32, 1, 2);
        QVERIFY(t->sperrkapitelVermerken(b.id, 1, 31, QStringLiteral("x")));
        const int va = auswahl(t.db(), {{1, 31, 54}, {1, 32, 1}}, {a.id, b.id});
        QCOMPARE(bloecke(t->versauswahlAufloesen(va)),
                 (QStringList{QStringLiteral("A A Buch 1 31: 31:54 32:1"), QStringLiteral("B B Buch 1 32: 32:1")}));
        // A's chapter 31 runs on to 55, so the pair is no unbroken run.
        const int fortlaufend = auswahl(t.db(), {{1, 31, 55}, {1, 32, 1}}, {a.id, b.id});
        QCOMPARE(bloecke(t->versauswahlAufloesen(fortlaufend)),
                 (QStringList{QStringLiteral("A A Buch 1 31: 31:55 32:1 +"), QStringLiteral("B B Buch 1 32: 32:1")}));
    }

    void anzeigeUndUmleitungImWeiterenWerk()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("A"));
        Bibelbau b(t.db(), QStringLiteral("B"));
        a.verse(19, 3, 1, 9);
        // B keeps standard Psalm 3,2 at its 3,1 and prints it as 2,1.
        b.verse(19, 3, 1, 8);
        QVERIFY(t->versKonkordanzEintragen(b.id, 19, 3, 2, 3, 1));
        QVERIFY(t->versAlternativeNummerierungSetzen(t->verseLaden(b.id, 19, 3).first().id, 2, 1));
        // The index 2 is the third verse, stored as 3:3. An alternative chapter of 0 means "keep
        // the chapter", so the verse is printed as 3:7.
        QVERIFY(t->versAlternativeNummerierungSetzen(t->verseLaden(b.id, 19, 3).at(2).id, 0, 7));

        // In B, standard 3:2 leads to the stored 3:1, printed as 2:1, and 3:3 is printed as 3:7.
        // The block still counts as a run, although neither the printed nor the stored numbers are
        // neighbours: the chosen positions 3:2 and 3:3 are.
        const int va = auswahl(t.db(), {{19, 3, 2}, {19, 3, 3}}, {a.id, b.id});
        QCOMPARE(bloecke(t->versauswahlAufloesen(va)),
                 (QStringList{QStringLiteral("A A Buch 19 3: 3:2 3:3 +"), QStringLiteral("B B Buch 19 2: 2:1 3:7 +")}));
        QCOMPARE(t->versauswahlAufloesen(va).last().verse.first().text, b.textVon(19, 3, 1));

        VersKoordinate anzeige{0, 0, 0};
        QVERIFY(t->anzeigeKoordinateVon(b.id, {19, 3, 3}, true, &anzeige));
        QCOMPARE(anzeige, (VersKoordinate{19, 3, 7}));
        QVERIFY(t->anzeigeKoordinateVon(b.id, {19, 3, 2}, false, &anzeige));
        QCOMPARE(anzeige, (VersKoordinate{19, 2, 1}));
        QVERIFY(t->anzeigeKoordinateVon(b.id, {19, 3, 4}, true, &anzeige));
        QCOMPARE(anzeige, (VersKoordinate{19, 3, 4}));
        // B ends at verse 8, so there is nothing to show for verse 9. The call returns false and
        // leaves the earlier result in place.
        QVERIFY(!t->anzeigeKoordinateVon(b.id, {19, 3, 9}, true, &anzeige));
        QCOMPARE(anzeige, (VersKoordinate{19, 3, 4}));
    }

    void buchnamen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("A"));
        Bibelbau b(t.db(), QStringLiteral("B"), QStringLiteral("RU"));
        a.buch(43, QStringLiteral("Johannes (Luther)"));
        a.verse(43, 1, 1, 2);
        b.verse(1, 1, 1, 1);
        QCOMPARE(t->versauswahlAufloesen(auswahl(t.db(), {{43, 1, 1}}, {a.id})).first().buchname,
                 QStringLiteral("Johannes (Luther)"));
        // B lacks the book: the German standard name, whatever B's language.
        a.verse(19, 1, 1, 1);
        // B has no text for this position, so it yields no block at all, rather than an empty one
        // with a name.
        QVERIFY(t->versauswahlAufloesen(auswahl(t.db(), {{19, 1, 1}}, {b.id})).isEmpty());
        const QList<VersAnzeige> ergebnis = t->versauswahlAufloesen(auswahl(t.db(), {{19, 1, 1}}, {a.id, b.id}));
        QCOMPARE(ergebnis.size(), 1);
        Bibelbau c(t.db(), QStringLiteral("C"), QStringLiteral("RUS"));
        c.vers(20, 1, 1);
        c.vers(19, 1, 1);
        SqlSonde s(t.pfad());
        // SQLite leaves foreign keys off on a new connection unless told otherwise. The probe has
        // to switch them on before it deletes the book, so that the rows depending on it are dealt
        // with too.
        s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = ON"));
        s.ausfuehren(QStringLiteral("DELETE FROM buch WHERE bibeltext_werk_id = %1 AND standard_buchnummer = 20").arg(c.id));
        // The first position's book names the block, even where only a later
        // position has text.
        const QList<VersAnzeige> ohneBuch = t->versauswahlAufloesen(auswahl(t.db(), {{20, 1, 1}, {19, 1, 1}}, {c.id}));
        QCOMPARE(ohneBuch.size(), 1);
        QCOMPARE(ohneBuch.first().buchname, QStringLiteral("Sprüche"));
        QCOMPARE(ohneBuch.first().verse.size(), 1);
        QVERIFY(!ohneBuch.first().zusammenhaengend);
    }

    // The reasons are 0 for text found, 1 for no positions, 2 for a parked work, 3 for no work, 4
    // for locked and 5 for no text. Missing positions are reported first: a selection that has a
    // work but no position gives 1.
    void leerGrund()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("A"));
        Bibelbau b(t.db(), QStringLiteral("B"));
        Bibelbau weg(t.db(), QStringLiteral("Weg"));
        a.verse(1, 1, 1, 2);
        b.verse(2, 1, 1, 2);
        QVERIFY(t->sperrkapitelVermerken(b.id, 2, 1, QStringLiteral("x")));
        SqlSonde s(t.pfad());
        s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = ON"));

        QCOMPARE(t->versauswahlLeerGrund(0).grund, 1);
        QCOMPARE(t->versauswahlLeerGrund(auswahl(t.db(), {}, {a.id})).grund, 1);

        // The parked row has to name the selection before the work is deleted. Afterwards the
        // selection has no work left, and that row is what separates reason 2 from reason 3; the
        // title in it is returned as the name.
        const int geparkt = auswahl(t.db(), {{1, 1, 1}}, {weg.id});
        s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, versauswahl_id, werk_titel, werk_kuerzel) "
                                    "VALUES ('versauswahl', %1, 'Weg 1900', 'WEG')").arg(geparkt));
        s.ausfuehren(QStringLiteral("DELETE FROM bibeltext_werk WHERE id = %1").arg(weg.id));
        const int ohneWerk = auswahl(t.db(), {{1, 1, 1}}, {});
        // A has no book 2 and B has it locked, so the lock is the reason. In the last selection
        // 2:1 is locked just the same, but A supplies 1:2, and one text is enough for reason 0.
        const int gesperrt = auswahl(t.db(), {{2, 1, 1}, {2, 1, 2}}, {a.id, b.id});
        const int nichts = auswahl(t.db(), {{3, 1, 1}}, {a.id, b.id});
        const int text = auswahl(t.db(), {{2, 1, 1}, {1, 1, 2}}, {a.id, b.id});

        const VersauswahlLeerGrund g = t->versauswahlLeerGrund(geparkt);
        QCOMPARE(g.grund, 2);
        QCOMPARE(g.name, QStringLiteral("Weg 1900"));
        QCOMPARE(t->versauswahlLeerGrund(ohneWerk).grund, 3);
        QCOMPARE(t->versauswahlLeerGrund(gesperrt).grund, 4);
        QCOMPARE(t->versauswahlLeerGrund(nichts).grund, 5);
        QCOMPARE(t->versauswahlLeerGrund(text).grund, 0);
        // Ties the two methods together: reason 0 has to appear exactly where resolving yields at
        // least one block.
        for (const int va : {geparkt, ohneWerk, gesperrt, nichts, text})
            QCOMPARE(t->versauswahlLeerGrund(va).grund == 0, !t->versauswahlAufloesen(va).isEmpty());
    }

    void erstellenUndErstePosition()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("A"));
        SqlSonde s(t.pfad());
        // Zero and negative durations are both stored as NULL, so "no duration" has a single form
        // in the table.
        const int null = t->versauswahlErstellen(0);
        const int minus = t->versauswahlErstellen(-1);
        const int dauer = t->versauswahlErstellen(7.5);
        QCOMPARE(s.liste(QStringLiteral("SELECT coalesce(anzeigedauer_sekunden, 'NULL') FROM versauswahl WHERE id IN (%1, %2, %3) "
                                        "ORDER BY id").arg(null).arg(minus).arg(dauer)),
                 (QStringList{QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("7.5")}));

        // Added in reverse on purpose: verse 17 comes first but carries order 1. Reading has to
        // sort by the order value and give 16 first.
        QVERIFY(t->versauswahlKoordinateHinzufuegen(null, {43, 3, 17}, 1));
        QVERIFY(t->versauswahlKoordinateHinzufuegen(null, {43, 3, 16}, 0));
        int buch = -7, kapitel = -7, vers = -7, werk = -7;
        QString fehler = unberuehrt;
        // Without a work there is no first position. That is an answer and not an error, so
        // neither the outputs nor the error text are touched.
        QVERIFY(!t->versauswahlErstePosition(null, &buch, &kapitel, &vers, &werk, &fehler));
        QCOMPARE(buch, -7);
        QCOMPARE(werk, -7);
        QCOMPARE(fehler, unberuehrt);
        QVERIFY(t->versauswahlWerkHinzufuegen(null, a.id, 0));
        QVERIFY(t->versauswahlErstePosition(null, &buch, &kapitel, &vers, &werk));
        QCOMPARE((QList<int>{buch, kapitel, vers, werk}), (QList<int>{43, 3, 16, a.id}));
        QCOMPARE(t->versauswahlKoordinatenLaden(null), (QList<VersKoordinate>{{43, 3, 16}, {43, 3, 17}}));

        // Book 67 is outside the range the table accepts. The next insert fails for another
        // reason: the work is already in the selection, and a different order value doesn't make
        // it a new entry.
        QVERIFY(!t->versauswahlKoordinateHinzufuegen(null, {67, 1, 1}, 2, &fehler));
        QVERIFY2(fehler.contains(QLatin1String("CHECK")), qPrintable(fehler));
        QVERIFY(!t->versauswahlWerkHinzufuegen(null, a.id, 1, &fehler));
        QVERIFY2(fehler.contains(QLatin1String("UNIQUE")), qPrintable(fehler));

        a.verse(43, 3, 16, 17);
        int niedrig = 0, hoch = 0;
        QVERIFY(t->kapitelVersumfang(a.id, 43, 3, &niedrig, &hoch));
        QCOMPARE(niedrig, 16);
        QCOMPARE(hoch, 17);
        a.kapitel(43, 4);
        // The chapter exists but has no verses, so there is no range to report and the earlier
        // values stay.
        QVERIFY(!t->kapitelVersumfang(a.id, 43, 4, &niedrig, &hoch));
        QCOMPARE(niedrig, 16);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc include below is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstVersauswahl)
#include "tst_versauswahl.moc"
