// The display page: how much of the picture text may fill, what the output
// shows when nothing is live, how contents change, the black-screen picture,
// the soft fade-out and the design set of the output.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "design/designsetauswahl.h"
#include "shell/dateidialoge.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds the display page with its two tabs and handles the buttons on it. Stored values go from
// datenbank into the widgets, and the two picture paths are also kept in members. The browse and
// remove handlers change such a path and its read-only field together, so both have to be kept
// equal; they write nothing to the database themselves. The transition type decides whether the
// direction box can be used. The second tab leaves its whole content to DesignsetAuswahl, which
// gets the database directly.
QSpinBox* zahlenfeld(QWidget* eltern, const QString& name, int von, int bis, int schritt, const QString& einheit,
                     int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(name);
    // The range has to be set before the value. A new QSpinBox runs from 0 to 99, so a stored 1000
    // ms set first would be cut to 99 and then lifted to 100 by the range 100 to 5000. A stored
    // value outside the range is shown as the nearest limit, 6000 as 5000.
    feld->setRange(von, bis);
    // The step applies to the arrows and the wheel only. With a step of 50 a typed 120 is still
    // accepted.
    feld->setSingleStep(schritt);
    feld->setSuffix(einheit);
    feld->setValue(wert);
    return feld;
}

// The page comes back with a QVBoxLayout already installed. Callers cast layout() to that type
// without a check, so another kind of layout here would break them.
QWidget* reiterSeite(QWidget* eltern)
{
    auto* seite = new QWidget(eltern);
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 2, 0, 0);
    return seite;
}

} // namespace

