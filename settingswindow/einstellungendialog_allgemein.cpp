// The general page: language, the control window's look, the target screen
// at start-up and the modules that can be hidden.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "media/medientyp.h"
#include "shell/skin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// Builds the general page of the settings dialog and stores the language chosen on it.
// allgemeinSeiteBauen reads the stored values from datenbank, hands them to the two local helpers
// or to the skin list as start states, and keeps the input widgets in members so that other
// methods can read them later. The two halves of the file share spracheBeimOeffnen: building the
// page sets it, and spracheSpeichern compares the current choice with it. The page therefore has
// to be built before spracheSpeichern runs.
QComboBox* auswahlMit(QWidget* eltern, const QString& name, const QList<QPair<QString, QString>>& eintraege,
                      const QString& gewaehlt)
{
    auto* auswahl = new QComboBox(eltern);
    auswahl->setObjectName(name);
    // The key goes in as item data and the label as visible text. Lookup and reading back work on
    // the key, so a translated label can change without touching what is stored.
    for (const auto& [daten, text] : eintraege)
        auswahl->addItem(text, daten);
    // findData gives -1 for a key that is not among the entries, and index -1 leaves the box
    // without a selection. A key that is dropped from a list here while it is still stored shows
    // up as an empty box, not as the first entry.
    auswahl->setCurrentIndex(auswahl->findData(gewaehlt));
    return auswahl;
}

// The box belongs to eltern through Qt's parent rule, but it is not placed in a layout; the caller
// has to do that. Without a tipp argument no tooltip is set.
QCheckBox* kastenMit(QWidget* eltern, const QString& name, const QString& text, bool an,
                     const QString& tipp = QString())
{
    auto* kasten = new QCheckBox(text, eltern);
    kasten->setObjectName(name);
    kasten->setChecked(an);
    if (!tipp.isEmpty())
        kasten->setToolTip(tipp);
    return kasten;
}

} // namespace

