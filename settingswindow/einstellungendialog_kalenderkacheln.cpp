// The tiles tab of the calendar look: how the appointment overview lays out
// its tiles, what their surface looks like, and the fonts and colours inside
// a tile. Nothing here is written before the apply step; the preset only
// changes what the tab shows.
#include "settingswindow/einstellungendialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shown in a swatch while the kept title or description colour is empty:
// the dark text an automatic colour gives on a light tile.
const QString automatischTitel = QStringLiteral("#1A1A1A");
// Like the title's substitute above, this reaches only the swatch and the start colour of the
// colour dialog. The kept text itself stays empty, so kachelnEintragen never stores this value
// just because it was shown.
const QString automatischText = QStringLiteral("#4A4A4A");

// Puts the colour text into the style sheet as it stands: "#FFFFFF" becomes "background-color:
// #FFFFFF;". Nothing is checked here, so the text must already be something a Qt style sheet can
// read as a colour.
QString hintergrundStil(const QString& farbe)
{
    return QStringLiteral("background-color: %1;").arg(farbe);
}

// The entries as (keyword, text); the stored keyword is chosen, and a
// keyword that names no entry chooses the first.
QComboBox* auswahlBauen(QWidget* eltern, const QString& name, const QList<QPair<QString, QString>>& eintraege,
                        const QString& gespeichert)
{
    // The combo box keeps the keyword as item data and shows the translated text. Readers such as
    // kachelnEintragen take currentData, so a translation can change without touching the stored
    // keywords.
    auto* auswahl = new QComboBox(eltern);
    auswahl->setObjectName(name);
    for (const auto& [schluessel, text] : eintraege)
        auswahl->addItem(text, schluessel);
    // findData returns -1 for an unknown keyword, and max(0, -1) is 0, the first entry. The
    // default therefore has to stand first in each list passed in. An unknown keyword is replaced
    // by the first entry's keyword at the next kachelnEintragen. The index is set before a caller
    // can connect anything, so no change handler runs for it.
    auswahl->setCurrentIndex(std::max(0, auswahl->findData(gespeichert)));
    return auswahl;
}

// A tab page with one form over a stretch.
QFormLayout* formReiter(QTabWidget* reiter, const QString& titel)
{
    // The form is hung into the page's layout before it is returned. The three builders depend on
    // that: they take form->parentWidget() as the parent of their controls, and this is null for a
    // form that belongs to no widget yet.
    auto* seite = new QWidget(reiter);
    auto* layout = new QVBoxLayout(seite);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addStretch(1);
    reiter->addTab(seite, titel);
    return form;
}

} // namespace

// Builds one group box with an inner tab widget and lets one builder fill each tab. The builders
// store their controls in kacheln, from which kachelnEintragen and onKachelLiquidGlass later read
// and write, so this must have run before either of them is called.
QWidget* EinstellungenDialog::kalenderKachelReiterBauen(QWidget* eltern, const KalenderAnzeigeEinstellungen& e)
{
    auto* gruppe = new QGroupBox(tr("Terminübersicht: Kachel-Darstellung"), eltern);
    auto* layout = new QVBoxLayout(gruppe);
    auto* reiter = new QTabWidget(gruppe);
    reiter->setObjectName(QStringLiteral("kalenderKachelReiter"));
    reiter->setDocumentMode(true);
    layout->addWidget(reiter);
    kachelAnordnungBauen(formReiter(reiter, tr("Anordnung")), e);
    kachelFlaecheBauen(formReiter(reiter, tr("Fläche")), e);
    kachelSchriftBauen(formReiter(reiter, tr("Schrift")), e);
    // reiterMitGruppen puts the group into a page layout, which makes that page the group's parent
    // in place of the widget passed to the constructor.
    return reiterMitGruppen(eltern, {gruppe});
}

