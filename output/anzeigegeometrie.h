#pragma once

#include <QRect>

// The two placement rules of the output window, free of any window so that
// they can be checked on their own.
namespace Anzeigegeometrie {

// What has to happen before a window is moved to another screen: 0 nothing
// (not full screen); 1 leave full screen and hide (full screen and visible);
// 2 only drop the full-screen state (full screen but hidden). A full-screen
// window is never moved while it is full screen, because window systems then
// keep it on the old screen or stretch it over both.
int wechselvorbereitung(bool sichtbar, bool vollbild);

// True when both rectangles agree in left, top, right and bottom.
bool geometriePasst(const QRect& ist, const QRect& soll);

} // namespace Anzeigegeometrie
