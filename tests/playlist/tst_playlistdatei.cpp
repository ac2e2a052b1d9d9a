/*
 * Saves playlists to JSON files and reads them back through PlaylistDateiManager, checking the
 * written text, the rows that return and the effect on the media catalogue. Tests that need rows
 * build them in memory or in a fresh database, hand them to speichern, and compare what laden
 * delivers as resolved rows and as missing rows. Other tests feed hand-written or mutated bytes
 * straight to laden, or call fehlendenEintragAufloesen with a missing row built by hand. Catalogue
 * counts are taken around many of these calls, because reading a file may import media and the
 * tests pin down when it does. One temporary folder and one running number are shared by the whole
 * run, so file names must stay distinct between tests.
 */
#include "playlist/playlistdateimanager.h"

#include "../media/testmedien.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "media/mediaimporter.h"
#include "playlistpruefhilfe.h"
#include "support/schreibsperre.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Fehlend = PlaylistDateiManager::FehlenderEintrag;

// A file that cannot be opened reads as empty, the same as an empty file. A comparison of two
// reads therefore proves something only if one of them is known to hold bytes.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes neither loop nor automatischeWiedergabe, so a document built here also exercises reading
// with those keys absent.
QJsonObject dokument(const QJsonArray& zeilen, const QString& name = QStringLiteral("Gottesdienst"))
{
    return QJsonObject{{QStringLiteral("format"), QStringLiteral("lumenvia-playlist-v1")},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("eintraege"), zeilen}};
}

// Sets only the three outline fields; everything else keeps the defaults of PlaylistEintrag, which
// is how a saved outline row comes to carry a duration and a transition nobody set here.
PlaylistEintrag gliederung(const QString& art, const QString& beschriftung = QString(),
                           const QString& farbe = QString())
{
    PlaylistEintrag e;
    e.eintragsart = art;
    e.beschriftung = beschriftung;
    e.textfarbe = farbe;
    return e;
}

} // namespace

// Qt Test runs every private slot of one object in declaration order, so the members below carry
// over from test to test. Helpers have to stay above "private slots:", or those without parameters
// would be run as tests themselves. A slot ending in _data supplies the rows for the slot of the
// same name.
class TstPlaylistDatei : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed. Nothing is cleaned up between
    // tests, so a reused file name would meet the earlier test's file.
    QTemporaryDir ablage;
    // Counts up across preview folders, input files and the small disk's folder alike and is never
    // reset. Data rows run the same slot repeatedly and would otherwise share names.
    int zaehler = 0;

    // Builds the path only; nothing is created, so it also serves for files that are meant to be
    // absent.
    QString pfad(const QString& name) const { return QDir(ablage.path()).filePath(name); }

    // A catalogue, an importer and the manager under test, each test its own.
    struct Umgebung
    {
        // Has to stay the first member: the importer and the manager hold pointers to its
        // database, and members are destroyed in reverse order, so the database goes last.
        TestDatenbank t;
        std::unique_ptr<MediaImporter> importer;
        std::unique_ptr<PlaylistDateiManager> manager;
        // Built from the database's path instead of the database object, so counts and column
        // values are checked without relying on the class that wrote them.
        std::unique_ptr<SqlSonde> sonde;

        explicit Umgebung(const QString& vorschauOrdner)
        {
            importer = std::make_unique<MediaImporter>(&t.db(), vorschauOrdner);
            manager = std::make_unique<PlaylistDateiManager>(&t.db(), importer.get());
            sonde = std::make_unique<SqlSonde>(t.pfad());
        }
        // A table name cannot be bound as an SQL parameter, so it is inserted as text. Pass only
        // fixed names written in the tests.
        int anzahl(const QString& tabelle) { return sonde->wert(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle)).toInt(); }
    };

    // Each call gives a new database and its own preview folder, so ids and counts never depend on
    // an earlier test or data row. Callers that need the database check t.offen() first.
    std::unique_ptr<Umgebung> umgebung()
    {
        auto u = std::make_unique<Umgebung>(pfad(QStringLiteral("vorschau%1").arg(++zaehler)));
        return u;
    }

    // Gives an empty string when the picture cannot be written; the file format follows from the
    // ending in the name that is passed in.
    QString bild(const QString& name)
    {
        const QString p = pfad(name);
        return TestMedien::bildSchreiben(p, QSize(32, 24)) ? p : QString();
    }

    // Goes through a real file because laden takes a path, not bytes. If the input cannot be
    // written, the caller gets a default-constructed result and laden is not run.
    PlaylistDateiManager::LadeErgebnis ladenAus(PlaylistDateiManager& m, const QByteArray& inhalt)
    {
        const QString p = pfad(QStringLiteral("eingabe%1.lumenviaplaylist").arg(++zaehler));
        if (!TestMedien::dateiSchreiben(p, inhalt))
            return {};
        return m.laden(p);
    }

    // Serialises in Qt's indented form and passes the bytes to the overload above. Malformed text
    // cannot be expressed as a QJsonObject and has to use that overload directly.
    PlaylistDateiManager::LadeErgebnis ladenAus(PlaylistDateiManager& m, const QJsonObject& o)
    {
        return ladenAus(m, QJsonDocument(o).toJson());
    }

