// The scoreboard page of the output window: the control window assembles the
// competition and hands it over; the page draws and animates it.
#include "output/displaywindow.h"

#include "competition/wettbewerbanzeigewidget.h"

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
