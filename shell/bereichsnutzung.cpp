#include "shell/bereichsnutzung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

Bereichsnutzung::Bereichsnutzung(QWidget* bereich, QObject* parent)
    : QObject(parent)
    , bereich(bereich)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

Bereichsnutzung::~Bereichsnutzung()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool Bereichsnutzung::inArbeit() const
{
    return genutzt && bereich;
}

bool Bereichsnutzung::eventFilter(QObject* obj, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || !bereich)
        return false;
    if (w == bereich || bereich->isAncestorOf(w)) {
        genutzt = true;
    } else if (w->window() == bereich->window() && !w->isAncestorOf(bereich)) {
        // The operator went on elsewhere in the window (the playlist, the
        // panel): the area is no longer under the hand. The widgets around
        // the area only see what its own widgets passed on to them.
        genutzt = false;
    }
    return false;
}
