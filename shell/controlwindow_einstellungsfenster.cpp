// The control window's side of the settings window.
#include "shell/controlwindow.h"

#include "output/displaymanager.h"
#include "output/displaywindow.h"

#include <QScreen>

void ControlWindow::onEinstellungenGeklickt()
{
    einstellungenOeffnen(std::nullopt);
}

void ControlWindow::einstellungenOeffnen(std::optional<EinstellungenDialog::Reiter> reiter)
{
    EinstellungenDialog dialog(datenbank, this, reiter);
    // Settings judged against the projector's picture take the output's
    // size: the live window's, else that of the screen it would go to.
    if (displayWindow && displayWindow->isVisible()) {
        dialog.ausgabeGroesseSetzen(displayWindow->size());
    } else if (const QScreen* ziel = displayManager->zielBildschirm() ? displayManager->zielBildschirm()
                                                                         : displayManager->empfohlenerZielBildschirm()) {
        dialog.ausgabeGroesseSetzen(ziel->size());
    }
    // Every apply (Apply or OK) reaches the running program at once, while
    // the window is still open.
    connect(&dialog, &EinstellungenDialog::einstellungenUebernommen, this, &ControlWindow::einstellungenLiveAnwenden);
    // The two database requests close the window; they are carried out only
    // once it is gone, so that nothing of it stands over the question.
    enum Anfrage { Keine, PfadAnzeigen, Zuruecksetzen };
    Anfrage anfrage = Keine;
    connect(&dialog, &EinstellungenDialog::datenbankpfadAnzeigenAngefordert, &dialog,
            [&anfrage] { anfrage = PfadAnzeigen; });
    connect(&dialog, &EinstellungenDialog::datenbankZuruecksetzenAngefordert, &dialog,
            [&anfrage] { anfrage = Zuruecksetzen; });
    dialog.exec();
    if (anfrage == PfadAnzeigen)
        onDatenbankpfadAnzeigen();
    else if (anfrage == Zuruecksetzen)
        onDatenbankZuruecksetzen();
}
