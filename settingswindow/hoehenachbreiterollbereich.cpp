/*
 * Keeps the minimum height of the contained page in step with its width. Showing, resizing and
 * layout requests, from the area itself or caught on the page by the event filter, all lead to
 * hoeheAnpassen. A page whose layout does not trade width for height is left alone.
 */
#include "settingswindow/hoehenachbreiterollbereich.h"

#include <QEvent>
#include <QLayout>

bool HoeheNachBreiteRollbereich::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::LayoutRequest)
        hoeheAnpassen();
    return QScrollArea::event(ereignis);
}

bool HoeheNachBreiteRollbereich::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == widget() && ereignis->type() == QEvent::LayoutRequest)
        hoeheAnpassen();
    return QScrollArea::eventFilter(objekt, ereignis);
}

void HoeheNachBreiteRollbereich::resizeEvent(QResizeEvent* ereignis)
{
    QScrollArea::resizeEvent(ereignis);
    hoeheAnpassen();
}

void HoeheNachBreiteRollbereich::hoeheAnpassen()
{
    QWidget* seite = widget();
    if (!seite || !seite->layout() || !seite->layout()->hasHeightForWidth())
        return;
    if (!filterInstalliert) {
        seite->installEventFilter(this);
        filterInstalliert = true;
    }
    const int breite = std::max(viewport()->width(), seite->minimumSizeHint().width());
    const int hoehe = seite->layout()->totalHeightForWidth(breite);
    // Setting the height can bring a new layout request. The comparison ends that circle, because
    // the next pass finds the same height.
    if (hoehe > 0 && hoehe != seite->minimumHeight())
        seite->setMinimumHeight(hoehe);
}
