#include "competition/wettbewerbzeichnen.h"

#include <QImage>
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
    const QRect ausschnitt((skaliert.width() - ziel.width()) / 2, (skaliert.height() - ziel.height()) / 2,
                           ziel.width(), ziel.height());
    p.drawImage(ziel, skaliert, ausschnitt);
}
