// The song-text and announcement looks, and the rows that every module page
// builds the same way: minimum size, font, colour row and own background.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"

#include <QApplication>
#include <QColorDialog>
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

// Gives the page its layout and an empty tab widget, which the caller fills. The page must not
// have a layout yet, because a widget takes only one. Without margins the tabs reach the page's
// edge.
QTabWidget* EinstellungenDialog::reiterSeiteBauen(QWidget* seite, const QString& name)
{
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* reiter = new QTabWidget(seite);
    reiter->setObjectName(name);
    layout->addWidget(reiter);
    layout->addStretch();
    return reiter;
}

// Stacks the groups in list order and pushes them to the top with the stretch. Adding a group to
// the layout makes the new page its parent, so the page also deletes it. An empty list gives an
// empty page.
QWidget* EinstellungenDialog::reiterMitGruppen(QWidget* eltern, const QList<QGroupBox*>& gruppen)
{
    auto* seite = new QWidget(eltern);
    auto* layout = new QVBoxLayout(seite);
    for (QGroupBox* gruppe : gruppen)
        layout->addWidget(gruppe);
    layout->addStretch(1);
    return seite;
}

// The state is set before the caller gets the box, so a connection made afterwards never sees it.
// Callers with dependent controls must set the first state of those themselves, as the tile rows
// do.
QCheckBox* EinstellungenDialog::kasten(QWidget* eltern, const QString& name, const QString& text, bool an)
{
    auto* k = new QCheckBox(text, eltern);
    k->setObjectName(name);
    k->setChecked(an);
    return k;
}

// Nests the form in the group's own layout. From then on form->parentWidget() returns the group,
// which textfolieGroesseBauen and textfolieSchriftBauen use as the parent of their controls. The
// group must not have a layout yet.
QFormLayout* EinstellungenDialog::gruppenForm(QGroupBox* gruppe)
{
    auto* gruppeLayout = new QVBoxLayout(gruppe);
    auto* form = new QFormLayout;
    gruppeLayout->addLayout(form);
    return form;
}

QSpinBox* EinstellungenDialog::mindestgroesseFeld(QWidget* eltern, const QString& name, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(name);
    // The range has to come before the value: a fresh spin box ends at 99 and would cut a stored
    // 150 down to that. A value outside the range is pulled to its edge, so a stored 4 shows as 8.
    feld->setRange(8, 200);
    feld->setSingleStep(1);
    feld->setSuffix(QStringLiteral(" px"));
    feld->setValue(wert);
    return feld;
}

// An empty family selects the application's font, and the choice then looks like any other. Unlike
// the tile rows there is no switch here that would keep "not set" apart from a chosen font.
QFontComboBox* EinstellungenDialog::schriftAuswahlErstellen(QWidget* eltern, const QString& name,
                                                            const QString& familie)
{
    auto* auswahl = new QFontComboBox(eltern);
    auswahl->setObjectName(name);
    auswahl->setCurrentFont(QFont(familie.isEmpty() ? QApplication::font().family() : familie));
    return auswahl;
}

// Creates swatch and button and returns them through the double pointers, with names such as
// "liedtextFarbeFeld" and "liedtextFarbeKnopf". The swatch is still unpainted and the button
// unconnected; the caller does both once the pointers are filled.
QHBoxLayout* EinstellungenDialog::farbZeileBauen(QWidget* eltern, const QString& name, QLabel** feld,
                                                 QPushButton** knopf)
{
    auto* zeile = new QHBoxLayout;
    *feld = new QLabel(eltern);
    (*feld)->setObjectName(name + QStringLiteral("Feld"));
    *knopf = new QPushButton(tr("Farbe wählen..."), eltern);
    (*knopf)->setObjectName(name + QStringLiteral("Knopf"));
    zeile->addWidget(*feld);
    zeile->addWidget(*knopf);
    zeile->addStretch(1);
    return zeile;
}

