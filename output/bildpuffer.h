#pragma once

#include "output/bildspeicherlager.h"
#include "output/qtvideopuffer.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <atomic>
#include <cstddef>
#include <memory>

// Where each plane of a frame lies in its block of memory: one after the
// other, each up to where the next begins (the last to the block's end).
struct Ebenenlage
{
    int ebenen = 0;
    int schritt[4] = {};
    std::size_t versatz[4] = {};
    std::size_t bytes = 0; // of the whole block
};

// The memory behind one frame handed out: a block of a stream's lager,
// owned by the frame (Qt deletes it with the frame's last copy) and given
// back to the lager then. Every plane is mapped where the layout puts it,
// with the bytes up to the next plane, so that nobody reads past it.
class Bildpuffer : public QAbstractVideoBuffer
{
public:
    // A frame of `format` over `speicher`, which the caller has written
    // before: nobody else holds it yet. Invalid without memory.
    static QVideoFrame rahmen(std::shared_ptr<Bildspeicherlager> lager, Bildspeicherlager::Speicher speicher,
                              const Ebenenlage& lage, const QVideoFrameFormat& format);
    ~Bildpuffer() override;

    QVideoFrame::MapMode mapMode() const override;
    MapData map(QVideoFrame::MapMode mode) override;
    void unmap() override;

private:
    Bildpuffer(std::shared_ptr<Bildspeicherlager> lager, Bildspeicherlager::Speicher speicher,
               const Ebenenlage& lage);

    std::shared_ptr<Bildspeicherlager> lager;
    Bildspeicherlager::Speicher speicher;
    Ebenenlage lage;
    // Asked by Qt without the frame's lock (whether it is mapped).
    std::atomic<QVideoFrame::MapMode> modus{QVideoFrame::NotMapped};
};
