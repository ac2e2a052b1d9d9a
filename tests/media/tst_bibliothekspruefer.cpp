/*
 * Tests the library check against a fresh test database and small files written into temporary
 * folders. Most tests insert media objects, call pruefen() at some depth and compare the findings,
 * their order and the two counters in the result. A checker subclass stands in where a file has to
 * count as unreadable. The search for lost files is tested separately through the static
 * dateiSuchen(), which needs no database, only folder trees built for each test. Tests with
 * several cases are table driven: the _data slot fills the rows and the slot of the same name runs
 * once for each row.
 */
#include "media/bibliothekspruefer.h"
#include "support/pruefdateien.h"
#include "media/mediaobject.h"
#include "support/testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Pruefdateien;

namespace {

// Answers the readability question from a list of paths, since root may read
// any file whatever its permission bits.
class PrueferMitLesesperre : public BibliotheksPruefer
{
public:
    using BibliotheksPruefer::BibliotheksPruefer;
    // Compared as text with QFileInfo::filePath(), which returns the path as it was given. An
    // entry therefore has to be spelled exactly like the path stored for the media object.
    QSet<QString> gesperrt;

protected:
    // Paths outside the list still go through the real test, so an empty list leaves the checker's
    // behaviour unchanged.
    bool istLesbar(const QFileInfo& info) const override
    {
        return !gesperrt.contains(info.filePath()) && BibliotheksPruefer::istLesbar(info);
    }
};

} // namespace

