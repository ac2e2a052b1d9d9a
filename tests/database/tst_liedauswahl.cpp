/*
 * Checks how a selection of song sections is stored, resolved and affected by changes to the song
 * it points into. Most tests build the same five-section song afresh, so they do not depend on
 * each other's rows. Calls go through the database object, while a second handle on the same file
 * reads raw columns, installs triggers and renames tables. Because an empty result can mean either
 * "nothing selected" or "query failed", several tests look at the error string as well as the
 * result.
 */
#include "database/database.h"
#include "database/liedtestmittel.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QTest>

#include <limits>

using liedtest::abschnitte;
using liedtest::lied;

namespace {

// A five-section song and a selection of its stored sections 2 and 3.
struct FuenfAbschnitte
{
    TestDatenbank t;
    // Has to stay below t: members are initialised in declaration order, and this initialiser
    // already reads the path from t.
    SqlSonde s{t.pfad()};
    int buch = -1;
    int liedId = -1;
    QList<int> abschnittIds;
    int auswahl = -1;

    FuenfAbschnitte()
    {
        buch = t->liederbuchErstellen(QStringLiteral("Feiern und Loben"), QString(), QString(), false);
        liedId = lied(t.db(), buch, QStringLiteral("Lobe den Herrn"), 5);
        // Each string is label, bar, text, and its place in the list becomes the section's
        // position, here 0 to 4. "|b" is a section without a label.
        abschnitte(t.db(), liedId, {"Vers 1|a", "|b", "Refrain|c", "|d", "Vers 2|e"});
        abschnittIds = t->liedAbschnittIdsLaden(liedId);
        auswahl = t->liedauswahlErstellen(-1);
        // The last argument is the position inside the selection, not inside the song: song
        // section 2 becomes entry 0. value() yields 0 instead of asserting if the list is too
        // short.
        GESCHRIEBEN(t->liedauswahlAbschnittHinzufuegen(auswahl, abschnittIds.value(2), 0));
        GESCHRIEBEN(t->liedauswahlAbschnittHinzufuegen(auswahl, abschnittIds.value(3), 1));
    }
};

} // namespace

class TstLiedauswahl : public QObject
{
    Q_OBJECT

private slots:
    // A duration has to be a positive number to be kept. Zero, negative values and NaN all end up
    // as NULL, expressed here by an invalid QVariant.
    void dauer_data()
    {
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<QVariant>("gespeichert");
        QTest::newRow("0") << 0.0 << QVariant();
        QTest::newRow("-1") << -1.0 << QVariant();
        // NaN compares false with everything, so a plain "less than or equal to zero" test would
        // let it through.
        QTest::newRow("keine Zahl") << std::numeric_limits<double>::quiet_NaN() << QVariant();
        QTest::newRow("12.5") << 12.5 << QVariant(12.5);
    }
    void dauer()
    {
        QFETCH(double, sekunden);
        QFETCH(QVariant, gespeichert);
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        SqlSonde s(t.pfad());
        const int id = t->liedauswahlErstellen(sekunden);
        QVERIFY(id > 0);
        const QVariant wert =
            s.wert(QStringLiteral("SELECT anzeigedauer_sekunden FROM liedauswahl WHERE id = %1").arg(id));
        QCOMPARE(wert.isNull(), gespeichert.isNull());
        if (!gespeichert.isNull())
            QCOMPARE(wert.toDouble(), gespeichert.toDouble());
    }

    void aufloesen()
    {
        FuenfAbschnitte f;
        QVERIFY(f.auswahl > 0);
        const QList<LiedAbschnittAnzeige> anzeigen = f.t->liedauswahlAufloesen(f.auswahl);
        QCOMPARE(anzeigen.size(), 2);
        // The index is the zero-based position in the song, so the two entries report 2 and 3, and
        // anzahl is the song's total of 5, not the selection's 2.
        QCOMPARE(anzeigen.at(0).index, 2);
        QCOMPARE(anzeigen.at(1).index, 3);
        for (const LiedAbschnittAnzeige& a : anzeigen) {
            QCOMPARE(a.anzahl, 5);
            QCOMPARE(a.liedTitel, QStringLiteral("Lobe den Herrn"));
            QVERIFY(a.urheberrecht.isEmpty());
        }
        QCOMPARE(anzeigen.at(0).label, QStringLiteral("Refrain"));
        QCOMPARE(anzeigen.at(0).text, QStringLiteral("c"));
        // A section without a label stays so; it does not take over "Refrain" from the section
        // before it.
        QVERIFY(anzeigen.at(1).label.isEmpty());
        QCOMPARE(anzeigen.at(1).text, QStringLiteral("d"));

        QCOMPARE(f.t->liedauswahlAbschnittsIndizesLaden(f.auswahl), (QList<int>{2, 3}));
        int lied = -1;
        int reihenfolge = -1;
        QVERIFY(f.t->liedauswahlErstePosition(f.auswahl, &lied, &reihenfolge));
        QCOMPARE(lied, f.liedId);
        QCOMPARE(reihenfolge, 2);
        // Both output pointers may be left out when only the yes or no answer is wanted.
        QVERIFY(f.t->liedauswahlErstePosition(f.auswahl));
    }

