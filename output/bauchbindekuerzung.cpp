#include "output/bauchbindekuerzung.h"

#include <QStringList>

#include <algorithm>

QString bauchbindeAnteilKuerzen(const QString& text, int promille)
{
    static const QString bezugTrenner = QStringLiteral("  \u2014  ");
    const int anteil = std::clamp(promille, 0, 1000);
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString& zeile : zeilen) {
        const qsizetype trenner = zeile.lastIndexOf(bezugTrenner);
        const QString bezug = trenner > 0 ? zeile.mid(trenner) : QString();
        const QString inhalt = trenner > 0 ? zeile.left(trenner) : zeile;
        const QStringList woerter = inhalt.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype behalten = woerter.size() * anteil / 1000;
        if (behalten >= woerter.size())
            continue;
        QString kurz = woerter.mid(0, behalten).join(QLatin1Char(' '));
        // A cut after a comma or colon reads better without it.
        while (!kurz.isEmpty() && QStringLiteral(",;:").contains(kurz.back()))
            kurz.chop(1);
        zeile = kurz + QChar(0x2026) + bezug;
    }
    return zeilen.join(QLatin1Char('\n'));
}
