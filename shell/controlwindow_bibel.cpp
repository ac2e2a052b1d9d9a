// The Bible side of the control window: the translation manager.
#include "shell/controlwindow.h"

#include "bible/bibeluebersetzungenverwaltendialog.h"

void ControlWindow::onBibeluebersetzungenVerwalten()
{
    BibeluebersetzungenVerwaltenDialog dialog(datenbank, this);
    dialog.exec();
    // Once the Bible tab exists it reloads its translation lists here when
    // the dialog reports a change (dialog.geaendert).
}
