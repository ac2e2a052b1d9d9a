/*
 * Records how late a 10 ms timer fires: every tick compares the clock with the tick before, or
 * with starten() for the first one.
 */
#include "antworttakt.h"

#include "steuerfenster.h"

Antworttakt::Antworttakt(qint64 zielMs, QObject* eltern) : QObject(eltern), ziel(zielMs)
{
    takt.setTimerType(Qt::PreciseTimer);
    takt.setInterval(10);
    connect(&takt, &QTimer::timeout, this, &Antworttakt::ticken);
}

void Antworttakt::starten()
{
    beginn = jetztMs();
    voriger = beginn;
    takt.start();
}

void Antworttakt::anhalten()
{
    takt.stop();
}

void Antworttakt::ticken()
{
    const qint64 t = jetztMs();
    // A tick 45 ms after the last gives 35.
    const qint64 luecke = t - voriger - 10;
    if (luecke >= ziel)
        ++lueckenUeberZiel;
    if (luecke > laengsteLuecke) {
        laengsteLuecke = luecke;
        laengsteLueckeBei = t - beginn;
    }
    voriger = t;
}