// Fills the arrangement tab. The controls are kept in kacheln and start from the passed settings;
// choices are stored by keyword and limits by number, and nothing is written back from here.
void EinstellungenDialog::kachelAnordnungBauen(QFormLayout* form, const KalenderAnzeigeEinstellungen& e)
{
    QWidget* eltern = form->parentWidget();
    form->addRow(hinweisLabel(
            tr("Gilt für die Terminübersicht – für „Alle Termine zeigen“ und für mehrere markierte Termine. Ein "
               "einzelner Termin, per Doppelklick gezeigt, bleibt eine ganze Folie; wer einen Termin markiert und "
               "„Termine zeigen“ wählt, sieht ihn als Kachel.")));
    form->addRow(hinweisLabel(
            tr("Statt einer Liste untereinander erscheinen die nächsten Termine als Kacheln nebeneinander: jede "
               "Kachel mit einer kurzen Zeitzeile, dem Titel und der Beschreibung. Wie viele Kacheln nebeneinander "
               "stehen, richtet sich nach der Bildbreite; es werden weniger, sobald der Titel unter die "
               "Mindestschriftgröße fiele. Was nicht mehr passt, wird gekürzt und mitgezählt.")));
    // "liste" stands first and so is also what an unknown stored keyword falls back to. The
    // keywords are what gets stored, so renaming one would turn existing settings into the first
    // entry.
    kacheln.darstellung = auswahlBauen(eltern, QStringLiteral("kachelDarstellung"),
                                       {{QStringLiteral("liste"), tr("Liste untereinander (Vorgabe)")},
                                        {QStringLiteral("kacheln"), tr("Kacheln nebeneinander")}},
                                       e.darstellung);
    form->addRow(tr("Darstellung:"), kacheln.darstellung);
    kacheln.spaltenMax = zahlFeld(eltern, QStringLiteral("kachelSpaltenMax"), 1, 4, QString(), QString(),
                                  e.kachelSpaltenMax);
    kacheln.spaltenMax->setToolTip(tr("Obergrenze, keine Vorgabe: Passt ein Titel bei so vielen Spalten nicht mehr "
                                      "über der Mindestschriftgröße, zeigt die Anzeige selbsttätig eine Spalte "
                                      "weniger."));
    form->addRow(tr("Höchstens Spalten:"), kacheln.spaltenMax);
    // "tag" is compared literally in tagesgrenzeRegeln below. Whoever changes this keyword has to
    // change it there too, or the limit per day tile stays disabled for good.
    kacheln.gruppierung = auswahlBauen(eltern, QStringLiteral("kachelGruppierung"),
                                       {{QStringLiteral("keine"), tr("Keine (Vorgabe)")},
                                        {QStringLiteral("kategorie"), tr("Nach Kategorie")},
                                        {QStringLiteral("tag"), tr("Nach Tagen (eine Kachel je Tag)")}},
                                       e.kachelGruppierung);
    form->addRow(tr("Gruppierung:"), kacheln.gruppierung);
    kacheln.termineJeTag = zahlFeld(eltern, QStringLiteral("kachelTermineJeTag"), 1, 20, QString(), QString(),
                                    e.kachelTermineJeTag);
    form->addRow(tr("Höchstens Termine je Tageskachel:"), kacheln.termineJeTag);
    form->addRow(hinweisLabel(
            tr("Nach Kategorie: je Kategorie eine Zwischenüberschrift, darunter deren Kacheln. Die Überschrift "
               "erscheint nur, wenn „Kategorie anzeigen“ eingeschaltet ist; Termine ohne Kategorie stehen unter "
               "„Ohne Kategorie“. „Nach Tagen“ fasst alle Termine eines Tages in einer höheren Kachel zusammen, mit "
               "dem Datum als Überschrift.")));

    // Only the day tiles have a limit of their own; set aside, it is still
    // written.
    const auto tagesgrenzeRegeln = [this] {
        // Reads the keyword, not the index, so entries can be reordered freely. With "keine" or
        // "kategorie" the field is greyed out but keeps its number, and it comes back unchanged
        // when "tag" is chosen again.
        kacheln.termineJeTag->setEnabled(kacheln.gruppierung->currentData().toString() == QLatin1String("tag"));
    };
    connect(kacheln.gruppierung, &QComboBox::currentIndexChanged, this, tagesgrenzeRegeln);
    // The stored grouping was selected before the connection existed, so no signal has reported
    // it. This direct call gives the field its first state.
    tagesgrenzeRegeln();
}

