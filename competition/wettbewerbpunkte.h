#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

// Points of a task and bonuses of a team, from a file or typed, stay within
// these bounds, so that no score of a real competition comes near the edge
// of an int; sums are made in 64 bits and kept within the int range.
namespace wettbewerbpunkte {

constexpr int grenze = 1000000;

// A value the operator changes step by step: it stops at the bound, and a
// value beyond it (from an older version) never moves against the step.
inline int schritt(int wert, int delta)
{
    const qint64 neu = qint64(wert) + delta;
    if (delta > 0)
        return static_cast<int>(std::max<qint64>(wert, std::min<qint64>(neu, grenze)));
    return static_cast<int>(std::min<qint64>(wert, std::max<qint64>(neu, -grenze)));
}

// A sum as an int, saturated instead of wrapped.
inline int summe(qint64 wert)
{
    return static_cast<int>(std::clamp<qint64>(wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace wettbewerbpunkte
