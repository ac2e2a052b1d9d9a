// The file-system browser tab joins the control window: its requests go to
// the live routing, the output window, the playback engine and the playlist;
// the output's reports come back to its player page.
#include "shell/controlwindow.h"

#include "media/dateisystembrowserview.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/wiedergabesteuerungview.h"

// Ties the browser page to the window in both directions. Going out, an activated file or a folder
// for the playlist takes the window's own handlers, stop runs the common request for the default
// state, and pause, resume, seeking and repeat go to the output window. Coming back, the output
// reports changed content and the playback engine reports progress. Page, output and engine must
// exist before this runs, because connect takes their pointers at once, and it should run once,
// since a second call would double the connections.
void ControlWindow::durchsuchenVerbinden()
{
    // The lambdas copy this pointer. They cannot run after the page is gone, because Qt drops a
    // connection together with its sender.
    DateisystemBrowserView* browser = browserView;
    connect(browser, &DateisystemBrowserView::medienobjektAktiviert, this,
            [this](const MediaObject& obj) { onMedienobjektAktiviert(obj, Wiedergabeherkunft::Durchsuchen); });
    connect(browser, &DateisystemBrowserView::ordnerZurPlaylistHinzufuegenAngefordert, this,
            &ControlWindow::onOrdnerZurPlaylistHinzufuegen);
    connect(browser, &DateisystemBrowserView::stopAngefordert, this, &ControlWindow::onStandardzustandAnfordern);
    connect(browser, &DateisystemBrowserView::wiedergabePausierenAngefordert, this, [this, browser] {
        if (!displayWindow)
            return;
        displayWindow->wiedergabePausieren();
        // Set only after the output has taken the command: without an output the lambda returns
        // earlier, and the page keeps the state it shows.
        browser->wiedergabeZustandSetzen(false);
    });
    connect(browser, &DateisystemBrowserView::wiedergabeFortsetzenAngefordert, this, [this, browser] {
        if (!displayWindow)
            return;
        displayWindow->wiedergabeFortsetzen();
        browser->wiedergabeZustandSetzen(true);
    });
    connect(browser, &DateisystemBrowserView::wiedergabeSpringenAngefordert, displayWindow,
            &DisplayWindow::wiedergabePositionSetzen);
    connect(browser, &DateisystemBrowserView::lautstaerkeAngefordert, this, [this](int prozent) {
        playbackController->lautstaerkeSetzen(prozent);
        wiedergabeView->lautstaerkeAnzeigeSetzen(prozent);
    });
    connect(browser, &DateisystemBrowserView::wiederholenAngefordert, this,
            [this](bool an) { displayWindow->wiederholenSetzen(an, Wiedergabeherkunft::Durchsuchen); });
    connect(displayWindow, &DisplayWindow::inhaltGewechselt, browser, &DateisystemBrowserView::laufendeDateiSetzen);
    connect(playbackController, &PlaybackController::wiedergabeFortschrittGeaendert, browser,
            &DateisystemBrowserView::wiedergabeFortschritt);
    // The slideshow request joins in controlwindow_diashow.cpp.
}
