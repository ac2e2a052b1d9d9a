/*
 * Lends out pictures for reuse, judging by Qt's share count whether one is free. The reference
 * returned holds only until the next call, which may erase entries, move the list or replace the
 * single spare picture.
 */
#include "output/bildpuffervorrat.h"

#include <algorithm>

Bildpuffervorrat::Bildpuffervorrat(std::size_t hoechstens)
    : hoechstens(hoechstens)
{
}

QImage& Bildpuffervorrat::nehmen(const QSize& groesse, QImage::Format format)
{
    const auto passt = [&](const QImage& b) { return b.size() == groesse && b.format() == format; };
    vorrat.erase(std::remove_if(vorrat.begin(), vorrat.end(), [&](const QImage& b) { return b.isDetached() && !passt(b); }),
                 vorrat.end());
    for (QImage& b : vorrat) {
        if (b.isDetached() && passt(b))
            return b;
    }
    QImage neu(groesse, format);
    if (vorrat.size() < hoechstens) {
        vorrat.push_back(std::move(neu));
        return vorrat.back();
    }
    einmalig = std::move(neu);
    return einmalig;
}
