/*
 * Tests the DesignsetAuswahl widget from outside: sets are placed in the storage folder or packed
 * into files, the widget is built on a fresh test database, and its child widgets, the stored
 * setting and the folder are then compared. Dialogs are answered by a DialogAntworten object,
 * which gets its answers queued before the click that opens them and records what was shown. The
 * tests share one temporary data folder, and init() empties the storage in it before each of them.
 */
#include "support/dialogantworten.h"
#include "database/database.h"
#include "design/designsetauswahl.h"
#include "design/designsets.h"
#include "designsettestsatz.h"
#include "support/testdatenbank.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace testsatz;

namespace {

// The light mood stands first here, yet stimmungen() expects "Dunkel" before "Hell" in the box, so
// the order shown must not follow the order in the file.
const QString hellUndDunkel = QStringLiteral("\"hell\":{\"grund\":\"#FFFFFF\",\"text\":\"#000000\"},"
                                             "\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}");
const QString nurDunkel = QStringLiteral("\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}");

// Returns the visible texts in box order, so one comparison covers number, wording and sequence of
// the entries.
QStringList eintraege(const QComboBox* box)
{
    QStringList liste;
    for (int i = 0; i < box->count(); ++i)
        liste << box->itemText(i);
    return liste;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test. The
// helpers above them are not slots and so are not run as tests.
class TstDesignsetAuswahl : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir daten;
    std::unique_ptr<TestDatenbank> tdb;

    // Asks the code under test for its folder, so the tests and the widget work on the same place.
    // The result is only inside the temporary folder once initTestCase() has set the environment.
    static QString ablage() { return Designsets::ablageVorgabe(); }

    // Puts a set straight into the storage folder, bypassing the import. The folder name equals
    // the id in the designmap. The tests call it before building the widget, whose list they read
    // right after construction.
    static void installieren(const QString& id, const QString& stimmungen, const QString& zusatz = QString(),
                             int version = 1)
    {
        QVERIFY(schreiben(QDir(ablage()).filePath(id + "/designmap.json"), designmap(id, version, stimmungen, zusatz)));
    }

    // Borrowed pointers into one widget, valid only as long as that widget lives.
    struct Teile
    {
        QComboBox* liste;
        QComboBox* stimmung;
        QLabel* vorschau;
        QLabel* befund;
        QPushButton* importieren;
        QPushButton* entfernen;
    };
    static Teile teile(DesignsetAuswahl& a)
    {
        Teile t{a.findChild<QComboBox*>("designsetListe"), a.findChild<QComboBox*>("designsetStimmung"),
                a.findChild<QLabel*>("designsetVorschau"), a.findChild<QLabel*>("designsetBefund"), nullptr, nullptr};
        // The buttons are told apart by their caption, the other parts by object name. A changed
        // caption therefore leaves its pointer null.
        for (QPushButton* k : a.findChildren<QPushButton*>()) {
            if (k->text() == QStringLiteral("Importieren…"))
                t.importieren = k;
            else if (k->text() == QStringLiteral("Entfernen"))
                t.entfernen = k;
        }
        return t;
    }

private slots:
    void initTestCase()
    {
        // The storage folder follows the data location; each run gets its own.
        qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
        // This guards the user's own sets: init() deletes the storage folder recursively, and a
        // failure here makes Qt Test skip the test functions.
        QVERIFY(ablage().startsWith(daten.path()));
    }

    void init()
    {
        QDir(ablage()).removeRecursively();
        // A new database per test keeps a setting stored by one test from reaching the next.
        tdb = std::make_unique<TestDatenbank>();
        QVERIFY(tdb->offen());
    }

    // With nothing stored, the classic entry is chosen even though a set is installed. It has an
    // empty id, and there is neither a mood to pick nor a set to remove.
    void klassisch()
    {
        installieren(QStringLiteral("eins"), hellUndDunkel);
        DesignsetAuswahl a(&tdb->db());
        const Teile t = teile(a);
        QCOMPARE(a.objectName(), QStringLiteral("designsetAuswahl"));
        QCOMPARE(a.title(), QStringLiteral("Ausgabe-Design (Designsets)"));
        QCOMPARE(eintraege(t.liste), (QStringList{"Klassisch (bisherige Darstellung)", "Set eins"}));
        QCOMPARE(t.liste->currentIndex(), 0);
        QVERIFY(a.gewaehlteId().isEmpty());
        QVERIFY(!t.stimmung->isEnabled());
        QVERIFY(!t.entfernen->isEnabled());
        QCOMPARE(t.vorschau->text(), QStringLiteral("Klassische Darstellung – wie unter den einzelnen Modulen eingestellt."));
        QVERIFY(t.befund->text().isEmpty());
    }

    // A stored id without a matching set keeps an entry of its own at the end of the list, so
    // opening and saving the settings does not lose the choice.
    void nichtMehrVorhanden()
    {
        QVERIFY(tdb->db().einstellungAusgabeDesignsetSetzen(QStringLiteral("weg"), QStringLiteral("hell")));
        DesignsetAuswahl a(&tdb->db());
        const Teile t = teile(a);
        QCOMPARE(t.liste->currentText(), QStringLiteral("weg (nicht mehr vorhanden)"));
        QCOMPARE(t.liste->currentIndex(), t.liste->count() - 1);
        QCOMPARE(t.vorschau->text(), QStringLiteral("Dieses Designset ist nicht mehr vorhanden."));
        QVERIFY(!t.entfernen->isEnabled());
        // The stored value is changed behind the widget's back; otherwise the comparison below
        // would hold even if speichern() wrote nothing.
        QVERIFY(tdb->db().einstellungAusgabeDesignsetSetzen(QStringLiteral("anders"), QString()));
        a.speichern();
        QCOMPARE(tdb->db().einstellungAusgabeDesignset(), QStringLiteral("weg"));
    }

    // The stored mood "hell" does not exist in the set "nur", so the box offers just "Dunkel" and
    // is disabled. The widget must still keep "hell" in mind for the next set chosen.
    void stimmungen()
    {
        installieren(QStringLiteral("nur"), nurDunkel);
        installieren(QStringLiteral("beide"), hellUndDunkel);
        QVERIFY(tdb->db().einstellungAusgabeDesignsetSetzen(QStringLiteral("nur"), QStringLiteral("hell")));
        DesignsetAuswahl a(&tdb->db());
        const Teile t = teile(a);
        QCOMPARE(eintraege(t.stimmung), QStringList{"Dunkel"});
        QVERIFY(!t.stimmung->isEnabled());
        QVERIFY(t.entfernen->isEnabled());
        QVERIFY(!t.vorschau->pixmap().isNull());

        // The remembered mood "hell" is taken where the set has it.
        t.liste->setCurrentIndex(t.liste->findData(QStringLiteral("beide")));
        QCOMPARE(eintraege(t.stimmung), (QStringList{"Dunkel", "Hell"}));
        QVERIFY(t.stimmung->isEnabled());
        QCOMPARE(t.stimmung->currentData().toString(), QStringLiteral("hell"));
        a.speichern();
        QCOMPARE(tdb->db().einstellungAusgabeDesignset(), QStringLiteral("beide"));
        QCOMPARE(tdb->db().einstellungAusgabeDesignsetStimmung(), QStringLiteral("hell"));

        // Without a remembered mood the set's default, "dunkel", is chosen.
        QVERIFY(tdb->db().einstellungAusgabeDesignsetSetzen(QStringLiteral("beide"), QString()));
        DesignsetAuswahl b(&tdb->db());
        QCOMPARE(teile(b).stimmung->currentData().toString(), QStringLiteral("dunkel"));
    }

    // Checks that the preview is drawn in device pixels and that text from a set is shown
    // literally.
    void vorschauUndBefund()
    {
        installieren(QStringLiteral("quelle"), hellUndDunkel, QStringLiteral("\"herkunft\":\"<b>x</b>\""), 3);
        QVERIFY(tdb->db().einstellungAusgabeDesignsetSetzen(QStringLiteral("quelle"), QStringLiteral("dunkel")));
        DesignsetAuswahl a(&tdb->db());
        const Teile t = teile(a);
        // Run with a scale factor of 1.5 (see main).
        QCOMPARE(a.devicePixelRatioF(), 1.5);
        const QPixmap bild = t.vorschau->pixmap();
        // 480 x 270 logical pixels times 1.5 give 720 x 405 device pixels; the label itself keeps
        // the logical size.
        QCOMPARE(bild.size(), QSize(720, 405));
        QCOMPARE(bild.deviceIndependentSize(), QSizeF(480, 270));
        QCOMPARE(t.vorschau->size(), QSize(480, 270));
        // Plain text format keeps the tags in the origin visible instead of rendering them as
        // bold.
        QCOMPARE(t.befund->textFormat(), Qt::PlainText);
        QVERIFY2(t.befund->text().startsWith(QStringLiteral("Version 3 · Herkunft: <b>x</b>")), qPrintable(t.befund->text()));
    }

    // The file is picked under a mixed-case name, but the installed copy must carry the lower-case
    // name. Both source files have the same content, so the id is "neu" whichever of them is read.
    void ordnerImportMitBeliebigerSchreibung()
    {
        QTemporaryDir quelle;
        QVERIFY(schreiben(quelle.filePath("designmap.json"), designmap("neu", 1, hellUndDunkel)));
        QVERIFY(schreiben(quelle.filePath("DesignMap.JSON"), designmap("neu", 1, hellUndDunkel)));
        DesignsetAuswahl a(&tdb->db());
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(quelle.filePath("DesignMap.JSON")));
        teile(a).importieren->click();
        QCOMPARE(antworten.titel(), QStringList{"Designset importieren"});
        QCOMPARE(a.gewaehlteId(), QStringLiteral("neu"));
        QVERIFY(QFile::exists(QDir(ablage()).filePath("neu/designmap.json")));
    }