// Fills the surface tab. The two colours are copied into kacheln as text because they have no
// control that could hold them; the swatch rows get pointers to these copies and change them in
// place.
void EinstellungenDialog::kachelFlaecheBauen(QFormLayout* form, const KalenderAnzeigeEinstellungen& e)
{
    QWidget* eltern = form->parentWidget();
    // Both texts have to be filled before the rows are built, since each row paints its swatch at
    // once from the text passed in.
    kacheln.flaeche = e.kachelFlaeche;
    kacheln.rand = e.kachelRand;
    // The text is passed twice: by value as the colour to show at first, and by address as the
    // place a new choice is written to. With nullptr for the switch the row has no automatic
    // choice, and its button is always usable.
    form->addRow(tr("Kachelfläche:"), kachelFarbZeileBauen(eltern, QStringLiteral("kachelFlaeche"), kacheln.flaeche,
                                                            tr("Farbe der Kachelfläche"), &kacheln.flaeche, nullptr));
    form->addRow(tr("Kachelrand:"), kachelFarbZeileBauen(eltern, QStringLiteral("kachelRand"), kacheln.rand,
                                                          tr("Farbe des Kachelrands"), &kacheln.rand, nullptr));
    kacheln.rundung = zahlFeld(eltern, QStringLiteral("kachelRundung"), 0, 80, QStringLiteral(" px"), QString(),
                               e.kachelRundungPx);
    form->addRow(tr("Eckenrundung:"), kacheln.rundung);
    kacheln.innenabstand = zahlFeld(eltern, QStringLiteral("kachelInnenabstand"), 4, 120, QStringLiteral(" px"),
                                    QString(), e.kachelInnenabstandPx);
    form->addRow(tr("Innenabstand:"), kacheln.innenabstand);
    kacheln.deckkraft = zahlFeld(eltern, QStringLiteral("kachelDeckkraft"), 0, 100, QStringLiteral(" %"), QString(),
                                 e.kachelDeckkraft);
    form->addRow(tr("Deckkraft der Fläche:"), kacheln.deckkraft);
    kacheln.milchglas = kasten(eltern, QStringLiteral("kachelMilchglas"),
                               tr("Hintergrund unter der Kachel weichzeichnen"), e.kachelMilchglas);
    form->addRow(QString(), kacheln.milchglas);
    kacheln.milchglasStaerke = zahlFeld(eltern, QStringLiteral("kachelMilchglasStaerke"), 2, 24, QString(),
                                        QString(), e.kachelMilchglasStaerke);
    // Sets the first state by hand, because the connection further down reacts only to later
    // changes of the check box. While disabled, the field keeps its value, and kachelnEintragen
    // still stores it.
    kacheln.milchglasStaerke->setEnabled(e.kachelMilchglas);
    form->addRow(tr("Stärke des Weichzeichnens:"), kacheln.milchglasStaerke);
    form->addRow(hinweisLabel(
            tr("Bei weniger als 100 % Deckkraft scheint der Kalender-Hintergrund durch die Kachel. Mit Weichzeichnen "
               "wird der Teil des Bildes, der unter der Kachel liegt, verwischt (Milchglas); ohne Weichzeichnen "
               "kostet ein unruhiges Bild Lesbarkeit.")));
    auto* voreinstellungZeile = new QHBoxLayout;
    auto* voreinstellung = new QPushButton(tr("Voreinstellung „Liquid Glass\""), eltern);
    voreinstellung->setObjectName(QStringLiteral("kachelLiquidGlass"));
    voreinstellungZeile->addWidget(voreinstellung);
    voreinstellungZeile->addStretch(1);
    form->addRow(QString(), voreinstellungZeile);

    // The check box's new state goes straight into setEnabled. It also reacts when the preset
    // ticks the box from code, so onKachelLiquidGlass need not enable the strength field itself.
    connect(kacheln.milchglas, &QCheckBox::toggled, kacheln.milchglasStaerke, &QWidget::setEnabled);
    connect(voreinstellung, &QPushButton::clicked, this, &EinstellungenDialog::onKachelLiquidGlass);
}

