/*
 * Checks a placeholder dialog by building it, reaching its line edit, combo box and buttons
 * through findChild, and reading back label, colour key and result. No test shows the dialog or
 * runs an event loop; button clicks and setters act directly. Each test, and each data row, builds
 * its own dialog, so no state carries over. The colour icon is checked apart from the dialog,
 * pixel by pixel on a rendered image.
 */
#include "playlist/platzhalterdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// ARGB32 holds straight, not premultiplied, alpha, so pixelColor() can be compared exactly with
// the expected colours.
QImage symbolbild(const QString& schluessel)
{
    return PlatzhalterDialog::farbsymbol(schluessel).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TstPlatzhalterDialog : public QObject
{
    Q_OBJECT

private slots:
    // The dialog offers "— Pause —" ready to be typed over and the colour
    // "Standard"; accepting it unchanged gives exactly that.
    void vorgaben()
    {
        PlatzhalterDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Platzhalter"));
        auto* feld = d.findChild<QLineEdit*>();
        QVERIFY(feld);
        // The selected text equals the whole label only if the field is both prefilled and fully
        // selected, so the first key typed replaces it.
        QCOMPARE(feld->selectedText(), QStringLiteral("— Pause —"));

        auto* box = d.findChild<QComboBox*>();
        QVERIFY(box);
        QStringList texte;
        QStringList schluessel;
        for (int i = 0; i < box->count(); ++i) {
            texte << box->itemText(i);
            schluessel << box->itemData(i).toString();
        }
        // Both lists are compared in order: the text at an index belongs to the key at the same
        // index, and "Standard" comes first with an empty key.
        QCOMPARE(texte, (QStringList{"Standard", "Rot", "Grün", "Blau", "Gelb", "Weiß", "Schwarz"}));
        QCOMPARE(schluessel, (QStringList{"", "rot", "gruen", "blau", "gelb", "weiss", "schwarz"}));
        QCOMPARE(schluessel, PlatzhalterDialog::farbschluessel());

        // An unset property reads as false, so ordinary labels don't count; one label must meet
        // all three conditions.
        bool hinweisGefunden = false;
        for (QLabel* l : d.findChildren<QLabel*>())
            hinweisGefunden = hinweisGefunden
                              || (l->property("hinweis").toBool() && l->wordWrap()
                                  && l->text().startsWith(QStringLiteral("Der Platzhalter wird bei der Wiedergabe")));
        QVERIFY(hinweisGefunden);

        // click() emits its signal synchronously, so the result can be read on the next line.
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.beschriftung(), QStringLiteral("— Pause —"));
        QCOMPARE(d.farbname(), QString());
    }

    void abbrechen()
    {
        PlatzhalterDialog d;
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // Keys are taken exactly; anything else falls back to "Standard". The
    // label comes back as typed, blanks included.
    void werteSetzen_data()
    {
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("farbe");
        QTest::addColumn<QString>("erwarteteFarbe");
        QTest::newRow("bekannt") << "Gebet" << "rot" << "rot";
        QTest::newRow("letzte") << "Gebet" << "schwarz" << "schwarz";
        // "Rot" is the text shown in the list, not the key "rot", so it must not match.
        QTest::newRow("Grossschreibung") << "Gebet" << "Rot" << "";
        QTest::newRow("unbekannt") << "Gebet" << "lila" << "";
        QTest::newRow("leer") << "Gebet" << "" << "";
        QTest::newRow("nur Leerzeichen") << "   " << "blau" << "blau";
        QTest::newRow("Raender bleiben") << "  Kollekte " << "gelb" << "gelb";
    }
    void werteSetzen()
    {
        QFETCH(QString, beschriftung);
        QFETCH(QString, farbe);
        QFETCH(QString, erwarteteFarbe);
        PlatzhalterDialog d;
        // Sets another colour first: with "lila" the key must go from "gruen" back to empty, which
        // a fresh dialog already at "Standard" could not show.
        d.werteSetzen(QStringLiteral("vorher"), QStringLiteral("gruen"));
        d.werteSetzen(beschriftung, farbe);
        QCOMPARE(d.beschriftung(), beschriftung);
        QCOMPARE(d.farbname(), erwarteteFarbe);
        QCOMPARE(d.findChild<QLineEdit*>()->selectedText(), beschriftung);
    }

    // A swatch of the colour inside a one-pixel grey frame; no colour gives
    // the frame on a transparent ground.
    void farbsymbol_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QColor>("innen");
        QTest::newRow("Standard") << "" << QColor(Qt::transparent);
        QTest::newRow("unbekannt") << "Rot" << QColor(Qt::transparent);
        QTest::newRow("rot") << "rot" << QColor(0xD3, 0x2F, 0x2F);
        QTest::newRow("weiss") << "weiss" << QColor(Qt::white);
        QTest::newRow("schwarz") << "schwarz" << QColor(Qt::black);
    }
    void farbsymbol()
    {
        QFETCH(QString, schluessel);
        QFETCH(QColor, innen);
        const QImage bild = symbolbild(schluessel);
        QCOMPARE(bild.size(), QSize(16, 16));
        const QColor rahmen(0x9E, 0x9E, 0x9E);
        for (const QPoint p : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15), QPoint(7, 0), QPoint(0, 8)})
            QCOMPARE(bild.pixelColor(p), rahmen);
        // With 16 pixels the frame lies at 0 and 15, so (1,1) and (14,14) are the outermost inner
        // pixels; a frame two pixels wide would fail here.
        for (const QPoint p : {QPoint(1, 1), QPoint(8, 8), QPoint(14, 14)}) {
            // A fully transparent pixel has no meaningful colour, so only its alpha is compared.
            if (innen.alpha() == 0)
                QCOMPARE(bild.pixelColor(p).alpha(), 0);
            else
                QCOMPARE(bild.pixelColor(p), innen);
        }
    }
};

QTEST_MAIN(TstPlatzhalterDialog)
#include "tst_platzhalterdialog.moc"
