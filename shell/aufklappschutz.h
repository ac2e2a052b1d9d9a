#pragma once

#include <QObject>

// Keeps Esc for an open popup (a drop-down list, a completer, a menu): while
// one is open, the key only closes it and never reaches the window-wide Esc
// that clears the picture. A drop-down list of this Qt closes itself already
// while the key is offered as a shortcut, without claiming it, so that the
// window's Esc would fire right after; claiming the key in time is what stops
// that. Installed on the application, as the key goes to the popup's own
// widgets.
class Aufklappschutz : public QObject
{
    Q_OBJECT

public:
    explicit Aufklappschutz(QObject* parent = nullptr);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
