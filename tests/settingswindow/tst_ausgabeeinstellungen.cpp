// The pages of the settings window that set the look of the output: display,
// lower third, screen export and the Bible, song and announcement looks, with
// their part of the apply step.

#include "database/database.h"
#include "database/einstellungsrecords.h"
#include "design/designsets.h"
#include "output/bauchbindeoverlay.h"
#include "settingswindow/einstellungendialog.h"
#include "support/dialogantworten.h"
#include "support/einstellungsfenster.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Returns the path of a file that holds plain text under a picture's name. The cases only carry
// paths from the dialog to the database and compare them, so no valid image is needed. The
// QTemporaryDir owns the file and removes it when it goes out of scope, so the directory has to
// outlive the use of the path.
QString bilddatei(const QTemporaryDir& ordner, const QString& name)
{
    const QString pfad = ordner.filePath(name);
    QFile datei(pfad);
    // QVERIFY cannot stand here: on failure it does a bare return, which a function with a QString
    // result does not allow. qFatal ends the whole test program instead.
    if (!datei.open(QIODevice::WriteOnly))
        qFatal("Testbild nicht anlegbar");
    datei.write("kein echtes Bild");
    return pfad;
}

// The accessors of one module look, so that the song and announcement pages
// run through the same cases.
struct Modul
{
    QString name;
    // Writes straight to the database, past the limits of the page. With it modulGroessen can
    // store a 4 that the spin box would not take.
    std::function<void(Database&, int)> mindestSetzen;
    std::function<int(Database&)> mindest;
    std::function<void(Database&, const QString&)> textfarbeSetzen;
    std::function<QString(Database&)> textfarbe;
    // Kind and colour are set together because the announcement look has one call for both; two
    // separate functions would not fit that side.
    std::function<void(Database&, const QString& art, const QString& farbe)> hintergrundSetzen;
    std::function<QString(Database&)> hintergrundFarbe;
    std::function<QString(Database&)> bildpfad;
};

Modul liedtext()
{
    // The struct is filled by position, so the order here has to follow the fields of Modul. The
    // readers of the two colours and of the picture path have the same type, and a swap among them
    // would still compile and only show up as a wrong comparison.
    return {QStringLiteral("liedtext"),
            [](Database& db, int px) { GESCHRIEBEN(db.einstellungLiedtextMindestSchriftgroesseSetzen(px)); },
            [](Database& db) { return db.einstellungLiedtextMindestSchriftgroesse(); },
            [](Database& db, const QString& f) { GESCHRIEBEN(db.einstellungLiedtextTextfarbeSetzen(f)); },
            [](Database& db) { return db.einstellungLiedtextTextfarbe(); },
            [](Database& db, const QString& art, const QString& f) {
                // The song look stores kind and colour with two separate calls, while the
                // announcement look below needs one call for both.
                GESCHRIEBEN(db.einstellungLiedtextHintergrundTypSetzen(art));
                GESCHRIEBEN(db.einstellungLiedtextHintergrundFarbeSetzen(f));
            },
            [](Database& db) { return db.einstellungLiedtextHintergrundFarbe(); },
            [](Database& db) { return db.einstellungLiedtextHintergrundBildPfad(); }};
}

Modul vermeldung()
{
    // The announcement look is written as a whole: kind, colour, picture path, smallest size and
    // font in one call. The helper therefore reads the picture path and the font back and passes
    // them on, so that setting one value leaves those two as they were.
    const auto darstellung = [](Database& db, const QString& art, const QString& f, int px) {
        GESCHRIEBEN(db.einstellungVermeldungDarstellungSetzen(art, f, db.einstellungVermeldungHintergrundBildPfad(), px,
                                                              db.einstellungVermeldungSchriftart()));
    };
    // The helper lambda is captured by copy, because it is local to this function while the
    // returned Modul lives on in the test. A capture by reference would dangle after the return.
    return {QStringLiteral("vermeldung"),
            [darstellung](Database& db, int px) {
                // Only the size changes, so the stored kind and colour are read first and written
                // back unchanged. The setter for the background further down does the reverse and
                // writes back the stored size.
                darstellung(db, db.einstellungVermeldungHintergrundTyp(), db.einstellungVermeldungHintergrundFarbe(),
                            px);
            },
            [](Database& db) { return db.einstellungVermeldungMindestSchriftgroesse(); },
            [](Database& db, const QString& f) { GESCHRIEBEN(db.einstellungVermeldungTextfarbeSetzen(f)); },
            [](Database& db) { return db.einstellungVermeldungTextfarbe(); },
            [darstellung](Database& db, const QString& art, const QString& f) {
                darstellung(db, art, f, db.einstellungVermeldungMindestSchriftgroesse());
            },
            [](Database& db) { return db.einstellungVermeldungHintergrundFarbe(); },
            [](Database& db) { return db.einstellungVermeldungHintergrundBildPfad(); }};
}

// The data rows carry only a name, a QString that QTest can store without further registration,
// and the test turns it into the accessors here. Anything other than liedtext yields the
// announcement look, so a row has to use exactly one of the two names.
Modul modulNach(const QString& name)
{
    return name == QLatin1String("liedtext") ? liedtext() : vermeldung();
}

} // namespace

