#pragma once

#include <QString>
#include <QVideoFrame>

#include <memory>

typedef struct _GstSample GstSample;
typedef struct _GstTagList GstTagList;

class Bildspeicherlager;

// The frames one stream's pictures are copied into on their way from
// GStreamer to a video sink.
//
// Every picture goes into a frame of its own, which nobody writes again
// once it is handed out: whoever holds it (the sink, the window, a reading
// thread) keeps its picture, its time and its orientation as long as they
// hold it, on any thread. The frame's memory comes back to the stream's
// lager when its last holder lets it go, and the next picture is copied
// into it there instead of into fresh memory (see Bildspeicherlager).
// Each plane lies where GStreamer lays out the sample's format at its size,
// so that pictures of any size (odd widths and heights, subsampled chroma)
// are held whole.
//
// bildAus and tagsSehen are used from one thread at a time (the stream's
// own); the frames it makes go anywhere.
class Bildvorrat
{
public:
    // How many blocks of frame memory, held or kept, are kept at most.
    explicit Bildvorrat(int hoechstens = 6);
    ~Bildvorrat();
    Bildvorrat(const Bildvorrat&) = delete;
    Bildvorrat& operator=(const Bildvorrat&) = delete;

    // The sample's picture in a frame of its own, with what the stream
    // says of its colours, its orientation and the sample's time, all set
    // before anyone else holds the frame; invalid for a layout no surface
    // reads (see layoutListe) and where no memory is to be had. Each plane
    // is copied by GStreamer's own rules for its layout (rows, strides,
    // subsampled sizes of odd pictures).
    QVideoFrame bildAus(GstSample* probe);

    // The stream's tags as they pass before its pictures: the orientation
    // GStreamer reads from them goes with every frame from then on, so that
    // the first picture is already upright. Tags without one change nothing.
    void tagsSehen(const GstTagList* tags);

    // The GStreamer layouts a frame can be made of, as a caps format list
    // ("I420,NV12,...").
    static QString layoutListe();

    // Blocks of frame memory made since this pool was made (for tests).
    int neuGemacht() const;

private:
    std::shared_ptr<Bildspeicherlager> lager;
    bool gespiegelt = false;
    int drehung = 0;
};
