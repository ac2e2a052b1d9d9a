#include "steuerfenster.h"

#include "shell/controlwindow.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

ControlWindow* freigelegtesSteuerfenster(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::Expose)
        return nullptr;
    auto* fenster = qobject_cast<QWindow*>(objekt);
    if (!fenster || !fenster->isExposed())
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* kontrolle = qobject_cast<ControlWindow*>(w);
        if (kontrolle && kontrolle->windowHandle() == fenster)
            return kontrolle;
    }
    return nullptr;
}
