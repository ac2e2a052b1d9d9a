#pragma once

#include <QList>
#include <QString>

// Fits the text of a song slide: lines keep their own breaks and never wrap.
class LiedFolienMaler
{
public:
    LiedFolienMaler() = delete;

    // The largest size at which the widest line fits `breite` and all lines
    // fit `hoehe`; the minimum when even it does not fit.
    static int schriftgroesse(const QList<QString>& zeilen, const QString& schriftart, int mindestPx, int breite,
                              int hoehe);
};
