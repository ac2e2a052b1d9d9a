/*
 * Checks the shell's small widget helpers on real Qt widgets: hint labels, minimum widths in
 * narrow columns, shortened captions with their tool tips, the mouse wheel on scrolled pages, and
 * the question before typed changes are lost. Slots ending in _data supply the rows for the test
 * of the same name. The width tests mostly use widgets with fixed size hints, the wheel test sends
 * made-up wheel events, and the closing test drives a small dialog whose reject() asks the guard.
 * Squeezing a column also sets up the caption shortening, so the caption test starts from the
 * width helper. The test class has no data members, so each test builds what it needs.
 */
#include "shell/aenderungswaechter.h"
#include "shell/beschriftungkuerzen.h"
#include "shell/hinweistext.h"
#include "shell/radnurmitfokus.h"
#include "shell/spaltenbreite.h"
#include "support/dialogantworten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSlider>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

// A widget whose size hints are fixed numbers, so the expected minimum widths
// do not depend on fonts or the style of the test machine.
template <typename Basis>
class FesteHinweise : public Basis
{
public:
    FesteHinweise(int bevorzugt, int minimal, QWidget* eltern)
        : Basis(eltern)
        , bevorzugteBreite(bevorzugt)
        , minimaleBreite(minimal)
    {
    }

    // Only the widths matter to these tests; the height of 20 is the same for both hints.
    QSize sizeHint() const override { return QSize(bevorzugteBreite, 20); }
    QSize minimumSizeHint() const override { return QSize(minimaleBreite, 20); }

private:
    int bevorzugteBreite;
    int minimaleBreite;
};

// Builds the widget that a data row names and hands it to eltern, which owns it. The template has
// no Q_OBJECT, so qobject_cast still sees the plain Qt class. An unknown name gives null, which
// the caller checks.
QWidget* widgetAnlegen(const QString& art, int bevorzugt, int minimal, QWidget* eltern)
{
    if (art == QLatin1String("knopf"))
        return new FesteHinweise<QPushButton>(bevorzugt, minimal, eltern);
    if (art == QLatin1String("label"))
        return new FesteHinweise<QLabel>(bevorzugt, minimal, eltern);
    if (art == QLatin1String("checkbox"))
        return new FesteHinweise<QCheckBox>(bevorzugt, minimal, eltern);
    if (art == QLatin1String("combobox"))
        return new FesteHinweise<QComboBox>(bevorzugt, minimal, eltern);
    if (art == QLatin1String("lineedit"))
        return new FesteHinweise<QLineEdit>(bevorzugt, minimal, eltern);
    if (art == QLatin1String("liste"))
        return new FesteHinweise<QListWidget>(bevorzugt, minimal, eltern);
    if (art == QLatin1String("regler"))
        return new FesteHinweise<QSlider>(bevorzugt, minimal, eltern);
    return nullptr;
}

// Both lines go into the hint block rows and also into the text expected there, so the two cannot
// drift apart.
const QString umschZeile =
    QStringLiteral("Umsch+Pfeil hoch/runter verschiebt den markierten Eintrag um eine Position.");
const QString strgZeile =
    QStringLiteral("Strg+Pfeil hoch/runter verschiebt ihn ganz an den Anfang bzw. ans Ende.");

