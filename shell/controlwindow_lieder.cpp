// Songbook actions of the control window: the songbook tab's requests, the
// engine's song entries it follows, and the songbook manager.
#include "shell/controlwindow.h"

#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "songs/liederbuchnavigatorview.h"
#include "songs/liederbuecherverwaltendialog.h"

#include <QTabWidget>

void ControlWindow::liederVerbinden()
{
    connect(liederbuchView, &LiederbuchNavigatorView::liedLiveAnzeigenAngefordert, this,
            &ControlWindow::onLiedLiveAnzeigenAngefordert);
    connect(liederbuchView, &LiederbuchNavigatorView::liedStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(liederbuchView, &LiederbuchNavigatorView::liedZurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    connect(playbackController, &PlaybackController::liedtextWiedergabeGestartet, this, [this](int id) {
        reiterFolgen(liederbuchView, [this, id] { liederbuchView->aufLiedauswahlSpringen(id); });
    });
}

void ControlWindow::onLiederbuecherVerwalten()
{
    LiederbuecherVerwaltenDialog dialog(datenbank, this);
    dialog.exec();
    // An imported or deleted songbook changes the tab's chooser and table.
    if (dialog.geaendert && liederbuchView)
        liederbuchView->liederbuecherNeuLaden();
}
