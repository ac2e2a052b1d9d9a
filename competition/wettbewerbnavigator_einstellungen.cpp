// The look and sounds page of the competition tab: name, subtitle, pictures
// and row size of the chosen competition, the scoreboard look (the central
// one or the competition's own) and the point sounds.
#include "competition/wettbewerbnavigatorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/radnurmitfokus.h"
#include "shell/eingabedialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The values index `farbe` and `farbKnopf`. The first three also match the rows of `schriftart`
// and `schriftgroesse`, 0 for the name, 1 for the subtitle and 2 for the team names, so the order
// must not change on its own.
enum Farbfeld { TitelFarbe, UntertitelFarbe, TeamnameFarbe, SeitenHgFarbe, TabelleHgFarbe };

QSpinBox* prozentFeld(QWidget* parent, int von, int bis)
{
    auto* feld = new QSpinBox(parent);
    feld->setRange(von, bis);
    feld->setSuffix(QStringLiteral(" %"));
    return feld;
}

// An empty family means that no font was chosen and is shown as no selection. `schriftLesen` turns
// index -1 back into an empty string, so showing and saving a look does not put some font of this
// computer in its place.
void schriftZeigen(QFontComboBox* box, const QString& familie)
{
    if (familie.isEmpty())
        box->setCurrentIndex(-1);
    else
        box->setCurrentFont(QFont(familie));
}

QString schriftLesen(const QFontComboBox* box)
{
    return box->currentIndex() < 0 ? QString() : box->currentFont().family();
}

} // namespace

