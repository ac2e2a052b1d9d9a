// The apply step behind "Übernehmen" and OK: every value of the window is
// written in one fixed order, changed or not, and the control window is then
// told to apply all settings again. A refused value reports nothing here and
// stops nothing; the signal comes in every case.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "media/medientyp.h"

#include <QCheckBox>
#include <QComboBox>

void EinstellungenDialog::onUebernehmen()
{
    // Clock, library check at start-up and the hideable modules.
    datenbank->einstellungUhrAnzeigenSetzen(uhrAnzeigen->isChecked());
    datenbank->einstellungIntegritaetBeimStartSetzen(integritaetBeimStart->isChecked());
    datenbank->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, modulLiveQuelle->isChecked());
    datenbank->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, modulWettbewerb->isChecked());
    datenbank->einstellungModulSichtbarSetzen(Medientyp::Zeit, modulZeit->isChecked());

    datenbank->einstellungPresenterTastenSetzen(presenterAuswahl->currentData().toString());

    ordnerSpeichern();
    tastenSpeichern();

    // The restart notice waits for the operator before the look changes.
    spracheSpeichern();
    datenbank->einstellungErscheinungsbildSetzen(erscheinungsbildAuswahl->currentData().toString());
    datenbank->einstellungReiterleisteSetzen(reiterLageAuswahl->currentData().toString(),
                                             reiterDarstellungAuswahl->currentData().toString());
    datenbank->einstellungKompaktmodusSetzen(kompaktmodus->isChecked());
    datenbank->einstellungBildschirmAuswahlVerhaltenSetzen(bildschirmVerhaltenAuswahl->currentData().toString());

    emit einstellungenUebernommen();
}