// Fills the font tab. Title and description share one lambda for their rows. The time line is
// built separately, since it follows the title rather than the calendar and shows its colour on
// the button instead of in a swatch.
void EinstellungenDialog::kachelSchriftBauen(QFormLayout* form, const KalenderAnzeigeEinstellungen& e)
{
    QWidget* eltern = form->parentWidget();
    // Title and description: a font that may follow the calendar's, and a
    // colour that may be automatic; an empty colour shows its automatic one.
    const auto textZeilen = [&](const QString& name, const QString& schriftText, const QString& farbText,
                                const QString& familie, QCheckBox** schriftWie, QFontComboBox** schrift,
                                QCheckBox** automatisch, QString* farbtext, const QString& ersatz,
                                const QString& titel) {
        form->addRow(schriftText, kachelSchriftZeileBauen(eltern, name + QStringLiteral("Schrift"),
                                                          tr("Wie Kalender"), familie, schriftWie, schrift));
        *automatisch = kasten(eltern, name + QStringLiteral("Automatisch"), tr("Automatisch"), farbtext->isEmpty());
        // The switch must exist before this call, because the row places it in front of the swatch
        // and ties the button to it. For the title with an empty text the row shows #1A1A1A and
        // the switch is ticked; with "#FF0000" it shows red and the switch is not ticked.
        form->addRow(farbText, kachelFarbZeileBauen(eltern, name + QStringLiteral("Farbe"),
                                                    farbtext->isEmpty() ? ersatz : *farbtext, titel, farbtext,
                                                    *automatisch));
    };
    // The text has to be copied before textZeilen runs: the lambda reads it through the pointer to
    // decide between automatic and own colour.
    kacheln.titelFarbe = e.kachelTitelFarbe;
    textZeilen(QStringLiteral("kachelTitel"), tr("Titel, Schriftart:"), tr("Titel, Farbe:"), e.kachelTitelSchriftart,
               &kacheln.titelSchriftWieKalender, &kacheln.titelSchrift, &kacheln.titelAutomatisch,
               &kacheln.titelFarbe, automatischTitel, tr("Farbe des Kacheltitels"));
    // The tool tip can only be set now, as textZeilen is what creates the check box and fills this
    // pointer.
    kacheln.titelAutomatisch->setToolTip(tr("Automatisch heißt: dunkle Schrift auf heller Kachelfläche, sonst die "
                                            "allgemeine Kalender-Textfarbe."));
    kacheln.textFarbe = e.kachelTextFarbe;
    textZeilen(QStringLiteral("kachelText"), tr("Beschreibung, Schriftart:"), tr("Beschreibung, Farbe:"),
               e.kachelTextSchriftart, &kacheln.textSchriftWieKalender, &kacheln.textSchrift,
               &kacheln.textAutomatisch, &kacheln.textFarbe, automatischText, tr("Farbe der Kachelbeschreibung"));

    form->addRow(hinweisLabel(tr("Die Zeitzeile zeigt Wochentag, Datum und Uhrzeit des Termins (\"SO 06.09. · 10:30\"), "
                                 "auch bei Terminen einer Reihe. Ihre Größe ist relativ zum Titel.")));
    kacheln.zeitzeileGroesse = auswahlBauen(eltern, QStringLiteral("zeitzeileGroesse"),
                                            {{QStringLiteral("kleiner"), tr("Kleiner als der Titel (Vorgabe)")},
                                             {QStringLiteral("gleich"), tr("Genauso groß wie der Titel")},
                                             {QStringLiteral("groesser"), tr("Größer als der Titel")}},
                                            e.zeitzeileGroesse);
    form->addRow(tr("Zeitzeile, Größe:"), kacheln.zeitzeileGroesse);
    form->addRow(tr("Zeitzeile, Schriftart:"),
                 kachelSchriftZeileBauen(eltern, QStringLiteral("zeitzeileSchrift"), tr("Wie der Titel"),
                                         e.zeitzeileSchriftart, &kacheln.zeitzeileSchriftWieTitel,
                                         &kacheln.zeitzeileSchrift));

    // An empty text means the colour of the title. It decides the first state of the switch below,
    // so it is copied before the switch is built.
    kacheln.zeitzeileFarbe = e.zeitzeileFarbe;
    auto* farbZeile = new QHBoxLayout;
    kacheln.zeitzeileFarbeWieTitel = kasten(eltern, QStringLiteral("zeitzeileFarbeWieTitel"), tr("Wie der Titel"),
                                            kacheln.zeitzeileFarbe.isEmpty());
    kacheln.zeitzeileFarbknopf = new QPushButton(tr("Farbe wählen..."), eltern);
    kacheln.zeitzeileFarbknopf->setObjectName(QStringLiteral("zeitzeileFarbeKnopf"));
    if (!kacheln.zeitzeileFarbe.isEmpty())
        kacheln.zeitzeileFarbknopf->setStyleSheet(QStringLiteral("background-color:%1;").arg(kacheln.zeitzeileFarbe));
    // toggled fires only on a change, so the button's first state is set here. The connection
    // below then keeps button and switch opposite: ticked means disabled.
    kacheln.zeitzeileFarbknopf->setDisabled(kacheln.zeitzeileFarbeWieTitel->isChecked());
    farbZeile->addWidget(kacheln.zeitzeileFarbeWieTitel);
    farbZeile->addWidget(kacheln.zeitzeileFarbknopf);
    farbZeile->addStretch(1);
    form->addRow(tr("Zeitzeile, Farbe:"), farbZeile);
    kacheln.zeitzeileKursiv = kasten(eltern, QStringLiteral("zeitzeileKursiv"), tr("Kursiv"), e.zeitzeileKursiv);
    form->addRow(QString(), kacheln.zeitzeileKursiv);

    // The button keeps its background while disabled, and the chosen text stays in
    // kacheln.zeitzeileFarbe. Unticking the switch brings the earlier colour back into use without
    // choosing again.
    connect(kacheln.zeitzeileFarbeWieTitel, &QCheckBox::toggled, kacheln.zeitzeileFarbknopf, &QWidget::setDisabled);
    connect(kacheln.zeitzeileFarbknopf, &QPushButton::clicked, this, &EinstellungenDialog::onZeitzeileFarbeWaehlen);
}

