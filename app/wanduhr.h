#pragma once

#include <QDateTime>

#include <functional>

// The local date and time of day wherever the program compares with "now" or
// proposes "today" (past appointments, overview limits, a new appointment's
// start). Tests replace the source, so that their results do not depend on
// the day they run.
class Wanduhr
{
public:
    static QDateTime jetzt();

    // An empty function restores the real clock. GUI thread.
    static void quelleSetzen(std::function<QDateTime()> quelle);
};