// One notch of the wheel turned towards the user, as the window system
// delivers it over `ziel`.
void radDrehen(QWidget* ziel)
{
    // The event position is local to the target and has to be mapped for the global one; the
    // centre is inside the widget whatever its size.
    const QPointF mitte(ziel->width() / 2.0, ziel->height() / 2.0);
    // The angle is counted in eighths of a degree, so 120 is one notch of 15 degrees, and the
    // minus sign scrolls down. The pixel delta stays empty, as with a plain mouse wheel.
    QWheelEvent rad(mitte, ziel->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    // Delivered at once, without the event loop. If the target ignores the event, QApplication
    // offers it to the parents in turn, which is how the wheel over a field can reach the scroll
    // area.
    QCoreApplication::sendEvent(ziel, &rad);
}

// An editor of one field whose save succeeds or fails as the test says.
class Editor : public QDialog
{
public:
    // The field has its text before the guard is built. One data row types this same text again
    // and expects it to count as unchanged.
    explicit Editor(bool speichernGelingt, bool speicherbar = true)
    {
        feld = new QLineEdit(QStringLiteral("Amazing Grace"), this);
        abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(feld);
        layout->addWidget(abbrechen);
        connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
        // The first function is the save: it counts the attempt and closes the dialog through
        // accept() only on success, so a failed save leaves the editor open. The second tells the
        // guard whether saving is possible here at all.
        waechter = new AenderungsWaechter(
            this,
            [this, speichernGelingt] {
                ++speicherversuche;
                if (speichernGelingt)
                    accept();
            },
            [speicherbar] { return speicherbar; });
    }

    // Esc, the cancel button and closing the window all end up here, because QDialog's close event
    // calls reject() too. If the guard says no, the base call is left out and the dialog stays
    // open.
    void reject() override
    {
        if (waechter->darfVerwerfen())
            QDialog::reject();
    }

    QLineEdit* feld;
    QPushButton* abbrechen;
    AenderungsWaechter* waechter;
    // Counts failed attempts as well, so a test can tell a save that failed from one that was
    // never tried.
    int speicherversuche = 0;
};

} // namespace