// Builds a row of switch and font choice and hands both back through the double pointers, so
// callers pass the addresses of their members in kacheln. An empty family ticks the switch. The
// name is used for the choice itself, and with "Wie" added for the switch: "kachelTitelSchrift"
// and "kachelTitelSchriftWie".
QHBoxLayout* EinstellungenDialog::kachelSchriftZeileBauen(QWidget* eltern, const QString& name, const QString& text,
                                                          const QString& familie, QCheckBox** schalter,
                                                          QFontComboBox** schrift)
{
    *schalter = kasten(eltern, name + QStringLiteral("Wie"), text, familie.isEmpty());
    *schrift = new QFontComboBox(eltern);
    (*schrift)->setObjectName(name);
    // Without a stored family the choice keeps its own default; that is what
    // an unticked switch then stores.
    if (!familie.isEmpty())
        (*schrift)->setCurrentFont(QFont(familie));
    (*schrift)->setDisabled((*schalter)->isChecked());
    // Only the choice is blocked; its font is kept. Ticking and unticking the switch therefore
    // loses nothing, and kachelnEintragen decides by the switch whether the family counts.
    connect(*schalter, &QCheckBox::toggled, *schrift, &QWidget::setDisabled);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(*schalter);
    zeile->addWidget(*schrift, 1);
    return zeile;
}