    // The selection's own order counts, not that of the song.
    void auswahlreihenfolge()
    {
        FuenfAbschnitte f;
        const int auswahl = f.t->liedauswahlErstellen(0);
        QVERIFY(f.t->liedauswahlAbschnittHinzufuegen(auswahl, f.abschnittIds.value(4), 0));
        QVERIFY(f.t->liedauswahlAbschnittHinzufuegen(auswahl, f.abschnittIds.value(0), 1));
        // Sorting by the song's positions would give 0, 4 instead.
        QCOMPARE(f.t->liedauswahlAbschnittsIndizesLaden(auswahl), (QList<int>{4, 0}));
        int reihenfolge = -1;
        QVERIFY(f.t->liedauswahlErstePosition(auswahl, nullptr, &reihenfolge));
        QCOMPARE(reihenfolge, 4);
    }

    // Replacing the song's sections empties every selection of the song; the
    // selection itself stays.
    void nachErsetzenLeer()
    {
        FuenfAbschnitte f;
        QVERIFY(f.t->liedAbschnitteErsetzen(f.liedId, QStringLiteral("Vers 1\nneu\n\nRefrain\nneu")));
        QString fehler;
        QVERIFY(f.t->liedauswahlAufloesen(f.auswahl, &fehler).isEmpty());
        // -7 is neither a real id nor the usual -1, so it shows that the outputs are left
        // untouched when the call returns false.
        int lied = -7;
        int reihenfolge = -7;
        // False together with an empty error string means that the selection has no entry left,
        // not that the query failed.
        QVERIFY(!f.t->liedauswahlErstePosition(f.auswahl, &lied, &reihenfolge, &fehler));
        QCOMPARE(lied, -7);
        QCOMPARE(reihenfolge, -7);
        QVERIFY(f.t->liedauswahlAbschnittsIndizesLaden(f.auswahl, &fehler).isEmpty());
        QVERIFY(fehler.isEmpty());
        QCOMPARE(f.s.wert(QStringLiteral("SELECT COUNT(*) FROM liedauswahl")).toInt(), 1);
    }

