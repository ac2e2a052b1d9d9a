// The calendar look: font, colour and own background of appointment slides,
// what a slide and the overview show, and how the calendar tab lists the
// appointments. The tiles tab lives in einstellungendialog_kalenderkacheln.cpp.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "shell/beschriftungkuerzen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Upper limit in pixels for the minimum width of a switch on the calendar page; kalenderSeiteBauen
// applies it.
constexpr int kastenMindestbreite = 160;

// The columns the calendar tab can list, in their known order; the date is
// always first and no column of its own.
const QStringList bekannteSpalten = {
    QStringLiteral("titel"), QStringLiteral("uhrzeit"),   QStringLiteral("endzeit"),
    QStringLiteral("ort"),   QStringLiteral("kategorie"), QStringLiteral("quelle"),
};

// Turns a stored key into its translated caption. The keys themselves are never translated, since
// they are what is saved. A free function has no tr of its own, so it borrows the dialog's and
// with it the translation context.
QString spaltenText(const QString& schluessel)
{
    if (schluessel == QLatin1String("titel"))
        return EinstellungenDialog::tr("Titel");
    if (schluessel == QLatin1String("uhrzeit"))
        return EinstellungenDialog::tr("Uhrzeit");
    if (schluessel == QLatin1String("endzeit"))
        return EinstellungenDialog::tr("Endzeit");
    if (schluessel == QLatin1String("ort"))
        return EinstellungenDialog::tr("Ort");
    if (schluessel == QLatin1String("kategorie"))
        return EinstellungenDialog::tr("Kategorie");
    if (schluessel == QLatin1String("quelle"))
        return EinstellungenDialog::tr("Quelle");
    // A key of a later version is kept and shown as it is.
    return schluessel;
}

// Stored keys first in their order (untrimmed, so a stray blank stays
// visible), then the known keys not chosen.
void spaltenFuellen(QListWidget* liste, const QString& gespeichert)
{
    // Empty parts are skipped, so an empty text means no column is chosen and "titel,,ort" gives
    // two. A key with a blank, such as " ort", counts as unknown: it gets its own ticked row, and
    // the plain "ort" follows unticked.
    const QStringList gewaehlt = gespeichert.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A separate list, because gewaehlt must stay as stored to decide the ticks below.
    QStringList reihe = gewaehlt;
    // A stored "ort,titel" gives the rows ort, titel, uhrzeit, endzeit, kategorie, quelle, with
    // the first two ticked.
    for (const QString& schluessel : bekannteSpalten) {
        if (!gewaehlt.contains(schluessel))
            reihe << schluessel;
    }
    for (const QString& schluessel : std::as_const(reihe)) {
        // Passing the list to the constructor appends the item and makes the list its owner.
        auto* eintrag = new QListWidgetItem(spaltenText(schluessel), liste);
        // The key travels with the row, so gewaehlteSpalten can read it back without looking at
        // the translated caption.
        eintrag->setData(Qt::UserRole, schluessel);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(gewaehlt.contains(schluessel) ? Qt::Checked : Qt::Unchecked);
    }
    // Adds up the frame and the rows so that the list shows them all without scrolling. This has
    // to come after filling; rows added later would not make the list taller.
    int hoehe = 2 * liste->frameWidth() + 2;
    for (int i = 0; i < liste->count(); ++i)
        hoehe += liste->sizeHintForRow(i);
    liste->setFixedHeight(hoehe);
}

// The counterpart of spaltenFuellen: joins the keys of the ticked rows from top to bottom. The
// place of an unticked row is not stored, so on the next opening it stands after the ticked ones
// in the known order. With nothing ticked the result is empty.
QString gewaehlteSpalten(const QListWidget* liste)
{
    QStringList gewaehlt;
    for (int i = 0; i < liste->count(); ++i) {
        const QListWidgetItem* eintrag = liste->item(i);
        if (eintrag->checkState() == Qt::Checked)
            gewaehlt << eintrag->data(Qt::UserRole).toString();
    }
    return gewaehlt.join(QLatin1Char(','));
}

} // namespace

