#pragma once

#include <QString>
#include <QVideoFrame>

#include <deque>
#include <memory>
#include <vector>

typedef struct _GstSample GstSample;
typedef struct _GstTagList GstTagList;
typedef struct _GstVideoFrame GstVideoFrame;
typedef struct _GstVideoInfo GstVideoInfo;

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
// one made. A frame on its way to a sink is held mapped by whoever sends
// it until the sink has it, so that it is never written before it arrived;
// of the others the one written longest ago is written first.
//
// Used from one thread at a time (the stream's own).
class Bildvorrat
{
public:
    // How many frames are kept at most.
    explicit Bildvorrat(int hoechstens = 6);
    ~Bildvorrat();
    Bildvorrat(const Bildvorrat&) = delete;
    Bildvorrat& operator=(const Bildvorrat&) = delete;

    // The sample's picture in a frame of the pool, with what the stream
    // says of its colours, its orientation and the sample's time; invalid
    // for a layout no surface reads (see layoutListe) and for a picture no
    // frame of Qt's can hold. Each plane is copied by GStreamer's own rules
    // for its layout (rows, strides, subsampled sizes of odd pictures);
    // where Qt lays out its frame of the sample's layout other than
    // GStreamer does, the picture goes to a layout whose frame it lays out
    // alike, converted by GStreamer.
    QVideoFrame bildAus(GstSample* probe);

    // The stream's tags as they pass before its pictures: the orientation
    // GStreamer reads from them goes with every frame from then on, so that
    // the first picture is already upright. Tags without one change nothing.
    void tagsSehen(const GstTagList* tags);

    // The GStreamer layouts a frame can be made of, as a caps format list
    // ("I420,NV12,...").
    static QString layoutListe();

    // Frames made since this pool was made (for tests).
    int neuGemacht() const { return gemacht; }

private:
    struct Wandler;
    QVideoFrame schreibbaresBild(const QVideoFrameFormat& format);
    void bilderVergessen(const QVideoFrameFormat& format);
    bool schreiben(const GstVideoFrame& quelle, const QVideoFrame& bild, const GstVideoInfo& ziel);

    std::deque<QVideoFrame> bilder;
    int hoechstens;
    int gemacht = 0;
    // Formats whose Qt frames were found not to hold GStreamer's planes.
    std::vector<QVideoFrameFormat> unpassend;
    std::unique_ptr<Wandler> wandler;
    bool gespiegelt = false;
    int drehung = 0;
};
