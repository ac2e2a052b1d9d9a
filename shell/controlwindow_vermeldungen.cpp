// The announcement tab in the control window: its requests, following
// playback, and the announcement settings of the output window.
#include "shell/controlwindow.h"

#include "calendar/vermeldungnavigatorview.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"

#include <QTabWidget>

// Links the announcement tab's requests to the window and the playlist tab, and lets the tab
// follow playback. Run it once, after the views and the playback controller exist: a second run
// would deliver every signal twice.
void ControlWindow::vermeldungenVerbinden()
{
    connect(vermeldungView, &VermeldungNavigatorView::vermeldungLiveAnzeigenAngefordert, this,
            &ControlWindow::onVermeldungLiveAnzeigenAngefordert);
    connect(vermeldungView, &VermeldungNavigatorView::vermeldungStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(vermeldungView, &VermeldungNavigatorView::vermeldungZurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    // The jump is handed over as a function because reiterFolgen skips it while the operator is
    // working in the pane.
    connect(playbackController, &PlaybackController::vermeldungWiedergabeGestartet, this, [this](int id) {
        reiterFolgen(vermeldungView, [this, id] { vermeldungView->aufVermeldungSpringen(id); });
    });
}

void ControlWindow::onZeitLiveAnzeigenAngefordert(const Zeiteintrag&)
{
}