// Builds the widgets and connects them, but loads nothing; `einstellungenNeuLaden` fills the
// fields afterwards. Apart from the sounds, which are stored at once, changes on this page stay in
// the fields until `onEinstellungenSpeichern` runs.
QWidget* WettbewerbNavigatorView::einstellungenSeiteBauen()
{
    // Created without a parent; the scroll area at the end takes ownership, and with it of the
    // fields inside.
    auto* seite = new QWidget;

    // --- General rows ---
    nameFeld = new QLineEdit(seite);
    nameFeld->setObjectName(QStringLiteral("nameFeld"));
    untertitelFeld = new QLineEdit(seite);
    untertitelFeld->setObjectName(QStringLiteral("untertitelFeld"));

    // A picture row: title label, "Aus Bibliothek..." and "Entfernen".
    const auto bildZeile = [&](QLabel*& label, int& ausstehend, const QString& ohne, const QString& dialogTitel,
                               const QString& name) {
        label = new QLabel(ohne, seite);
        label->setObjectName(name);
        // Titles may come from a received competition file: shown as written.
        label->setTextFormat(Qt::PlainText);
        auto* waehlen = new QPushButton(tr("Aus Bibliothek..."), seite);
        auto* entfernen = new QPushButton(tr("Entfernen"), seite);
        // The click handlers outlive this function, so they must not capture its reference
        // parameters. They copy the label pointer and the address of the member behind
        // `ausstehend`, which lives as long as the view.
        QLabel* ziel = label;
        int* id = &ausstehend;
        connect(waehlen, &QPushButton::clicked, this, [this, ziel, id, dialogTitel] {
            const int gewaehlt = medienobjektAuswaehlen(Medientyp::Standbild, dialogTitel);
            // Cancelling the chooser keeps the picture that was set before.
            if (gewaehlt < 0)
                return;
            *id = gewaehlt;
            ziel->setText(datenbank->medienobjektLaden(gewaehlt).titel);
        });
        // Only clears the pending id; the stored competition changes when the settings are
        // applied. -1 stands for no picture.
        connect(entfernen, &QPushButton::clicked, this, [ziel, id, ohne] {
            *id = -1;
            ziel->setText(ohne);
        });
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(label, 1);
        zeile->addWidget(waehlen);
        zeile->addWidget(entfernen);
        return zeile;
    };

    hintergrundDeckkraft = prozentFeld(seite, 0, 100);
    hintergrundDeckkraft->setObjectName(QStringLiteral("hintergrundDeckkraft"));
    zeilenModus = new QComboBox(seite);
    zeilenModus->setObjectName(QStringLiteral("zeilenModus"));
    // The item data is the text that gets stored, the caption only what is shown.
    // `einstellungenNeuLaden` selects by position, so "auto" has to stay at index 0 and "manuell"
    // at 1.
    zeilenModus->addItem(tr("Automatisch (an Teamanzahl anpassen)"), QStringLiteral("auto"));
    zeilenModus->addItem(tr("Manuell"), QStringLiteral("manuell"));
    // A spin box pulls a value into its range: a stored 300 shows as 250 and is saved as 250 the
    // next time the settings are applied.
    zeilenProzent = prozentFeld(seite, 40, 250);
    zeilenProzent->setObjectName(QStringLiteral("zeilenProzent"));

    auto* allgemein = new QFormLayout;
    allgemein->addRow(tr("Name:"), nameFeld);
    allgemein->addRow(tr("Untertitel:"), untertitelFeld);
    allgemein->addRow(tr("Kopfgrafik:"), bildZeile(kopfgrafikLabel, kopfgrafikId, tr("(keine)"),
                                                  tr("Kopfgrafik wählen"), QStringLiteral("kopfgrafikLabel")));
    allgemein->addRow(tr("Hintergrundbild:"),
                      bildZeile(hintergrundbildLabel, hintergrundbildId, tr("(kein)"), tr("Hintergrundbild wählen"),
                                QStringLiteral("hintergrundbildLabel")));
    allgemein->addRow(tr("Hintergrund-Sichtbarkeit:"), hintergrundDeckkraft);
    allgemein->addRow(tr("Zeilengröße:"), zeilenModus);
    allgemein->addRow(tr("Zeilengröße manuell:"), zeilenProzent);

    // --- Look group ---
    auto* darstellung = new QGroupBox(tr("Darstellung auf dem Beamer"), seite);
    eigeneDarstellung = new QCheckBox(tr("Eigene Schriften und Farben nur für diesen Wettbewerb"), darstellung);
    eigeneDarstellung->setObjectName(QStringLiteral("eigeneDarstellung"));
    eigeneDarstellung->setToolTip(tr("Aus: die Felder unten bearbeiten die gemeinsame Vorgabe für alle Wettbewerbe."));
    // Toggling reloads the look fields from the database, so entries in them that were not yet
    // applied are replaced.
    connect(eigeneDarstellung, &QCheckBox::toggled, this, &WettbewerbNavigatorView::darstellungsfelderLaden);
    darstellungHinweis = new QLabel(darstellung);
    darstellungHinweis->setObjectName(QStringLiteral("darstellungHinweis"));
    darstellungHinweis->setWordWrap(true);
    darstellungHinweis->setProperty("hinweis", true);

    const QString farbTitel[5] = {tr("Farbe wählen"), tr("Farbe wählen"), tr("Farbe wählen"),
                                  tr("Hintergrundfarbe der Anzeige"), tr("Farbe der Tabellenzeilen")};
    // The buttons are made before the rows because the form below takes them by index: 0 to 2
    // beside the fonts, the other two in rows of their own.
    for (int i = 0; i < 5; ++i) {
        farbKnopf[i] = new QPushButton(darstellung);
        farbKnopf[i]->setObjectName(QStringLiteral("farbKnopf%1").arg(i));
        const QString titel = farbTitel[i];
        connect(farbKnopf[i], &QPushButton::clicked, this, [this, i, titel] {
            const QColor gewaehlt = QColorDialog::getColor(QColor::fromString(farbe[i]), this, titel);
            // A cancelled colour dialog returns an invalid colour and leaves the field alone.
            // HexRgb gives the form "#rrggbb", without an alpha part.
            if (gewaehlt.isValid())
                farbeZeigen(i, gewaehlt.name(QColor::HexRgb));
        });
    }

    auto* aussehen = new QFormLayout;
    const QString schriftZeilen[3] = {tr("Wettbewerbsname:"), tr("Untertitel:"), tr("Teamnamen:")};
    for (int i = 0; i < 3; ++i) {
        schriftart[i] = new QFontComboBox(darstellung);
        schriftart[i]->setObjectName(QStringLiteral("schriftart%1").arg(i));
        schriftgroesse[i] = new QSpinBox(darstellung);
        schriftgroesse[i]->setObjectName(QStringLiteral("schriftgroesse%1").arg(i));
        schriftgroesse[i]->setRange(6, 200);
        schriftgroesse[i]->setSuffix(QStringLiteral(" px"));
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(schriftart[i], 2);
        zeile->addWidget(schriftgroesse[i]);
        zeile->addWidget(farbKnopf[i]);
        aussehen->addRow(schriftZeilen[i], zeile);
    }
    aussehen->addRow(tr("Hintergrundfarbe der Anzeige:"), farbKnopf[SeitenHgFarbe]);
    tabelleHgAktiv = new QCheckBox(tr("Hintergrund der Tabellenzeilen anzeigen"), darstellung);
    tabelleHgAktiv->setObjectName(QStringLiteral("tabelleHgAktiv"));
    aussehen->addRow(tabelleHgAktiv);
    tabelleHgDeckkraft = prozentFeld(darstellung, 0, 100);
    tabelleHgDeckkraft->setObjectName(QStringLiteral("tabelleHgDeckkraft"));
    auto* tabellenZeile = new QHBoxLayout;
    tabellenZeile->addWidget(farbKnopf[TabelleHgFarbe]);
    tabellenZeile->addWidget(tabelleHgDeckkraft);
    tabellenZeile->addStretch();
    aussehen->addRow(tr("Zeilenfarbe / Deckkraft:"), tabellenZeile);

    auto* darstellungLayout = new QVBoxLayout(darstellung);
    darstellungLayout->addWidget(eigeneDarstellung);
    darstellungLayout->addWidget(darstellungHinweis);
    darstellungLayout->addLayout(aussehen);

    auto* uebernehmen = new QPushButton(tr("Einstellungen übernehmen"), seite);
    connect(uebernehmen, &QPushButton::clicked, this, &WettbewerbNavigatorView::onEinstellungenSpeichern);

    // --- Sound group ---
    auto* sounds = new QGroupBox(tr("Sounds (je Punktebereich)"), seite);
    sounds->setToolTip(tr("Wird eine Punktzahl in diesem Bereich sichtbar, spielt der zugehörige Audio-Inhalt aus "
                          "der Bibliothek."));
    auto* soundHinzu = new QPushButton(tr("Sound hinzufügen..."), sounds);
    auto* soundWeg = new QPushButton(tr("Entfernen"), sounds);
    connect(soundHinzu, &QPushButton::clicked, this, &WettbewerbNavigatorView::onSoundHinzufuegen);
    connect(soundWeg, &QPushButton::clicked, this, &WettbewerbNavigatorView::onSoundEntfernen);
    soundsListe = new QListWidget(sounds);
    soundsListe->setObjectName(QStringLiteral("soundsListe"));
    auto* soundKnoepfe = new QHBoxLayout;
    soundKnoepfe->addWidget(soundHinzu);
    soundKnoepfe->addWidget(soundWeg);
    soundKnoepfe->addStretch();
    auto* soundLayout = new QVBoxLayout(sounds);
    soundLayout->addLayout(soundKnoepfe);
    soundLayout->addWidget(soundsListe);

    auto* inhalt = new QVBoxLayout(seite);
    inhalt->addLayout(allgemein);
    inhalt->addWidget(darstellung);
    inhalt->addWidget(uebernehmen);
    inhalt->addWidget(sounds, 1);

    // The page is taller than the tab on small control screens.
    auto* rahmen = new QScrollArea(this);
    rahmen->setWidgetResizable(true);
    rahmen->setFrameShape(QFrame::NoFrame);
    rahmen->setWidget(seite);
    RadNurMitFokus::anwenden(rahmen);
    return rahmen;
}

