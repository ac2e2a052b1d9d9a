// The tools menu's row for the lost-and-found: what a rescue of a damaged
// catalogue could not place, shown, put back, exported or discarded.
#include "shell/controlwindow.h"

#include "app/fundbuerofenster.h"
#include "database/database.h"

#include <QAction>
#include <QMenu>

void ControlWindow::fundbueroEintragAnlegen(QMenu* werkzeuge)
{
    QAction* eintrag = werkzeuge->addAction(tr("Fundbüro..."));
    eintrag->setObjectName(QStringLiteral("fundbueroOeffnen"));
    connect(eintrag, &QAction::triggered, this, [this] {
        Fundbuerofenster fenster(datenbank->pfad(), false, this);
        fenster.exec();
    });
}
