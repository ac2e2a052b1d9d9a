// The Bible side of the control window: the translation manager.
#include "shell/controlwindow.h"

#include "bible/bibeltextnavigatorview.h"
#include "bible/bibeluebersetzungenverwaltendialog.h"

void ControlWindow::onBibeluebersetzungenVerwalten()
{
    BibeluebersetzungenVerwaltenDialog dialog(datenbank, this);
    dialog.exec();
    // An imported or deleted translation changes every list of the tab.
    if (dialog.geaendert && bibeltextView)
        bibeltextView->werkeNeuLaden();
}