// Builds a number field in which the lowest value can have a word of its own. Callers that want
// the word to stand for 0 have to pass 0 as von.
QSpinBox* EinstellungenDialog::zahlFeld(QWidget* eltern, const QString& name, int von, int bis,
                                        const QString& einheit, const QString& beiNull, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(name);
    // The range comes before the value, so a stored value outside it shows
    // as the nearest bound and is written back as that.
    feld->setRange(von, bis);
    feld->setSingleStep(1);
    feld->setSuffix(einheit);
    // Qt shows this text in place of number and suffix when the value equals the minimum. With a
    // range of 0 to 20 and " Zeilen", 0 reads "unbegrenzt" and 5 reads "5 Zeilen"; value() still
    // returns 0.
    feld->setSpecialValueText(beiNull);
    feld->setValue(wert);
    return feld;
}

QWidget* EinstellungenDialog::kalenderSeiteBauen()
{
    // One read: the record feeds the month switch, the content tab and the
    // tiles; on a failed read it holds its defaults.
    const KalenderAnzeigeEinstellungen e = datenbank->kalenderEinstellungen();
    auto* seite = new QWidget;
    QTabWidget* reiter = reiterSeiteBauen(seite, QStringLiteral("kalenderSeitenReiter"));
    // The three tabs share the record by reference while they are built; they have to take what
    // they need now, as it ends with this method.
    reiter->addTab(kalenderSchriftReiterBauen(reiter, e), tr("Schrift und Hintergrund"));
    reiter->addTab(kalenderInhaltReiterBauen(reiter, e), tr("Inhalt und Terminliste"));
    reiter->addTab(kalenderKachelReiterBauen(reiter, e), tr("Kacheln"));
    // The long switch captions of this page would make it wider than the
    // window on a 1280-pixel screen; they end in "…" instead, with the whole
    // text in their tool tip.
    for (QCheckBox* kasten : seite->findChildren<QCheckBox*>()) {
        // Runs after all tabs are added, because findChildren sees only what already hangs below
        // the page. A switch that would like 420 pixels may shrink to 160, one that needs 90 keeps
        // 90 as its minimum.
        kasten->setMinimumWidth(std::min(kasten->sizeHint().width(), kastenMindestbreite));
        Beschriftungkuerzen::einrichten(kasten);
    }
    return seite;
}

// Draws on two sources: the text look is read here into d, while the month switch comes from the
// record e. They are saved apart as well, by kalenderTextSchreiben and through
// kalenderEinstellungenAusSeite.
QWidget* EinstellungenDialog::kalenderSchriftReiterBauen(QWidget* eltern, const KalenderAnzeigeEinstellungen& e)
{
    auto* darstellung = new QGroupBox(tr("Kalender-Darstellung"), eltern);
    QFormLayout* form = gruppenForm(darstellung);
    form->addRow(hinweisLabel(tr("Eigene Schrifteinstellungen für die Kalender-Anzeige, unabhängig von "
                                 "Bibeltext/Liedtext/Vermeldungen. Der folgende Wert ist die Schriftgröße der "
                                 "Termin-Folie und der Titel in der Terminliste; die Liste wird nur kleiner, wenn "
                                 "sonst nicht alle Termine passen, die Kacheln werden nie kleiner. Zu lange Zeilen "
                                 "werden umbrochen.")));
    designsetHinweisHinzufuegen(form, QStringLiteral("kalenderDesignsetHinweis"),
                                tr("Das Ausgabe-Design „%1“ ist gewählt: Es zeichnet die Termin-Folie und die "
                                   "Terminübersicht. Schriftgröße, Schriftart, Textfarbe, Ausrichtung und Hintergrund "
                                   "dieser Seite, das Monatskürzel, die Gruppierung nach Tagen und der Reiter "
                                   "„Kacheln“ wirken dann nicht. Weiter gelten „Ort anzeigen“ und auf der Termin-Folie "
                                   "Kategorie, Beschreibung und Endzeit."));
    // One read serves size, font and background, so the two groups of this tab show the same
    // state.
    const TextfolienDarstellung d = textfolienDarstellungLesen(*datenbank, Textfolienart::Kalender);
    textfolieGroesseBauen(Textfolienart::Kalender, form, d);
    textfolieSchriftBauen(Textfolienart::Kalender, form, d);
    // The end time is a setting of its own and not part of e, so it has its own read here and its
    // own write in kalenderTextSchreiben.
    kalenderEndzeit = kasten(darstellung, QStringLiteral("kalenderEndzeit"),
                             tr("Endzeit mit anzeigen (z. B. \"14:00 - 15:30 Uhr\")"),
                             datenbank->einstellungKalenderEndzeitAnzeigen());
    form->addRow(QString(), kalenderEndzeit);
    // Although it stands on this tab, the switch belongs to the record e and is collected in
    // kalenderEinstellungenAusSeite.
    kalenderMonatKuerzel = kasten(darstellung, QStringLiteral("kalenderMonatKuerzel"),
                                  tr("Monat als Kürzel statt als Zahl (z. B. \"Fr, 06. Sep 2026\")"), e.monatKuerzel);
    form->addRow(QString(), kalenderMonatKuerzel);
    form->addRow(hinweisLabel(tr("Das Kürzel richtet sich nach der eingestellten Sprache der Oberfläche. Es gilt für "
                                 "die Terminliste, die Kacheln und die Kopfzeile der Tageskacheln.")));

    QGroupBox* hintergrund = textfolieHintergrundBauen(
            Textfolienart::Kalender, eltern, tr("Kalender-Hintergrund"),
            tr("Eigener Hintergrund nur für die Kalender-Anzeige, unabhängig vom Standard-Hintergrund und von "
               "Bibeltext/Liedtext/Vermeldungen oben."),
            d);
    return reiterMitGruppen(eltern, {darstellung, hintergrund});
}