// Returns a page without a parent; the caller takes it over. Groups are appended to the first tab
// in the order the code runs, so moving a block, or a call of bildGruppe, also moves its group on
// the page.
QWidget* EinstellungenDialog::anzeigeSeiteBauen()
{
    auto* seite = new QWidget;
    QTabWidget* reiter = reiterSeiteBauen(seite, QStringLiteral("anzeigeSeitenReiter"));
    reiter->setDocumentMode(true);

    QWidget* bild = reiterSeite(reiter);
    // layout() returns the base class QLayout. The cast holds because reiterSeite installs a
    // QVBoxLayout.
    auto* bildLayout = static_cast<QVBoxLayout*>(bild->layout());

    auto* flaeche = new QGroupBox(tr("Textgröße auf der Anzeige"), bild);
    auto* flaecheForm = new QFormLayout(flaeche);
    // With limits of 50 and 100 a smaller stored share, say 40, appears as 50, and bauen alone
    // does not write that back.
    textFlaechenanteil = zahlenfeld(flaeche, QStringLiteral("textFlaechenanteil"), 50, 100, 1, QStringLiteral(" %"),
                                    datenbank->einstellungTextFlaechenanteil());
    textFlaechenanteil->setToolTip(tr("Wie viel der Bildfläche der Text füllen darf. Weniger als 50 % ist auf einem "
                                      "Beamer aus der letzten Reihe nicht mehr lesbar; 100 % lässt keinen Rand."));
    flaecheForm->addRow(tr("Genutzte Bildfläche:"), textFlaechenanteil);
    auto* notiz = new QLabel(tr("Gilt gemeinsam für Bibeltext, Liedtext, Vermeldungen, Kalender und Goldenen Vers. "
                                "Die Schrift wird daraus berechnet — je größer der Anteil, desto größer die Schrift."),
                             flaeche);
    notiz->setWordWrap(true);
    // A dynamic property under which a style sheet can pick out this label. The text wraps, so the
    // long sentence does not force the page wide.
    notiz->setProperty("hinweis", true);
    flaecheForm->addRow(notiz);
    bildLayout->addWidget(flaeche);

    // The two picture rows differ only in their texts and slots.
    const auto bildGruppe = [&](const QString& titel, const QString& hinweis, const QString& name,
                                const QString& platzhalter, const QString& pfad, QLineEdit** feld,
                                void (EinstellungenDialog::*durchsuchen)(), void (EinstellungenDialog::*entfernen)()) {
        auto* gruppe = new QGroupBox(titel, bild);
        auto* gruppeLayout = new QVBoxLayout(gruppe);
        gruppeLayout->addWidget(hinweisLabel(hinweis));
        auto* zeile = new QHBoxLayout;
        *feld = new QLineEdit(pfad, gruppe);
        (*feld)->setObjectName(name);
        (*feld)->setReadOnly(true);
        (*feld)->setPlaceholderText(platzhalter);
        auto* suchen = new QPushButton(tr("Durchsuchen..."), gruppe);
        // The button names are built from the field's name: standardHintergrundFeld gives
        // standardHintergrundFeldDurchsuchen. Renaming the field renames both buttons, which
        // matters to anything that finds them by object name.
        suchen->setObjectName(name + QStringLiteral("Durchsuchen"));
        auto* weg = new QPushButton(tr("Entfernen"), gruppe);
        weg->setObjectName(name + QStringLiteral("Entfernen"));
        // The handlers arrive as member pointers, so one lambda can serve both rows. Each row
        // needs its own pair, because a handler works on one fixed path member.
        connect(suchen, &QPushButton::clicked, this, durchsuchen);
        connect(weg, &QPushButton::clicked, this, entfernen);
        // Only the field has a stretch factor, so it takes the spare width and long paths get the
        // room while the buttons keep their size.
        zeile->addWidget(*feld, 1);
        zeile->addWidget(suchen);
        zeile->addWidget(weg);
        gruppeLayout->addLayout(zeile);
        bildLayout->addWidget(gruppe);
    };

    // The member has to be filled before the call: bildGruppe only copies the path into the field
    // as its start text and does not touch the member.
    standardHintergrundPfad = datenbank->einstellungHintergrundDateipfad();
    bildGruppe(tr("Standard-Hintergrund"),
               tr("Wird gezeigt, wenn kein anderer Inhalt aktiv ist - z. B. im Leerlauf oder während "
                  "Audio-Wiedergabe. Bild, Video oder animiertes GIF möglich. Beliebige Datei auf dem Rechner, "
                  "kein Import in die Bibliothek nötig."),
               QStringLiteral("standardHintergrundFeld"), tr("Kein Hintergrund (Schwarz)"), standardHintergrundPfad,
               &standardHintergrundFeld, &EinstellungenDialog::onStandardHintergrundDurchsuchen,
               &EinstellungenDialog::onStandardHintergrundEntfernen);

    auto* uebergang = new QGroupBox(tr("Übergangseffekte"), bild);
    auto* uebergangForm = new QFormLayout(uebergang);
    uebergangForm->addRow(hinweisLabel(tr("Gilt einheitlich für alle Medienarten (Bilder, Bibelverse, Liedtexte). "
                                          "Bei Unsicherheit empfiehlt sich \"Crossfade\" oder \"Fade\" als dezente, "
                                          "unauffällige Wahl.")));
    uebergangseffektAuswahl = new QComboBox(uebergang);
    uebergangseffektAuswahl->setObjectName(QStringLiteral("uebergangseffektAuswahl"));
    const QList<QPair<QString, QString>> effekte = {
        {QStringLiteral("kein"), tr("Kein Übergang (sofortiger Wechsel)")},
        {QStringLiteral("fade"), tr("Fade (kurz ein-/ausblenden)")},
        {QStringLiteral("crossfade"), tr("Crossfade (überblenden)")},
        {QStringLiteral("dip_to_black"), tr("Dip to Black (kurz über Schwarz)")},
        {QStringLiteral("wipe"), tr("Wipe (Wischeffekt)")},
        {QStringLiteral("slide"), tr("Slide/Push (herausschieben)")},
        {QStringLiteral("blur"), tr("Blur Dissolve (unscharf überblenden)")},
    };
    for (const auto& [daten, text] : effekte)
        uebergangseffektAuswahl->addItem(text, daten);
    // This runs before the handler is connected and before uebergangsRichtung exists. A stored
    // type that is not in the list gives index -1 and an empty box.
    uebergangseffektAuswahl->setCurrentIndex(
            uebergangseffektAuswahl->findData(datenbank->einstellungUebergangseffektTyp()));
    uebergangForm->addRow(tr("Effekt:"), uebergangseffektAuswahl);
    // The same limits apply to each effect. A stored 0 would appear as 100 ms.
    uebergangsdauer = zahlenfeld(uebergang, QStringLiteral("uebergangsdauer"), 100, 5000, 50, QStringLiteral(" ms"),
                                 datenbank->einstellungStandardUebergangsdauer());
    uebergangForm->addRow(tr("Dauer:"), uebergangsdauer);
    uebergangsRichtung = new QComboBox(uebergang);
    uebergangsRichtung->setObjectName(QStringLiteral("uebergangsRichtung"));
    const QList<QPair<QString, QString>> richtungen = {
        {QStringLiteral("links"), tr("von links")},
        {QStringLiteral("rechts"), tr("von rechts")},
        {QStringLiteral("oben"), tr("von oben")},
        {QStringLiteral("unten"), tr("von unten")},
    };
    for (const auto& [daten, text] : richtungen)
        uebergangsRichtung->addItem(text, daten);
    // The stored direction is selected even when the current effect has no use for it, so it is
    // there as soon as wipe or slide is chosen.
    uebergangsRichtung->setCurrentIndex(
            uebergangsRichtung->findData(datenbank->einstellungUebergangseffektRichtung()));
    uebergangForm->addRow(tr("Richtung (nur Wipe/Slide):"), uebergangsRichtung);
    bildLayout->addWidget(uebergang);
    // Connected only after both boxes are filled. The handler uses uebergangsRichtung, which is
    // created after the preselection of the effect; an earlier connection would let that
    // preselection call it too soon.
    connect(uebergangseffektAuswahl, &QComboBox::currentIndexChanged, this,
            &EinstellungenDialog::onUebergangseffektTypGewechselt);
    // The preselection above did not reach the handler, so it is called once by hand. Without this
    // the direction box would be usable at opening with fade, for example, until the effect is
    // changed.
    onUebergangseffektTypGewechselt(uebergangseffektAuswahl->currentIndex());

    blackScreenPfad = datenbank->einstellungBlackScreenDateipfad();
    bildGruppe(tr("Black-Screen-Bild"),
               tr("Wird per Tastenkombination \"B\" sofort auf dem Beamer gezeigt (z. B. für ein Firmenlogo statt "
                  "reinem Schwarz) - erneutes Drücken setzt die unterbrochene Wiedergabe an derselben Stelle fort."),
               QStringLiteral("blackScreenFeld"), tr("Kein eigenes Bild (einfarbig Schwarz)"), blackScreenPfad,
               &blackScreenFeld, &EinstellungenDialog::onBlackScreenBildDurchsuchen,
               &EinstellungenDialog::onBlackScreenBildEntfernen);

    auto* ausblenden = new QGroupBox(tr("Sanft ausblenden"), bild);
    auto* ausblendenForm = new QFormLayout(ausblenden);
    // The arrows move in half seconds from 500 to 15000 ms; values in between can be typed.
    sanftAusblendenDauer = zahlenfeld(ausblenden, QStringLiteral("sanftAusblendenDauer"), 500, 15000, 500,
                                      QStringLiteral(" ms"), datenbank->einstellungSanftAusblendenMs());
    sanftAusblendenDauer->setToolTip(tr("Wie lange das Überblenden auf den Standardhintergrund dauert. Der Ton "
                                        "blendet über dieselbe Dauer aus."));
    ausblendenForm->addRow(tr("Dauer:"), sanftAusblendenDauer);
    ausblendenForm->addRow(hinweisLabel(tr("Blendet die Anzeige langsam auf den Standardhintergrund über, statt sie "
                                           "sofort zu unterbrechen. Der Notfallinhalt bleibt davon unberührt und "
                                           "wirkt weiterhin sofort.")));
    bildLayout->addWidget(ausblenden);
    bildLayout->addStretch(1);
    reiter->addTab(bild, tr("Bild und Übergänge"));

    QWidget* design = reiterSeite(reiter);
    designsetAuswahl = new DesignsetAuswahl(datenbank, this);
    // addWidget makes the tab page the parent of the selector, so it is shown and deleted with the
    // page although the dialog was passed at creation. The member stays as the dialog's way to
    // reach it.
    design->layout()->addWidget(designsetAuswahl);
    // addStretch belongs to QBoxLayout and not to QLayout, hence the cast here but not in the line
    // above.
    static_cast<QVBoxLayout*>(design->layout())->addStretch(1);
    reiter->addTab(design, tr("Ausgabe-Design"));
    return seite;
}

