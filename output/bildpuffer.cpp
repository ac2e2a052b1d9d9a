/*
 * Wraps a block of pooled memory as a Qt video frame without copying it. The factory hands the
 * block and its plane layout to a buffer object owned by the frame, mapping exposes the planes
 * from that layout, and destruction returns the block with its size.
 */
#include "output/bildpuffer.h"

#include <utility>

QVideoFrame Bildpuffer::rahmen(std::shared_ptr<Bildspeicherlager> lager, Bildspeicherlager::Speicher speicher,
                               const Ebenenlage& lage, const QVideoFrameFormat& format)
{
    if (!lager || !speicher)
        return QVideoFrame();
    if (lage.ebenen < 1 || lage.ebenen > 4) {
        // The block was already handed over, so a refused layout must still return it to the pool.
        lager->zurueckgeben(std::move(speicher), lage.bytes);
        return QVideoFrame();
    }
    // The frame owns the buffer from here on.
    return QVideoFrame(new Bildpuffer(std::move(lager), std::move(speicher), lage), format);
}

Bildpuffer::Bildpuffer(std::shared_ptr<Bildspeicherlager> lager, Bildspeicherlager::Speicher speicher,
                       const Ebenenlage& lage)
    : QAbstractVideoBuffer(QVideoFrame::NoHandle)
    , lager(std::move(lager))
    , speicher(std::move(speicher))
    , lage(lage)
{
}

Bildpuffer::~Bildpuffer()
{
    lager->zurueckgeben(std::move(speicher), lage.bytes);
}

QVideoFrame::MapMode Bildpuffer::mapMode() const
{
    return modus.load();
}

QAbstractVideoBuffer::MapData Bildpuffer::map(QVideoFrame::MapMode mode)
{
    // Qt maps and unmaps a frame under its own lock and counts the readers.
    MapData daten;
    // A second mapping gets an empty result until `unmap` resets the mode.
    if (mode == QVideoFrame::NotMapped || modus.load() != QVideoFrame::NotMapped)
        return daten;
    daten.nPlanes = lage.ebenen;
    for (int p = 0; p < lage.ebenen; ++p) {
        // With offsets 0 and 600 in a block of 900 bytes, the planes get 600 and 300.
        const std::size_t ende = p + 1 < lage.ebenen ? lage.versatz[p + 1] : lage.bytes;
        daten.data[p] = speicher.get() + lage.versatz[p];
        daten.bytesPerLine[p] = lage.schritt[p];
        daten.size[p] = int(ende - lage.versatz[p]);
    }
    modus.store(mode);
    return daten;
}

void Bildpuffer::unmap()
{
    modus.store(QVideoFrame::NotMapped);
}
