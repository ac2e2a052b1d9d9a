#pragma once

// A timer that ticks every 10 ms on the thread it lives on: the longest gap
// between two ticks, less the 10 ms, is the longest that thread did not
// answer.

#include <QObject>
#include <QTimer>

class Antworttakt : public QObject
{
public:
    // Gaps of `zielMs` or more are counted.
    explicit Antworttakt(qint64 zielMs, QObject* eltern = nullptr);

    void starten();
    void anhalten();

    qint64 laengsteLuecke = 0;
    qint64 laengsteLueckeBei = 0; // ms after starten()
    int lueckenUeberZiel = 0;
    qint64 beginn = 0;

private:
    void ticken();

    qint64 ziel;
    qint64 voriger = 0;
    QTimer takt;
};
