#include "songs/liedkategorie.h"

#include <QChar>
#include <QList>

bool istUnbrauchbareKategorie(const QString& kategorie)
{
    const QString t = kategorie.trimmed();
    // Whole code points, so that digits beyond the basic plane count too.
    for (const char32_t zeichen : t.toUcs4()) {
        const bool ziffer = zeichen < 128 ? (zeichen >= U'0' && zeichen <= U'9')
                                          : QChar::category(zeichen) == QChar::Number_DecimalDigit;
        if (!ziffer)
            return false;
    }
    return true;
}