    // Importing a package whose id is already installed must ask first. Version 1 is installed and
    // the package holds version 4, so the version read back shows which one won.
    void paketErsetzenFragt()
    {
        installieren(QStringLiteral("da"), hellUndDunkel, QString(), 1);
        QTemporaryDir quelle;
        QVERIFY(schreiben(quelle.filePath("set/designmap.json"), designmap("da", 4, nurDunkel)));
        const QString paket = quelle.filePath("da.lumenviadesign");
        QVERIFY(Designsets::paketSchreiben(quelle.filePath("set"), paket));

        DesignsetAuswahl a(&tdb->db());
        {
            // The answers are used in order: first the file dialog, then the question, which is
            // why the question is at index 1 of the dialogs seen.
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(paket));
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
            teile(a).importieren->click();
            QCOMPARE(antworten.gesehen.size(), 2);
            QCOMPARE(antworten.gesehen.at(1).text,
                     QStringLiteral("Das Designset „Set da“ (Version 1) ist schon vorhanden. Durch die Fassung aus der "
                                    "Datei (Version 4) ersetzen?"));
            QCOMPARE(Designsets::laden(ablage(), QStringLiteral("da")).version, 1);
            // Declining leaves the choice alone too: the classic entry with its empty id stays
            // selected.
            QVERIFY(a.gewaehlteId().isEmpty());
        }
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(paket));
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            teile(a).importieren->click();
            // After Yes the stored set is the package's version 4, and the import also selects it.
            QCOMPARE(Designsets::laden(ablage(), QStringLiteral("da")).version, 4);
            QCOMPARE(a.gewaehlteId(), QStringLiteral("da"));
        }
    }

    // A set's name is outside text: a "%1" in it stays as written and does
    // not swallow the version numbers of the question.
    void ersetzenFrageMitProzentImNamen()
    {
        // The two-argument arg() replaces both markers in one pass, so the "%1" put in for the
        // name survives. Chained calls would replace it with the version and turn the name into
        // "Ostern 3".
        const auto karte = [](int version) {
            return QStringLiteral("{\"id\":\"ostern\",\"name\":\"Ostern %1\",\"version\":%2,"
                                  "\"stimmungen\":{\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}}}")
                    .arg(QStringLiteral("%1"), QString::number(version))
                    .toUtf8();
        };
        QVERIFY(schreiben(QDir(ablage()).filePath("ostern/designmap.json"), karte(3)));
        QTemporaryDir quelle;
        QVERIFY(schreiben(quelle.filePath("set/designmap.json"), karte(4)));
        const QString paket = quelle.filePath("ostern.lumenviadesign");
        QVERIFY(Designsets::paketSchreiben(quelle.filePath("set"), paket));

        DesignsetAuswahl a(&tdb->db());
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(paket));
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        teile(a).importieren->click();
        QCOMPARE(antworten.gesehen.size(), 2);
        // If the name were filled in before the versions by chained arg() calls, its "%1" could
        // take up a number; the expected text has the name unchanged and 3 and 4 in their places.
        QCOMPARE(antworten.gesehen.at(1).text,
                 QStringLiteral("Das Designset „Ostern %1“ (Version 3) ist schon vorhanden. Durch die Fassung aus der "
                                "Datei (Version 4) ersetzen?"));
    }

    // A file with the right ending but no package content must bring a warning and nothing worse.
    // The file name contains tags without a slash, since a slash would split it into folders.
    void kaputtesPaketWarnt()
    {
        QTemporaryDir quelle;
        QVERIFY(schreiben(quelle.filePath("<b>x<b>.lumenviadesign"), "kein Paket"));
        DesignsetAuswahl a(&tdb->db());
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(quelle.filePath("<b>x<b>.lumenviadesign")));
        // This answer is a function because it inspects the open box: the format must be plain
        // text so that the file name appears as written. It then closes the box itself.
        antworten.dann([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            box->accept();
        });
        teile(a).importieren->click();
        QCOMPARE(antworten.gesehen.size(), 2);
        QCOMPARE(antworten.gesehen.at(1).text, QStringLiteral("Das ist kein Designset-Paket: <b>x<b>.lumenviadesign"));
    }

    // Removal needs a Yes. Afterwards the folder is gone, only the classic entry is left and it is
    // selected.
    void entfernen()
    {
        installieren(QStringLiteral("fort"), hellUndDunkel);
        QVERIFY(tdb->db().einstellungAusgabeDesignsetSetzen(QStringLiteral("fort"), QStringLiteral("hell")));
        DesignsetAuswahl a(&tdb->db());
        {
            DialogAntworten antworten; // unanswered: No
            teile(a).entfernen->click();
            QCOMPARE(antworten.titel(), QStringList{"Designset entfernen"});
            QVERIFY(QFile::exists(QDir(ablage()).filePath("fort")));
        }
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        teile(a).entfernen->click();
        QVERIFY(!QFile::exists(QDir(ablage()).filePath("fort")));
        QVERIFY(a.gewaehlteId().isEmpty());
        QCOMPARE(teile(a).liste->count(), 1);
        // The database still names "fort", because speichern() was not called: removing a set
        // changes the folder at once, but the stored choice waits for saving.
        QCOMPARE(tdb->db().einstellungAusgabeDesignset(), QStringLiteral("fort"));
    }
};

int main(int argc, char* argv[])
{
    // The preview is checked on a screen of device pixel ratio 1.5.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TstDesignsetAuswahl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designsetauswahl.moc"
