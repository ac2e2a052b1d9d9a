// Songbook actions of the control window.
#include "shell/controlwindow.h"

#include "songs/liederbuecherverwaltendialog.h"

void ControlWindow::onLiederbuecherVerwalten()
{
    LiederbuecherVerwaltenDialog dialog(datenbank, this);
    dialog.exec();
    // Nothing in this window shows songbooks yet: the songbook tab, when it
    // joins, reloads its list here when `dialog.geaendert` is set.
}
