// The calendar page of the settings window: its three tabs, what they load,
// what the apply step writes from them, and that nothing is stored before.

#include "database/database.h"
#include "settingswindow/einstellungendialog.h"
#include "support/dialogantworten.h"
#include "support/einstellungsfenster.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>

namespace {

// Reads a colour swatch through the style sheet of its label. Tests compare the whole string with
// farbfeld() of the expected colour, so any change in how the window paints its swatches shows up
// in these comparisons.
QString stil(const QWidget& dialog, const QString& feld)
{
    return teil<QLabel>(dialog, feld)->styleSheet();
}

// The rows of the column list as "text+" (ticked) or "text-".
QStringList spaltenZeilen(const QWidget& dialog)
{
    const auto* liste = teil<QListWidget>(dialog, QStringLiteral("kalenderSpalten"));
    QStringList zeilen;
    // The rows are taken from top to bottom because their order matters as much as their ticks:
    // the apply step stores the ticked columns in list order.
    for (int i = 0; i < liste->count(); ++i)
        zeilen << liste->item(i)->text() + (liste->item(i)->checkState() == Qt::Checked ? "+" : "-");
    return zeilen;
}

// Reads the whole record, replaces the column string and writes the record back, so the other
// calendar fields keep what the database holds. The result of the write is handed on, and a caller
// must check it before trusting what the window shows.
bool spaltenSetzen(Database& db, const QString& spalten)
{
    KalenderAnzeigeEinstellungen e = db.kalenderEinstellungen();
    e.listeSpalten = spalten;
    return db.kalenderEinstellungenSetzen(e);
}

// Every calendar column of the settings row as stored, for before/after.
QVariantMap kalenderSpalten(const QString& pfad)
{
    SqlSonde sonde(pfad);
    QSqlQuery abfrage(sonde.verbindung());
    QVariantMap werte;
    // Only the first row is read. A failed query or an empty table gives an empty map, and two
    // empty maps compare equal, which is why unveraendertGeschrieben() first checks that its
    // snapshot holds something.
    if (!abfrage.exec(QStringLiteral("SELECT * FROM einstellungen")) || !abfrage.next())
        return werte;
    const QSqlRecord zeile = abfrage.record();
    for (int i = 0; i < zeile.count(); ++i) {
        // Columns are picked by prefix instead of by a list of names, so a calendar column added
        // to the table later is compared as well without a change here.
        if (zeile.fieldName(i).startsWith(QLatin1String("kalender_")))
            werte.insert(zeile.fieldName(i), zeile.value(i));
    }
    return werte;
}

// Two families the font choices can show, so a stored family is shown as it is.
QStringList zweiSchriften()
{
    // The names come from a font box itself, so they exist on the machine that runs the test. With
    // a single family both entries are the same name, and the tests still run but no longer tell
    // the two fonts apart.
    QFontComboBox probe;
    return {probe.itemText(0), probe.itemText(probe.count() > 1 ? 1 : 0)};
}

} // namespace

