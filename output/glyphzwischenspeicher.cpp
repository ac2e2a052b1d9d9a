/*
 * Writes Qt's glyph cache limit into the environment unless a number above 0 already stands there.
 */
#include "output/glyphzwischenspeicher.h"

#include <QByteArray>
#include <QtGlobal>

void grosseGlyphenZwischenspeichern()
{
    static const char* const variable = "QT_MAX_CACHED_GLYPH_SIZE";
    if (qEnvironmentVariableIntValue(variable) > 0)
        return;
    qputenv(variable, QByteArray::number(groessteZwischengespeicherteGlyphe));
}
