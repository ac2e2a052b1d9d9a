/*
 * Checks how the database keeps two lists of paths: the watched library folders and the
 * favourites. Each test opens its own `TestDatenbank` and calls the database through it; where the
 * stored rows or a missing table matter, an `SqlSonde` works on the same file from outside. The
 * two lists follow different rules: folders are matched by their cleaned path and listed by path,
 * while favourites are matched letter for letter and listed by a stored place. Failures show in
 * two ways that are checked together, the return value and the error text.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QTest>

namespace {

// Put into the error text before calls that should succeed. Finding it unchanged afterwards shows
// that none of them wrote to the text, which an empty start value could not tell from a call that
// clears it.
const QString unberuehrt = QStringLiteral("unberuehrt");

// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
QStringList pfade(const QList<BibliotheksQuelle>& quellen)
{
    QStringList liste;
    for (const BibliotheksQuelle& q : quellen)
        liste << q.pfad;
    return liste;
}

QStringList pfade(const QList<FavoritInfo>& favoriten)
{
    QStringList liste;
    for (const FavoritInfo& f : favoriten)
        liste << f.pfad;
    return liste;
}

} // namespace

// Qt Test runs a slot once per row of its `_data` partner, so the rows do not see each other's
// entries: the database is made inside the slot.
class TstBibliotheksquellen : public QObject
{
    Q_OBJECT

private slots:
    // --- Watched library folders ----------------------------------------------

    void gleicherOrdnerGibtGleicheId_data()
    {
        QTest::addColumn<QString>("vorhanden");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("gleich");
        const QString medien = QStringLiteral("/medien/gottesdienst");
        QTest::newRow("genau") << medien << medien << true;
        QTest::newRow("Leerzeichen") << medien << QStringLiteral(" \t/medien/gottesdienst \n") << true;
        QTest::newRow("Rueckstriche") << medien << QStringLiteral("\\medien\\gottesdienst") << true;
        QTest::newRow("Schraegstrich am Ende") << medien << QStringLiteral("/medien/gottesdienst/") << true;
        // Two leading separators mark a network path and are kept, so this is another folder. In
        // the next row the doubling sits further in and collapses.
        QTest::newRow("doppelte Trenner") << medien << QStringLiteral("//medien//gottesdienst//") << false;
        QTest::newRow("doppelte Trenner innen") << medien << QStringLiteral("/medien//gottesdienst//") << true;
        // Cleans step by step: `.` drops out, `alt/..` cancels itself, and `/medien/gottesdienst`
        // is left.
        QTest::newRow("Punkte") << medien << QStringLiteral("/medien/./alt/../gottesdienst/.") << true;
        // A `..` at the root has nothing to go up to and is dropped.
        QTest::newRow("ueber die Wurzel") << medien << QStringLiteral("/../medien/gottesdienst") << true;
        QTest::newRow("Grossschreibung") << medien << QStringLiteral("/Medien/Gottesdienst") << false;
        QTest::newRow("Unterordner") << medien << QStringLiteral("/medien/gottesdienst/2025") << false;
        QTest::newRow("relativ") << medien << QStringLiteral("medien/gottesdienst") << false;
        QTest::newRow("Laufwerk") << QStringLiteral("C:\\Medien\\") << QStringLiteral("C:/Medien") << true;
        QTest::newRow("Laufwerk Punkte") << QStringLiteral("C:/Medien") << QStringLiteral("C:\\Alt\\..\\Medien\\.") << true;
        QTest::newRow("Laufwerkswurzel") << QStringLiteral("C:\\") << QStringLiteral("C:/") << true;
        // `C:` without a separator is not the root of the drive, so the two stay separate entries.
        QTest::newRow("Laufwerk ohne Wurzel") << QStringLiteral("C:\\") << QStringLiteral("C:") << false;
        QTest::newRow("anderes Laufwerk") << QStringLiteral("C:\\Medien") << QStringLiteral("D:\\Medien") << false;
        QTest::newRow("Netzpfad") << QStringLiteral("\\\\server\\freigabe\\") << QStringLiteral("//server/freigabe") << true;
        QTest::newRow("Netzpfad gegen lokal") << QStringLiteral("\\\\server\\freigabe") << QStringLiteral("/server/freigabe") << false;
    }

    void gleicherOrdnerGibtGleicheId()
    {
        QFETCH(QString, vorhanden);
        QFETCH(QString, neu);
        QFETCH(bool, gleich);
        TestDatenbank t;
        QVERIFY(t.offen());
        QString fehler = unberuehrt;
        const int erstes = t->bibliotheksQuelleHinzufuegen(vorhanden, &fehler);
        QVERIFY(erstes > 0);
        const int zweites = t->bibliotheksQuelleHinzufuegen(neu, &fehler);
        QCOMPARE(fehler, unberuehrt);
        QVERIFY(zweites > 0);
        // Compares whether the ids agree, not the ids themselves, so one line serves both kinds of
        // row.
        QCOMPARE(zweites == erstes, gleich);
        QCOMPARE(t->bibliotheksQuellen().size(), gleich ? 1 : 2);
        // Stored trimmed, not in the clean form.
        QVERIFY(pfade(t->bibliotheksQuellen()).contains(vorhanden.trimmed()));
        // Only a folder that counts as new brings its own spelling into the list. For a match the
        // first spelling stays, as checked above.
        if (!gleich)
            QVERIFY(pfade(t->bibliotheksQuellen()).contains(neu.trimmed()));
    }

    void leererPfadWirdAbgelehnt_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("null") << QString();
        QTest::newRow("leer") << QStringLiteral("");
        // Spaces and tabs alone are refused too, so the emptiness check has to look at the trimmed
        // path.
        QTest::newRow("Leerzeichen") << QStringLiteral("  \t ");
    }

    void leererPfadWirdAbgelehnt()
    {
        QFETCH(QString, pfad);
        TestDatenbank t;
        QVERIFY(t.offen());
        QString fehler;
        QCOMPARE(t->bibliotheksQuelleHinzufuegen(pfad, &fehler), -1);
        QCOMPARE(fehler, QStringLiteral("Leerer Pfad."));
        QVERIFY(t->bibliotheksQuellen().isEmpty());
    }

    void quellenListeSchaltenUndEntfernen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int b = t->bibliotheksQuelleHinzufuegen(QStringLiteral("/b"));
        const int klein = t->bibliotheksQuelleHinzufuegen(QStringLiteral("/a/klein"));
        const int gross = t->bibliotheksQuelleHinzufuegen(QStringLiteral("/Z"));
        // Sorted by path and not by time of adding, with capitals first: `Z` (0x5A) comes before
        // `a` (0x61). Sorting without regard to case would put `/Z` last.
        QCOMPARE(pfade(t->bibliotheksQuellen()), (QStringList{QStringLiteral("/Z"), QStringLiteral("/a/klein"),
                                                              QStringLiteral("/b")}));
        for (const BibliotheksQuelle& q : t->bibliotheksQuellen())
            QVERIFY(q.aktiv);

        QString fehler = unberuehrt;
        QVERIFY(t->bibliotheksQuelleAktivSetzen(klein, false, &fehler));
        // Place 1 is `/a/klein` in the order checked above; the id is compared as well to make
        // sure of it.
        QVERIFY(!t->bibliotheksQuellen().value(1).aktiv);
        QCOMPARE(t->bibliotheksQuellen().value(1).id, klein);
        // Adding a switched-off folder again leaves it switched off.
        QCOMPARE(t->bibliotheksQuelleHinzufuegen(QStringLiteral("/a/klein/"), &fehler), klein);
        QVERIFY(!t->bibliotheksQuellen().value(1).aktiv);
        QVERIFY(t->bibliotheksQuelleAktivSetzen(klein, true, &fehler));
        QVERIFY(t->bibliotheksQuellen().value(1).aktiv);

        QVERIFY(t->bibliotheksQuelleEntfernen(gross, &fehler));
        // Removing a folder that is already gone, or switching it, counts as success. Callers
        // cannot learn from the result whether the entry existed.
        QVERIFY(t->bibliotheksQuelleEntfernen(gross, &fehler));
        QVERIFY(t->bibliotheksQuelleAktivSetzen(gross, false, &fehler));
        QCOMPARE(fehler, unberuehrt);
        QCOMPARE(pfade(t->bibliotheksQuellen()), (QStringList{QStringLiteral("/a/klein"), QStringLiteral("/b")}));
        QCOMPARE(t->bibliotheksQuellen().value(1).id, b);
    }

    void quellenOhneTabelleMeldenFehler()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // A second connection drops the table while the database object stays open, so the calls
        // below fail in SQL.
        SqlSonde s(t.pfad());
        s.ausfuehren(QStringLiteral("DROP TABLE bibliothek_quelle"));
        QString fehler;
        // An empty list is also the normal answer without any folders; only the error text tells
        // the two apart.
        QVERIFY(t->bibliotheksQuellen(&fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QCOMPARE(t->bibliotheksQuelleHinzufuegen(QStringLiteral("/x"), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        // A missing id alone would succeed here, so the failure comes from the missing table.
        QVERIFY(!t->bibliotheksQuelleEntfernen(1, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // --- Favourites --------------------------------------------------------------

    void favoritenBehaltenIhreStellen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QString fehler = unberuehrt;
        const int a = t->favoritHinzufuegen(QStringLiteral("/a"), &fehler);
        const int b = t->favoritHinzufuegen(QStringLiteral("/b"), &fehler);
        const int c = t->favoritHinzufuegen(QStringLiteral("/c"), &fehler);
        QVERIFY(a > 0 && b > a && c > b);
        QVERIFY(t->favoritEntfernen(b, &fehler));
        QVERIFY(t->favoritEntfernen(b, &fehler));
        // By name this path would sort first. It is expected last, because favourites follow their
        // stored place.
        const int d = t->favoritHinzufuegen(QStringLiteral("/0-zuletzt"), &fehler);
        QCOMPARE(fehler, unberuehrt);

        SqlSonde s(t.pfad());
        // `/b` held place 1 and leaves a gap. The next place is the highest plus one, 2 + 1 = 3;
        // counting the two remaining entries would give 2, which `/c` already has.
        QCOMPARE(s.liste(QStringLiteral("SELECT reihenfolge FROM favorit ORDER BY reihenfolge")),
                 (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3")}));
        const QList<FavoritInfo> liste = t->favoritenLaden(&fehler);
        QCOMPARE(pfade(liste), (QStringList{QStringLiteral("/a"), QStringLiteral("/c"), QStringLiteral("/0-zuletzt")}));
        QCOMPARE(liste.value(2).id, d);

        // Removing every favourite starts the places at 0 again.
        for (const FavoritInfo& f : liste)
            QVERIFY(t->favoritEntfernen(f.id));
        GESCHRIEBEN(t->favoritHinzufuegen(QStringLiteral("/neu")));
        QCOMPARE(s.liste(QStringLiteral("SELECT reihenfolge FROM favorit")), QStringList{QStringLiteral("0")});
    }

    void favoritGenauEinmal()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->favoritHinzufuegen(QStringLiteral("/medien")) > 0);
        QString fehler;
        // Unlike a watched folder, a favourite added twice is an error and does not return the
        // existing id.
        QCOMPARE(t->favoritHinzufuegen(QStringLiteral("/medien"), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        // No cleaning and no folding of case here: a trailing slash or a capital letter makes
        // another favourite.
        QVERIFY(t->favoritHinzufuegen(QStringLiteral("/medien/")) > 0);
        QVERIFY(t->favoritHinzufuegen(QStringLiteral("/Medien")) > 0);
        QCOMPARE(pfade(t->favoritenLaden()),
                 (QStringList{QStringLiteral("/medien"), QStringLiteral("/medien/"), QStringLiteral("/Medien")}));
    }

    void favoritenOhneTabelleMeldenFehler()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        s.ausfuehren(QStringLiteral("DROP TABLE favorit"));
        QString fehler;
        QVERIFY(t->favoritenLaden(&fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        QCOMPARE(t->favoritHinzufuegen(QStringLiteral("/x"), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
    }
};

// Runs with a `QCoreApplication`, so no display is needed. The moc file is included below because
// the `Q_OBJECT` class is defined in this source file.
QTEST_GUILESS_MAIN(TstBibliotheksquellen)
#include "tst_bibliotheksquellen.moc"
