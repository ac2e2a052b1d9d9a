// The memory-verse tab in the control window: its requests go to a live
// output, and a playlist entry of a memory verse hands the verse to the tab,
// which then drives the learning steps.
#include "shell/controlwindow.h"

#include "database/database.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/arbeitsplatz.h"
#include "shell/bereichsnutzung.h"

#include <QTabWidget>

void ControlWindow::goldenerVersVerbinden()
{
    connect(goldenerVersView, &GoldenerVersNavigatorView::goldenerVersLiveAngefordert, this, [this] {
        // Gone live by the common button or its key: Space and Backspace
        // that follow step the verse instead of pressing the button again.
        QWidget* fokus = focusWidget();
        if (!fokus || (fokus != goldenerVersView && !goldenerVersView->isAncestorOf(fokus)))
            goldenerVersView->setFocus(Qt::OtherFocusReason);
        if (goldenerVersBauchbindeFolgt(goldenerVersView->bauchbindeText()))
            return;
        // The verse itself follows with the next request of the tab.
        modulLiveSicherstellen(6000);
    });
    connect(goldenerVersView, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert, this,
            [this](const QString& verstext, const QString& referenz, int stufe, const QString& modus,
                   bool anfangsbuchstaben, quint32 zufallsBasis, bool referenzMitlernen) {
                if (ausgabeIstLive()) {
                    // Read afresh, so a changed look reaches the next step sent.
                    displayWindow->goldenerVersDarstellungSetzen(datenbank->goldenerVersDarstellung());
                    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
                    displayWindow->goldenenVersAnzeigen(verstext, referenz, stufe, modus, anfangsbuchstaben,
                                                        zufallsBasis, referenzMitlernen);
                    reiterinhaltGezeigt(referenz, vorher);
                }
                goldenerVersAusgabeMelden();
                // A step stays on the same page: no page change reports it.
                wiedergabeView->ausgabeBildAktualisieren();
            });
    // Whatever takes the output's page away from the verse (other content,
    // the standard state, the black screen, the release) changes the page.
    connect(displayWindow, &DisplayWindow::zeitAnzeigeBeendet, this, &ControlWindow::goldenerVersAusgabeMelden);
    connect(goldenerVersView, &GoldenerVersNavigatorView::goldenerVersStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(goldenerVersView, &GoldenerVersNavigatorView::goldenerVersZurPlaylistAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    // A playlist file may bring memory verses; the tab lists them at once.
    // A reload starts the chosen verse at step 0, so it waits while the
    // output shows a verse the operator is stepping through.
    connect(playlistView, &PlaylistEditorView::dateiEingelesen, this, [this] {
        if (!(ausgabeIstLive() && displayWindow->zeigtGoldenenVers()))
            goldenerVersView->neuLaden();
    });
    connect(playbackController, &PlaybackController::goldenerVersEintragGestartet, this, [this](int versauswahlId) {
        goldenerVersView->neuLaden();
        goldenerVersView->versAnzeigen(versauswahlId);
        // The tab is what shows the verse, so it takes it up in any case;
        // an operator working in it sees the verse arrive there.
        if (modulReiter && modulReiter->currentWidget() == goldenerVersView && modulNutzung
            && modulNutzung->inArbeit())
            return;
        // The keys stay where the operator started the entry, so that Down
        // and F5 in the playlist go on to its next entry; Space and Backspace
        // step the live verse wherever the focus is. Only keys that have no
        // such place go to the tab, for its presenter keys.
        if (reiterFolgen(goldenerVersView, [] {}) && !(arbeitsplatz && arbeitsplatz->platz()))
            goldenerVersView->setFocus(Qt::OtherFocusReason);
    });
}

void ControlWindow::goldenerVersAusgabeMelden()
{
    goldenerVersView->ausgabeZeigtGoldenenVersSetzen(ausgabeIstLive() && displayWindow->zeigtGoldenenVers());
    // The verse may have taken the projector from a playlist entry.
    wiedergabeView->ausgabeNameAktualisieren();
}

bool ControlWindow::goldenerVersBauchbindeFolgt(const QString& text)
{
    return bauchbindeAktualisierenFalls(bauchbindeTextKuerzen(text, 220));
}
