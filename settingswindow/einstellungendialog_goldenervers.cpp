// The memory-verse look: its own minimum size, font, colours, background and
// the reference line under the verse, independent of the Bible-text look.
// The four colours stay texts as stored, so an untouched colour goes back
// exactly as it was read; only a colour taken from the chooser is rewritten.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "database/goldenerversdarstellung.h"
#include "shell/dateidialoge.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Fills a combo box with translated texts and keeps the stored keyword as item data, so the saved
// value does not depend on the language of the interface.
QComboBox* stichwortAuswahl(QWidget* eltern, const QString& name, const QList<QPair<QString, QString>>& eintraege,
                            const QString& gespeichert)
{
    auto* auswahl = new QComboBox(eltern);
    auswahl->setObjectName(name);
    for (const auto& [stichwort, text] : eintraege)
        auswahl->addItem(text, stichwort);
    // findData gives -1 for an unknown or empty keyword, and max turns that into the first entry.
    // Saving the page then writes the first entry's keyword in its place, so the order of the
    // entries decides the fallback.
    auswahl->setCurrentIndex(std::max(0, auswahl->findData(gespeichert)));
    return auswahl;
}

// The swatch shows the colour text as it is; an empty text leaves it uncoloured.
void farbtextMalen(QLabel* feld, const QString& farbtext)
{
    feld->setStyleSheet(QStringLiteral("background-color:%1;").arg(farbtext));
}

QLabel* farbtextFeld(QWidget* eltern, const QString& name, const QString& farbtext)
{
    auto* feld = new QLabel(eltern);
    feld->setObjectName(name);
    // The label has no text to give it a size, so the swatch gets a fixed one.
    feld->setFixedSize(24, 24);
    feld->setFrameShape(QFrame::Box);
    farbtextMalen(feld, farbtext);
    return feld;
}

} // namespace

