// The Bible side of the control window: the translation manager, the tab's
// requests, the memory-verse take-over and following the playlist.
#include "shell/controlwindow.h"

#include "bible/bibeltextnavigatorview.h"
#include "bible/bibeluebersetzungenverwaltendialog.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/goldenerverseinstellungen.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"

#include <QStatusBar>

void ControlWindow::onBibeluebersetzungenVerwalten()
{
    BibeluebersetzungenVerwaltenDialog dialog(datenbank, this);
    dialog.exec();
    // An imported or deleted translation changes every list of the tab.
    if (dialog.geaendert && bibeltextView)
        bibeltextView->werkeNeuLaden();
}

void ControlWindow::bibelVerbinden()
{
    connect(bibeltextView, &BibeltextNavigatorView::goldenerVersUebernommen, this,
            &ControlWindow::onGoldenerVersUebernommen);
    connect(bibeltextView, &BibeltextNavigatorView::versLiveAnzeigenAngefordert, this,
            &ControlWindow::onVersLiveAnzeigenAngefordert);
    connect(bibeltextView, &BibeltextNavigatorView::versStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(bibeltextView, &BibeltextNavigatorView::versZurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    // The lower third follows the selection as it changes, not only the
    // verses sent live.
    connect(bibeltextView, &BibeltextNavigatorView::versauswahlGeaendert, this, [this] {
        if (bauchbindeAktiv && modulReiter && modulReiter->currentWidget() == bibeltextView
            && bauchbindeAktualisierenFalls(bauchbindeTextVomAktivenModul()))
            bauchbindeLueckeMelden();
    });
    connect(playbackController, &PlaybackController::bibeltextWiedergabeGestartet, this, [this](int versauswahlId) {
        reiterFolgen(bibeltextView, [this, versauswahlId] { bibeltextView->aufVersauswahlSpringen(versauswahlId); });
    });
}

void ControlWindow::onGoldenerVersUebernommen(int versauswahlId, const QString& titel)
{
    // The verse joins the collection the memory-verse tab shows; with all
    // verses shown it stays in none.
    const int sammlung = goldenerVersView->aktuelleSammlungId();
    if (sammlung >= 0) {
        GoldenerVersEinstellungen einstellungen = datenbank->goldenerVersEinstellungen(versauswahlId);
        einstellungen.sammlungId = sammlung;
        Fehlschlag fehler;
        datenbank->schreibmeldung().ergebnis(datenbank->goldenerVersMarkieren(versauswahlId, einstellungen, &fehler),
                                             tr("Sammlung des Goldenen Verses „%1“").arg(titel), fehler);
    }
    goldenerVersView->neuLaden();
    goldenerVersView->versAuswaehlen(versauswahlId);
    if (modulReiter)
        modulReiter->setCurrentWidget(goldenerVersView);
    statusBar()->showMessage(tr("%1 wurde als Goldener Vers übernommen und liegt bereit.").arg(titel), 5000);
}
