// The calendar tab in the control window: its stop and playlist requests.
#include "shell/controlwindow.h"

#include "calendar/kalendernavigatorview.h"
#include "playlist/playlisteditorview.h"

void ControlWindow::kalenderVerbinden()
{
    connect(kalenderView, &KalenderNavigatorView::kalenderStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(kalenderView, &KalenderNavigatorView::kalenderZurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
}
