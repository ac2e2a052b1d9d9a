#pragma once

// Pixels of a tab bar's scroll button that stand out from its own face: the
// drawn arrow. -1 when the button is hidden or disabled.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QTabBar>
#include <QToolButton>

inline int pfeilPunkte(QTabBar* leiste, const char* name)
{
    auto* knopf = leiste->findChild<QToolButton*>(QLatin1String(name));
    if (!knopf || !knopf->isVisible() || !knopf->isEnabled())
        return -1;
    const QImage bild = knopf->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> haeufigkeit;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++haeufigkeit[bild.pixel(x, y)];
    QRgb flaeche = 0;
    for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it)
        if (it.value() > haeufigkeit.value(flaeche))
            flaeche = it.key();
    const int hell = QColor::fromRgb(flaeche).lightness();
    int punkte = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            punkte += qAbs(QColor::fromRgb(bild.pixel(x, y)).lightness() - hell) > 60;
    return punkte;
}
