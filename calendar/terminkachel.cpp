/*
 * Paints one rounded card in layers: the glass picture clipped to the outline, the surface colour
 * at its opacity over it, and the border on top. The setters store a value, within its bounds
 * where it has any, and ask for a repaint, so they can be called in any order. weichzeichnen()
 * touches no card; its result is drawn once milchglasSetzen() has received it.
 */
#include "calendar/terminkachel.h"

#include <QPainter>
#include <QPainterPath>

Terminkachel::Terminkachel(QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
}

void Terminkachel::flaecheSetzen(const QColor& farbe, int deckkraftProzent)
{
    flaeche = farbe.isValid() ? farbe : QColor(Qt::white);
    deckkraft = qBound(0, deckkraftProzent, 100);
    update();
}

void Terminkachel::randSetzen(const QColor& farbe)
{
    rand = farbe;
    update();
}

void Terminkachel::rundungSetzen(int px)
{
    rundung = qBound(0, px, 80);
    update();
}

void Terminkachel::milchglasSetzen(const QPixmap& bild)
{
    milchglas = bild;
    update();
}

QPixmap Terminkachel::weichzeichnen(const QPixmap& bild, int staerke)
{
    if (bild.isNull())
        return bild;
    const int s = qBound(2, staerke, 24);
    // A 300 x 100 picture at strength 8 goes through 37 x 12; the floor of 1 keeps thin pictures
    // from vanishing.
    const QSize klein(qMax(1, bild.width() / s), qMax(1, bild.height() / s));
    QImage b = bild.toImage();
    for (int runde = 0; runde < 2; ++runde) {
        b = b.scaled(klein, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(bild.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(b);
}

void Terminkachel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath form;
    // The half-pixel inset keeps the 1 px border, centred on this path, inside the widget.
    form.addRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), rundung, rundung);
    if (!milchglas.isNull()) {
        p.save();
        p.setClipPath(form);
        p.drawPixmap(rect(), milchglas);
        p.restore();
    }
    if (deckkraft > 0) {
        QColor f = flaeche;
        f.setAlpha(deckkraft * 255 / 100);
        p.fillPath(form, f);
    }
    if (rand.isValid() && rand.alpha() > 0) {
        p.setPen(QPen(rand, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(form);
    }
}
