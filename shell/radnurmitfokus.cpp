#include "shell/radnurmitfokus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QWheelEvent>

RadNurMitFokus::RadNurMitFokus(QAbstractScrollArea* rahmen)
    : QObject(rahmen)
    , rahmen(rahmen)
{
}

void RadNurMitFokus::anwenden(QAbstractScrollArea* rahmen)
{
    if (!rahmen)
        return;
    auto* waechter = new RadNurMitFokus(rahmen);
    QWidget* seite = rahmen->viewport();
    if (auto* bereich = qobject_cast<QScrollArea*>(rahmen); bereich && bereich->widget())
        seite = bereich->widget();
    const QList<QWidget*> kinder = seite->findChildren<QWidget*>();
    for (QWidget* kind : kinder) {
        if (!qobject_cast<QComboBox*>(kind) && !qobject_cast<QAbstractSpinBox*>(kind))
            continue;
        // The wheel must not hand out the focus either, or the second turn
        // would change the value after all.
        if (kind->focusPolicy() == Qt::WheelFocus)
            kind->setFocusPolicy(Qt::StrongFocus);
        kind->installEventFilter(waechter);
    }
}

bool RadNurMitFokus::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::Wheel)
        return false;
    auto* widget = static_cast<QWidget*>(objekt);
    if (widget->hasFocus())
        return false;
    // The page scrolls as if the control were not there.
    QCoreApplication::sendEvent(rahmen->viewport(), ereignis);
    return true;
}
