// The control window's part in design sets: the example sets that come with
// the program are installed at start.
#include "shell/controlwindow.h"

#include "app/betriebsprotokoll.h"
#include "database/database.h"
#include "design/designsets.h"

#include <QCoreApplication>
#include <QDir>

void ControlWindow::designsetBeispieleEinspielen()
{
    // Nothing is shown to the operator; the operations log keeps what failed.
    QString fehler;
    Designsets::beispieleEinspielen(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("designsets")),
                                    Designsets::ablageVorgabe(), &fehler);
    if (!fehler.isEmpty())
        Betriebsprotokoll::schreiben(datenbank->pfad(), tr("Designset"), fehler);
}
