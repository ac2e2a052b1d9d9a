// The notes panel below the playback panel and the playlist tab: the marked
// entry's note goes to the panel, the panel's edits go back to the tab, and
// nothing typed shortly before the window closes is lost.
#include "shell/controlwindow.h"

#include "playlist/flextextview.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"

#include <QMessageBox>

void ControlWindow::notizenVerbinden()
{
    FlexTextView* notizen = wiedergabeView ? wiedergabeView->flexTextView() : nullptr;
    if (!notizen || !playlistView)
        return;
    connect(playlistView, &PlaylistEditorView::eintragMarkiert, notizen, &FlexTextView::eintragMarkiert);
    connect(notizen, &FlexTextView::notizGeaendert, playlistView, &PlaylistEditorView::notizSetzen);
}

bool ControlWindow::notizenSichern()
{
    FlexTextView* notizen = wiedergabeView ? wiedergabeView->flexTextView() : nullptr;
    if (!notizen || notizen->ausstehendesSichern(false))
        return true;
    // The text exists only in the editor now; ending the run would lose it.
    QMessageBox frage(QMessageBox::Warning, tr("Flex Text nicht gespeichert"),
                      tr("Die letzten Änderungen an \"%1\" konnten nicht gespeichert werden:\n%2\n\nBeim Beenden "
                         "gehen sie verloren. Trotzdem beenden?")
                              .arg(notizen->offeneDatei(), notizen->speicherFehlerText()),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setDefaultButton(QMessageBox::No);
    return frage.exec() == QMessageBox::Yes;
}
