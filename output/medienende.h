#pragma once

#include <QtGlobal>

#include <algorithm>

// Whether a medium that reached its end at `erreichtMs` stopped well before
// the length of `dauerMs` its file announced: a file cut short keeps the
// length its index names. The last position a player reports lies up to a
// few of its updates before the end, so a shortfall counts only beyond a
// tenth of the length and at least two seconds.
inline bool vorAngekuendigterLaengeBeendet(qint64 dauerMs, qint64 erreichtMs)
{
    if (dauerMs <= 0 || erreichtMs < 0)
        return false;
    const qint64 spielraum = std::max<qint64>(2000, dauerMs / 10);
    return erreichtMs + spielraum < dauerMs;
}
