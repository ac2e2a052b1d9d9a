#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

class QWidget;

// Notes when the operator last used one area of the window: a click, a
// double click, a key, the wheel or a move of the pointer on the area or any
// widget inside it. Such a use elsewhere in the same window ends it: the
// operator has gone on there. What the program does on its own (a tab
// switch, a selection moved by playback) does not count. The time comes from
// the program's monotonic clock, so tests set it.
class Bereichsnutzung : public QObject
{
    Q_OBJECT

public:
    // Watches every event of the application from now on, for the life of
    // this object.
    explicit Bereichsnutzung(QWidget* bereich, QObject* parent = nullptr);
    ~Bereichsnutzung() override;

    // Whether the operator used the area within the last `fensterMs` and
    // has used nothing else of the window since.
    bool kuerzlichGenutzt(qint64 fensterMs) const;

    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QPointer<QWidget> bereich;
    // Monotonic milliseconds of the last use; none yet without a value.
    qint64 letzteNutzungMs = 0;
    bool genutzt = false;
};
