// The display-time timer shared by every content kind: start, hold while the
// operator pauses, resume with the rest, and the end of the shown content.
#include "output/displaywindow.h"

#include "app/monotonuhr.h"
#include "output/videoablauf.h"

#include <QtMath>

#include <limits>

int DisplayWindow::zeitraffer = 1;

void DisplayWindow::erstbildFristSetzen(int ms)
{
    Videoablauf::standardFristSetzen(ms);
}

void DisplayWindow::zeitrafferSetzen(int faktor)
{
    zeitraffer = qMax(1, faktor);
}

qint64 DisplayWindow::anzeigedauerStarten(double sekunden)
{
    // Not-a-number fails the comparison as well and counts as unlimited.
    if (!(sekunden > 0))
        return 0;
    const double ms = sekunden * 1000.0 + 0.5;
    const qint64 intervall = ms >= double(std::numeric_limits<int>::max())
        ? std::numeric_limits<int>::max()
        : static_cast<qint64>(ms);
    standbildTimerNeuStarten(intervall);
    return intervall;
}

void DisplayWindow::anzeigedauerSetzen(double sekunden)
{
    standbildTimer.stop();
    standbildRestMs = 0;
    anzeigedauerStarten(sekunden);
}

void DisplayWindow::standbildTimerNeuStarten(qint64 nominalMs)
{
    standbildBeginnMs = Monotonuhr::jetztMs();
    standbildRestMs = 0;
    // A shortened clock never turns a running time into an immediate one.
    const qint64 ms = nominalMs > 0 ? qMax<qint64>(1, nominalMs / zeitraffer) : 0;
    standbildTimer.start(static_cast<int>(ms));
}

void DisplayWindow::standbildTimerStoppen()
{
    if (videoAblauf->wartet())
        videoUmschaltungAbbrechen();
    nachlaufTimer.stop();
    standbildTimer.stop();
    standbildRestMs = 0;
}

void DisplayWindow::standbildTimerAnhalten()
{
    if (!standbildTimer.isActive())
        return;
    // At least 1 ms stays, so that a hold just before the end still counts
    // as held and resuming still ends the content.
    standbildRestMs = qMax<qint64>(1, standbildTimer.interval() - (Monotonuhr::jetztMs() - standbildBeginnMs));
    standbildTimer.stop();
}

void DisplayWindow::standbildTimerFortsetzen()
{
    if (standbildRestMs < 1)
        return;
    standbildBeginnMs = Monotonuhr::jetztMs();
    standbildTimer.start(static_cast<int>(standbildRestMs));
    standbildRestMs = 0;
}

void DisplayWindow::wiedergabePausieren()
{
    playerAnhalten();
    standbildTimerAnhalten();
}

void DisplayWindow::wiedergabeFortsetzen()
{
    playerFortsetzen();
    standbildTimerFortsetzen();
}

void DisplayWindow::onStandbildTimerAbgelaufen()
{
    // A page turned by time is reported like one turned by hand, so that
    // what names the next page follows it.
    if (projektorStand.dokumentBlaettern(1)) {
        dokumentSeiteRendern();
        standbildTimerNeuStarten(projektorStand.seitenDauerMs());
        emit dokumentSeiteGewechselt(projektorStand.dokumentSeite());
        return;
    }
    emit inhaltBeendet();
}
