// The lower-third page: place, size, band and font of the band that lays the
// active text over the running picture. The record is read and written whole.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "database/einstellungsrecords.h"
#include "output/bauchbindeoverlay.h"
#include "output/displaymanager.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Builds the lower-third page, explains the resulting font size and stores the look. The stored
// record is spread over widgets and members, and bauchbindeAusFeldern gathers it again, for the
// size hint as well as for saving, so both work on the same values. The two colours and the flag
// for a chosen font live in members beside the widgets. The output size can arrive before or after
// the page is built. Gathering and saving need the built page.
QSpinBox* prozentFeld(QWidget* eltern, const QString& name, int von, int bis, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(name);
    // Range before value: a new QSpinBox ends at 99, so a stored 100 % set first would be cut to
    // 99.
    feld->setRange(von, bis);
    feld->setSuffix(QStringLiteral(" %"));
    feld->setValue(wert);
    return feld;
}

// The button shows its colour text on that colour; a text that names no
// colour stays readable as the button's text.
void farbknopfZeigen(QPushButton* knopf, const QString& farbtext)
{
    knopf->setText(farbtext);
    knopf->setStyleSheet(QStringLiteral("background-color: %1;").arg(farbtext));
}

} // namespace

QWidget* EinstellungenDialog::bauchbindeSeiteBauen()
{
    // Inside this method the local name hides the method gespeichert, which bauchbindeSpeichern
    // calls.
    const BauchbindeDarstellung gespeichert = datenbank->bauchbindeDarstellung();
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    auto* gruppe = new QGroupBox(tr("Bauchbinde"), seite);
    QFormLayout* form = gruppenForm(gruppe);

    // Puts the parts side by side and packs them to the left. The parts need gruppe as their
    // parent already; the returned layout is taken over by the form in addRow.
    const auto zeile = [&](const QList<QWidget*>& teile) {
        auto* h = new QHBoxLayout;
        for (QWidget* teil : teile)
            h->addWidget(teil);
        h->addStretch(1);
        return h;
    };

    // The upper limits leave room for the smallest band: 90 % from the left plus the least width
    // of 10 % makes 100 %, and 95 % from the top plus the least height of 5 % does too.
    bauchbindeX = prozentFeld(gruppe, QStringLiteral("bauchbindeX"), 0, 90, gespeichert.xProzent);
    bauchbindeY = prozentFeld(gruppe, QStringLiteral("bauchbindeY"), 0, 95, gespeichert.yProzent);
    form->addRow(tr("Position:"), zeile({new QLabel(tr("von links"), gruppe), bauchbindeX,
                                         new QLabel(tr("von oben"), gruppe), bauchbindeY}));
    bauchbindeBreite = prozentFeld(gruppe, QStringLiteral("bauchbindeBreite"), 10, 100, gespeichert.breiteProzent);
    bauchbindeHoehe = prozentFeld(gruppe, QStringLiteral("bauchbindeHoehe"), 5, 100, gespeichert.hoeheProzent);
    form->addRow(tr("Größe:"), zeile({new QLabel(tr("Breite"), gruppe), bauchbindeBreite,
                                      new QLabel(tr("Höhe"), gruppe), bauchbindeHoehe}));

    // The member holds the colour that is stored; the button only shows it. Whoever changes one
    // has to refresh the other, as bauchbindeFarbeWaehlen does.
    bauchbindeHgFarbe = gespeichert.hgFarbe;
    bauchbindeHgFarbeKnopf = new QPushButton(gruppe);
    bauchbindeHgFarbeKnopf->setObjectName(QStringLiteral("bauchbindeHgFarbe"));
    farbknopfZeigen(bauchbindeHgFarbeKnopf, bauchbindeHgFarbe);
    bauchbindeDeckkraft = prozentFeld(gruppe, QStringLiteral("bauchbindeDeckkraft"), 0, 100, gespeichert.hgDeckkraft);
    form->addRow(tr("Bandfarbe / Deckkraft:"), zeile({bauchbindeHgFarbeKnopf, bauchbindeDeckkraft}));

    bauchbindeSchrift = new QFontComboBox(gruppe);
    bauchbindeSchrift->setObjectName(QStringLiteral("bauchbindeSchrift"));
    // Without a font of its own the band writes in the program's standard
    // font: the box shows that one, and it is stored only once chosen.
    bauchbindeSchrift->setCurrentFont(gespeichert.schriftart.isEmpty() ? QFont(QFontInfo(QApplication::font()).family())
                                                                       : QFont(gespeichert.schriftart));
    // Flag and connection come after setCurrentFont on purpose. Showing the standard font can
    // itself emit currentFontChanged; with an earlier connection that would count as a choice, and
    // the standard font would be stored as the band's own.
    bauchbindeSchriftGewaehlt = !gespeichert.schriftart.isEmpty();
    connect(bauchbindeSchrift, &QFontComboBox::currentFontChanged, this, [this] { bauchbindeSchriftGewaehlt = true; });
    bauchbindeSchriftgroesse = new QSpinBox(gruppe);
    bauchbindeSchriftgroesse->setObjectName(QStringLiteral("bauchbindeSchriftgroesse"));
    // 0 stands for automatic fitting. It is the minimum of the range, and a spin box shows its
    // special text exactly at the minimum, so raising the lower limit would take the automatic
    // choice away.
    bauchbindeSchriftgroesse->setRange(0, 400);
    bauchbindeSchriftgroesse->setSuffix(QStringLiteral(" px"));
    bauchbindeSchriftgroesse->setSpecialValueText(tr("automatisch einpassen"));
    bauchbindeSchriftgroesse->setValue(gespeichert.schriftgroesse);
    bauchbindeTextfarbe = gespeichert.textfarbe;
    bauchbindeTextfarbeKnopf = new QPushButton(gruppe);
    bauchbindeTextfarbeKnopf->setObjectName(QStringLiteral("bauchbindeTextfarbe"));
    farbknopfZeigen(bauchbindeTextfarbeKnopf, bauchbindeTextfarbe);
    auto* schriftZeile = new QHBoxLayout;
    schriftZeile->addWidget(bauchbindeSchrift, 2);
    schriftZeile->addWidget(bauchbindeSchriftgroesse);
    schriftZeile->addWidget(bauchbindeTextfarbeKnopf);
    form->addRow(tr("Schrift:"), schriftZeile);
    // A fixed size that cannot hold one line of the band is written smaller
    // on the projector; the operator reads why right under the size.
    bauchbindeGroessenHinweis = hinweisLabel(QString());
    bauchbindeGroessenHinweis->setObjectName(QStringLiteral("bauchbindeGroessenHinweis"));
    bauchbindeGroessenHinweis->setTextFormat(Qt::PlainText);
    form->addRow(bauchbindeGroessenHinweis);
    // The size may already be known, because ausgabeGroesseSetzen can run before the page is
    // built. In that case it is kept and no screen is looked up.
    if (bauchbindeAusgabe.isEmpty()) {
        // Until the control window names the output: the screen it would
        // choose for the projector.
        if (const QScreen* ziel = DisplayManager().empfohlenerZielBildschirm())
            bauchbindeAusgabe = ziel->size();
    }
    // The first call has to wait until here: it reads the whole look through bauchbindeAusFeldern,
    // so the fields for position, size, opacity and font must exist.
    bauchbindeGroessenHinweisAktualisieren();
    // The hint follows the font size, the height and, through the next connection, the font.
    // Changes to width, position or colours do not refresh it.
    for (QSpinBox* feld : {bauchbindeSchriftgroesse, bauchbindeHoehe})
        connect(feld, &QSpinBox::valueChanged, this, &EinstellungenDialog::bauchbindeGroessenHinweisAktualisieren);
    // Slots run in the order they were connected, so the lambda above has set
    // bauchbindeSchriftGewaehlt before this one reads the fields. The other way round, the first
    // change of font would be calculated as if no font had been chosen.
    connect(bauchbindeSchrift, &QFontComboBox::currentFontChanged, this,
            &EinstellungenDialog::bauchbindeGroessenHinweisAktualisieren);

    form->addRow(hinweisLabel(tr("Die Bauchbinde (F10) legt den Inhalt des aktiven Textmoduls über das laufende "
                                 "Bild, statt es zu ersetzen. Bei laufender Kamera schaltet auch F5 automatisch auf "
                                 "Bauchbinde. Erneutes Drücken blendet sie wieder aus.")));
    layout->addWidget(gruppe);
    layout->addStretch(1);

    // Button and colour member are passed as a pair, so one method can serve both colours.
    connect(bauchbindeHgFarbeKnopf, &QPushButton::clicked, this,
            [this] { bauchbindeFarbeWaehlen(bauchbindeHgFarbeKnopf, &bauchbindeHgFarbe); });
    connect(bauchbindeTextfarbeKnopf, &QPushButton::clicked, this,
            [this] { bauchbindeFarbeWaehlen(bauchbindeTextfarbeKnopf, &bauchbindeTextfarbe); });
    return seite;
}