// Sets the value, the caption and the background of the button together. `darstellungAusFeldern`
// reads `farbe` and not the button, so a new colour has to come through here for display and
// stored value to agree.
void WettbewerbNavigatorView::farbeZeigen(int feld, const QString& text)
{
    farbe[feld] = text;
    farbKnopf[feld]->setText(text);
    farbKnopf[feld]->setStyleSheet(QStringLiteral("background-color: %1;").arg(text));
}

// Fills the page from the stored competition and thereby drops edits that were not applied.
// Without an active competition the fields stay as they are.
void WettbewerbNavigatorView::einstellungenNeuLaden()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    const WettbewerbInfo w = datenbank->wettbewerbLaden(id);
    nameFeld->setText(w.name);
    untertitelFeld->setText(w.untertitel);
    kopfgrafikId = w.headerMedienobjektId;
    hintergrundbildId = w.hintergrundMedienobjektId;
    // The placeholders match those in `bildZeile`, so a competition without a picture looks the
    // same after loading as after "Entfernen".
    kopfgrafikLabel->setText(kopfgrafikId < 0 ? tr("(keine)") : datenbank->medienobjektLaden(kopfgrafikId).titel);
    hintergrundbildLabel->setText(hintergrundbildId < 0 ? tr("(kein)")
                                                        : datenbank->medienobjektLaden(hintergrundbildId).titel);
    hintergrundDeckkraft->setValue(w.hintergrundDeckkraft);
    // Any mode other than "manuell" shows as automatic, and the next apply then stores "auto".
    zeilenModus->setCurrentIndex(w.zeilenModus == QLatin1String("manuell") ? 1 : 0);
    zeilenProzent->setValue(w.zeilenProzent);
    {
        // The fields are filled once below, not once more by the toggle.
        const QSignalBlocker sperre(eigeneDarstellung);
        eigeneDarstellung->setChecked(w.darstellungUebersteuern);
    }
    // Called directly, not left to the signal: besides being blocked above, `toggled` is not sent
    // when the box keeps its state, and switching between two competitions with the same setting
    // would leave the old look in the fields.
    darstellungsfelderLaden();
}

