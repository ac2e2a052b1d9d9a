// The notes panel below the playback panel and the playlist tab: the marked
// entry's note goes to the panel, the panel's edits go back to the tab, and
// nothing typed shortly before the window closes is lost.
#include "shell/controlwindow.h"

#include "playlist/flextextview.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"

void ControlWindow::notizenVerbinden()
{
    FlexTextView* notizen = wiedergabeView ? wiedergabeView->flexTextView() : nullptr;
    if (!notizen || !playlistView)
        return;
    connect(playlistView, &PlaylistEditorView::eintragMarkiert, notizen, &FlexTextView::eintragMarkiert);
    connect(notizen, &FlexTextView::notizGeaendert, playlistView, &PlaylistEditorView::notizSetzen);
}

void ControlWindow::notizenSichern()
{
    if (FlexTextView* notizen = wiedergabeView ? wiedergabeView->flexTextView() : nullptr)
        notizen->ausstehendesSichern();
}