// Takes over the size of the real output, which replaces the one guessed while building the page.
// An empty size, with a width or height of 0 or less, is ignored and the previous one stays. May
// be called before the page exists; the hint method then returns at once, and the page uses the
// size when it is built.
void EinstellungenDialog::ausgabeGroesseSetzen(const QSize& groesse)
{
    if (groesse.isEmpty())
        return;
    bauchbindeAusgabe = groesse;
    bauchbindeGroessenHinweisAktualisieren();
}

// Collects the look as it stands on the page, stored or not, and changes nothing. A new part of
// the record has to be filled here, or both the hint and the saved record get its default.
BauchbindeDarstellung EinstellungenDialog::bauchbindeAusFeldern() const
{
    BauchbindeDarstellung darstellung;
    darstellung.xProzent = bauchbindeX->value();
    darstellung.yProzent = bauchbindeY->value();
    darstellung.breiteProzent = bauchbindeBreite->value();
    darstellung.hoeheProzent = bauchbindeHoehe->value();
    darstellung.hgFarbe = bauchbindeHgFarbe;
    darstellung.hgDeckkraft = bauchbindeDeckkraft->value();
    darstellung.textfarbe = bauchbindeTextfarbe;
    // The family is taken only if the operator chose one and an entry is selected. Otherwise the
    // text stays empty, which means no font of its own: a page opened that way and saved untouched
    // does not pin the standard font that the box displays.
    darstellung.schriftart = bauchbindeSchriftGewaehlt && bauchbindeSchrift->currentIndex() >= 0
            ? bauchbindeSchrift->currentFont().family()
            : QString();
    darstellung.schriftgroesse = bauchbindeSchriftgroesse->value();
    return darstellung;
}

