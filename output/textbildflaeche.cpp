/*
 * Paints a finished picture over the page and lets mouse events through.
 */
#include "output/textbildflaeche.h"

#include <QPaintEvent>
#include <QPainter>

Textbildflaeche::Textbildflaeche(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("textbildFlaeche"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Textbildflaeche::bildSetzen(const QImage& bild)
{
    gezeigt = bild;
    update();
}

void Textbildflaeche::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    // Just the exposed rectangles are copied, each from the same rectangle of the picture, without
    // blending.
    for (const QRect& r : event->region())
        maler.drawImage(r, gezeigt, r);
}