// Each test slot works on a TestDatenbank of its own: it stores a record if it needs one, builds
// the dialog on it, finds the controls by object name, applies and reads the result back through
// the database. Renaming a control in the window therefore breaks these tests. Qt Test runs the
// private slots as tests, apart from the init slots and those ending in _data, which supply the
// rows for the slot of the same name.
class TstKalendereinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings built without arguments finds its store by these two names, so they must be
        // set before init() clears it. The application name is that of this test, which keeps the
        // clearing to a store of its own.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_kalendereinstellungen"));
    }

    // Qt Test calls this before each test function and again before each data row, so window
    // settings left behind by one run cannot reach the next.
    void init() { QSettings().clear(); }

    // Fixes the number, order and wording of the outer tabs and of the tile tabs nested in the
    // third one. A tab that is added, moved or renamed has to be changed here too.
    void aufbau()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        QVERIFY(dialog.reiterAnzeigen(EinstellungenDialog::Kalender));
        auto* seite = teil<QTabWidget>(dialog, QStringLiteral("kalenderSeitenReiter"));
        QCOMPARE(seite->count(), 3);
        QCOMPARE(seite->tabText(0), QStringLiteral("Schrift und Hintergrund"));
        QCOMPARE(seite->tabText(1), QStringLiteral("Inhalt und Terminliste"));
        QCOMPARE(seite->tabText(2), QStringLiteral("Kacheln"));
        auto* kacheln = teil<QTabWidget>(dialog, QStringLiteral("kalenderKachelReiter"));
        QVERIFY(kacheln->documentMode());
        QCOMPARE(kacheln->count(), 3);
        QCOMPARE(kacheln->tabText(0), QStringLiteral("Anordnung"));
        QCOMPARE(kacheln->tabText(1), QStringLiteral("Fläche"));
        QCOMPARE(kacheln->tabText(2), QStringLiteral("Schrift"));
        QCOMPARE(teil<QPushButton>(dialog, QStringLiteral("kalenderSpalteHoch"))->text(), QStringLiteral("▲"));
        QCOMPARE(teil<QPushButton>(dialog, QStringLiteral("kalenderSpalteRunter"))->text(), QStringLiteral("▼"));
    }

    // --- Column list ---------------------------------------------------------

    void spalten_data()
    {
        // Each row pairs a stored string with the list it must produce: first the stored entries,
        // ticked and in stored order, then the known columns not yet named, unticked and in a
        // fixed order. For "ort,titel" that is Ort and Titel ticked, followed by Uhrzeit, Endzeit,
        // Kategorie and Quelle.
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("ort,titel") << "ort,titel"
                                   << QStringList{"Ort+", "Titel+", "Uhrzeit-", "Endzeit-", "Kategorie-", "Quelle-"};
        // An empty string means that no column is chosen. It does not bring back the columns that
        // a new database has ticked, which are Titel, Uhrzeit and Ort.
        QTest::newRow("leer") << ""
                              << QStringList{"Titel-", "Uhrzeit-", "Endzeit-", "Ort-", "Kategorie-", "Quelle-"};
        // A key the window does not know gets a ticked row with its raw text, so that an apply can
        // write it back instead of dropping it.
        QTest::newRow("unbekannt") << "raum"
                                   << QStringList{"raum+",  "Titel-",     "Uhrzeit-", "Endzeit-",
                                                  "Ort-",   "Kategorie-", "Quelle-"};
        // Entries are not trimmed. " ort" with its leading space does not match the known key, so
        // it becomes a row of its own and the real Ort is still added unticked. Trimming on load
        // would alter the stored string on the next apply.
        QTest::newRow("mit Leerzeichen") << "titel, ort"
                                         << QStringList{"Titel+", " ort+",      "Uhrzeit-", "Endzeit-",
                                                        "Ort-",   "Kategorie-", "Quelle-"};
        // Each stored entry gets its own row, even a repeated one, and only the five columns not
        // named are added, which makes seven rows. Removing the duplicate would turn "ort,ort"
        // into "ort" on an unchanged apply.
        QTest::newRow("doppelt") << "ort,ort"
                                 << QStringList{"Ort+",    "Ort+",      "Titel-",    "Uhrzeit-",
                                                "Endzeit-", "Kategorie-", "Quelle-"};
    }

    // An unchanged apply writes the stored columns back as they were.
    void spalten()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QStringList, zeilen);
        TestDatenbank t;
        // The string has to be stored before the dialog is built, because the rows are checked
        // right after construction without any further load.
        QVERIFY(spaltenSetzen(t.db(), gespeichert));
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(spaltenZeilen(dialog), zeilen);
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().listeSpalten, gespeichert);
    }

    // The stored string follows the order of the rows, not the order of ticking: Quelle in row 5
    // is ticked before Endzeit in row 3, yet "endzeit,quelle" is stored. The same dialog is
    // applied twice, so it must stay usable after an apply, and no ticks at all must give an empty
    // string.
    void spaltenAuswahlGeschrieben()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* liste = teil<QListWidget>(dialog, QStringLiteral("kalenderSpalten"));
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setCheckState(Qt::Unchecked);
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().listeSpalten, QString());
        liste->item(5)->setCheckState(Qt::Checked); // Quelle
        liste->item(3)->setCheckState(Qt::Checked); // Endzeit
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().listeSpalten, QStringLiteral("endzeit,quelle"));
    }

    void spaltenVerschieben()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* liste = teil<QListWidget>(dialog, QStringLiteral("kalenderSpalten"));
        auto* hoch = teil<QPushButton>(dialog, QStringLiteral("kalenderSpalteHoch"));
        auto* runter = teil<QPushButton>(dialog, QStringLiteral("kalenderSpalteRunter"));
        const QStringList vorher = {"Titel+", "Uhrzeit+", "Ort+", "Endzeit-", "Kategorie-", "Quelle-"};
        QCOMPARE(spaltenZeilen(dialog), vorher);

        // Row -1 leaves the list without a current row, and both buttons must then do nothing. The
        // next two cases are the ends of the list: moving the first row up or the last row down
        // changes neither the order nor the current row.
        liste->setCurrentRow(-1);
        hoch->click();
        runter->click();
        QCOMPARE(spaltenZeilen(dialog), vorher);
        liste->setCurrentRow(0);
        hoch->click();
        QCOMPARE(spaltenZeilen(dialog), vorher);
        QCOMPARE(liste->currentRow(), 0);
        liste->setCurrentRow(5);
        runter->click();
        QCOMPARE(spaltenZeilen(dialog), vorher);
        QCOMPARE(liste->currentRow(), 5);

        // The moved row stays current, so a second click walks it further.
        liste->setCurrentRow(2);
        hoch->click();
        hoch->click();
        QCOMPARE(liste->currentRow(), 0);
        // At this point the order is Ort, Titel, Uhrzeit, Endzeit, Kategorie, Quelle. Quelle is
        // last, so the click down has no effect, and the two clicks up carry it from row 5 past
        // Kategorie and Endzeit to row 3.
        liste->setCurrentRow(5);
        runter->click();
        hoch->click();
        hoch->click();
        QCOMPARE(liste->currentRow(), 3);
        QCOMPARE(spaltenZeilen(dialog),
                 (QStringList{"Ort+", "Titel+", "Uhrzeit+", "Quelle-", "Endzeit-", "Kategorie-"}));
        // Moving a row leaves its tick alone, so Quelle arrives unticked and has to be ticked
        // here. It is then stored as the fourth column because of its new place.
        liste->item(3)->setCheckState(Qt::Checked);
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().listeSpalten, QStringLiteral("ort,titel,uhrzeit,quelle"));
    }

    // --- What a slide and the overview show ------------------------------------

    void uebersichtTage_data()
    {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<int>("geschrieben");
        // A value above the limit is the one case here where an apply without a change alters the
        // database: 400 is shown as 365, and 365 is what gets written.
        QTest::newRow("zu viele") << 400 << "365 Tage im Voraus" << 365;
        // Zero stands for no limit and is shown as a word without the suffix. It must come back as
        // 0 and not as a number of days.
        QTest::newRow("alle") << 0 << "alle" << 0;
        QTest::newRow("zwei Wochen") << 14 << "14 Tage im Voraus" << 14;
    }

    void uebersichtTage()
    {
        QFETCH(int, gespeichert);
        QFETCH(QString, gezeigt);
        QFETCH(int, geschrieben);
        TestDatenbank t;
        KalenderAnzeigeEinstellungen e;
        e.uebersichtTage = gespeichert;
        QVERIFY(t->kalenderEinstellungenSetzen(e));
        EinstellungenDialog dialog(&t.db());
        // text() includes the suffix and the word shown for zero, which value() would not reveal.
        QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("kalenderUebersichtTage"))->text(), gezeigt);
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().uebersichtTage, geschrieben);
    }

    // Switching the description off disables the line limit but does not reset it. The 7 entered
    // beforehand is still written, so the limit is there again when the description is switched
    // back on. A limit of 0 is shown as "unbegrenzt".
    void beschreibungAbschalten()
    {
        TestDatenbank t;
        KalenderAnzeigeEinstellungen e;
        e.beschreibungMaxZeilen = 0;
        QVERIFY(t->kalenderEinstellungenSetzen(e));
        EinstellungenDialog dialog(&t.db());
        auto* beschreibung = teil<QCheckBox>(dialog, QStringLiteral("kalenderBeschreibung"));
        auto* zeilen = teil<QSpinBox>(dialog, QStringLiteral("kalenderBeschreibungZeilen"));
        QVERIFY(beschreibung->isChecked());
        QVERIFY(zeilen->isEnabled());
        QCOMPARE(zeilen->text(), QStringLiteral("unbegrenzt"));
        zeilen->setValue(7);
        beschreibung->setChecked(false);
        QVERIFY(!zeilen->isEnabled());
        uebernehmen(dialog);
        QVERIFY(!t->kalenderEinstellungen().beschreibungAnzeigen);
        QCOMPARE(t->kalenderEinstellungen().beschreibungMaxZeilen, 7);
        beschreibung->setChecked(true);
        QVERIFY(zeilen->isEnabled());
    }

    // A record far from the defaults survives an apply without a change in
    // every calendar column, and each control shows its field.
    void unveraendertGeschrieben()
    {
        TestDatenbank t;
        const QStringList schriften = zweiSchriften();
        // These settings are written through calls of their own, apart from the record e below.
        // The dialog has to load and write back both groups for the snapshots to match.
        QVERIFY(t->einstellungKalenderDarstellungSetzen(QStringLiteral("farbe"), QStringLiteral("#102030"),
                                                        QStringLiteral("/bilder/kalender.png"), 30, schriften[0]));
        QVERIFY(t->einstellungKalenderTextfarbeSetzen(QStringLiteral("#abcdef")));
        QVERIFY(t->einstellungKalenderAusrichtungSetzen(QStringLiteral("rechts")));
        QVERIFY(t->einstellungKalenderEndzeitAnzeigenSetzen(false));
        KalenderAnzeigeEinstellungen e;
        e.kategorieAnzeigen = true;
        e.ortAnzeigen = false;
        e.beschreibungAnzeigen = false;
        e.beschreibungMaxZeilen = 5;
        e.vergangeneAusblenden = false;
        e.uebersichtTage = 30;
        e.uebersichtMax = 0;
        e.nachTagenGruppieren = true;
        e.listeVergangeneAusblenden = true;
        e.listeZweiteilen = true;
        e.listeSpalten = QStringLiteral("quelle,titel");
        e.darstellung = QStringLiteral("kacheln");
        e.kachelFlaeche = QStringLiteral("#101010");
        // Text that is no colour must survive as well. If the window passed stored values through
        // QColor before writing them, this one would be lost.
        e.kachelRand = QStringLiteral("not a colour");
        e.kachelRundungPx = 0;
        e.kachelInnenabstandPx = 120;
        e.kachelSpaltenMax = 4;
        e.kachelGruppierung = QStringLiteral("tag");
        e.kachelTermineJeTag = 20;
        e.kachelDeckkraft = 0;
        e.kachelMilchglas = true;
        e.kachelMilchglasStaerke = 24;
        e.kachelTitelSchriftart = schriften[1];
        // The capitals are deliberate test data: a stored colour nobody touches keeps its
        // spelling, whereas one picked in the colour dialog is stored in lower case, as
        // automatischeFarbe() shows.
        e.kachelTitelFarbe = QStringLiteral("#ABCDEF");
        e.kachelTextSchriftart = schriften[0];
        e.kachelTextFarbe = QStringLiteral("#123456");
        e.monatKuerzel = true;
        e.zeitzeileGroesse = QStringLiteral("groesser");
        e.zeitzeileSchriftart = schriften[1];
        e.zeitzeileFarbe = QStringLiteral("#00ff00");
        e.zeitzeileKursiv = true;
        QVERIFY(t->kalenderEinstellungenSetzen(e));
        // The snapshot is taken before the dialog exists, so a write made while loading would show
        // up in the final comparison just like one made by the apply.
        const QVariantMap vorher = kalenderSpalten(t.pfad());
        QVERIFY(!vorher.isEmpty());

        EinstellungenDialog dialog(&t.db());
        QVERIFY(teil<QCheckBox>(dialog, QStringLiteral("kalenderMonatKuerzel"))->isChecked());
        QVERIFY(!teil<QCheckBox>(dialog, QStringLiteral("kalenderEndzeit"))->isChecked());
        QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("kalenderUebersichtMax"))->text(), QStringLiteral("unbegrenzt"));
        QCOMPARE(teil<QComboBox>(dialog, QStringLiteral("kachelDarstellung"))->currentText(),
                 QStringLiteral("Kacheln nebeneinander"));
        // The limit per day is open because the stored grouping is "tag", and the blur strength
        // because frosted glass is on. Both are locked with the defaults, see kachelVorgaben().
        QVERIFY(teil<QSpinBox>(dialog, QStringLiteral("kachelTermineJeTag"))->isEnabled());
        QVERIFY(teil<QSpinBox>(dialog, QStringLiteral("kachelMilchglasStaerke"))->isEnabled());
        QCOMPARE(stil(dialog, QStringLiteral("kachelFlaecheFeld")), farbfeld("#101010"));
        QCOMPARE(stil(dialog, QStringLiteral("kachelTitelFarbeFeld")), farbfeld("#ABCDEF"));
        QVERIFY(!teil<QCheckBox>(dialog, QStringLiteral("kachelTitelAutomatisch"))->isChecked());
        QVERIFY(teil<QPushButton>(dialog, QStringLiteral("kachelTitelFarbeKnopf"))->isEnabled());
        QVERIFY(!teil<QCheckBox>(dialog, QStringLiteral("zeitzeileSchriftWie"))->isChecked());
        QVERIFY(teil<QFontComboBox>(dialog, QStringLiteral("zeitzeileSchrift"))->isEnabled());
        QCOMPARE(teil<QPushButton>(dialog, QStringLiteral("zeitzeileFarbeKnopf"))->styleSheet(),
                 QStringLiteral("background-color:#00ff00;"));
        uebernehmen(dialog);
        QCOMPARE(kalenderSpalten(t.pfad()), vorher);
    }

    // The four text settings go through the caller's check in their order,
    // with the database's own error text for a refused write.
    void textSchreibenGeprueft()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        DialogAntworten antworten;
        // The answer has to be queued before the click. The colour dialog is opened and closed
        // inside click(), and the swatch is checked as soon as that call returns.
        antworten.dann(farbe(QColor(QStringLiteral("#336699"))));
        teil<QPushButton>(dialog, QStringLiteral("kalenderFarbeKnopf"))->click();
        QCOMPARE(stil(dialog, QStringLiteral("kalenderFarbeFeld")), farbfeld("#336699"));
        teil<QCheckBox>(dialog, QStringLiteral("kalenderEndzeit"))->setChecked(false);
        auto* art = teil<QComboBox>(dialog, QStringLiteral("kalenderHintergrundArt"));
        art->setCurrentIndex(art->findData(QStringLiteral("farbe")));
        QVERIFY(teil<QPushButton>(dialog, QStringLiteral("kalenderHintergrundFarbeKnopf"))->isEnabled());

        SqlSonde sonde(t.pfad());
        // The trigger fires only for an UPDATE that sets kalender_textfarbe, so it refuses that
        // single write and lets the other three through. RAISE(ABORT) undoes the refused statement
        // and supplies the error text looked for below.
        sonde.ausfuehren(QStringLiteral("CREATE TRIGGER kaputt BEFORE UPDATE OF kalender_textfarbe ON einstellungen "
                                        "BEGIN SELECT RAISE(ABORT, 'Textfarbe gesperrt'); END"));
        QStringList gehoert;
        // The callback hears the outcome of each setting in turn. Four entries are expected
        // although the third fails, so one refused write must not stop those after it, nor undo
        // the two before it.
        dialog.kalenderTextSchreiben([&](bool ok, const QString& einstellung, const QString& fehler) {
            // The error text is shortened to one word when it contains the trigger's message,
            // because the database driver may add wording of its own. Any other error is kept in
            // full and so appears in the failed comparison.
            gehoert << QStringLiteral("%1|%2|%3").arg(ok ? "1" : "0", einstellung, fehler.contains("Textfarbe gesperrt")
                                                                                ? QStringLiteral("gesperrt")
                                                                                : fehler);
        });
        QCOMPARE(gehoert, (QStringList{"1|Schrift und Hintergrund|", "1|Endzeit anzeigen|",
                                       "0|Textfarbe|gesperrt", "1|Ausrichtung|"}));
        QCOMPARE(t->einstellungKalenderHintergrundTyp(), QStringLiteral("farbe"));
        QVERIFY(!t->einstellungKalenderEndzeitAnzeigen());

        // The trigger must go before the next apply. The chosen colour is still held by the dialog
        // after the refused write, so this apply stores it without a new choice.
        sonde.ausfuehren(QStringLiteral("DROP TRIGGER kaputt"));
        uebernehmen(dialog);
        QCOMPARE(t->einstellungKalenderTextfarbe(), QStringLiteral("#336699"));
    }

    // --- Tiles -----------------------------------------------------------------

    void kachelVorgaben()
    {
        // With nothing set, the swatches already show the colours used by default, even where the
        // choice is automatic. Controls that depend on a switch or on the grouping start locked,
        // while the tile surface has no such switch and can be chosen at once.
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(stil(dialog, QStringLiteral("kachelFlaecheFeld")), farbfeld("#FFFFFF"));
        QCOMPARE(stil(dialog, QStringLiteral("kachelRandFeld")), farbfeld("#E0E0E0"));
        QCOMPARE(stil(dialog, QStringLiteral("kachelTitelFarbeFeld")), farbfeld("#1A1A1A"));
        QCOMPARE(stil(dialog, QStringLiteral("kachelTextFarbeFeld")), farbfeld("#4A4A4A"));
        QVERIFY(teil<QCheckBox>(dialog, QStringLiteral("kachelTitelAutomatisch"))->isChecked());
        QVERIFY(!teil<QPushButton>(dialog, QStringLiteral("kachelTitelFarbeKnopf"))->isEnabled());
        QVERIFY(!teil<QPushButton>(dialog, QStringLiteral("kachelTextFarbeKnopf"))->isEnabled());
        QVERIFY(teil<QPushButton>(dialog, QStringLiteral("kachelFlaecheKnopf"))->isEnabled());
        QVERIFY(!teil<QSpinBox>(dialog, QStringLiteral("kachelTermineJeTag"))->isEnabled());
        QVERIFY(!teil<QSpinBox>(dialog, QStringLiteral("kachelMilchglasStaerke"))->isEnabled());
        QVERIFY(!teil<QFontComboBox>(dialog, QStringLiteral("kachelTitelSchrift"))->isEnabled());
        QVERIFY(!teil<QPushButton>(dialog, QStringLiteral("zeitzeileFarbeKnopf"))->isEnabled());
        // The time line has no separate swatch: the button itself carries the colour, and its
        // style sheet stays empty as long as the colour follows the title.
        QVERIFY(teil<QPushButton>(dialog, QStringLiteral("zeitzeileFarbeKnopf"))->styleSheet().isEmpty());
    }

    // The preset is pressed in two dialogs. The first is cancelled and must leave the stored
    // columns as they were, the second is applied and must write the same values that the controls
    // of the first one showed.
    void liquidGlass()
    {
        TestDatenbank t;
        const QVariantMap vorher = kalenderSpalten(t.pfad());
        // Pressing the preset raises a message box inside click(), so its confirmation is queued
        // first.
        const auto voreinstellen = [](EinstellungenDialog& dialog, DialogAntworten& antworten) {
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
            teil<QPushButton>(dialog, QStringLiteral("kachelLiquidGlass"))->click();
        };
        {
            EinstellungenDialog dialog(&t.db());
            DialogAntworten antworten;
            voreinstellen(dialog, antworten);
            QCOMPARE(antworten.gesehen.size(), 1);
            QCOMPARE(antworten.gesehen[0].titel, QStringLiteral("Liquid Glass"));
            QCOMPARE(antworten.gesehen[0].text,
                     QStringLiteral("Die Kachelwerte sind gesetzt: durchscheinende helle Fläche, weichgezeichneter "
                                    "Hintergrund, große Rundung, helle Schrift.\n\nDas wirkt am besten über einem "
                                    "ruhigen, eher dunklen Hintergrundbild. Über einem hellen Bild bitte die "
                                    "Schriftfarben umstellen."));
            QCOMPARE(antworten.gesehen[0].eintraege, QStringList{"OK"});
            QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("kachelDeckkraft"))->value(), 28);
            QVERIFY(teil<QCheckBox>(dialog, QStringLiteral("kachelMilchglas"))->isChecked());
            QVERIFY(teil<QSpinBox>(dialog, QStringLiteral("kachelMilchglasStaerke"))->isEnabled());
            QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("kachelMilchglasStaerke"))->value(), 10);
            QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("kachelRundung"))->value(), 28);
            QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("kachelInnenabstand"))->value(), 44);
            QVERIFY(!teil<QCheckBox>(dialog, QStringLiteral("kachelTitelAutomatisch"))->isChecked());
            QVERIFY(teil<QPushButton>(dialog, QStringLiteral("kachelTitelFarbeKnopf"))->isEnabled());
            QVERIFY(!teil<QCheckBox>(dialog, QStringLiteral("kachelTextAutomatisch"))->isChecked());
            QCOMPARE(stil(dialog, QStringLiteral("kachelFlaecheFeld")), farbfeld("#FFFFFF"));
            QCOMPARE(stil(dialog, QStringLiteral("kachelRandFeld")), farbfeld("#FFFFFF"));
            QCOMPARE(stil(dialog, QStringLiteral("kachelTitelFarbeFeld")), farbfeld("#FFFFFF"));
            QCOMPARE(stil(dialog, QStringLiteral("kachelTextFarbeFeld")), farbfeld("#E8E8E8"));
            // The preset does not switch the overview to tiles.
            QCOMPARE(teil<QComboBox>(dialog, QStringLiteral("kachelDarstellung"))->currentData().toString(),
                     QStringLiteral("liste"));
            // Compared once before Cancel and once after the dialog is gone, which tells a write
            // by the preset button apart from one made while closing.
            QCOMPARE(kalenderSpalten(t.pfad()), vorher);
            knopfDruecken(dialog, QDialogButtonBox::Cancel);
        }
        QCOMPARE(kalenderSpalten(t.pfad()), vorher);

        EinstellungenDialog dialog(&t.db());
        DialogAntworten antworten;
        voreinstellen(dialog, antworten);
        uebernehmen(dialog);
        const KalenderAnzeigeEinstellungen e = t->kalenderEinstellungen();
        QCOMPARE(e.kachelDeckkraft, 28);
        QVERIFY(e.kachelMilchglas);
        QCOMPARE(e.kachelMilchglasStaerke, 10);
        QCOMPARE(e.kachelRundungPx, 28);
        QCOMPARE(e.kachelInnenabstandPx, 44);
        QCOMPARE(e.kachelFlaeche, QStringLiteral("#FFFFFF"));
        QCOMPARE(e.kachelRand, QStringLiteral("#FFFFFF"));
        QCOMPARE(e.kachelTitelFarbe, QStringLiteral("#FFFFFF"));
        QCOMPARE(e.kachelTextFarbe, QStringLiteral("#E8E8E8"));
        QCOMPARE(e.darstellung, QStringLiteral("liste"));
    }

    // Follows one colour through its states: automatic, unticked without a choice, chosen, and
    // automatic again. An empty stored string stands for automatic.
    void automatischeFarbe()
    {
        TestDatenbank t;
        {
            EinstellungenDialog dialog(&t.db());
            auto* automatisch = teil<QCheckBox>(dialog, QStringLiteral("kachelTitelAutomatisch"));
            auto* knopf = teil<QPushButton>(dialog, QStringLiteral("kachelTitelFarbeKnopf"));
            automatisch->setChecked(false);
            QVERIFY(knopf->isEnabled());
            QCOMPARE(stil(dialog, QStringLiteral("kachelTitelFarbeFeld")), farbfeld("#1A1A1A"));
            uebernehmen(dialog);
            // Unticking alone does not store a colour. The #1A1A1A in the swatch is only the
            // default being shown, and the field stays empty until a colour is picked.
            QVERIFY(t->kalenderEinstellungen().kachelTitelFarbe.isEmpty());

            DialogAntworten antworten;
            // The answers are used in the order they are queued: the first click is cancelled and
            // must leave the swatch alone, the second one picks the colour.
            antworten.dann(DialogAntworten::abbrechen());
            antworten.dann(farbe(QColor(QStringLiteral("#C0FFEE"))));
            knopf->click();
            QCOMPARE(stil(dialog, QStringLiteral("kachelTitelFarbeFeld")), farbfeld("#1A1A1A"));
            knopf->click();
            QCOMPARE(antworten.titel(), (QStringList{"Farbe des Kacheltitels", "Farbe des Kacheltitels"}));
            QCOMPARE(stil(dialog, QStringLiteral("kachelTitelFarbeFeld")), farbfeld("#c0ffee"));
            // A ticked switch stores automatic, whatever the swatch shows.
            teil<QCheckBox>(dialog, QStringLiteral("kachelTextAutomatisch"))->setChecked(false);
            teil<QCheckBox>(dialog, QStringLiteral("kachelTextAutomatisch"))->setChecked(true);
            uebernehmen(dialog);
            QCOMPARE(t->kalenderEinstellungen().kachelTitelFarbe, QStringLiteral("#c0ffee"));
            QVERIFY(t->kalenderEinstellungen().kachelTextFarbe.isEmpty());
            // Ticking the switch again drops the chosen #c0ffee from the database, so the new
            // dialog below finds an empty field and opens with the switch ticked.
            automatisch->setChecked(true);
            uebernehmen(dialog);
            QVERIFY(t->kalenderEinstellungen().kachelTitelFarbe.isEmpty());
        }
        EinstellungenDialog dialog(&t.db());
        QVERIFY(teil<QCheckBox>(dialog, QStringLiteral("kachelTitelAutomatisch"))->isChecked());
    }

    // Unlike the colour switch, unticking this one is a choice in itself: the family shown in the
    // box is stored with the next apply. The font of the tile text has its own switch and must
    // stay empty, which means that it follows the calendar.
    void schriftWieKalender()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* wie = teil<QCheckBox>(dialog, QStringLiteral("kachelTitelSchriftWie"));
        auto* schrift = teil<QFontComboBox>(dialog, QStringLiteral("kachelTitelSchrift"));
        QCOMPARE(wie->text(), QStringLiteral("Wie Kalender"));
        QVERIFY(wie->isChecked());
        wie->setChecked(false);
        QVERIFY(schrift->isEnabled());
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().kachelTitelSchriftart, schrift->currentFont().family());
        QVERIFY(!t->kalenderEinstellungen().kachelTitelSchriftart.isEmpty());
        QVERIFY(t->kalenderEinstellungen().kachelTextSchriftart.isEmpty());
    }

    void zeitzeileFarbe()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* wie = teil<QCheckBox>(dialog, QStringLiteral("zeitzeileFarbeWieTitel"));
        auto* knopf = teil<QPushButton>(dialog, QStringLiteral("zeitzeileFarbeKnopf"));
        wie->setChecked(false);
        QVERIFY(knopf->isEnabled());
        // Declared ahead of the answers because the lambda writes to it by reference while the
        // colour dialog is open. It keeps the colour the dialog started with, which can no longer
        // be read once the dialog has closed.
        QColor start;
        DialogAntworten antworten;
        antworten.dann([&start](QWidget* w) {
            auto* farbdialog = qobject_cast<QColorDialog*>(w);
            QVERIFY(farbdialog);
            start = farbdialog->currentColor();
            farbdialog->setCurrentColor(QColor(QStringLiteral("#FF8000")));
            farbdialog->accept();
        });
        knopf->click();
        QCOMPARE(antworten.titel(), QStringList{"Farbe der Zeitzeile"});
        // Without a stored colour the dialog starts from a medium grey, although the button itself
        // shows no colour at that point.
        QCOMPARE(start, QColor(128, 128, 128));
        QCOMPARE(knopf->styleSheet(), QStringLiteral("background-color:#ff8000;"));
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().zeitzeileFarbe, QStringLiteral("#ff8000"));
    }

    // The limit per day counts only while tiles are grouped by day. Changing to "kategorie" locks
    // the field, but the 9 is still written, so it is not lost when the grouping is changed back.
    void gruppierungTagesgrenze()
    {
        TestDatenbank t;
        KalenderAnzeigeEinstellungen e;
        e.kachelGruppierung = QStringLiteral("tag");
        e.kachelTermineJeTag = 9;
        QVERIFY(t->kalenderEinstellungenSetzen(e));
        EinstellungenDialog dialog(&t.db());
        auto* gruppierung = teil<QComboBox>(dialog, QStringLiteral("kachelGruppierung"));
        auto* grenze = teil<QSpinBox>(dialog, QStringLiteral("kachelTermineJeTag"));
        QVERIFY(grenze->isEnabled());
        // The entry is found by its stored key, so the test does not depend on the order or the
        // wording of the choices.
        gruppierung->setCurrentIndex(gruppierung->findData(QStringLiteral("kategorie")));
        QVERIFY(!grenze->isEnabled());
        uebernehmen(dialog);
        QCOMPARE(t->kalenderEinstellungen().kachelGruppierung, QStringLiteral("kategorie"));
        QCOMPARE(t->kalenderEinstellungen().kachelTermineJeTag, 9);
    }
};

// Supplies main() with the QApplication that the widgets need. The include after it brings in the
// meta-object code of the class, which is required because Q_OBJECT is used in a source file and
// not in a header.
QTEST_MAIN(TstKalendereinstellungen)
#include "tst_kalendereinstellungen.moc"
