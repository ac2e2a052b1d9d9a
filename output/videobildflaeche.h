#pragma once

#include <QImage>
#include <QVideoWidget>

// The surface a video or a camera plays on. It is a QVideoWidget (players
// and capture sessions take it, its sink receives the frames) that draws
// the newest frame itself, at its own size, straight from the frame's
// planes into the window.
//
// The framework's own drawing, on a window that draws with the processor,
// turns every frame into a full-size picture first, in a fresh buffer,
// with a conversion done a pixel at a time, and then copies that picture
// into the window: at 1080p that cost more than decoding the video. Here
// the frame is read once into a buffer kept from frame to frame, at the
// size it is shown at, many pixels at a time. A frame arriving while the
// previous one waits to be drawn replaces it; only the newest is drawn.
class Videobildflaeche : public QVideoWidget
{
    Q_OBJECT

public:
    explicit Videobildflaeche(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The frame as last drawn; its size follows the drawn size.
    QImage bild;
};