// The cases share one pattern: seed a TestDatenbank of their own, open an EinstellungenDialog on
// it, work its widgets by object name through teil, apply, and compare what the database then
// holds. Seeding has to come before the dialog is built, because the pages show the values read at
// that point. Answers for file and colour dialogs are queued in DialogAntworten before the click
// that opens them. To see stored values on the pages again, a case builds a new dialog, usually
// after closing the first one at the end of a scope.
class TstAusgabeeinstellungen : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the first init. A default QSettings takes its place of storage
    // from these two names, so they have to be set before init clears it; the clearing then hits
    // only this test's own settings.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_ausgabeeinstellungen"));
    }

    // Runs before each test function and before each row of a data table, so window state kept in
    // QSettings by one run cannot change the next.
    void init() { QSettings().clear(); }

    // --- Display -------------------------------------------------------------

    void anzeigeReiter()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* reiter = teil<QTabWidget>(dialog, QStringLiteral("anzeigeSeitenReiter"));
        QVERIFY(reiter->documentMode());
        QCOMPARE(reiter->count(), 2);
        QCOMPARE(reiter->tabText(0), QStringLiteral("Bild und Übergänge"));
        QCOMPARE(reiter->tabText(1), QStringLiteral("Ausgabe-Design"));
        // Without a name findChild takes the first widget below the page at any depth, so this
        // only asks that the second tab has some content.
        QVERIFY(reiter->widget(1)->findChild<QWidget*>() != nullptr);
    }

    void uebergangseffekte()
    {
        TestDatenbank t;
        // Slide is an effect with a direction, so the direction box must start enabled. That gives
        // the later switch to kein something to turn off.
        QVERIFY(t->einstellungUebergangseffektTypSetzen(QStringLiteral("slide")));
        EinstellungenDialog dialog(&t.db());
        auto* effekt = teil<QComboBox>(dialog, QStringLiteral("uebergangseffektAuswahl"));
        auto* richtung = teil<QComboBox>(dialog, QStringLiteral("uebergangsRichtung"));
        QStringList texte;
        for (int i = 0; i < effekt->count(); ++i)
            texte << effekt->itemText(i);
        // Order and wording are both compared. The extra parentheses around the list are needed
        // because the preprocessor would otherwise split the macro's arguments at the commas
        // inside the braces.
        QCOMPARE(texte, (QStringList{"Kein Übergang (sofortiger Wechsel)", "Fade (kurz ein-/ausblenden)",
                                     "Crossfade (überblenden)", "Dip to Black (kurz über Schwarz)",
                                     "Wipe (Wischeffekt)", "Slide/Push (herausschieben)",
                                     "Blur Dissolve (unscharf überblenden)"}));
        // The item data holds the key that goes into the database, the item text only the label.
        // The test therefore selects entries with findData and compares keys.
        QCOMPARE(effekt->currentData().toString(), QStringLiteral("slide"));
        QVERIFY(richtung->isEnabled());
        effekt->setCurrentIndex(effekt->findData(QStringLiteral("kein")));
        QVERIFY(!richtung->isEnabled());

        // A direction set aside with the effect is stored all the same.
        richtung->setCurrentIndex(richtung->findData(QStringLiteral("oben")));
        // The direction box is disabled at this point. Code can still change its index, and
        // applying has to store oben although the effect kein makes no use of it.
        uebernehmen(dialog);
        QCOMPARE(t->einstellungUebergangseffektTyp(), QStringLiteral("kein"));
        QCOMPARE(t->einstellungUebergangseffektRichtung(), QStringLiteral("oben"));

        // The same dialog goes on after applying, and an effect with a direction frees the box
        // again.
        effekt->setCurrentIndex(effekt->findData(QStringLiteral("wipe")));
        QVERIFY(richtung->isEnabled());
    }

    void sanftAusblenden_data()
    {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("hoeher");
        QTest::addColumn<int>("danach");
        // One step of the box is 500 ms, so 2500 goes to 3000. The second row lies below the
        // smallest value: 100 is shown as 500, applying without a change stores 500, and one step
        // up gives 1000.
        QTest::newRow("2500") << 2500 << "2500 ms" << "3000 ms" << 2500;
        QTest::newRow("zu kurz") << 100 << "500 ms" << "1000 ms" << 500;
    }

    void sanftAusblenden()
    {
        QFETCH(int, gespeichert);
        QFETCH(QString, gezeigt);
        QFETCH(QString, hoeher);
        QFETCH(int, danach);
        TestDatenbank t;
        QVERIFY(t->einstellungSanftAusblendenMsSetzen(gespeichert));
        EinstellungenDialog dialog(&t.db());
        auto* dauer = teil<QSpinBox>(dialog, QStringLiteral("sanftAusblendenDauer"));
        QCOMPARE(dauer->text(), gezeigt);
        uebernehmen(dialog);
        // Stored before the step up, so this is the value the page opened with. The step that
        // follows is only looked at in the box and not applied.
        QCOMPARE(t->einstellungSanftAusblendenMs(), danach);
        dauer->stepUp();
        QCOMPARE(dauer->text(), hoeher);
    }

    void bilderDerAnzeige()
    {
        TestDatenbank t;
        QTemporaryDir ordner;
        const QString alt = bilddatei(ordner, QStringLiteral("alt.png"));
        const QString neu = bilddatei(ordner, QStringLiteral("neu.png"));
        // Both paths start with the same old picture. The first dialog changes only the black
        // screen and is cancelled; the second removes only the background and applies.
        QVERIFY(t->einstellungHintergrundDateipfadSetzen(alt));
        QVERIFY(t->einstellungBlackScreenDateipfadSetzen(alt));
        {
            EinstellungenDialog dialog(&t.db());
            auto* schwarz = teil<QLineEdit>(dialog, QStringLiteral("blackScreenFeld"));
            DialogAntworten antworten;
            // The answer has to be queued before the click, since the file dialog runs inside the
            // click and is over when click returns. Cancelling it must leave the field with its
            // old path instead of emptying it.
            antworten.dann(DialogAntworten::abbrechen());
            teil<QPushButton>(dialog, QStringLiteral("blackScreenFeldDurchsuchen"))->click();
            QCOMPARE(schwarz->text(), alt);
            antworten.dann(DialogAntworten::datei(neu));
            teil<QPushButton>(dialog, QStringLiteral("blackScreenFeldDurchsuchen"))->click();
            QCOMPARE(antworten.titel(), (QStringList{"Black-Screen-Bild wählen", "Black-Screen-Bild wählen"}));
            // The recorded dialog carries its file filter as text, so this checks that the picker
            // offers pictures by the shared filter.
            QCOMPARE(antworten.gesehen.last().text, BILD_DATEIFILTER);
            QCOMPARE(schwarz->text(), neu);
            // The field already shows the new path, but nothing has been applied. Cancelling must
            // drop it, which the read from the database after this block confirms.
            knopfDruecken(dialog, QDialogButtonBox::Cancel);
        }
        QCOMPARE(t->einstellungBlackScreenDateipfad(), alt);

        EinstellungenDialog dialog(&t.db());
        auto* hintergrund = teil<QLineEdit>(dialog, QStringLiteral("standardHintergrundFeld"));
        QCOMPARE(hintergrund->text(), alt);
        teil<QPushButton>(dialog, QStringLiteral("standardHintergrundFeldEntfernen"))->click();
        QVERIFY(hintergrund->text().isEmpty());
        uebernehmen(dialog);
        QVERIFY(t->einstellungHintergrundDateipfad().isEmpty());
        SqlSonde sonde(t.pfad());
        // The column is read directly because isEmpty is true for a null and for an empty string
        // alike. A removed picture has to be stored as NULL.
        QVERIFY(sonde.wert(QStringLiteral("SELECT hintergrund_dateipfad FROM einstellungen")).isNull());
    }

    // --- Lower third ---------------------------------------------------------

    void bauchbindeVorgaben()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        auto* band = teil<QPushButton>(dialog, QStringLiteral("bauchbindeHgFarbe"));
        QCOMPARE(band->text(), QStringLiteral("#101418"));
        QCOMPARE(band->styleSheet(), farbfeld(QStringLiteral("#101418")));
        QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("bauchbindeDeckkraft"))->text(), QStringLiteral("75 %"));
        auto* groesse = teil<QSpinBox>(dialog, QStringLiteral("bauchbindeSchriftgroesse"));
        // The box shows this text in place of a number at the value 0, which is what gets stored
        // below. One step up leaves the automatic fitting and reads 1 px.
        QCOMPARE(groesse->text(), QStringLiteral("automatisch einpassen"));
        // Without a font of its own the box shows the one the band writes in.
        auto* schrift = teil<QFontComboBox>(dialog, QStringLiteral("bauchbindeSchrift"));
        // QFontInfo gives the family really in use after font matching, which can differ from the
        // name the application font asks for.
        const QString standard = QFontInfo(QApplication::font()).family();
        QCOMPARE(schrift->currentText(), standard);

        uebernehmen(dialog);
        BauchbindeDarstellung gespeichert = t->bauchbindeDarstellung();
        // Applying an untouched page keeps the family empty, although the box shows a real font.
        // Storing the shown name would pin the band to that font, and it would no longer follow
        // the application's.
        QVERIFY(gespeichert.schriftart.isEmpty());
        QCOMPARE(gespeichert.schriftgroesse, 0);
        QCOMPARE(gespeichert.hgFarbe, QStringLiteral("#101418"));
        groesse->stepUp();
        QCOMPARE(groesse->text(), QStringLiteral("1 px"));

        DialogAntworten antworten;
        antworten.dann(farbe(Qt::white));
        teil<QPushButton>(dialog, QStringLiteral("bauchbindeTextfarbe"))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Farbe wählen")});
        QCOMPARE(teil<QPushButton>(dialog, QStringLiteral("bauchbindeTextfarbe"))->text(), QStringLiteral("#ffffff"));
        // The new font has to differ from the one already shown, or the box would see no change.
        // If the standard is DejaVu Serif the test picks DejaVu Sans, otherwise DejaVu Serif.
        const QString andere = standard == QLatin1String("DejaVu Serif") ? QStringLiteral("DejaVu Sans")
                                                                          : QStringLiteral("DejaVu Serif");
        schrift->setCurrentFont(QFont(andere));
        QCOMPARE(schrift->currentText(), andere);
        uebernehmen(dialog);
        gespeichert = t->bauchbindeDarstellung();
        QCOMPARE(gespeichert.textfarbe, QStringLiteral("#ffffff"));
        // The 1 comes from the step up made after the first apply. It is stored only now, with the
        // second one.
        QCOMPARE(gespeichert.schriftgroesse, 1);
        QCOMPARE(gespeichert.schriftart, schrift->currentFont().family());
        QVERIFY(!gespeichert.schriftart.isEmpty());
    }

    // Under the size the page names the sizes the band really writes in on
    // the projector, from the band's own decision: the largest (a fixed size
    // where a line of it fits, raised to the readable size) and the
    // smallest, below which it shortens; and why a fixed size is not used.
    void bauchbindeGroessenHinweis_data()
    {
        QTest::addColumn<QSize>("ausgabe");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("fest");
        // Two outputs, three heights and five sizes make 30 rows, named like 1920x1080, 5 %, 40
        // px. A size of 0 stands for automatic fitting. The doubled percent sign is needed because
        // addRow reads its text as a printf format.
        for (const QSize& ausgabe : {QSize(1920, 1080), QSize(3840, 2160)})
            for (const int hoehe : {5, 20, 50})
                for (const int fest : {0, 40, 80, 160, 400})
                    QTest::addRow("%dx%d, %d %%, %d px", ausgabe.width(), ausgabe.height(), hoehe, fest)
                            << ausgabe << hoehe << fest;
    }

    void bauchbindeGroessenHinweis()
    {
        QFETCH(QSize, ausgabe);
        QFETCH(int, hoehe);
        QFETCH(int, fest);
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        // The page has to compute for the output of the row and not for the screen the test runs
        // on. The same size goes into the expected values below.
        dialog.ausgabeGroesseSetzen(ausgabe);
        auto* hinweis = teil<QLabel>(dialog, QStringLiteral("bauchbindeGroessenHinweis"));
        teil<QSpinBox>(dialog, QStringLiteral("bauchbindeSchriftgroesse"))->setValue(fest);
        teil<QSpinBox>(dialog, QStringLiteral("bauchbindeHoehe"))->setValue(hoehe);
        // Only height and size are set; the other fields keep the struct's defaults. The page was
        // opened on a database without a stored look and has to work with the same defaults, or
        // the two results would not agree.
        BauchbindeDarstellung d;
        d.hoeheProzent = hoehe;
        d.schriftgroesse = fest;
        // The expected sizes come from the band's own calculation and not from fixed numbers,
        // because they depend on the font of the machine that runs the test.
        const BauchbindeOverlay::Groessen groessen = BauchbindeOverlay::groessenAufAusgabe(d, QApplication::font(), ausgabe);
        QVERIFY(groessen.mindestens > 0 && groessen.mindestens <= groessen.hoechstens);
        // isHidden asks only whether the label itself was hidden. isVisible would also need the
        // dialog to be on screen, and the test does not show it.
        QVERIFY(!hinweis->isHidden());
        const QString text = hinweis->text();
        const QString bei = QStringLiteral("Bei %1 × %2 schreibt die Binde").arg(ausgabe.width()).arg(ausgabe.height());
        QVERIFY2(text.contains(bei), qPrintable(text));
        // The space before the number keeps a shorter number from matching the end of a longer
        // one: 40 px is not found in 140 px with it.
        QVERIFY2(text.contains(QStringLiteral(" %1 px").arg(groessen.hoechstens)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" %1 px").arg(groessen.mindestens)), qPrintable(text));
        // The box's own size is named only where the band does not use it.
        if (fest > 0 && groessen.hoechstens < fest)
            QVERIFY2(text.startsWith(QStringLiteral("Eine Zeile in %1 px fasst die Binde nicht.").arg(fest)),
                     qPrintable(text));
        else if (fest > 0 && groessen.hoechstens > fest)
            QVERIFY2(text.startsWith(QStringLiteral("%1 px ist von hinten nicht zu lesen.").arg(fest)), qPrintable(text));
        else
            QVERIFY2(text.startsWith(bei), qPrintable(text));
    }

    // On a 4K projector a fixed 160 px in a band of 5 % holds no line: the
    // page names the size the band writes one line in and the smaller one it
    // shortens at, not 160 px.
    void bauchbindeAufVierK()
    {
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        dialog.ausgabeGroesseSetzen(QSize(3840, 2160));
        auto* hinweis = teil<QLabel>(dialog, QStringLiteral("bauchbindeGroessenHinweis"));
        teil<QSpinBox>(dialog, QStringLiteral("bauchbindeSchriftgroesse"))->setValue(160);
        teil<QSpinBox>(dialog, QStringLiteral("bauchbindeHoehe"))->setValue(5);
        BauchbindeDarstellung d;
        d.hoeheProzent = 5;
        d.schriftgroesse = 160;
        const BauchbindeOverlay::Groessen g = BauchbindeOverlay::groessenAufAusgabe(d, QApplication::font(), QSize(3840, 2160));
        // The premise of the case is checked first, with the real numbers in the failure text. The
        // sentence below names two different sizes and says that 160 px does not fit, which holds
        // only if both comparisons are strict.
        QVERIFY2(g.hoechstens < 160 && g.mindestens < g.hoechstens, qPrintable(QStringLiteral("%1 %2").arg(g.hoechstens).arg(g.mindestens)));
        // The lower size is the readable size for an output 2160 pixels high. It depends on the
        // output and the font, not on the 160 px that were set.
        QCOMPARE(g.mindestens, BauchbindeOverlay::lesbareGroesse(QApplication::font(), 2160));
        // The whole sentence is compared here, where the table of sizes above checks only parts of
        // it. The first placeholder takes the largest size and the second the smallest.
        QCOMPARE(hinweis->text(),
                 QStringLiteral("Eine Zeile in 160 px fasst die Binde nicht. Bei 3840 × 2160 schreibt die Binde in %1 "
                                "px, wenn der ganze Text hineinpasst, sonst kleiner bis %2 px; was auch dann nicht "
                                "passt, wird mit „…“ gekürzt.")
                         .arg(g.hoechstens)
                         .arg(g.mindestens));
    }

    void bauchbindeUnberuehrteFarbe()
    {
        TestDatenbank t;
        BauchbindeDarstellung darstellung;
        // Written in capitals on purpose: QColor::name gives lower case, so a colour that passed
        // through a QColor on its way would come back as #abcdef.
        darstellung.hgFarbe = QStringLiteral("#ABCDEF");
        // Start and width together reach 190 % of the output. Both have to come back as stored;
        // the page must not trim one to suit the other.
        darstellung.xProzent = 90;
        darstellung.breiteProzent = 100;
        QVERIFY(t->bauchbindeDarstellungSetzen(darstellung));
        EinstellungenDialog dialog(&t.db());
        DialogAntworten antworten;
        // No colour is queued for this click, so the button has to keep the stored spelling, and
        // applying has to write that same text back.
        teil<QPushButton>(dialog, QStringLiteral("bauchbindeHgFarbe"))->click();
        QCOMPARE(teil<QPushButton>(dialog, QStringLiteral("bauchbindeHgFarbe"))->text(), QStringLiteral("#ABCDEF"));
        uebernehmen(dialog);
        const BauchbindeDarstellung gespeichert = t->bauchbindeDarstellung();
        QCOMPARE(gespeichert.hgFarbe, QStringLiteral("#ABCDEF"));
        QCOMPARE(gespeichert.xProzent, 90);
        QCOMPARE(gespeichert.breiteProzent, 100);
    }

    // --- Screen export -------------------------------------------------------

    void exportAufloesung_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QString>("eintrag");
        // The boxes and the stored result are separate columns because they differ for the size of
        // the screen: the boxes then show 1920 x 1080, while 0 x 0 is stored.
        QTest::addColumn<QSize>("kaesten");
        QTest::addColumn<QSize>("danach");
        QTest::newRow("Full HD") << 1920 << 1080 << "1920 x 1080 (Full HD)" << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("eigene") << 1000 << 800 << "Eigene Werte" << QSize(1000, 800) << QSize(1000, 800);
        QTest::newRow("0 x 0") << 0 << 0 << "Wie Anzeige-Bildschirm" << QSize(1920, 1080) << QSize(0, 0);
        // One side of 0 is enough to mean the size of the screen. 1080 x 0 is shown like 0 x 0,
        // and applying replaces the leftover 1080 by 0 as well.
        QTest::newRow("eine Seite 0") << 1080 << 0 << "Wie Anzeige-Bildschirm" << QSize(1920, 1080) << QSize(0, 0);
        // The boxes start at 160, so 100 x 100 opens as 160 x 160. That matches no preset, so the
        // list shows the own values, and the raised size is what gets stored.
        QTest::newRow("zu klein") << 100 << 100 << "Eigene Werte" << QSize(160, 160) << QSize(160, 160);
        QTest::newRow("Quadrat") << 1080 << 1080 << "1080 x 1080 (Quadrat 1:1)" << QSize(1080, 1080)
                                 << QSize(1080, 1080);
    }

    void exportAufloesung()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(QString, eintrag);
        QFETCH(QSize, kaesten);
        QFETCH(QSize, danach);
        TestDatenbank t;
        ExportEinstellungen einstellungen;
        einstellungen.breite = breite;
        einstellungen.hoehe = hoehe;
        QVERIFY(t->exportEinstellungenSetzen(einstellungen));
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(teil<QComboBox>(dialog, QStringLiteral("exportAufloesung"))->currentText(), eintrag);
        QCOMPARE(QSize(teil<QSpinBox>(dialog, QStringLiteral("exportBreite"))->value(),
                       teil<QSpinBox>(dialog, QStringLiteral("exportHoehe"))->value()),
                 kaesten);
        // Nothing is changed by hand before this, so any difference between the seeded and the
        // stored size comes from opening and applying alone.
        uebernehmen(dialog);
        const ExportEinstellungen gespeichert = t->exportEinstellungen();
        QCOMPARE(QSize(gespeichert.breite, gespeichert.hoehe), danach);
    }

    void exportVorgabeAbgeaendert()
    {
        TestDatenbank t;
        {
            EinstellungenDialog dialog(&t.db());
            auto* aufloesung = teil<QComboBox>(dialog, QStringLiteral("exportAufloesung"));
            // The number of entries matters further down, where the last one is chosen by its
            // index 8.
            QCOMPARE(aufloesung->count(), 9);
            aufloesung->setCurrentIndex(aufloesung->findText(QStringLiteral("3840 x 2160 (4K UHD)")));
            QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("exportBreite"))->value(), 3840);
            // The preset has filled in 3840 x 2160; changing the height alone makes it a size of
            // its own, 3840 x 2000. The width set by the preset has to stay.
            teil<QSpinBox>(dialog, QStringLiteral("exportHoehe"))->setValue(2000);
            // The blanks around the path are there to be trimmed: /tmp/export is what gets stored.
            teil<QLineEdit>(dialog, QStringLiteral("exportOrdner"))->setText(QStringLiteral("  /tmp/export  "));
            teil<QCheckBox>(dialog, QStringLiteral("exportPfadMerken"))->setChecked(false);
            // Back to the screen's size and on to the own values keeps the boxes.
            aufloesung->setCurrentIndex(0);
            aufloesung->setCurrentIndex(8);
            QCOMPARE(teil<QSpinBox>(dialog, QStringLiteral("exportHoehe"))->value(), 2000);
            uebernehmen(dialog);
        }
        const ExportEinstellungen gespeichert = t->exportEinstellungen();
        QCOMPARE(QSize(gespeichert.breite, gespeichert.hoehe), QSize(3840, 2000));
        QCOMPARE(gespeichert.ordner, QStringLiteral("/tmp/export"));
        QVERIFY(!gespeichert.pfadMerken);
        // 3840 x 2000 matches no preset, so a new dialog has to come up with the own values and
        // not with the 4K entry it started from.
        EinstellungenDialog wieder(&t.db());
        QCOMPARE(teil<QComboBox>(wieder, QStringLiteral("exportAufloesung"))->currentText(),
                 QStringLiteral("Eigene Werte"));
    }

    // --- Bible text ----------------------------------------------------------

    void referenzzeileWieDerVerstext()
    {
        TestDatenbank t;
        // A verse colour of its own lets the test tell whether the swatch of the reference line
        // really follows the verse.
        QVERIFY(t->einstellungBibeltextTextfarbeSetzen(QStringLiteral("#336699")));
        {
            EinstellungenDialog dialog(&t.db());
            auto* schriftWie = teil<QCheckBox>(dialog, QStringLiteral("referenzSchriftWieVers"));
            auto* farbeWie = teil<QCheckBox>(dialog, QStringLiteral("referenzFarbeWieVers"));
            QVERIFY(schriftWie->isChecked());
            QVERIFY(farbeWie->isChecked());
            QVERIFY(!teil<QFontComboBox>(dialog, QStringLiteral("referenzSchrift"))->isEnabled());
            QVERIFY(!teil<QPushButton>(dialog, QStringLiteral("referenzFarbeKnopf"))->isEnabled());
            QCOMPARE(teil<QLabel>(dialog, QStringLiteral("referenzFarbeFeld"))->styleSheet(),
                     farbfeld(QStringLiteral("#336699")));
            uebernehmen(dialog);
            SqlSonde sonde(t.pfad());
            // While the boxes are ticked, the columns must hold NULL and not a copy of the verse's
            // font and colour. A copy would stop following the verse as soon as that changed.
            QVERIFY(sonde.wert(QStringLiteral("SELECT bibeltext_referenz_schriftart FROM einstellungen")).isNull());
            QVERIFY(sonde.wert(QStringLiteral("SELECT bibeltext_referenz_farbe FROM einstellungen")).isNull());

            // The swatch keeps the verse colour of the opening.
            DialogAntworten antworten;
            antworten.dann(farbe(QColor(QStringLiteral("#00ff00"))));
            // The verse turns green while the reference line still follows it. Unticking the box
            // afterwards makes the reference colour independent, and it starts from #336699, the
            // verse colour read when the dialog opened.
            teil<QPushButton>(dialog, QStringLiteral("bibeltextFarbeKnopf"))->click();
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Textfarbe wählen")});
            farbeWie->setChecked(false);
            QVERIFY(teil<QPushButton>(dialog, QStringLiteral("referenzFarbeKnopf"))->isEnabled());
            schriftWie->setChecked(false);
            QVERIFY(teil<QFontComboBox>(dialog, QStringLiteral("referenzSchrift"))->isEnabled());
            uebernehmen(dialog);
        }
        QCOMPARE(t->einstellungBibeltextReferenzFarbe(), QStringLiteral("#336699"));
        QCOMPARE(t->einstellungBibeltextTextfarbe(), QStringLiteral("#00ff00"));
        // No reference font was ever chosen, so unticking its box stores the application's family
        // that the font box had been showing.
        QCOMPARE(t->einstellungBibeltextReferenzSchriftart(), QApplication::font().family());

        // A stored colour of its own has to open the page with the box unticked and the button
        // enabled. The capitals in the value also show that the swatch is painted with the
        // lower-case form.
        QVERIFY(t->einstellungBibeltextReferenzFarbeSetzen(QStringLiteral("#FFC107")));
        EinstellungenDialog dialog(&t.db());
        QVERIFY(!teil<QCheckBox>(dialog, QStringLiteral("referenzFarbeWieVers"))->isChecked());
        QVERIFY(teil<QPushButton>(dialog, QStringLiteral("referenzFarbeKnopf"))->isEnabled());
        QCOMPARE(teil<QLabel>(dialog, QStringLiteral("referenzFarbeFeld"))->styleSheet(),
                 farbfeld(QStringLiteral("#ffc107")));
        DialogAntworten antworten;
        antworten.dann(farbe(QColor(QStringLiteral("#123456"))));
        teil<QPushButton>(dialog, QStringLiteral("referenzFarbeKnopf"))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Farbe der Referenzzeile wählen")});
        uebernehmen(dialog);
        QCOMPARE(t->einstellungBibeltextReferenzFarbe(), QStringLiteral("#123456"));
    }

    void bibelSchalter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spalte");
        // Each row pairs the object name of a check box with the database column it writes, so a
        // box wired to the wrong column fails its own row.
        QTest::newRow("Schatten") << "bibeltextSchatten" << "bibeltext_textschatten";
        QTest::newRow("Kürzel") << "referenzKuerzel" << "bibeltext_referenz_kuerzel_zeigen";
        QTest::newRow("kursiv") << "referenzKursiv" << "bibeltext_referenz_kursiv";
        QTest::newRow("Kapitelstreifen") << "bibelKapitelstreifen" << "bibel_kapitelstreifen";
    }

    void bibelSchalter()
    {
        QFETCH(QString, name);
        QFETCH(QString, spalte);
        TestDatenbank t;
        EinstellungenDialog dialog(&t.db());
        SqlSonde sonde(t.pfad());
        auto* kasten = teil<QCheckBox>(dialog, name);
        // Starting from either default, on, off and on again makes the box change in both
        // directions, and the dialog has to write each change although it stays open.
        for (const bool an : {true, false, true}) {
            kasten->setChecked(an);
            uebernehmen(dialog);
            // The column name is put into the text of the query because SQL takes bound values but
            // no bound identifiers.
            QCOMPARE(sonde.wert(QStringLiteral("SELECT %1 FROM einstellungen").arg(spalte)).toInt(), an ? 1 : 0);
        }
    }

    void bibelVerstextUndHintergrund()
    {
        TestDatenbank t;
        // An empty family is stored on purpose. The page shows the application font for it, and
        // applying writes that name out, unlike the font of the lower third, which stays empty
        // until one is chosen.
        QVERIFY(t->einstellungBibeltextSchriftartSetzen(QString()));
        QVERIFY(t->einstellungBibeltextAusrichtungSetzen(QStringLiteral("rechts")));
        QVERIFY(t->einstellungBibeltextReferenzGroesseSetzen(QStringLiteral("groesser")));
        EinstellungenDialog dialog(&t.db());
        auto* reiter = teil<QTabWidget>(dialog, QStringLiteral("bibeltextSeitenReiter"));
        QCOMPARE(reiter->count(), 3);
        QCOMPARE(reiter->tabText(2), QStringLiteral("Bedienung"));
        QCOMPARE(teil<QFontComboBox>(dialog, QStringLiteral("bibeltextSchrift"))->currentFont().family(),
                 QApplication::font().family());
        QCOMPARE(teil<QComboBox>(dialog, QStringLiteral("referenzGroesse"))->currentText(),
                 QStringLiteral("Größer als der Verstext"));
        auto* art = teil<QComboBox>(dialog, QStringLiteral("bibeltextHintergrundArt"));
        // Choosing a plain colour has to enable the colour button at once, before anything is
        // applied.
        art->setCurrentIndex(art->findData(QStringLiteral("farbe")));
        QVERIFY(teil<QPushButton>(dialog, QStringLiteral("bibeltextHintergrundFarbeKnopf"))->isEnabled());
        uebernehmen(dialog);
        QCOMPARE(t->einstellungBibeltextSchriftart(), QApplication::font().family());
        QCOMPARE(t->einstellungBibeltextAusrichtung(), QStringLiteral("rechts"));
        QCOMPARE(t->einstellungBibeltextReferenzGroesse(), QStringLiteral("groesser"));
        QCOMPARE(t->einstellungBibeltextHintergrundTyp(), QStringLiteral("farbe"));
    }

    // --- Song text and announcements ----------------------------------------

    void modulGroessen_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("danach");
        for (const char* modul : {"liedtext", "vermeldung"}) {
            // The page allows 8 to 200: a stored 4 is lifted to 8 and a stored 500 lowered to 200.
            // Applying then writes the corrected number back.
            QTest::addRow("%s 4", modul) << modul << 4 << 8;
            QTest::addRow("%s 500", modul) << modul << 500 << 200;
        }
    }

    void modulGroessen()
    {
        QFETCH(QString, modul);
        QFETCH(int, gespeichert);
        QFETCH(int, danach);
        const Modul m = modulNach(modul);
        TestDatenbank t;
        m.mindestSetzen(t.db(), gespeichert);
        // The database takes the value as it is. This check makes sure that the limit seen next
        // comes with opening the page and was not already applied when storing.
        QCOMPARE(m.mindest(t.db()), gespeichert);
        EinstellungenDialog dialog(&t.db());
        // The widgets of both pages are named alike except for the prefix, so the module name is
        // enough to find them.
        QCOMPARE(teil<QSpinBox>(dialog, modul + QStringLiteral("Mindestgroesse"))->value(), danach);
        uebernehmen(dialog);
        QCOMPARE(m.mindest(t.db()), danach);
    }

    void modulFarben_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hintergrund");
        QTest::addColumn<QString>("textDanach");
        QTest::addColumn<QString>("hintergrundDanach");
        for (const char* modul : {"liedtext", "vermeldung"}) {
            // Here a stored colour in capitals is shown in lower case and written back that way,
            // unlike the band colour of the lower third, which keeps its spelling.
            QTest::addRow("%s gross", modul) << modul << "#FFFFFF" << "#ABCDEF" << "#ffffff" << "#abcdef";
            // gelb is not a colour name Qt knows, so the page falls back to white for the text and
            // black for the background, and applying replaces the unreadable entry with these.
            QTest::addRow("%s gelb", modul) << modul << "gelb" << "gelb" << "#ffffff" << "#000000";
        }
    }

    void modulFarben()
    {
        QFETCH(QString, modul);
        QFETCH(QString, text);
        QFETCH(QString, hintergrund);
        QFETCH(QString, textDanach);
        QFETCH(QString, hintergrundDanach);
        const Modul m = modulNach(modul);
        TestDatenbank t;
        m.textfarbeSetzen(t.db(), text);
        // The kind keiner means that no background colour is in use. The colour still has to be
        // shown and written back, so that it is there when the kind changes later.
        m.hintergrundSetzen(t.db(), QStringLiteral("keiner"), hintergrund);
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(teil<QLabel>(dialog, modul + QStringLiteral("FarbeFeld"))->styleSheet(), farbfeld(textDanach));
        QCOMPARE(teil<QLabel>(dialog, modul + QStringLiteral("HintergrundFarbeFeld"))->styleSheet(),
                 farbfeld(hintergrundDanach));
        uebernehmen(dialog);
        QCOMPARE(m.textfarbe(t.db()), textDanach);
        QCOMPARE(m.hintergrundFarbe(t.db()), hintergrundDanach);
    }

    void modulHintergrund_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::newRow("liedtext") << "liedtext";
        QTest::newRow("vermeldung") << "vermeldung";
    }

    void modulHintergrund()
    {
        QFETCH(QString, modul);
        const Modul m = modulNach(modul);
        TestDatenbank t;
        QTemporaryDir ordner;
        const QString bild = bilddatei(ordner, QStringLiteral("hintergrund.png"));
        // The kind is bild although no path is stored, and a colour is set beside it. The page has
        // to open with both and show the colour even though its button is disabled.
        m.hintergrundSetzen(t.db(), QStringLiteral("bild"), QStringLiteral("#224466"));
        EinstellungenDialog dialog(&t.db());
        const QString h = modul + QStringLiteral("Hintergrund");
        auto* art = teil<QComboBox>(dialog, h + QStringLiteral("Art"));
        auto* knopf = teil<QPushButton>(dialog, h + QStringLiteral("FarbeKnopf"));
        auto* feld = teil<QLineEdit>(dialog, h + QStringLiteral("Bild"));
        QCOMPARE(art->currentData().toString(), QStringLiteral("bild"));
        QVERIFY(!knopf->isEnabled());
        QVERIFY(feld->isEnabled());
        QCOMPARE(teil<QLabel>(dialog, h + QStringLiteral("FarbeFeld"))->styleSheet(),
                 farbfeld(QStringLiteral("#224466")));
        // The controls follow the kind at once: with bild the path field is enabled and the colour
        // button is not, with farbe it is the other way round, and with keiner the button is
        // disabled again.
        art->setCurrentIndex(art->findData(QStringLiteral("farbe")));
        QVERIFY(knopf->isEnabled());
        QVERIFY(!feld->isEnabled());
        art->setCurrentIndex(art->findData(QStringLiteral("keiner")));
        QVERIFY(!knopf->isEnabled());

        // A picture chosen before its kind is kept and stored.
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::datei(bild));
        // The kind is still keiner here. click does nothing on a disabled button, so this works
        // only because the browse button stays enabled for each kind.
        teil<QPushButton>(dialog, h + QStringLiteral("Durchsuchen"))->click();
        QCOMPARE(antworten.gesehen.size(), 1);
        QCOMPARE(antworten.gesehen.first().text, BILD_DATEIFILTER);
        QCOMPARE(feld->text(), bild);
        uebernehmen(dialog);
        QCOMPARE(m.bildpfad(t.db()), bild);
        // Applying with another kind and a new picture must not lose the colour stored at the
        // start.
        QCOMPARE(m.hintergrundFarbe(t.db()), QStringLiteral("#224466"));
    }

    void vermeldungHoechstgroesse()
    {
        TestDatenbank t;
        // 0 stands for no upper limit, and the box shows a text in its place.
        QVERIFY(t->einstellungVermeldungHoechstSchriftgroesseSetzen(0));
        EinstellungenDialog dialog(&t.db());
        auto* hoechst = teil<QSpinBox>(dialog, QStringLiteral("vermeldungHoechstSchriftgroesse"));
        QCOMPARE(hoechst->text(), QStringLiteral("ohne Grenze"));
        QStringList schritte;
        for (int i = 0; i < 3; ++i) {
            hoechst->stepUp();
            schritte << hoechst->text();
        }
        // The box moves in steps of 4 from 0, so three steps give 4, 8 and 12. One step down from
        // 4 ends at 0 and brings the text back.
        QCOMPARE(schritte, (QStringList{"4 px", "8 px", "12 px"}));
        hoechst->setValue(4);
        hoechst->stepDown();
        QCOMPARE(hoechst->text(), QStringLiteral("ohne Grenze"));

        // The largest size is set below the smallest, 12 against 24. Both have to be stored as
        // entered; neither box may correct the other.
        hoechst->setValue(12);
        teil<QSpinBox>(dialog, QStringLiteral("vermeldungMindestgroesse"))->setValue(24);
        uebernehmen(dialog);
        QCOMPARE(t->einstellungVermeldungHoechstSchriftgroesse(), 12);
        QCOMPARE(t->einstellungVermeldungMindestSchriftgroesse(), 24);
    }

    void designsetHinweisAufBeidenSeiten()
    {
        QTemporaryDir daten;
        const QByteArray vorherDaten = qgetenv("XDG_DATA_HOME");
        // The folder of the design sets is looked up below this variable, so it has to change
        // before ablageVorgabe is called and before a dialog lists the sets. The test then sees
        // its own set and writes nothing into the user's data.
        qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
        const QString ordner = Designsets::ablageVorgabe() + QStringLiteral("/abend");
        QVERIFY(QDir().mkpath(ordner));
        QFile karte(ordner + QStringLiteral("/designmap.json"));
        QVERIFY(karte.open(QIODevice::WriteOnly));
        karte.write("{\"id\":\"abend\",\"name\":\"Abendlicht\",\"version\":1,"
                   "\"stimmungen\":{\"dunkel\":{\"grund\":\"#000000\",\"text\":\"#FFFFFF\"}}}");
        // Closing flushes the written text to disk; the dialog built below could otherwise find an
        // empty or partial file.
        karte.close();

        TestDatenbank t;
        // The texts are collected here and compared after the variable has been put back, because
        // the dialog that shows them is gone by then.
        QStringList gesehen;
        {
            EinstellungenDialog dialog(&t.db());
            auto* kalender = teil<QLabel>(dialog, QStringLiteral("kalenderDesignsetHinweis"));
            auto* vermeldung = teil<QLabel>(dialog, QStringLiteral("vermeldungDesignsetHinweis"));
            // The classic look: no notice.
            QVERIFY(kalender->isHidden());
            QVERIFY(vermeldung->isHidden());
            // Choosing the set in the list shows it at once, with the set's name
            // and what the set takes over.
            auto* liste = teil<QComboBox>(dialog, QStringLiteral("designsetListe"));
            // The entry is found by the id from the JSON file and not by the display name
            // Abendlicht, which is what the notices have to show.
            liste->setCurrentIndex(liste->findData(QStringLiteral("abend")));
            QVERIFY(!kalender->isHidden());
            QVERIFY(!vermeldung->isHidden());
            gesehen << kalender->text() << vermeldung->text();
            liste->setCurrentIndex(0);
            QVERIFY(kalender->isHidden());
            QVERIFY(vermeldung->isHidden());
            liste->setCurrentIndex(liste->findData(QStringLiteral("abend")));
            uebernehmen(dialog);
        }
        // A set chosen before the window opens is named as well.
        EinstellungenDialog dialog(&t.db());
        // The result is kept in a variable first. A failing QVERIFY returns at once, and placed
        // here it would skip the lines that restore the environment for the tests that follow.
        const bool sichtbar = !teil<QLabel>(dialog, QStringLiteral("kalenderDesignsetHinweis"))->isHidden()
                              && !teil<QLabel>(dialog, QStringLiteral("vermeldungDesignsetHinweis"))->isHidden();
        // qgetenv returns a null array for a variable that was not set and an empty one for a
        // variable set to nothing, so isNull puts back the right one of the two states.
        if (vorherDaten.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", vorherDaten);
        QVERIFY(sichtbar);
        QVERIFY2(gesehen.at(0).contains(QStringLiteral("„Abendlicht“")), qPrintable(gesehen.at(0)));
        QVERIFY(gesehen.at(0).contains(QStringLiteral("Termin-Folie")));
        QVERIFY(gesehen.at(0).contains(QStringLiteral("„Kacheln“")));
        QVERIFY(gesehen.at(1).contains(QStringLiteral("„Abendlicht“")));
        QVERIFY(gesehen.at(1).contains(QStringLiteral("Vermeldungen")));
        QVERIFY(gesehen.at(1).contains(QStringLiteral("Schriftart")));
    }

    // --- As a new user -------------------------------------------------------

    void neuerBenutzer()
    {
        // Follows one user through three openings of the window: the first confirms with Ok, the
        // second finds the values and takes the picture out but cancels, and the third must still
        // show the picture.
        TestDatenbank t;
        QTemporaryDir ordner;
        const QString bild = bilddatei(ordner, QStringLiteral("saal.png"));
        {
            EinstellungenDialog dialog(&t.db());
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::datei(bild));
            teil<QPushButton>(dialog, QStringLiteral("standardHintergrundFeldDurchsuchen"))->click();
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Standard-Hintergrund wählen")});
            // The background has a filter constant of its own, different from the one the black
            // screen and the module backgrounds use.
            QCOMPARE(antworten.gesehen.first().text, HINTERGRUND_DATEIFILTER);
            auto* effekt = teil<QComboBox>(dialog, QStringLiteral("uebergangseffektAuswahl"));
            effekt->setCurrentIndex(effekt->findText(QStringLiteral("Crossfade (überblenden)")));
            antworten.dann(farbe(QColor(QStringLiteral("#ffeeaa"))));
            teil<QPushButton>(dialog, QStringLiteral("liedtextFarbeKnopf"))->click();
            // Ok has to apply the changes and close the dialog as accepted in one go. The other
            // cases apply and carry on with the open dialog.
            knopfDruecken(dialog, QDialogButtonBox::Ok);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        {
            EinstellungenDialog dialog(&t.db());
            QCOMPARE(teil<QLineEdit>(dialog, QStringLiteral("standardHintergrundFeld"))->text(), bild);
            QCOMPARE(teil<QComboBox>(dialog, QStringLiteral("uebergangseffektAuswahl"))->currentText(),
                     QStringLiteral("Crossfade (überblenden)"));
            QCOMPARE(teil<QLabel>(dialog, QStringLiteral("liedtextFarbeFeld"))->styleSheet(),
                     farbfeld(QStringLiteral("#ffeeaa")));
            teil<QPushButton>(dialog, QStringLiteral("standardHintergrundFeldEntfernen"))->click();
            // The field is empty at this point. Cancelling discards that, so the stored path has
            // to survive for the last dialog.
            knopfDruecken(dialog, QDialogButtonBox::Cancel);
        }
        EinstellungenDialog dialog(&t.db());
        QCOMPARE(teil<QLineEdit>(dialog, QStringLiteral("standardHintergrundFeld"))->text(), bild);
    }
};

// Supplies main with a QApplication, which the widgets and the font queries need. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TstAusgabeeinstellungen)

#include "tst_ausgabeeinstellungen.moc"