// Returns a page without a parent, so the caller has to put it into a widget that takes ownership.
// The widgets inside hang below the page and go with it. The stored values are read once, here: a
// value that changes in the database later does not reach these widgets by itself.
QWidget* EinstellungenDialog::allgemeinSeiteBauen()
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);

    auto* sprache = new QGroupBox(tr("Sprache"), seite);
    auto* spracheForm = new QFormLayout(sprache);
    // Read once and used twice: as the preselection of the box and as the baseline for
    // spracheSpeichern. With a listed language an untouched box therefore compares equal there,
    // and nothing is written.
    spracheBeimOeffnen = datenbank->einstellungSprache();
    // The language names are shown as their speakers write them.
    spracheAuswahl = auswahlMit(sprache, QStringLiteral("spracheAuswahl"),
                                {{QStringLiteral("de"), QStringLiteral("Deutsch")},
                                 {QStringLiteral("en"), QStringLiteral("English")},
                                 {QStringLiteral("ru"), QStringLiteral("Русский")}},
                                spracheBeimOeffnen);
    spracheForm->addRow(tr("Sprache:"), spracheAuswahl);
    spracheForm->addRow(hinweisLabel(tr("Eine geänderte Sprache wird erst nach einem Neustart der Anwendung wirksam.")));
    layout->addWidget(sprache);

    auto* erscheinung = new QGroupBox(tr("Erscheinungsbild"), seite);
    auto* erscheinungForm = new QFormLayout(erscheinung);
    erscheinungsbildAuswahl = new QComboBox(erscheinung);
    erscheinungsbildAuswahl->setObjectName(QStringLiteral("erscheinungsbildAuswahl"));
    // Filled by hand rather than through auswahlMit, because the entries are found at run time,
    // some may drop out, and each one carries a tooltip of its own.
    for (const QString& id : SkinManager::verfuegbareIds()) {
        const Skin skin = SkinManager::laden(id);
        // An id whose skin comes back without an id gets no entry, so it cannot be chosen.
        if (skin.id.isEmpty())
            continue;
        // The item data is the id from the list; the stored setting is looked up against it after
        // the loop.
        erscheinungsbildAuswahl->addItem(SkinManager::anzeigename(skin), id);
        // The entry just added is the last one, hence count() - 1. A loop counter would drift
        // after a skipped id: with three ids and the second one skipped, the third sits at index
        // 1, not 2.
        erscheinungsbildAuswahl->setItemData(erscheinungsbildAuswahl->count() - 1,
                                             SkinManager::anzeigebeschreibung(skin), Qt::ToolTipRole);
    }
    // A stored skin without an entry makes findData return -1; max turns that into 0, so the first
    // skin is preselected instead of an empty box. The boxes made by auswahlMit have no such
    // fallback.
    erscheinungsbildAuswahl->setCurrentIndex(
            std::max(0, erscheinungsbildAuswahl->findData(datenbank->einstellungErscheinungsbild())));
    erscheinungForm->addRow(tr("Erscheinungsbild:"), erscheinungsbildAuswahl);
    erscheinungForm->addRow(new QLabel(tr("Betrifft nur die Steuerzentrale, nicht die Beamer-Anzeige."), erscheinung));
    uhrAnzeigen = kastenMit(erscheinung, QStringLiteral("uhrAnzeigen"),
                            tr("Digitale Uhr im Vorschau- und Steuerbereich anzeigen"),
                            datenbank->einstellungUhrAnzeigen());
    erscheinungForm->addRow(uhrAnzeigen);
    reiterLageAuswahl = auswahlMit(erscheinung, QStringLiteral("reiterLageAuswahl"),
                                   {{QStringLiteral("oben"), tr("Oben")},
                                    {QStringLiteral("unten"), tr("Unten")},
                                    {QStringLiteral("links"), tr("Links")},
                                    {QStringLiteral("rechts"), tr("Rechts")}},
                                   datenbank->einstellungReiterleisteLage());
    reiterLageAuswahl->setToolTip(tr("Bei neun Modulen und einem Fenster von 1200 px sind oben nur drei Reiter zu "
                                     "sehen, der Rest liegt hinter Blätterpfeilen. Seitlich sind alle neun sichtbar."));
    erscheinungForm->addRow(tr("Modulreiter:"), reiterLageAuswahl);
    reiterDarstellungAuswahl = auswahlMit(erscheinung, QStringLiteral("reiterDarstellungAuswahl"),
                                          {{QStringLiteral("symbol_text"), tr("Symbol und Text")},
                                           {QStringLiteral("nur_symbole"), tr("Nur Symbole")},
                                           {QStringLiteral("nur_text"), tr("Nur Text")}},
                                          datenbank->einstellungReiterleisteDarstellung());
    reiterDarstellungAuswahl->setToolTip(
            tr("Gemessen: „Nur Symbole\" spart weniger, als man denkt (702 statt 994 px) — die Lage bringt mehr. "
               "Der Name eines Reiters steht in jeder Darstellung im Hilfstext."));
    erscheinungForm->addRow(tr("Reiter zeigen:"), reiterDarstellungAuswahl);
    kompaktmodus = kastenMit(erscheinung, QStringLiteral("kompaktmodus"),
                             tr("Kompakte Abstände (für 1920×1080 und kleiner)"), datenbank->einstellungKompaktmodus(),
                             tr("Verkleinert Ränder und Abstände, NICHT die Bedienelemente — die müssen im Halbdunkel "
                                "getroffen werden. Absichtlich randlose Bereiche bleiben randlos."));
    erscheinungForm->addRow(kompaktmodus);
    layout->addWidget(erscheinung);

    auto* ziel = new QGroupBox(tr("Zielbildschirm"), seite);
    auto* zielForm = new QFormLayout(ziel);
    bildschirmVerhaltenAuswahl = auswahlMit(ziel, QStringLiteral("bildschirmVerhaltenAuswahl"),
                                            {{QStringLiteral("speichern"), tr("Automatisch merken")},
                                             {QStringLiteral("abfragen"), tr("Bei jedem Start abfragen")}},
                                            datenbank->einstellungBildschirmAuswahlVerhalten());
    zielForm->addRow(tr("Verhalten beim Start:"), bildschirmVerhaltenAuswahl);
    zielForm->addRow(hinweisLabel(
            tr("\"Automatisch merken\" verwendet beim nächsten Start denselben Bildschirm wie zuletzt (sofern noch "
               "angeschlossen). \"Bei jedem Start abfragen\" zeigt stattdessen einen Auswahldialog.")));
    layout->addWidget(ziel);

    auto* module = new QGroupBox(tr("Module"), seite);
    auto* moduleLayout = new QVBoxLayout(module);
    // A tick means the module is visible, while the tooltip describes what happens when the tick
    // is taken away. The state comes from the database per Medientyp, and the same pattern holds
    // for the two boxes below.
    modulLiveQuelle = kastenMit(module, QStringLiteral("modulLiveQuelle"), tr("Live-Quelle anzeigen"),
                                datenbank->einstellungModulSichtbar(Medientyp::LiveQuelle),
                                tr("Blendet den Reiter „Live-Quelle\" in der Steuerzentrale aus. Kamera- und "
                                   "HDMI-Quellen bleiben gespeichert."));
    modulWettbewerb = kastenMit(module, QStringLiteral("modulWettbewerb"), tr("Wettbewerb anzeigen"),
                                datenbank->einstellungModulSichtbar(Medientyp::Wettbewerb),
                                tr("Blendet den Reiter „Wettbewerb\" in der Steuerzentrale aus. Angelegte "
                                   "Wettbewerbe bleiben gespeichert."));
    modulZeit = kastenMit(module, QStringLiteral("modulZeit"), tr("Countdown anzeigen"),
                          datenbank->einstellungModulSichtbar(Medientyp::Zeit),
                          tr("Blendet den Reiter „Zeit\" in der Steuerzentrale aus – und mit ihm den Bereich „Zeit\" "
                             "unter „Darstellung\". Die dort eingestellten Werte bleiben gespeichert und sind beim "
                             "Einblenden wieder da."));
    // The order in this list is the order on the page. A further module box has to be added here
    // too: having module as its parent makes it a child of the group, but only the layout gives it
    // a place.
    for (QCheckBox* kasten : {modulLiveQuelle, modulWettbewerb, modulZeit})
        moduleLayout->addWidget(kasten);
    moduleLayout->addWidget(hinweisLabel(
            tr("Ein ausgeblendetes Modul verschwindet aus der Reiterleiste. Bereits vorhandene Playlist-Einträge "
               "dieser Art bleiben sichtbar, werden aber durchgestrichen dargestellt und bei der Wiedergabe "
               "übersprungen – sie verschwinden also nicht unbemerkt.")));
    moduleLayout->addWidget(hinweisLabel(tr("Wird der Countdown ausgeblendet, verschwindet auch sein Bereich unter "
                                            "„Darstellung\" – erst nach dem nächsten Öffnen dieses Dialogs.")));
    moduleLayout->addWidget(hinweisLabel(
            tr("Die übrigen Module lassen sich noch nicht ausblenden: Sie hängen an weiteren Stellen – eigener "
               "Einstellungsbereich, Menüeintrag, Tastenkombinationen oder Verweise aus anderen Modulen.")));
    layout->addWidget(module);
    // The stretch takes the spare height, so the groups stay at the top instead of spreading over
    // a tall window.
    layout->addStretch(1);
    return seite;
}

// Returns true only when a language other than the one at opening was stored. False covers two
// cases, an unchanged choice and a failed write, so a caller can tie the restart notice to true
// but cannot read an error from false.
bool EinstellungenDialog::spracheSpeichern()
{
    // Compared with the language of the opening, not of the last apply: while
    // the choice differs, every apply writes it and says a restart is needed.
    const QString code = spracheAuswahl->currentData().toString();
    if (code == spracheBeimOeffnen)
        return false;
    // The setter receives this by pointer, and gespeichert receives it together with the setting's
    // name.
    Fehlschlag fehler;
    // A language that was not stored needs no restart; the warning at the end
    // of the apply names it.
    return gespeichert(datenbank->einstellungSpracheSetzen(code, &fehler), einstellungsName(Allgemein, tr("Sprache")),
                       fehler);
}
