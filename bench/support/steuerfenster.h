#pragma once

// What the benchmarks that run the whole program in a child share: finding
// the control window the moment it first shows.

#include <QProcessEnvironment>
#include <QStringList>

class ControlWindow;
class QEvent;
class QObject;

// The control window when `ereignis` is the expose of its window (an event
// filter on the application sees it), else null.
ControlWindow* freigelegtesSteuerfenster(QObject* objekt, QEvent* ereignis);

// Answers every message box on show as a volunteer would go on: Yes where
// it asks, else its default answer, else it is closed. Returns their texts
// (shortened), for the report.
QStringList meldungsfensterBeantworten();

// A monotonic clock in milliseconds, the same in every thread.
qint64 jetztMs();

// The environment of a child start whose user lives in `heim`: data,
// settings and caches below it, no error boxes, and the offscreen platform
// where there is no display.
QProcessEnvironment kindUmgebung(const QString& heim);
