/*
 * Checks how verses are marked as golden, listed, grouped into collections and given a
 * presentation. Each test function builds its own TestDatenbank and calls Database through it.
 * Where the stored form matters, an SqlSonde on the same file path reads the columns directly or
 * plants values that Database would not write. Two helpers create the media objects and reduce
 * loaded lists to their selection ids.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QTest>

namespace {

// Links a Bible text object to an existing verse selection and returns the object's id, which the
// verse list later reports as medienobjektId.
int medium(Database& db, int auswahlId, const QString& titel)
{
    MediaObject o;
    o.medientyp = Medientyp::Bibeltext;
    o.titel = titel;
    o.versauswahlId = auswahlId;
    return db.medienobjektEinfuegen(o);
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// membership.
QList<int> auswahlIds(const QList<GoldenerVersInfo>& liste)
{
    QList<int> ids;
    for (const GoldenerVersInfo& i : liste)
        ids.append(i.versauswahlId);
    return ids;
}

} // namespace

class TstGoldeneVerse : public QObject
{
    Q_OBJECT

private slots:
    // The reference flag is set before the verse is marked and must survive both marking and
    // removal: it has its own setter, and the settings passed to goldenerVersMarkieren do not
    // overwrite it.
    void markierenUndEntfernen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde sonde(t.pfad());
        const int id = t->versauswahlErstellen(0);
        QVERIFY(t->goldenerVersReferenzMitlernenSetzen(id, true));

        QVERIFY(t->goldenerVersMarkieren(id, GoldenerVersEinstellungen()));
        // Joining with || yields NULL as soon as one part is NULL, hence the ifnull around the
        // collection. Default settings carry no collection, and that is stored as NULL rather than
        // as -1.
        QCOMPARE(sonde.wert(QStringLiteral("SELECT ist_goldener_vers || '|' || lernmodus || '|' || lernstufe || '|' "
                                           "|| anfangsbuchstaben || '|' || ifnull(sammlung_id, 'NULL') "
                                           "FROM versauswahl WHERE id = %1").arg(id)).toString(),
                 QStringLiteral("1|zufaellig|3|1|NULL"));
        QCOMPARE(sonde.wert(QStringLiteral("SELECT referenz_mitlernen FROM versauswahl WHERE id = %1").arg(id)).toInt(),
                 1);

        const int sammlung = t->goldenerVersSammlungErstellen(QStringLiteral("Herbst"));
        QVERIFY(sammlung >= 0);
        GoldenerVersEinstellungen e;
        e.lernmodus = QStringLiteral("von_vorn");
        e.lernstufe = 5;
        e.anfangsbuchstaben = false;
        e.sammlungId = sammlung;
        QVERIFY(t->goldenerVersMarkieren(id, e));
        // Removal takes back only the mark. Mode, level, initials and collection stay in the row,
        // as the reads below show, so the verse is missing from the list but its settings are
        // still there.
        QVERIFY(t->goldenerVersEntfernen(id));

        const GoldenerVersEinstellungen gelesen = t->goldenerVersEinstellungen(id);
        QVERIFY(!gelesen.istGoldenerVers);
        QCOMPARE(gelesen.lernmodus, QStringLiteral("von_vorn"));
        QCOMPARE(gelesen.lernstufe, 5);
        QVERIFY(!gelesen.anfangsbuchstaben);
        QCOMPARE(gelesen.sammlungId, sammlung);
        QVERIFY(gelesen.referenzMitlernen);
        QVERIFY(t->goldeneVerseLaden(-1).isEmpty());

        // A missing row: defaults and an empty error text.
        QString fehler = QStringLiteral("alt");
        // The text starts as "alt" to show that this call empties it even when it finds no row.
        const GoldenerVersEinstellungen fehlt = t->goldenerVersEinstellungen(9999, &fehler);
        QVERIFY(fehler.isEmpty());
        QVERIFY(!fehlt.istGoldenerVers);
        QCOMPARE(fehlt.sammlungId, -1);
        // A collection without a row is refused by the foreign key.
        e.sammlungId = 777;
        QVERIFY(!t->goldenerVersMarkieren(id, e, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    void listen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int herbst = t->goldenerVersSammlungErstellen(QStringLiteral("Herbst"));
        const int winter = t->goldenerVersSammlungErstellen(QStringLiteral("Winter"));
        const int ohne = t->versauswahlErstellen(0);
        const int imHerbst = t->versauswahlErstellen(0);
        const int imWinter = t->versauswahlErstellen(0);
        // Never marked, so it must not turn up in the lists below.
        const int ungezeichnet = t->versauswahlErstellen(0);
        Q_UNUSED(ungezeichnet);
        const int objektOhne = medium(t.db(), ohne, QStringLiteral("Joh 3,16"));
        medium(t.db(), imHerbst, QStringLiteral("Ps 23,1"));
        const int objektWinter = medium(t.db(), imWinter, QStringLiteral("Röm 8,28"));
        GoldenerVersEinstellungen e;
        QVERIFY(t->goldenerVersMarkieren(ohne, e));
        e.sammlungId = herbst;
        e.lernmodus = QStringLiteral("von_hinten");
        QVERIFY(t->goldenerVersMarkieren(imHerbst, e));
        // The settings record is reused, so the winter verse also keeps "von_hinten" from the step
        // before; just the collection changes.
        e.sammlungId = winter;
        QVERIFY(t->goldenerVersMarkieren(imWinter, e));
        QVERIFY(t->goldenerVersReferenzMitlernenSetzen(imWinter, true));

        const QList<GoldenerVersInfo> alle = t->goldeneVerseLaden(-1);
        // An argument of -1 means no filter by collection, so the verse without a collection is
        // included. A collection id narrows the list to its own verses.
        QCOMPARE(auswahlIds(alle), (QList<int>{ohne, imHerbst, imWinter}));
        QCOMPARE(alle.at(0).medienobjektId, objektOhne);
        QCOMPARE(alle.at(0).titel, QStringLiteral("Joh 3,16"));
        QCOMPARE(alle.at(0).einstellungen.sammlungId, -1);
        QCOMPARE(alle.at(1).einstellungen.lernmodus, QStringLiteral("von_hinten"));
        QCOMPARE(alle.at(1).einstellungen.sammlungId, herbst);
        for (const GoldenerVersInfo& i : alle) {
            QVERIFY(i.einstellungen.istGoldenerVers);
            // Holds even for imWinter, whose flag was set above: the list does not deliver
            // referenzMitlernen. Whoever needs it reads it with goldenerVersEinstellungen.
            QVERIFY(!i.einstellungen.referenzMitlernen);
        }
        QCOMPARE(auswahlIds(t->goldeneVerseLaden(herbst)), (QList<int>{imHerbst}));
        QCOMPARE(auswahlIds(t->goldeneVerseLaden(winter)), (QList<int>{imWinter}));

        // The verse stays listed when its media object is deleted.
        QVERIFY(t->medienobjektLoeschen(objektWinter));
        const QList<GoldenerVersInfo> winterListe = t->goldeneVerseLaden(winter);
        QCOMPARE(winterListe.size(), 1);
        // Without a media object the entry has id -1 and an empty title, so callers must check the
        // id before they use it to load the object.
        QCOMPARE(winterListe.at(0).medienobjektId, -1);
        QCOMPARE(winterListe.at(0).titel, QString());
    }

    // Names need not be unique; the id tells two collections called "Alpha" apart. "beta" is
    // created first but comes last, so the list is sorted by name and not by creation. The order
    // of the two equal names is left open.
    void sammlungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int b1 = t->goldenerVersSammlungErstellen(QStringLiteral("beta"));
        const int a1 = t->goldenerVersSammlungErstellen(QStringLiteral("Alpha"));
        const int a2 = t->goldenerVersSammlungErstellen(QStringLiteral("Alpha"));
        QVERIFY(b1 >= 0 && a1 >= 0 && a2 >= 0 && a1 != a2);
        const QList<std::pair<int, QString>> liste = t->goldenerVersSammlungenLaden();
        QCOMPARE(liste.size(), 3);
        QCOMPARE(liste.at(0).second, QStringLiteral("Alpha"));
        QCOMPARE(liste.at(1).second, QStringLiteral("Alpha"));
        QCOMPARE(liste.at(2), (std::pair<int, QString>{b1, QStringLiteral("beta")}));
    }

    void darstellung()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde sonde(t.pfad());
        const GoldenerVersDarstellung standard = t->goldenerVersDarstellung();
        QCOMPARE(standard.mindestSchriftgroessePx, 32);
        QCOMPARE(standard.ausrichtung, QStringLiteral("zentriert"));
        QCOMPARE(standard.linienfarbe, QStringLiteral("#FFC107"));
        QVERIFY(standard.referenzKursiv);

        GoldenerVersDarstellung d;
        // The minimum size is stored as given: 0 here and 500 further down both read back
        // unchanged, so limits have to be applied by whoever uses the value.
        d.mindestSchriftgroessePx = 0;
        d.schriftart = QString();
        // The next three values are normalised on writing: an unknown size word becomes "kleiner",
        // a reference font of blanks becomes NULL, and the colour loses its surrounding blanks.
        d.referenzGroesse = QStringLiteral("foo");
        d.referenzSchriftart = QStringLiteral("   ");
        d.referenzFarbe = QStringLiteral(" #123456 ");
        d.ausrichtung = QStringLiteral("rechts");
        d.hintergrundTyp = QStringLiteral("bild");
        d.hintergrundBildPfad = QStringLiteral("/bilder/himmel.jpg");
        d.referenzKursiv = false;
        QVERIFY(t->goldenerVersDarstellungSetzen(d));
        QCOMPARE(sonde.wert(QStringLiteral("SELECT goldenervers_referenz_groesse FROM einstellungen")).toString(),
                 QStringLiteral("kleiner"));
        QVERIFY(sonde.wert(QStringLiteral("SELECT goldenervers_referenz_schriftart IS NULL FROM einstellungen")).toBool());
        // The verse font is treated differently from the reference font: a null string is stored
        // as empty text. With NULL in the column the joined text would be NULL too and the
        // comparison would fail.
        QCOMPARE(sonde.wert(QStringLiteral("SELECT typeof(goldenervers_schriftart) || ':' || goldenervers_schriftart "
                                           "FROM einstellungen")).toString(),
                 QStringLiteral("text:"));
        const GoldenerVersDarstellung gelesen = t->goldenerVersDarstellung();
        QCOMPARE(gelesen.mindestSchriftgroessePx, 0);
        QCOMPARE(gelesen.referenzFarbe, QStringLiteral("#123456"));
        QCOMPARE(gelesen.ausrichtung, QStringLiteral("rechts"));
        QCOMPARE(gelesen.hintergrundBildPfad, QStringLiteral("/bilder/himmel.jpg"));
        QVERIFY(!gelesen.referenzKursiv);
        d.mindestSchriftgroessePx = 500;
        QVERIFY(t->goldenerVersDarstellungSetzen(d));
        QCOMPARE(t->goldenerVersDarstellung().mindestSchriftgroessePx, 500);

        // A size word the schema does not know, as an older file may hold it.
        QVERIFY(sonde.ausfuehren(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        QVERIFY(sonde.ausfuehren(QStringLiteral("UPDATE einstellungen SET goldenervers_referenz_groesse = 'foo'")));
        QCOMPARE(t->goldenerVersDarstellung().referenzGroesse, QStringLiteral("kleiner"));

        // The schema refuses an alignment outside its words; nothing is written.
        d.ausrichtung = QStringLiteral("mitte");
        d.mindestSchriftgroessePx = 40;
        QString fehler;
        // Unlike the size word, the alignment is passed on as it is and left to the CHECK. The
        // size of 40 in the same record is not stored either: 500 remains, so the settings are
        // written together or not at all.
        QVERIFY(!t->goldenerVersDarstellungSetzen(d, &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(t->goldenerVersDarstellung().mindestSchriftgroessePx, 500);
        QCOMPARE(t->goldenerVersDarstellung().ausrichtung, QStringLiteral("rechts"));
    }
};

QTEST_GUILESS_MAIN(TstGoldeneVerse)
#include "tst_goldeneverse.moc"
