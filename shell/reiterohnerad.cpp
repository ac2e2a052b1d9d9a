/*
 * Makes the tab bar ignore wheel events, so that Qt offers them to the parent.
 */
#include "shell/reiterohnerad.h"

#include <QWheelEvent>

ReiterOhneRad::ReiterOhneRad(QWidget* parent)
    : QTabBar(parent)
{
}

void ReiterOhneRad::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

ReiteransichtOhneRad::ReiteransichtOhneRad(QWidget* parent)
    : QTabWidget(parent)
{
}
