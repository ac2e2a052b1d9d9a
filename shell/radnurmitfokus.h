#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

// Keeps the mouse wheel with the page: a combo box or spin box on a scrolled
// page changes its value by the wheel only while it has the keyboard focus
// and the operator has just clicked or opened it. Once the page scrolled or
// the box lost the focus, the wheel scrolls the page again, even over a box
// that holds the focus: a control that slides under a resting
// pointer while the page scrolls is never changed by the next turn.
class RadNurMitFokus : public QObject
{
    Q_OBJECT

public:
    // Guards every combo box and spin box on the area's page as it is now.
    // The guard belongs to the area and ends with it.
    static void anwenden(QAbstractScrollArea* rahmen);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    explicit RadNurMitFokus(QAbstractScrollArea* rahmen);

    // The guarded box `objekt` belongs to (itself or one of its parts, such
    // as the text field of an editable box); null for anything else.
    static QWidget* boxVon(QObject* objekt);

    QAbstractScrollArea* rahmen;
    // The box the operator clicked or opened and has not left since.
    QPointer<QWidget> bereit;
};
