// The help menu: the user manual and the About dialog.
#include "shell/controlwindow.h"

#include "shell/markdownansichtdialog.h"
#include "shell/ueberdialog.h"

// Runs the About dialog modally from the stack, so it is destroyed once closed, and passes the
// manual's title, resource path and file name to the Markdown viewer.
void ControlWindow::onUeberAnzeigen()
{
    UeberDialog dialog(this);
    dialog.exec();
}

void ControlWindow::onBedienungsanleitungAnzeigen()
{
    MarkdownAnsichtDialog::zeigenOderMelden(tr("Bedienungsanleitung"),
                                            QStringLiteral(":/dokumentation/Bedienungsanleitung_Lumenvia.md"),
                                            QStringLiteral("Bedienungsanleitung_Lumenvia.md"), this);
}
