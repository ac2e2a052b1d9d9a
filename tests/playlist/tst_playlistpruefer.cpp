/*
 * Checks playlist rows against the catalogue and the disk, and compares the findings a
 * PlaylistPruefer returns with the expected kind, row number, reason and German wording. A typical
 * test opens a fresh test database, stores media objects, puts them into a playlist with
 * playlistMit and passes the loaded rows to pruefen. Damage is done after cataloguing, by deleting
 * a file, a media object, a translation or a reference, so a finding shows what the checker
 * notices at the time of the check. The tests share one temporary directory and therefore use
 * different file names. The one-line summary from kurzfassung is tested through such results and
 * also with findings built by hand.
 */
#include "playlist/playlistpruefer.h"

#include "../database/bibelbau.h"
#include "../media/testmedien.h"
#include "database/database.h"
#include "database/liedabschnittinfo.h"
#include "database/liedinfo.h"
#include "media/mediaimporter.h"
#include "playlistpruefhilfe.h"
#include "support/pruefdateien.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Answers the readability question from a list of paths: the tests run as
// root, who may read any file whatever its permission bits.
class PrueferMitLesesperre : public PlaylistPruefer
{
public:
    using PlaylistPruefer::PlaylistPruefer;
    // The paths are compared as plain text with QFileInfo::filePath(), so an entry must be spelled
    // exactly as the path the checker looks at.
    QSet<QString> gesperrt;

protected:
    // Replaces the checker's readability question alone. A listed path is answered with false, and
    // any other path still goes to the real test of the base class, so unlisted files are judged
    // as usual.
    bool istLesbar(const QFileInfo& info) const override
    {
        return !gesperrt.contains(info.filePath()) && PlaylistPruefer::istLesbar(info);
    }
};

// Gives a row whose kind is not "medium". The checker counts such a row in gliederungszeilen, not
// in geprueft.
PlaylistEintrag gliederung(const QString& art = QStringLiteral("trennlinie"))
{
    PlaylistEintrag e;
    e.eintragsart = art;
    return e;
}

// Sets nothing but the kind, which is enough for kurzfassung: its text is expected to follow from
// the kinds of the findings.
PlaylistFund fund(PlaylistFund::Art art)
{
    PlaylistFund f;
    f.art = art;
    return f;
}

} // namespace

