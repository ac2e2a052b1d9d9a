// The folder slideshow joins the control window: the file-system browser's
// request starts it on the output, going live first when the output is off.
// The slideshow ends by itself when other content comes, the picture is
// cleared or the output is released (output/ordnerdiashowcontroller.cpp).
#include "shell/controlwindow.h"

#include "media/dateisystembrowserview.h"
#include "output/ordnerdiashowcontroller.h"
#include "playlist/playbackcontroller.h"

void ControlWindow::diashowVerbinden()
{
    // The engine leaves the ends of the slideshow's pictures to it.
    playbackController->diashowSetzen(diashowController);
    connect(browserView, &DateisystemBrowserView::diashowAngefordert, this, &ControlWindow::onDiashowAngefordert);
}

void ControlWindow::onDiashowAngefordert(const QList<MediaObject>& dateien, double intervallSekunden)
{
    // A slideshow on a hidden output would run unseen; the status bar says
    // why nothing shows when no screen is chosen.
    if (!dateien.isEmpty() && !modulLiveSicherstellen(0))
        return;
    diashowController->starten(dateien, intervallSekunden);
}