// Maps a kind of text slide to its name prefix, its members and its handlers, which lets the
// shared builders below work for every kind without branching. The result holds pointers into this
// dialog and is only of use while the dialog exists.
EinstellungenDialog::Textfolienseite EinstellungenDialog::textfolienseite(Textfolienart art)
{
    using D = EinstellungenDialog;
    // There is no default branch, so a compiler that warns about missing enum values can point
    // here when a kind is added.
    switch (art) {
    case Textfolienart::Bibeltext:
        return {QStringLiteral("bibeltext"), &bibeltext, &bibeltextHintergrund, &D::onFarbeWaehlen,
                &D::onHintergrundFarbeWaehlen, &D::onHintergrundTypGewechselt,
                &D::onBibeltextHintergrundBildDurchsuchen, &D::hintergrundUnterelementeAktualisieren};
    case Textfolienart::Liedtext:
        // The values are matched by position. Several handlers have the same signature, so two
        // swapped entries would compile and only show up as a button that opens the wrong choice.
        return {QStringLiteral("liedtext"), &liedtext, &liedtextHintergrund, &D::onLiedtextFarbeWaehlen,
                &D::onLiedtextHintergrundFarbeWaehlen, &D::onLiedtextHintergrundTypGewechselt,
                &D::onLiedtextHintergrundBildDurchsuchen, &D::liedtextHintergrundUnterelementeAktualisieren};
    case Textfolienart::Vermeldung:
        return {QStringLiteral("vermeldung"), &vermeldung, &vermeldungHintergrund, &D::onVermeldungFarbeWaehlen,
                &D::onVermeldungHintergrundFarbeWaehlen, &D::onVermeldungHintergrundTypGewechselt,
                &D::onVermeldungHintergrundBildDurchsuchen, &D::vermeldungHintergrundUnterelementeAktualisieren};
    case Textfolienart::Kalender:
        // Leaves the switch for the return below, which gives the function a result on every path.
        break;
    }
    return {QStringLiteral("kalender"), &kalender, &kalenderHintergrund, &D::onKalenderFarbeWaehlen,
            &D::onKalenderHintergrundFarbeWaehlen, &D::onKalenderHintergrundTypGewechselt,
            &D::onKalenderHintergrundBildDurchsuchen, &D::kalenderHintergrundUnterelementeAktualisieren};
}

// Adds only the minimum size row. It is kept apart from textfolieSchriftBauen so that a page can
// put rows of its own in between, as the announcements do with their maximum size.
void EinstellungenDialog::textfolieGroesseBauen(Textfolienart art, QFormLayout* form, const TextfolienDarstellung& d)
{
    const Textfolienseite s = textfolienseite(art);
    // The pointer goes through the table into the dialog's own member, so the control can be found
    // there after the local copy of the table entry is gone.
    s.text->mindestgroesse = mindestgroesseFeld(form->parentWidget(), s.name + QStringLiteral("Mindestgroesse"),
                                                d.mindestPx);
    form->addRow(tr("Mindestschriftgröße:"), s.text->mindestgroesse);
}

// Adds font, text colour and alignment to a form that already belongs to a widget. The created
// controls and the current colour are left in the TextZeilen of the kind, where its handlers look
// for them.
void EinstellungenDialog::textfolieSchriftBauen(Textfolienart art, QFormLayout* form, const TextfolienDarstellung& d)
{
    const Textfolienseite s = textfolienseite(art);
    TextZeilen& zeilen = *s.text;
    QWidget* eltern = form->parentWidget();
    zeilen.schrift = schriftAuswahlErstellen(eltern, s.name + QStringLiteral("Schrift"), d.schriftart);
    form->addRow(tr("Schriftart:"), zeilen.schrift);
    zeilen.farbe = farbeLesen(d.textfarbe, Qt::white);
    form->addRow(tr("Textfarbe:"), farbZeileBauen(eltern, s.name + QStringLiteral("Farbe"), &zeilen.farbfeld,
                                                  &zeilen.farbknopf));
    // Needs both earlier steps: the colour read from the settings and the swatch that
    // farbZeileBauen has just created.
    farbfeldMalen(zeilen.farbfeld, zeilen.farbe);
    form->addRow(tr("Ausrichtung:"), ausrichtungsAuswahlErstellen(d.ausrichtung, &zeilen.ausrichtung));
    // The handler comes from the table, so the click reaches the method of this kind, for example
    // onLiedtextFarbeWaehlen, which changes liedtext.farbe and repaints its swatch.
    connect(zeilen.farbknopf, &QPushButton::clicked, this, s.farbeWaehlen);
}

