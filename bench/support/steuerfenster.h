#pragma once

// What the benchmarks that run the whole program in a child share: finding
// the control window the moment it first shows.

class ControlWindow;
class QEvent;
class QObject;

// The control window when `ereignis` is the expose of its window (an event
// filter on the application sees it), else null.
ControlWindow* freigelegtesSteuerfenster(QObject* objekt, QEvent* ereignis);
