/*
 * Checks what becomes of the links to a translation that is deleted: the database parks them in
 * bibeltext_werk_geparkt and gives them back when a matching translation receives its
 * abbreviation. The later tests cover the repairs of older data, from lost links to outdated
 * redirections and locks. Database calls do the work under test, while SqlSonde works on the same
 * database path with plain SQL to plant rows and read results. The repair tests also compare the
 * operations log, so the wording and number of its lines are part of what is checked.
 */
#include "database/database.h"
#include "support/protokollzeilen.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "bibelbau.h"
#include "support/geschrieben.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A verse selection of one verse linked to the given translations in order.
int auswahl(Database& db, const QList<int>& werke)
{
    // With an empty list the selection has its verse but no translation, which is the state the
    // tests for parked rows and legacy cases start from.
    const int id = db.versauswahlErstellen(0);
    GESCHRIEBEN(db.versauswahlKoordinateHinzufuegen(id, VersKoordinate{43, 3, 16}, 0));
    // The list position is stored as the link's order, so {a, x} gives x the order 1. The parking
    // tests expect that number to survive.
    for (int i = 0; i < werke.size(); ++i)
        GESCHRIEBEN(db.versauswahlWerkHinzufuegen(id, werke.at(i), i));
    return id;
}

// The texts of the operations log, without time stamp and category.
QStringList protokoll(const TestDatenbank& t)
{
    QStringList zeilen;
    // The text after the category mark is kept. A line of another category has no such mark and
    // becomes an empty string, so it still counts and makes a comparison fail.
    for (const QString& z : protokollZeilen(t.ordner()))
        zeilen << z.section(QStringLiteral("  [Bibeltext]  "), 1);
    return zeilen;
}

// Plants a parked row by hand, so that a test can choose combinations that deleting a translation
// would not give it. A null string is stored as SQL NULL, and so is a selection id of 0 or less,
// which suits rows of the kind "parallelwerk".
void parken(SqlSonde& s, const QString& titel, const QString& sprache, const QString& kuerzel, int auswahl,
            const QString& art = QStringLiteral("versauswahl"), int reihenfolge = 0)
{
    s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, versauswahl_id, reihenfolge, werk_titel, "
                                "werk_sprache, werk_kuerzel) VALUES ('%1', %2, %3, %4, %5, %6)")
                     .arg(art, auswahl > 0 ? QString::number(auswahl) : QStringLiteral("NULL"))
                     .arg(reihenfolge)
                     .arg(titel.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(titel),
                          sprache.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(sprache),
                          kuerzel.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(kuerzel)));
}

} // namespace