class TstBibliotheksPruefer : public QObject
{
    Q_OBJECT

private:
    // Shared by the test functions and removed with the test object. Files stay between tests, so
    // each test uses names or subfolders of its own.
    QTemporaryDir dir;
    // Only joins the names; nothing is created, so the result also serves for paths that must not
    // exist.
    QString pfad(const QString& name) const { return QDir(dir.path()).filePath(name); }


private slots:
    // Qt Test calls this before the other slots and runs none of them if it fails, so no test
    // builds paths on a folder that could not be created.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void leereBibliothek()
    {
        TestDatenbank t;
        // Makes sure that the zeros below come from an open, empty database.
        QVERIFY(t.offen());
        const PruefErgebnis e = BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell);
        QVERIFY(e.funde.isEmpty());
        QCOMPARE(e.geprueft, 0);
        QCOMPARE(e.uebersprungen, 0);
    }

    // One object per row; the first failing test decides its only finding.
    void einzelbefund_data()
    {
        QTest::addColumn<qint64>("gespeichert");
        QTest::addColumn<qint64>("vorhanden");   // -1: no file
        QTest::addColumn<bool>("mitVorschau");
        QTest::addColumn<bool>("gesperrt");
        QTest::addColumn<int>("art");            // -1: no finding
        QTest::addColumn<QString>("meldung");

        // Both the file and its preview are missing here, yet only kind 0 may be reported, not
        // kind 4 as well.
        QTest::newRow("fehlt, auch ohne Vorschaubild nur Art 0")
            << qint64(10) << qint64(-1) << false << false << 0
            << QStringLiteral("Die Datei ist am hinterlegten Ort nicht mehr vorhanden.");
        QTest::newRow("nicht lesbar") << qint64(10) << qint64(10) << true << true << 1
            << QStringLiteral("Die Datei ist vorhanden, kann aber nicht gelesen werden (fehlende Berechtigung "
                              "oder Laufwerk nicht bereit).");
        // One byte less than stored (999 against 1000) is enough for a finding. The preview is
        // missing too, so this row also proves that the size test comes before the preview test.
        QTest::newRow("Groesse abweichend") << qint64(1000) << qint64(999) << false << false << 2
            << QStringLiteral("Die Datei hat eine andere Größe als beim Import (erwartet 1000 Bytes, gefunden "
                              "999). Sie wurde vermutlich ersetzt oder ist unvollständig.");
        QTest::newRow("nur Vorschaubild fehlt") << qint64(10) << qint64(10) << false << false << 4
            << QStringLiteral("Das Vorschaubild fehlt. Die Anzeige funktioniert trotzdem; das Bild wird beim "
                              "nächsten Import neu erzeugt.");
        // A stored size of 0 means that no size is known: the 7 bytes on disk raise no finding of
        // kind 2.
        QTest::newRow("Groesse 0 wird nicht verglichen") << qint64(0) << qint64(7) << true << false << -1
                                                          << QString();
        QTest::newRow("alles in Ordnung") << qint64(10) << qint64(10) << true << false << -1 << QString();
    }
    void einzelbefund()
    {
        QFETCH(qint64, gespeichert);
        QFETCH(qint64, vorhanden);
        QFETCH(bool, mitVorschau);
        QFETCH(bool, gesperrt);
        QFETCH(int, art);
        QFETCH(QString, meldung);

        TestDatenbank t;
        // The row's tag becomes the file name, which gives each row its own pair of files in the
        // shared folder.
        const QString datei = pfad(QStringLiteral("einzel/%1.jpg").arg(QTest::currentDataTag()));
        const QString vorschau = pfad(QStringLiteral("einzel/%1.png").arg(QTest::currentDataTag()));
        QFile::remove(datei);
        QFile::remove(vorschau);
        if (vorhanden >= 0)
            QVERIFY(schreiben(datei, vorhanden));
        if (mitVorschau)
            QVERIFY(schreiben(vorschau, 1));
        // The preview path is stored even when no preview was written, so the finding is about a
        // missing file and not about an empty path.
        const int id = einfuegen(t, Medientyp::Standbild, QStringLiteral("Bild"), datei, gespeichert, vorschau);

        PrueferMitLesesperre pruefer(&t.db());
        if (gesperrt)
            pruefer.gesperrt << datei;
        const PruefErgebnis e = pruefer.pruefen(PruefTiefe::Schnell);
        // Holds for rows with and without a finding: an unreadable or missing file still counts as
        // checked, not as passed over.
        QCOMPARE(e.geprueft, 1);
        QCOMPARE(e.uebersprungen, 0);
        if (art < 0) {
            QVERIFY(e.funde.isEmpty());
            return;
        }
        QCOMPARE(e.funde.size(), 1);
        const PruefFund& f = e.funde.first();
        QCOMPARE(f.art, art);
        QCOMPARE(f.medienobjektId, id);
        QCOMPARE(f.titel, QStringLiteral("Bild"));
        QCOMPARE(f.dateipfad, datei);
        QCOMPARE(f.meldung, meldung);
    }

    // Media findings newest import first, then the background, then the
    // black-screen picture; switched-off objects and the kinds without a file
    // of their own are left out, the former counted as passed over.
    void reihenfolgeUndZaehlung()
    {
        TestDatenbank t;
        const QString weg = pfad(QStringLiteral("gibtsnicht.mp4"));
        // An existing folder stored as a document's path. It is counted as checked but gives no
        // finding.
        const QString ordner = pfad(QStringLiteral("ein_ordner"));
        QVERIFY(QDir().mkpath(ordner));

        const int alt = einfuegen(t, Medientyp::Video, QStringLiteral("Alt"), weg);
        einfuegen(t, Medientyp::Standbild, QStringLiteral("Leer"), QString());
        // These kinds get the path of a missing file on purpose: if one of them were tested, it
        // would show up as an extra finding and raise the count.
        for (Medientyp typ : {Medientyp::Webinhalt, Medientyp::Text, Medientyp::LiveQuelle,
                              Medientyp::Kalenderauswahl, Medientyp::Wettbewerb})
            einfuegen(t, typ, QStringLiteral("Virtuell"), weg);
        const int ignoriert = einfuegen(t, Medientyp::Audio, QStringLiteral("Ignoriert"), weg);
        QVERIFY(t->medienobjektPruefungIgnorierenSetzen(ignoriert, true));
        einfuegen(t, Medientyp::Dokument, QStringLiteral("Ordner als Pfad"), ordner);
        const int neu = einfuegen(t, Medientyp::Audio, QStringLiteral("Neu"), weg);

        const QString hintergrund = pfad(QStringLiteral("hintergrund_weg.png"));
        QVERIFY(t->einstellungHintergrundDateipfadSetzen(hintergrund));
        QVERIFY(t->einstellungBlackScreenDateipfadSetzen(pfad(QStringLiteral("schwarz_weg.png"))));

        const PruefErgebnis e = BibliotheksPruefer(&t.db()).pruefen(PruefTiefe::Schnell);
        // The three are "Alt", "Ordner als Pfad" and "Neu". The entry with an empty path, the five
        // kinds without a file and the two emergency settings count neither here nor as passed
        // over.
        QCOMPARE(e.geprueft, 3);
        QCOMPARE(e.uebersprungen, 1);
        // Two missing media files plus the two settings, which leaves no room for a finding about
        // the folder.
        QCOMPARE(e.funde.size(), 4);
        QCOMPARE(e.funde[0].medienobjektId, neu);
        QCOMPARE(e.funde[1].medienobjektId, alt);
        QCOMPARE(e.funde[2].art, 5);
        // The settings belong to no media object, so their findings carry -1 in place of an id.
        QCOMPARE(e.funde[2].medienobjektId, -1);
        QCOMPARE(e.funde[2].titel, QStringLiteral("Hintergrundmedium"));
        QCOMPARE(e.funde[2].dateipfad, hintergrund);
        QCOMPARE(e.funde[2].meldung, QStringLiteral("Das eingestellte Hintergrundmedium ist nicht auffindbar. Im "
                                                    "Ernstfall würde stattdessen ein schwarzes Bild erscheinen."));
        QCOMPARE(e.funde[3].titel, QStringLiteral("Schwarzbild"));
        QVERIFY(e.funde[3].meldung.startsWith(QStringLiteral("Das eingestellte Schwarzbild ist")));
    }

    // Depths 1 and 2 read the file; a present file of the right size passes,
    // and at every depth the emergency items are tested for existence only.
    void tiefen()
    {
        TestDatenbank t;
        const QString datei = pfad(QStringLiteral("tief/gross.bin"));
        QVERIFY(schreiben(datei, 200000));
        einfuegen(t, Medientyp::Video, QStringLiteral("Gross"), datei, 200000);
        const QString vorhanden = pfad(QStringLiteral("tief/hintergrund.png"));
        // Three bytes cannot be a valid PNG, so a test of the content would have something to
        // report.
        QVERIFY(schreiben(vorhanden, 3));
        QVERIFY(t->einstellungHintergrundDateipfadSetzen(vorhanden));
        for (PruefTiefe tiefe : {PruefTiefe::Anlesen, PruefTiefe::Vollstaendig}) {
            const PruefErgebnis e = BibliotheksPruefer(&t.db()).pruefen(tiefe);
            // The background is looked at as well but does not raise the counter.
            QCOMPARE(e.geprueft, 1);
            QVERIFY(e.funde.isEmpty());
        }
    }

    void suchen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("erwartet");   // relative to the search folder

        QTest::newRow("Gross- und Kleinschreibung") << QStringLiteral("bild.jpg") << qint64(0) << 5
                                                    << QStringList{QStringLiteral("a/BILD.JPG")};
        QTest::newRow("leerer Name") << QString() << qint64(0) << 5 << QStringList();
        QTest::newRow("Maximum 0") << QStringLiteral("bild.jpg") << qint64(0) << 0 << QStringList();
        // Read as a wildcard pattern, "[1]" would match the neighbour "Predigt 1.mp4" instead of
        // the file that really has the brackets in its name.
        QTest::newRow("Klammern sind kein Muster") << QStringLiteral("Predigt [1].mp4") << qint64(0) << 5
                                                   << QStringList{QStringLiteral("b/Predigt [1].mp4")};
        QTest::newRow("Stern ist kein Muster") << QStringLiteral("*.mp4") << qint64(0) << 5 << QStringList();
        // Of the two files with this name, the one in "a" has 3 bytes and the one in "b/c" has 4,
        // so only the second remains.
        QTest::newRow("Groesse passt") << QStringLiteral("lied.mp3") << qint64(4) << 5
                                       << QStringList{QStringLiteral("b/c/lied.mp3")};
        // Expected paths must be listed in sorted order, because the result is sorted before the
        // comparison.
        QTest::newRow("Groesse 0 nimmt alle") << QStringLiteral("lied.mp3") << qint64(0) << 5
                                              << QStringList{QStringLiteral("a/lied.mp3"),
                                                             QStringLiteral("b/c/lied.mp3")};
        QTest::newRow("versteckt") << QStringLiteral(".versteckt.jpg") << qint64(0) << 5 << QStringList();
        QTest::newRow("im versteckten Ordner") << QStringLiteral("drin.jpg") << qint64(0) << 5 << QStringList();
        QTest::newRow("hinter Ordnerverknuepfung") << QStringLiteral("fern.jpg") << qint64(0) << 5
                                                   << QStringList();
    }
    void suchen()
    {
        QFETCH(QString, name);
        QFETCH(qint64, groesse);
        QFETCH(int, maximum);
        QFETCH(QStringList, erwartet);

        QTemporaryDir such;
        QTemporaryDir fern;
        const QString w = such.path();
        QVERIFY(schreiben(w + QStringLiteral("/a/BILD.JPG"), 1));
        QVERIFY(schreiben(w + QStringLiteral("/b/Predigt [1].mp4"), 1));
        QVERIFY(schreiben(w + QStringLiteral("/b/Predigt 1.mp4"), 1));
        QVERIFY(schreiben(w + QStringLiteral("/a/lied.mp3"), 3));
        QVERIFY(schreiben(w + QStringLiteral("/b/c/lied.mp3"), 4));
        QVERIFY(schreiben(w + QStringLiteral("/a/.versteckt.jpg"), 1));
        QVERIFY(schreiben(w + QStringLiteral("/.geheim/drin.jpg"), 1));
        QVERIFY(schreiben(fern.path() + QStringLiteral("/fern.jpg"), 1));
        // The link puts "fern.jpg" within reach of the search folder, but the search must not
        // follow it.
        QVERIFY(QFile::link(fern.path(), w + QStringLiteral("/verknuepfung")));

        // The missing folder comes first, so the rows with hits also show that it does not end the
        // search.
        const QStringList ordner{pfad(QStringLiteral("gibt_es_nicht")), w};
        QStringList gefunden = BibliotheksPruefer::dateiSuchen(name, groesse, ordner, maximum);
        gefunden.sort();
        QStringList voll;
        for (const QString& r : erwartet)
            voll << w + QLatin1Char('/') + r;
        QCOMPARE(gefunden, voll);
    }

    void suchenHoechstensMaximum()
    {
        QTemporaryDir such;
        // Six matching files, one more than the limit of 5 used below.
        for (int i = 0; i < 6; ++i)
            QVERIFY(schreiben(such.path() + QStringLiteral("/%1/gleich.png").arg(i), 2));
        QCOMPARE(BibliotheksPruefer::dateiSuchen(QStringLiteral("gleich.png"), 2, {such.path()}, 5).size(), 5);
        // Two folders of which one lies in the other find the same file twice.
        const QStringList doppelt = BibliotheksPruefer::dateiSuchen(
            QStringLiteral("gleich.png"), 0, {such.path() + QStringLiteral("/0"), such.path()}, 10);
        // One hit from folder "0" by itself and six from the parent, which contains "0" again. The
        // limit of 10 is not reached, so 7 shows that duplicates are kept.
        QCOMPARE(doppelt.size(), 7);
    }
};

// Starts a QCoreApplication without any GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TstBibliotheksPruefer)
#include "tst_bibliothekspruefer.moc"
