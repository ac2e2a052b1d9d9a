/*
 * Checks the scores and ranks that wettbewerbStandBerechnen derives from teams, tasks and marks,
 * and the bonus stepping of wettbewerbpunkte::schritt. Small builders make the input records in
 * memory, so neither a database nor a widget takes part. A result entry carries two totals, the
 * points shown now and the points after release, with a flag for pending changes and a rank that
 * follows the shown points. The tests share no state beyond the default locale; a table-driven
 * test takes its rows from the slot of the same name ending in _data.
 */
#include "competition/wettbewerbpunkte.h"
#include "competition/wettbewerbstand.h"

#include <QLocale>
#include <QTest>

#include <limits>

namespace {

// Colour and logo follow from the id, so a test can tell whose data ended up in an entry: id 1
// gives #100001 and logo 101. bonus counts in both totals, bonusWartend only after release.
WettbewerbTeamInfo team(int id, const QString& name, int bonus = 0, int bonusWartend = 0)
{
    WettbewerbTeamInfo t;
    t.id = id;
    t.wettbewerbId = 1;
    t.name = name;
    t.farbe = QStringLiteral("#10%1").arg(id, 4, 10, QLatin1Char('0'));
    t.logoMedienobjektId = 100 + id;
    t.bonus = bonus;
    t.bonusWartend = bonusWartend;
    return t;
}

// The id is not checked for uniqueness; doppelteAufgabe relies on that to list one id twice.
WettbewerbAufgabeInfo aufgabe(int id, int punkte)
{
    WettbewerbAufgabeInfo a;
    a.id = id;
    a.wettbewerbId = 1;
    a.name = QStringLiteral("T%1").arg(id);
    a.punkte = punkte;
    return a;
}

// The mark states used in the tests; mark() maps each one to its own pair of flags.
enum class Zustand { Gezeigt, Zurueckgehalten, EntfernungWartend };

// EntfernungWartend sets both flags: the mark still counts in the shown points but drops out after
// release. Zurueckgehalten sets neither, so the mark counts only after release.
WettbewerbErledigtInfo mark(int teamId, int aufgabeId, Zustand z)
{
    WettbewerbErledigtInfo e;
    e.teamId = teamId;
    e.aufgabeId = aufgabeId;
    e.sichtbar = z != Zustand::Zurueckgehalten;
    e.entfernungWartend = z == Zustand::EntfernungWartend;
    return e;
}

// Tasks T1 (10) and T2 (20); Adler bonus 5 with T1 shown; Bären T1 shown,
// T2 held back, held-back bonus 3; Eulen T2 removal pending.
struct Beispiel
{
    QList<WettbewerbTeamInfo> teams{team(1, QStringLiteral("Adler"), 5), team(2, QStringLiteral("Bären"), 0, 3),
                                    team(3, QStringLiteral("Eulen"))};
    QList<WettbewerbAufgabeInfo> aufgaben{aufgabe(1, 10), aufgabe(2, 20)};
    QList<WettbewerbErledigtInfo> erledigt{mark(1, 1, Zustand::Gezeigt), mark(2, 1, Zustand::Gezeigt),
                                           mark(2, 2, Zustand::Zurueckgehalten),
                                           mark(3, 2, Zustand::EntfernungWartend)};
};

// Looks an entry up by team id, because its position depends on the ranking. The pointer leads
// into the given list, which must outlive it unchanged; an unknown id gives nullptr.
const WettbewerbStandEintrag* eintragVon(const QList<WettbewerbStandEintrag>& stand, int teamId)
{
    for (const auto& e : stand)
        if (e.teamId == teamId)
            return &e;
    return nullptr;
}

// Names in ranking order, so that a single comparison covers the whole order.
QStringList namen(const QList<WettbewerbStandEintrag>& stand)
{
    QStringList n;
    for (const auto& e : stand)
        n << e.name;
    return n;
}

// Ranks in the same order as namen(), so index i means the same entry in both lists.
QList<int> raenge(const QList<WettbewerbStandEintrag>& stand)
{
    QList<int> r;
    for (const auto& e : stand)
        r << e.rang;
    return r;
}

} // namespace