// Builds the page from one read of the stored record. What the user changes lives in the member
// widgets and the four colour members, from which goldenerVersDarstellungAusSeite puts a new
// record together.
QWidget* EinstellungenDialog::goldenerVersSeiteBauen()
{
    const GoldenerVersDarstellung gespeichert = datenbank->goldenerVersDarstellung();
    // The colours are copied into members because the record is local to this method, while the
    // chooser buttons and the later saving need the texts for as long as the dialog is open.
    goldenerVersTextfarbe = gespeichert.textfarbe;
    goldenerVersLinienfarbe = gespeichert.linienfarbe;
    goldenerVersHintergrundFarbe = gespeichert.hintergrundFarbe;
    goldenerVersReferenzFarbe = gespeichert.referenzFarbe;

    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    auto* gruppe = new QGroupBox(tr("Goldener Vers – Darstellung"), seite);
    auto* form = new QFormLayout(gruppe);

    form->addRow(hinweisLabel(tr("Eigene Darstellung für die Merkvers-Anzeige, unabhängig vom Bibeltext-Modul. "
                                 "Die tatsächliche Schriftgröße wird automatisch berechnet; der Wert ist die "
                                 "Untergrenze.")));

    goldenerVersMindestgroesse = new QSpinBox(gruppe);
    goldenerVersMindestgroesse->setObjectName(QStringLiteral("goldenerVersMindestgroesse"));
    // Set before the value, so a stored 8 shows as 12 and is saved as 12.
    goldenerVersMindestgroesse->setRange(12, 200);
    goldenerVersMindestgroesse->setSingleStep(1);
    goldenerVersMindestgroesse->setSuffix(QStringLiteral(" px"));
    goldenerVersMindestgroesse->setValue(gespeichert.mindestSchriftgroessePx);
    form->addRow(tr("Mindestschriftgröße:"), goldenerVersMindestgroesse);

    goldenerVersSchrift = new QFontComboBox(gruppe);
    goldenerVersSchrift->setObjectName(QStringLiteral("goldenerVersSchrift"));
    // With no stored font the box keeps its own initial selection, and saving the page writes that
    // family name.
    if (!gespeichert.schriftart.isEmpty())
        goldenerVersSchrift->setCurrentFont(QFont(gespeichert.schriftart));
    form->addRow(tr("Schriftart:"), goldenerVersSchrift);

    // Three colour rows of the same make: swatch, chooser button.
    struct Farbzeile
    {
        // Stem of the object names: the swatch gets it with "Feld" appended, the button with
        // "Knopf".
        QString name;
        QString beschriftung;
        QString titel;
        // Points at the dialog's colour member, not at a copy, so a chosen colour reaches the
        // member that is saved later.
        QString* farbtext;
        // Address of the member that receives the swatch; the loop below creates the label and
        // stores it there.
        QLabel** feld;
    };
    // The order counts: rows 0 and 1 go into the form right after the loop, row 2 further down
    // under the background type. A new entry also needs its own addRow with the right index.
    const QList<Farbzeile> farbzeilen = {
        {QStringLiteral("goldenerVersTextfarbe"), tr("Textfarbe:"), tr("Textfarbe"), &goldenerVersTextfarbe,
         &goldenerVersTextfarbFeld},
        {QStringLiteral("goldenerVersLinienfarbe"), tr("Farbe der Lücken-Linien:"), tr("Linienfarbe"),
         &goldenerVersLinienfarbe, &goldenerVersLinienfarbFeld},
        {QStringLiteral("goldenerVersHintergrundFarbe"), tr("Hintergrundfarbe:"), tr("Hintergrundfarbe"),
         &goldenerVersHintergrundFarbe, &goldenerVersHintergrundFarbFeld},
    };
    QList<QWidget*> farbwidgets;
    for (const Farbzeile& zeile : farbzeilen) {
        *zeile.feld = farbtextFeld(gruppe, zeile.name + QStringLiteral("Feld"), *zeile.farbtext);
        auto* knopf = new QPushButton(tr("Farbe wählen..."), gruppe);
        knopf->setObjectName(zeile.name + QStringLiteral("Knopf"));
        // The lambda gets copies of these three because the list and its entries are gone when
        // this method returns. The pointers stay usable, as they lead to a dialog member and to
        // the label itself.
        QLabel* feld = *zeile.feld;
        QString* farbtext = zeile.farbtext;
        const QString titel = zeile.titel;
        // *farbtext is read at the click, so the chooser starts at the colour as it is then,
        // including an earlier choice that has not been saved yet.
        connect(knopf, &QPushButton::clicked, this,
                [this, feld, farbtext, titel] { goldenerVersFarbeWaehlen(farbtext, feld, titel, *farbtext); });
        farbwidgets << farbZeileMitVorschau(feld, knopf);
    }
    form->addRow(farbzeilen[0].beschriftung, farbwidgets[0]);
    form->addRow(farbzeilen[1].beschriftung, farbwidgets[1]);

    // The button group comes back through the second argument; goldenerVersDarstellungAusSeite
    // reads the chosen alignment from it.
    QWidget* ausrichtung = ausrichtungsAuswahlErstellen(gespeichert.ausrichtung, &goldenerVersAusrichtung);
    ausrichtung->setObjectName(QStringLiteral("goldenerVersAusrichtung"));
    form->addRow(tr("Ausrichtung:"), ausrichtung);

    // The first entry, "keiner", is also what an unknown stored type falls back to.
    goldenerVersHintergrundArt = stichwortAuswahl(gruppe, QStringLiteral("goldenerVersHintergrundArt"),
                                                  {{QStringLiteral("keiner"), tr("Kein eigener Hintergrund (Schwarz)")},
                                                   {QStringLiteral("farbe"), tr("Farbe")},
                                                   {QStringLiteral("bild"), tr("Bild")}},
                                                  gespeichert.hintergrundTyp);
    form->addRow(tr("Hintergrund:"), goldenerVersHintergrundArt);
    // Colour and image stay editable whichever background type is chosen, and both are saved with
    // it, so a later change of type finds them again.
    form->addRow(farbzeilen[2].beschriftung, farbwidgets[2]);

    auto* bildZeile = new QHBoxLayout;
    goldenerVersBildfeld = new QLineEdit(gespeichert.hintergrundBildPfad, gruppe);
    goldenerVersBildfeld->setObjectName(QStringLiteral("goldenerVersBild"));
    auto* durchsuchen = new QPushButton(tr("Durchsuchen..."), gruppe);
    durchsuchen->setObjectName(QStringLiteral("goldenerVersDurchsuchen"));
    bildZeile->addWidget(goldenerVersBildfeld, 1);
    bildZeile->addWidget(durchsuchen);
    form->addRow(tr("Hintergrundbild:"), bildZeile);
    connect(durchsuchen, &QPushButton::clicked, this, [this] {
        // Starts in the folder of the current image: a path ending in bilder/wald.jpg opens
        // bilder. An empty field passes an empty start folder.
        const QString gewaehlt =
                Dateidialoge::dateiOeffnen(this, tr("Hintergrundbild wählen"), Dateidialoge::bild,
                                           tr("Bilder (*.png *.jpg *.jpeg *.bmp *.webp)"),
                                           goldenerVersBildfeld->text().isEmpty()
                                                   ? QString()
                                                   : QFileInfo(goldenerVersBildfeld->text()).absolutePath());
        // An empty result, as after a cancelled dialog, keeps the path already entered.
        if (!gewaehlt.isEmpty())
            goldenerVersBildfeld->setText(gewaehlt);
    });

    form->addRow(hinweisLabel(tr("Die Stellenangabe unter dem Vers bleibt immer sichtbar - wer den Vers kann, soll "
                                 "auch wissen, wo er steht. Ihre Darstellung ist hier getrennt einstellbar.")));

    goldenerVersReferenzGroesse = stichwortAuswahl(gruppe, QStringLiteral("goldenerVersReferenzGroesse"),
                                                   {{QStringLiteral("kleiner"), tr("Kleiner als der Vers (Vorgabe)")},
                                                    {QStringLiteral("gleich"), tr("Genauso groß wie der Vers")},
                                                    {QStringLiteral("groesser"), tr("Größer als der Vers")}},
                                                   gespeichert.referenzGroesse);
    form->addRow(tr("Stellenangabe, Größe:"), goldenerVersReferenzGroesse);

    auto* schriftZeile = new QHBoxLayout;
    goldenerVersReferenzSchriftWieVers = new QCheckBox(tr("Wie der Vers"), gruppe);
    goldenerVersReferenzSchriftWieVers->setObjectName(QStringLiteral("goldenerVersReferenzSchriftWieVers"));
    // There is no stored flag for "Wie der Vers"; an empty font name means it. Saving writes the
    // empty name again while the box is ticked.
    goldenerVersReferenzSchriftWieVers->setChecked(gespeichert.referenzSchriftart.isEmpty());
    goldenerVersReferenzSchrift = new QFontComboBox(gruppe);
    goldenerVersReferenzSchrift->setObjectName(QStringLiteral("goldenerVersReferenzSchrift"));
    if (!gespeichert.referenzSchriftart.isEmpty())
        goldenerVersReferenzSchrift->setCurrentFont(QFont(gespeichert.referenzSchriftart));
    // Set by hand because the connection below reacts to later toggles, not to the state just set.
    goldenerVersReferenzSchrift->setEnabled(!gespeichert.referenzSchriftart.isEmpty());
    schriftZeile->addWidget(goldenerVersReferenzSchriftWieVers);
    schriftZeile->addWidget(goldenerVersReferenzSchrift, 1);
    form->addRow(tr("Stellenangabe, Schriftart:"), schriftZeile);
    // toggled passes its state to setDisabled, so ticking the box locks the font list and clearing
    // it opens the list.
    connect(goldenerVersReferenzSchriftWieVers, &QCheckBox::toggled, goldenerVersReferenzSchrift,
            &QWidget::setDisabled);

    auto* farbZeile = new QHBoxLayout;
    goldenerVersReferenzFarbeWieVers = new QCheckBox(tr("Wie der Vers"), gruppe);
    goldenerVersReferenzFarbeWieVers->setObjectName(QStringLiteral("goldenerVersReferenzFarbeWieVers"));
    // The same rule as for the font: an empty colour text means the line takes the colour of the
    // verse.
    goldenerVersReferenzFarbeWieVers->setChecked(gespeichert.referenzFarbe.isEmpty());
    goldenerVersReferenzFarbFeld = farbtextFeld(gruppe, QStringLiteral("goldenerVersReferenzFarbeFeld"),
                                                goldenerVersReferenzFarbe);
    auto* referenzFarbknopf = new QPushButton(tr("Farbe wählen..."), gruppe);
    referenzFarbknopf->setObjectName(QStringLiteral("goldenerVersReferenzFarbeKnopf"));
    // The initial state is again set directly, before the toggle is connected.
    referenzFarbknopf->setEnabled(!gespeichert.referenzFarbe.isEmpty());
    farbZeile->addWidget(goldenerVersReferenzFarbeWieVers);
    farbZeile->addWidget(goldenerVersReferenzFarbFeld);
    farbZeile->addWidget(referenzFarbknopf);
    farbZeile->addStretch(1);
    form->addRow(tr("Stellenangabe, Farbe:"), farbZeile);
    // Ticking the box locks the button but leaves goldenerVersReferenzFarbe alone, so clearing it
    // again brings the former colour back. If the box is cleared and no colour is chosen, the text
    // stays empty and the page opens ticked next time.
    connect(goldenerVersReferenzFarbeWieVers, &QCheckBox::toggled, referenzFarbknopf, &QWidget::setDisabled);
    // Without a colour of its own the line follows the verse, so the chooser
    // starts at the verse colour as it is now.
    connect(referenzFarbknopf, &QPushButton::clicked, this, [this] {
        goldenerVersFarbeWaehlen(&goldenerVersReferenzFarbe, goldenerVersReferenzFarbFeld, tr("Farbe der Stellenangabe"),
                                 goldenerVersReferenzFarbe.isEmpty() ? goldenerVersTextfarbe
                                                                     : goldenerVersReferenzFarbe);
    });

    goldenerVersReferenzKursiv = new QCheckBox(tr("Kursiv"), gruppe);
    goldenerVersReferenzKursiv->setObjectName(QStringLiteral("goldenerVersReferenzKursiv"));
    goldenerVersReferenzKursiv->setToolTip(tr("Bis zum 26.08.2026 war die Stellenangabe hier immer kursiv – als einzige "
                                              "der drei Zusatzzeilen. Jetzt ist es eine Einstellung."));
    goldenerVersReferenzKursiv->setChecked(gespeichert.referenzKursiv);
    form->addRow(goldenerVersReferenzKursiv);

    layout->addWidget(gruppe);
    layout->addStretch(1);
    return seite;
}

