/*
 * Checks that playlist rows for Bible texts, songs, appointments, announcements and time entries
 * survive being written to a playlist file and read back. A test gets its own Umgebung with
 * database, importer, file manager and SQL probe. JSON rows reach the manager in two ways:
 * ladenAus writes rows made by hand, including damaged ones, while hinUndZurueck saves media
 * objects from the catalogue and also returns the JSON that was written. The results are compared
 * through the restored rows, the list of missing rows and the table contents. Saving and loading
 * use the same catalogue, so the originals are still there: restored ids have to differ from them,
 * and row counts include them.
 */
#include "playlist/playlistdateimanager.h"

#include "../database/bibelbau.h"
#include "database/database.h"
#include "database/liedabschnittinfo.h"
#include "database/liedinfo.h"
#include "media/mediaimporter.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one verse in the form the playlist file uses. It serves both as input for rows made by
// hand and as the expected value for rows the manager has written.
QJsonObject koordinate(int buch, int kapitel, int vers)
{
    return QJsonObject{{QStringLiteral("buch"), buch}, {QStringLiteral("kapitel"), kapitel},
                       {QStringLiteral("vers"), vers}};
}

// Builds a Bible row as it stands in a playlist file. Translations are named by abbreviation and
// not by id, since an id has no meaning in another catalogue. Both lists may be empty or hold
// unknown values, which is what the tests for incomplete rows use.
QJsonObject bibelzeile(const QJsonArray& koordinaten, const QStringList& kuerzel)
{
    return QJsonObject{{QStringLiteral("eintragsart"), QStringLiteral("medium")},
                       {QStringLiteral("medientyp"), QStringLiteral("bibeltext")},
                       {QStringLiteral("titel"), QStringLiteral("Joh 3,16")},
                       {QStringLiteral("bibeltextKoordinaten"), koordinaten},
                       {QStringLiteral("bibeltextWerkKuerzel"), QJsonArray::fromStringList(kuerzel)}};
}

} // namespace

// Module rows travel as their content and arrive as new rows of this
// catalogue, each with a media object of its own.
class TstPlaylistWiederherstellen : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ablage;
    // Raised for each thumbnail directory and each playlist file, so names in the shared directory
    // do not collide between tests or between two loads in one test.
    int zaehler = 0;

    // The order of the members matters. C++ initialises them as declared, and the importer needs
    // the database, the manager needs both, and the probe needs the path of the database.
    // Destruction runs backwards, so the database goes last, after the objects that were given a
    // pointer to it.
    struct Umgebung
    {
        TestDatenbank t;
        MediaImporter importer;
        PlaylistDateiManager manager{&t.db(), &importer};
        SqlSonde sonde{t.pfad()};

        explicit Umgebung(const QString& vorschau)
            : importer(&t.db(), vorschau)
        {
        }
        // The text is placed directly behind FROM, so a caller may add a condition: "medienobjekt
        // WHERE medientyp = 'vermeldung'" counts just the announcements.
        int anzahl(const QString& tabelle)
        {
            return sonde.wert(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle)).toInt();
        }
    };

    // The environment is kept on the heap because its manager and importer hold addresses of
    // sibling members. Passing the pointer on leaves those addresses valid, which moving the
    // struct itself would not.
    std::unique_ptr<Umgebung> umgebung()
    {
        return std::make_unique<Umgebung>(QDir(ablage.path()).filePath(QStringLiteral("vorschau%1").arg(++zaehler)));
    }

    // Wraps the rows in the file's outer object, with its format mark and the list "eintraege",
    // and loads the result through the manager. If the file cannot be created, a default result
    // comes back and the comparisons in the test are left to notice it.
    PlaylistDateiManager::LadeErgebnis ladenAus(Umgebung& u, const QJsonArray& zeilen)
    {
        const QString p = QDir(ablage.path()).filePath(QStringLiteral("d%1.lumenviaplaylist").arg(++zaehler));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("lumenvia-playlist-v1")},
                                          {QStringLiteral("eintraege"), zeilen}}).toJson());
        // Closing writes out what QFile has buffered. Without it the manager could open a file
        // that is still empty or cut short.
        f.close();
        return u.manager.laden(p);
    }

    // Writes the rows of a playlist holding the media objects and reads the
    // file back.
    PlaylistDateiManager::LadeErgebnis hinUndZurueck(Umgebung& u, const QList<int>& medien, QJsonArray* zeilen)
    {
        // A playlist is created in the catalogue first, so the rows passed to speichern are loaded
        // ones with the fields the database fills in.
        const int playlist = u.t->playlistErstellen(QStringLiteral("p"));
        for (int id : medien)
            GESCHRIEBEN(u.t->playlistEintragHinzufuegen(playlist, id));
        const QString p = QDir(ablage.path()).filePath(QStringLiteral("r%1.lumenviaplaylist").arg(++zaehler));
        // If saving fails, the caller's zeilen stays untouched and the result is a default one.
        if (!u.manager.speichern(QStringLiteral("p"), false, false, u.t->playlistEintraegeLaden(playlist), p))
            return {};
        QFile f(p);
        // The rows are handed out as they were written, before the manager reads them. Tests look
        // at single members in them and can pass the array to ladenAus to load the same rows once
        // more.
        if (f.open(QIODevice::ReadOnly))
            *zeilen = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("eintraege")).toArray();
        return u.manager.laden(p);
    }

    // A songbook "Buch" with the song "Lied" of three sections.
    static int liedAnlegen(Database& db)
    {
        // The titles "Buch" and "Lied" are part of the tests: a song row in a file finds its song
        // by these two titles.
        const int buch = db.liederbuchErstellen(QStringLiteral("Buch"), QString(), QString(), true);
        LiedInfo lied;
        lied.titel = QStringLiteral("Lied");
        const int id = db.liedErstellen(buch, lied);
        // The sections get the orders 0, 1 and 2, and the labels count from 1. Index 2 in a file
        // therefore means the section "Vers 3", and an index of 3 or more has no section.
        for (int i = 0; i < 3; ++i) {
            LiedAbschnittInfo a;
            a.reihenfolge = i;
            a.label = QStringLiteral("Vers %1").arg(i + 1);
            a.text = QStringLiteral("Text %1").arg(i + 1);
            GESCHRIEBEN(db.liedAbschnittErstellen(id, a));
        }
        return id;
    }

