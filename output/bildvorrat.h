#pragma once

#include <QString>
#include <QVideoFrame>

#include <deque>

typedef struct _GstSample GstSample;

// The frames one stream's pictures are copied into on their way from
// GStreamer to a video sink.
//
// Qt 6.4 lets a frame of its own be made only with fresh memory, and a
// fresh frame of every picture cost more than the decoding: the memory of
// each (3 MB at full HD, 12 MB at 4K) was handed back to the system when
// its last holder let go and faulted in page by page for the next. A few
// frames are therefore kept and written again. A frame is explicitly shared:
// whoever still holds one sees the newer picture in it, which is what a
// surface showing the newest picture wants. It is written only while no
// one has it mapped (reading a frame maps it), so nobody ever reads half a
// picture; one being read is left alone and the next is taken, or a fresh
// one made. A frame is written again only after all the others kept: the
// frames handed out last are still on their way to the sink.
//
// Used from one thread at a time (the stream's own).
class Bildvorrat
{
public:
    // How many frames are kept at most.
    explicit Bildvorrat(int hoechstens = 6);

    // The sample's picture in a frame of the pool, with what the stream
    // says of its colours and the sample's time; invalid for a layout no
    // surface reads (see layoutListe).
    QVideoFrame bildAus(GstSample* probe);

    // The GStreamer layouts a frame can be made of, as a caps format list
    // ("I420,NV12,...").
    static QString layoutListe();

    // Frames made since this pool was made (for tests).
    int neuGemacht() const { return gemacht; }

private:
    QVideoFrame schreibbaresBild(const QVideoFrameFormat& format);

    std::deque<QVideoFrame> bilder;
    int hoechstens;
    int gemacht = 0;
};
