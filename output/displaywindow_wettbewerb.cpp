// The scoreboard page of the output window: the control window assembles the
// competition and hands it over; the page draws and animates it.
#include "output/displaywindow.h"

#include "competition/wettbewerbanzeigewidget.h"
#include "output/bauchbindeoverlay.h"
#include "output/wettbewerbband.h"

#include <QDebug>
#include <QStackedWidget>

void DisplayWindow::wettbewerbAnzeigen(const WettbewerbInfo& wettbewerb, const WettbewerbDarstellung& darstellung,
                                       const QList<WettbewerbStandEintrag>& stand,
                                       const QHash<int, QString>& logoPfade, const QString& headerPfad,
                                       const QString& hintergrundPfad)
{
    // An update of the scoreboard on screen keeps everything else as it is,
    // so rows can move and flip instead of the page being replaced.
    if (zeigtWettbewerb()) {
        wettbewerbSeite->standSetzen(wettbewerb, darstellung, stand, logoPfade, headerPfad, hintergrundPfad);
        return;
    }
    const QPixmap vorher = aktuellenZustandErfassen();
    projektorInhaltNeu();
    laufendenInhaltBeenden();
    if (!wettbewerbSeite) {
        qWarning() << "Wettbewerbs-Anzeige nicht verfuegbar - Widget wurde nicht erzeugt.";
        return;
    }
    wettbewerbSeite->standSetzen(wettbewerb, darstellung, stand, logoPfade, headerPfad, hintergrundPfad);
    seiten->setCurrentWidget(wettbewerbSeite);
    uebergangAusloesen(vorher);
}

bool DisplayWindow::zeigtWettbewerb() const
{
    return wettbewerbSeite && seiten && seiten->currentWidget() == wettbewerbSeite;
}

void wettbewerbBandMelden(DisplayWindow& fenster)
{
    auto* seite = fenster.findChild<WettbewerbAnzeigeWidget*>(QStringLiteral("wettbewerbSeite"));
    if (!seite)
        return;
    // The band is a window of its own: its place is read back into the
    // output window's coordinates.
    QRect band;
    const auto* overlay = fenster.findChild<BauchbindeOverlay*>(QStringLiteral("bauchbinde"));
    if (overlay && fenster.zeigtBauchbinde())
        band = QRect(fenster.mapFromGlobal(overlay->geometry().topLeft()), overlay->geometry().size());
    seite->verdecktSetzen(band);
}
