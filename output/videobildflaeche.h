#pragma once

#include "output/videovorschaubild.h"

#include <QImage>
#include <QVideoWidget>

#include <atomic>
#include <memory>

// The surface a video or a camera plays on. It is a QVideoWidget (players
// and capture sessions take it, its sink receives the frames) that draws
// the newest frame itself, upright, in its true shape, at its own size.
//
// The framework's own drawing, on a window that draws with the processor,
// turns every frame into a full-size picture first, in a fresh buffer,
// with a conversion done a pixel at a time, and then copies that picture
// into the window: at 1080p that cost more than decoding the video, and it
// takes every picture for BT.601 and ignores the stream's turn. Here each
// frame is read once, at the size it is shown at, many pixels at a time, on
// a thread of the surfaces' own; the GUI thread only copies the finished
// picture into the window. A frame shown larger than it is is read at its
// own size and enlarged by that copy, without blending, as the reader
// enlarges. A frame arriving while the previous one is being
// read waits, and only the newest waiting frame is read.
//
// A frame that fills the surface at its own size as it is stored (a 4K
// clip on a 4K projector, full HD on full HD) is not read into a picture
// of its own: the GUI thread reads it straight into the window's pixels
// when it paints, which costs it what the copy cost, and the reading
// thread's work and the picture's memory are saved. Where the window's
// pixels cannot be written so (a sibling filling part of the surface, a
// scaled painter, a grab), the surface goes back to reading and copying.
class Videobildflaeche : public QVideoWidget
{
    Q_OBJECT

public:
    explicit Videobildflaeche(QWidget* parent = nullptr);
    ~Videobildflaeche() override;

    // The file whose stream plays here from now on: what its frames do not
    // carry (the shape of its pixels, its range) is read from the file on
    // another thread and holds once known. Empty: a source of its own
    // kind (a camera), taken as its frames say.
    void quelleSetzen(const QString& datei);
    Bilddarstellung darstellung() const { return angaben; }
    // For the stream's facts read elsewhere.
    void darstellungSetzen(const Bilddarstellung& neu);
    // The size the newest frame is seen at (upright, square pixels);
    // empty without a frame.
    QSize anzeigegroesse() const;

    // How many files' facts were read, for every surface together.
    static quint64 darstellungenGelesen();

signals:
    // The shape the frames are seen in changed with the stream's facts.
    void anzeigegroesseGeaendert();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Wandlung;
    void rahmenEingetroffen(const QVideoFrame& rahmen);
    void bildAbholen();
    void bildVergessen();
    bool insFensterLesbar(const QVideoFrame& rahmen) const;
    QSize pixelGroesse() const;

    std::shared_ptr<Wandlung> wandlung;
    // Whether the last paint read its frame straight into the window.
    bool fensterGelesen = true;
    // The newest finished picture, upright, at the size it was made for.
    QImage bild;
    Bilddarstellung angaben;
    // The number of the file given last, read also by the work queued for
    // it: a file given up before its turn on the program's threads came is
    // never read.
    std::shared_ptr<std::atomic<quint64>> quellenNummer;
};