// Builds a row of optional switch, swatch and button. The colour text is kept by pointer, both in
// farbvorschauen and in the click handler, and both outlive this call. It must therefore point to
// a member of the dialog, never to a local variable.
QHBoxLayout* EinstellungenDialog::kachelFarbZeileBauen(QWidget* eltern, const QString& name, const QString& gezeigt,
                                                       const QString& titel, QString* farbtext, QCheckBox* schalter)
{
    auto* feld = new QLabel(eltern);
    feld->setObjectName(name + QStringLiteral("Feld"));
    feld->setFixedSize(24, 24);
    feld->setFrameShape(QFrame::Box);
    feld->setStyleSheet(hintergrundStil(gezeigt));
    // Registers the swatch with the text it stands for, so farbvorschauenAktualisieren can repaint
    // it after the text was changed from code rather than through this row's button.
    farbvorschauen.append({feld, farbtext});
    auto* knopf = new QPushButton(tr("Farbe wählen..."), eltern);
    knopf->setObjectName(name + QStringLiteral("Knopf"));

    auto* zeile = new QHBoxLayout;
    if (schalter) {
        // A ticked switch blocks only the button. The swatch goes on showing the last colour, or
        // the substitute if none was ever chosen.
        knopf->setDisabled(schalter->isChecked());
        connect(schalter, &QCheckBox::toggled, knopf, &QWidget::setDisabled);
        zeile->addWidget(schalter);
    }
    zeile->addWidget(feld);
    zeile->addWidget(knopf);
    zeile->addStretch(1);

    // The handler copies the shown colour and the title, since the parameters are references that
    // end with this method. The colour text is captured as a pointer instead, so each click starts
    // from the current value, including one set by the preset.
    connect(knopf, &QPushButton::clicked, this, [this, feld, farbtext, gezeigt, titel] {
        // An empty or unreadable kept text starts at what the swatch shows.
        QColor start = QColor::fromString(*farbtext);
        if (!start.isValid())
            start = QColor::fromString(gezeigt);
        // Both texts can fail: the surface and border rows pass the kept text itself as the shown
        // one, so an empty setting gives an invalid colour twice. The dialog then starts at white.
        if (!start.isValid())
            start = Qt::white;
        const QColor gewaehlt = QColorDialog::getColor(start, this, titel);
        // A cancelled dialog returns an invalid colour. Leaving here keeps both text and swatch as
        // they were.
        if (!gewaehlt.isValid())
            return;
        *farbtext = gewaehlt.name();
        // The text was written just before through the pointer, straight into kacheln, where
        // kachelnEintragen finds it. The swatch has to be repainted separately because a plain
        // string reports no change.
        feld->setStyleSheet(hintergrundStil(*farbtext));
    });
    return zeile;
}

void EinstellungenDialog::onZeitzeileFarbeWaehlen()
{
    // Without a colour of its own the time line starts the dialog at a medium grey. That grey is
    // only a starting point and is kept only if the user confirms it.
    const QColor start =
            kacheln.zeitzeileFarbe.isEmpty() ? QColor(128, 128, 128) : QColor::fromString(kacheln.zeitzeileFarbe);
    const QColor gewaehlt = QColorDialog::getColor(start, this, tr("Farbe der Zeitzeile"));
    if (!gewaehlt.isValid())
        return;
    // name() gives the form "#rrggbb", so transparency is not kept. The button is then repainted
    // with the same text, which is its only colour preview.
    kacheln.zeitzeileFarbe = gewaehlt.name();
    kacheln.zeitzeileFarbknopf->setStyleSheet(QStringLiteral("background-color:%1;").arg(kacheln.zeitzeileFarbe));
}

// Repaints registered swatches from their current texts. An empty text is skipped on purpose: the
// swatch of an automatic colour shows a substitute, which an empty style value would wipe out.
void EinstellungenDialog::farbvorschauenAktualisieren()
{
    for (const auto& [feld, farbtext] : std::as_const(farbvorschauen)) {
        if (feld && farbtext && !farbtext->isEmpty())
            feld->setStyleSheet(hintergrundStil(*farbtext));
    }
}

