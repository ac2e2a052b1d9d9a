// The calendar tab in the control window: its live, overview, stop and
// playlist requests, and following the appointment the playlist shows.
#include "shell/controlwindow.h"

#include "calendar/kalendernavigatorview.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"

#include <QTabWidget>

// Connects the calendar tab's requests to the output and the playlist, and lets the tab follow
// calendar entries the playback engine starts. A single appointment is offered to the Bauchbinde
// first and takes the picture only if that declines; the overview goes straight to the picture.
// Both picture paths need a live output before they touch the projector.
void ControlWindow::kalenderVerbinden()
{
    connect(kalenderView, &KalenderNavigatorView::kalenderStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(kalenderView, &KalenderNavigatorView::kalenderZurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    connect(kalenderView, &KalenderNavigatorView::kalenderEventLiveAnzeigenAngefordert, this,
            &ControlWindow::onKalenderEventLiveAnzeigenAngefordert);
    connect(kalenderView, &KalenderNavigatorView::kalenderUebersichtAnzeigenAngefordert, this,
            &ControlWindow::onKalenderUebersichtAnzeigenAngefordert);
    connect(playbackController, &PlaybackController::kalenderWiedergabeGestartet, this, [this](int id) {
        reiterFolgen(kalenderView, [this, id] { kalenderView->aufKalenderereignisSpringen(id); });
    });
}

// Empty parts are left out before joining, so the dash stands only between two texts: a title
// without description yields just the title, and two empty fields yield an empty string.
QString ControlWindow::bauchbindeTextAusKalender(const KalenderEreignisInfo& ereignis)
{
    QStringList teile;
    if (!ereignis.titel.isEmpty())
        teile << ereignis.titel;
    if (!ereignis.beschreibung.isEmpty())
        teile << ereignis.beschreibung;
    return teile.join(QStringLiteral("  \u2014  "));
}

bool ControlWindow::kalenderBauchbindeFolgt(const QString& text)
{
    return bauchbindeAktualisierenFalls(text);
}

void ControlWindow::onKalenderEventLiveAnzeigenAngefordert(const KalenderEreignisInfo& ereignis)
{
    // A true result ends the request here, leaving the picture and its reported name as they were.
    if (kalenderBauchbindeFolgt(bauchbindeTextAusKalender(ereignis)))
        return;
    if (!modulLiveSicherstellen(0))
        return;
    // Read before the display call, because reiterinhaltGezeigt takes the request number from
    // before the appointment was sent.
    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
    displayWindow->kalenderEventAnzeigen(ereignis, -1);
    reiterinhaltGezeigt(ereignis.titel, vorher);
}

void ControlWindow::onKalenderUebersichtAnzeigenAngefordert(const QList<KalenderEreignisInfo>& ereignisse)
{
    if (!modulLiveSicherstellen(0))
        return;
    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
    displayWindow->kalenderUebersichtAnzeigen(ereignisse, -1);
    reiterinhaltGezeigt(tr("Terminübersicht"), vorher);
}
