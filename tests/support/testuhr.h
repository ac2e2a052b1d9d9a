#pragma once

#include "app/monotonuhr.h"

#include <atomic>

// Replaces the program's monotonic clock while it lives: time stands still
// until the test moves it on, so rests and deadlines are exact. With a step,
// every reading moves the clock on by that much afterwards, so a loop that
// waits on the clock ends after a fixed number of turns, whatever the load.
class TestUhr
{
public:
    explicit TestUhr(qint64 startMs = 1000000, qint64 schrittJeAblesung = 0)
        : stand(startMs)
        , schritt(schrittJeAblesung)
    {
        Monotonuhr::quelleSetzen([this] { return stand.fetch_add(schritt); });
    }
    ~TestUhr() { Monotonuhr::quelleSetzen({}); }
    TestUhr(const TestUhr&) = delete;
    TestUhr& operator=(const TestUhr&) = delete;

    void vorstellen(qint64 ms) { stand += ms; }
    qint64 jetzt() const { return stand.load(); }

private:
    std::atomic<qint64> stand;
    const qint64 schritt;
};