// Fills the surface and colours for a light, see-through tile over a calm
// picture; arrangement, fonts and the time line stay as they are, and
// nothing is stored before the apply step.
void EinstellungenDialog::onKachelLiquidGlass()
{
    // The controls are set through their own setters, so their signals run and dependent fields
    // follow. The colours further down are plain strings without signals and need the explicit
    // refresh at the end.
    kacheln.deckkraft->setValue(28);
    kacheln.milchglas->setChecked(true);
    kacheln.milchglasStaerke->setValue(10);
    kacheln.rundung->setValue(28);
    kacheln.innenabstand->setValue(44);
    kacheln.flaeche = QStringLiteral("#FFFFFF");
    kacheln.rand = QStringLiteral("#FFFFFF");
    // Unticking is as necessary as setting the colour: with the switch still ticked,
    // kachelnEintragen would store an empty text and drop the #FFFFFF. It also enables the colour
    // button through the row's connection.
    kacheln.titelAutomatisch->setChecked(false);
    kacheln.titelFarbe = QStringLiteral("#FFFFFF");
    kacheln.textAutomatisch->setChecked(false);
    kacheln.textFarbe = QStringLiteral("#E8E8E8");
    // Has to come after all four colour texts are set, as it paints whatever they hold at this
    // moment.
    farbvorschauenAktualisieren();
    QMessageBox::information(this, tr("Liquid Glass"),
                             tr("Die Kachelwerte sind gesetzt: durchscheinende helle Fläche, weichgezeichneter "
                                "Hintergrund, große Rundung, helle Schrift.\n\nDas wirkt am besten über einem "
                                "ruhigen, eher dunklen Hintergrundbild. Über einem hellen Bild bitte die "
                                "Schriftfarben umstellen."));
}

// Copies the state of the tab into the passed settings and leaves their other fields alone.
// Disabled controls are read like the rest, so a limit or strength that is out of use survives
// saving. All controls must have been built, since their pointers are used unchecked.
void EinstellungenDialog::kachelnEintragen(KalenderAnzeigeEinstellungen& e) const
{
    const KachelZeilen& k = kacheln;
    e.darstellung = k.darstellung->currentData().toString();
    e.kachelSpaltenMax = k.spaltenMax->value();
    e.kachelGruppierung = k.gruppierung->currentData().toString();
    e.kachelTermineJeTag = k.termineJeTag->value();
    e.kachelFlaeche = k.flaeche;
    e.kachelRand = k.rand;
    e.kachelRundungPx = k.rundung->value();
    e.kachelInnenabstandPx = k.innenabstand->value();
    e.kachelDeckkraft = k.deckkraft->value();
    e.kachelMilchglas = k.milchglas->isChecked();
    e.kachelMilchglasStaerke = k.milchglasStaerke->value();
    // A ticked switch means "like the calendar / the title / automatic":
    // stored as an empty text, whatever the row beside it shows.
    const auto schrift = [](const QCheckBox* wie, const QFontComboBox* auswahl) {
        // Example: switch ticked and "Arial" in the choice stores an empty text; unticked, it
        // stores "Arial". On the next opening kachelSchriftZeileBauen ticks the switch again from
        // the empty text.
        return wie->isChecked() ? QString() : auswahl->currentFont().family();
    };
    // The kept colour text itself is not cleared, so after applying, the open dialog can still
    // return to the earlier colour by unticking the switch.
    const auto farbe = [](const QCheckBox* wie, const QString& text) { return wie->isChecked() ? QString() : text; };
    e.kachelTitelSchriftart = schrift(k.titelSchriftWieKalender, k.titelSchrift);
    e.kachelTitelFarbe = farbe(k.titelAutomatisch, k.titelFarbe);
    e.kachelTextSchriftart = schrift(k.textSchriftWieKalender, k.textSchrift);
    e.kachelTextFarbe = farbe(k.textAutomatisch, k.textFarbe);
    e.zeitzeileGroesse = k.zeitzeileGroesse->currentData().toString();
    e.zeitzeileSchriftart = schrift(k.zeitzeileSchriftWieTitel, k.zeitzeileSchrift);
    e.zeitzeileFarbe = farbe(k.zeitzeileFarbeWieTitel, k.zeitzeileFarbe);
    e.zeitzeileKursiv = k.zeitzeileKursiv->isChecked();
}
