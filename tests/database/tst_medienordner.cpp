/*
 * Exercises the media folders, keywords and content groups of Database against a real SQLite file.
 * Each test sets up its own TestDatenbank, calls the interface through it, and reads back either
 * through the same interface or with an SqlSonde on the same file, which sees the rows as stored.
 * The tests share no state, so their order does not matter. Two ideas recur: an error string
 * filled beforehand shows whether a call wrote to it, and triggers or renamed columns force
 * failures halfway through a write.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QTest>

#include <functional>

namespace {

// Put into the error string before a call. If it is still there afterwards, the call has not
// touched the string, which an empty start value could not tell apart from a call that clears it.
const QString unberuehrt = QStringLiteral("unberuehrt");

// Stores a still image with a made-up path and returns its new id. The default folder -1 means "in
// no folder"; callers check the id for > 0 before they rely on it.
int bildEinfuegen(Database& db, const QString& name, int ordner = -1, const QStringList& tags = {})
{
    MediaObject o;
    o.medientyp = Medientyp::Standbild;
    o.titel = name;
    o.dateipfad = QStringLiteral("/medien/%1.png").arg(name);
    o.ordnerId = ordner;
    o.tags = tags;
    return db.medienobjektEinfuegen(o);
}

// Keeps the order of the loaded list, so a comparison with the result also checks the sorting done
// by the query.
QStringList namen(const QList<MedienordnerInfo>& ordner)
{
    QStringList liste;
    for (const MedienordnerInfo& o : ordner)
        liste << o.name;
    return liste;
}

// Works on its own copy. Used where the order of the result is not part of what is tested, so that
// the comparison does not depend on it.
QStringList sortiert(QStringList liste)
{
    liste.sort();
    return liste;
}

} // namespace

class TstMedienordner : public QObject
{
    Q_OBJECT

private slots:
    // --- Folders -----------------------------------------------------------------

    void ordnerAnlegenUndLaden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // One second of slack: a creation time kept in whole seconds would otherwise lie before
        // the start. A folder made at 12:00:00.7 and stored as 12:00:00 must still pass.
        const QDateTime vorher = QDateTime::currentDateTimeUtc().addSecs(-1);
        QString fehler = unberuehrt;
        // A negative parent such as -5 means the top level, and the blanks around the name must
        // survive untrimmed.
        const int oben = t->medienordnerErstellen(QStringLiteral(" Predigten "), -5, &fehler);
        const int unten = t->medienordnerErstellen(QStringLiteral("2025"), oben, &fehler);
        QCOMPARE(fehler, unberuehrt);
        QVERIFY(oben > 0 && unten > oben);

        const MedienordnerInfo o = t->medienordnerEinzelnLaden(oben, &fehler);
        QCOMPARE(o.id, oben);
        QCOMPARE(o.name, QStringLiteral(" Predigten "));
        QCOMPARE(o.elternOrdnerId, -1);
        QVERIFY(o.erstellungsdatum >= vorher && o.erstellungsdatum <= QDateTime::currentDateTimeUtc());
        QCOMPARE(t->medienordnerEinzelnLaden(unten).elternOrdnerId, oben);
        SqlSonde s(t.pfad());
        // Exactly one row has NULL as its parent: the -5 was turned into NULL and not stored as a
        // number, while the second folder holds a real parent id.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienordner WHERE eltern_ordner_id IS NULL")).toInt(), 1);

        // An unknown id is not an error: the result is an info with id -1, no name and an invalid
        // date, and the error string stays as it was.
        const MedienordnerInfo fehlt = t->medienordnerEinzelnLaden(4711, &fehler);
        QCOMPARE(fehlt.id, -1);
        QVERIFY(fehlt.name.isEmpty());
        QVERIFY(!fehlt.erstellungsdatum.isValid());
        QCOMPARE(fehler, unberuehrt);

        // An unknown parent, by contrast, is refused with -1 and an error text, so no folder can
        // hang below one that does not exist.
        QCOMPARE(t->medienordnerErstellen(QStringLiteral("verwaist"), 4711, &fehler), -1);
        QVERIFY(fehler != unberuehrt);
    }

    void gleicheNamenUnterEinemElternteil()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int oben = t->medienordnerErstellen(QStringLiteral("oben"), -1);
        const int a = t->medienordnerErstellen(QStringLiteral("Lieder"), oben);
        const int b = t->medienordnerErstellen(QStringLiteral("Lieder"), oben);
        QVERIFY(a > 0 && b > 0 && a != b);
        // Names need not be unique below one parent; only the id tells the two folders apart.
        // Loading the top level then lists "oben" alone, since a load returns direct children and
        // does not descend.
        QCOMPARE(namen(t->medienordnerLaden(oben)), (QStringList{QStringLiteral("Lieder"), QStringLiteral("Lieder")}));
        QCOMPARE(namen(t->medienordnerLaden(-1)), QStringList{QStringLiteral("oben")});
    }

    void ordnerNamenOrdnenNurAbisZOhneGross()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int oben = t->medienordnerErstellen(QStringLiteral("oben"), -1);
        // The bytes c3 84 are the UTF-8 form of a capital A umlaut. Every name goes in at the top
        // level and below "oben", so both forms of the query, with and without a parent, have to
        // sort alike.
        for (const char* name : {"Zeder", "\xc3\x84pfel", "birne", "Apfel", "apfelmus"}) {
            QVERIFY(t->medienordnerErstellen(QString::fromUtf8(name), -1) > 0);
            QVERIFY(t->medienordnerErstellen(QString::fromUtf8(name), oben) > 0);
        }
        // Case is ignored for A to Z only: "Apfel" comes before "apfelmus" and "birne" before
        // "Zeder", but the umlaut is not folded to A and lands behind Z.
        const QStringList erwartet{QStringLiteral("Apfel"), QStringLiteral("apfelmus"), QStringLiteral("birne"),
                                   QStringLiteral("Zeder"), QString::fromUtf8("\xc3\x84pfel")};
        QCOMPARE(namen(t->medienordnerLaden(oben)), erwartet);
        QStringList obenErwartet = erwartet;
        // Index 3 lies between "birne" and "Zeder", where "oben" belongs at the top level.
        obenErwartet.insert(3, QStringLiteral("oben"));
        QCOMPARE(namen(t->medienordnerLaden(-1)), obenErwartet);

        // Across all folders each name occurs twice except "oben". Doubling the six names gives
        // twelve, and removing one "oben" leaves the eleven folders that exist.
        QStringList alle;
        for (const QString& name : obenErwartet)
            alle << name << name;
        alle.removeOne(QStringLiteral("oben"));
        QCOMPARE(namen(t->medienordnerAlleLaden()), alle);
    }

    void ordnerLoeschenNimmtUnterordnerMitUndBehaeltObjekte()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Builds the chain a > b > c with "daneben" beside it. Objects sit in c, in b and in the
        // neighbour, so the deletion has to reach past the direct children without touching the
        // other branch.
        const int a = t->medienordnerErstellen(QStringLiteral("a"), -1);
        const int b = t->medienordnerErstellen(QStringLiteral("b"), a);
        const int c = t->medienordnerErstellen(QStringLiteral("c"), b);
        const int daneben = t->medienordnerErstellen(QStringLiteral("daneben"), -1);
        const int tief = bildEinfuegen(t.db(), QStringLiteral("tief"), c, {QStringLiteral("bleibt")});
        const int mitte = bildEinfuegen(t.db(), QStringLiteral("mitte"), b);
        const int nebenan = bildEinfuegen(t.db(), QStringLiteral("nebenan"), daneben);
        QVERIFY(tief > 0 && mitte > 0 && nebenan > 0);

        QString fehler = unberuehrt;
        QVERIFY(t->medienordnerLoeschen(a, &fehler));
        QCOMPARE(fehler, unberuehrt);

        QCOMPARE(namen(t->medienordnerAlleLaden()), QStringList{QStringLiteral("daneben")});
        const MediaObject o = t->medienobjektLaden(tief);
        // The object outlives its folder: it drops back to "no folder" and keeps its keywords.
        QCOMPARE(o.ordnerId, -1);
        QCOMPARE(o.tags, QStringList{QStringLiteral("bleibt")});
        QCOMPARE(t->medienobjektLaden(mitte).ordnerId, -1);
        QCOMPARE(t->medienobjektLaden(nebenan).ordnerId, daneben);
        QCOMPARE(t->medienobjekteImOrdnerLaden(-1).size(), 2);
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("PRAGMA foreign_key_check")), QVariant());

        // Deleting a folder that is already gone counts as success and writes no error.
        QVERIFY(t->medienordnerLoeschen(a, &fehler));
        QCOMPARE(fehler, unberuehrt);
    }

    void umbenennenUndEinordnen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int ordner = t->medienordnerErstellen(QStringLiteral("alt"), -1);
        const int objekt = bildEinfuegen(t.db(), QStringLiteral("b"));
        QString fehler = unberuehrt;
        QVERIFY(t->medienordnerUmbenennen(ordner, QStringLiteral("neu"), &fehler));
        // Renaming an unknown id changes no row and still succeeds; the error string is compared
        // once for all these calls further down.
        QVERIFY(t->medienordnerUmbenennen(4711, QStringLiteral("x"), &fehler));
        QCOMPARE(t->medienordnerEinzelnLaden(ordner).name, QStringLiteral("neu"));

        QVERIFY(t->medienobjektOrdnerSetzen(objekt, ordner, &fehler));
        QCOMPARE(t->medienobjektLaden(objekt).ordnerId, ordner);
        // A negative folder id takes the object out of its folder, and it reads back as -1
        // whatever negative number was passed.
        QVERIFY(t->medienobjektOrdnerSetzen(objekt, -3, &fehler));
        QCOMPARE(t->medienobjektLaden(objekt).ordnerId, -1);
        QVERIFY(t->medienobjektOrdnerSetzen(4711, ordner, &fehler));
        QCOMPARE(fehler, unberuehrt);

        // Here the object exists but the folder does not. The foreign key stops the write, its
        // message reaches the caller, and the object stays where it was.
        QVERIFY(!t->medienobjektOrdnerSetzen(objekt, 4711, &fehler));
        QVERIFY2(fehler.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive), qPrintable(fehler));
        QCOMPARE(t->medienobjektLaden(objekt).ordnerId, -1);
    }

    void kaputteOrdnertabelleMeldetFehler()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Renaming the column keeps the table but breaks queries that ask for "name", which forces
        // an SQL error without damaging the file.
        s.ausfuehren(QStringLiteral("ALTER TABLE medienordner RENAME COLUMN name TO bezeichnung"));
        // Both list loaders must pass the same checks. The lambdas have different types, so
        // std::function gives them the common one that the braced list needs.
        for (const auto& laden : {std::function<QList<MedienordnerInfo>(QString*)>(
                                      [&t](QString* f) { return t->medienordnerLaden(-1, f); }),
                                  std::function<QList<MedienordnerInfo>(QString*)>(
                                      [&t](QString* f) { return t->medienordnerAlleLaden(f); })}) {
            QString fehler;
            QVERIFY(laden(&fehler).isEmpty());
            QVERIFY(!fehler.isEmpty());
        }
        QString fehler;
        // Id -1 alone does not tell a missing folder from a failed query; the filled error string
        // does.
        QCOMPARE(t->medienordnerEinzelnLaden(1, &fehler).id, -1);
        QVERIFY(!fehler.isEmpty());
    }

    // --- Keywords ----------------------------------------------------------------

    void schlagwoerterUnterscheidenGrossUndKlein()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(bildEinfuegen(t.db(), QStringLiteral("a"), -1, {QStringLiteral("Orgel"), QStringLiteral("beta")}) > 0);
        QVERIFY(bildEinfuegen(t.db(), QStringLiteral("b"), -1,
                              {QStringLiteral("orgel"), QStringLiteral("Zeta"), QString::fromUtf8("\xc3\x84rger")})
                > 0);
        // Unlike folder names, keywords are case-sensitive. "Orgel" and "orgel" are two entries,
        // and capitals sort before small letters: "Zeta" comes before "beta", with the umlaut
        // last.
        QCOMPARE(t->alleTags(), (QStringList{QStringLiteral("Orgel"), QStringLiteral("Zeta"), QStringLiteral("beta"),
                                            QStringLiteral("orgel"), QString::fromUtf8("\xc3\x84rger")}));
    }

    void tagSicherstellenGibtVorhandeneId()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int orgel = t->tagSicherstellen(QStringLiteral("Orgel"));
        QVERIFY(orgel > 0);
        // Asking again for the same spelling returns the existing id, so callers may repeat the
        // call without creating duplicates.
        QCOMPARE(t->tagSicherstellen(QStringLiteral("Orgel")), orgel);
        const int klein = t->tagSicherstellen(QStringLiteral("orgel"));
        QVERIFY(klein > 0 && klein != orgel);
        QVERIFY(t->tagSicherstellen(QStringLiteral("")) > 0);
        // A name the table refuses has no error channel: 0.
        QCOMPARE(t->tagSicherstellen(QString()), 0);
        QCOMPARE(t->alleTags().size(), 3);
    }

    void schlagwoerterErsetzen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = bildEinfuegen(t.db(), QStringLiteral("a"), -1, {QStringLiteral("alt")});
        // Three names go in and two come out: the repeated "neu" is linked once, while " neu "
        // with its blanks counts as a name of its own.
        GESCHRIEBEN(t->medienobjektTagsSetzen(id, {QStringLiteral("neu"), QStringLiteral("neu"), QStringLiteral(" neu ")}));
        QCOMPARE(sortiert(t->medienobjektLaden(id).tags), (QStringList{QStringLiteral(" neu "), QStringLiteral("neu")}));

        GESCHRIEBEN(t->medienobjektTagsSetzen(id, {}));
        QVERIFY(t->medienobjektLaden(id).tags.isEmpty());
        // Replacing or clearing the keywords removes the links only. "alt" is no longer used by
        // the object but stays in the list of known keywords.
        QCOMPARE(t->alleTags(), (QStringList{QStringLiteral(" neu "), QStringLiteral("alt"), QStringLiteral("neu")}));
    }

    void schlagwoerterGanzOderGarNicht_data()
    {
        QTest::addColumn<QStringList>("tags");
        // In both rows a valid name comes before the failing one, so a write that stopped halfway
        // would leave "neu" behind.
        QTest::newRow("gesperrtes Schlagwort") << QStringList{QStringLiteral("neu"), QStringLiteral("kaputt")};
        QTest::newRow("Name ohne Text") << QStringList{QStringLiteral("neu"), QString()};
    }

    void schlagwoerterGanzOderGarNicht()
    {
        QFETCH(QStringList, tags);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = bildEinfuegen(t.db(), QStringLiteral("a"), -1, {QStringLiteral("eins"), QStringLiteral("zwei")});
        // The trigger looks up the keyword by its id when a link is inserted, so it strikes after
        // the keyword row itself exists. ABORT undoes only the current statement; the earlier ones
        // go back only if the whole transaction is rolled back.
        SqlSonde s(t.pfad());
        s.ausfuehren(QStringLiteral(
            "CREATE TRIGGER schlagwort_sperre BEFORE INSERT ON medienobjekt_tag "
            "WHEN (SELECT name FROM tag WHERE id = NEW.tag_id) = 'kaputt' "
            "BEGIN SELECT RAISE(ABORT, 'Schlagwort gesperrt'); END"));

        QVERIFY(!t->medienobjektTagsSetzen(id, tags));
        QCOMPARE(sortiert(t->medienobjektLaden(id).tags), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
        // The rollback must cover the tag table too: neither "neu" nor "kaputt" may remain as a
        // keyword without an object.
        QCOMPARE(t->alleTags(), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));

        // The connection stays usable: no transaction is left open.
        QVERIFY(t->medienobjektTagsSetzen(id, {QStringLiteral("drei")}));
        QCOMPARE(t->medienobjektLaden(id).tags, QStringList{QStringLiteral("drei")});
    }

    void schlagwoerterFuerFehlendesObjektSchreibenNichts()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // For an unknown object both setters fail, and the counts below show that not even the
        // keyword "verwaist" was created on the way.
        QVERIFY(!t->medienobjektTagsSetzen(4711, {QStringLiteral("verwaist")}));
        QVERIFY(!t->medienobjektInhaltsgruppenSetzen(4711, {QStringLiteral("Standard")}));
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM tag")).toInt(), 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt_inhaltsgruppe")).toInt(), 0);
    }

    // --- Content groups ------------------------------------------------------------

    void inhaltsgruppenNachWichtigkeit()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QStringList gruppen = t->alleInhaltsgruppen();
        QCOMPARE(gruppen.size(), 5);
        QCOMPARE(gruppen.first(), QStringLiteral("Notfall"));
        // Only the rank is fixed: "Notfall" first, then two groups of equal weight, then two more.
        // Within a pair the order is open, hence the sorting before the comparison.
        QCOMPARE(sortiert(gruppen.mid(1, 2)), (QStringList{QStringLiteral("Ereignis/Zeit"), QStringLiteral("Info/Hinweis")}));
        QCOMPARE(sortiert(gruppen.mid(3)), (QStringList{QStringLiteral("Standard"), QStringLiteral("Werbung/Sponsoring")}));
    }

    void inhaltsgruppenErsetzen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = bildEinfuegen(t.db(), QStringLiteral("a"));
        QVERIFY(t->medienobjektAlsNotfallMarkieren(id, true));

        // A name that is not a known group is skipped without failing the call, and "standard" in
        // small letters counts as unknown. Unlike keywords, groups are not created on demand, so
        // there are still five afterwards.
        GESCHRIEBEN(t->medienobjektInhaltsgruppenSetzen(id, {QStringLiteral("Standard"), QStringLiteral("Keine Gruppe"),
                                                             QStringLiteral("standard")}));
        QCOMPARE(t->medienobjektLaden(id).inhaltsgruppen, QStringList{QStringLiteral("Standard")});
        // The emergency state follows from membership in "Notfall": replacing the groups ends it,
        // and setting that group again below brings it back without the marking call.
        QVERIFY(!t->medienobjektIstNotfall(id));
        QCOMPARE(t->alleInhaltsgruppen().size(), 5);

        GESCHRIEBEN(t->medienobjektInhaltsgruppenSetzen(id, {QStringLiteral("Notfall"), QStringLiteral("Info/Hinweis")}));
        QVERIFY(t->medienobjektIstNotfall(id));
        GESCHRIEBEN(t->medienobjektInhaltsgruppenSetzen(id, {}));
        QVERIFY(t->medienobjektLaden(id).inhaltsgruppen.isEmpty());
    }

    void inhaltsgruppenGanzOderGarNicht()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = bildEinfuegen(t.db(), QStringLiteral("a"));
        GESCHRIEBEN(t->medienobjektInhaltsgruppenSetzen(id, {QStringLiteral("Standard")}));
        SqlSonde s(t.pfad());
        // Blocks only the second group of the call below, so that "Notfall" is the one that could
        // slip through if the replacement were not undone as a whole.
        s.ausfuehren(QStringLiteral(
            "CREATE TRIGGER gruppen_sperre BEFORE INSERT ON medienobjekt_inhaltsgruppe "
            "WHEN NEW.inhaltsgruppe_id = (SELECT id FROM inhaltsgruppe WHERE name = 'Werbung/Sponsoring') "
            "BEGIN SELECT RAISE(ABORT, 'Gruppe gesperrt'); END"));

        QVERIFY(!t->medienobjektInhaltsgruppenSetzen(
                id, {QStringLiteral("Notfall"), QStringLiteral("Werbung/Sponsoring")}));
        QCOMPARE(t->medienobjektLaden(id).inhaltsgruppen, QStringList{QStringLiteral("Standard")});
        QVERIFY(!t->medienobjektIstNotfall(id));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstMedienordner)
#include "tst_medienordner.moc"
