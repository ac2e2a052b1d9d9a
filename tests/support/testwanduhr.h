#pragma once

#include "app/wanduhr.h"

// Fixes the program's "now" while it lives; the test moves it as it needs.
class TestWanduhr
{
public:
    explicit TestWanduhr(const QDateTime& start)
        : stand(start)
    {
        Wanduhr::quelleSetzen([this] { return stand; });
    }
    ~TestWanduhr() { Wanduhr::quelleSetzen({}); }
    TestWanduhr(const TestWanduhr&) = delete;
    TestWanduhr& operator=(const TestWanduhr&) = delete;

    void setzen(const QDateTime& jetzt) { stand = jetzt; }
    QDateTime jetzt() const { return stand; }

private:
    QDateTime stand;
};