// Builds the background group for one kind: type, colour and picture. Controls and values go into
// the HintergrundZeilen of the kind. All names share a prefix, for example "liedtextHintergrund"
// with "Art", "Bild" or "Durchsuchen" added.
QGroupBox* EinstellungenDialog::textfolieHintergrundBauen(Textfolienart art, QWidget* eltern, const QString& titel,
                                                          const QString& hinweis, const TextfolienDarstellung& d)
{
    const Textfolienseite s = textfolienseite(art);
    HintergrundZeilen& zeilen = *s.hintergrund;
    const QString name = s.name + QStringLiteral("Hintergrund");
    auto* gruppe = new QGroupBox(titel, eltern);
    QFormLayout* form = gruppenForm(gruppe);
    form->addRow(hinweisLabel(hinweis));

    zeilen.art = new QComboBox(gruppe);
    zeilen.art->setObjectName(name + QStringLiteral("Art"));
    // The keywords kept as item data are the ones hintergrundRegelAnwenden compares with. The
    // texts are free to change, the keywords only together with that method.
    zeilen.art->addItem(tr("Kein eigener Hintergrund (Standard-Hintergrund/Schwarz)"), QStringLiteral("keiner"));
    zeilen.art->addItem(tr("Einfarbig"), QStringLiteral("farbe"));
    zeilen.art->addItem(tr("Bild"), QStringLiteral("bild"));
    zeilen.art->setCurrentIndex(zeilen.art->findData(d.hintergrundTyp));
    form->addRow(tr("Art:"), zeilen.art);

    zeilen.farbe = farbeLesen(d.hintergrundFarbe, Qt::black);
    form->addRow(tr("Farbe:"), farbZeileBauen(gruppe, name + QStringLiteral("Farbe"), &zeilen.farbfeld,
                                              &zeilen.farbknopf));
    farbfeldMalen(zeilen.farbfeld, zeilen.farbe);

    // The path is held twice, as a value and in the field. The field is read-only so that typing
    // cannot make the two differ; the browse handlers pass both on together.
    zeilen.bildpfad = d.hintergrundBildPfad;
    auto* bildZeile = new QHBoxLayout;
    zeilen.bildfeld = new QLineEdit(d.hintergrundBildPfad, gruppe);
    zeilen.bildfeld->setObjectName(name + QStringLiteral("Bild"));
    zeilen.bildfeld->setReadOnly(true);
    zeilen.bildfeld->setPlaceholderText(tr("(kein Bild ausgewählt)"));
    zeilen.durchsuchen = new QPushButton(tr("Durchsuchen..."), gruppe);
    zeilen.durchsuchen->setObjectName(name + QStringLiteral("Durchsuchen"));
    bildZeile->addWidget(zeilen.bildfeld, 1);
    bildZeile->addWidget(zeilen.durchsuchen);
    form->addRow(tr("Bild:"), bildZeile);

    connect(zeilen.farbknopf, &QPushButton::clicked, this, s.hintergrundFarbeWaehlen);
    // Connected only after the stored type was selected, so the handler has not run yet. The rule
    // is therefore called once directly at the end, when all the controls it touches exist.
    connect(zeilen.art, &QComboBox::currentIndexChanged, this, s.hintergrundTypGewechselt);
    connect(zeilen.durchsuchen, &QPushButton::clicked, this, s.hintergrundBildDurchsuchen);
    (this->*s.hintergrundRegel)();
    return gruppe;
}

// Only what the kind uses can be edited; the swatch and the file choice stay
// usable, so a picture can be chosen before its kind.
void EinstellungenDialog::hintergrundRegelAnwenden(const HintergrundZeilen& zeilen)
{
    // Decides by keyword: "farbe" enables the colour button only, "bild" the path field only, and
    // "keiner" neither of them. The values behind disabled controls are kept, so switching the
    // type back and forth loses nothing.
    const QString art = zeilen.art->currentData().toString();
    zeilen.farbknopf->setEnabled(art == QLatin1String("farbe"));
    zeilen.bildfeld->setEnabled(art == QLatin1String("bild"));
}

// Opens the colour dialog at the current colour and replaces it only on confirmation. The result
// tells the caller whether a swatch needs repainting, since this method knows only the colour and
// not where it is shown.
bool EinstellungenDialog::farbeWaehlen(QColor* farbe, const QString& titel)
{
    const QColor gewaehlt = QColorDialog::getColor(*farbe, this, titel);
    // Cancelling yields an invalid colour. It must not reach the kept value, which would otherwise
    // be lost.
    if (!gewaehlt.isValid())
        return false;
    *farbe = gewaehlt;
    return true;
}

// --- Song text -----------------------------------------------------------

