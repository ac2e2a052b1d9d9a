// The Bible-text look: verse text and own background, the reference line
// above the verses, and how the Bible module pages through chapters.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds the Bible-text page with its tabs and handles its colour, image and background choices.
// The stored values are read from the database while the page is built, and the widgets and chosen
// colours are kept in members of the window. The colour handlers change only such a member and
// repaint its swatch; nothing in this code writes to the database. Two tick boxes let the
// reference line follow the verse, and each locks the control that would otherwise set an own
// value.
QWidget* EinstellungenDialog::bibeltextSeiteBauen()
{
    auto* seite = new QWidget;
    QTabWidget* reiter = reiterSeiteBauen(seite, QStringLiteral("bibeltextSeitenReiter"));

    auto* darstellung = new QGroupBox(tr("Bibeltext-Darstellung"), seite);
    QFormLayout* form = gruppenForm(darstellung);
    form->addRow(hinweisLabel(tr("Die tatsächliche Schriftgröße wird bei jeder Anzeige automatisch so berechnet, "
                                 "dass der Vers 80-90% des Bildschirms ausfüllt. Der folgende Wert ist nur die "
                                 "Untergrenze, unter die dabei nie gegangen wird - auch nicht bei sehr vielen "
                                 "ausgewählten Versen auf einmal.")));
    // Read once and passed to the size, font and background builders, so that these parts of the
    // page start from the same reading of the settings.
    const TextfolienDarstellung d = textfolienDarstellungLesen(*datenbank, Textfolienart::Bibeltext);
    textfolieGroesseBauen(Textfolienart::Bibeltext, form, d);
    textfolieSchriftBauen(Textfolienart::Bibeltext, form, d);
    bibeltextSchatten = kasten(darstellung, QStringLiteral("bibeltextSchatten"),
                               tr("Text mit Schatten hinterlegen (für bessere Lesbarkeit)"),
                               datenbank->einstellungBibeltextTextschatten());
    form->addRow(bibeltextSchatten);

    QGroupBox* hintergrund = textfolieHintergrundBauen(
            Textfolienart::Bibeltext, seite, tr("Bibeltext-Hintergrund"),
            tr("Eigener Hintergrund nur für die Bibelvers-Anzeige, unabhängig vom Standard-Hintergrund oben."), d);
    reiter->addTab(reiterMitGruppen(reiter, {darstellung, hintergrund}), tr("Verstext und Hintergrund"));

    auto* referenz = new QGroupBox(tr("Referenzzeile des Bibeltextes"), seite);
    QFormLayout* referenzForm = gruppenForm(referenz);
    referenzForm->addRow(hinweisLabel(tr("Die Zeile über dem Vers, die die Stelle nennt. Ihre Größe ist bewusst "
                                         "relativ zum Verstext angegeben: Die Schriftgröße des Verses wird bei jeder "
                                         "Anzeige neu berechnet, eine feste Pixelzahl würde hier mal zu klein und mal "
                                         "zu groß wirken.")));
    referenzKuerzel = kasten(referenz, QStringLiteral("referenzKuerzel"),
                             tr("Übersetzungskürzel anzeigen („LUT, Sprüche 7,1-3“ statt „Sprüche 7,1-3“)"),
                             datenbank->einstellungBibeltextReferenzKuerzelZeigen());
    referenzKuerzel->setToolTip(tr("Bei der Parallelanzeige mehrerer Übersetzungen ist das Kürzel das Einzige, was "
                                   "die Blöcke auseinanderhält - dort besser eingeschaltet lassen."));
    referenzForm->addRow(referenzKuerzel);

    referenzGroesse = new QComboBox(referenz);
    referenzGroesse->setObjectName(QStringLiteral("referenzGroesse"));
    referenzGroesse->addItem(tr("Kleiner als der Verstext (Vorgabe)"), QStringLiteral("kleiner"));
    referenzGroesse->addItem(tr("Genauso groß wie der Verstext"), QStringLiteral("gleich"));
    referenzGroesse->addItem(tr("Größer als der Verstext"), QStringLiteral("groesser"));
    // findData gives -1 for a stored value that is not in the list, and -1 would leave the box
    // without a selection. The lower bound turns it into 0, the entry "kleiner"; a stored
    // "groesser" is found at 2 and stays 2.
    referenzGroesse->setCurrentIndex(std::max(0, referenzGroesse->findData(datenbank->einstellungBibeltextReferenzGroesse())));
    referenzForm->addRow(tr("Schriftgröße:"), referenzGroesse);

    // An empty family name stands for "as the verse text". The tick box is therefore derived from
    // the text itself, not from a setting of its own.
    const QString referenzFamilie = datenbank->einstellungBibeltextReferenzSchriftart();
    auto* schriftZeile = new QHBoxLayout;
    referenzSchriftWieVers = kasten(referenz, QStringLiteral("referenzSchriftWieVers"), tr("Wie der Verstext"),
                                    referenzFamilie.isEmpty());
    referenzSchrift = schriftAuswahlErstellen(referenz, QStringLiteral("referenzSchrift"), referenzFamilie);
    schriftZeile->addWidget(referenzSchriftWieVers);
    // The stretch of 1 gives the font list the width that the tick box leaves over.
    schriftZeile->addWidget(referenzSchrift, 1);
    referenzForm->addRow(tr("Schriftart:"), schriftZeile);

    // Without an own colour the swatch starts at the verse colour as loaded.
    const QString referenzFarbtext = datenbank->einstellungBibeltextReferenzFarbe();
    // The fallback is a copy of the verse colour at this moment. Choosing another verse colour
    // later repaints only the verse swatch, while this one keeps its value until
    // onReferenzFarbeWaehlen changes it.
    referenzFarbe = farbeLesen(referenzFarbtext, bibeltext.farbe);
    auto* farbZeile = new QHBoxLayout;
    // Only an empty setting ticks the box. A text that is present but cannot be read as a colour
    // leaves it unticked, with the swatch showing the fallback colour.
    referenzFarbeWieVers = kasten(referenz, QStringLiteral("referenzFarbeWieVers"), tr("Wie der Verstext"),
                                  referenzFarbtext.isEmpty());
    referenzFarbfeld = new QLabel(referenz);
    referenzFarbfeld->setObjectName(QStringLiteral("referenzFarbeFeld"));
    // Painted here already, because the swatch has neither size nor colour until farbfeldMalen has
    // run on it.
    farbfeldMalen(referenzFarbfeld, referenzFarbe);
    referenzFarbknopf = new QPushButton(tr("Farbe wählen..."), referenz);
    referenzFarbknopf->setObjectName(QStringLiteral("referenzFarbeKnopf"));
    farbZeile->addWidget(referenzFarbeWieVers);
    farbZeile->addWidget(referenzFarbfeld);
    farbZeile->addWidget(referenzFarbknopf);
    farbZeile->addStretch(1);
    referenzForm->addRow(tr("Farbe:"), farbZeile);
    referenzKursiv = kasten(referenz, QStringLiteral("referenzKursiv"), tr("Kursiv"),
                            datenbank->einstellungBibeltextReferenzKursiv());
    referenzForm->addRow(QString(), referenzKursiv);
    reiter->addTab(reiterMitGruppen(reiter, {referenz}), tr("Referenzzeile"));

    auto* bedienung = new QGroupBox(tr("Bedienung im Bibel-Modul"), seite);
    auto* bedienungLayout = new QVBoxLayout(bedienung);
    bibelKapitelstreifen = kasten(bedienung, QStringLiteral("bibelKapitelstreifen"),
                                  tr("Verse als durchgehenden Streifen über alle Kapitel eines Buchs zeigen"),
                                  datenbank->einstellungBibelKapitelstreifen());
    bedienungLayout->addWidget(bibelKapitelstreifen);
    bedienungLayout->addWidget(hinweisLabel(
            tr("An: Die Versliste endet nicht am Kapitelende – sie läuft ins nächste Kapitel weiter, eine "
               "Überschrift markiert jede Kapitelgrenze, eine Auswahl darf über die Grenze reichen (z. B. "
               "„Johannes 3,16-4,2“), und auch die Blättertasten gehen über Kapitelgrenzen hinweg; Anfang und Ende "
               "des Buchs sind die Grenzen. Aus: Es wird ein Kapitel nach dem anderen gezeigt.")));
    reiter->addTab(reiterMitGruppen(reiter, {bedienung}), tr("Bedienung"));

    connect(referenzFarbknopf, &QPushButton::clicked, this, &EinstellungenDialog::onReferenzFarbeWaehlen);
    // The checked state is passed straight on as the disabled state: ticking "as the verse text"
    // locks the own font, unticking frees it. The colour button below works the same way.
    connect(referenzSchriftWieVers, &QCheckBox::toggled, referenzSchrift, &QWidget::setDisabled);
    connect(referenzFarbeWieVers, &QCheckBox::toggled, referenzFarbknopf, &QWidget::setDisabled);
    // toggled fires only on a change, and the boxes got their state before the connections were
    // made. Without these two calls a box that starts ticked would leave its control usable until
    // the first click.
    referenzSchrift->setDisabled(referenzSchriftWieVers->isChecked());
    referenzFarbknopf->setDisabled(referenzFarbeWieVers->isChecked());
    return seite;
}

