#include "output/ordnerdiashowcontroller.h"

#include "output/displaywindow.h"

#include <QEvent>

OrdnerDiashowController::OrdnerDiashowController(DisplayWindow* fenster, QObject* parent)
    : QObject(parent)
    , anzeige(fenster)
{
    if (!anzeige)
        return;
    // The playback engine connects first and so answers an end before the
    // slideshow does: when it shows its next entry there, the slideshow has
    // ended by the time it hears of that end.
    connect(anzeige, &DisplayWindow::inhaltBeendet, this, &OrdnerDiashowController::onInhaltBeendet);
    connect(anzeige, &DisplayWindow::inhaltGewechselt, this, &OrdnerDiashowController::onInhaltGewechselt);
    // The memory verse, the scoreboard and a live picture report no content
    // change; they show on pages of their own.
    connect(anzeige, &DisplayWindow::zeitAnzeigeBeendet, this, &OrdnerDiashowController::onSeiteGewechselt);
    anzeige->installEventFilter(this);
}

void OrdnerDiashowController::starten(const QList<MediaObject>& liste, double sekunden)
{
    if (aktiv)
        stoppen();
    if (liste.isEmpty())
        return;
    dateien = liste;
    // Not-a-number fails the comparison as well.
    intervallSekunden = sekunden > 0 ? sekunden : 5.0;
    index = 0;
    aktiv = true;
    zeigen();
}

void OrdnerDiashowController::stoppen()
{
    if (!aktiv)
        return;
    vergessen();
    if (!anzeige)
        return;
    eigenerWechsel = true;
    anzeige->wiedergabeStoppen();
    eigenerWechsel = false;
}

void OrdnerDiashowController::onInhaltBeendet()
{
    if (!aktiv || dateien.isEmpty())
        return;
    index = (index + 1) % dateien.size();
    zeigen();
}

void OrdnerDiashowController::zeigen()
{
    if (!anzeige)
        return;
    eigenerWechsel = true;
    anzeige->medienobjektAnzeigen(dateien.at(index), intervallSekunden, Wiedergabeherkunft::OrdnerDiashow);
    eigenerWechsel = false;
}

void OrdnerDiashowController::vergessen()
{
    aktiv = false;
    index = -1;
    dateien.clear();
}

void OrdnerDiashowController::onInhaltGewechselt(const QString& dateipfad)
{
    if (!aktiv || eigenerWechsel)
        return;
    // Emergency content covers the picture and gives it back with the rest
    // of its time; the standard state (an empty path) is never that.
    if (!dateipfad.isEmpty() && anzeige->aktuelleHerkunft() == Wiedergabeherkunft::Notfall)
        return;
    vergessen();
}

void OrdnerDiashowController::onSeiteGewechselt()
{
    if (!aktiv || eigenerWechsel)
        return;
    if (anzeige->zeigtGoldenenVers() || anzeige->zeigtWettbewerb() || anzeige->zeigtLiveQuelle())
        vergessen();
}

bool OrdnerDiashowController::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Releasing the output hides it: the slideshow ends with it instead of
    // running on unseen (a video would go on sounding).
    if (objekt == anzeige && ereignis->type() == QEvent::Hide)
        stoppen();
    return QObject::eventFilter(objekt, ereignis);
}