// QtTest runs the private slots as tests, apart from initTestCase and the _data slots, which it
// calls as preparation.
class TstWettbewerbstand : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the expected order of umlauts does not depend on the
    // machine's locale.
    void initTestCase()
    {
        // The ranking collates names in the current locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void beispiel()
    {
        const Beispiel b;
        const auto stand = wettbewerbStandBerechnen(b.teams, b.aufgaben, b.erledigt);
        QCOMPARE(namen(stand), (QStringList{"Eulen", "Adler", "Bären"}));
        struct Erwartet { int punkte, nachFreigabe; bool zurueck; int rang; };
        // Eulen leads with 20 shown points although 0 remain after release, while Bären shows 10
        // but would reach 10 + 20 + 3 = 33. Ranking by the released points would turn this order
        // around.
        const Erwartet erwartet[] = {{20, 0, true, 1}, {15, 15, false, 2}, {10, 33, true, 3}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(stand[i].punkte, erwartet[i].punkte);
            QCOMPARE(stand[i].punkteNachFreigabe, erwartet[i].nachFreigabe);
            QCOMPARE(stand[i].hatZurueckgehaltene, erwartet[i].zurueck);
            QCOMPARE(stand[i].rang, erwartet[i].rang);
        }
        // The team's own data is carried over unchanged.
        QCOMPARE(stand[1].teamId, 1);
        // Adler is first in the input but second in the ranking, hence index 0 against index 1.
        QCOMPARE(stand[1].farbe, b.teams[0].farbe);
        QCOMPARE(stand[1].logoMedienobjektId, 101);
    }

    // Points first, then the German collation of the names; equal points
    // share a rank and the next rank skips.
    void rangfolge_data()
    {
        QTest::addColumn<QStringList>("teamnamen");
        QTest::addColumn<QList<int>>("boni");
        QTest::addColumn<QStringList>("reihenfolge");
        QTest::addColumn<QList<int>>("raenge");
        // Two teams at 30 share rank 1, the two at 25 get rank 3 because two teams stand before
        // them, and the last one gets rank 5.
        QTest::newRow("Gleichstand")
            << QStringList{"Zebras", "Adler", "Bären", "Eulen", "Dachse"} << QList<int>{30, 30, 25, 25, 10}
            << QStringList{"Adler", "Zebras", "Bären", "Eulen", "Dachse"} << QList<int>{1, 1, 3, 3, 5};
        QTest::newRow("negativ nach null")
            << QStringList{"Minus", "Null"} << QList<int>{-3, 0} << QStringList{"Null", "Minus"} << QList<int>{1, 2};
        // In plain code order "Ä" would come after every ASCII letter.
        QTest::newRow("Umlaut im Gebietsschema")
            << QStringList{"Birnen", "Äpfel"} << QList<int>{7, 7} << QStringList{"Äpfel", "Birnen"} << QList<int>{1, 1};
        // The input is in reverse order, so keeping the input order on a tie would fail here.
        QTest::newRow("alle gleich")
            << QStringList{"C", "B", "A"} << QList<int>{0, 0, 0} << QStringList{"A", "B", "C"} << QList<int>{1, 1, 1};
    }
    void rangfolge()
    {
        QFETCH(QStringList, teamnamen);
        QFETCH(QList<int>, boni);
        QList<WettbewerbTeamInfo> teams;
        // Ids start at 1 in input order. No tasks or marks are passed below, so the bonus is the
        // whole score.
        for (int i = 0; i < teamnamen.size(); ++i)
            teams << team(i + 1, teamnamen[i], boni[i]);
        const auto stand = wettbewerbStandBerechnen(teams, {}, {});
        // QTEST compares with the column of the given name in the current data row.
        QTEST(namen(stand), "reihenfolge");
        QTEST(raenge(stand), "raenge");
    }

    void zurueckgehaltenes_data()
    {
        QTest::addColumn<int>("bonusWartend");
        QTest::addColumn<QList<WettbewerbErledigtInfo>>("marks");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("nachFreigabe");
        QTest::addColumn<bool>("zurueck");
        QTest::newRow("nichts") << 0 << QList<WettbewerbErledigtInfo>{} << 4 << 4 << false;
        // Shows 4 now and 4 - 5 = -1 after release: a total may go below zero, and a negative
        // waiting bonus raises the flag too.
        QTest::newRow("nur negativer Bonus wartend") << -5 << QList<WettbewerbErledigtInfo>{} << 4 << -1 << true;
        // Task 99 is not in the list, so its mark is worth no points, yet the flag is still set
        // because a change is waiting.
        QTest::newRow("zurueckgehalten ohne Aufgabe")
            << 0 << QList<WettbewerbErledigtInfo>{mark(1, 99, Zustand::Zurueckgehalten)} << 4 << 4 << true;
        QTest::newRow("Entfernung ohne Aufgabe")
            << 0 << QList<WettbewerbErledigtInfo>{mark(1, 99, Zustand::EntfernungWartend)} << 4 << 4 << true;
        QTest::newRow("gezeigt ohne Aufgabe")
            << 0 << QList<WettbewerbErledigtInfo>{mark(1, 99, Zustand::Gezeigt)} << 4 << 4 << false;
        // Marks of a team that is not in the list count for nobody.
        QTest::newRow("fremdes Team")
            << 0 << QList<WettbewerbErledigtInfo>{mark(7, 1, Zustand::Zurueckgehalten), mark(7, 1, Zustand::Gezeigt)}
            << 4 << 4 << false;
        // Bonus 4 and task 1 count in both totals, task 2 only in the shown one, task 3 and the
        // waiting bonus 2 only after release: 34 now, 46 later.
        QTest::newRow("gemischt")
            << 2
            << QList<WettbewerbErledigtInfo>{mark(1, 1, Zustand::Gezeigt), mark(1, 2, Zustand::EntfernungWartend),
                                             mark(1, 3, Zustand::Zurueckgehalten)}
            << 4 + 10 + 20 << 4 + 10 + 2 + 30 << true;
    }
    void zurueckgehaltenes()
    {
        QFETCH(int, bonusWartend);
        QFETCH(QList<WettbewerbErledigtInfo>, marks);
        // The team has a fixed bonus of 4, which is why rows without a counting mark expect 4
        // points.
        const auto stand = wettbewerbStandBerechnen({team(1, QStringLiteral("A"), 4, bonusWartend)},
                                                    {aufgabe(1, 10), aufgabe(2, 20), aufgabe(3, 30)}, marks);
        // Guards the index access below, since a failed QCOMPARE leaves the function.
        QCOMPARE(stand.size(), 1);
        QTEST(stand[0].punkte, "punkte");
        QTEST(stand[0].punkteNachFreigabe, "nachFreigabe");
        QTEST(stand[0].hatZurueckgehaltene, "zurueck");
    }

    // A changed task value shows in the next score: visible where the mark is
    // shown or pending removal, only after release where it is held back.
    void aufgabenwertGeaendert()
    {
        QList<WettbewerbTeamInfo> teams{team(1, "Gezeigt"), team(2, "Entfernung"), team(3, "Wartend"), team(4, "Ohne")};
        const QList<WettbewerbErledigtInfo> marks{mark(1, 1, Zustand::Gezeigt), mark(2, 1, Zustand::EntfernungWartend),
                                                  mark(3, 1, Zustand::Zurueckgehalten)};
        const auto vorher = wettbewerbStandBerechnen(teams, {aufgabe(1, 10)}, marks);
        const auto nachher = wettbewerbStandBerechnen(teams, {aufgabe(1, 15)}, marks);
        // Both arrays are indexed by team id minus 1. The task rises from 10 to 15, so a total
        // either gains the full 5 or stays as it was; team 4 has no mark and gains nothing.
        const int punkteDelta[] = {5, 5, 0, 0};
        const int freigabeDelta[] = {5, 0, 5, 0};
        for (int id = 1; id <= 4; ++id) {
            // The position would not do as a key: Entfernung and Gezeigt tie on shown points, so
            // the name puts team 2 before team 1.
            const auto* v = eintragVon(vorher, id);
            const auto* n = eintragVon(nachher, id);
            QVERIFY(v && n);
            QCOMPARE(n->punkte - v->punkte, punkteDelta[id - 1]);
            QCOMPARE(n->punkteNachFreigabe - v->punkteNachFreigabe, freigabeDelta[id - 1]);
        }
    }

    // A task id listed twice: the later entry's value counts.
    void doppelteAufgabe()
    {
        const auto stand = wettbewerbStandBerechnen({team(1, "A")}, {aufgabe(1, 10), aufgabe(1, 4)},
                                                    {mark(1, 1, Zustand::Gezeigt)});
        // A result of 10 would mean that the first entry wins, 14 that both were added.
        QCOMPARE(stand[0].punkte, 4);
    }

    // Sums of values that an older version may have stored beyond today's
    // bounds saturate instead of wrapping: the leader stays first.
    void summenLaufenNichtUeber()
    {
        // Fits an int once but not twice: Adler's shown sum is 4 billion, and 6 billion with the
        // waiting bonus. Wrapped to 32 bits, 4 billion would become -294967296 and put Adler
        // behind the 3 points of Bären.
        const int gross = 2000000000;
        const QList<WettbewerbTeamInfo> teams{team(1, "Adler", 0, gross), team(2, "Bären", 3)};
        const auto stand = wettbewerbStandBerechnen(teams, {aufgabe(1, gross), aufgabe(2, gross)},
                                                    {mark(1, 1, Zustand::Gezeigt), mark(1, 2, Zustand::Gezeigt)});
        QCOMPARE(stand[0].teamId, 1);
        QCOMPARE(stand[0].punkte, std::numeric_limits<int>::max());
        QCOMPARE(stand[0].punkteNachFreigabe, std::numeric_limits<int>::max());
        QCOMPARE(stand[1].punkte, 3);
        // At the lower end the bonus alone still fits and stays exact, while -4 billion after
        // release stops at the smallest int.
        const auto negativ = wettbewerbStandBerechnen({team(1, "A", -gross, -gross)}, {}, {});
        QCOMPARE(negativ[0].punkte, -gross);
        QCOMPARE(negativ[0].punkteNachFreigabe, std::numeric_limits<int>::min());
    }

    // A bonus changed click by click stops at its bound; one stored beyond
    // it by an older version never moves against the click.
    void bonusSchritte_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("nachher");
        QTest::newRow("gewöhnlich") << 5 << 10000 << 10005;
        // The plain sum would be 1005000, so only 5000 of the step take effect. The next row
        // mirrors this below zero.
        QTest::newRow("an der Grenze") << 995000 << 10000 << 1000000;
        QTest::newRow("untere Grenze") << -995000 << -10000 << -1000000;
        // Already past the bound, a plus click leaves the value alone instead of pulling it down
        // to 1000000; a minus click in the next row takes its full step.
        QTest::newRow("darüber, plus") << 2000000000 << 5 << 2000000000;
        QTest::newRow("darüber, minus") << 2000000000 << -5 << 1999999995;
        // The plain sum lies below the int range, where signed overflow is undefined in C++, so
        // the bound has to be decided without adding in int first.
        QTest::newRow("darunter, minus") << -2147483647 << -10000 << -2147483647;
    }
    void bonusSchritte()
    {
        QFETCH(int, vorher);
        QFETCH(int, delta);
        QFETCH(int, nachher);
        QCOMPARE(wettbewerbpunkte::schritt(vorher, delta), nachher);
    }

    // The result has entries for teams only, so tasks and marks without a team yield an empty
    // list.
    void ohneTeams()
    {
        const Beispiel b;
        QVERIFY(wettbewerbStandBerechnen({}, b.aufgaben, b.erledigt).isEmpty());
    }
};

// A QCoreApplication is enough, as nothing here needs a window. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstWettbewerbstand)
#include "tst_wettbewerbstand.moc"