// Apart from the data tables, the test functions open a TestDatenbank of their own, so the row
// counts and log lines they expect come from their own steps.
class TstBibelparken : public QObject
{
    Q_OBJECT

private slots:
    void unbekanntesWerkLoeschen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau b(t.db(), QStringLiteral("Luther"));
        QString fehler = QStringLiteral("unberuehrt");
        // An id without a row counts as success: the call returns true, leaves the error text as
        // it was and does not touch the translation that exists.
        QVERIFY(t->bibeltextWerkLoeschen(b.id + 7, &fehler));
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        QCOMPARE(t->bibeltextWerkeLaden().size(), 1);
    }

    void loeschenParktUndNeuimportVerbindetWieder()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau a(t.db(), QStringLiteral("A")), b(t.db(), QStringLiteral("B")), c(t.db(), QStringLiteral("C"));
        // The trailing blank in "de " is deliberate. It is parked unchanged, and the link must
        // still be found when the translation comes back with "DE", so neither case nor outer
        // blanks may matter in the match.
        Bibelbau x(t.db(), QStringLiteral("Synodal"), QStringLiteral("de "));
        x.vers(43, 3, 16);
        // The deleted translation stands alone, second and first in these selections, so the
        // parked orders are 0, 1 and 0.
        const QList<int> auswahlen{auswahl(t.db(), {x.id}), auswahl(t.db(), {a.id, x.id}), auswahl(t.db(), {x.id, b.id})};
        // The translation is listed twice, at positions 2 and 4. One parked row with the first
        // position is expected, and both entries leave the list.
        QVERIFY(t->einstellungBibeltextAktiveParallelwerkeSetzen({a.id, b.id, x.id, c.id, x.id}));

        QVERIFY(t->bibeltextWerkLoeschen(x.id));
        SqlSonde s(t.pfad());
        // The selections are parked before the parallel list, whose row has no selection and shows
        // "-". Its order 2 is the position in the list as it was before the removal.
        QCOMPARE(s.liste(QStringLiteral("SELECT art || ' ' || coalesce(versauswahl_id, '-') || ' ' || reihenfolge || ' ' "
                                        "|| werk_titel || '|' || werk_sprache FROM bibeltext_werk_geparkt ORDER BY id")),
                 (QStringList{QStringLiteral("versauswahl %1 0 Synodal|de ").arg(auswahlen[0]),
                              QStringLiteral("versauswahl %1 1 Synodal|de ").arg(auswahlen[1]),
                              QStringLiteral("versauswahl %1 0 Synodal|de ").arg(auswahlen[2]),
                              QStringLiteral("parallelwerk - 2 Synodal|de ")}));
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), (QList<int>{a.id, b.id, c.id}));
        // Only the deleted translation had a verse, so zero shows that its text went with it.
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM vers")).toInt(), 0);

        // The same translation again, its language written differently.
        Bibelbau neu(t.db(), QStringLiteral("Synodal"), QStringLiteral("DE"));
        int anzahl = -1;
        // Setting the abbreviation is what triggers the reconnection. The title matches exactly,
        // which an import suggestion needs when the parked row carries a title.
        QVERIFY(t->bibeltextWerkKuerzelSetzen(neu.id, QStringLiteral("SYNO"), nullptr,
                                              KuerzelHerkunft::Importvorschlag, &anzahl));
        // Four rows were parked, but the number reported covers the selections only. The place in
        // the parallel list is restored without being counted.
        QCOMPARE(anzahl, 3);
        // The parked position 2 is applied to the shortened list {a, b, c}, which puts the new id
        // back between b and c.
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), (QList<int>{a.id, b.id, neu.id, c.id}));
        QCOMPARE(t->geparkteWerkbezuegeAnzahl(), 0);
        QCOMPARE(s.liste(QStringLiteral("SELECT versauswahl_id || ':' || reihenfolge FROM versauswahl_werk "
                                        "WHERE bibeltext_werk_id = %1 ORDER BY versauswahl_id").arg(neu.id)),
                 (QStringList{QStringLiteral("%1:0").arg(auswahlen[0]), QStringLiteral("%1:1").arg(auswahlen[1]),
                              QStringLiteral("%1:0").arg(auswahlen[2])}));
    }

    void fehlerNachDemParkenNimmtAllesZurueck()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau x(t.db(), QStringLiteral("X"));
        auswahl(t.db(), {x.id});
        QVERIFY(t->einstellungBibeltextAktiveParallelwerkeSetzen({x.id}));
        SqlSonde s(t.pfad());
        // The trigger stops the delete of the translation row itself. What was parked or taken
        // from the parallel list by then has to be undone along with it, otherwise the link would
        // exist twice, once live and once parked.
        s.ausfuehren(QStringLiteral("CREATE TRIGGER nicht_loeschen BEFORE DELETE ON bibeltext_werk "
                                    "BEGIN SELECT RAISE(ABORT, 'Loeschen verboten'); END"));
        QString fehler;
        QVERIFY(!t->bibeltextWerkLoeschen(x.id, &fehler));
        // The text raised in the trigger has to reach the caller, so that the real cause is shown
        // and not just a failure.
        QVERIFY2(fehler.contains(QStringLiteral("Loeschen verboten")), qPrintable(fehler));
        // The three checks belong together: no parked row is left, the parallel list holds the
        // translation again and the selection still uses it.
        QCOMPARE(t->geparkteWerkbezuegeAnzahl(), 0);
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), QList<int>{x.id});
        QCOMPARE(t->bibeltextWerkVerwendungen(x.id), 1);
    }

    // Who may take which parked row back.
    void zuordnungDerGeparktenZeilen_data()
    {
        QTest::addColumn<QString>("geparktTitel");   // null: none
        QTest::addColumn<QString>("werkTitel");
        QTest::addColumn<bool>("zweitesMitKuerzel");
        QTest::addColumn<bool>("nutzer");
        QTest::addColumn<int>("erwartet");
        // A row without a title can only be matched by its abbreviation. An import suggestion may
        // take it as long as one translation alone carries that abbreviation.
        QTest::newRow("ohne Titel, Vorschlag, eindeutig") << QString() << "Neu" << false << false << 1;
        QTest::newRow("ohne Titel, Vorschlag, doppelt") << QString() << "Neu" << true << false << 0;
        // A title in the parked row outranks a suggested abbreviation: "Alt" does not go to "Neu"
        // although the abbreviation fits.
        QTest::newRow("mit Titel, Vorschlag, anderer Titel") << "Alt" << "Neu" << false << false << 0;
        // An abbreviation set by the user is a decision and overrides the differing title. The
        // next row shows its limit: if two translations carry it, the parked row stays.
        QTest::newRow("mit Titel, Nutzer, eindeutig") << "Alt" << "Neu" << false << true << 1;
        QTest::newRow("mit Titel, Nutzer, doppelt") << "Alt" << "Neu" << true << true << 0;
    }
    void zuordnungDerGeparktenZeilen()
    {
        QFETCH(QString, geparktTitel);
        QFETCH(QString, werkTitel);
        QFETCH(bool, zweitesMitKuerzel);
        QFETCH(bool, nutzer);
        QFETCH(int, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int va = auswahl(t.db(), {});
        SqlSonde s(t.pfad());
        // The row is parked as "abc" and the translation gets "ABC" below, so the first case also
        // shows that case is ignored.
        parken(s, geparktTitel, QString(), QStringLiteral("abc"), va);
        if (zweitesMitKuerzel) {
            Bibelbau anderes(t.db(), QStringLiteral("Anderes"));
            // Written by SQL to get the leading blank in. " abc" must count as the same
            // abbreviation as "ABC", otherwise the doubled cases would look unique and the row
            // would be handed over.
            s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = ' abc' WHERE id = %1").arg(anderes.id));
        }
        Bibelbau werk(t.db(), werkTitel);
        int anzahl = -1;
        QVERIFY(t->bibeltextWerkKuerzelSetzen(werk.id, QStringLiteral("ABC"), nullptr,
                                              nutzer ? KuerzelHerkunft::Nutzer : KuerzelHerkunft::Importvorschlag,
                                              &anzahl));
        QCOMPARE(anzahl, erwartet);
        // There is exactly one parked row, so it is either taken or still there: 1 expected leaves
        // 0, and 0 expected leaves 1.
        QCOMPARE(t->geparkteWerkbezuegeAnzahl(), 1 - erwartet);
    }

    void geparktePlaetzeInDerParallelliste_data()
    {
        QTest::addColumn<QList<int>>("plaetze");  // parked positions, in id order
        QTest::addColumn<bool>("schonDrin");
        QTest::addColumn<QList<int>>("liste");    // -1 stands for the translation
        // Positions outside the list are pulled to its ends: 9 in a list of two appends, and -3 in
        // the next row goes to the front.
        QTest::newRow("hinter dem Ende") << QList<int>{9} << false << QList<int>{100, 101, -1};
        QTest::newRow("negativ") << QList<int>{-3} << false << QList<int>{-1, 100, 101};
        // Two parked rows for one translation give one entry. The row with the lower id holds
        // position 1, so the translation lands between 100 and 101 and the 0 is ignored.
        QTest::newRow("erster entscheidet") << QList<int>{1, 0} << false << QList<int>{100, -1, 101};
        // An entry that is already in the list is neither moved to the parked position 0 nor added
        // a second time.
        QTest::newRow("schon drin") << QList<int>{0} << true << QList<int>{100, 101, -1};
    }
    void geparktePlaetzeInDerParallelliste()
    {
        QFETCH(QList<int>, plaetze);
        QFETCH(bool, schonDrin);
        QFETCH(QList<int>, liste);
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau werk(t.db(), QStringLiteral("W"));
        // 100 and 101 stand for other entries. No translation is created for them here, and the
        // list is still expected to return them.
        QList<int> vorher{100, 101};
        if (schonDrin)
            vorher.append(werk.id);
        QVERIFY(t->einstellungBibeltextAktiveParallelwerkeSetzen(vorher));
        SqlSonde s(t.pfad());
        // Title and language equal those of the translation, whose language is "DE" by default.
        // The abbreviation is null, so the match rests on these two alone.
        for (const int p : plaetze)
            parken(s, QStringLiteral("W"), QStringLiteral("DE"), QString(), 0, QStringLiteral("parallelwerk"), p);
        int anzahl = -1;
        QVERIFY(t->bibeltextWerkKuerzelSetzen(werk.id, QStringLiteral("W"), nullptr, KuerzelHerkunft::Nutzer, &anzahl));
        QCOMPARE(anzahl, 0);
        // The parked rows are used up in all four cases, even where a row had no effect on the
        // list.
        QCOMPARE(t->geparkteWerkbezuegeAnzahl(), 0);
        // The id is known only at run time, so the data table writes -1 and it is replaced here
        // before the comparison.
        for (int& id : liste)
            id = id < 0 ? werk.id : id;
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), liste);
    }

    void bestehendeVerknuepfungBleibt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau werk(t.db(), QStringLiteral("W"));
        const int va = auswahl(t.db(), {werk.id});
        SqlSonde s(t.pfad());
        // The selection already has this translation at order 0, and the parked row would bring it
        // back at order 4.
        parken(s, QStringLiteral("W"), QStringLiteral("DE"), QString(), va, QStringLiteral("versauswahl"), 4);
        // The parked row counts as reconnected and is removed, although the link was there before.
        // The live link keeps its order 0, as the next check shows.
        QCOMPARE(t->geparkteWerkbezuegeWiederverbinden(werk.id, KuerzelHerkunft::Importvorschlag), 1);
        QCOMPARE(s.liste(QStringLiteral("SELECT reihenfolge FROM versauswahl_werk")), QStringList{QStringLiteral("0")});
        QCOMPARE(t->geparkteWerkbezuegeAnzahl(), 0);
    }

    // --- Start-up repairs ------------------------------------------------------

    void altfaelle()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Without legacy cases the repair succeeds and writes no log line, so an ordinary start
        // leaves the log quiet.
        QVERIFY(t->altfaelleParken());
        QCOMPARE(protokoll(t), QStringList());

        Bibelbau lu(t.db(), QStringLiteral("Luther 1912"));
        // Stored in lower case while the titles below say "LU12", so the comparison must ignore
        // case.
        QVERIFY(t->bibeltextWerkKuerzelSetzen(lu.id, QStringLiteral("lu12")));
        Bibelbau e1(t.db(), QStringLiteral("Elb 1")), e2(t.db(), QStringLiteral("Elb 2"));
        QVERIFY(t->bibeltextWerkKuerzelSetzen(e1.id, QStringLiteral("ELB")));
        // Two translations share "ELB". The abbreviation is readable but ambiguous, so the link
        // has to be parked and not given to one of them.
        QVERIFY(t->bibeltextWerkKuerzelSetzen(e2.id, QStringLiteral("ELB")));
        SqlSonde s(t.pfad());
        // The abbreviation is the part before the comma. The first title is reconnected despite
        // its leading blanks, and the second is parked. The other four yield none: 17 letters, a
        // blank inside, no blank after the comma, and no comma at all.
        const QStringList titel{QStringLiteral("  LU12, Johannes 3,16"), QStringLiteral("ELB, Psalm 23"),
                                QStringLiteral("ABCDEFGHIJKLMNOPQ, Psalm 1"), QStringLiteral("LU 12, Psalm 2"),
                                QStringLiteral("LU12,Psalm 3"), QStringLiteral("Psalm 4")};
        QList<int> auswahlen;
        for (const QString& ti : titel) {
            auswahlen << auswahl(t.db(), {});
            s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (dateipfad, medientyp, titel, versauswahl_id) "
                                        "VALUES ('bibel://%1', 'bibeltext', '%2', %1)")
                             .arg(auswahlen.last())
                             .arg(ti));
        }
        // A selection that still has its translation is no legacy case.
        const int verbunden = auswahl(t.db(), {lu.id});
        // The title starts with a known abbreviation and would qualify, but the selection is
        // linked. It must stay out of the count of six in the log.
        s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (dateipfad, medientyp, titel, versauswahl_id) "
                                    "VALUES ('bibel://x', 'bibeltext', 'LU12, Johannes 1', %1)").arg(verbunden));

        QVERIFY(t->altfaelleParken());
        // Two selections are expected: the first title, now reconnected, and the one linked from
        // the start.
        QCOMPARE(s.liste(QStringLiteral("SELECT versauswahl_id FROM versauswahl_werk WHERE bibeltext_werk_id = %1 "
                                        "ORDER BY versauswahl_id").arg(lu.id)),
                 (QStringList{QString::number(auswahlen[0]), QString::number(verbunden)}));
        QCOMPARE(s.liste(QStringLiteral("SELECT werk_kuerzel || ' ' || versauswahl_id FROM bibeltext_werk_geparkt")),
                 QStringList{QStringLiteral("ELB %1").arg(auswahlen[1])});
        // The numbers in the log add up: 6 found are 1 reconnected, 1 parked and 4 without a
        // readable abbreviation.
        QCOMPARE(protokoll(t),
                 QStringList{QStringLiteral("Migration 78: 6 verwaiste Bibeltext-Einträge gefunden. 1 über das Kürzel im "
                                            "Titel wieder verbunden, 1 warten geparkt auf den Neuimport ihrer "
                                            "Übersetzung, 4 ohne erkennbares Kürzel bleiben verwaist.")});
    }

    void veralteteUmleitungenUndSperren()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau w(t.db(), QStringLiteral("W"));
        const int psalm = w.vers(19, 3, 1);
        const int joel = w.vers(29, 4, 1);
        // Both books are set up alike, with a display number and a redirection to that same
        // number. Only the redirection of book 29 is expected to go, so the repair has to judge
        // book by book.
        QVERIFY(t->versAlternativeNummerierungSetzen(psalm, 3, 2));
        QVERIFY(t->versAlternativeNummerierungSetzen(joel, 3, 1));
        QVERIFY(t->versKonkordanzEintragen(w.id, 19, 3, 1, 3, 2));
        QVERIFY(t->versKonkordanzEintragen(w.id, 29, 4, 1, 3, 1));
        QVERIFY(t->konkordanzUndSperrenAbgleichen());
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT standard_buchnummer FROM vers_konkordanz")), QStringList{QStringLiteral("19")});
        QCOMPARE(protokoll(t),
                 QStringList{QStringLiteral("Migration 80: Werk %1, Buch 29: Umleitung entfernt – das Buch steht nach "
                                            "der Umrechnung schon auf der Standardzählung").arg(w.id)});
        // A second run finds nothing more to do. The log stays at one line, which shows that the
        // repair can be repeated.
        QVERIFY(t->konkordanzUndSperrenAbgleichen());
        QCOMPARE(protokoll(t).size(), 1);
    }

    void sperreAufUmgeleitetemKapitelWirdNeuGerechnet()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau w(t.db(), QStringLiteral("W"));
        w.verse(20, 13, 1, 26);
        QVERIFY(t->versKonkordanzEintragen(w.id, 20, 13, 14, 13, 15));
        // The lock lies on the very chapter that has the redirection from 13:14 to 13:15.
        // Recalculating must let the redirection win and drop the lock.
        QVERIFY(t->sperrkapitelVermerken(w.id, 20, 13, QStringLiteral("alt")));
        QVERIFY(t->konkordanzUndSperrenAbgleichen());
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM bibeltext_sperrkapitel")).toInt(), 0);
        QCOMPARE(protokoll(t),
                 QStringList{QStringLiteral("Migration 80: Werk %1, Buch 20: Sperre neu gerechnet, geprüfte Umleitungen "
                                            "haben Vorrang – jetzt 0 Kapitel gesperrt").arg(w.id)});
    }

    void buchsperrenWerdenKapitelsperren()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // With no book locks there is nothing to shrink, and nothing is logged.
        QVERIFY(t->buchsperrenAufKapitelVerkleinern());
        QCOMPARE(protokoll(t), QStringList());

        // Obadiah counted like the standard: its lock simply goes.
        Bibelbau k(t.db(), QStringLiteral("Mit Kürzel"));
        QVERIFY(t->bibeltextWerkKuerzelSetzen(k.id, QStringLiteral("MK")));
        k.verse(31, 1, 1, 21);
        // A deviating book gets the locks of its findings.
        Bibelbau ti(t.db(), QStringLiteral("Nur Titel"));
        ti.verse(57, 1, 1, 26);
        // The same with a redirection on that chapter: the redirection wins.
        Bibelbau u(t.db(), QStringLiteral("Umgeleitet"));
        u.verse(57, 1, 1, 26);
        QVERIFY(t->versKonkordanzEintragen(u.id, 57, 1, 25, 1, 26));
        // These are the old locks on whole books. They are entered after the verses, since the
        // repair compares the stored verses with the standard to decide which chapters stay
        // locked.
        QVERIFY(t->zuordnungsluckeVermerken(k.id, 31, QStringLiteral("alt")));
        QVERIFY(t->zuordnungsluckeVermerken(ti.id, 57, QStringLiteral("alt")));
        QVERIFY(t->zuordnungsluckeVermerken(u.id, 57, QStringLiteral("alt")));

        SqlSonde s(t.pfad());
        // The log names a translation by its abbreviation, else by its title, else by its id.
        // Emptying the title here brings about the third case.
        s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET titel = '' WHERE id = %1").arg(u.id));
        QVERIFY(t->buchsperrenAufKapitelVerkleinern());
        // Of the three locked books one chapter stays locked: 26 verses against 25 in the
        // standard, without a redirection. The finding replaces the old note "alt".
        QCOMPARE(s.liste(QStringLiteral("SELECT bibeltext_werk_id || ' ' || standard_buchnummer || ' ' || kapitelnummer "
                                        "|| ' ' || befund FROM bibeltext_sperrkapitel")),
                 QStringList{QStringLiteral("%1 57 1 Kapitel 1 hat 26 Verse, der Standard 25").arg(ti.id)});
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM bibeltext_zuordnungsluecke")).toInt(), 0);
        QCOMPARE(protokoll(t), (QStringList{QStringLiteral("Migration 79: MK: Sperre von 1 Büchern auf 0 Kapitel verkleinert"),
                                            QStringLiteral("Migration 79: Nur Titel: Sperre von 1 Büchern auf 1 Kapitel verkleinert"),
                                            QStringLiteral("Migration 79: %1: Sperre von 1 Büchern auf 0 Kapitel verkleinert").arg(u.id)}));
        // The lookup must report the new chapter lock as book and chapter, so that readers of the
        // locks still see it after the change.
        QVERIFY(t->zuordnungsluckenFuer(ti.id).contains({57, 1}));
    }

    // An import broken off by an earlier version left a translation without
    // books; the next start removes it, parks its links and says so once.
    void leereUebersetzungGehtBeimStart()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau leer(t.db(), QStringLiteral("Feindlich"));
        Bibelbau voll(t.db(), QStringLiteral("Voll"));
        voll.vers(43, 3, 16);
        QVERIFY(t->bibeltextWerkKuerzelSetzen(leer.id, QStringLiteral("FEI")));
        const int a = auswahl(t.db(), {leer.id, voll.id});

        // The first opening removes the empty translation. The second must find nothing and stay
        // silent, which is why a single log line is expected below.
        for (int start = 0; start < 2; ++start) {
            Database neu(t.pfad());
            QVERIFY(neu.oeffnen());
        }
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT titel FROM bibeltext_werk")), QStringList{QStringLiteral("Voll")});
        // The selection keeps its claim through the abbreviation, so a later import under "FEI"
        // could take the link back.
        QCOMPARE(s.liste(QStringLiteral("SELECT werk_kuerzel FROM bibeltext_werk_geparkt WHERE versauswahl_id = %1").arg(a)),
                 QStringList{QStringLiteral("FEI")});
        QCOMPARE(protokoll(t), QStringList{QStringLiteral("Übersetzung \"Feindlich\" (Werk %1) ohne Bücher entfernt – "
                                                          "Rest eines abgebrochenen Imports.")
                                               .arg(leer.id)});
    }
};

// The tests need no windows, so this main sets up a QCoreApplication. The moc file is included
// below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TstBibelparken)
#include "tst_bibelparken.moc"
