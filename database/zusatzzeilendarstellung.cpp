#include "database/einstellungsrecords.h"

#include <algorithm>
#include <limits>

// The size rule of secondary lines (reference line, time line, source line).

bool ZusatzzeilenDarstellung::stufeIstGueltig(const QString& stufe)
{
    return stufe == QLatin1String("kleiner") || stufe == QLatin1String("gleich")
        || stufe == QLatin1String("groesser");
}

int ZusatzzeilenDarstellung::groesseBerechnen(int hauptgroesse, const QString& stufe, int minimum, int prozent)
{
    // Wide intermediate so that extreme inputs cannot overflow; every
    // realistic font size gives the same result as plain int arithmetic.
    qint64 groesse = 0;
    if (stufe == QLatin1String("gleich"))
        groesse = hauptgroesse;
    else if (stufe == QLatin1String("groesser"))
        groesse = qint64(hauptgroesse) * 4 / 3;
    else
        groesse = qint64(hauptgroesse) * prozent / 100;
    groesse = std::clamp<qint64>(groesse, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return std::max(static_cast<int>(groesse), minimum);
}