QWidget* EinstellungenDialog::liedtextSeiteBauen()
{
    // The page is created without a parent, so the caller has to take it over. The groups below
    // get the page as their parent and go with it.
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);

    auto* darstellung = new QGroupBox(tr("Liedtext-Darstellung (Liederbuch-Modul)"), seite);
    QFormLayout* form = gruppenForm(darstellung);
    form->addRow(hinweisLabel(tr("Eigene Schrifteinstellungen für die Liedtext-Anzeige, unabhängig von der "
                                 "Bibeltext-Darstellung oben. Die tatsächliche Schriftgröße wird automatisch "
                                 "berechnet, der folgende Wert ist nur die Untergrenze.")));
    // Read once and used for size, font and background, so all parts of the page start from the
    // same state. The database must be available by now, as the pointer is used unchecked.
    const TextfolienDarstellung d = textfolienDarstellungLesen(*datenbank, Textfolienart::Liedtext);
    textfolieGroesseBauen(Textfolienart::Liedtext, form, d);
    textfolieSchriftBauen(Textfolienart::Liedtext, form, d);
    liedtextUrheberzeile = new QCheckBox(tr("Urheberzeile auf der letzten Folie anzeigen"), darstellung);
    liedtextUrheberzeile->setObjectName(QStringLiteral("liedtextUrheberzeile"));
    liedtextUrheberzeile->setToolTip(tr("Zeigt die Urheberrechtsangabe eines Liedes klein am unteren Rand seiner "
                                        "letzten Folie. Lieder ohne Angabe bleiben unverändert. Die Angabe wird im "
                                        "Liedtext-Editor eingetragen."));
    // This setting has its own call on the database and is not part of the shared slide settings,
    // which is why the row is built here and not in the shared builders.
    liedtextUrheberzeile->setChecked(datenbank->einstellungLiedtextUrheberzeileAnzeigen());
    form->addRow(tr("Urheberrecht:"), liedtextUrheberzeile);
    layout->addWidget(darstellung);

    layout->addWidget(textfolieHintergrundBauen(
            Textfolienart::Liedtext, seite, tr("Liedtext-Hintergrund"),
            tr("Eigener Hintergrund nur für die Liedtext-Anzeige, unabhängig vom Standard-Hintergrund und vom "
               "Bibeltext-Hintergrund oben."),
            d));
    layout->addStretch(1);
    return seite;
}

void EinstellungenDialog::liedtextFarbVorschauAktualisieren()
{
    farbfeldMalen(liedtext.farbfeld, liedtext.farbe);
}

// Repaints only after a confirmed choice. The new colour stays in liedtext.farbe; nothing is
// stored in the database here.
void EinstellungenDialog::onLiedtextFarbeWaehlen()
{
    if (farbeWaehlen(&liedtext.farbe, tr("Textfarbe wählen")))
        liedtextFarbVorschauAktualisieren();
}

void EinstellungenDialog::liedtextHintergrundFarbVorschauAktualisieren()
{
    farbfeldMalen(liedtextHintergrund.farbfeld, liedtextHintergrund.farbe);
}

void EinstellungenDialog::onLiedtextHintergrundFarbeWaehlen()
{
    if (farbeWaehlen(&liedtextHintergrund.farbe, tr("Hintergrundfarbe wählen")))
        liedtextHintergrundFarbVorschauAktualisieren();
}

// The index from the signal is not needed, because the rule reads the keyword from the combo box
// itself. The parameter is there to match the signature shared by the type handlers.
void EinstellungenDialog::onLiedtextHintergrundTypGewechselt(int)
{
    liedtextHintergrundUnterelementeAktualisieren();
}

// Stands in the table as the rule of this kind. textfolieHintergrundBauen calls it once for the
// first state, and the type handler above calls it after each change, so both take the same path.
void EinstellungenDialog::liedtextHintergrundUnterelementeAktualisieren()
{
    hintergrundRegelAnwenden(liedtextHintergrund);
}

// Passes the kept path and the field that shows it, so that one choice can update the two
// together. The button is not tied to the type, and a picture can be picked while another type is
// selected.
void EinstellungenDialog::onLiedtextHintergrundBildDurchsuchen()
{
    bildWaehlen(&liedtextHintergrund.bildpfad, liedtextHintergrund.bildfeld, tr("Liedtext-Hintergrundbild wählen"),
                BILD_DATEIFILTER);
}

// --- Announcements -------------------------------------------------------