// Rebuilds the hint from the current fields. It consists of an optional reason why a fixed size is
// not used as entered, followed by a sentence with the sizes the band will use on this output.
void EinstellungenDialog::bauchbindeGroessenHinweisAktualisieren()
{
    // ausgabeGroesseSetzen can call this before the label has been created.
    if (!bauchbindeGroessenHinweis)
        return;
    // Without an output size there are no pixel sizes to name, so the label is hidden rather than
    // left with old numbers.
    if (bauchbindeAusgabe.isEmpty()) {
        bauchbindeGroessenHinweis->hide();
        return;
    }
    // The sizes the band itself decides on with this look on that output:
    // the operator reads the numbers the projector shows, not the box's.
    const BauchbindeDarstellung darstellung = bauchbindeAusFeldern();
    const BauchbindeOverlay::Groessen groessen =
            BauchbindeOverlay::groessenAufAusgabe(darstellung, QApplication::font(), bauchbindeAusgabe);
    // 0 means automatic, so the tests for fest > 0 below single out a size the operator has set.
    const int fest = darstellung.schriftgroesse;
    // Filled only when the band departs from the fixed size. With 120 px entered and 80 px
    // possible, one line does not fit; with 10 px entered and 24 px used, the entry was too small
    // to read. If both are equal, or the size is automatic, it stays empty.
    QString grund;
    if (fest > 0 && groessen.hoechstens < fest)
        grund = tr("Eine Zeile in %1 px fasst die Binde nicht.").arg(fest);
    else if (fest > 0 && groessen.hoechstens > fest)
        grund = tr("%1 px ist von hinten nicht zu lesen.").arg(fest);
    const QString ausgabe = QStringLiteral("%1 × %2").arg(bauchbindeAusgabe.width()).arg(bauchbindeAusgabe.height());
    // The order of the cases matters. If the largest size is not above the smallest, say 24 and
    // 24, there is no span to describe and one number is enough, whether the size is fixed or
    // automatic. Only after that do the fixed and the automatic size get their own sentence, each
    // naming both limits.
    QString hinweis;
    if (groessen.hoechstens <= groessen.mindestens)
        hinweis = tr("Bei %1 schreibt die Binde in %2 px; was darin nicht hineinpasst, wird mit „…“ gekürzt.")
                          .arg(ausgabe)
                          .arg(groessen.hoechstens);
    else if (fest > 0)
        hinweis = tr("Bei %1 schreibt die Binde in %2 px, wenn der ganze Text hineinpasst, sonst kleiner bis "
                     "%3 px; was auch dann nicht passt, wird mit „…“ gekürzt.")
                          .arg(ausgabe)
                          .arg(groessen.hoechstens)
                          .arg(groessen.mindestens);
    else
        hinweis = tr("Bei %1 schreibt die Binde so groß, wie der ganze Text hineinpasst: höchstens in %2 px, "
                     "mindestens in %3 px; was auch dann nicht passt, wird mit „…“ gekürzt.")
                          .arg(ausgabe)
                          .arg(groessen.hoechstens)
                          .arg(groessen.mindestens);
    bauchbindeGroessenHinweis->setText(grund.isEmpty() ? hinweis : grund + QLatin1Char(' ') + hinweis);
    // Brings the label back after an earlier call without an output size has hidden it.
    bauchbindeGroessenHinweis->setVisible(true);
}

// A cancelled dialog returns an invalid colour, and text and button stay as they are. Otherwise
// the colour is kept in the form #rrggbb, which carries no alpha; how opaque the band is comes
// from the separate percentage field.
void EinstellungenDialog::bauchbindeFarbeWaehlen(QPushButton* knopf, QString* farbtext)
{
    const QColor gewaehlt = QColorDialog::getColor(QColor::fromString(*farbtext), this, tr("Farbe wählen"));
    if (!gewaehlt.isValid())
        return;
    *farbtext = gewaehlt.name();
    farbknopfZeigen(knopf, *farbtext);
}

// Writes the whole record from the fields, changed or not. Unlike spracheSpeichern it returns
// nothing, so the caller learns of a failure only through what gespeichert does with it.
void EinstellungenDialog::bauchbindeSpeichern()
{
    Fehlschlag fehler;
    gespeichert(datenbank->bauchbindeDarstellungSetzen(bauchbindeAusFeldern(), &fehler),
                einstellungsName(Bauchbinde, tr("Darstellung")), fehler);
}
