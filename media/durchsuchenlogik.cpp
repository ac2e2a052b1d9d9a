/*
 * Renders a millisecond count as a clock text, dropping fractions of a second.
 */
#include "media/durchsuchenlogik.h"

#include <algorithm>

namespace DurchsuchenLogik {

QString zeitFormatieren(qint64 ms)
{
    // Integer division rounds down, so 59,999 ms reads "0:59".
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    const QString sekunden = QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
    if (ms < 3'600'000)
        return QStringLiteral("%1:%2").arg((s % 3600) / 60).arg(sekunden);
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s % 3600) / 60, 2, 10, QLatin1Char('0')).arg(sekunden);
}

} // namespace DurchsuchenLogik