// Has to run after each change of bibeltext.farbe, since the swatch holds a painted copy of the
// colour and does not follow the member.
void EinstellungenDialog::farbVorschauAktualisieren()
{
    farbfeldMalen(bibeltext.farbfeld, bibeltext.farbe);
}

void EinstellungenDialog::onFarbeWaehlen()
{
    // The colour is handed over by pointer and changed in place. The swatch is repainted only when
    // farbeWaehlen reports true.
    if (farbeWaehlen(&bibeltext.farbe, tr("Textfarbe wählen")))
        farbVorschauAktualisieren();
}

void EinstellungenDialog::hintergrundFarbVorschauAktualisieren()
{
    farbfeldMalen(bibeltextHintergrund.farbfeld, bibeltextHintergrund.farbe);
}

void EinstellungenDialog::onHintergrundFarbeWaehlen()
{
    if (farbeWaehlen(&bibeltextHintergrund.farbe, tr("Hintergrundfarbe wählen")))
        hintergrundFarbVorschauAktualisieren();
}

// The index from the signal is not needed, because the rule is applied to the whole background
// structure and not to a single entry.
void EinstellungenDialog::onHintergrundTypGewechselt(int)
{
    hintergrundUnterelementeAktualisieren();
}

void EinstellungenDialog::hintergrundUnterelementeAktualisieren()
{
    // Kept apart from the slot so that the rule can also be applied without a change of the type,
    // for instance after values have been set by code.
    hintergrundRegelAnwenden(bibeltextHintergrund);
}

void EinstellungenDialog::onBibeltextHintergrundBildDurchsuchen()
{
    // Path member and display field are passed together, so that the chosen image and the text on
    // the page can be kept in step.
    bildWaehlen(&bibeltextHintergrund.bildpfad, bibeltextHintergrund.bildfeld, tr("Bibeltext-Hintergrundbild wählen"),
                BILD_DATEIFILTER);
}

// Works on referenzFarbe alone and leaves the tick box "as the verse text" as it is. The button
// that leads here is locked while that box is ticked.
void EinstellungenDialog::onReferenzFarbeWaehlen()
{
    if (farbeWaehlen(&referenzFarbe, tr("Farbe der Referenzzeile wählen")))
        farbfeldMalen(referenzFarbfeld, referenzFarbe);
}
