// The apply step behind "Übernehmen" and OK: every value of the window is
// written in one fixed order, changed or not, and the control window is then
// told to apply all settings again. A refused value reports nothing here and
// stops nothing; the signal comes in every case.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "design/designsetauswahl.h"
#include "media/medientyp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QSpinBox>

void EinstellungenDialog::onUebernehmen()
{
    // The design set first: the looks below are drawn within it.
    designsetAuswahl->speichern();
    datenbank->einstellungHintergrundDateipfadSetzen(standardHintergrundPfad);

    datenbank->einstellungBibeltextMindestSchriftgroesseSetzen(bibeltext.mindestgroesse->value());
    datenbank->einstellungBibeltextSchriftartSetzen(bibeltext.schrift->currentFont().family());
    datenbank->einstellungBibeltextTextfarbeSetzen(bibeltext.farbe.name());
    datenbank->einstellungBibeltextTextschattenSetzen(bibeltextSchatten->isChecked());
    datenbank->einstellungBibeltextReferenzKuerzelZeigenSetzen(referenzKuerzel->isChecked());
    datenbank->einstellungBibelKapitelstreifenSetzen(bibelKapitelstreifen->isChecked());
    datenbank->einstellungBibeltextReferenzGroesseSetzen(referenzGroesse->currentData().toString());
    datenbank->einstellungBibeltextReferenzKursivSetzen(referenzKursiv->isChecked());
    // A reference line that follows the verse stores no font or colour of its own.
    datenbank->einstellungBibeltextReferenzSchriftartSetzen(
            referenzSchriftWieVers->isChecked() ? QString() : referenzSchrift->currentFont().family());
    datenbank->einstellungBibeltextReferenzFarbeSetzen(referenzFarbeWieVers->isChecked() ? QString()
                                                                                         : referenzFarbe.name());

    // Clock, library check at start-up and the hideable modules.
    datenbank->einstellungUhrAnzeigenSetzen(uhrAnzeigen->isChecked());
    datenbank->einstellungIntegritaetBeimStartSetzen(integritaetBeimStart->isChecked());
    datenbank->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, modulLiveQuelle->isChecked());
    datenbank->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, modulWettbewerb->isChecked());
    datenbank->einstellungModulSichtbarSetzen(Medientyp::Zeit, modulZeit->isChecked());

    datenbank->einstellungPresenterTastenSetzen(presenterAuswahl->currentData().toString());

    datenbank->einstellungSanftAusblendenMsSetzen(sanftAusblendenDauer->value());

    datenbank->kalenderEinstellungenSetzen(kalenderEinstellungenAusSeite());

    ordnerSpeichern();
    exportSpeichern();
    bauchbindeSpeichern();
    tastenSpeichern();

    datenbank->einstellungBibeltextAusrichtungSetzen(ausrichtungsWertAusGruppe(bibeltext.ausrichtung));
    datenbank->einstellungBibeltextHintergrundTypSetzen(bibeltextHintergrund.art->currentData().toString());
    datenbank->einstellungBibeltextHintergrundFarbeSetzen(bibeltextHintergrund.farbe.name());
    datenbank->einstellungBibeltextHintergrundBildPfadSetzen(bibeltextHintergrund.bildpfad);

    datenbank->einstellungLiedtextMindestSchriftgroesseSetzen(liedtext.mindestgroesse->value());
    datenbank->einstellungLiedtextSchriftartSetzen(liedtext.schrift->currentFont().family());
    datenbank->einstellungLiedtextHintergrundTypSetzen(liedtextHintergrund.art->currentData().toString());
    datenbank->einstellungLiedtextHintergrundFarbeSetzen(liedtextHintergrund.farbe.name());
    datenbank->einstellungLiedtextHintergrundBildPfadSetzen(liedtextHintergrund.bildpfad);
    datenbank->einstellungLiedtextTextfarbeSetzen(liedtext.farbe.name());
    datenbank->einstellungLiedtextAusrichtungSetzen(ausrichtungsWertAusGruppe(liedtext.ausrichtung));
    datenbank->einstellungLiedtextUrheberzeileAnzeigenSetzen(liedtextUrheberzeile->isChecked());

    datenbank->einstellungVermeldungDarstellungSetzen(
            vermeldungHintergrund.art->currentData().toString(), vermeldungHintergrund.farbe.name(),
            vermeldungHintergrund.bildpfad, vermeldung.mindestgroesse->value(), vermeldung.schrift->currentFont().family());
    datenbank->einstellungVermeldungTextfarbeSetzen(vermeldung.farbe.name());
    datenbank->einstellungVermeldungHoechstSchriftgroesseSetzen(vermeldungHoechstgroesse->value());
    datenbank->einstellungVermeldungAusrichtungSetzen(ausrichtungsWertAusGruppe(vermeldung.ausrichtung));

    kalenderTextSchreiben(nullptr);

    datenbank->einstellungUebergangseffektTypSetzen(uebergangseffektAuswahl->currentData().toString());
    datenbank->einstellungStandardUebergangsdauerSetzen(uebergangsdauer->value());
    // Written even while disabled, so a direction survives another effect.
    datenbank->einstellungUebergangseffektRichtungSetzen(uebergangsRichtung->currentData().toString());
    datenbank->einstellungBlackScreenDateipfadSetzen(blackScreenPfad);

    // The restart notice waits for the operator before the look changes.
    spracheSpeichern();
    datenbank->einstellungErscheinungsbildSetzen(erscheinungsbildAuswahl->currentData().toString());
    datenbank->einstellungReiterleisteSetzen(reiterLageAuswahl->currentData().toString(),
                                             reiterDarstellungAuswahl->currentData().toString());
    datenbank->einstellungKompaktmodusSetzen(kompaktmodus->isChecked());
    datenbank->einstellungTextFlaechenanteilSetzen(textFlaechenanteil->value());
    datenbank->einstellungBildschirmAuswahlVerhaltenSetzen(bildschirmVerhaltenAuswahl->currentData().toString());

    emit einstellungenUebernommen();
}
