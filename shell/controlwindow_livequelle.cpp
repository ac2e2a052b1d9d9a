// The live-source tab in the control window: its requests, and the tab
// following playback when a playlist entry puts a source on the output.
#include "shell/controlwindow.h"

#include "output/displaywindow.h"
#include "output/livequellenavigatorview.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"

#include <QTabWidget>

void ControlWindow::liveQuelleVerbinden()
{
    connect(liveQuelleView, &LiveQuelleNavigatorView::liveQuelleLiveAnzeigenAngefordert, this,
            &ControlWindow::onLiveQuelleLiveAnzeigenAngefordert);
    connect(liveQuelleView, &LiveQuelleNavigatorView::liveQuelleStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(liveQuelleView, &LiveQuelleNavigatorView::liveQuelleZurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    connect(playbackController, &PlaybackController::liveQuelleWiedergabeGestartet, this, [this](int id) {
        reiterFolgen(liveQuelleView, [this, id] { liveQuelleView->aufLiveQuelleSpringen(id); });
    });
}

void ControlWindow::onLiveQuelleLiveAnzeigenAngefordert(const LiveQuelleInfo& quelle)
{
    // A failure comes back as liveQuelleFehlgeschlagen, which the status bar
    // shows.
    if (!modulLiveSicherstellen(0))
        return;
    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
    displayWindow->liveQuelleAnzeigen(quelle.geraeteId, quelle.tonAktiv, quelle.name);
    reiterinhaltGezeigt(quelle.name, vorher);
}