class TstTabwidgets : public QObject
{
    Q_OBJECT

private slots:
    void hinweislabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("mit Text") << QStringLiteral("Doppelklick zeigt den Eintrag live.");
        QTest::newRow("leer") << QString();
    }

    void hinweislabel()
    {
        QFETCH(QString, text);
        QWidget eltern;
        QLabel* label = Hinweistext::label(text, &eltern);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), &eltern);
        QCOMPARE(label->text(), text);
        // The skin's selector QLabel[hinweis="true"] needs a real boolean.
        QCOMPARE(label->property("hinweis"), QVariant(true));
        QCOMPARE(label->property("tipp"), QVariant(true));
        QCOMPARE(label->styleSheet(), QStringLiteral("font-style: italic;"));
        QVERIFY(label->wordWrap());
        // The widget is never shown, so its style sheet has to be applied by hand before font()
        // can report the italics.
        label->ensurePolished();
        QVERIFY(label->font().italic());
    }

    void hinweislabelOhneElternGehoertDemAufrufer()
    {
        // Without a parent nobody else deletes the label, so the test takes ownership.
        std::unique_ptr<QLabel> label(Hinweistext::label(QStringLiteral("x"), nullptr));
        QVERIFY(label);
        QVERIFY(!label->parent());
    }

    void skinRegelTrifftHinweise()
    {
        QWidget fenster;
        // Set on the parent, the rule reaches both child labels; the ordinary one is there to show
        // that the selector does not simply match every QLabel.
        fenster.setStyleSheet(QStringLiteral("QLabel[hinweis=\"true\"] { color: #123456; }"));
        QLabel* hinweis = Hinweistext::label(QStringLiteral("Hinweis"), &fenster);
        auto* gewoehnlich = new QLabel(QStringLiteral("kein Hinweis"), &fenster);
        // Both labels must be polished before their palettes carry the colours of the style sheet.
        hinweis->ensurePolished();
        gewoehnlich->ensurePolished();
        QCOMPARE(hinweis->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
        QVERIFY(gewoehnlich->palette().color(QPalette::WindowText) != QColor(0x12, 0x34, 0x56));
    }

    void hinweisblock_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("text");

        // The expected form: every kept line has a bullet and a space in front, and a line break
        // stands between the lines but not after the last.
        const QString erwartetZwei = QStringLiteral("• ") + umschZeile + QStringLiteral("\n• ") + strgZeile;
        QTest::newRow("zwei Zeilen") << QStringList{umschZeile, strgZeile} << erwartetZwei;
        QTest::newRow("leere dritte Zeile fuegt nichts hinzu")
            << QStringList{umschZeile, strgZeile, QStringLiteral("   \t ")} << erwartetZwei;
        QTest::newRow("Leerraum wird abgeschnitten")
            << QStringList{QStringLiteral("  Enter zeigt live \n")} << QStringLiteral("• Enter zeigt live");
        // A line that already begins with a bullet is left alone, even without a space after it.
        QTest::newRow("Aufzaehlungszeichen ohne Leerzeichen bleibt")
            << QStringList{QStringLiteral("•direkt")} << QStringLiteral("•direkt");
        // Trimming comes first and leaves "• eingerueckt", which already has its bullet. Looking
        // for the bullet before trimming would find a space in front and add a second one.
        QTest::newRow("erst abschneiden, dann Aufzaehlungszeichen behalten")
            << QStringList{QStringLiteral("  • eingerueckt")} << QStringLiteral("• eingerueckt");
        // Only a bullet at the start counts, so this line still gets one in front.
        QTest::newRow("Aufzaehlungszeichen in der Mitte zaehlt nicht")
            << QStringList{QStringLiteral("a • b")} << QStringLiteral("• a • b");
        QTest::newRow("Bindestrich ist kein Aufzaehlungszeichen")
            << QStringList{QStringLiteral("- Entf loescht")} << QStringLiteral("• - Entf loescht");
        // An empty line between two others is dropped entirely and leaves no blank line behind.
        QTest::newRow("leere Zeilen zwischendrin")
            << QStringList{QStringLiteral("eins"), QString(), QStringLiteral("zwei")}
            << QStringLiteral("• eins\n• zwei");
        QTest::newRow("leere Liste") << QStringList{} << QString();
        QTest::newRow("nur Leerzeilen") << QStringList{QStringLiteral(" "), QString()} << QString();
    }

    void hinweisblock()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, text);
        QWidget eltern;
        QLabel* label = Hinweistext::block(zeilen, &eltern);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->parentWidget(), &eltern);
        QCOMPARE(label->property("hinweis"), QVariant(true));
        QVERIFY(label->wordWrap());
    }

    void quetschbarMachen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("bevorzugt");
        QTest::addColumn<int>("minimal");
        QTest::addColumn<QVariant>("gleicheBreite");
        QTest::addColumn<int>("mindestbreite");
        // The minimum width the widget has before the call; the column after it holds the one
        // expected afterwards.
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("erwartet");

        // An invalid QVariant stands for a widget on which the property was never set.
        const QVariant ohne;
        // Push buttons: at most 64, never more than they prefer; the column's width plays no part.
        QTest::newRow("Knopf schmal") << "knopf" << 40 << 30 << ohne << 120 << 0 << 40;
        // The smaller of 64 and the preferred 200 gives 64, so the minimum of 150 set before goes
        // down.
        QTest::newRow("Knopf breit") << "knopf" << 200 << 150 << ohne << 120 << 150 << 64;
        QTest::newRow("Knopf breit, grosse Spaltenbreite") << "knopf" << 200 << 150 << ohne << 500 << 0 << 64;
        QTest::newRow("Knopf breit, kleine Spaltenbreite") << "knopf" << 200 << 150 << ohne << 10 << 0 << 64;
        // The smaller of 64 and the preferred 50 gives 50. The 180 set before does not survive,
        // although it is larger than the widget wants.
        QTest::newRow("Knopf senkt auch ein hohes Minimum") << "knopf" << 50 << 50 << ohne << 120 << 180 << 50;
        // With the property set to true the button is exempt and keeps the 150 it had, where the
        // row without it expects 64.
        QTest::newRow("Knopf gleicheBreite") << "knopf" << 200 << 150 << QVariant(true) << 120 << 150 << 150;
        QTest::newRow("Knopf gleicheBreite als Text")
            << "knopf" << 200 << 150 << QVariant(QStringLiteral("true")) << 120 << 150 << 150;
        // The property's value counts, not its presence: false gives the same 64 as no property at
        // all.
        QTest::newRow("Knopf gleicheBreite falsch") << "knopf" << 200 << 150 << QVariant(false) << 120 << 150 << 64;
        // Labels, check boxes and combo boxes: down to the column's width, only when wider.
        QTest::newRow("Label breit") << "label" << 400 << 300 << ohne << 120 << 0 << 120;
        QTest::newRow("Label schmal") << "label" << 100 << 90 << ohne << 120 << 0 << 0;
        // The minimum hint of 90 already fits into 120, so the widget's own minimum of 100 is
        // neither lowered nor raised.
        QTest::newRow("Label schmal mit eigenem Minimum") << "label" << 100 << 90 << ohne << 120 << 100 << 100;
        // The minimum hint decides, not the preferred width: 200 is wider than the column, but 120
        // is not more than 120, so nothing is set.
        QTest::newRow("Label genau so breit") << "label" << 200 << 120 << ohne << 120 << 0 << 0;
        QTest::newRow("Label ignoriert gleicheBreite") << "label" << 400 << 300 << QVariant(true) << 120 << 0 << 120;
        QTest::newRow("Checkbox breit") << "checkbox" << 260 << 250 << ohne << 120 << 0 << 120;
        QTest::newRow("Checkbox schmal") << "checkbox" << 80 << 80 << ohne << 120 << 0 << 0;
        // The limit is the width passed in and not a fixed number: with 150 given, a minimum hint
        // of 200 comes down to 150.
        QTest::newRow("Combobox breit") << "combobox" << 300 << 200 << ohne << 150 << 0 << 150;
        QTest::newRow("Combobox schmal") << "combobox" << 100 << 100 << ohne << 150 << 0 << 0;
        // Everything else stays as it is.
        QTest::newRow("Eingabefeld") << "lineedit" << 400 << 300 << ohne << 120 << 250 << 250;
        QTest::newRow("Liste") << "liste" << 400 << 300 << ohne << 120 << 0 << 0;
        QTest::newRow("Regler") << "regler" << 400 << 300 << ohne << 120 << 200 << 200;
    }

    void quetschbarMachen()
    {
        QFETCH(QString, art);
        QFETCH(int, bevorzugt);
        QFETCH(int, minimal);
        QFETCH(QVariant, gleicheBreite);
        QFETCH(int, mindestbreite);
        QFETCH(int, vorher);
        QFETCH(int, erwartet);

        // Nested one level down: the whole tree below the column counts.
        QWidget spalte;
        auto* rahmen = new QFrame(&spalte);
        QWidget* w = widgetAnlegen(art, bevorzugt, minimal, rahmen);
        QVERIFY(w);
        // Set before the call, since the rows check what happens to a minimum that is already
        // there.
        w->setMinimumWidth(vorher);
        // The property stays unset for an invalid value, so those rows test a widget that really
        // lacks it.
        if (gleicheBreite.isValid())
            w->setProperty("gleicheBreite", gleicheBreite);

        Spaltenbreite::quetschbarMachen(&spalte, mindestbreite);
        QCOMPARE(w->minimumWidth(), erwartet);

        // A second call with the same width changes nothing further.
        Spaltenbreite::quetschbarMachen(&spalte, mindestbreite);
        QCOMPARE(w->minimumWidth(), erwartet);
    }

    void ungueltigeAufrufeAendernNichts_data()
    {
        QTest::addColumn<int>("mindestbreite");
        QTest::newRow("null") << 0;
        QTest::newRow("negativ") << -120;
    }

    void ungueltigeAufrufeAendernNichts()
    {
        QFETCH(int, mindestbreite);
        QWidget spalte;
        auto* knopf = new FesteHinweise<QPushButton>(200, 150, &spalte);
        // With these same numbers a valid width would bring the button down to 64, so an unchanged
        // 150 shows that the call did nothing.
        knopf->setMinimumWidth(150);
        auto* label = new FesteHinweise<QLabel>(400, 300, &spalte);
        Spaltenbreite::quetschbarMachen(&spalte, mindestbreite);
        QCOMPARE(knopf->minimumWidth(), 150);
        QCOMPARE(label->minimumWidth(), 0);

        // A null column must simply be accepted; getting past this line is the check.
        Spaltenbreite::quetschbarMachen(nullptr, 120);
    }

    void echteWidgetsImLayoutLassenSichSchmalerMachen()
    {
        QWidget spalte;
        auto* layout = new QVBoxLayout(&spalte);
        auto* knopf = new QPushButton(QStringLiteral("Zur Playlist hinzufuegen und sofort live anzeigen"));
        auto* label = new QLabel(QStringLiteral("Ein recht langer Titel, der nicht umgebrochen wird"));
        auto* eingabe = new QLineEdit;
        layout->addWidget(knopf);
        layout->addWidget(label);
        layout->addWidget(eingabe);
        // These two checks guard the test itself. If the texts were narrower than the limits of 64
        // and 120, the widths expected below would prove nothing.
        QVERIFY(knopf->sizeHint().width() > 64);
        QVERIFY(label->minimumSizeHint().width() > 120);
        // The line edit is not one of the squeezed kinds, so its minimum is remembered and must
        // come out the same.
        const int eingabeVorher = eingabe->minimumWidth();

        Spaltenbreite::quetschbarMachen(&spalte, 120);
        QCOMPARE(knopf->minimumWidth(), 64);
        QCOMPARE(label->minimumWidth(), 120);
        QCOMPARE(eingabe->minimumWidth(), eingabeVorher);

        // What the helper is for: an explicit minimum width overrides the widget's own hint in the
        // layout, so the column as a whole can now be narrower than the button's full text.
        QVERIFY(spalte.minimumSizeHint().width() < knopf->sizeHint().width());
    }

    // A label of fixed size (a preview box) keeps its width.
    void festeBreiteBleibt()
    {
        QWidget spalte;
        auto* vorschau = new QLabel(&spalte);
        // A fixed size is an equal minimum and maximum. Lowering the minimum to 120 would let a
        // layout shrink the box.
        vorschau->setFixedSize(220, 165);
        Spaltenbreite::quetschbarMachen(&spalte, 120);
        QCOMPARE(vorschau->minimumSize(), QSize(220, 165));
        QCOMPARE(vorschau->maximumSize(), QSize(220, 165));
    }

    // A caption narrower than its text ends in "…" and fits; the tool tip
    // then holds the whole text (before the widget's own tip); at full width
    // nothing is shortened.
    void beschriftungWirdGekuerzt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("eigenerTipp");
        QTest::newRow("Knopf") << "knopf" << QString();
        QTest::newRow("Knopf mit eigenem Tipp") << "knopf" << QStringLiteral("Legt den Inhalt über das Bild.");
        QTest::newRow("Knopf mit Tipp in Rich Text") << "knopf" << QStringLiteral("<b>Fett</b> erklärt");
        QTest::newRow("Checkbox") << "checkbox" << QString();
        QTest::newRow("Combobox") << "combobox" << QString();
    }

    void beschriftungWirdGekuerzt()
    {
        QFETCH(QString, art);
        QFETCH(QString, eigenerTipp);
        const QString text = QStringLiteral("Automatische Wiedergabe (selbstständig weiterschalten)");
        QWidget fenster;
        auto* layout = new QHBoxLayout(&fenster);
        QWidget* w = nullptr;
        if (art == QLatin1String("knopf")) {
            w = new QPushButton(text);
        } else if (art == QLatin1String("checkbox")) {
            w = new QCheckBox(text);
        } else {
            auto* box = new QComboBox;
            box->addItem(text);
            w = box;
        }
        // The widget's own tip is set before the shortening is installed, as it must survive and
        // come after the full text.
        w->setToolTip(eigenerTipp);
        layout->addWidget(w);
        // The test never calls einrichten itself; squeezing the column has to install the
        // shortening, as the next line checks.
        Spaltenbreite::quetschbarMachen(&fenster, 60);
        QVERIFY(Beschriftungkuerzen::eingerichtet(w));

        // The extra 40 pixels leave room for the layout's margins, so that the widget gets its
        // full preferred width and nothing has to be cut.
        fenster.resize(w->sizeHint().width() + 40, 60);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(Beschriftungkuerzen::angezeigterText(w), text);
        QCOMPARE(Beschriftungkuerzen::tooltipText(w), eigenerTipp);

        fenster.resize(140, 60);
        // Waits for the layout to pass the new size on to the widget; the caption is read only
        // after that.
        QTRY_VERIFY(w->width() < 140);
        const QString kurz = Beschriftungkuerzen::angezeigterText(w);
        QVERIFY2(kurz.endsWith(QChar(0x2026)), qPrintable(kurz));
        // At least one character of the text has to be left in front of the dots.
        QVERIFY(kurz.size() > 1);
        // Without its last character, the "…", the caption must be the exact beginning of the
        // text, so it is cut at the end and not in the middle.
        QVERIFY(text.startsWith(kurz.chopped(1)));
        QVERIFY(w->fontMetrics().horizontalAdvance(kurz) < w->width());
        const QString tipp = Beschriftungkuerzen::tooltipText(w);
        // Either spelling is accepted, because a rich text tip has to carry the text escaped and a
        // plain one does not.
        QVERIFY2(tipp.contains(text.toHtmlEscaped()) || tipp.contains(text), qPrintable(tipp));
        // Also holds for rows without a tip of their own, since every string ends with an empty
        // one.
        QVERIFY(tipp.endsWith(eigenerTipp));
        // The combined tip must stay the same kind of text as the widget's own. If it turned
        // plain, the tags would show as characters; if it turned rich, plain text would be read as
        // markup.
        QVERIFY(Qt::mightBeRichText(tipp) == Qt::mightBeRichText(eigenerTipp));

        // The painted caption is the shortened one, and the help event shows
        // the whole text.
        QVERIFY(!w->grab().isNull());
        // Sent directly, so the test does not have to rest the pointer and wait for the tool tip
        // delay.
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &hilfe);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tipp);
        // The tool tip belongs to the whole application, so it is hidden here before the next row
        // looks for its own.
        QToolTip::hideText();
    }

    void radNurMitFokus_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("Auswahlliste") << QStringLiteral("combobox");
        QTest::newRow("Zahlenfeld") << QStringLiteral("zahl");
        // Editable: a click reaches its text field, not the box.
        QTest::newRow("Schriftauswahl") << QStringLiteral("schrift");
    }

    // The wheel over a control of a scrolled page scrolls the page; only a
    // control that has the focus and was just clicked takes the wheel for its
    // value. Once the page moved or the focus went elsewhere, the wheel
    // scrolls the page again although the control has the focus.
    void radNurMitFokus()
    {
        QFETCH(QString, art);
        QScrollArea rahmen;
        rahmen.resize(240, 160);
        auto* seite = new QWidget;
        auto* layout = new QVBoxLayout(seite);
        // The page's first field holds the focus, as a form does when it opens.
        auto* ersteZeile = new QLineEdit(seite);
        layout->addWidget(ersteZeile);
        QWidget* feld = nullptr;
        // Reads the position in a list or the number in a spin box as one int. It captures feld by
        // reference and may therefore stand before the choice below, but must not be called until
        // feld is set. The font box is a QComboBox too and takes the first branch.
        const auto wert = [&] {
            if (auto* box = qobject_cast<QComboBox*>(feld))
                return box->currentIndex();
            return qobject_cast<QSpinBox*>(feld)->value();
        };
        if (art == QLatin1String("combobox")) {
            auto* box = new QComboBox(seite);
            box->addItems({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
            feld = box;
        } else if (art == QLatin1String("schrift")) {
            feld = new QFontComboBox(seite);
        } else {
            auto* zahl = new QSpinBox(seite);
            // Away from both ends of the default range of 0 to 99, so a notch of the wheel can
            // change the value.
            zahl->setValue(5);
            feld = zahl;
        }
        layout->addWidget(feld);
        // Makes the page far taller than the 160 pixels of the frame, so there is always something
        // left to scroll in this test.
        layout->addSpacing(1200);
        rahmen.setWidget(seite);
        // Applied once the page is inside the scroll area, so that the field is among the
        // descendants of rahmen.
        RadNurMitFokus::anwenden(&rahmen);
        rahmen.show();
        QVERIFY(QTest::qWaitForWindowActive(&rahmen));
        ersteZeile->setFocus();
        QVERIFY(!feld->hasFocus());
        // Strong focus comes by click and Tab but not by the wheel. Qt's default for these boxes
        // would let the wheel itself fetch the focus.
        QCOMPARE(feld->focusPolicy(), Qt::StrongFocus);
        // On an editable box the pointer rests on its text field, which gets
        // the wheel first.
        auto* textfeld = qobject_cast<QComboBox*>(feld) ? qobject_cast<QComboBox*>(feld)->lineEdit() : nullptr;
        // Clicks go where the operator's pointer would land: on the text field of an editable box,
        // otherwise on the control itself.
        QWidget* klickZiel = textfeld ? static_cast<QWidget*>(textfeld) : feld;
        QScrollBar* leiste = rahmen.verticalScrollBar();
        const auto klicken = [&] {
            QTest::mouseClick(klickZiel, Qt::LeftButton, {}, QPoint(4, klickZiel->height() / 2));
            // A plain choice box opens its list; the operator closes it again.
            if (auto* box = qobject_cast<QComboBox*>(feld); box && !textfeld)
                box->hidePopup();
        };

        // First case, no focus and no click: the value stays and the scroll bar leaves its
        // starting position of 0.
        const int vorher = wert();
        radDrehen(feld);
        QCOMPARE(wert(), vorher);
        QVERIFY(leiste->value() > 0);
        if (textfeld) {
            const int seitenstand = leiste->value();
            radDrehen(textfeld);
            QCOMPARE(wert(), vorher);
            QVERIFY(leiste->value() > seitenstand);
        }

        // The focus alone (reached by the keyboard) does not hand over the wheel.
        feld->setFocus();
        QVERIFY(feld->hasFocus());
        int seitenstand = leiste->value();
        radDrehen(feld);
        QCOMPARE(wert(), vorher);
        QVERIFY(leiste->value() > seitenstand);

        // Clicked: the box takes the wheel, the page stays.
        leiste->setValue(0);
        // The page was put back to the top first, so the field is in its opening position for the
        // click.
        klicken();
        QTRY_VERIFY(feld->hasFocus());
        // Read only after the click, so that any scrolling caused by clicking or focusing is not
        // blamed on the wheel.
        seitenstand = leiste->value();
        radDrehen(feld);
        // Kept as the new reference: from here on the value must not change again.
        const int gedreht = wert();
        QVERIFY(gedreht != vorher);
        QCOMPARE(leiste->value(), seitenstand);

        // The page moved under the resting pointer: the box keeps the focus,
        // the wheel goes to the page.
        leiste->setValue(seitenstand + 5);
        radDrehen(feld);
        QCOMPARE(wert(), gedreht);
        QVERIFY(leiste->value() > seitenstand + 5);
        QVERIFY(feld->hasFocus());

        // Clicked again, left for another field and come back by the keyboard.
        klicken();
        // Losing the focus has to cancel the click. Coming back without a new click must not
        // revive it.
        ersteZeile->setFocus();
        feld->setFocus();
        QVERIFY(feld->hasFocus());
        seitenstand = leiste->value();
        radDrehen(feld);
        QCOMPARE(wert(), gedreht);
        QVERIFY(leiste->value() > seitenstand);
    }

    void aenderungenWerdenNichtStillVerworfen_data()
    {
        QTest::addColumn<QString>("eingabe");    // what is typed over the shown text
        QTest::addColumn<QString>("weg");        // how the operator closes
        QTest::addColumn<int>("antwort");        // button of the question, 0: no question expected
        QTest::addColumn<bool>("gelingt");       // the save succeeds
        QTest::addColumn<bool>("speicherbar");
        QTest::addColumn<int>("ergebnis");       // -1: still open, else the dialog's result
        QTest::addColumn<int>("gespeichert");    // save attempts

        // The same value that geschlossen has in the test until the dialog reports a result.
        const int offen = -1;
        // A null text means that the field is not touched at all, unlike the next row, which types
        // the original text again.
        QTest::newRow("unverändert, Esc") << QString() << "esc" << 0 << true << true << int(QDialog::Rejected) << 0;
        QTest::newRow("getippt und zurückgenommen") << QStringLiteral("Amazing Grace") << "esc" << 0 << true << true
                                                    << int(QDialog::Rejected) << 0;
        QTest::newRow("Esc, verwerfen") << QStringLiteral("Großer Gott") << "esc" << int(QMessageBox::Discard)
                                        << true << true << int(QDialog::Rejected) << 0;
        QTest::newRow("Fenster schließen, verwerfen") << QStringLiteral("Großer Gott") << "schliessen"
                                                      << int(QMessageBox::Discard) << true << true
                                                      << int(QDialog::Rejected) << 0;
        QTest::newRow("Abbrechen, weiter bearbeiten") << QStringLiteral("Großer Gott") << "knopf"
                                                      << int(QMessageBox::Cancel) << true << true << offen << 0;
        QTest::newRow("Esc, speichern") << QStringLiteral("Großer Gott") << "esc" << int(QMessageBox::Save) << true
                                        << true << int(QDialog::Accepted) << 1;
        // The save is tried once and fails, so the dialog must still be open with one attempt
        // counted.
        QTest::newRow("Speichern scheitert") << QStringLiteral("Großer Gott") << "esc" << int(QMessageBox::Save)
                                             << false << true << offen << 1;
        // The text was changed, but saving is not possible here, so no question may come and the
        // dialog closes at once.
        QTest::newRow("nur zum Ansehen") << QStringLiteral("Großer Gott") << "esc" << 0 << true << false
                                         << int(QDialog::Rejected) << 0;
    }

    // Closing an editor with typed changes asks; only the operator's answer
    // throws them away.
    void aenderungenWerdenNichtStillVerworfen()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, weg);
        QFETCH(int, antwort);
        QFETCH(bool, gelingt);
        QFETCH(bool, speicherbar);
        QFETCH(int, ergebnis);
        QFETCH(int, gespeichert);

        Editor editor(gelingt, speicherbar);
        // Stays -1 while finished has not been emitted; afterwards it holds Rejected or Accepted.
        int geschlossen = -1;
        QObject::connect(&editor, &QDialog::finished, [&](int r) { geschlossen = r; });
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Tests for null and not for empty, so a row could also clear the field on purpose.
        if (!eingabe.isNull())
            editor.feld->setText(eingabe);

        DialogAntworten dialoge;
        // The answer has to be lined up before the closing step, because the question comes up
        // inside that call and holds it until it is answered.
        if (antwort != 0)
            dialoge.dann(DialogAntworten::standardKnopf(QMessageBox::StandardButton(antwort)));
        if (weg == QLatin1String("esc"))
            QTest::keyClick(&editor, Qt::Key_Escape);
        else if (weg == QLatin1String("schliessen"))
            editor.close();
        else
            editor.abbrechen->click();

        // Checks the number of questions in both directions: exactly one where an answer is given,
        // none where the row expects silence. The first entry may be read only in the former case.
        QCOMPARE(dialoge.gesehen.size(), antwort != 0 ? 1 : 0);
        if (antwort != 0)
            QCOMPARE(dialoge.gesehen[0].titel, QStringLiteral("Änderungen speichern?"));
        QCOMPARE(geschlossen, ergebnis);
        QCOMPARE(editor.isVisible(), ergebnis == -1);
        QCOMPARE(editor.speicherversuche, gespeichert);
        // An editor that stays open must still hold what was typed.
        if (ergebnis == -1)
            QCOMPARE(editor.feld->text(), eingabe);
    }

    void beschriftungNurFuerPassendeWidgets()
    {
        // A label, a null pointer and an editable combo box are all turned down quietly.
        QLabel label(QStringLiteral("Ein Label"));
        Beschriftungkuerzen::einrichten(&label);
        Beschriftungkuerzen::einrichten(nullptr);
        QVERIFY(!Beschriftungkuerzen::eingerichtet(&label));
        QComboBox editierbar;
        editierbar.setEditable(true);
        Beschriftungkuerzen::einrichten(&editierbar);
        QVERIFY(!Beschriftungkuerzen::eingerichtet(&editierbar));
        // Twice is the same as once: one filter, one shortening.
        QPushButton knopf(QStringLiteral("Ein ziemlich langer Text auf dem Knopf"));
        Beschriftungkuerzen::einrichten(&knopf);
        Beschriftungkuerzen::einrichten(&knopf);
        // A plain push button has no children of its own, so the single child is the filter, and a
        // second call must not add another.
        QCOMPARE(knopf.children().size(), 1);
    }
};

QTEST_MAIN(TstTabwidgets)
#include "tst_tabwidgets.moc"
