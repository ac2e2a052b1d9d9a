/*
 * Helpers for painting a scoreboard: colour texts become colours with a readable fallback, and
 * pictures are loaded and drawn to cover an area.
 */
#include "competition/wettbewerbzeichnen.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRect>

QColor wettbewerbTextfarbe(const QString& text)
{
    const QColor farbe = QColor::fromString(text);
    return farbe.isValid() ? farbe : QColor(Qt::white);
}

QColor wettbewerbHintergrundfarbe(const QString& text)
{
    const QColor farbe = QColor::fromString(text);
    return farbe.isValid() ? farbe : QColor(Qt::black);
}

void wettbewerbBildFuellend(QPainter& p, const QRect& ziel, const QImage& bild)
{
    if (bild.isNull() || ziel.isEmpty())
        return;
    const QImage skaliert = bild.scaled(ziel.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The scaled picture matches the target in one direction and may overhang in the other; half
    // the overhang is cut from each side. A 400x200 picture on 100x100 becomes 200x100, cut from x
    // = 50.
    const QRect ausschnitt((skaliert.width() - ziel.width()) / 2, (skaliert.height() - ziel.height()) / 2,
                           ziel.width(), ziel.height());
    p.drawImage(ziel, skaliert, ausschnitt);
}

QImage wettbewerbBildLaden(const QString& pfad, const QSize& abdecken)
{
    if (pfad.isEmpty())
        return {};
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    const QSize ganz = leser.size();
    // Scales only when both sides exceed the area, so nothing is enlarged: 4000x3000 covering
    // 1920x1080 is read as 1920x1440. An unknown size reads unscaled.
    if (ganz.isValid() && !abdecken.isEmpty() && ganz.width() > abdecken.width()
        && ganz.height() > abdecken.height()) {
        const QSize ziel = ganz.scaled(abdecken, Qt::KeepAspectRatioByExpanding);
        leser.setScaledSize(ziel.expandedTo(QSize(1, 1)));
    }
    return leser.read();
}
