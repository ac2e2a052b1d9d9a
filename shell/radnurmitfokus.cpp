#include "shell/radnurmitfokus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QFocusEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

RadNurMitFokus::RadNurMitFokus(QAbstractScrollArea* rahmen)
    : QObject(rahmen)
    , rahmen(rahmen)
{
    // A page that moved brought other controls under the pointer: none of
    // them was chosen by the operator.
    for (QScrollBar* leiste : {rahmen->verticalScrollBar(), rahmen->horizontalScrollBar()})
        connect(leiste, &QScrollBar::valueChanged, this, [this] { bereit = nullptr; });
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
        // A click on the text field of an editable box (a font box) or of a
        // spin box reaches the field, not the box.
        const QList<QWidget*> teile = kind->findChildren<QWidget*>();
        for (QWidget* teil : teile)
            teil->installEventFilter(waechter);
    }
}

QWidget* RadNurMitFokus::boxVon(QObject* objekt)
{
    for (QObject* o = objekt; o; o = o->parent()) {
        if (qobject_cast<QComboBox*>(o) || qobject_cast<QAbstractSpinBox*>(o))
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

bool RadNurMitFokus::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        bereit = boxVon(objekt);
        return false;
    case QEvent::FocusOut:
        // The box's own list taking the focus while it is open leaves the
        // box chosen; the focus of an editable box sits in its text field.
        if (boxVon(objekt) == bereit && static_cast<QFocusEvent*>(ereignis)->reason() != Qt::PopupFocusReason
            && !QApplication::activePopupWidget())
            bereit = nullptr;
        return false;
    case QEvent::Wheel: {
        // Over the text field of a box the field gets the wheel first; the
        // open list of a box is a window of its own and keeps its wheel.
        auto* widget = static_cast<QWidget*>(objekt);
        QWidget* box = boxVon(objekt);
        if (!box || widget->window() != box->window())
            return false;
        if (box == bereit && box->hasFocus())
            return false;
        // The page scrolls as if the control were not there.
        QApplication::sendEvent(rahmen->viewport(), ereignis);
        return true;
    }
    default:
        return false;
    }
}