// Decides by the key of the entry and not by its position, so the effects can be reordered freely.
// Index -1 yields an empty key and disables the direction. Disabling leaves the selected direction
// as it is. A new effect with a direction has to be added to the comparison here.
void EinstellungenDialog::onUebergangseffektTypGewechselt(int index)
{
    const QString effekt = uebergangseffektAuswahl->itemData(index).toString();
    uebergangsRichtung->setEnabled(effekt == QLatin1String("wipe") || effekt == QLatin1String("slide"));
}

// Hands over the path member and its field as a pair. The result is not needed: after a cancel
// both are unchanged.
void EinstellungenDialog::onStandardHintergrundDurchsuchen()
{
    bildWaehlen(&standardHintergrundPfad, standardHintergrundFeld, tr("Standard-Hintergrund wählen"),
                HINTERGRUND_DATEIFILTER);
}

// Path and field are emptied together; clearing only the field would leave the old path in the
// member. The empty field then shows its placeholder for no background.
void EinstellungenDialog::onStandardHintergrundEntfernen()
{
    standardHintergrundPfad.clear();
    standardHintergrundFeld->clear();
}

// Works like the handler for the standard background but with another file filter,
// BILD_DATEIFILTER.
void EinstellungenDialog::onBlackScreenBildDurchsuchen()
{
    bildWaehlen(&blackScreenPfad, blackScreenFeld, tr("Black-Screen-Bild wählen"), BILD_DATEIFILTER);
}

void EinstellungenDialog::onBlackScreenBildEntfernen()
{
    blackScreenPfad.clear();
    blackScreenFeld->clear();
}

// Sets path and field to the same chosen file and returns true, or leaves both alone and returns
// false when no file was chosen. Both pointers must be valid, and feld must be the field that
// shows *pfad.
bool EinstellungenDialog::bildWaehlen(QString* pfad, QLineEdit* feld, const QString& titel, const QString& filter)
{
    // The dialog starts in the folder of the current file: /bilder/logo.png gives /bilder.
    // absolutePath only works on the text of the path, so the file itself need not exist any more.
    // With no current file the start folder is left to dateiOeffnen.
    const QString start = pfad->isEmpty() ? QString() : QFileInfo(*pfad).absolutePath();
    const QString gewaehlt = Dateidialoge::dateiOeffnen(this, titel, Dateidialoge::bild, filter, start);
    if (gewaehlt.isEmpty())
        return false;
    *pfad = gewaehlt;
    feld->setText(gewaehlt);
    return true;
}