QWidget* EinstellungenDialog::vermeldungSeiteBauen()
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);

    auto* darstellung = new QGroupBox(tr("Vermeldungs-Darstellung"), seite);
    QFormLayout* form = gruppenForm(darstellung);
    form->addRow(hinweisLabel(tr("Eigene Schrifteinstellungen für die Vermeldungs-Anzeige, unabhängig von "
                                 "Bibeltext/Liedtext. Die tatsächliche Schriftgröße wird automatisch berechnet: so "
                                 "groß, wie der Text ins Bild passt – nie kleiner als die Mindest- und nie größer als "
                                 "die Höchstschriftgröße.")));
    // Placed above the rows it speaks of, so the reader meets it before the values that a chosen
    // output design leaves without effect.
    designsetHinweisHinzufuegen(form, QStringLiteral("vermeldungDesignsetHinweis"),
                                tr("Das Ausgabe-Design „%1“ ist gewählt: Es zeichnet die Vermeldungen in seinem "
                                   "eigenen Aussehen. Mindest- und Höchstschriftgröße, Schriftart, Textfarbe, "
                                   "Ausrichtung und Hintergrund dieser Seite wirken dann nicht."));
    const TextfolienDarstellung d = textfolienDarstellungLesen(*datenbank, Textfolienart::Vermeldung);
    textfolieGroesseBauen(Textfolienart::Vermeldung, form, d);
    // The two bounds are left as set: a maximum below the minimum is the
    // output's matter, and the tool tip tells the rule.
    vermeldungHoechstgroesse = new QSpinBox(darstellung);
    vermeldungHoechstgroesse->setObjectName(QStringLiteral("vermeldungHoechstSchriftgroesse"));
    // Range first, then value, as with the minimum: the spin box's own limit of 99 would otherwise
    // cut larger stored numbers. The lowest value, 0, is reserved for "no limit".
    vermeldungHoechstgroesse->setRange(0, 400);
    vermeldungHoechstgroesse->setSingleStep(4);
    vermeldungHoechstgroesse->setSuffix(QStringLiteral(" px"));
    // Qt shows this text in place of the number whenever the value equals the minimum, so 0 reads
    // "ohne Grenze" and not "0 px". Raising the lower bound above 0 would move the text to a real
    // size.
    vermeldungHoechstgroesse->setSpecialValueText(tr("ohne Grenze"));
    vermeldungHoechstgroesse->setToolTip(tr("Größer wird die Schrift nie, auch bei einer kurzen Vermeldung. Liegt "
                                            "der Wert unter der Mindestgröße, gilt die Mindestgröße."));
    vermeldungHoechstgroesse->setValue(datenbank->einstellungVermeldungHoechstSchriftgroesse());
    form->addRow(tr("Höchstschriftgröße:"), vermeldungHoechstgroesse);
    // Follows the maximum on purpose, so that both size rows stand together before font, colour
    // and alignment.
    textfolieSchriftBauen(Textfolienart::Vermeldung, form, d);
    layout->addWidget(darstellung);

    layout->addWidget(textfolieHintergrundBauen(
            Textfolienart::Vermeldung, seite, tr("Vermeldungs-Hintergrund"),
            tr("Eigener Hintergrund nur für die Vermeldungs-Anzeige, unabhängig vom Standard-Hintergrund und von "
               "Bibeltext/Liedtext oben."),
            d));
    layout->addStretch(1);
    return seite;
}

void EinstellungenDialog::vermeldungFarbVorschauAktualisieren()
{
    farbfeldMalen(vermeldung.farbfeld, vermeldung.farbe);
}

// Works on the announcement's own colour. It shares only the dialog step with the song text, so a
// choice here leaves the other kinds unchanged.
void EinstellungenDialog::onVermeldungFarbeWaehlen()
{
    if (farbeWaehlen(&vermeldung.farbe, tr("Textfarbe wählen")))
        vermeldungFarbVorschauAktualisieren();
}

void EinstellungenDialog::vermeldungHintergrundFarbVorschauAktualisieren()
{
    farbfeldMalen(vermeldungHintergrund.farbfeld, vermeldungHintergrund.farbe);
}

// Changes the background colour, not the text colour. The button that leads here is enabled only
// for the type "farbe", and the colour is kept when the type changes later.
void EinstellungenDialog::onVermeldungHintergrundFarbeWaehlen()
{
    if (farbeWaehlen(&vermeldungHintergrund.farbe, tr("Hintergrundfarbe wählen")))
        vermeldungHintergrundFarbVorschauAktualisieren();
}

void EinstellungenDialog::onVermeldungHintergrundTypGewechselt(int)
{
    vermeldungHintergrundUnterelementeAktualisieren();
}

// Applies the shared rule to the announcement's controls. They must exist by then, which holds
// because the builder calls it last and the type handler is connected only after they were
// created.
void EinstellungenDialog::vermeldungHintergrundUnterelementeAktualisieren()
{
    hintergrundRegelAnwenden(vermeldungHintergrund);
}

// Same path as for the song text, with the announcement's own path and field, so the two kinds can
// use different pictures.
void EinstellungenDialog::onVermeldungHintergrundBildDurchsuchen()
{
    bildWaehlen(&vermeldungHintergrund.bildpfad, vermeldungHintergrund.bildfeld,
                tr("Vermeldungs-Hintergrundbild wählen"), BILD_DATEIFILTER);
}
