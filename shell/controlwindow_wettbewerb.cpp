// The competition tab in the control window: its requests and change
// signals, the scoreboard assembled from storage for the output window, and
// the point sounds.
#include "shell/controlwindow.h"

#include "competition/wettbewerbnavigatorview.h"
#include "competition/wettbewerbstand.h"
#include "database/database.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"

#include <QHash>
#include <QStatusBar>

void ControlWindow::wettbewerbVerbinden()
{
    connect(wettbewerbView, &WettbewerbNavigatorView::wettbewerbLiveAnzeigenAngefordert, this,
            &ControlWindow::onWettbewerbLiveAnzeigenAngefordert);
    connect(wettbewerbView, &WettbewerbNavigatorView::wettbewerbStopAngefordert, this,
            &ControlWindow::onStandardzustandAnfordern);
    connect(wettbewerbView, &WettbewerbNavigatorView::wettbewerbZurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    connect(wettbewerbView, &WettbewerbNavigatorView::wettbewerbStandGeaendert, this,
            &ControlWindow::onWettbewerbStandGeaendert);
    connect(wettbewerbView, &WettbewerbNavigatorView::wettbewerbPunkteSichtbarGeworden, this,
            &ControlWindow::onWettbewerbPunkteSichtbarGeworden);
    connect(wettbewerbView, &WettbewerbNavigatorView::meldung, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
    // A competition entry of the playlist shows the scoreboard as the tab's
    // live request does; the engine gives it the entry's display time.
    connect(playbackController, &PlaybackController::wettbewerbWiedergabeGestartet, this, [this](int id) {
        // The tab's chooser follows only while the operator does not work
        // there: points given next belong to the competition the tab shows.
        reiterFolgen(wettbewerbView, [this, id] { wettbewerbView->aufWettbewerbSpringen(id); });
        wettbewerbAufDisplayWindowZeichnen(id);
    });
    // With nothing of the playlist current, the panel names what else is on
    // the projector instead of "nothing active".
    wiedergabeView->ausgabeNameQuelleSetzen([this] { return ausgabeNameOhnePlaylist(); });
    connect(displayWindow, &DisplayWindow::zeitAnzeigeBeendet, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeNameAktualisieren);
    connect(displayWindow, &DisplayWindow::inhaltGewechselt, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeNameAktualisieren);
    // A tab's clip is named with its first frame, and whatever replaces it
    // there ends its name.
    connect(displayWindow, &DisplayWindow::projektorInhaltGewechselt, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeNameAktualisieren);
}

QString ControlWindow::wettbewerbAusgabeName() const
{
    if (!ausgabeIstLive() || !displayWindow->zeigtWettbewerb())
        return QString();
    return tr("Wettbewerb: %1").arg(datenbank->wettbewerbLaden(angezeigterWettbewerbId).name);
}

void ControlWindow::onWettbewerbLiveAnzeigenAngefordert(int wettbewerbId)
{
    if (!modulLiveSicherstellen(0))
        return;
    wettbewerbAufDisplayWindowZeichnen(wettbewerbId);
}

void ControlWindow::onWettbewerbStandGeaendert(int wettbewerbId)
{
    if (ausgabeIstLive() && displayWindow->zeigtWettbewerb())
        wettbewerbAufDisplayWindowZeichnen(wettbewerbId);
}

void ControlWindow::onWettbewerbPunkteSichtbarGeworden(int wettbewerbId, int punkteDelta)
{
    if (!ausgabeIstLive() || !displayWindow->zeigtWettbewerb())
        return;
    for (const WettbewerbSoundInfo& sound : datenbank->wettbewerbSoundsLaden(wettbewerbId)) {
        if (sound.punkteVon <= punkteDelta && punkteDelta <= sound.punkteBis) {
            // Only the first match counts, even when its file is gone.
            const QString pfad = datenbank->medienobjektLaden(sound.medienobjektId).dateipfad;
            if (!pfad.isEmpty())
                displayWindow->begleitTonAbspielen(pfad, 1.0);
            return;
        }
    }
}

void ControlWindow::wettbewerbAufDisplayWindowZeichnen(int wettbewerbId)
{
    if (!displayWindow)
        return;
    const WettbewerbInfo info = datenbank->wettbewerbLaden(wettbewerbId);
    if (info.id < 0)
        return;
    angezeigterWettbewerbId = wettbewerbId;
    const QList<WettbewerbTeamInfo> teams = datenbank->wettbewerbTeamsLaden(wettbewerbId);
    const QList<WettbewerbStandEintrag> stand = wettbewerbStandBerechnen(
            teams, datenbank->wettbewerbAufgabenLaden(wettbewerbId), datenbank->wettbewerbErledigtLaden(wettbewerbId));
    QHash<int, QString> logos;
    for (const WettbewerbTeamInfo& team : teams) {
        if (team.logoMedienobjektId >= 0)
            logos.insert(team.id, datenbank->medienobjektLaden(team.logoMedienobjektId).dateipfad);
    }
    const auto pfadVon = [this](int objektId) {
        return objektId >= 0 ? datenbank->medienobjektLaden(objektId).dateipfad : QString();
    };
    displayWindow->wettbewerbAnzeigen(info, datenbank->wettbewerbDarstellungAufloesen(wettbewerbId), stand, logos,
                                      pfadVon(info.headerMedienobjektId), pfadVon(info.hintergrundMedienobjektId));
    // The scoreboard may have taken the projector from a playlist entry.
    wiedergabeView->ausgabeNameAktualisieren();
}
