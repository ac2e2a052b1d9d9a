#pragma once

#include <QtGlobal>

#include <functional>

// Monotonic milliseconds for every rest and deadline the program computes
// itself. The real source never jumps with the wall clock; tests replace it
// so that held rests and waits can be checked without measuring real time.
class Monotonuhr
{
public:
    static qint64 jetztMs();

    // An empty function restores the real source. Safe to call from any
    // thread; the source itself must be too.
    static void quelleSetzen(std::function<qint64()> quelle);
};
