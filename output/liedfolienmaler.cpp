#include "output/liedfolienmaler.h"

#include "output/textfolienmass.h"

#include <QFontMetrics>

int LiedFolienMaler::schriftgroesse(const QList<QString>& zeilen, const QString& schriftart, int mindestPx,
                                    int breite, int hoehe)
{
    const QString f = Textfolienmass::wirksameSchriftart(schriftart);
    const auto passt = [&](int s) {
        const QFontMetrics mass(Textfolienmass::schrift(f, s));
        if (qint64(mass.height()) * zeilen.size() > hoehe)
            return false;
        for (const QString& zeile : zeilen) {
            if (mass.horizontalAdvance(zeile) > breite)
                return false;
        }
        return true;
    };
    return Textfolienmass::groessteGroesse(mindestPx, qMax(400, mindestPx), passt);
}

QList<QString> LiedFolienMaler::zeilenSetzen(const QList<QString>& zeilen, const QString& schriftart, int px,
                                             int breite)
{
    const QFont schrift = Textfolienmass::schrift(Textfolienmass::wirksameSchriftart(schriftart), px);
    const QFontMetrics mass(schrift);
    QList<QString> gesetzt;
    gesetzt.reserve(zeilen.size());
    for (const QString& zeile : zeilen) {
        if (mass.horizontalAdvance(zeile) <= breite)
            gesetzt << zeile;
        else
            gesetzt << Textfolienmass::zeilenUmbrechen(zeile, schrift, breite);
    }
    return gesetzt;
}