// Shows the look that the checkbox stands for, which may differ from what is stored. Unticked, or
// without an active competition, the central look is shown; ticked, the competition's own one.
// Only the fields change here, nothing is written.
void WettbewerbNavigatorView::darstellungsfelderLaden()
{
    const int id = aktiverWettbewerbId();
    const bool eigene = eigeneDarstellung->isChecked();
    WettbewerbDarstellung d;
    if (id >= 0 && eigene) {
        const WettbewerbInfo w = datenbank->wettbewerbLaden(id);
        // An own look that was never stored starts as a copy of the central one.
        d = w.darstellungUebersteuern ? w.darstellung : datenbank->wettbewerbDarstellungVorgabe();
    } else {
        d = datenbank->wettbewerbDarstellungVorgabe();
    }
    darstellungHinweis->setText(
        eigene ? tr("Änderungen gelten nur für diesen Wettbewerb. Die Wettbewerbs-Datei nimmt dieses eigene "
                    "Aussehen nicht mit.")
               : tr("Änderungen gelten als gemeinsame Vorgabe für alle Wettbewerbe."));
    schriftZeigen(schriftart[0], d.titelSchriftart);
    schriftZeigen(schriftart[1], d.untertitelSchriftart);
    schriftZeigen(schriftart[2], d.teamnameSchriftart);
    // The size fields accept 6 to 200, so a stored size outside that range is shown at the nearer
    // end.
    schriftgroesse[0]->setValue(d.titelGroesse);
    schriftgroesse[1]->setValue(d.untertitelGroesse);
    schriftgroesse[2]->setValue(d.teamnameGroesse);
    farbeZeigen(TitelFarbe, d.titelFarbe);
    farbeZeigen(UntertitelFarbe, d.untertitelFarbe);
    farbeZeigen(TeamnameFarbe, d.teamnameFarbe);
    farbeZeigen(SeitenHgFarbe, d.seitenHgFarbe);
    farbeZeigen(TabelleHgFarbe, d.tabelleHgFarbe);
    tabelleHgAktiv->setChecked(d.tabelleHgAktiv);
    tabelleHgDeckkraft->setValue(d.tabelleHgDeckkraft);
}

// The counterpart of `darstellungsfelderLaden`: the same indices lead back to the same members. A
// member added to the look has to be added in both, or applying would reset it to its initial
// value.
WettbewerbDarstellung WettbewerbNavigatorView::darstellungAusFeldern() const
{
    WettbewerbDarstellung d;
    d.titelSchriftart = schriftLesen(schriftart[0]);
    d.untertitelSchriftart = schriftLesen(schriftart[1]);
    d.teamnameSchriftart = schriftLesen(schriftart[2]);
    d.titelGroesse = schriftgroesse[0]->value();
    d.untertitelGroesse = schriftgroesse[1]->value();
    d.teamnameGroesse = schriftgroesse[2]->value();
    d.titelFarbe = farbe[TitelFarbe];
    d.untertitelFarbe = farbe[UntertitelFarbe];
    d.teamnameFarbe = farbe[TeamnameFarbe];
    d.seitenHgFarbe = farbe[SeitenHgFarbe];
    d.tabelleHgFarbe = farbe[TabelleHgFarbe];
    d.tabelleHgAktiv = tabelleHgAktiv->isChecked();
    d.tabelleHgDeckkraft = tabelleHgDeckkraft->value();
    return d;
}