private slots:
    void initTestCase() { QVERIFY(ablage.isValid()); }

    void bibeltext()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        Bibelbau b(u->t.db(), QStringLiteral("Elberfelder"));
        // "B" is the one abbreviation this catalogue knows. The rows below also ask for "A" and
        // for "b", which must not match.
        QVERIFY(u->t->bibeltextWerkKuerzelSetzen(b.id, QStringLiteral("B")));
        b.vers(43, 3, 16);

        const QJsonArray koordinaten{koordinate(43, 3, 16), koordinate(0, 1, 1), koordinate(43, 3, 17)};
        // The first row is partly usable: "A" is unknown, and "B" appears twice but is linked
        // once. The second row has no coordinates. The third has coordinates but no known
        // translation, because the abbreviation is compared with its case.
        const auto e = ladenAus(*u, {bibelzeile(koordinaten, {QStringLiteral("A"), QStringLiteral("B"),
                                                             QStringLiteral("B")}),
                                     bibelzeile({}, {QStringLiteral("B")}),
                                     bibelzeile(koordinaten, {QStringLiteral("A"), QStringLiteral("b")})});
        QVERIFY(e.erfolg);
        QCOMPARE(e.eintraege.size(), 1);
        const PlaylistEintrag& r = e.eintraege.first();
        QCOMPARE(r.medientyp, Medientyp::Bibeltext);
        QCOMPARE(r.titel, QStringLiteral("Joh 3,16"));
        const MediaObject o = u->t->medienobjektLaden(r.medienobjektId);
        // A module object has no file behind it, and it is placed in no folder, which the id -1
        // shows.
        QVERIFY(o.dateipfad.isEmpty());
        QCOMPARE(o.ordnerId, -1);
        QCOMPARE(u->t->versauswahlWerkKuerzelLaden(o.versauswahlId), QStringList{QStringLiteral("B")});
        // The order is counted over the translations that were linked. "A" stood at index 0 of the
        // file but was skipped, so "B" gets 0 and not 1. Coordinates behave differently, as the
        // next check shows: they keep the gap.
        QCOMPARE(u->sonde.liste(QStringLiteral("SELECT reihenfolge FROM versauswahl_werk WHERE versauswahl_id = %1")
                                    .arg(o.versauswahlId)),
                 QStringList{QStringLiteral("0")});
        // The book 0 is refused by the table; the others keep their index.
        QCOMPARE(u->sonde.liste(QStringLiteral("SELECT reihenfolge || ':' || buchnummer || ' ' || kapitelnummer || ' ' "
                                               "|| versnummer FROM versauswahl_koordinate WHERE versauswahl_id = %1 "
                                               "ORDER BY reihenfolge").arg(o.versauswahlId)),
                 (QStringList{QStringLiteral("0:43 3 16"), QStringLiteral("2:43 3 17")}));

        // No coordinates, or no abbreviation known here: nothing is created.
        QCOMPARE(u->anzahl(QStringLiteral("versauswahl")), 1);
        // Rows that cannot be restored are reported, not dropped in silence. The loading as a
        // whole still counts as successful.
        QCOMPARE(e.fehlendeEintraege.size(), 2);
        for (const auto& f : e.fehlendeEintraege) {
            // Marks a missing row that stands for module content and not for a file, so it has no
            // path that could be searched for.
            QVERIFY(f.virtuell);
            QCOMPARE(f.medientyp, Medientyp::Bibeltext);
            QVERIFY(f.dateipfad.isEmpty());
            QCOMPARE(f.titel, QStringLiteral("Joh 3,16"));
        }
        // The position is the index in the file's list. Row 0 was restored, so the two missing
        // ones are 1 and 2.
        QCOMPARE(e.fehlendeEintraege.at(0).position, 1);
        QCOMPARE(e.fehlendeEintraege.at(1).position, 2);
    }

    void bibeltextHinUndZurueck()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // Two translations are linked, and just the first gets an abbreviation below. The second
        // shows what becomes of a translation that the file cannot name.
        Bibelbau a(u->t.db(), QStringLiteral("Luther")), b(u->t.db(), QStringLiteral("Schlachter"));
        QVERIFY(u->t->bibeltextWerkKuerzelSetzen(a.id, QStringLiteral("LUT")));
        MediaObject o;
        o.medientyp = Medientyp::Bibeltext;
        o.titel = QStringLiteral("Ps 23");
        o.versauswahlId = u->t->versauswahlErstellen(0);
        GESCHRIEBEN(u->t->versauswahlKoordinateHinzufuegen(o.versauswahlId, VersKoordinate{19, 23, 1}, 0));
        GESCHRIEBEN(u->t->versauswahlKoordinateHinzufuegen(o.versauswahlId, VersKoordinate{19, 23, 2}, 1));
        GESCHRIEBEN(u->t->versauswahlWerkHinzufuegen(o.versauswahlId, a.id, 0));
        GESCHRIEBEN(u->t->versauswahlWerkHinzufuegen(o.versauswahlId, b.id, 1));
        const int id = u->t->medienobjektEinfuegen(o);

        QJsonArray zeilen;
        const auto e = hinUndZurueck(*u, {id}, &zeilen);
        QCOMPARE(zeilen.size(), 1);
        const QJsonObject z = zeilen.first().toObject();
        QCOMPARE(z.value(QStringLiteral("medientyp")).toString(), QStringLiteral("bibeltext"));
        // Both verses come out in the order they have in the selection.
        QCOMPARE(z.value(QStringLiteral("bibeltextKoordinaten")).toArray(),
                 (QJsonArray{koordinate(19, 23, 1), koordinate(19, 23, 2)}));
        // A translation without abbreviation gives "".
        QCOMPARE(z.value(QStringLiteral("bibeltextWerkKuerzel")).toArray(),
                 (QJsonArray{QStringLiteral("LUT"), QString()}));
        // A module row is described by its content, so the file holds no path for it.
        QVERIFY(!z.contains(QStringLiteral("dateipfad")));

        QCOMPARE(e.eintraege.size(), 1);
        const MediaObject neu = u->t->medienobjektLaden(e.eintraege.first().medienobjektId);
        // Loading does not find the existing object again: it creates a new object with a new
        // selection, although the original is in the same catalogue.
        QVERIFY(neu.id != id);
        QVERIFY(neu.versauswahlId != o.versauswahlId);
        QCOMPARE(u->t->versauswahlKoordinatenLaden(neu.versauswahlId).size(), 2);
        // The empty abbreviation matches no translation on reading, so "Schlachter" is lost and
        // "LUT" remains. One known translation is enough for the row to be restored.
        QCOMPARE(u->t->versauswahlWerkKuerzelLaden(neu.versauswahlId), QStringList{QStringLiteral("LUT")});
    }

    // A memory verse keeps its learning settings, its collection (by name)
    // and learning the reference; an ordinary selection gets no such member,
    // and a file written without it reads as a Bible text.
    void goldenerVersHinUndZurueck_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("buchstaben");
        QTest::addColumn<bool>("referenz");
        QTest::addColumn<bool>("inSammlung");
        // Mode, level and initial letters differ here from the values that loading falls back to
        // for unusable input, which are "zufaellig", 3 and true. A setting lost on the way would
        // therefore show. The second row uses exactly those fallback values and no collection.
        QTest::newRow("von hinten, in Sammlung") << "von_hinten" << 5 << false << true << true;
        QTest::newRow("Vorgaben, ohne Sammlung") << "zufaellig" << 3 << true << false << false;
    }
    void goldenerVersHinUndZurueck()
    {
        QFETCH(QString, modus);
        QFETCH(int, stufe);
        QFETCH(bool, buchstaben);
        QFETCH(bool, referenz);
        QFETCH(bool, inSammlung);
        auto u = umgebung();
        QVERIFY(u->t.offen());
        Bibelbau b(u->t.db(), QStringLiteral("Luther"));
        QVERIFY(u->t->bibeltextWerkKuerzelSetzen(b.id, QStringLiteral("LUT")));
        // With a second collection in the catalogue, the one named in the file has to be found by
        // its name. Taking the first collection would give "Andere" and fail.
        const int andere = u->t->goldenerVersSammlungErstellen(QStringLiteral("Andere"));
        const int herbst = u->t->goldenerVersSammlungErstellen(QStringLiteral("Herbst"));
        QVERIFY(andere >= 0 && herbst >= 0);
        // Returns the id of the selection together with the id of the media object, since the
        // learning settings belong to the selection while the playlist needs the object.
        const auto auswahlMitMedium = [&](const QString& titel, int vers) {
            MediaObject o;
            o.medientyp = Medientyp::Bibeltext;
            o.titel = titel;
            o.versauswahlId = u->t->versauswahlErstellen(0);
            GESCHRIEBEN(u->t->versauswahlKoordinateHinzufuegen(o.versauswahlId, VersKoordinate{43, 3, vers}, 0));
            GESCHRIEBEN(u->t->versauswahlWerkHinzufuegen(o.versauswahlId, b.id, 0));
            return std::make_pair(o.versauswahlId, u->t->medienobjektEinfuegen(o));
        };
        const auto [versAuswahl, vers] = auswahlMitMedium(QStringLiteral("Johannes 3,16"), 16);
        const auto [bibelAuswahl, bibel] = auswahlMitMedium(QStringLiteral("Johannes 3,17"), 17);
        // Called for the first of the two selections, so the second one stays an ordinary Bible
        // text and serves as the counterpart.
        GoldenerVersEinstellungen e;
        e.lernmodus = modus;
        e.lernstufe = stufe;
        e.anfangsbuchstaben = buchstaben;
        // The id -1 stands for no collection, both when marking here and when the settings are
        // read back.
        e.sammlungId = inSammlung ? herbst : -1;
        QVERIFY(u->t->goldenerVersMarkieren(versAuswahl, e));
        // Learning the reference is written by a call of its own, made after the marking. The
        // settings passed to goldenerVersMarkieren leave that field at its default.
        QVERIFY(u->t->goldenerVersReferenzMitlernenSetzen(versAuswahl, referenz));
        // A structured binding has to name both parts of the pair, although this selection id is
        // not needed further on.
        Q_UNUSED(bibelAuswahl)

        QJsonArray zeilen;
        const auto erg = hinUndZurueck(*u, {vers, bibel}, &zeilen);
        QCOMPARE(zeilen.size(), 2);
        QVERIFY(zeilen.at(0).toObject().value(QStringLiteral("goldenerVers")).isObject());
        // The collection is written by name and left out when there is none, so the member's
        // presence follows inSammlung.
        QCOMPARE(zeilen.at(0).toObject().value(QStringLiteral("goldenerVers")).toObject().contains(
                         QStringLiteral("sammlung")),
                 inSammlung);
        QVERIFY(!zeilen.at(1).toObject().contains(QStringLiteral("goldenerVers")));

        QCOMPARE(erg.eintraege.size(), 2);
        const MediaObject neu = u->t->medienobjektLaden(erg.eintraege.at(0).medienobjektId);
        QVERIFY(neu.versauswahlId != versAuswahl);
        const GoldenerVersEinstellungen gelesen = u->t->goldenerVersEinstellungen(neu.versauswahlId);
        QVERIFY(gelesen.istGoldenerVers);
        QCOMPARE(gelesen.lernmodus, modus);
        QCOMPARE(gelesen.lernstufe, stufe);
        QCOMPARE(gelesen.anfangsbuchstaben, buchstaben);
        QCOMPARE(gelesen.referenzMitlernen, referenz);
        // The file is read into the catalogue it came from, so the name leads back to the existing
        // collection "Herbst" and its id.
        QCOMPARE(gelesen.sammlungId, inSammlung ? herbst : -1);
        // The memory-verse list holds the restored verse under its title.
        bool gelistet = false;
        // The list is asked for with -1, and the verse is expected in it for both data rows, with
        // a collection and without. The title is compared too, as the list must show the name of
        // the restored object.
        for (const GoldenerVersInfo& info : u->t->goldeneVerseLaden(-1))
            gelistet = gelistet || (info.versauswahlId == neu.versauswahlId && info.titel == QStringLiteral("Johannes 3,16"));
        QVERIFY(gelistet);
        const MediaObject neuBibel = u->t->medienobjektLaden(erg.eintraege.at(1).medienobjektId);
        // The ordinary text beside the memory verse must not pick up the marking.
        QVERIFY(!u->t->goldenerVersEinstellungen(neuBibel.versauswahlId).istGoldenerVers);
    }

    void goldenerVersNachsichtigGelesen()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        Bibelbau b(u->t.db(), QStringLiteral("Luther"));
        QVERIFY(u->t->bibeltextWerkKuerzelSetzen(b.id, QStringLiteral("LUT")));
        // Each of the four members has an unusable value: an unknown mode, a level of 9, a text in
        // place of a boolean and a collection that does not exist. None of them may make the row
        // fail.
        QJsonObject kaputt = bibelzeile({koordinate(43, 3, 16)}, {QStringLiteral("LUT")});
        kaputt.insert(QStringLiteral("goldenerVers"),
                      QJsonObject{{QStringLiteral("lernmodus"), QStringLiteral("quer")},
                                  {QStringLiteral("lernstufe"), 9},
                                  {QStringLiteral("anfangsbuchstaben"), QStringLiteral("ja")},
                                  {QStringLiteral("sammlung"), QStringLiteral("Gibt es nicht")}});
        // Here the member itself has the wrong type. With no object to read, the row is restored
        // as an ordinary Bible text, not as a memory verse with default settings.
        QJsonObject keinObjekt = bibelzeile({koordinate(43, 3, 16)}, {QStringLiteral("LUT")});
        keinObjekt.insert(QStringLiteral("goldenerVers"), true);
        const auto erg = ladenAus(*u, {kaputt, keinObjekt});
        QCOMPARE(erg.eintraege.size(), 2);
        const GoldenerVersEinstellungen g =
                u->t->goldenerVersEinstellungen(u->t->medienobjektLaden(erg.eintraege.at(0).medienobjektId).versauswahlId);
        // The marking follows from the object being there, however poor its content. The settings
        // then fall back one by one: the mode to "zufaellig", the level to 3, the initial letters
        // to true, the collection to none.
        QVERIFY(g.istGoldenerVers);
        QCOMPARE(g.lernmodus, QStringLiteral("zufaellig"));
        QCOMPARE(g.lernstufe, 3);
        QVERIFY(g.anfangsbuchstaben);
        QCOMPARE(g.sammlungId, -1);
        QVERIFY(!u->t->goldenerVersEinstellungen(
                          u->t->medienobjektLaden(erg.eintraege.at(1).medienobjektId).versauswahlId)
                         .istGoldenerVers);
    }

    // A memory verse whose marking the catalogue refuses does not arrive as
    // a plain Bible slide: the row is reported missing, and nothing of its
    // selection stays; a plain Bible row beside it still arrives.
    void goldenerVersSchreibfehlerGemeldet()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        Bibelbau b(u->t.db(), QStringLiteral("Luther"));
        QVERIFY(u->t->bibeltextWerkKuerzelSetzen(b.id, QStringLiteral("LUT")));
        // The trigger stops just the update that sets ist_goldener_vers to 1. Creating the
        // selection and adding its verses and translations still works, so the failure comes late,
        // when there is already something to take back.
        QVERIFY(u->sonde.ausfuehren(QStringLiteral(
                "CREATE TRIGGER kein_goldener_vers BEFORE UPDATE OF ist_goldener_vers ON versauswahl "
                "WHEN NEW.ist_goldener_vers = 1 BEGIN SELECT RAISE(ABORT, 'Schreibfehler'); END")));
        // Taken before loading. The difference afterwards shows whether the failed row has left a
        // selection behind.
        const int auswahlenVorher = u->anzahl(QStringLiteral("versauswahl"));
        QJsonObject vers = bibelzeile({koordinate(43, 3, 16)}, {QStringLiteral("LUT")});
        // The object holds one setting, which is enough to make the row a memory verse and so to
        // send it into the trigger.
        vers.insert(QStringLiteral("goldenerVers"), QJsonObject{{QStringLiteral("lernstufe"), 2}});
        const QJsonObject bibel = bibelzeile({koordinate(19, 23, 1)}, {QStringLiteral("LUT")});
        const auto erg = ladenAus(*u, {vers, bibel});
        // One row that cannot be stored does not turn the whole loading into a failure.
        QVERIFY(erg.erfolg);
        QCOMPARE(erg.fehlendeEintraege.size(), 1);
        QCOMPARE(erg.fehlendeEintraege.first().position, 0);
        QVERIFY(erg.fehlendeEintraege.first().virtuell);
        QCOMPARE(erg.eintraege.size(), 1);
        // The restored row keeps its index in the file, 1, and does not move up into the place of
        // the missing row.
        QCOMPARE(erg.eintraege.first().position, 1);
        // One more than before is the selection of the plain row. A sum of two would mean that the
        // refused verse had left its selection behind.
        QCOMPARE(u->anzahl(QStringLiteral("versauswahl")), auswahlenVorher + 1);
    }

    void liedtext_data()
    {
        QTest::addColumn<QJsonArray>("positionen");
        QTest::addColumn<QList<int>>("erwartet");   // empty: missing
        // The song has the indexes 0 to 2. The 5 is skipped and the others keep their order, which
        // gives 0 and 1.
        QTest::newRow("0, 5, 1") << QJsonArray{0, 5, 1} << QList<int>{0, 1};
        // A section may be chosen twice, as for a repeated verse, so equal indexes are not merged.
        QTest::newRow("doppelt") << QJsonArray{2, 2} << QList<int>{2, 2};
        // Neither the text "2" nor the number 1.5 is a whole JSON number, so both are read as 0.
        // They are not dropped, and the first section appears twice.
        QTest::newRow("Text zählt als 0") << QJsonArray{QStringLiteral("2"), 1.5} << QList<int>{0, 0};
        // Both values lie just outside the range 0 to 2. With no section left the row is missing,
        // exactly as with an empty list.
        QTest::newRow("nichts brauchbar") << QJsonArray{-1, 3} << QList<int>{};
        QTest::newRow("leer") << QJsonArray{} << QList<int>{};
    }

    void liedtext()
    {
        QFETCH(QJsonArray, positionen);
        QFETCH(QList<int>, erwartet);
        auto u = umgebung();
        QVERIFY(u->t.offen());
        liedAnlegen(u->t.db());
        // This row has no "eintragsart", unlike those of bibelzeile, and is still read as a
        // medium. Book title and song title together point to the song.
        const QJsonObject zeile{{QStringLiteral("medientyp"), QStringLiteral("liedtext")},
                                {QStringLiteral("titel"), QStringLiteral("Lied")},
                                {QStringLiteral("liedLiederbuchTitel"), QStringLiteral("Buch")},
                                {QStringLiteral("liedTitel"), QStringLiteral("Lied")},
                                {QStringLiteral("liedAbschnittsIndizes"), positionen}};
        const auto e = ladenAus(*u, {zeile});
        QVERIFY(e.erfolg);
        // An empty expectation stands for a missing row. The count of 0 shows that no empty song
        // selection is left in the table either.
        if (erwartet.isEmpty()) {
            QCOMPARE(e.fehlendeEintraege.size(), 1);
            QVERIFY(e.fehlendeEintraege.first().virtuell);
            QCOMPARE(u->anzahl(QStringLiteral("liedauswahl")), 0);
            return;
        }
        QCOMPARE(e.eintraege.size(), 1);
        const MediaObject o = u->t->medienobjektLaden(e.eintraege.first().medienobjektId);
        QCOMPARE(o.medientyp, Medientyp::Liedtext);
        QCOMPARE(u->t->liedauswahlAbschnittsIndizesLaden(o.liedauswahlId), erwartet);
        // The order is numbered without gaps over the sections that were added. For 0, 5, 1 that
        // gives 0 and 1, not 0 and 2, which differs from the coordinates of a Bible text.
        QStringList reihenfolge;
        for (int n = 0; n < erwartet.size(); ++n)
            reihenfolge << QString::number(n);
        QCOMPARE(u->sonde.liste(QStringLiteral("SELECT reihenfolge FROM liedauswahl_abschnitt WHERE liedauswahl_id = %1 "
                                               "ORDER BY reihenfolge").arg(o.liedauswahlId)),
                 reihenfolge);
    }

    void liedtextHinUndZurueck()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        const int lied = liedAnlegen(u->t.db());
        const QList<int> abschnitte = u->t->liedAbschnittIdsLaden(lied);
        MediaObject o;
        o.medientyp = Medientyp::Liedtext;
        // The object's title differs from the song's title. The file has to carry both: one to
        // find the song, the other to show in the playlist.
        o.titel = QStringLiteral("Lied (Auswahl)");
        o.liedauswahlId = u->t->liedauswahlErstellen(0);
        // The third section comes first and the first one second, so the selection runs against
        // the order of the song. The expected indexes are 2 and 0, and a result sorted by song
        // order would fail.
        GESCHRIEBEN(u->t->liedauswahlAbschnittHinzufuegen(o.liedauswahlId, abschnitte.at(2), 0));
        GESCHRIEBEN(u->t->liedauswahlAbschnittHinzufuegen(o.liedauswahlId, abschnitte.at(0), 1));
        const int id = u->t->medienobjektEinfuegen(o);

        QJsonArray zeilen;
        const auto e = hinUndZurueck(*u, {id}, &zeilen);
        const QJsonObject z = zeilen.first().toObject();
        QCOMPARE(z.value(QStringLiteral("liedLiederbuchTitel")).toString(), QStringLiteral("Buch"));
        QCOMPARE(z.value(QStringLiteral("liedTitel")).toString(), QStringLiteral("Lied"));
        QCOMPARE(z.value(QStringLiteral("liedAbschnittsIndizes")).toArray(), (QJsonArray{2, 0}));
        QCOMPARE(e.eintraege.size(), 1);
        QCOMPARE(e.eintraege.first().titel, QStringLiteral("Lied (Auswahl)"));
        const MediaObject neu = u->t->medienobjektLaden(e.eintraege.first().medienobjektId);
        // The restored row has a selection of its own, so a change to it does not reach the
        // original row.
        QVERIFY(neu.liedauswahlId != o.liedauswahlId);
        QCOMPARE(u->t->liedauswahlAbschnittsIndizesLaden(neu.liedauswahlId), (QList<int>{2, 0}));

        // Another computer without that song: a missing module row.
        GESCHRIEBEN(u->t->liederbuchLoeschen(u->t->liederbuchIdVonTitel(QStringLiteral("Buch"))));
        // Loads the rows saved above once more, now that the songbook is deleted. The titles in
        // the file find nothing, which is the same situation as in a catalogue that never had the
        // song.
        const auto ohne = ladenAus(*u, zeilen);
        QCOMPARE(ohne.fehlendeEintraege.size(), 1);
        QVERIFY(ohne.fehlendeEintraege.first().virtuell);
        QCOMPARE(ohne.fehlendeEintraege.first().medientyp, Medientyp::Liedtext);
    }

    // An imported appointment keeps its source and UID, so a later import of
    // that calendar merges with it; every reading makes new rows.
    void termin()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        KalenderEreignisInfo k;
        k.titel = QStringLiteral("Gemeindefest");
        k.startZeitpunkt = QDateTime(QDate(2026, 6, 14), QTime(10, 30));
        k.endeZeitpunkt = QDateTime(QDate(2026, 6, 14), QTime(16, 0));
        k.ort = QStringLiteral("Garten");
        k.beschreibung = QStringLiteral("Zeile 1\nZeile 2");
        k.kategorie = QStringLiteral("Fest");
        k.externeUid = QStringLiteral("uid-17@example.org");
        k.externeQuelle = QStringLiteral("gemeinde.ics");
        // Set so that its absence can be tested: the series mark is not written to the file, and
        // the restored appointment has none.
        k.serieKennung = QStringLiteral("serie");
        MediaObject o;
        o.medientyp = Medientyp::Kalenderereignis;
        o.titel = QStringLiteral("Fest");
        o.kalenderereignisId = u->t->kalenderereignisErstellen(k);
        const int id = u->t->medienobjektEinfuegen(o);
        QVERIFY(id > 0);

        QJsonArray zeilen;
        const auto e = hinUndZurueck(*u, {id}, &zeilen);
        const QJsonObject z = zeilen.first().toObject();
        // Times are written in ISO form with seconds and without a zone or offset.
        QCOMPARE(z.value(QStringLiteral("kalenderStart")).toString(), QStringLiteral("2026-06-14T10:30:00"));
        QCOMPARE(z.value(QStringLiteral("kalenderExterneUid")).toString(), k.externeUid);
        QVERIFY(!z.contains(QStringLiteral("serieKennung")));
        QCOMPARE(e.eintraege.size(), 1);
        const MediaObject neu = u->t->medienobjektLaden(e.eintraege.first().medienobjektId);
        // A new appointment is created although one with the same UID and source is already in the
        // catalogue. Reading a playlist does not merge appointments.
        QVERIFY(neu.kalenderereignisId != o.kalenderereignisId);
        const KalenderEreignisInfo n = u->t->kalenderereignisLaden(neu.kalenderereignisId);
        QCOMPARE(n.titel, k.titel);
        QCOMPARE(n.startZeitpunkt, k.startZeitpunkt);
        QCOMPARE(n.endeZeitpunkt, k.endeZeitpunkt);
        QCOMPARE(n.ort, k.ort);
        QCOMPARE(n.beschreibung, k.beschreibung);
        QCOMPARE(n.kategorie, k.kategorie);
        QCOMPARE(n.externeUid, QStringLiteral("uid-17@example.org"));
        QCOMPARE(n.externeQuelle, QStringLiteral("gemeinde.ics"));
        QVERIFY(n.serieKennung.isEmpty());

        // Reading the same row again makes a second appointment and object.
        const auto zweimal = ladenAus(*u, zeilen);
        QCOMPARE(zweimal.eintraege.size(), 1);
        // The three are the original, the one from hinUndZurueck and the one from this second
        // reading. The media objects are counted separately below and grow in the same way.
        QCOMPARE(u->anzahl(QStringLiteral("kalenderereignis")), 3);
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt WHERE medientyp = 'kalenderereignis'")), 3);
    }

    // Announcements, appointment overviews and time entries travel as their
    // content and come back as new rows.
    void vermeldungUebersichtUndZeit()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        MediaObject v;
        v.medientyp = Medientyp::Vermeldung;
        v.titel = QStringLiteral("Fest");
        v.vermeldungId = u->t->vermeldungErstellen(QStringLiteral("Gemeindefest"), QStringLiteral("Am Sonntag"));
        const int vermeldung = u->t->medienobjektEinfuegen(v);

        QList<int> termine;
        // Both appointments have the same start and end, so the times cannot decide their order.
        // It has to come from the order in which they were selected.
        for (const QString& titel : {QStringLiteral("Erster"), QStringLiteral("Zweiter")}) {
            KalenderEreignisInfo k;
            k.titel = titel;
            k.startZeitpunkt = QDateTime(QDate(2026, 12, 20), QTime(10, 0));
            k.endeZeitpunkt = QDateTime(QDate(2026, 12, 20), QTime(11, 0));
            termine << u->t->kalenderereignisErstellen(k);
        }
        MediaObject a;
        a.medientyp = Medientyp::Kalenderauswahl;
        a.titel = QStringLiteral("2 Termine");
        a.kalenderauswahlId = u->t->kalenderauswahlErstellen(termine);
        const int uebersicht = u->t->medienobjektEinfuegen(a);

        Zeiteintrag zeit;
        zeit.titel = QStringLiteral("Beginn");
        zeit.art = Zeitbetriebsart::BisUhrzeit;
        zeit.zieluhrzeit = QTime(10, 0);
        zeit.begleittext = QStringLiteral("Gleich geht es los");
        // Switched off here and checked again after loading. The display of seconds is not touched
        // and is expected to be on at the end.
        zeit.tonAktiv = false;
        MediaObject z;
        z.medientyp = Medientyp::Zeit;
        z.titel = QStringLiteral("Countdown");
        z.zeitId = u->t->zeiteintragErstellen(zeit);
        const int countdown = u->t->medienobjektEinfuegen(z);
        QVERIFY(vermeldung > 0 && uebersicht > 0 && countdown > 0);

        QJsonArray zeilen;
        const auto e = hinUndZurueck(*u, {vermeldung, uebersicht, countdown}, &zeilen);
        QVERIFY(e.erfolg);
        // Three different kinds of module row stand in one file, and none of them may be reported
        // missing.
        QCOMPARE(e.fehlendeEintraege.size(), 0);
        QCOMPARE(e.eintraege.size(), 3);
        QCOMPARE(zeilen.at(0).toObject().value(QStringLiteral("vermeldungText")).toString(), QStringLiteral("Am Sonntag"));
        // An overview carries its appointments inside its own row, not as references to other rows
        // of the file.
        QCOMPARE(zeilen.at(1).toObject().value(QStringLiteral("kalenderAuswahlTermine")).toArray().size(), 2);
        QCOMPARE(zeilen.at(2).toObject().value(QStringLiteral("zeitArt")).toString(), QStringLiteral("bis_uhrzeit"));
        // The target time is written as hours and minutes, without seconds.
        QCOMPARE(zeilen.at(2).toObject().value(QStringLiteral("zeitZieluhrzeit")).toString(), QStringLiteral("10:00"));

        const MediaObject nv = u->t->medienobjektLaden(e.eintraege.at(0).medienobjektId);
        // A different id shows that the announcement itself was created again, not just a second
        // media object pointing to the old one.
        QVERIFY(nv.vermeldungId != v.vermeldungId);
        QCOMPARE(u->t->vermeldungLaden(nv.vermeldungId).text, QStringLiteral("Am Sonntag"));
        const MediaObject na = u->t->medienobjektLaden(e.eintraege.at(1).medienobjektId);
        const QList<KalenderEreignisInfo> neu = u->t->kalenderauswahlLaden(na.kalenderauswahlId);
        QCOMPARE(neu.size(), 2);
        // The sequence of the selection has survived the round trip.
        QCOMPARE(neu.at(0).titel, QStringLiteral("Erster"));
        QCOMPARE(neu.at(1).titel, QStringLiteral("Zweiter"));
        const Zeiteintrag nz = u->t->zeiteintragLaden(u->t->medienobjektLaden(e.eintraege.at(2).medienobjektId).zeitId);
        QCOMPARE(nz.titel, QStringLiteral("Beginn"));
        QCOMPARE(nz.art, Zeitbetriebsart::BisUhrzeit);
        QCOMPARE(nz.zieluhrzeit, QTime(10, 0));
        QCOMPARE(nz.begleittext, QStringLiteral("Gleich geht es los"));
        QVERIFY(!nz.tonAktiv);
        QVERIFY(nz.sekundenAnzeigen);
    }

    void zeitzeileNachsichtig()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // The first row has a duration that is no whole number, and no title or other settings.
        // The second row is an overview whose list of appointments is present but empty.
        const auto e = ladenAus(*u, {QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("zeit")},
                                                 {QStringLiteral("zeitArt"), QStringLiteral("Dauer")},
                                                 {QStringLiteral("zeitDauerSekunden"), 12.5}},
                                     QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("kalenderauswahl")},
                                                 {QStringLiteral("kalenderAuswahlTermine"), QJsonArray()}}});
        QCOMPARE(e.eintraege.size(), 1);
        const Zeiteintrag t = u->t->zeiteintragLaden(u->t->medienobjektLaden(e.eintraege.first().medienobjektId).zeitId);
        QCOMPARE(t.art, Zeitbetriebsart::Dauer);
        // The value 12.5 is not rounded to 12 or 13. It counts as unusable, and the duration
        // becomes 300 seconds.
        QCOMPARE(t.dauerSekunden, 300);
        // The row does not mention the display of seconds, so a missing member is read as switched
        // on.
        QVERIFY(t.sekundenAnzeigen);
        // An overview without appointments creates nothing.
        QCOMPARE(e.fehlendeEintraege.size(), 1);
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt WHERE medientyp = 'kalenderauswahl'")), 0);
    }

    // An appointment without its times cannot be stored; the overview holds
    // the others. An announcement row read twice gives two announcements.
    void uebersichtOhneUnbrauchbareTermineUndZweiVermeldungen()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // Without times the JSON object holds just the title, which is the form of an appointment
        // that cannot be stored.
        const auto termin = [](const QString& titel, bool mitZeiten) {
            QJsonObject o{{QStringLiteral("kalenderTitel"), titel}};
            if (mitZeiten) {
                o.insert(QStringLiteral("kalenderStart"), QStringLiteral("2026-12-20T10:00:00"));
                o.insert(QStringLiteral("kalenderEnde"), QStringLiteral("2026-12-20T11:00:00"));
            }
            return o;
        };
        // Kept in a variable because the same rows are loaded twice below.
        const QJsonArray zeilen{
            QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("kalenderauswahl")},
                        {QStringLiteral("kalenderAuswahlTermine"),
                         QJsonArray{termin(QStringLiteral("A"), true), termin(QStringLiteral("B"), false),
                                    termin(QStringLiteral("C"), true)}}},
            QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("vermeldung")},
                        {QStringLiteral("vermeldungTitel"), QStringLiteral("Fest")},
                        {QStringLiteral("vermeldungText"), QStringLiteral("Am Sonntag")}}};
        const auto e = ladenAus(*u, zeilen);
        QCOMPARE(e.eintraege.size(), 2);
        const MediaObject a = u->t->medienobjektLaden(e.eintraege.first().medienobjektId);
        const QList<KalenderEreignisInfo> termine = u->t->kalenderauswahlLaden(a.kalenderauswahlId);
        // "B" has no times and is left out, while the overview is still created with "A" and "C"
        // in their order. One unusable appointment does not make the whole overview missing.
        QCOMPARE(termine.size(), 2);
        QCOMPARE(termine.at(0).titel, QStringLiteral("A"));
        QCOMPARE(termine.at(1).titel, QStringLiteral("C"));
        // The result is not needed here. What counts is the state of the tables after the second
        // reading.
        ladenAus(*u, zeilen);
        // Two readings give two announcements with the same title and text: equal content is not
        // recognised as the same announcement.
        QCOMPARE(u->anzahl(QStringLiteral("vermeldung")), 2);
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt WHERE medientyp = 'vermeldung'")), 2);
    }

    // An own appointment has neither UID nor source, and stays so.
    void eigenerTermin()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // The row has neither a UID nor a source member, unlike the imported appointment in
        // termin.
        const auto e = ladenAus(*u, {QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("kalenderereignis")},
                                                 {QStringLiteral("kalenderTitel"), QStringLiteral("Chor")},
                                                 {QStringLiteral("kalenderStart"), QStringLiteral("2026-01-02T19:00:00")},
                                                 {QStringLiteral("kalenderEnde"), QStringLiteral("2026-01-02T20:00:00")}}});
        QCOMPARE(e.eintraege.size(), 1);
        const KalenderEreignisInfo n =
            u->t->kalenderereignisLaden(u->t->medienobjektLaden(e.eintraege.first().medienobjektId).kalenderereignisId);
        QCOMPARE(n.titel, QStringLiteral("Chor"));
        QVERIFY(n.externeUid.isEmpty() && n.externeQuelle.isEmpty());
        // isEmpty() is true for an empty text as well as for NULL, so the C++ check above cannot
        // tell them apart. The SQL condition shows that both columns really hold NULL; the count
        // is 1 because this row is the one appointment in the fresh database.
        QCOMPARE(u->sonde.wert(QStringLiteral("SELECT count(*) FROM kalenderereignis WHERE externe_uid IS NULL AND "
                                              "externe_quelle IS NULL")).toInt(), 1);
    }
};

// No GUI is started, which is enough here because the tests work with the database and JSON files
// and import no media.
QTEST_GUILESS_MAIN(TstPlaylistWiederherstellen)
#include "tst_playlistwiederherstellen.moc"
