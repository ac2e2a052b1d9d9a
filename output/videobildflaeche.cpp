#include "output/videobildflaeche.h"

#include "output/videobildwandler.h"
#include "output/videovorschaubild.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVideoFrame>
#include <QVideoSink>

Videobildflaeche::Videobildflaeche(QWidget* parent)
    : QVideoWidget(parent)
{
    // The framework's own surface (a child window) would draw every frame
    // as well: it stays hidden, and this widget draws instead.
    for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        kind->hide();
    // Every pixel is drawn here: nothing behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(videoSink(), &QVideoSink::videoFrameChanged, this, [this] { update(); });
}

void Videobildflaeche::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    const QRect flaeche = rect();
    QVideoFrame rahmen = videoSink()->videoFrame();
    if (!rahmen.isValid() || rahmen.size().isEmpty()) {
        maler.fillRect(event->rect(), Qt::black);
        return;
    }
    // A frame turned or mirrored by its stream takes the framework's way.
    if (rahmen.rotationAngle() != QVideoFrame::Rotation0 || rahmen.mirrored()) {
        rahmen.paint(&maler, flaeche, {Qt::black, Qt::KeepAspectRatio, {}});
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize pixel = rahmen.size().scaled((QSizeF(flaeche.size()) * dpr).toSize(), Qt::KeepAspectRatio);
    QRect ziel(QPoint(0, 0), (QSizeF(pixel) / dpr).toSize());
    ziel.moveCenter(flaeche.center());
    for (const QRect& rand : QRegion(flaeche).subtracted(ziel))
        maler.fillRect(rand, Qt::black);
    if (pixel.isEmpty())
        return;
    if (bild.size() != pixel)
        bild = QImage(pixel, QImage::Format_RGB32);
    if (videobildZeichnen(rahmen, bild)) {
        bild.setDevicePixelRatio(dpr);
        maler.drawImage(ziel.topLeft(), bild);
        return;
    }
    // Layouts not read here go to GStreamer's converter: Qt's own, behind
    // paint, crashes on planar 4:2:2 frames.
    QImage gewandelt = videobildWandeln(rahmen, pixel);
    if (!gewandelt.isNull()) {
        gewandelt.setDevicePixelRatio(dpr);
        maler.drawImage(ziel.topLeft(), gewandelt);
        return;
    }
    // Hardware textures and layouts GStreamer is not told how to read.
    rahmen.paint(&maler, flaeche, {Qt::black, Qt::KeepAspectRatio, {}});
}
