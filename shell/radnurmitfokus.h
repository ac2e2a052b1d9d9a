#pragma once

#include <QObject>

class QAbstractScrollArea;

// Keeps the mouse wheel with the page: a combo box or spin box on a scrolled
// page changes its value by the wheel only while it has the keyboard focus.
// Without the focus the wheel scrolls the page, so turning the wheel to reach
// a control further down never changes the ones it passes over.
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

    QAbstractScrollArea* rahmen;
};
