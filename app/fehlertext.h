#pragma once

#include <QString>

// Operations report failures through an optional error-text pointer; this is
// the one place that writes it.
inline void fehlerSetzen(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
}
