/*
 * Exercises how a Database stores, lists, updates and deletes media objects, checking each result
 * both through its own methods and through raw SQL on the same file. A test opens a fresh
 * TestDatenbank, writes objects through it, then often opens an SqlSonde on t.pfad() to look at
 * columns the loaders translate or to create rows the Database call needs. Module rows, folders
 * and triggers have to exist before the insert or update that depends on them. Two conventions run
 * through the tests: a successful call leaves the caller's error text alone, and a failed write
 * leaves the tables as they were.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QTest>
#include <QTimeZone>

#include <algorithm>

namespace {

// Put into the error text before a call that should succeed. Comparing with it afterwards shows
// that the call neither wrote a message nor cleared the string, which a plain isEmpty() check
// could not tell apart.
const QString unberuehrt = QStringLiteral("unberuehrt");

// SQLite returns one row for each broken reference and no row when all references hold, so the
// tests expect an invalid QVariant from it. It also finds damage done while foreign key
// enforcement was off.
const char* const verweisFehler = "PRAGMA foreign_key_check";

// A still image needs no module row, which makes it the simplest object the table accepts. The
// path follows from the name, "a" giving "/medien/a.png", so two calls with one name yield the
// same path. Folder -1 stands for the top level and is stored as NULL.
MediaObject bild(const QString& name, int ordner = -1)
{
    MediaObject o;
    o.medientyp = Medientyp::Standbild;
    o.titel = name;
    o.dateipfad = QStringLiteral("/medien/%1.png").arg(name);
    o.ordnerId = ordner;
    return o;
}

// An object of `typ` whose module row exists, so the table's rules accept it.
MediaObject objektDerArt(SqlSonde& s, Medientyp typ)
{
    MediaObject o;
    o.medientyp = typ;
    // The table refuses an object without a title, so the kind's database text serves as one. It
    // also becomes part of the path for kinds that live in a file.
    o.titel = medientypToDb(typ);
    // Runs the insert and takes the highest id of the table as the new row's id. This holds
    // because nothing else writes to the table between the two statements. The row has to be there
    // before the object is inserted, or its reference would point nowhere.
    const auto zeile = [&s](const QString& insert, const QString& tabelle) {
        s.ausfuehren(insert);
        return s.wert(QStringLiteral("SELECT max(id) FROM %1").arg(tabelle)).toInt();
    };
    // Each of these kinds carries its own reference member, and only that one is set. The inserts
    // give just the columns the module table demands and leave the rest to its defaults.
    switch (typ) {
    case Medientyp::Bibeltext:
        o.versauswahlId = zeile(QStringLiteral("INSERT INTO versauswahl DEFAULT VALUES"), QStringLiteral("versauswahl"));
        break;
    case Medientyp::Liedtext:
        o.liedauswahlId = zeile(QStringLiteral("INSERT INTO liedauswahl DEFAULT VALUES"), QStringLiteral("liedauswahl"));
        break;
    case Medientyp::Vermeldung:
        o.vermeldungId = zeile(QStringLiteral("INSERT INTO vermeldung (titel, text) VALUES ('v', 't')"),
                               QStringLiteral("vermeldung"));
        break;
    case Medientyp::Kalenderereignis:
        o.kalenderereignisId = zeile(QStringLiteral("INSERT INTO kalenderereignis (titel, start_zeitpunkt, "
                                                    "ende_zeitpunkt) VALUES ('k', '2025-01-01', '2025-01-01')"),
                                     QStringLiteral("kalenderereignis"));
        break;
    case Medientyp::Kalenderauswahl:
        o.kalenderauswahlId = zeile(QStringLiteral("INSERT INTO kalenderauswahl DEFAULT VALUES"),
                                    QStringLiteral("kalenderauswahl"));
        break;
    case Medientyp::LiveQuelle:
        o.livequelleId = zeile(QStringLiteral("INSERT INTO livequelle (name, geraete_id) VALUES ('c', 'g')"),
                               QStringLiteral("livequelle"));
        break;
    case Medientyp::Wettbewerb:
        o.wettbewerbId = zeile(QStringLiteral("INSERT INTO wettbewerb (name) VALUES ('w')"), QStringLiteral("wettbewerb"));
        break;
    case Medientyp::Zeit:
        o.zeitId = zeile(QStringLiteral("INSERT INTO zeit (titel) VALUES ('z')"), QStringLiteral("zeit"));
        break;
    default:
        // The remaining kinds are described by a file rather than a module row, so a path is
        // enough. The file need not exist; the tests only store and compare the text.
        o.dateipfad = QStringLiteral("/medien/%1").arg(o.titel);
        break;
    }
    return o;
}

// Keeps the order of the list, so comparing the result with expected ids checks the sorting as
// well as the content. Where order is not the point, the tests pass it through sortiert().
QList<int> ids(const QList<MediaObject>& objekte)
{
    QList<int> liste;
    for (const MediaObject& o : objekte)
        liste << o.id;
    return liste;
}

// Works on its own copy because the parameter is taken by value; the caller's list keeps its
// order.
QList<int> sortiert(QList<int> liste)
{
    std::sort(liste.begin(), liste.end());
    return liste;
}

// Every member as text, so two objects compare in one QCOMPARE that names
// the differing member.
QStringList felder(const MediaObject& o)
{
    // The path carries a second part because a null and an empty QString compare equal: an unset
    // path gives "dateipfad=|null", an empty one "dateipfad=|text". Tags and groups are joined in
    // list order, so a different order counts as a difference. The import time is compared to the
    // second. A new member of MediaObject has to be added here, or the round-trip tests will not
    // notice it.
    return {QStringLiteral("id=%1").arg(o.id),
            QStringLiteral("dateipfad=%1|%2").arg(o.dateipfad, o.dateipfad.isNull() ? QStringLiteral("null") : QStringLiteral("text")),
            QStringLiteral("medientyp=%1").arg(static_cast<int>(o.medientyp)),
            QStringLiteral("titel=%1").arg(o.titel),
            QStringLiteral("dauer=%1").arg(o.dauerSekunden),
            QStringLiteral("groesse=%1x%2").arg(o.breitePx).arg(o.hoehePx),
            QStringLiteral("bytes=%1").arg(o.dateigroesseBytes),
            QStringLiteral("thumbnail=%1").arg(o.thumbnailPfad),
            QStringLiteral("pruefung=%1").arg(o.pruefungIgnorieren),
            QStringLiteral("import=%1").arg(o.importdatum.toString(Qt::ISODate)),
            QStringLiteral("tags=%1").arg(o.tags.join(QLatin1Char(','))),
            QStringLiteral("gruppen=%1").arg(o.inhaltsgruppen.join(QLatin1Char(','))),
            QStringLiteral("verweise=%1,%2,%3,%4,%5,%6,%7,%8")
                .arg(o.versauswahlId).arg(o.liedauswahlId).arg(o.vermeldungId).arg(o.kalenderereignisId)
                .arg(o.kalenderauswahlId).arg(o.livequelleId).arg(o.wettbewerbId).arg(o.zeitId),
            QStringLiteral("ordner=%1").arg(o.ordnerId),
            QStringLiteral("temporaer=%1").arg(o.playlistTemporaer),
            QStringLiteral("konvertiert=%1").arg(o.konvertierteDateiPfad),
            QStringLiteral("seiten=%1").arg(o.dokumentSeitenanzahl)};
}

// A keyword named "kaputt" cannot be linked: the way to make a link write
// fail part-way, after the object row and other links are written.
void schlagwortSperren(SqlSonde& s)
{
    // The condition looks the name up through NEW.tag_id, so the keyword row must already be
    // written when the link is attempted. RAISE(ABORT) undoes only the failing statement and
    // leaves an enclosing transaction open; whatever was written before it disappears only if the
    // Database rolls back. Being part of the schema, the trigger applies to other connections on
    // the file too.
    s.ausfuehren(QStringLiteral(
        "CREATE TRIGGER schlagwort_sperre BEFORE INSERT ON medienobjekt_tag "
        "WHEN (SELECT name FROM tag WHERE id = NEW.tag_id) = 'kaputt' "
        "BEGIN SELECT RAISE(ABORT, 'Schlagwort gesperrt'); END"));
}

// Each call creates its own playlist, which is why the fixed position 1 cannot collide with an
// earlier entry. The object must already exist, since the entry refers to it. The playlist's id is
// returned for tests that go on to change that row.
int playlistMitEintrag(SqlSonde& s, int medienobjektId)
{
    s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('p')"));
    const int playlist = s.wert(QStringLiteral("SELECT max(id) FROM playlist")).toInt();
    s.ausfuehren(QStringLiteral("INSERT INTO playlist_eintrag (playlist_id, medienobjekt_id, position) "
                                "VALUES (%1, %2, 1)").arg(playlist).arg(medienobjektId));
    return playlist;
}

} // namespace

// There is no shared fixture: every test builds its own TestDatenbank, and a data-driven test
// builds one per data row. Row counts, highest ids and fixed ids such as 1 can therefore be relied
// on within a test. Where a probe is used, it is declared after the database and so destroyed
// before it.
class TstMedienkatalog : public QObject
{
    Q_OBJECT

private slots:
    // --- Insert and load ----------------------------------------------------

    void einfuegenUndLadenGebenAllesZurueck()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // The folder comes first because an object naming a folder that does not exist is refused,
        // as the row "Ordner fehlt" further down shows.
        const int ordner = t->medienordnerErstellen(QStringLiteral("Predigt"), -1);
        QVERIFY(ordner > 0);

        MediaObject o;
        o.dateipfad = QStringLiteral("C:\\Medien\\Folien.pptx");
        o.medientyp = Medientyp::Dokument;
        o.titel = QStringLiteral("Folien");
        o.dauerSekunden = 12.5;
        o.breitePx = 1920;
        o.hoehePx = 1080;
        // Larger than 32 bits can hold (4,294,967,295 at most), so a size narrowed to int anywhere
        // on the way to the table and back would come out different.
        o.dateigroesseBytes = 5'000'000'000LL;
        o.thumbnailPfad = QStringLiteral("/daten/thumbnails/a.png");
        o.tags = {QStringLiteral("Predigt"), QStringLiteral("Ostern")};
        // Must be the name of a group the new database already has. Unlike keywords, unknown
        // groups are not created but dropped, and the comparison below would then fail.
        o.inhaltsgruppen = {QStringLiteral("Info/Hinweis")};
        o.ordnerId = ordner;
        o.konvertierteDateiPfad = QStringLiteral("/daten/thumbnails/b.pdf");
        o.dokumentSeitenanzahl = 14;

        QString fehler;
        const int id = t->medienobjektEinfuegen(o, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));

        // The expectation is the input itself plus what the table assigns. The id is known from
        // the insert; the import time is taken over from the loaded object and tested separately
        // elsewhere.
        MediaObject erwartet = o;
        erwartet.id = id;
        fehler = unberuehrt;
        const MediaObject geladen = t->medienobjektLaden(id, &fehler);
        QCOMPARE(fehler, unberuehrt);
        erwartet.importdatum = geladen.importdatum;
        // The order in which keywords come back is not promised, so the content is checked on a
        // sorted copy. The loaded order is then adopted for the full comparison, which also
        // requires both lists below to deliver the keywords in that same order.
        QStringList tags = geladen.tags;
        tags.sort();
        QCOMPARE(tags, (QStringList{QStringLiteral("Ostern"), QStringLiteral("Predigt")}));
        erwartet.tags = geladen.tags;
        QCOMPARE(felder(geladen), felder(erwartet));

        // The lists read the same row the same way, links included.
        const QList<MediaObject> alle = t->medienobjekteLaden();
        QCOMPARE(alle.size(), 1);
        QCOMPARE(felder(alle.first()), felder(erwartet));
        const QList<MediaObject> imOrdner = t->medienobjekteImOrdnerLaden(ordner);
        QCOMPARE(imOrdner.size(), 1);
        QCOMPARE(felder(imOrdner.first()), felder(erwartet));
    }

    void unbekannteWerteWerdenNull()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("leer"));
        o.dateipfad = QString();
        o.dauerSekunden = 0;
        o.breitePx = 0;
        o.hoehePx = -5;
        o.dateigroesseBytes = 0;
        // An empty but non-null text, in contrast to the QString() used for the path above. The
        // two empty texts set here end up differently in the table: this one stays empty, the
        // converted path becomes NULL.
        o.thumbnailPfad = QStringLiteral("");
        o.konvertierteDateiPfad = QStringLiteral("");
        const int id = t->medienobjektEinfuegen(o);
        QVERIFY(id > 0);

        SqlSonde s(t.pfad());
        // Read from left to right: path, duration, width and height are NULL, the height even
        // though -5 was passed. A size of 0 stays 0, since an empty file is a real value. The gap
        // between two bars is the thumbnail's empty text. Converted path and folder -1 are NULL.
        QCOMPARE(s.liste(QStringLiteral(
                     "SELECT ifnull(dateipfad, 'NULL') || '|' || ifnull(dauer_sekunden, 'NULL') || '|' || "
                     "ifnull(breite_px, 'NULL') || '|' || ifnull(hoehe_px, 'NULL') || '|' || "
                     "ifnull(dateigroesse_bytes, 'NULL') || '|' || ifnull(thumbnail_pfad, 'NULL') || '|' || "
                     "ifnull(konvertierte_datei_pfad, 'NULL') || '|' || ifnull(ordner_id, 'NULL') FROM medienobjekt")),
                 QStringList{QStringLiteral("NULL|NULL|NULL|NULL|0||NULL|NULL")});

        // On the way back NULL numbers turn into 0 and a NULL folder into -1, so callers never see
        // the difference between 0 and NULL for them. The two texts keep it: the path is null
        // again, the thumbnail empty but not null.
        const MediaObject geladen = t->medienobjektLaden(id);
        QVERIFY(geladen.dateipfad.isNull());
        QCOMPARE(geladen.dauerSekunden, 0.0);
        QCOMPARE(geladen.breitePx, 0);
        QCOMPARE(geladen.hoehePx, 0);
        QVERIFY(!geladen.thumbnailPfad.isNull());
        QVERIFY(geladen.thumbnailPfad.isEmpty());
        QCOMPARE(geladen.ordnerId, -1);
    }

    void seitenzahlIstMindestensEins_data()
    {
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("null") << 0 << 1;
        QTest::newRow("negativ") << -3 << 1;
        QTest::newRow("eins") << 1 << 1;
        QTest::newRow("viele") << 48 << 48;
    }

    // The lower bound is tested on both sides. With -3 the insert must already store 1, which the
    // raw column shows; then -3 is written directly into the column and the loader must still
    // return 1. A value such as 48 passes through both steps unchanged.
    void seitenzahlIstMindestensEins()
    {
        QFETCH(int, seiten);
        QFETCH(int, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("pdf"));
        o.medientyp = Medientyp::Dokument;
        o.dokumentSeitenanzahl = seiten;
        const int id = t->medienobjektEinfuegen(o);
        QVERIFY(id > 0);
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT dokument_seitenanzahl FROM medienobjekt")).toInt(), erwartet);
        QCOMPARE(t->medienobjektLaden(id).dokumentSeitenanzahl, erwartet);

        // A row written around the program (an old database) reads as 1 too.
        s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET dokument_seitenanzahl = %1").arg(seiten));
        QCOMPARE(t->medienobjektLaden(id).dokumentSeitenanzahl, erwartet);
    }

    void idImportzeitUndPruefflagKommenVonDerTabelle()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("zeit"));
        // The id, the import time and the check flag are all filled with values the insert has to
        // ignore. If one of them were bound to the statement, it would show up in the comparisons
        // below.
        o.id = 4711;
        o.importdatum = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
        o.pruefungIgnorieren = true;

        // The table stamps whole seconds, so a row can look older than the moment before its
        // insert. Written at 10:00:00.700 it carries 10:00:00; with one second taken off, the
        // lower limit is 09:59:59.700 and the stamp lies inside the range.
        const QDateTime vorher = QDateTime::currentDateTimeUtc().addMSecs(-1000);
        const int id = t->medienobjektEinfuegen(o);
        const QDateTime nachher = QDateTime::currentDateTimeUtc();
        QVERIFY(id > 0);
        QVERIFY(id != 4711);

        const MediaObject geladen = t->medienobjektLaden(id);
        // Marked as UTC, so a view shows it in the operator's local time.
        QVERIFY(geladen.importdatum.timeSpec() != Qt::LocalTime);
        QCOMPARE(geladen.importdatum.offsetFromUtc(), 0);
        QCOMPARE(geladen.importdatum.time().msec(), 0);
        QVERIFY2(geladen.importdatum >= vorher && geladen.importdatum <= nachher,
                 qPrintable(geladen.importdatum.toString(Qt::ISODate)));
        // Asked of the list because medienobjektLaden does not read this flag and would return
        // false for a set one as well.
        QCOMPARE(t->medienobjekteLaden().value(0).pruefungIgnorieren, false);
    }

    void regelwidrigesObjektWirdNichtGespeichert_data()
    {
        QTest::addColumn<MediaObject>("objekt");
        MediaObject o = bild(QStringLiteral("x"));
        o.medientyp = Medientyp::Unbekannt;
        QTest::newRow("ohne Art") << o;
        o = bild(QStringLiteral("x"));
        o.medientyp = Medientyp::Bibeltext;
        QTest::newRow("Bibeltext ohne Versauswahl") << o;
        // Builds on the row before: still a Bibeltext, now with a reference set, but to a row that
        // a new database does not contain. This separates a missing reference from one that leads
        // nowhere.
        o.versauswahlId = 4711;
        QTest::newRow("Versauswahl fehlt") << o;
        o = bild(QStringLiteral("x"), 99);
        QTest::newRow("Ordner fehlt") << o;
        o = bild(QStringLiteral("x"));
        o.titel = QString();
        QTest::newRow("ohne Titel") << o;
        o = bild(QStringLiteral("x"));
        // Gives the failing insert something else to leave behind. The test checks the keyword
        // table too, so a keyword created for an object that was then refused would be found.
        o.tags = {QStringLiteral("a")};
        o.medientyp = Medientyp::Unbekannt;
        QTest::newRow("ohne Art mit Schlagwort") << o;
    }

    void regelwidrigesObjektWirdNichtGespeichert()
    {
        QFETCH(MediaObject, objekt);
        TestDatenbank t;
        QVERIFY(t.offen());
        QString fehler;
        // A refused object must give -1 together with a message. The counts that follow show that
        // neither the object nor a keyword stayed in the tables.
        QCOMPARE(t->medienobjektEinfuegen(objekt, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt")).toInt(), 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM tag")).toInt(), 0);
    }

    void verknuepfungenBeimEinfuegen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("a"));
        // The repeated "Sommer" is linked once, while "sommer" counts as a keyword of its own, so
        // the comparison is case-sensitive. Three names in, two links out.
        o.tags = {QStringLiteral("Sommer"), QStringLiteral("sommer"), QStringLiteral("Sommer")};
        o.inhaltsgruppen = {QStringLiteral("Standard"), QStringLiteral("Gibt es nicht"), QStringLiteral("Standard")};
        const int id = t->medienobjektEinfuegen(o);
        QVERIFY(id > 0);

        const MediaObject geladen = t->medienobjektLaden(id);
        QStringList tags = geladen.tags;
        tags.sort();
        QCOMPARE(tags, (QStringList{QStringLiteral("Sommer"), QStringLiteral("sommer")}));
        QCOMPARE(geladen.inhaltsgruppen, QStringList{QStringLiteral("Standard")});
        SqlSonde s(t.pfad());
        // A new database holds five groups. The count still being five shows that the unknown name
        // was skipped and not added; groups are a fixed set for the insert, keywords are created
        // on demand.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM inhaltsgruppe")).toInt(), 5);
    }

    void einfuegenMitVerknuepfungenGanzOderGarNicht()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        schlagwortSperren(s);

        MediaObject o = bild(QStringLiteral("a"));
        o.tags = {QStringLiteral("neu"), QStringLiteral("kaputt")};
        o.inhaltsgruppen = {QStringLiteral("Notfall")};
        QString fehler;
        QCOMPARE(t->medienobjektEinfuegen(o, &fehler), -1);
        QVERIFY2(fehler.contains(QLatin1String("Schlagwort gesperrt")), qPrintable(fehler));
        // The four tables cover everything this insert touches: the object, its keywords and both
        // kinds of link. One surviving row in any of them would mean the write was not undone as a
        // whole.
        for (const char* tabelle : {"medienobjekt", "tag", "medienobjekt_tag", "medienobjekt_inhaltsgruppe"})
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabelle))).toInt(), 0);

        // The connection is usable afterwards, with no transaction left open.
        o.tags = {QStringLiteral("neu")};
        // The blocking trigger is still in place, but "neu" does not match it. The earlier attempt
        // also used this keyword and was undone, so it has to be created again here.
        const int id = t->medienobjektEinfuegen(o, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        QCOMPARE(t->medienobjektLaden(id).tags, QStringList{QStringLiteral("neu")});
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt")).toInt(), 1);
    }

    void ladenOhneZeileGibtVorgabeobjekt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QString fehler = unberuehrt;
        const MediaObject o = t->medienobjektLaden(12345, &fehler);
        QCOMPARE(fehler, unberuehrt);
        // An unknown id is not an error. The caller gets an object equal to a default-constructed
        // one, so the id has to be checked to tell whether a row was found.
        QCOMPARE(felder(o), felder(MediaObject()));
    }

    void flagsWerdenNurVonDerListeGelesen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject temporaer = bild(QStringLiteral("temporaer"));
        temporaer.playlistTemporaer = true;
        const int tempId = t->medienobjektEinfuegen(temporaer);
        const int id = t->medienobjektEinfuegen(bild(QStringLiteral("geprueft")));
        QVERIFY(tempId > 0 && id > 0);
        QVERIFY(t->medienobjektPruefungIgnorierenSetzen(id, true));

        SqlSonde s(t.pfad());
        // The column really holds 1, yet the single-object loader reports false in the next line.
        // Neither playlistTemporaer nor pruefungIgnorieren can be trusted on an object from
        // medienobjektLaden; they stay at their defaults there.
        QCOMPARE(s.wert(QStringLiteral("SELECT playlist_temporaer FROM medienobjekt WHERE id = %1").arg(tempId)).toInt(), 1);
        QCOMPARE(t->medienobjektLaden(tempId).playlistTemporaer, false);
        QCOMPARE(t->medienobjektLaden(id).pruefungIgnorieren, false);
        // The temporary object is left out of the list, so the first element is the one whose flag
        // was set. The folder list still reports false and only medienobjekteLaden gives the
        // stored value.
        QCOMPARE(t->medienobjekteImOrdnerLaden(-1).value(0).pruefungIgnorieren, false);
        QCOMPARE(t->medienobjekteLaden().value(0).pruefungIgnorieren, true);

        QVERIFY(t->medienobjektPruefungIgnorierenSetzen(id, false));
        QCOMPARE(t->medienobjekteLaden().value(0).pruefungIgnorieren, false);
    }

    // --- Library lists -------------------------------------------------------

    void listenZeigenNurBibliotheksarten_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("gelistet");
        // Runs through the enumerators 0 to 13. Unbekannt is not among them, since all of these
        // can be inserted and that one is refused. A new kind needs a higher bound here and in the
        // delete-all test.
        for (int i = 0; i < 14; ++i) {
            const auto typ = static_cast<Medientyp>(i);
            // These five kinds are kept out of the library lists. A module row alone does not
            // decide it: live sources, competitions and calendar selections have one too and are
            // listed. The same five are repeated in the delete-all test, so a change has to be
            // made in both places.
            const bool fremd = typ == Medientyp::Bibeltext || typ == Medientyp::Liedtext
                               || typ == Medientyp::Vermeldung || typ == Medientyp::Kalenderereignis
                               || typ == Medientyp::Zeit;
            QTest::newRow(qPrintable(medientypToDb(typ))) << i << !fremd;
        }
    }

    void listenZeigenNurBibliotheksarten()
    {
        QFETCH(int, art);
        QFETCH(bool, gelistet);
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        MediaObject o = objektDerArt(s, static_cast<Medientyp>(art));
        QString fehler;
        const int id = t->medienobjektEinfuegen(o, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        // The same object goes in a second time with only this flag changed. It must stay out of
        // both lists for listed kinds as well, which leaves at most the first id in the
        // expectation.
        o.playlistTemporaer = true;
        QVERIFY(t->medienobjektEinfuegen(o) > 0);

        const QList<int> erwartet = gelistet ? QList<int>{id} : QList<int>{};
        QCOMPARE(ids(t->medienobjekteLaden()), erwartet);
        QCOMPARE(ids(t->medienobjekteImOrdnerLaden(-1)), erwartet);
        // The filter belongs to the lists; loading by id works for every kind.
        QCOMPARE(t->medienobjektLaden(id).id, id);
    }

    void ordnerlisteZeigtNurDirekteObjekte()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int oben = t->medienordnerErstellen(QStringLiteral("oben"), -1);
        const int unten = t->medienordnerErstellen(QStringLiteral("unten"), oben);
        const int wurzelObjekt = t->medienobjektEinfuegen(bild(QStringLiteral("w")));
        const int obenObjekt = t->medienobjektEinfuegen(bild(QStringLiteral("o"), oben));
        const int untenObjekt = t->medienobjektEinfuegen(bild(QStringLiteral("u"), unten));

        QCOMPARE(ids(t->medienobjekteImOrdnerLaden(-1)), QList<int>{wurzelObjekt});
        // Negative folder ids other than -1 mean the top level as well. An id that is positive but
        // unknown gives an empty list instead, as the check with unten + 100 shows.
        QCOMPARE(ids(t->medienobjekteImOrdnerLaden(-7)), QList<int>{wurzelObjekt});
        QCOMPARE(ids(t->medienobjekteImOrdnerLaden(oben)), QList<int>{obenObjekt});
        QCOMPARE(ids(t->medienobjekteImOrdnerLaden(unten)), QList<int>{untenObjekt});
        QCOMPARE(ids(t->medienobjekteImOrdnerLaden(unten + 100)), QList<int>{});
        // The full list ignores folders. It is sorted by id here because the three objects can
        // share one import second, and their order is not what this test is about.
        QCOMPARE(sortiert(ids(t->medienobjekteLaden())), (QList<int>{wurzelObjekt, obenObjekt, untenObjekt}));
    }

    void listenNeuesteZuerstMitEigenenVerknuepfungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QList<int> angelegt;
        for (int i = 0; i < 4; ++i) {
            MediaObject o = bild(QStringLiteral("b%1").arg(i));
            // Object i gets the keywords t0 to t(i-1), and the odd ones get two groups as well:
            // object 0 has no links, object 3 has three keywords and two groups. Links handed to
            // the wrong object therefore change the result.
            for (int k = 0; k < i; ++k)
                o.tags << QStringLiteral("t%1").arg(k);
            if (i % 2 == 1)
                o.inhaltsgruppen = {QStringLiteral("Werbung/Sponsoring"), QStringLiteral("Notfall")};
            angelegt << t->medienobjektEinfuegen(o);
        }
        // A keyword linked only to an object outside the list must not leak in.
        SqlSonde s(t.pfad());
        // Song texts are not listed, but the keyword and its link are in the same tables the list
        // reads its links from.
        MediaObject fremd = objektDerArt(s, Medientyp::Liedtext);
        fremd.tags = {QStringLiteral("fremd")};
        QVERIFY(t->medienobjektEinfuegen(fremd) > 0);

        // Import times rising with the id: newest id first.
        for (int i = 0; i < 4; ++i)
            s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET importdatum = '2024-01-0%1 10:00:00' WHERE id = %2")
                             .arg(i + 1).arg(angelegt[i]));
        QCOMPARE(ids(t->medienobjekteLaden()), (QList<int>{angelegt[3], angelegt[2], angelegt[1], angelegt[0]}));

        // Import times out of step with the ids (a clock set back); the
        // second object is the newest.
        const QStringList zeiten{QStringLiteral("2024-01-01 10:00:00"), QStringLiteral("2024-06-01 10:00:00"),
                                 QStringLiteral("2024-03-01 10:00:00"), QStringLiteral("2023-12-31 23:59:59")};
        for (int i = 0; i < 4; ++i)
            s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET importdatum = '%1' WHERE id = %2")
                             .arg(zeiten[i]).arg(angelegt[i]));

        // June, March, January, then December of the year before, which are the indexes 1, 2, 0
        // and 3. Neither rising nor falling ids would give this order, so only the import time can
        // be behind it.
        const QList<int> erwartet{angelegt[1], angelegt[2], angelegt[0], angelegt[3]};
        for (const QList<MediaObject>& liste : {t->medienobjekteLaden(), t->medienobjekteImOrdnerLaden(-1)}) {
            QCOMPARE(ids(liste), erwartet);
            for (const MediaObject& o : liste) {
                MediaObject einzeln = t->medienobjektLaden(o.id);
                // The single-object loader leaves this flag at its default, so it is taken over
                // before comparing. Every other member, links and their order included, has to
                // match between list and single load.
                einzeln.pruefungIgnorieren = o.pruefungIgnorieren;
                QCOMPARE(felder(o), felder(einzeln));
            }
        }
        // Index 1 was created with exactly one keyword, t0, and received the June time above. The
        // stored text has no zone and is read as UTC.
        const MediaObject zweites = t->medienobjekteLaden().value(0);
        QCOMPARE(zweites.tags, QStringList{QStringLiteral("t0")});
        QCOMPARE(zweites.importdatum, QDateTime(QDate(2024, 6, 1), QTime(10, 0), QTimeZone::utc()));
    }

    // --- Update ---------------------------------------------------------------

    void aktualisierenSchreibtPfadTitelUndVerknuepfungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("alt"));
        o.breitePx = 640;
        o.tags = {QStringLiteral("eins"), QStringLiteral("zwei")};
        o.inhaltsgruppen = {QStringLiteral("Notfall")};
        o.id = t->medienobjektEinfuegen(o);
        QVERIFY(o.id > 0);

        o.titel = QStringLiteral("neu");
        o.dateipfad = QStringLiteral("/anderswo/neu.png");
        // Passed along but not written: the width is still 640 after the update. An update changes
        // title, path and links, so a changed width has to reach the table some other way.
        o.breitePx = 800;
        o.tags = {QStringLiteral("drei")};
        o.inhaltsgruppen = {QStringLiteral("Standard")};
        QVERIFY(t->medienobjektAktualisieren(o));
        MediaObject geladen = t->medienobjektLaden(o.id);
        QCOMPARE(geladen.titel, QStringLiteral("neu"));
        QCOMPARE(geladen.dateipfad, QStringLiteral("/anderswo/neu.png"));
        QCOMPARE(geladen.breitePx, 640);
        QCOMPARE(geladen.tags, QStringList{QStringLiteral("drei")});
        QCOMPARE(geladen.inhaltsgruppen, QStringList{QStringLiteral("Standard")});
        // The object was in the emergency group before the update. Passing a new group list
        // replaces the old one and so takes the mark away too.
        QVERIFY(!t->medienobjektIstNotfall(o.id));

        // Empty lists remove every link; the keywords themselves stay.
        o.tags.clear();
        o.inhaltsgruppen.clear();
        QVERIFY(t->medienobjektAktualisieren(o));
        geladen = t->medienobjektLaden(o.id);
        QVERIFY(geladen.tags.isEmpty());
        QVERIFY(geladen.inhaltsgruppen.isEmpty());
        // Returned in alphabetical order, and complete: "eins" and "zwei" lost their last link in
        // the first update, "drei" in the second. An update does not tidy up unused keywords.
        QCOMPARE(t->alleTags(), (QStringList{QStringLiteral("drei"), QStringLiteral("eins"), QStringLiteral("zwei")}));
    }

    void aktualisierenOhneZeileIstKeinFehler()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("weg"));
        o.id = 999;
        o.tags = {QStringLiteral("verwaist")};
        o.inhaltsgruppen = {QStringLiteral("Standard")};
        QString fehler = unberuehrt;
        // No row matches id 999, and this counts as success. The links must be skipped in that
        // case, or the keyword "verwaist" would be created for an object that does not exist; the
        // count of 0 below rules that out.
        QVERIFY(t->medienobjektAktualisieren(o, &fehler));
        QCOMPARE(fehler, unberuehrt);
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM tag")).toInt(), 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt")).toInt(), 0);
    }

    void aktualisierenBleibtBeiFehlerUnveraendert()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("alt"));
        o.tags = {QStringLiteral("eins")};
        o.inhaltsgruppen = {QStringLiteral("Standard")};
        o.id = t->medienobjektEinfuegen(o);
        QVERIFY(o.id > 0);
        SqlSonde s(t.pfad());
        schlagwortSperren(s);

        MediaObject neu = o;
        neu.titel = QStringLiteral("neu");
        // The failing keyword comes second, so title, old links and "zwei" may already have been
        // changed when the trigger fires. The checks below need all of it back, including the
        // disappearance of "zwei" from the keyword table.
        neu.tags = {QStringLiteral("zwei"), QStringLiteral("kaputt")};
        neu.inhaltsgruppen = {QStringLiteral("Notfall")};
        QString fehler;
        QVERIFY(!t->medienobjektAktualisieren(neu, &fehler));
        QVERIFY2(fehler.contains(QLatin1String("Schlagwort gesperrt")), qPrintable(fehler));
        const MediaObject geladen = t->medienobjektLaden(o.id);
        QCOMPARE(geladen.titel, QStringLiteral("alt"));
        QCOMPARE(geladen.tags, QStringList{QStringLiteral("eins")});
        QCOMPARE(geladen.inhaltsgruppen, QStringList{QStringLiteral("Standard")});
        QCOMPARE(t->alleTags(), QStringList{QStringLiteral("eins")});
    }

    // --- Delete -----------------------------------------------------------------

    void loeschenNimmtAbhaengigeZeilenMit()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("weg"));
        o.tags = {QStringLiteral("bleibt")};
        o.inhaltsgruppen = {QStringLiteral("Standard"), QStringLiteral("Notfall")};
        const int id = t->medienobjektEinfuegen(o);
        // A second object with the same keyword and groups. It shows that the delete removes only
        // the links of the one id and leaves shared keywords and groups alone.
        const int anderes = t->medienobjektEinfuegen(o);
        QVERIFY(id > 0 && anderes > 0);

        SqlSonde s(t.pfad());
        const int playlist = playlistMitEintrag(s, id);
        // The playlist now refers to the object twice, through its entry and as its background.
        // The two are treated differently: the entry row goes, the playlist stays and loses its
        // background.
        s.ausfuehren(QStringLiteral("UPDATE playlist SET hintergrund_medienobjekt_id = %1").arg(id));
        s.ausfuehren(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser) VALUES (%1, 'notfall')").arg(id));
        s.ausfuehren(QStringLiteral("INSERT INTO wettbewerb (name, header_medienobjekt_id, hintergrund_medienobjekt_id) "
                                    "VALUES ('w', %1, %1)").arg(id));
        // The competition inserted just before is the first row of its table and so has id 1. Its
        // team and its sound are attached to it with that number.
        s.ausfuehren(QStringLiteral("INSERT INTO wettbewerb_team (wettbewerb_id, name, logo_medienobjekt_id) "
                                    "VALUES (1, 't', %1)").arg(id));
        s.ausfuehren(QStringLiteral("INSERT INTO wettbewerb_sound (wettbewerb_id, medienobjekt_id, punkte_von, punkte_bis) "
                                    "VALUES (1, %1, 0, 10)").arg(id));

        QString fehler = unberuehrt;
        QVERIFY(t->medienobjektLoeschen(id, &fehler));
        QCOMPARE(fehler, unberuehrt);

        const QString vonId = QStringLiteral(" WHERE medienobjekt_id = %1").arg(id);
        // Rows in these five tables make no sense without the object and disappear with it.
        // Playlist, competition and team can do without it, so they stay and their reference
        // becomes NULL, which the following checks read back.
        for (const char* tabelle : {"medienobjekt_tag", "medienobjekt_inhaltsgruppe", "playlist_eintrag",
                                    "wiedergabe_log", "wettbewerb_sound"})
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabelle)) + vonId).toInt(), 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt WHERE id = %1").arg(id)).toInt(), 0);
        QCOMPARE(s.liste(QStringLiteral("SELECT ifnull(hintergrund_medienobjekt_id, 'NULL') FROM playlist WHERE id = %1")
                             .arg(playlist)),
                 QStringList{QStringLiteral("NULL")});
        QCOMPARE(s.liste(QStringLiteral("SELECT ifnull(header_medienobjekt_id, 'NULL') || ifnull(hintergrund_medienobjekt_id, "
                                        "'NULL') FROM wettbewerb")),
                 QStringList{QStringLiteral("NULLNULL")});
        QCOMPARE(s.liste(QStringLiteral("SELECT ifnull(logo_medienobjekt_id, 'NULL') FROM wettbewerb_team")),
                 QStringList{QStringLiteral("NULL")});
        QCOMPARE(s.wert(QLatin1String(verweisFehler)), QVariant());

        // The other object and the keyword are untouched.
        QCOMPARE(t->medienobjektLaden(anderes).inhaltsgruppen.size(), 2);
        QCOMPARE(t->alleTags(), QStringList{QStringLiteral("bleibt")});

        // Deleting an object that is already gone succeeds and reports nothing.
        QVERIFY(t->medienobjektLoeschen(id, &fehler));
        QCOMPARE(fehler, unberuehrt);
    }

    void loeschenScheitertAnEinstellungsverweis_data()
    {
        QTest::addColumn<QString>("spalte");
        // The three columns of einstellungen that hold a reference to a media object and block its
        // deletion. Each one gets a full run with its own database, the column name being placed
        // into the SQL text.
        for (const char* spalte : {"hintergrund_medienobjekt_id", "bibeltext_hintergrund_bild_medienobjekt_id",
                                   "black_screen_medienobjekt_id"})
            QTest::newRow(spalte) << QString::fromLatin1(spalte);
    }

    void loeschenScheitertAnEinstellungsverweis()
    {
        QFETCH(QString, spalte);
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("hintergrund"));
        o.tags = {QStringLiteral("Kulisse")};
        o.inhaltsgruppen = {QStringLiteral("Notfall")};
        const int id = t->medienobjektEinfuegen(o);
        const int zweites = t->medienobjektEinfuegen(bild(QStringLiteral("frei")));
        QVERIFY(id > 0 && zweites > 0);
        SqlSonde s(t.pfad());
        playlistMitEintrag(s, id);
        // The second object is not blocked by anything. If the delete-all call removed it or its
        // playlist entry before meeting the blocked one, the snapshot would differ.
        playlistMitEintrag(s, zweites);
        s.ausfuehren(QStringLiteral("UPDATE einstellungen SET %1 = %2").arg(spalte).arg(id));

        // Reads the ids and links of four tables as one text per table. Taken before and after a
        // failed delete, two equal snapshots mean that no object, link or playlist entry was lost
        // along the way.
        const auto bestand = [&s] {
            QStringList zeilen;
            for (const char* sql : {"SELECT group_concat(id) FROM medienobjekt",
                                    "SELECT group_concat(medienobjekt_id || ':' || tag_id) FROM medienobjekt_tag",
                                    "SELECT group_concat(medienobjekt_id || ':' || inhaltsgruppe_id) "
                                    "FROM medienobjekt_inhaltsgruppe",
                                    "SELECT group_concat(medienobjekt_id) FROM playlist_eintrag"})
                zeilen << s.wert(QLatin1String(sql)).toString();
            return zeilen;
        };
        const QStringList vorher = bestand();

        QString fehler;
        QVERIFY(!t->medienobjektLoeschen(id, &fehler));
        QVERIFY2(fehler.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive), qPrintable(fehler));
        QCOMPARE(bestand(), vorher);

        fehler.clear();
        // One object held by a setting makes the whole call fail, and the free one stays too. The
        // deletion is all or nothing.
        QVERIFY(!t->medienobjekteAlleLoeschen(&fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(bestand(), vorher);
        QCOMPARE(t->medienobjektLaden(id).tags, QStringList{QStringLiteral("Kulisse")});
        QVERIFY(t->medienobjektIstNotfall(id));

        // Once the setting lets go, the object can go.
        s.ausfuehren(QStringLiteral("UPDATE einstellungen SET %1 = NULL").arg(spalte));
        QVERIFY(t->medienobjektLoeschen(id, &fehler));
        QCOMPARE(s.wert(QLatin1String(verweisFehler)), QVariant());
    }

    void alleLoeschenLaesstFremdeObjekteStehen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QList<int> bleiben;
        QList<int> gehen;
        for (int i = 0; i < 14; ++i) {
            const auto typ = static_cast<Medientyp>(i);
            MediaObject o = objektDerArt(s, typ);
            o.tags = {QStringLiteral("x")};
            const int id = t->medienobjektEinfuegen(o);
            QVERIFY(id > 0);
            const bool fremd = typ == Medientyp::Bibeltext || typ == Medientyp::Liedtext
                               || typ == Medientyp::Vermeldung || typ == Medientyp::Kalenderereignis
                               || typ == Medientyp::Zeit;
            (fremd ? bleiben : gehen) << id;
            playlistMitEintrag(s, id);
        }
        MediaObject temporaer = bild(QStringLiteral("temporaer"));
        temporaer.playlistTemporaer = true;
        // A still image would normally be deleted. The playlist flag alone keeps it, so it joins
        // the ids that must remain.
        bleiben << t->medienobjektEinfuegen(temporaer);
        playlistMitEintrag(s, bleiben.last());

        QString fehler = unberuehrt;
        QVERIFY(t->medienobjekteAlleLoeschen(&fehler));
        QCOMPARE(fehler, unberuehrt);

        // The probe returns texts, and as text "10" sorts before "9". Converting first gives the
        // numeric order that the expected ids have.
        const auto zahlen = [](const QStringList& texte) {
            QList<int> liste;
            for (const QString& text : texte)
                liste << text.toInt();
            return sortiert(liste);
        };
        QCOMPARE(zahlen(s.liste(QStringLiteral("SELECT id FROM medienobjekt"))), sortiert(bleiben));
        // Every object was given a playlist entry, so the entries left over must belong to exactly
        // the objects left over. Entries of deleted objects go, the others are kept.
        QCOMPARE(zahlen(s.liste(QStringLiteral("SELECT medienobjekt_id FROM playlist_eintrag"))), sortiert(bleiben));
        // What remains in the table is just what the library lists do not show, so an emptied
        // library looks empty although rows are left.
        QVERIFY(t->medienobjekteLaden().isEmpty());
        QCOMPARE(s.wert(QLatin1String(verweisFehler)), QVariant());
        QCOMPARE(t->alleTags(), QStringList{QStringLiteral("x")});
    }

    // --- Paths, flags, thumbnails ----------------------------------------------

    void pfadsucheIstExakt_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("gefunden");
        QTest::newRow("gleich") << QStringLiteral("C:/Medien/Bild.png") << true;
        QTest::newRow("andere Schreibung") << QStringLiteral("c:/medien/bild.png") << false;
        QTest::newRow("Rueckstriche") << QStringLiteral("C:\\Medien\\Bild.png") << false;
        QTest::newRow("Leerzeichen") << QStringLiteral(" C:/Medien/Bild.png") << false;
        // One object below has no path at all. A search without a path must not find it and gives
        // -1 instead.
        QTest::newRow("leer") << QString() << false;
    }

    void pfadsucheIstExakt()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, gefunden);
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("b"));
        o.dateipfad = QStringLiteral("C:/Medien/Bild.png");
        const int erstes = t->medienobjektEinfuegen(o);
        const int zweites = t->medienobjektEinfuegen(o);
        o.dateipfad = QString();
        QVERIFY(t->medienobjektEinfuegen(o) > 0);

        QString fehler = unberuehrt;
        const int id = t->medienobjektIdAnhandPfad(pfad, &fehler);
        QCOMPARE(fehler, unberuehrt);
        // Two objects may share a path, and the search does not promise which of them it returns.
        // Both ids are accepted here, and callers cannot count on the older one.
        if (gefunden)
            QVERIFY(id == erstes || id == zweites);
        else
            QCOMPARE(id, -1);
    }

    void pfadReparaturSchreibtPfadUndGroesse()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = bild(QStringLiteral("b"));
        o.dateigroesseBytes = 10;
        const int id = t->medienobjektEinfuegen(o);
        // The size 0 replaces the earlier 10 and is stored as a value, not taken as a sign to
        // leave the column alone.
        QVERIFY(t->medienobjektDateipfadSetzen(id, QStringLiteral("/neu/b.png"), 0));
        const MediaObject geladen = t->medienobjektLaden(id);
        QCOMPARE(geladen.dateipfad, QStringLiteral("/neu/b.png"));
        QCOMPARE(geladen.dateigroesseBytes, qint64(0));
        QCOMPARE(t->medienobjektIdAnhandPfad(QStringLiteral("/neu/b.png")), id);

        QString fehler = unberuehrt;
        // Neither setter treats a missing row as a failure, so a true result does not prove that
        // anything was changed.
        QVERIFY(t->medienobjektDateipfadSetzen(id + 1, QStringLiteral("/x"), 1, &fehler));
        QVERIFY(t->medienobjektPruefungIgnorierenSetzen(id + 1, true, &fehler));
        QCOMPARE(fehler, unberuehrt);
    }

    void alleThumbnailPfadeOhneKonvertierte()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // The four cases are a path used twice, an empty text and a null one. The result keeps
        // both "a.png" and the empty text and leaves out only the null, so a caller has to expect
        // duplicates and an empty entry.
        for (const QString& pfad : {QStringLiteral("a.png"), QStringLiteral("a.png"), QStringLiteral(""), QString()}) {
            MediaObject o = bild(QStringLiteral("b"));
            o.thumbnailPfad = pfad;
            o.konvertierteDateiPfad = QStringLiteral("k.pdf");
            QVERIFY(t->medienobjektEinfuegen(o) > 0);
        }
        MediaObject temporaer = bild(QStringLiteral("t"));
        temporaer.thumbnailPfad = QStringLiteral("t.png");
        // Its thumbnail is in the result as well. The playlist flag hides an object from the
        // library lists but not from this one, whereas the converted file "k.pdf" is missing from
        // it.
        temporaer.playlistTemporaer = true;
        QVERIFY(t->medienobjektEinfuegen(temporaer) > 0);

        QStringList pfade = t->alleThumbnailPfade();
        pfade.sort();
        QCOMPARE(pfade, (QStringList{QStringLiteral(""), QStringLiteral("a.png"), QStringLiteral("a.png"),
                                     QStringLiteral("t.png")}));
    }

    // --- Emergency content --------------------------------------------------------

    void notfallMarkierenUndListen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        const int erstes = t->medienobjektEinfuegen(bild(QStringLiteral("a")));
        MediaObject vers = objektDerArt(s, Medientyp::Bibeltext);
        vers.playlistTemporaer = true;
        vers.tags = {QStringLiteral("Psalm")};
        const int zweites = t->medienobjektEinfuegen(vers);
        const int drittes = t->medienobjektEinfuegen(bild(QStringLiteral("c")));
        QVERIFY(erstes > 0 && zweites > 0 && drittes > 0);

        QString fehler = unberuehrt;
        // The second object is marked twice and before the first. The repeat succeeds without
        // adding a link, so two rows are counted, and the list below returns ascending ids rather
        // than the order of marking.
        for (int id : {zweites, erstes, zweites})
            QVERIFY(t->medienobjektAlsNotfallMarkieren(id, true, &fehler));
        QCOMPARE(fehler, unberuehrt);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt_inhaltsgruppe")).toInt(), 2);
        QVERIFY(t->medienobjektIstNotfall(zweites, &fehler));
        QVERIFY(!t->medienobjektIstNotfall(drittes, &fehler));
        // An object that does not exist is simply not emergency content: false, without a message.
        // Marking such an id, by contrast, fails at the end of this test.
        QVERIFY(!t->medienobjektIstNotfall(4711, &fehler));
        QCOMPARE(fehler, unberuehrt);

        // No filter by kind or playlist flag; whole objects, ascending ids.
        const QList<MediaObject> notfall = t->notfallMedienobjekteLaden(&fehler);
        QCOMPARE(ids(notfall), (QList<int>{erstes, zweites}));
        QCOMPARE(notfall.value(1).tags, QStringList{QStringLiteral("Psalm")});
        QCOMPARE(notfall.value(1).inhaltsgruppen, QStringList{QStringLiteral("Notfall")});
        QCOMPARE(notfall.value(1).versauswahlId, vers.versauswahlId);

        // Taking the mark away is repeatable: the second call finds no link, and the third object
        // never had one. Both count as success.
        QVERIFY(t->medienobjektAlsNotfallMarkieren(erstes, false, &fehler));
        QVERIFY(t->medienobjektAlsNotfallMarkieren(erstes, false, &fehler));
        QVERIFY(t->medienobjektAlsNotfallMarkieren(drittes, false, &fehler));
        QCOMPARE(fehler, unberuehrt);
        QCOMPARE(ids(t->notfallMedienobjekteLaden()), QList<int>{zweites});

        // Marking an object that does not exist breaks the link's reference.
        QVERIFY(!t->medienobjektAlsNotfallMarkieren(4711, true, &fehler));
        QVERIFY(fehler != unberuehrt);
    }

    void ohneNotfallgruppe()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int id = t->medienobjektEinfuegen(bild(QStringLiteral("a")));
        QVERIFY(t->medienobjektAlsNotfallMarkieren(id, true));
        SqlSonde s(t.pfad());
        s.ausfuehren(QStringLiteral("DELETE FROM medienobjekt_inhaltsgruppe"));
        // The group is found by its name, not by its id or priority.
        s.ausfuehren(QStringLiteral("UPDATE inhaltsgruppe SET name = 'Notfall alt' WHERE name = 'Notfall'"));
        // Differs from the wanted name only in its first letter and has a high priority. It must
        // not be accepted, so the lookup is case-sensitive and does not fall back on priority.
        s.ausfuehren(QStringLiteral("INSERT INTO inhaltsgruppe (name, prioritaet) VALUES ('notfall', 100)"));

        // Setting and removing the mark both look the group up first, so both fail without it. The
        // message is compared word for word and has to be changed here together with the Database.
        for (bool markieren : {true, false}) {
            QString fehler;
            QVERIFY(!t->medienobjektAlsNotfallMarkieren(id, markieren, &fehler));
            QCOMPARE(fehler, QStringLiteral("Inhaltsgruppe \"Notfall\" nicht gefunden (Schema beschaedigt?)."));
        }
        QString fehler = unberuehrt;
        // Reading behaves differently from writing: without the group there are no matches, so the
        // answers are false and an empty list, and the error text stays as it was.
        QVERIFY(!t->medienobjektIstNotfall(id, &fehler));
        QVERIFY(t->notfallMedienobjekteLaden(&fehler).isEmpty());
        QCOMPARE(fehler, unberuehrt);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM medienobjekt_inhaltsgruppe")).toInt(), 0);
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstMedienkatalog)
#include "tst_medienkatalog.moc"
