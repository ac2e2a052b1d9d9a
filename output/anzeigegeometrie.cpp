/*
 * Two placement checks computed from their arguments alone.
 */
#include "output/anzeigegeometrie.h"

namespace Anzeigegeometrie {

int wechselvorbereitung(bool sichtbar, bool vollbild)
{
    if (!vollbild)
        return 0;
    return sichtbar ? 1 : 2;
}

bool geometriePasst(const QRect& ist, const QRect& soll)
{
    // QRect's right is left + width - 1, so equal edges also mean equal sizes.
    return ist.left() == soll.left() && ist.top() == soll.top() && ist.right() == soll.right()
        && ist.bottom() == soll.bottom();
}

} // namespace Anzeigegeometrie
