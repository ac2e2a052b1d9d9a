#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

// Shows that the GUI thread keeps turning while something is pending: work
// posted to it runs in the order it was posted, and a timer of its own
// ticks. Nothing here measures time. Lives no longer than `ziel`.
class Gangprobe
{
public:
    explicit Gangprobe(QObject* ziel)
        : ziel(ziel)
    {
        takt.setInterval(1);
        QObject::connect(&takt, &QTimer::timeout, ziel, [this] { ++takte; });
        takt.start();
    }

    // Posts work number `n` to the GUI thread.
    void einreihen(int n)
    {
        QMetaObject::invokeMethod(ziel, [this, n] { abgearbeitet << n; }, Qt::QueuedConnection);
    }

    QList<int> abgearbeitet;
    int takte = 0;

private:
    QObject* ziel;
    QTimer takt;
};