// Qt Test calls the private slots by itself, initTestCase first. A slot ending in _data fills a
// table, and the slot of the same name without that ending runs once for each of its rows.
class TstPlaylistPruefer : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is shared by its test functions, so a file left by one
    // test is still there for the next. New tests need file names of their own.
    QTemporaryDir ablage;
    QString pfad(const QString& name) const { return QDir(ablage.path()).filePath(name); }

    // The rows of a new playlist holding the given media objects in order.
    static QList<PlaylistEintrag> playlistMit(Database& db, const QList<int>& medien)
    {
        const int playlist = db.playlistErstellen(QStringLiteral("p"));
        for (int id : medien)
            GESCHRIEBEN(db.playlistEintragHinzufuegen(playlist, id));
        // The rows are read back from the database, so the checker receives what a loaded playlist
        // holds, in the order of the given ids. The place in that list is the row number in a
        // finding.
        return db.playlistEintraegeLaden(playlist);
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, so they can rely on the directory
    // being there.
    void initTestCase() { QVERIFY(ablage.isValid()); }

    void nurGliederungszeilen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Two kinds of outline row are mixed here, "trennlinie" and "platzhalter". Both are
        // counted and neither is checked, which gives 3 outline rows and 0 checked ones.
        const PlaylistPruefErgebnis e =
            PlaylistPruefer(&t.db()).pruefen({gliederung(), gliederung(QStringLiteral("platzhalter")), gliederung()});
        QVERIFY(e.funde.isEmpty());
        QCOMPARE(e.geprueft, 0);
        QCOMPARE(e.gliederungszeilen, 3);
        QVERIFY(PlaylistPruefer::kurzfassung(e).isEmpty());
    }

    // The row number counts outline rows, so the dialog's "row 3" is the
    // third row the operator sees.
    void zeileZaehltGliederungMit()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // The kind and the media object id stay at their defaults. The row is still expected to
        // count as a checked one, and its finding carries the id -1.
        PlaylistEintrag ohneMedium;
        ohneMedium.id = 17;
        ohneMedium.titel = QStringLiteral("Titel");
        // A name made of spaces counts as no name, so the finding falls back to the title.
        ohneMedium.eigenerName = QStringLiteral("   ");
        ohneMedium.medientyp = Medientyp::Video;
        PlaylistEintrag klein = gliederung();
        klein.eintragsart = QStringLiteral("Medium"); // not exactly "medium": an outline row
        const PlaylistPruefErgebnis e = PlaylistPruefer(&t.db()).pruefen({gliederung(), klein, ohneMedium});
        QCOMPARE(e.funde.size(), 1);
        QCOMPARE(e.geprueft, 1);
        QCOMPARE(e.gliederungszeilen, 2);
        const PlaylistFund& f = e.funde.first();
        // Row numbers start at 0: the two outline rows take 0 and 1, so the medium row is 2, which
        // a user would call row 3.
        QCOMPARE(f.zeile, 2);
        QCOMPARE(f.eintragId, 17);
        QCOMPARE(f.medienobjektId, -1);
        QCOMPARE(f.anzeigename, QStringLiteral("Titel"));
        QCOMPARE(f.medientyp, Medientyp::Video);
        QCOMPARE(int(f.art), int(PlaylistFund::VerweistInsLeere));
        QCOMPARE(f.beschreibung, QStringLiteral("Der Eintrag verweist auf kein Medium mehr."));
        QCOMPARE(f.vorschlag, QStringLiteral("Eintrag aus der Playlist entfernen."));
    }

    void dateiFehltUndNichtLesbar()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // The importer gets a thumbnail directory of its own below the shared one. The thumbnail
        // it makes for an image is recorded in the media object as thumbnailPfad, which is used
        // further down.
        MediaImporter importer(&t.db(), pfad(QStringLiteral("vorschau1")));
        const QString bild = pfad(QStringLiteral("weg.png"));
        const QString gesperrt = pfad(QStringLiteral("gesperrt.jpg"));
        const QString gut = pfad(QStringLiteral("gut.png"));
        QVERIFY(TestMedien::bildSchreiben(bild, QSize(64, 48)));
        QVERIFY(TestMedien::bildSchreiben(gesperrt, QSize(64, 48)));
        QVERIFY(TestMedien::bildSchreiben(gut, QSize(64, 48)));
        QString fehler;
        const int weg = importer.importiereDatei(bild, &fehler);
        QVERIFY2(weg > 0, qPrintable(fehler));
        const int zu = importer.importiereDatei(gesperrt);
        const int ok = importer.importiereDatei(gut);
        QVERIFY(zu > 0 && ok > 0);
        // Read while the file still exists. The finding for the missing file has to report this
        // size, and at the time of the check it can come from nowhere but the catalogue.
        const qint64 groesse = t->medienobjektLaden(weg).dateigroesseBytes;
        QVERIFY(groesse > 0);

        QVERIFY(QFile::remove(bild));
        // Unreadable and without its thumbnail: only the unreadable file counts.
        QVERIFY(QFile::remove(t->medienobjektLaden(zu).thumbnailPfad));
        // The order of the ids fixes the row numbers expected below: the missing file is row 0,
        // the unreadable one row 1, the intact one row 2.
        QList<PlaylistEintrag> eintraege = playlistMit(t.db(), {weg, zu, ok});
        // A name that is more than blanks is taken over unchanged, including the spaces around it.
        // Compare the row with a blank name above, where the title is used instead.
        eintraege[0].eigenerName = QStringLiteral(" Lied ");

        PrueferMitLesesperre pruefer(&t.db());
        pruefer.gesperrt.insert(gesperrt);
        const PlaylistPruefErgebnis e = pruefer.pruefen(eintraege);
        QCOMPARE(e.geprueft, 3);
        // Three rows give two findings. The intact image gives none, and the unreadable one gives
        // a single finding although its thumbnail is gone too.
        QCOMPARE(e.funde.size(), 2);

        const PlaylistFund& f = e.funde.at(0);
        QCOMPARE(int(f.art), int(PlaylistFund::DateiFehlt));
        QCOMPARE(f.zeile, 0);
        QCOMPARE(f.medienobjektId, weg);
        QCOMPARE(f.anzeigename, QStringLiteral(" Lied "));
        QCOMPARE(f.dateipfad, bild);
        QCOMPARE(f.dateigroesseBytes, groesse);
        QCOMPARE(f.medientyp, Medientyp::Standbild);
        QCOMPARE(f.beschreibung, QStringLiteral("Die Datei liegt nicht mehr unter „%1\".").arg(bild));
        QCOMPARE(f.vorschlag, QStringLiteral("Datei suchen oder Eintrag entfernen."));

        const PlaylistFund& g = e.funde.at(1);
        QCOMPARE(int(g.art), int(PlaylistFund::DateiNichtLesbar));
        QCOMPARE(g.zeile, 1);
        QCOMPARE(g.dateipfad, gesperrt);
        QCOMPARE(g.beschreibung,
                 QStringLiteral("Die Datei ist vorhanden, lässt sich aber nicht lesen: „%1\".").arg(gesperrt));
        QCOMPARE(g.vorschlag, QStringLiteral("Zugriffsrechte prüfen oder Datei neu wählen."));
        // A missing file and an unreadable file both prevent playback, so both are counted and the
        // plural form is used.
        QCOMPARE(PlaylistPruefer::kurzfassung(e), QStringLiteral("2 Einträge dieser Playlist sind nicht abspielbar."));
    }

    // Without the seam, a file without read permission; root reads it anyway.
    void ohneLeserechte()
    {
        if (::geteuid() == 0)
            QSKIP("root liest jede Datei; der Fall ist über die Prüfstelle oben abgedeckt");
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString datei = pfad(QStringLiteral("ohne_rechte.png"));
        QVERIFY(TestMedien::bildSchreiben(datei, QSize(8, 8)));
        // The owner keeps the right to write and loses the right to read. The file still exists,
        // so the expected kind is DateiNichtLesbar and not DateiFehlt.
        QVERIFY(QFile::setPermissions(datei, QFileDevice::WriteOwner));
        const int id = Pruefdateien::einfuegen(t, Medientyp::Standbild, QStringLiteral("x"), datei, 1);
        const PlaylistPruefErgebnis e = PlaylistPruefer(&t.db()).pruefen(playlistMit(t.db(), {id}));
        // Done before the comparisons, because a failing QCOMPARE leaves the function at once and
        // the file would stay unreadable.
        QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(e.funde.size(), 1);
        QCOMPARE(int(e.funde.first().art), int(PlaylistFund::DateiNichtLesbar));
    }

    // The check reads no content, so the clip is catalogued with a thumbnail
    // made here: the importer's video path needs a GUI application.
    void vorschaubildFehlt()
    {
        // The clip is produced with ffmpeg, so without that program the test is skipped and does
        // not fail.
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString video = pfad(QStringLiteral("clip.mp4"));
        const QString vorschau = pfad(QStringLiteral("clip_vorschau.png"));
        QVERIFY(TestMedien::farbVideoSchreiben(video, 2.0));
        QVERIFY(TestMedien::bildSchreiben(vorschau, QSize(20, 15)));
        // Both objects share the title and the video file and differ in one point: the first
        // records a thumbnail path, the second has none.
        const int mitBild = Pruefdateien::einfuegen(t, Medientyp::Video, QStringLiteral("clip"), video,
                                                    QFileInfo(video).size(), vorschau);
        const int ohne = Pruefdateien::einfuegen(t, Medientyp::Video, QStringLiteral("clip"), video,
                                                 QFileInfo(video).size());
        QVERIFY(mitBild > 0 && ohne > 0);

        const QList<PlaylistEintrag> eintraege = playlistMit(t.db(), {mitBild, ohne});
        // The state before the damage: an existing thumbnail gives no finding, and neither does an
        // object that never had a thumbnail path.
        QVERIFY(PlaylistPruefer(&t.db()).pruefen(eintraege).funde.isEmpty());

        QVERIFY(QFile::remove(vorschau));
        const PlaylistPruefErgebnis e = PlaylistPruefer(&t.db()).pruefen(eintraege);
        // The object without a thumbnail path is still not reported. A thumbnail is missing when a
        // path is recorded and the file behind it is gone.
        QCOMPARE(e.funde.size(), 1);
        const PlaylistFund& f = e.funde.first();
        QCOMPARE(int(f.art), int(PlaylistFund::VorschaubildFehlt));
        QCOMPARE(f.medienobjektId, mitBild);
        QCOMPARE(f.medientyp, Medientyp::Video);
        QCOMPARE(f.dateipfad, video);
        QCOMPARE(f.beschreibung, QStringLiteral("Das Vorschaubild fehlt. Die Wiedergabe ist davon nicht betroffen."));
        QCOMPARE(f.vorschlag, QStringLiteral("Nichts nötig – oder Bibliothek prüfen lassen."));
        // There is one finding, yet the summary stays empty, because a missing thumbnail does not
        // stop the playback.
        QVERIFY(PlaylistPruefer::kurzfassung(e).isEmpty());
    }

    void mediumNichtMehrInDerBibliothek()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // The probe is opened on the path of the same database, so raw SQL can reach the tables
        // beside the Database object.
        SqlSonde s(t.pfad());
        const int id = pruefhilfe::medium(t.db(), s, Medientyp::Standbild, QStringLiteral("bild.png"));
        const int playlist = t->playlistErstellen(QStringLiteral("p"));
        QVERIFY(t->playlistEintragHinzufuegen(playlist, id) > 0);
        // The rows were loaded before the object went, as in an open playlist tab.
        const QList<PlaylistEintrag> eintraege = t->playlistEintraegeLaden(playlist);
        QVERIFY(t->medienobjektLoeschen(id));
        const PlaylistPruefErgebnis e = PlaylistPruefer(&t.db()).pruefen(eintraege);
        QCOMPARE(e.funde.size(), 1);
        QCOMPARE(int(e.funde.first().art), int(PlaylistFund::VerweistInsLeere));
        // The row in memory still holds the id, so the finding can name the object that was
        // deleted. A row that never had an object reports -1 and a different description.
        QCOMPARE(e.funde.first().medienobjektId, id);
        QCOMPARE(e.funde.first().beschreibung, QStringLiteral("Das zugehörige Medium ist nicht mehr in der Bibliothek."));
        QVERIFY(e.funde.first().dateipfad.isEmpty());
        QCOMPARE(PlaylistPruefer::kurzfassung(e), QStringLiteral("Ein Eintrag dieser Playlist ist nicht abspielbar."));
        // The playlist's own rows went with the object.
        QVERIFY(PlaylistPruefer(&t.db()).pruefenNachId(playlist).funde.isEmpty());
    }

    // Module rows are judged by their reference alone. The table rules keep
    // every reference set, so the test clears one past them.
    void modulzeilen_data()
    {
        QTest::addColumn<Medientyp>("typ");
        // Holds the column of medienobjekt that links to the module's own table and that the test
        // sets to NULL.
        QTest::addColumn<QString>("spalte");
        QTest::newRow("Vermeldung") << Medientyp::Vermeldung << "vermeldung_id";
        QTest::newRow("Termin") << Medientyp::Kalenderereignis << "kalenderereignis_id";
        QTest::newRow("Terminübersicht") << Medientyp::Kalenderauswahl << "kalenderauswahl_id";
        QTest::newRow("Countdown") << Medientyp::Zeit << "zeit_id";
        QTest::newRow("Live-Quelle") << Medientyp::LiveQuelle << "livequelle_id";
        QTest::newRow("Wettbewerb") << Medientyp::Wettbewerb << "wettbewerb_id";
    }

    void modulzeilen()
    {
        QFETCH(Medientyp, typ);
        QFETCH(QString, spalte);
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        const int mit = pruefhilfe::medium(t.db(), s, typ, QStringLiteral("mit"));
        const int ohne = pruefhilfe::medium(t.db(), s, typ, QStringLiteral("ohne"));
        // A web page belongs to none of the reference columns in the table above. It stands in the
        // same playlist to show that it is not reported as empty.
        const int web = pruefhilfe::medium(t.db(), s, Medientyp::Webinhalt, QStringLiteral("seite"));
        QVERIFY(mit > 0 && ohne > 0 && web > 0);
        // This SQLite setting belongs to the connection it is set on, so the update has to run
        // through the same probe and after this line. Otherwise the CHECK rule would refuse the
        // NULL.
        s.ausfuehren(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        // A column name cannot be a bound SQL parameter, so it is put into the text. For "Termin"
        // the statement reads UPDATE medienobjekt SET kalenderereignis_id = NULL WHERE id = the id
        // of ohne.
        s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET %1 = NULL WHERE id = %2").arg(spalte).arg(ohne));
        const PlaylistPruefErgebnis e = PlaylistPruefer(&t.db()).pruefen(playlistMit(t.db(), {mit, ohne, web}));
        QCOMPARE(e.funde.size(), 1);
        const PlaylistFund& f = e.funde.first();
        QCOMPARE(int(f.art), int(PlaylistFund::KeinInhalt));
        QCOMPARE(f.medienobjektId, ohne);
        QCOMPARE(f.zeile, 1);
        // Reason 0 goes with the general wording. Bible rows have reasons of their own, such as 2
        // and 3 in bibeltext.
        QCOMPARE(f.leerGrund, 0);
        QVERIFY(f.dateipfad.isEmpty());
        QCOMPARE(f.beschreibung, QStringLiteral("Der Eintrag hat keinen anzeigbaren Inhalt mehr – auf dem Beamer "
                                                "bliebe die Fläche leer."));
        QCOMPARE(f.vorschlag, QStringLiteral("Eintrag entfernen und aus dem Modul neu einfügen."));
    }

    void bibeltext()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Bibelbau luther(t.db(), QStringLiteral("Luther"));
        luther.vers(43, 3, 16);
        // Creates a verse selection with one coordinate, links the given translations in list
        // order and returns the id of a media object for it. An empty list leaves a selection that
        // has a verse but no translation.
        const auto auswahl = [&](const QList<int>& werke) {
            MediaObject o;
            o.medientyp = Medientyp::Bibeltext;
            o.titel = QStringLiteral("Joh 3,16");
            o.versauswahlId = t->versauswahlErstellen(0);
            GESCHRIEBEN(t->versauswahlKoordinateHinzufuegen(o.versauswahlId, VersKoordinate{43, 3, 16}, 0));
            for (int i = 0; i < werke.size(); ++i)
                GESCHRIEBEN(t->versauswahlWerkHinzufuegen(o.versauswahlId, werke.at(i), i));
            return t->medienobjektEinfuegen(o);
        };
        const int mitText = auswahl({luther.id});
        const int ohneWerk = auswahl({});
        QVERIFY(mitText > 0 && ohneWerk > 0);
        const QList<PlaylistEintrag> eintraege = playlistMit(t.db(), {mitText, ohneWerk});

        // First pass, with the translation in place: the linked row is fine, and the row without a
        // translation is reported with reason 3.
        PlaylistPruefErgebnis e = PlaylistPruefer(&t.db()).pruefen(eintraege);
        QCOMPARE(e.funde.size(), 1);
        QCOMPARE(e.funde.first().medienobjektId, ohneWerk);
        QCOMPARE(e.funde.first().leerGrund, 3);
        QCOMPARE(e.funde.first().beschreibung, QStringLiteral("Der Eintrag ist mit keiner Übersetzung mehr verbunden."));
        QCOMPARE(e.funde.first().vorschlag, QStringLiteral("Eintrag entfernen und im Bibel-Modul neu anlegen."));

        // The second pass uses the same loaded rows. Both are now findings, in row order, so the
        // first one belongs to mitText. Its reason is 2 and not 3, as the deleted translation is
        // still known by name and the texts ask for it to be imported again.
        QVERIFY(t->bibeltextWerkLoeschen(luther.id));
        e = PlaylistPruefer(&t.db()).pruefen(eintraege);
        QCOMPARE(e.funde.size(), 2);
        const PlaylistFund& f = e.funde.first();
        QCOMPARE(int(f.art), int(PlaylistFund::KeinInhalt));
        QCOMPARE(f.medientyp, Medientyp::Bibeltext);
        QCOMPARE(f.leerGrund, 2);
        QCOMPARE(f.beschreibung, QStringLiteral("Die Übersetzung dieses Eintrags wurde gelöscht. Er wartet auf den "
                                                "erneuten Import von „Luther“."));
        QCOMPARE(f.vorschlag, QStringLiteral("„Luther“ erneut importieren – der Eintrag wird dann automatisch wieder "
                                             "verbunden."));
    }

    void liedtext()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = t->liederbuchErstellen(QStringLiteral("Buch"), QString(), QString(), true);
        LiedInfo lied;
        lied.titel = QStringLiteral("Lied");
        const int liedId = t->liedErstellen(buch, lied);
        LiedAbschnittInfo abschnitt;
        abschnitt.text = QStringLiteral("Text");
        QVERIFY(t->liedAbschnittErstellen(liedId, abschnitt));

        // Both objects point to an existing song selection. The difference is whether that
        // selection holds a section, so a reference that is set does not by itself mean there is
        // something to show.
        const auto auswahl = [&](bool mitAbschnitt) {
            MediaObject o;
            o.medientyp = Medientyp::Liedtext;
            o.titel = QStringLiteral("Lied");
            o.liedauswahlId = t->liedauswahlErstellen(0);
            if (mitAbschnitt)
                GESCHRIEBEN(t->liedauswahlAbschnittHinzufuegen(o.liedauswahlId, t->liedAbschnittIdsLaden(liedId).first(),
                                                               0));
            return t->medienobjektEinfuegen(o);
        };
        const int voll = auswahl(true);
        const int leer = auswahl(false);
        const PlaylistPruefErgebnis e = PlaylistPruefer(&t.db()).pruefen(playlistMit(t.db(), {voll, leer}));
        QCOMPARE(e.funde.size(), 1);
        const PlaylistFund& f = e.funde.first();
        QCOMPARE(f.medienobjektId, leer);
        QCOMPARE(int(f.art), int(PlaylistFund::KeinInhalt));
        // An empty song selection uses the general reason and the general texts, the same as a
        // module row without its reference.
        QCOMPARE(f.leerGrund, 0);
        QCOMPARE(f.beschreibung, QStringLiteral("Der Eintrag hat keinen anzeigbaren Inhalt mehr – auf dem Beamer "
                                                "bliebe die Fläche leer."));
        QCOMPARE(f.vorschlag, QStringLiteral("Eintrag entfernen und aus dem Modul neu einfügen."));
    }

    // The numbers are cast to PlaylistFund::Art, and 4 is the kind for a missing thumbnail.
    // Changing the order of that enum changes what these rows test. In {2, 4, 3} the 4 is not
    // counted, which leaves 2 rows; {4, 0} leaves one and takes the singular sentence, which has
    // no digit.
    void kurzfassung_data()
    {
        QTest::addColumn<QList<int>>("arten");
        QTest::addColumn<QString>("text");
        QTest::newRow("nichts") << QList<int>{} << QString();
        QTest::newRow("nur Vorschaubild") << QList<int>{4, 4} << QString();
        QTest::newRow("einer") << QList<int>{4, 0} << QStringLiteral("Ein Eintrag dieser Playlist ist nicht abspielbar.");
        QTest::newRow("drei mit Vorschaubild") << QList<int>{2, 4, 3}
                                               << QStringLiteral("2 Einträge dieser Playlist sind nicht abspielbar.");
    }

    void kurzfassung()
    {
        QFETCH(QList<int>, arten);
        QFETCH(QString, text);
        // The counters of the result stay at their defaults, so the summary has to come from the
        // list of findings.
        PlaylistPruefErgebnis e;
        for (int a : arten)
            e.funde.append(fund(PlaylistFund::Art(a)));
        QCOMPARE(PlaylistPruefer::kurzfassung(e), text);
    }
};

// Starts the tests with a QCoreApplication, without a GUI. The .moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_GUILESS_MAIN(TstPlaylistPruefer)
#include "tst_playlistpruefer.moc"