private slots:
    // Runs before all other slots; if it fails, Qt Test runs none of them, so no test works with a
    // folder that was never created.
    void initTestCase() { QVERIFY(ablage.isValid()); }

    // Live sources and competitions stay behind; the pictures come back as
    // the same library objects, numbered without the gap.
    void bilderHinUndZurueck()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        const QString eins = bild(QStringLiteral("eins.png"));
        const QString zwei = bild(QStringLiteral("zwei.jpg"));
        QString fehler;
        const int a = u->importer->importiereDatei(eins, &fehler);
        QVERIFY2(a > 0, qPrintable(fehler));
        const int b = u->importer->importiereDatei(zwei);
        // The live source and the quiz have no picture file behind them and are entered straight
        // into the catalogue, not imported.
        const int live = pruefhilfe::medium(u->t.db(), *u->sonde, Medientyp::LiveQuelle, QStringLiteral("Kamera"));
        const int wett = pruefhilfe::medium(u->t.db(), *u->sonde, Medientyp::Wettbewerb, QStringLiteral("Quiz"));
        const int playlist = u->t->playlistErstellen(QStringLiteral("Sonntag"));
        // The two kinds that cannot be saved sit in the middle on purpose. The pictures stand at
        // positions 0 and 3 here and must come back as 0 and 1, which a reader that kept old
        // positions would fail.
        for (int id : {a, live, wett, b})
            QVERIFY(u->t->playlistEintragHinzufuegen(playlist, id) > 0);
        // The changes below touch only this list and not the stored playlist. Since speichern
        // receives the list, finding them in the file shows that it writes what it was given.
        QList<PlaylistEintrag> zeilen = u->t->playlistEintraegeLaden(playlist);
        zeilen[1].eigenerName = QStringLiteral("Eigene Kamera");
        zeilen[3].anzeigedauerSekunden = 7.5;
        zeilen[3].uebergangseffekt = QStringLiteral("fade");

        const QString datei = pfad(QStringLiteral("sonntag.lumenviaplaylist"));
        QStringList ausgelassen;
        QVERIFY(u->manager->speichern(QStringLiteral("Sonntag"), true, false, zeilen, datei, &fehler, &ausgelassen));
        // The left-out rows are reported by their title: the camera row has the own name "Eigene
        // Kamera", yet "Kamera" is expected, in playlist order.
        QCOMPARE(ausgelassen, (QStringList{QStringLiteral("Kamera"), QStringLiteral("Quiz")}));

        const QByteArray roh = lesen(datei);
        QVERIFY(roh.contains("\n    \"")); // the indented form
        const QJsonObject o = QJsonDocument::fromJson(roh).object();
        QCOMPARE(o.value(QStringLiteral("format")).toString(), QStringLiteral("lumenvia-playlist-v1"));
        QCOMPARE(o.value(QStringLiteral("name")).toString(), QStringLiteral("Sonntag"));
        // Compared as QJsonValue and not through toBool(), since toBool() turns an absent key into
        // false and would hide a missing automatischeWiedergabe on the next line.
        QCOMPARE(o.value(QStringLiteral("loop")), QJsonValue(true));
        QCOMPARE(o.value(QStringLiteral("automatischeWiedergabe")), QJsonValue(false));
        const QJsonArray reihen = o.value(QStringLiteral("eintraege")).toArray();
        QCOMPARE(reihen.size(), 2);
        const QJsonObject erste = reihen.at(0).toObject();
        QCOMPARE(erste.value(QStringLiteral("medientyp")).toString(), QStringLiteral("standbild"));
        QCOMPARE(erste.value(QStringLiteral("dateipfad")).toString(), eins);
        QCOMPARE(erste.value(QStringLiteral("titel")).toString(), zeilen[0].titel);
        QCOMPARE(erste.value(QStringLiteral("eintragsart")).toString(), QStringLiteral("medium"));
        // No transition was set on this row, so "cut" is the default, and it is written out. An
        // unset own name, in contrast, leaves its key out altogether.
        QCOMPARE(erste.value(QStringLiteral("uebergangseffekt")).toString(), QStringLiteral("cut"));
        QVERIFY(!erste.contains(QStringLiteral("eigener_name")));
        QCOMPARE(reihen.at(1).toObject().value(QStringLiteral("anzeigedauerSekunden")).toDouble(), 7.5);

        // Counted just before loading, so that an unchanged count afterwards proves both pictures
        // were matched to existing objects and not imported a second time.
        const int vorher = u->anzahl(QStringLiteral("medienobjekt"));
        const auto e = u->manager->laden(datei);
        QVERIFY(e.erfolg);
        QVERIFY(e.fehler.isEmpty());
        QCOMPARE(e.name, QStringLiteral("Sonntag"));
        QVERIFY(e.loop);
        QVERIFY(!e.automatischeWiedergabe);
        QVERIFY(e.fehlendeEintraege.isEmpty());
        QCOMPARE(e.eintraege.size(), 2);
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt")), vorher);
        QCOMPARE(e.eintraege[0].position, 0);
        QCOMPARE(e.eintraege[1].position, 1);
        QCOMPARE(e.eintraege[0].medienobjektId, a);
        QCOMPARE(e.eintraege[1].medienobjektId, b);
        QCOMPARE(e.eintraege[1].anzeigedauerSekunden, 7.5);
        QCOMPARE(e.eintraege[1].uebergangseffekt, QStringLiteral("fade"));
        QCOMPARE(e.eintraege[0].medientyp, Medientyp::Standbild);
        // The file stores no preview path; the loaded row gets it from the catalogue object it was
        // matched to.
        QCOMPARE(e.eintraege[0].thumbnailPfad, u->t->medienobjektLaden(a).thumbnailPfad);
        QVERIFY(!e.eintraege[0].thumbnailPfad.isEmpty());
        // A resolved row points to its medium by medienobjektId alone and leaves the path empty.
        // Its id of -1 below marks a row that is not stored in any playlist yet.
        QVERIFY(e.eintraege[0].dateipfad.isEmpty());
        QCOMPARE(e.eintraege[0].id, -1);
    }

    // Own name and note are written untrimmed, and only with more than blanks;
    // outline rows carry label and colour only when set.
    void eigenerNameNotizUndGliederung()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // Both texts consist of white space only, one of spaces and one of a tab, so neither may
        // reach the file.
        PlaylistEintrag leer = gliederung(QStringLiteral("trennlinie"));
        leer.eigenerName = QStringLiteral("   ");
        leer.notiz = QStringLiteral("\t");
        PlaylistEintrag voll = gliederung(QStringLiteral("platzhalter"), QStringLiteral(" Predigt "), QStringLiteral("rot"));
        voll.eigenerName = QStringLiteral("  Wort ");
        voll.notiz = QStringLiteral(" kurz");
        const QString datei = pfad(QStringLiteral("gliederung.lumenviaplaylist"));
        // The flags are the reverse of those in the picture test (false, true instead of true,
        // false), so a swap of loop and automatischeWiedergabe in writer or reader would show.
        QVERIFY(u->manager->speichern(QStringLiteral("G"), false, true, {leer, voll}, datei));
        const QJsonArray reihen = QJsonDocument::fromJson(lesen(datei)).object().value(QStringLiteral("eintraege")).toArray();
        QCOMPARE(reihen.size(), 2);
        const QJsonObject a = reihen.at(0).toObject();
        const QJsonObject b = reihen.at(1).toObject();
        // keys() returns the names sorted, so this one comparison fixes the exact set: any
        // additional key, such as an empty notiz or beschriftung, makes it fail.
        QCOMPARE(a.keys(), (QStringList{QStringLiteral("anzeigedauerSekunden"), QStringLiteral("eintragsart"),
                                        QStringLiteral("uebergangseffekt")}));
        QCOMPARE(b.value(QStringLiteral("eigener_name")).toString(), QStringLiteral("  Wort "));
        QCOMPARE(b.value(QStringLiteral("notiz")).toString(), QStringLiteral(" kurz"));
        QCOMPARE(b.value(QStringLiteral("beschriftung")).toString(), QStringLiteral(" Predigt "));
        QCOMPARE(b.value(QStringLiteral("textfarbe")).toString(), QStringLiteral("rot"));
        // An outline row has no medium, so the keys that describe one must be absent and not
        // merely empty.
        QVERIFY(!b.contains(QStringLiteral("titel")));
        QVERIFY(!b.contains(QStringLiteral("medientyp")));

        const auto e = u->manager->laden(datei);
        QVERIFY(e.erfolg);
        QVERIFY(e.automatischeWiedergabe);
        QCOMPARE(e.eintraege.size(), 2);
        QCOMPARE(e.eintraege[0].eintragsart, QStringLiteral("trennlinie"));
        QCOMPARE(e.eintraege[1].eintragsart, QStringLiteral("platzhalter"));
        QCOMPARE(e.eintraege[1].beschriftung, QStringLiteral(" Predigt "));
        QCOMPARE(e.eintraege[1].eigenerName, QStringLiteral("  Wort "));
        QCOMPARE(e.eintraege[1].notiz, QStringLiteral(" kurz"));
        QCOMPARE(e.eintraege[1].textfarbe, QStringLiteral("rot"));
        // Outline rows come back as ordinary entries with no library object, and are not counted
        // as missing media.
        QCOMPARE(e.eintraege[1].medienobjektId, -1);
    }

    // One row object per case, read as the only row of a file.
    void zeilenLesen_data()
    {
        // The expected values depend on the kind of result: farbe is checked only for rows that
        // load, typ only for rows reported missing. The 14 in rows with an art is therefore never
        // compared.
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("art");        // row kind; empty: a missing row
        QTest::addColumn<QString>("farbe");
        QTest::addColumn<int>("typ");            // kind of the missing row
        QTest::addColumn<QString>("uebergang");

        QTest::newRow("fremde Farbe") << QByteArray("{\"eintragsart\":\"platzhalter\",\"textfarbe\":\"lila\"}")
                                      << "platzhalter" << "" << 14 << "cut";
        QTest::newRow("rot") << QByteArray("{\"eintragsart\":\"platzhalter\",\"textfarbe\":\"rot\"}")
                             << "platzhalter" << "rot" << 14 << "cut";
        // Colour names are matched by exact case. An unknown one costs the row its colour but not
        // its place in the playlist.
        QTest::newRow("Farbe in Großbuchstaben") << QByteArray("{\"eintragsart\":\"platzhalter\",\"textfarbe\":\"Rot\"}")
                                                 << "platzhalter" << "" << 14 << "cut";
        // An unrecognised eintragsart becomes a placeholder and keeps its other fields, here the
        // transition "fade".
        QTest::newRow("Trennlinie groß") << QByteArray("{\"eintragsart\":\"Trennlinie\",\"uebergangseffekt\":\"fade\"}")
                                         << "platzhalter" << "" << 14 << "fade";
        // A transition of the wrong JSON type falls back to "cut" and the row still loads.
        QTest::newRow("trennlinie") << QByteArray("{\"eintragsart\":\"trennlinie\",\"uebergangseffekt\":3}")
                                    << "trennlinie" << "" << 14 << "cut";
        // Without eintragsart a row counts as a medium. This one names no file, so it cannot be
        // resolved and ends up among the missing rows with its kind kept.
        QTest::newRow("ohne Art ist Medium") << QByteArray("{\"titel\":\"t\",\"medientyp\":\"standbild\"}")
                                             << "" << "" << 0 << "cut";
        // The spelling with an underscore is not recognised and yields 14, the same as no kind at
        // all; "livequelle" in the next case is recognised and yields 7.
        QTest::newRow("live_quelle ist unbekannt") << QByteArray("{\"titel\":\"t\",\"medientyp\":\"live_quelle\"}")
                                                   << "" << "" << 14 << "cut";
        QTest::newRow("livequelle") << QByteArray("{\"titel\":\"t\",\"medientyp\":\"livequelle\",\"dateipfad\":\"/nirgends\"}")
                                    << "" << "" << 7 << "cut";
        // Array elements that are not objects are reported as missing rows with an empty title
        // instead of being dropped, so they still take up a position.
        QTest::newRow("kein Objekt") << QByteArray("\"Zeile\"") << "" << "" << 14 << "cut";
        QTest::newRow("Zahl") << QByteArray("17") << "" << "" << 14 << "cut";
    }

    void zeilenLesen()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, art);
        QFETCH(QString, farbe);
        QFETCH(int, typ);
        QFETCH(QString, uebergang);
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // A divider goes in front of the row under test. That row must then get position 1, which
        // a position left at 0 could not pass.
        const QByteArray text = "{\"format\":\"lumenvia-playlist-v1\",\"eintraege\":[{\"eintragsart\":\"trennlinie\"}," + zeile
                                + "]}";
        const auto e = ladenAus(*u->manager, text);
        QVERIFY2(e.erfolg, qPrintable(e.fehler));
        QCOMPARE(e.name, QStringLiteral("Importierte Playlist"));
        if (art.isEmpty()) {
            // The single loaded entry is the divider; the row under test is in the other list.
            QCOMPARE(e.eintraege.size(), 1);
            QCOMPARE(e.fehlendeEintraege.size(), 1);
            const Fehlend& f = e.fehlendeEintraege.first();
            QCOMPARE(f.position, 1);
            QCOMPARE(int(f.medientyp), typ);
            QVERIFY(!f.virtuell);
            QCOMPARE(f.uebergangseffekt, uebergang);
            // The object cases that end up missing all carry the title "t", while a bare string or
            // number has no title to read. The first character tells the two apart.
            QCOMPARE(f.titel, zeile.startsWith('{') ? QStringLiteral("t") : QString());
        } else {
            QCOMPARE(e.eintraege.size(), 2);
            QVERIFY(e.fehlendeEintraege.isEmpty());
            const PlaylistEintrag& r = e.eintraege.at(1);
            QCOMPARE(r.position, 1);
            QCOMPARE(r.eintragsart, art);
            QCOMPARE(r.textfarbe, farbe);
            QCOMPARE(r.uebergangseffekt, uebergang);
            QCOMPARE(r.medienobjektId, -1);
        }
    }

    // A file row is found by its exact path, imported when it exists but is
    // not catalogued, and missing when nothing lies at the path any more.
    void dateizeilen()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        const QString neu = bild(QStringLiteral("neu.png"));
        const QString weg = bild(QStringLiteral("weg.png"));
        // Imported and then deleted, so the catalogue still knows the path while the disk does
        // not. The row must be reported missing all the same: a catalogue match alone is not
        // enough.
        const int alt = u->importer->importiereDatei(weg);
        QVERIFY(alt > 0);
        QVERIFY(QFile::remove(weg));
        // Points to the same existing picture as the first row, so only the form of the path can
        // be the reason it is not found.
        const QString relativ = QDir(QDir::currentPath()).relativeFilePath(neu);
        const auto zeile = [](const QString& titel, const QString& p) {
            return QJsonObject{{QStringLiteral("titel"), titel},
                               {QStringLiteral("medientyp"), QStringLiteral("standbild")},
                               {QStringLiteral("dateipfad"), p},
                               {QStringLiteral("anzeigedauerSekunden"), 4},
                               {QStringLiteral("eigener_name"), QStringLiteral("Eigen")},
                               {QStringLiteral("notiz"), QStringLiteral("N")}};
        };
        const int vorher = u->anzahl(QStringLiteral("medienobjekt"));
        const auto e = ladenAus(*u->manager, dokument({zeile(QStringLiteral("Neu"), neu),
                                                       zeile(QStringLiteral("Weg"), weg),
                                                       zeile(QStringLiteral("Relativ"), relativ)}));
        QVERIFY(e.erfolg);
        QCOMPARE(e.eintraege.size(), 1);
        // Exactly one import: the first row. Neither the deleted file nor the relative path adds
        // an object.
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt")), vorher + 1);
        const PlaylistEintrag& r = e.eintraege.first();
        const MediaObject importiert = u->t->medienobjektLaden(r.medienobjektId);
        QCOMPARE(importiert.dateipfad, neu);
        // An object imported while loading lies in no folder, and its playlist_temporaer column,
        // read below by plain SQL, is 0.
        QCOMPARE(importiert.ordnerId, -1);
        QCOMPARE(u->sonde->wert(QStringLiteral("SELECT playlist_temporaer FROM medienobjekt WHERE id = %1")
                                    .arg(r.medienobjektId)).toInt(), 0);
        // The title is compared with the library object's and not with the one in the file; own
        // name, note and duration are taken from the file.
        QCOMPARE(r.titel, importiert.titel);
        QCOMPARE(r.eigenerName, QStringLiteral("Eigen"));
        QCOMPARE(r.notiz, QStringLiteral("N"));
        QCOMPARE(r.anzeigedauerSekunden, 4.0);

        // Only an absolute path is looked for: a relative one would depend on
        // the folder the program was started in.
        QCOMPARE(e.fehlendeEintraege.size(), 2);
        const Fehlend& f = e.fehlendeEintraege.at(0);
        QCOMPARE(f.titel, QStringLiteral("Weg"));
        QCOMPARE(f.dateipfad, weg);
        // Positions count the rows of the file, missing ones included: the loaded row has 0, this
        // one 1 and the relative one 2. That keeps the place where a row belongs once it is
        // relinked.
        QCOMPARE(f.position, 1);
        QCOMPARE(f.anzeigedauerSekunden, 4.0);
        QCOMPARE(f.medientyp, Medientyp::Standbild);
        QVERIFY(!f.virtuell);
        QCOMPARE(e.fehlendeEintraege.at(1).dateipfad, relativ);
        QCOMPARE(e.fehlendeEintraege.at(1).position, 2);
    }

    void ungueltigeDateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        // An empty text means that loading must succeed. For failures only the beginning is
        // compared, as the reason that follows varies with the input.
        QTest::addColumn<QString>("fehler");   // starts with
        QTest::addColumn<QString>("name");
        const QString keine = QStringLiteral("Datei ist keine gültige Playlist-Datei: ");
        const QString format = QStringLiteral("Unbekanntes oder fehlendes Playlist-Dateiformat.");
        // Valid JSON, but the top level is an array. It gets the same message as text that is not
        // JSON, even though the right format string is inside.
        QTest::newRow("Array") << QByteArray("[{\"format\":\"lumenvia-playlist-v1\"}]") << keine << "";
        QTest::newRow("kein JSON") << QByteArray("Playlist: Sonntag\n") << keine << "";
        QTest::newRow("leer") << QByteArray() << keine << "";
        // The text is 38 characters long and breaks off inside a name, so column 39 is the place
        // just after its end.
        QTest::newRow("abgeschnitten") << QByteArray("{\"format\":\"lumenvia-playlist-v1\",\"eint")
                                       << keine + QStringLiteral("Zeile 1, Spalte 39: Ein Text ist nicht abgeschlossen.")
                                       << "";
        // Lines and columns count from 1, and the column starts again after the line break. In the
        // second line the name fills columns 1 to 6, the space is 7 and the quote standing where
        // the colon belongs is 8; the reported column 9 lies just past it.
        QTest::newRow("zweite Zeile") << QByteArray("{\"format\":\"lumenvia-playlist-v1\",\n\"name\" \"x\"}")
                                      << keine + QStringLiteral("Zeile 2, Spalte 9: Nach einem Namen fehlt der Doppelpunkt.")
                                      << "";
        QTest::newRow("v2") << QByteArray("{\"format\":\"lumenvia-playlist-v2\"}") << format << "";
        QTest::newRow("ohne format") << QByteArray("{\"name\":\"x\"}") << format << "";
        QTest::newRow("format als Zahl") << QByteArray("{\"format\":1}") << format << "";
        QTest::newRow("ohne Namen") << QByteArray("{\"format\":\"lumenvia-playlist-v1\"}") << ""
                                    << "Importierte Playlist";
        // An empty name is kept as it is. Only a name that is absent or not a string is replaced
        // by the default, as the cases on either side show.
        QTest::newRow("leerer Name") << QByteArray("{\"format\":\"lumenvia-playlist-v1\",\"name\":\"\"}") << "" << "";
        // The rows are an object here instead of an array, which is read as a playlist without
        // rows and not as an error.
        QTest::newRow("Name als Zahl") << QByteArray("{\"format\":\"lumenvia-playlist-v1\",\"name\":5,\"eintraege\":{}}")
                                       << "" << "Importierte Playlist";
    }

    void ungueltigeDateien()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        QFETCH(QString, name);
        auto u = umgebung();
        QVERIFY(u->t.offen());
        const auto e = ladenAus(*u->manager, inhalt);
        QCOMPARE(e.erfolg, fehler.isEmpty());
        if (fehler.isEmpty()) {
            QVERIFY(e.fehler.isEmpty());
        } else {
            QVERIFY2(e.fehler.startsWith(fehler), qPrintable(e.fehler));
            // The parser's reason follows the colon.
            QVERIFY(e.fehler.size() > fehler.size() || !fehler.endsWith(QLatin1String(": ")));
        }
        // Failed results must have an empty name too; the default name appears only when the file
        // was accepted.
        QCOMPARE(e.name, name);
        QVERIFY(e.eintraege.isEmpty());
        QVERIFY(e.fehlendeEintraege.isEmpty());
    }

    // The message contains the full path exactly as it was passed in.
    void dateiFehlt()
    {
        auto u = umgebung();
        const QString p = pfad(QStringLiteral("gibtsnicht.lumenviaplaylist"));
        const auto e = u->manager->laden(p);
        QVERIFY(!e.erfolg);
        QCOMPARE(e.fehler, QStringLiteral("Konnte %1 nicht öffnen.").arg(p));
    }

    // Whatever a file holds, the reader answers with a result: a table of
    // malformed documents and many mutations of a valid one.
    void kaputteDateienStuerzenNicht()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // QVERIFY only returns from the function it stands in, here the lambda. Each caller
        // therefore has to ask QTest::currentTestFailed() and stop by itself.
        const auto pruefen = [&](const QByteArray& inhalt) {
            const auto e = ladenAus(*u->manager, inhalt);
            if (!e.erfolg) {
                // A failure must explain itself and deliver no partial rows. A success may contain
                // anything, as long as positions are not negative.
                QVERIFY(!e.fehler.isEmpty());
                QVERIFY(e.eintraege.isEmpty() && e.fehlendeEintraege.isEmpty());
            }
            for (int i = 0; i < e.eintraege.size(); ++i)
                QVERIFY(e.eintraege.at(i).position >= 0);
        };

        const QByteArray kopf = "{\"format\":\"lumenvia-playlist-v1\",\"eintraege\":";
        // Covers extreme nesting, numbers beyond the range of a double (-1e400) or of an integer,
        // wrong types in every module field, a byte order mark and invalid UTF-8. The last case
        // uses the sized constructor because a "\0" literal would give an empty array.
        QList<QByteArray> faelle{
            QByteArray(200000, '[') + QByteArray(200000, ']'),
            kopf + QByteArray(5000, '[') + QByteArray(5000, ']') + "}",
            kopf + "[{\"anzeigedauerSekunden\":1e308,\"eintragsart\":\"trennlinie\"},{\"anzeigedauerSekunden\":-1e400}]}",
            kopf + "[{\"medientyp\":\"bibeltext\",\"bibeltextKoordinaten\":[{\"buch\":1e300,\"kapitel\":\"1\",\"vers\":null}],"
                   "\"bibeltextWerkKuerzel\":[1,null,{},[]]}]}",
            kopf + "[{\"medientyp\":\"liedtext\",\"liedAbschnittsIndizes\":[99999999999999999999,-1,\"0\"]}]}",
            kopf + "[{\"medientyp\":\"standbild\",\"dateipfad\":[\"/etc/passwd\"]},{\"medientyp\":{}}]}",
            kopf + "\"nein\"}",
            kopf + "[null,true,1,\"x\",[]]}",
            QByteArray("\xEF\xBB\xBF") + kopf + "[]}",
            QByteArray("{\"format\":\"lumenvia-playlist-v1\",\"name\":\"\xFF\xFE\"}"),
            QByteArray(1, '\0'),
        };
        for (const QByteArray& f : faelle) {
            pruefen(f);
            if (QTest::currentTestFailed())
                return;
        }

        // One row for each way through the reader: divider, placeholder, file row, Bible text and
        // song. The mutations below can thus damage any of them.
        const QJsonArray zeilen{
            QJsonObject{{QStringLiteral("eintragsart"), QStringLiteral("trennlinie")}},
            QJsonObject{{QStringLiteral("eintragsart"), QStringLiteral("platzhalter")},
                        {QStringLiteral("beschriftung"), QStringLiteral("Predigt")},
                        {QStringLiteral("textfarbe"), QStringLiteral("gelb")}},
            QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("video")},
                        {QStringLiteral("titel"), QStringLiteral("Clip")},
                        {QStringLiteral("dateipfad"), pfad(QStringLiteral("fehlt/clip.mp4"))},
                        {QStringLiteral("anzeigedauerSekunden"), 12}},
            QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("bibeltext")},
                        {QStringLiteral("bibeltextKoordinaten"),
                         QJsonArray{QJsonObject{{QStringLiteral("buch"), 43}, {QStringLiteral("kapitel"), 3},
                                                {QStringLiteral("vers"), 16}}}},
                        {QStringLiteral("bibeltextWerkKuerzel"), QJsonArray{QStringLiteral("XY")}}},
            QJsonObject{{QStringLiteral("medientyp"), QStringLiteral("liedtext")},
                        {QStringLiteral("liedLiederbuchTitel"), QStringLiteral("Buch")},
                        {QStringLiteral("liedTitel"), QStringLiteral("Lied")},
                        {QStringLiteral("liedAbschnittsIndizes"), QJsonArray{0, 1}}},
        };
        // The compact form has no indentation, so random changes hit names, values and structure
        // instead of white space.
        const QByteArray basis = QJsonDocument(dokument(zeilen)).toJson(QJsonDocument::Compact);
        // Pieces of JSON that can shift the structure or a value while the text may still parse,
        // which random bytes seldom manage.
        const QList<QByteArray> einsaetze{"{", "}", "[", "]", "\"", ",", ":", "null", "1e999", "-0", "\\u0000",
                                          "99999999999999999999999", "true", "\"\\ud800\"", "{}", "[]"};
        // The fixed seed gives the same sequence of mutations in each run, so a failing input can
        // be reproduced.
        QRandomGenerator zufall(4711);
        for (int n = 0; n < 10000; ++n) {
            QByteArray m = basis;
            const int schritte = 1 + int(zufall.bounded(3));
            // Each input gets one to three changes in a row. Truncating at position 0 can leave
            // nothing, and the emptiness check then ends the loop before a position is drawn from
            // an empty range.
            for (int s = 0; s < schritte && !m.isEmpty(); ++s) {
                const int stelle = int(zufall.bounded(m.size()));
                switch (zufall.bounded(4)) {
                case 0:
                    m.truncate(stelle);
                    break;
                case 1:
                    // Any byte from 0 to 255, so broken UTF-8 and control characters occur as
                    // well.
                    m[stelle] = char(zufall.bounded(256));
                    break;
                case 2:
                    m.insert(stelle, einsaetze.at(int(zufall.bounded(einsaetze.size()))));
                    break;
                default:
                    // Takes out one to eight bytes; near the end QByteArray removes only what is
                    // there.
                    m.remove(stelle, 1 + int(zufall.bounded(8)));
                    break;
                }
            }
            pruefen(m);
            if (QTest::currentTestFailed()) {
                // Prints the mutated bytes, since the failed check inside the lambda does not show
                // which input caused it.
                qWarning() << "Eingabe:" << m;
                return;
            }
        }
    }

    void schreibfehler()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        // The folder itself does not exist. Saving must report this and not create the folder.
        const QString ohneOrdner = pfad(QStringLiteral("gibtsnicht/p.lumenviaplaylist"));
        QString fehler;
        QVERIFY(!u->manager->speichern(QStringLiteral("p"), false, false, {}, ohneOrdner, &fehler));
        QCOMPARE(fehler, QStringLiteral("Konnte %1 nicht zum Schreiben öffnen.").arg(ohneOrdner));
        QVERIFY(!QFileInfo::exists(ohneOrdner));

        // A file that cannot be replaced stays as it was, byte for byte.
        const QString datei = pfad(QStringLiteral("bestehend.lumenviaplaylist"));
        QVERIFY(u->manager->speichern(QStringLiteral("alt"), false, false, {gliederung(QStringLiteral("trennlinie"))},
                                      datei));
        const QByteArray vorher = lesen(datei);
        // Guards the comparison further down: lesen also gives empty bytes for an unreadable file,
        // and two empty results would match without proving anything.
        QVERIFY(!vorher.isEmpty());
        {
            // The lock lives only in this block, so the file is released before it is read again
            // and before the temporary folder is removed. Where no lock can be set, the test is
            // skipped and the checks after it do not run.
            Schreibsperre sperre(datei);
            if (!sperre.aktiv())
                QSKIP("chattr fehlt oder das Dateisystem kennt keine Schreibsperre");
            fehler.clear();
            QVERIFY(!u->manager->speichern(QStringLiteral("neu"), true, true, {}, datei, &fehler));
            QCOMPARE(fehler, QStringLiteral("Konnte %1 nicht zum Schreiben öffnen.").arg(datei));
        }
        QCOMPARE(lesen(datei), vorher);
        // Hidden files are included so that a temporary file left beside the target under a name
        // with the same beginning would raise the count above 1.
        QCOMPARE(QDir(ablage.path()).entryList({QStringLiteral("bestehend*")}, QDir::Files | QDir::Hidden).size(), 1);
    }

    // On a full disk the operator reads what happened and what to do, not
    // the system's words (which Qt's save file loses anyway); the playlist
    // file that was there stays as it was, and once space is freed the same
    // save goes through.
    void vollerDatentraeger()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        VollerDatentraeger platte(pfad(QStringLiteral("platte%1").arg(++zaehler)), 256);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QString datei = QDir(platte.ordner()).filePath(QStringLiteral("Sonntag.lumenviaplaylist"));
        // The old version is written while there is still room; the disk is filled only
        // afterwards, so there is something to preserve.
        QVERIFY(u->manager->speichern(QStringLiteral("alt"), false, false, {gliederung(QStringLiteral("trennlinie"))},
                                      datei));
        const QByteArray vorher = lesen(datei);
        QVERIFY(platte.fuellen());

        QList<PlaylistEintrag> zeilen;
        // The labels alone come to 6200 characters: 10 rows of 7 times 20 and 30 rows of 8 times
        // 20. The new file is thus far larger than the one-row file it would replace.
        for (int i = 0; i < 40; ++i)
            zeilen << gliederung(QStringLiteral("platzhalter"), QStringLiteral("Lied %1 ").arg(i).repeated(20));
        QString fehler;
        QVERIFY(!u->manager->speichern(QStringLiteral("neu"), true, false, zeilen, datei, &fehler));
        // The expected text is fetched for the same folder, and the next line also fixes its
        // beginning, so a change to the shared message does not go unnoticed.
        QCOMPARE(fehler, Speicherplatz::meldung(platte.ordner()));
        QVERIFY(fehler.startsWith(QStringLiteral("Auf dem Datenträger ist kein Platz mehr.")));
        QCOMPARE(lesen(datei), vorher);
        // Only the old playlist and the filler may be left; a half-written file would also hold on
        // to space. Sorting by name puts capitals first, hence "Sonntag" before "fuellung".
        QCOMPARE(QDir(platte.ordner()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({QStringLiteral("Sonntag.lumenviaplaylist"), QStringLiteral("fuellung.bin")}));
        // The failure must also reach the operating log in the database's folder, under its own
        // category and with the name of the file.
        const QByteArray protokoll = lesen(QDir(u->t.ordner()).filePath(QStringLiteral("betriebsprotokoll.txt")));
        QVERIFY2(protokoll.contains("  [Speicherplatz]  Playlist-Datei ") && protokoll.contains("Sonntag.lumenviaplaylist"),
                 protokoll.constData());

        // The same manager saves the same rows again, so the failed attempt must not have left any
        // state behind that blocks the next one.
        platte.leeren();
        QVERIFY(u->manager->speichern(QStringLiteral("neu"), true, false, zeilen, datei, &fehler));
        QCOMPARE(u->manager->laden(datei).eintraege.size(), zeilen.size());
    }

    void neuVerknuepfen()
    {
        auto u = umgebung();
        QVERIFY(u->t.offen());
        const QString ersatz = bild(QStringLiteral("Ersatz.png"));
        const int vorhanden = u->importer->importiereDatei(ersatz);
        QVERIFY(vorhanden > 0);

        // Filled in by hand as laden would report it. The file clip.mp4 is never created, since
        // only the replacement path has to exist.
        Fehlend video;
        video.titel = QStringLiteral("Clip");
        video.dateipfad = pfad(QStringLiteral("clip.mp4"));
        video.medientyp = Medientyp::Video;
        video.anzeigedauerSekunden = 9;
        video.uebergangseffekt = QStringLiteral("fade");
        video.position = 4;

        // Module rows cannot stand on a file, whatever the path.
        Fehlend modul = video;
        modul.virtuell = true;
        modul.medientyp = Medientyp::Bibeltext;
        const int anzahl = u->anzahl(QStringLiteral("medienobjekt"));
        QString fehler;
        PlaylistEintrag r = u->manager->fehlendenEintragAufloesen(modul, ersatz, &fehler);
        QCOMPARE(r.medienobjektId, -1);
        QCOMPARE(fehler, QStringLiteral("Virtuelle Einträge (Bibeltext/Liedtext/Vermeldung/Kalender) können nicht per "
                                        "Ersatzdatei neu verknüpft werden."));
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt")), anzahl);

        // The stored path is reused; the video row becomes a picture row.
        fehler.clear();
        // Duration, transition and position come from the missing row, while kind, title and
        // preview come from the replacement's library object.
        r = u->manager->fehlendenEintragAufloesen(video, ersatz, &fehler);
        QCOMPARE(r.medienobjektId, vorhanden);
        QVERIFY(fehler.isEmpty());
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt")), anzahl);
        QCOMPARE(r.medientyp, Medientyp::Standbild);
        QCOMPARE(r.position, 4);
        QCOMPARE(r.anzeigedauerSekunden, 9.0);
        QCOMPARE(r.uebergangseffekt, QStringLiteral("fade"));
        QCOMPARE(r.eintragsart, QStringLiteral("medium"));
        QCOMPARE(r.titel, u->t->medienobjektLaden(vorhanden).titel);
        QCOMPARE(r.thumbnailPfad, u->t->medienobjektLaden(vorhanden).thumbnailPfad);
        QVERIFY(r.eigenerName.isEmpty() && r.notiz.isEmpty() && r.dateipfad.isEmpty());
        QCOMPARE(r.id, -1);

        // Letter case counts: another spelling of the path is a new object.
        const QString anders = pfad(QStringLiteral("ersatz.png"));
        // Needs a file system that distinguishes case: elsewhere the target would already exist
        // and QFile::copy would return false, failing the test here.
        QVERIFY(QFile::copy(ersatz, anders));
        r = u->manager->fehlendenEintragAufloesen(video, anders, &fehler);
        // Ids grow with each import, so a larger id together with the count going up by one shows
        // a new object and not the reused one.
        QVERIFY(r.medienobjektId > vorhanden);
        QCOMPARE(u->anzahl(QStringLiteral("medienobjekt")), anzahl + 1);

        const QString nichts = pfad(QStringLiteral("nichts.png"));
        // An absent replacement gives a row without a medium, recognised by medienobjektId -1, and
        // a message naming the path.
        r = u->manager->fehlendenEintragAufloesen(video, nichts, &fehler);
        QCOMPARE(r.medienobjektId, -1);
        QCOMPARE(fehler, QStringLiteral("Datei nicht gefunden: %1").arg(nichts));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed; what they call must work
// without a GUI application. The moc file has to be included below because the Q_OBJECT class is
// declared in a source file.
QTEST_GUILESS_MAIN(TstPlaylistDatei)
#include "tst_playlistdatei.moc"
