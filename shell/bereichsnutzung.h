#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells whether the operator works in one area of the window: the last
// press of a mouse button, key or wheel in the window went to the area or a
// widget inside it. A press anywhere else in the same window ends it: the
// operator has gone on there. Moving the pointer alone is no work, neither
// here nor elsewhere: the pointer crosses areas on its way. What the program
// does on its own (a tab switch, a selection moved by playback) does not
// count either, and neither does another window (a dialog, a popup list).
class Bereichsnutzung : public QObject
{
    Q_OBJECT

public:
    // Watches every event of the application from now on, for the life of
    // this object.
    explicit Bereichsnutzung(QWidget* bereich, QObject* parent = nullptr);
    ~Bereichsnutzung() override;

    // Whether the operator's last press in the window went to the area.
    bool inArbeit() const;

    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QPointer<QWidget> bereich;
    bool genutzt = false;
};
