#pragma once

#include <QImage>
#include <QSize>
#include <QVideoFrameFormat>

class QVideoFrame;

// What a stream says of its pictures that its frames, as the media
// framework hands them over, do not carry: the shape of its pixels, and the
// range of the decoder's pixels, which the framework's label of the frame
// loses (it calls every picture but a JPEG one video range). The decoder's
// range holds for its frames converted to another YUV layout on their way
// as well: the conversion keeps it.
struct Bilddarstellung
{
    // Width and height of one pixel (64:45 for a 16:9 PAL picture); 1:1
    // when the stream names none.
    int pixelBreite = 1;
    int pixelHoehe = 1;
    QVideoFrameFormat::ColorRange umfang = QVideoFrameFormat::ColorRange_Unknown;
    // How the stream's own orientation tag asks its pictures to be shown:
    // mirrored left to right first, then turned clockwise by `drehung`
    // (0, 90, 180, 270). The media framework's label of the frames knows the
    // four turns but not every mirrored one (a front camera's clip came out
    // upside down): once the tag is read it replaces the frames' label.
    bool ausrichtungBekannt = false;
    bool gespiegelt = false;
    int drehung = 0;
};

// A video frame drawn small, for the playback panel's preview. Only the
// pixels of the small picture are read from the frame's planes and turned
// into colour; converting the whole frame first, as QVideoFrame::toImage
// does, cost a full-HD frame about 35 ms on the GUI thread and made the
// video skip. The picture has exactly `groesse` (the caller keeps the
// shape); empty for an empty size or a frame that cannot be read.
QImage videobildVerkleinern(const QVideoFrame& bild, const QSize& groesse);

// The frame's picture drawn into `ziel` (Format_RGB32), stretched to fill
// it, read the same way, each colour blended from the samples nearest to
// each pixel's middle. `umfang`, unless unknown, replaces the frame's own
// range. False, with `ziel` untouched, for a frame that cannot be read so
// (a layout of another kind, a hardware texture) or a target of another
// format.
bool videobildZeichnen(const QVideoFrame& bild, QImage& ziel,
                       QVideoFrameFormat::ColorRange umfang = QVideoFrameFormat::ColorRange_Unknown);

// Whether frames of this layout are enlarged without any blending (each
// pixel the sample it lies in), so that reading one at its own size and
// letting a painter enlarge it gives the same picture (at whole factors;
// elsewhere the painter's pixels lie up to one pixel off).
bool videobildUngemischtVergroessert(QVideoFrameFormat::PixelFormat format);

// Whether the frame is seen as it is stored (upright, unmirrored, square
// pixels) and is of a layout read many pixels at a time at its own size:
// drawn at that size it is a plain reading of its rows.
bool videobildWieGespeichert(const QVideoFrame& bild, const Bilddarstellung& darstellung);

// The size the frame is seen at: square pixels, turned upright as its
// stream asks (its tag where read, else the frame's label). Empty for an
// invalid frame.
QSize videobildAnzeigegroesse(const QVideoFrame& bild, const Bilddarstellung& darstellung = {});

// The frame as the audience is to see it, at exactly `groesse`
// (Format_RGB32): turned and mirrored as its stream asks, in the stream's
// range. The caller gives the shape (see videobildAnzeigegroesse).
QImage videobildDarstellen(const QVideoFrame& bild, const QSize& groesse, const Bilddarstellung& darstellung = {});
// The same, drawn into `vorrat` when it has the size and format drawn and
// no one else holds it (a picture shown before, handed back): a surface
// showing frame after frame then fills the same memory instead of taking
// a fresh picture (33 MB at 4K) for each. A frame to be turned or
// mirrored is read into `zwischen` where given (kept by the caller for the
// next frame), strip by strip where its layout allows, and turned into
// `vorrat` when its rows begin on cache lines; a turned frame's picture is
// made so, so that from the second frame on the picture handed back is
// drawn into again.
QImage videobildDarstellen(const QVideoFrame& bild, const QSize& groesse, const Bilddarstellung& darstellung,
                           QImage vorrat, QImage* zwischen = nullptr);
