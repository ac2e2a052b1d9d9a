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
    connect(playlistView, &PlaylistEditorView::notizNichtGespeichert, notizen, &FlexTextView::notizNichtGespeichert);
}

bool ControlWindow::notizenSichern()
{
    FlexTextView* notizen = wiedergabeView ? wiedergabeView->flexTextView() : nullptr;
    if (!notizen)
        return true;
    const bool textGesichert = notizen->ausstehendesSichern(false);
    if (notizen->notizUngespeichert()) {
        QMessageBox frage(QMessageBox::Warning, tr("Notiz nicht gespeichert"),
                          tr("Die Notiz zu „%1“ konnte nicht gespeichert werden:\n%2\n\nBeim Beenden geht sie "
                             "verloren. Trotzdem beenden?")
                                  .arg(notizen->notizEintragName(), notizen->notizFehlerText()),
                          QMessageBox::Yes | QMessageBox::No, this);
        frage.setTextFormat(Qt::PlainText);
        frage.setDefaultButton(QMessageBox::No);
        if (frage.exec() != QMessageBox::Yes)
            return false;
    }
    if (textGesichert)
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