QWidget* EinstellungenDialog::kalenderInhaltReiterBauen(QWidget* eltern, const KalenderAnzeigeEinstellungen& e)
{
    // A reference, so the widgets created below land in the dialog's member, where
    // kalenderEinstellungenAusSeite and kalenderSpalteVerschieben find them.
    KalenderInhaltZeilen& z = kalenderInhalt;
    auto* beamer = new QGroupBox(tr("Anzeige auf dem Beamer"), eltern);
    QFormLayout* form = gruppenForm(beamer);
    z.ort = kasten(beamer, QStringLiteral("kalenderOrt"), tr("Ort anzeigen"), e.ortAnzeigen);
    form->addRow(QString(), z.ort);
    z.kategorie = kasten(beamer, QStringLiteral("kalenderKategorie"), tr("Kategorie anzeigen"), e.kategorieAnzeigen);
    form->addRow(QString(), z.kategorie);
    z.beschreibung = kasten(beamer, QStringLiteral("kalenderBeschreibung"), tr("Beschreibung anzeigen"),
                            e.beschreibungAnzeigen);
    form->addRow(QString(), z.beschreibung);
    // 0 stands for no limit, which the field shows as "unbegrenzt".
    z.beschreibungZeilen = zahlFeld(beamer, QStringLiteral("kalenderBeschreibungZeilen"), 0, 20, tr(" Zeilen"),
                                    tr("unbegrenzt"), e.beschreibungMaxZeilen);
    z.beschreibungZeilen->setToolTip(tr("Verhindert, dass ein Termin mit langer importierter Beschreibung die "
                                        "übrigen aus der Übersicht verdrängt."));
    // Sets the starting state by hand; the connection at the end of this method covers later
    // toggles.
    z.beschreibungZeilen->setEnabled(e.beschreibungAnzeigen);
    form->addRow(tr("Beschreibung höchstens:"), z.beschreibungZeilen);
    z.vergangeneAusblenden = kasten(beamer, QStringLiteral("kalenderVergangeneAusblenden"),
                                    tr("Vergangene Termine ausblenden"), e.vergangeneAusblenden);
    form->addRow(QString(), z.vergangeneAusblenden);
    // Here 0 means all appointments, and a stored 400 would show and be saved as 365.
    z.uebersichtTage = zahlFeld(beamer, QStringLiteral("kalenderUebersichtTage"), 0, 365, tr(" Tage im Voraus"),
                                tr("alle"), e.uebersichtTage);
    form->addRow(tr("Übersicht zeigt:"), z.uebersichtTage);
    z.uebersichtMax = zahlFeld(beamer, QStringLiteral("kalenderUebersichtMax"), 0, 200, tr(" Termine"),
                               tr("unbegrenzt"), e.uebersichtMax);
    form->addRow(tr("Höchstens:"), z.uebersichtMax);
    z.nachTagenGruppieren = kasten(beamer, QStringLiteral("kalenderNachTagenGruppieren"),
                                   tr("Nach Tagen gruppieren (Datum als Zwischenüberschrift)"), e.nachTagenGruppieren);
    form->addRow(QString(), z.nachTagenGruppieren);

    auto* liste = new QGroupBox(tr("Terminliste in der Bedienung"), eltern);
    auto* listeLayout = new QVBoxLayout(liste);
    // A separate field of the record from vergangeneAusblenden, so hiding past appointments on the
    // projector leaves the operator's list as it is.
    z.listeVergangeneAusblenden = kasten(liste, QStringLiteral("kalenderListeVergangeneAusblenden"),
                                         tr("Vergangene Termine in der Liste ausblenden"), e.listeVergangeneAusblenden);
    z.listeVergangeneAusblenden->setToolTip(tr("Getrennt von der Beamer-Anzeige: hier will man alte Termine "
                                               "gelegentlich noch sehen, um sie zu entfernen."));
    listeLayout->addWidget(z.listeVergangeneAusblenden);
    z.listeZweiteilen = kasten(liste, QStringLiteral("kalenderListeZweiteilen"),
                               tr("Liste zweiteilen (Importierte / Eigene Termine)"), e.listeZweiteilen);
    listeLayout->addWidget(z.listeZweiteilen);
    listeLayout->addWidget(new QLabel(tr("Spalten und Reihenfolge (das Datum steht immer vorn):"), liste));

    auto* spaltenZeile = new QHBoxLayout;
    z.spalten = new QListWidget(liste);
    z.spalten->setObjectName(QStringLiteral("kalenderSpalten"));
    // Dragging is off; the order changes through the two arrow buttons, which go through
    // kalenderSpalteVerschieben.
    z.spalten->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Fills the rows and also fixes the height of the list.
    spaltenFuellen(z.spalten, e.listeSpalten);
    spaltenZeile->addWidget(z.spalten, 1);
    auto* knoepfe = new QVBoxLayout;
    auto* hoch = new QPushButton(QStringLiteral("▲"), liste);
    hoch->setObjectName(QStringLiteral("kalenderSpalteHoch"));
    auto* runter = new QPushButton(QStringLiteral("▼"), liste);
    runter->setObjectName(QStringLiteral("kalenderSpalteRunter"));
    for (QPushButton* knopf : {hoch, runter}) {
        knopf->setFixedWidth(36);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    spaltenZeile->addLayout(knoepfe);
    listeLayout->addLayout(spaltenZeile);

    // A locked line limit keeps its number, and that number is still saved while the description
    // is switched off.
    connect(z.beschreibung, &QCheckBox::toggled, z.beschreibungZeilen, &QWidget::setEnabled);
    // -1 moves the current row up, 1 moves it down.
    connect(hoch, &QPushButton::clicked, this, [this] { kalenderSpalteVerschieben(-1); });
    connect(runter, &QPushButton::clicked, this, [this] { kalenderSpalteVerschieben(1); });
    return reiterMitGruppen(eltern, {beamer, liste});
}

// The current row moves one place and stays current, so repeated clicks walk
// it further; at either end nothing happens.
void EinstellungenDialog::kalenderSpalteVerschieben(int schritt)
{
    QListWidget* liste = kalenderInhalt.spalten;
    const int zeile = liste->currentRow();
    const int ziel = zeile + schritt;
    // With no current row zeile is -1, and a step of 1 would give the valid-looking target 0; the
    // first test stops that. The other two stop at the ends of the list.
    if (zeile < 0 || ziel < 0 || ziel >= liste->count())
        return;
    // takeItem hands the item over to the caller and insertItem gives it back to the list, so key
    // and tick move along. The target needs no correction for the gap: moving row 0 of A, B, C
    // down leaves B, C, and inserting at 1 gives B, A, C.
    QListWidgetItem* eintrag = liste->takeItem(zeile);
    liste->insertItem(ziel, eintrag);
    // Taking the item out shifts the current row, so it is set again to the moved item.
    liste->setCurrentRow(ziel);
}

// Gathers the whole record from the widgets without writing it. The calendar page has to be built
// first, since the pointers are used unchecked. A field added to the record needs its line here
// too, or saving would store its default.
KalenderAnzeigeEinstellungen EinstellungenDialog::kalenderEinstellungenAusSeite() const
{
    // Every field is set below, so no default and nothing read at opening
    // reaches storage unseen.
    KalenderAnzeigeEinstellungen e;
    const KalenderInhaltZeilen& z = kalenderInhalt;
    e.monatKuerzel = kalenderMonatKuerzel->isChecked();
    e.ortAnzeigen = z.ort->isChecked();
    e.kategorieAnzeigen = z.kategorie->isChecked();
    e.beschreibungAnzeigen = z.beschreibung->isChecked();
    e.beschreibungMaxZeilen = z.beschreibungZeilen->value();
    e.vergangeneAusblenden = z.vergangeneAusblenden->isChecked();
    e.uebersichtTage = z.uebersichtTage->value();
    e.uebersichtMax = z.uebersichtMax->value();
    e.nachTagenGruppieren = z.nachTagenGruppieren->isChecked();
    e.listeVergangeneAusblenden = z.listeVergangeneAusblenden->isChecked();
    e.listeZweiteilen = z.listeZweiteilen->isChecked();
    // Stores the order on screen, including unknown keys whose rows are still ticked.
    e.listeSpalten = gewaehlteSpalten(z.spalten);
    // Adds the fields of the tiles tab to the same record, so it has to come before the return.
    kachelnEintragen(e);
    return e;
}

// Writes the calendar settings that are not part of KalenderAnzeigeEinstellungen. These are four
// separate writes: one that fails does not stop the next, so some may be stored while others are
// not.
void EinstellungenDialog::kalenderTextSchreiben(const SchreibPruefung& pruefen)
{
    Fehlschlag fehler;
    // The setter runs as the argument, so fehler is already filled when this body passes it on.
    const auto melden = [&](bool ok, const QString& einstellung) {
        // Without a callback the writes still take place, only their results are not reported.
        if (pruefen)
            pruefen(ok, einstellung, fehler);
        // Cleared after each write, so a failure is not reported again with the next setting.
        fehler.clear();
    };
    // Type, colour, image path, font size and font go in one call and share one result; a report
    // therefore names the whole group.
    melden(datenbank->einstellungKalenderDarstellungSetzen(
                   kalenderHintergrund.art->currentData().toString(), kalenderHintergrund.farbe.name(),
                   kalenderHintergrund.bildpfad, kalender.mindestgroesse->value(),
                   kalender.schrift->currentFont().family(), &fehler),
           tr("Schrift und Hintergrund"));
    melden(datenbank->einstellungKalenderEndzeitAnzeigenSetzen(kalenderEndzeit->isChecked(), &fehler),
           tr("Endzeit anzeigen"));
    melden(datenbank->einstellungKalenderTextfarbeSetzen(kalender.farbe.name(), &fehler), tr("Textfarbe"));
    melden(datenbank->einstellungKalenderAusrichtungSetzen(ausrichtungsWertAusGruppe(kalender.ausrichtung), &fehler),
           tr("Ausrichtung"));
}

// Repaints the swatch from kalender.farbe, the value that kalenderTextSchreiben saves, so it has
// to follow each change of that colour.
void EinstellungenDialog::kalenderFarbVorschauAktualisieren()
{
    farbfeldMalen(kalender.farbfeld, kalender.farbe);
}

void EinstellungenDialog::onKalenderFarbeWaehlen()
{
    // farbeWaehlen reports whether a colour was taken; otherwise the swatch stays as it is. The
    // new colour is held in the dialog until the page is saved.
    if (farbeWaehlen(&kalender.farbe, tr("Textfarbe wählen")))
        kalenderFarbVorschauAktualisieren();
}

void EinstellungenDialog::kalenderHintergrundFarbVorschauAktualisieren()
{
    farbfeldMalen(kalenderHintergrund.farbfeld, kalenderHintergrund.farbe);
}

// Works like the text colour, but on the background's colour and swatch.
void EinstellungenDialog::onKalenderHintergrundFarbeWaehlen()
{
    if (farbeWaehlen(&kalenderHintergrund.farbe, tr("Hintergrundfarbe wählen")))
        kalenderHintergrundFarbVorschauAktualisieren();
}

// The index is not needed, since the rule is applied to the background group as a whole.
void EinstellungenDialog::onKalenderHintergrundTypGewechselt(int)
{
    kalenderHintergrundUnterelementeAktualisieren();
}

// Kept apart from the slot so that the rule can also be applied without a change of the combo box.
void EinstellungenDialog::kalenderHintergrundUnterelementeAktualisieren()
{
    hintergrundRegelAnwenden(kalenderHintergrund);
}

// Path and field are passed together because kalenderTextSchreiben saves bildpfad and not the text
// of the field.
void EinstellungenDialog::onKalenderHintergrundBildDurchsuchen()
{
    bildWaehlen(&kalenderHintergrund.bildpfad, kalenderHintergrund.bildfeld, tr("Kalender-Hintergrundbild wählen"),
                BILD_DATEIFILTER);
}