    // A failed replacement leaves the selection whole.
    void nachGescheitertemErsetzenVoll()
    {
        FuenfAbschnitte f;
        // The trigger lets position 0 through and aborts at position 1. The text "a", blank line,
        // "b" gives two sections, so the failure comes after the first one was written.
        QVERIFY(f.s.ausfuehren(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON lied_abschnitt "
                                              "WHEN NEW.reihenfolge = 1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        QVERIFY(!f.t->liedAbschnitteErsetzen(f.liedId, QStringLiteral("a\n\nb")));
        QCOMPARE(f.t->liedauswahlAbschnittsIndizesLaden(f.auswahl), (QList<int>{2, 3}));
    }

    // Deleting the songbook leaves the selection and its media object.
    void buchLoeschenLaesstAuswahl()
    {
        FuenfAbschnitte f;
        MediaObject m;
        m.titel = QStringLiteral("Lobe den Herrn");
        m.medientyp = Medientyp::Liedtext;
        m.liedauswahlId = f.auswahl;
        const int medium = f.t->medienobjektEinfuegen(m);
        QVERIFY(medium > 0);
        QVERIFY(f.t->liederbuchLoeschen(f.buch));
        QCOMPARE(f.s.wert(QStringLiteral("SELECT COUNT(*) FROM liedauswahl_abschnitt")).toInt(), 0);
        QCOMPARE(f.s.wert(QStringLiteral("SELECT COUNT(*) FROM liedauswahl")).toInt(), 1);
        // The media object still names the selection, which still exists but now resolves to
        // nothing.
        QCOMPARE(f.t->medienobjektLaden(medium).liedauswahlId, f.auswahl);
        QVERIFY(f.t->liedauswahlAufloesen(f.auswahl).isEmpty());
    }

    // A section id that does not exist is refused with a message, so a selection cannot hold an
    // entry pointing nowhere.
    void unbekannterAbschnitt()
    {
        FuenfAbschnitte f;
        QString fehler;
        QVERIFY(!f.t->liedauswahlAbschnittHinzufuegen(f.auswahl, f.abschnittIds.last() + 100, 2, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // With the table of entries renamed, all three read calls must fail visibly. Their return
    // values alone look like those of an empty selection.
    void fehlerWirdGemeldet()
    {
        FuenfAbschnitte f;
        QVERIFY(f.s.ausfuehren(QStringLiteral("ALTER TABLE liedauswahl_abschnitt RENAME TO weg")));
        QString fehler;
        QVERIFY(f.t->liedauswahlAufloesen(f.auswahl, &fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        // Cleared between the calls so that a message left by one cannot satisfy the check of the
        // next.
        fehler.clear();
        QVERIFY(!f.t->liedauswahlErstePosition(f.auswahl, nullptr, nullptr, &fehler));
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QVERIFY(f.t->liedauswahlAbschnittsIndizesLaden(f.auswahl, &fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
    }

    // --- finding a song again by titles ----------------------------------------

    void titelNachschlagen()
    {
        FuenfAbschnitte f;
        QString buchTitel;
        QString liedTitel;
        QVERIFY(f.t->liedUndLiederbuchTitelLaden(f.liedId, &buchTitel, &liedTitel));
        QCOMPARE(buchTitel, QStringLiteral("Feiern und Loben"));
        QCOMPARE(liedTitel, QStringLiteral("Lobe den Herrn"));
        QString fehler;
        // An unknown id gives false without a message: not found is an answer, not an error.
        QVERIFY(!f.t->liedUndLiederbuchTitelLaden(f.liedId + 100, &buchTitel, nullptr, &fehler));
        QVERIFY(fehler.isEmpty());

        QCOMPARE(f.t->liederbuchIdVonTitel(QStringLiteral("Feiern und Loben")), f.buch);
        // Titles are matched with exact case, for books and songs alike.
        QCOMPARE(f.t->liederbuchIdVonTitel(QStringLiteral("feiern und loben")), -1);
        QCOMPARE(f.t->liedIdVonTitelImLiederbuch(f.buch, QStringLiteral("Lobe den Herrn")), f.liedId);
        QCOMPARE(f.t->liedIdVonTitelImLiederbuch(f.buch, QStringLiteral("lobe den herrn")), -1);

        // A song of that title in another book is not found in this one.
        const int anderes = f.t->liederbuchErstellen(QStringLiteral("Anderes"), QString(), QString(), false);
        QCOMPARE(f.t->liedIdVonTitelImLiederbuch(anderes, QStringLiteral("Lobe den Herrn")), -1);
        QCOMPARE(f.t->liedAbschnittIdsLaden(f.liedId).size(), 5);
    }

    // Two books may carry the same title. The lookup must then return one of them, but which one
    // is left open.
    void gleicheBuchtitel()
    {
        TestDatenbank t;
        const int a = t->liederbuchErstellen(QStringLiteral("Liederbuch"), QString(), QString(), false);
        const int b = t->liederbuchErstellen(QStringLiteral("Liederbuch"), QString(), QString(), false);
        const int gefunden = t->liederbuchIdVonTitel(QStringLiteral("Liederbuch"));
        QVERIFY(gefunden == a || gefunden == b);
    }

    // The ids come in the song's order, which a playlist file relies on.
    void abschnittIdsInReihenfolge()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int buch = t->liederbuchErstellen(QStringLiteral("B"), QString(), QString(), false);
        const int id = lied(t.db(), buch, QStringLiteral("a"));
        // Stored as 2, 0, 1 so that the order of the row ids differs from the order in the song.
        for (int reihenfolge : {2, 0, 1}) {
            LiedAbschnittInfo abschnitt;
            abschnitt.reihenfolge = reihenfolge;
            abschnitt.text = QString::number(reihenfolge);
            QVERIFY(t->liedAbschnittErstellen(id, abschnitt));
        }
        const QStringList erwartet =
            s.liste(QStringLiteral("SELECT id FROM lied_abschnitt WHERE lied_id = %1 ORDER BY reihenfolge").arg(id));
        QStringList ids;
        for (int i : t->liedAbschnittIdsLaden(id))
            ids << QString::number(i);
        QCOMPARE(ids, erwartet);
        QCOMPARE(ids.size(), 3);
        // Guards the test itself: position 0 was inserted second, so it must not have the smallest
        // id. If it had, sorting by id could pass as well.
        QVERIFY(ids.first() != s.liste(QStringLiteral("SELECT MIN(id) FROM lied_abschnitt")).first());
    }
};

QTEST_GUILESS_MAIN(TstLiedauswahl)
#include "tst_liedauswahl.moc"