// Stores the page. Where the look goes depends on the checkbox: into the competition's own row
// when ticked, otherwise into the central look shared by all competitions.
void WettbewerbNavigatorView::onEinstellungenSpeichern()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    // Starts from the stored row, so values that this page does not show are written back
    // unchanged.
    WettbewerbInfo w = datenbank->wettbewerbLaden(id);
    const QString name = nameFeld->text().trimmed();
    // A name that is empty or only blanks is ignored and the stored one stays.
    if (!name.isEmpty())
        w.name = name;
    w.untertitel = untertitelFeld->text();
    w.headerMedienobjektId = kopfgrafikId;
    w.hintergrundMedienobjektId = hintergrundbildId;
    w.hintergrundDeckkraft = hintergrundDeckkraft->value();
    w.zeilenModus = zeilenModus->currentData().toString();
    w.zeilenProzent = zeilenProzent->value();
    w.darstellungUebersteuern = eigeneDarstellung->isChecked();
    Schreibmeldung& meldung = datenbank->schreibmeldung();
    Fehlschlag fehler;
    // With the box unticked, `w.darstellung` keeps what was loaded and only the central look takes
    // the field values. It is written first; if that fails, the competition row is not touched.
    if (w.darstellungUebersteuern)
        w.darstellung = darstellungAusFeldern();
    else if (!meldung.ergebnis(datenbank->wettbewerbDarstellungVorgabeSetzen(darstellungAusFeldern(), &fehler),
                               tr("Zentrale Wettbewerbsdarstellung"), fehler))
        return; // the fields keep what the operator entered
    if (!meldung.ergebnis(datenbank->wettbewerbAktualisieren(w, &fehler), tr("Wettbewerb „%1“").arg(w.name), fehler))
        return;
    // Both calls come only after the write succeeded, so other views are not told of a change that
    // never reached the database.
    wettbewerbeNeuLaden(id);
    emit wettbewerbStandGeaendert(id);
}

void WettbewerbNavigatorView::soundsNeuLaden()
{
    // Cleared before the test for an active competition, so the list ends up empty when there is
    // none.
    soundsListe->clear();
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    for (const WettbewerbSoundInfo& s : datenbank->wettbewerbSoundsLaden(id)) {
        // "1 Punkt bis 19", never "1 Punkte"; the title is outside text and
        // goes in with the numbers in one step.
        const QString von = s.punkteVon == 1 || s.punkteVon == -1 ? tr("%1 Punkt").arg(s.punkteVon)
                                                                  : tr("%1 Punkte").arg(s.punkteVon);
        auto* zeile = new QListWidgetItem(tr("%1 bis %2: %3")
                                              .arg(von, QString::number(s.punkteBis),
                                                   datenbank->medienobjektLaden(s.medienobjektId).titel),
                                          soundsListe);
        // The row carries the id of the sound entry, not that of the media object;
        // `onSoundEntfernen` deletes by it.
        zeile->setData(Qt::UserRole, s.id);
    }
}

// Asks for the sound, then the lower and the upper bound. Cancelling at any of the three steps
// leaves without storing anything.
void WettbewerbNavigatorView::onSoundHinzufuegen()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    const int medienId = medienobjektAuswaehlen(Medientyp::Audio, tr("Sound aus Bibliothek wählen"));
    if (medienId < 0)
        return;
    bool ok = false;
    // `ok` tells a cancelled dialog from a number, since each value in the range, 0 and negative
    // ones included, is a valid answer.
    int von = Eingabedialog::zahl(this, tr("Punktebereich"), tr("Von (Punkte):"), 1, -10000, 10000, 1, &ok);
    if (!ok)
        return;
    // The suggestion follows the first answer: a lower bound of 1 proposes 11.
    int bis = Eingabedialog::zahl(this, tr("Punktebereich"), tr("Bis (Punkte):"), von + 10, -10000, 10000, 1, &ok);
    if (!ok)
        return;
    // The bounds may be entered in either order; 20 and then 5 is stored as 5 to 20.
    if (von > bis)
        std::swap(von, bis);
    WettbewerbSoundInfo s;
    s.wettbewerbId = id;
    s.medienobjektId = medienId;
    s.punkteVon = von;
    s.punkteBis = bis;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbSoundErstellen(s, &fehler), tr("Sound"), fehler))
        return;
    // Reloading instead of adding a row by hand gives the new entry its database id, which removal
    // needs.
    soundsNeuLaden();
}

void WettbewerbNavigatorView::onSoundEntfernen()
{
    const QListWidgetItem* zeile = soundsListe->currentItem();
    // Without a selected row there is nothing to remove.
    if (!zeile)
        return;
    Fehlschlag fehler;
    // The id is read from the row before the list is rebuilt; `soundsNeuLaden` deletes the items,
    // and `zeile` must not be used after it.
    if (!datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbSoundLoeschen(zeile->data(Qt::UserRole).toInt(),
                                                                                 &fehler),
                                              tr("Entfernen des Sounds"), fehler))
        return;
    soundsNeuLaden();
}