// Shared by all four colour buttons of this page. It changes the text and the swatch together, and
// only when the user confirms a colour; nothing reaches the database here.
void EinstellungenDialog::goldenerVersFarbeWaehlen(QString* farbtext, QLabel* feld, const QString& titel,
                                                   const QString& start)
{
    // start may refer to the same string as *farbtext, so it has to be read before the new colour
    // is written.
    const QColor gewaehlt = QColorDialog::getColor(QColor::fromString(start), this, titel);
    // A cancelled dialog gives an invalid colour. Returning here keeps the stored spelling
    // untouched.
    if (!gewaehlt.isValid())
        return;
    *farbtext = gewaehlt.name(QColor::HexRgb);
    // The text now has the form #rrggbb, for example #ff0000 for pure red, whatever spelling was
    // stored before.
    farbtextMalen(feld, *farbtext);
}

// Collects the page into a fresh record without writing it. The page has to be built first, as the
// widgets are used without a check.
GoldenerVersDarstellung EinstellungenDialog::goldenerVersDarstellungAusSeite() const
{
    GoldenerVersDarstellung darstellung;
    darstellung.mindestSchriftgroessePx = goldenerVersMindestgroesse->value();
    darstellung.schriftart = goldenerVersSchrift->currentFont().family();
    // The colours come from the members, not from the swatches, which only display them.
    darstellung.textfarbe = goldenerVersTextfarbe;
    darstellung.linienfarbe = goldenerVersLinienfarbe;
    darstellung.ausrichtung = ausrichtungsWertAusGruppe(goldenerVersAusrichtung);
    darstellung.hintergrundTyp = goldenerVersHintergrundArt->currentData().toString();
    darstellung.hintergrundFarbe = goldenerVersHintergrundFarbe;
    // Blanks around a typed path are dropped, so a field of blanks alone is stored as an empty
    // path.
    darstellung.hintergrundBildPfad = goldenerVersBildfeld->text().trimmed();
    darstellung.referenzGroesse = goldenerVersReferenzGroesse->currentData().toString();
    darstellung.referenzKursiv = goldenerVersReferenzKursiv->isChecked();
    // A reference line that follows the verse stores no font or colour of its own.
    darstellung.referenzSchriftart = goldenerVersReferenzSchriftWieVers->isChecked()
            ? QString()
            : goldenerVersReferenzSchrift->currentFont().family();
    // The tick decides, not the text: a colour chosen earlier is left out of the record while the
    // line follows the verse, though the member still holds it.
    darstellung.referenzFarbe = goldenerVersReferenzFarbeWieVers->isChecked() ? QString() : goldenerVersReferenzFarbe;
    return darstellung;
}
