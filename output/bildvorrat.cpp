/*
 * Copies the picture of a GStreamer sample into a block of a shared Bildspeicherlager and hands it
 * out as a QVideoFrame. The sample's caps give the format, the table of layouts its Qt
 * counterpart, and GStreamer's standard plane layout the size of the block; Bildpuffer::rahmen
 * then receives the block together with the lager. The same table feeds layoutListe, so the caps
 * list and what bildAus accepts cannot drift apart. The orientation arrives separately through
 * tagsSehen and stays set for later frames, so tags have to be seen before the pictures they
 * belong to.
 */
#include "output/bildvorrat.h"

#include "output/bildpuffer.h"
#include "output/bildspeicherlager.h"
#include "output/videostromangaben.h"

#include <QStringList>
#include <QVideoFrameFormat>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>

namespace {

// The layouts the surfaces read themselves; anything else is converted by
// GStreamer into the nearest of them, on the way to the sink (planar 4:2:2
// and planar 10-bit 4:2:0 come as packed 4:2:2 and as P010).
struct Layout
{
    GstVideoFormat gst;
    QVideoFrameFormat::PixelFormat qt;
};
// The two halves of a pair must describe the same bytes in memory, because the planes are copied
// without conversion: YUY2 and YUYV are one byte order under two names. The order here is also the
// order of the list from layoutListe.
constexpr Layout layouts[] = {
    {GST_VIDEO_FORMAT_I420, QVideoFrameFormat::Format_YUV420P},
    {GST_VIDEO_FORMAT_NV12, QVideoFrameFormat::Format_NV12},
    {GST_VIDEO_FORMAT_YV12, QVideoFrameFormat::Format_YV12},
    {GST_VIDEO_FORMAT_NV21, QVideoFrameFormat::Format_NV21},
    {GST_VIDEO_FORMAT_UYVY, QVideoFrameFormat::Format_UYVY},
    {GST_VIDEO_FORMAT_YUY2, QVideoFrameFormat::Format_YUYV},
    {GST_VIDEO_FORMAT_AYUV, QVideoFrameFormat::Format_AYUV},
    {GST_VIDEO_FORMAT_P010_10LE, QVideoFrameFormat::Format_P010},
    {GST_VIDEO_FORMAT_P016_LE, QVideoFrameFormat::Format_P016},
    {GST_VIDEO_FORMAT_BGRx, QVideoFrameFormat::Format_BGRX8888},
    {GST_VIDEO_FORMAT_BGRA, QVideoFrameFormat::Format_BGRA8888},
    {GST_VIDEO_FORMAT_RGBx, QVideoFrameFormat::Format_RGBX8888},
    {GST_VIDEO_FORMAT_RGBA, QVideoFrameFormat::Format_RGBA8888},
    {GST_VIDEO_FORMAT_xRGB, QVideoFrameFormat::Format_XRGB8888},
    {GST_VIDEO_FORMAT_ARGB, QVideoFrameFormat::Format_ARGB8888},
    {GST_VIDEO_FORMAT_xBGR, QVideoFrameFormat::Format_XBGR8888},
    {GST_VIDEO_FORMAT_ABGR, QVideoFrameFormat::Format_ABGR8888},
};

QVideoFrameFormat::PixelFormat qtLayout(GstVideoFormat format)
{
    for (const Layout& l : layouts)
        if (l.gst == format)
            return l.qt;
    return QVideoFrameFormat::Format_Invalid;
}

QVideoFrameFormat formatAus(const GstVideoInfo& info, QVideoFrameFormat::PixelFormat layout)
{
    QVideoFrameFormat format(QSize(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info)), layout);
    const GstVideoColorimetry& farben = info.colorimetry;
    // A range the stream leaves unknown counts as video range; just an explicit 0 to 255 gives
    // full range.
    format.setColorRange(farben.range == GST_VIDEO_COLOR_RANGE_0_255 ? QVideoFrameFormat::ColorRange_Full
                                                                      : QVideoFrameFormat::ColorRange_Video);
    switch (farben.matrix) {
    case GST_VIDEO_COLOR_MATRIX_BT709:
        format.setColorSpace(QVideoFrameFormat::ColorSpace_BT709);
        break;
    case GST_VIDEO_COLOR_MATRIX_BT601:
        format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
        break;
    case GST_VIDEO_COLOR_MATRIX_BT2020:
        format.setColorSpace(QVideoFrameFormat::ColorSpace_BT2020);
        break;
    // With another matrix, or none stated, the format keeps the colour space it was constructed
    // with.
    default:
        break;
    }
    return format;
}

// Copies each plane's rows as GStreamer counts them, each row as far as
// both strides reach: GStreamer's own copy of a frame cuts the last chroma
// sample off a packed 4:2:2 row of odd width.
void ebenenKopieren(const GstVideoFrame& quelle, const GstVideoInfo& ziel, unsigned char* speicher)
{
    for (guint p = 0; p < GST_VIDEO_FRAME_N_PLANES(&quelle); ++p) {
        // Components can share a plane, so its row count is the largest among the components lying
        // in it. For NV12 with 1080 rows, plane 0 gets 1080 from Y, and plane 1 gets 540 from U
        // and V.
        int zeilen = 0;
        for (guint c = 0; c < GST_VIDEO_FRAME_N_COMPONENTS(&quelle); ++c)
            if (GST_VIDEO_FRAME_COMP_PLANE(&quelle, c) == p)
                zeilen = std::max(zeilen, int(GST_VIDEO_FRAME_COMP_HEIGHT(&quelle, c)));
        const int vonSchritt = GST_VIDEO_FRAME_PLANE_STRIDE(&quelle, p);
        const int nachSchritt = GST_VIDEO_INFO_PLANE_STRIDE(&ziel, p);
        const auto* von = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&quelle, p));
        unsigned char* hin = speicher + GST_VIDEO_INFO_PLANE_OFFSET(&ziel, p);
        // Equal strides let the whole plane go in one copy, padding included.
        if (vonSchritt == nachSchritt) {
            std::memcpy(hin, von, std::size_t(zeilen) * std::size_t(vonSchritt));
        } else {
            // The shorter stride bounds each row: from 2048 bytes to 1920, 1920 are copied. Taking
            // the longer one would run into the next row, and at the last row past the plane.
            const std::size_t laenge = std::size_t(std::min(vonSchritt, nachSchritt));
            for (int y = 0; y < zeilen; ++y)
                std::memcpy(hin + qsizetype(y) * nachSchritt, von + qsizetype(y) * vonSchritt, laenge);
        }
    }
}

} // namespace

Bildvorrat::Bildvorrat(int hoechstens)
    : lager(std::make_shared<Bildspeicherlager>(hoechstens))
{
}

Bildvorrat::~Bildvorrat()
{
    // Frames still held give their memory back to no one.
    lager->schliessen();
}

int Bildvorrat::neuGemacht() const
{
    return lager->neuGemacht();
}

QString Bildvorrat::layoutListe()
{
    QStringList namen;
    for (const Layout& l : layouts)
        namen << QString::fromLatin1(gst_video_format_to_string(l.gst));
    return namen.join(QLatin1Char(','));
}

void Bildvorrat::tagsSehen(const GstTagList* tags)
{
    // The getter returns a string of our own, which g_free releases at the end. When it finds no
    // tag there is nothing to release, so the early return is enough.
    gchar* text = nullptr;
    if (!tags || !gst_tag_list_get_string(tags, GST_TAG_IMAGE_ORIENTATION, &text))
        return;
    Bilddarstellung gelesen;
    // A text that is not understood leaves the orientation of the earlier tag in force.
    if (ausrichtungAusTag(QString::fromUtf8(text), gelesen)) {
        gespiegelt = gelesen.gespiegelt;
        drehung = gelesen.drehung;
    }
    g_free(text);
}

QVideoFrame Bildvorrat::bildAus(GstSample* probe)
{
    GstCaps* caps = gst_sample_get_caps(probe);
    GstBuffer* puffer = gst_sample_get_buffer(probe);
    GstVideoInfo info;
    if (!caps || !puffer || !gst_video_info_from_caps(&info, caps))
        return QVideoFrame();
    const QVideoFrameFormat::PixelFormat layout = qtLayout(GST_VIDEO_INFO_FORMAT(&info));
    if (layout == QVideoFrameFormat::Format_Invalid)
        return QVideoFrame();
    // The frame's planes as GStreamer lays out the sample's format at its
    // size, whatever padding the sample's own buffer has.
    GstVideoInfo ziel;
    // This fills in default colours for the format, not the stream's, so formatAus is later given
    // `info` and not `ziel`.
    if (!gst_video_info_set_format(&ziel, GST_VIDEO_INFO_FORMAT(&info), GST_VIDEO_INFO_WIDTH(&info),
                                   GST_VIDEO_INFO_HEIGHT(&info)))
        return QVideoFrame();
    // The frame has to find its planes where ebenenKopieren puts them, so both work from `ziel`.
    // I420 at 1920x1080 gives strides 1920, 960 and 960, offsets 0, 2073600 and 2592000, and
    // 3110400 bytes in all.
    Ebenenlage lage;
    lage.ebenen = int(GST_VIDEO_INFO_N_PLANES(&ziel));
    lage.bytes = GST_VIDEO_INFO_SIZE(&ziel);
    for (int p = 0; p < lage.ebenen && p < 4; ++p) {
        lage.schritt[p] = GST_VIDEO_INFO_PLANE_STRIDE(&ziel, p);
        lage.versatz[p] = GST_VIDEO_INFO_PLANE_OFFSET(&ziel, p);
    }
    GstVideoFrame quelle;
    // Mapping follows the buffer's own video meta when it has one, so the strides in `quelle` may
    // differ from those in `info`. It comes before a block is taken, so a failure here has no
    // block to give back.
    if (!gst_video_frame_map(&quelle, &info, puffer, GST_MAP_READ))
        return QVideoFrame();
    // This may be null when memory runs out. The copy is then skipped, but the buffer must still
    // be unmapped before the function can leave.
    Bildspeicherlager::Speicher speicher = lager->nehmen(lage.bytes);
    if (speicher)
        ebenenKopieren(quelle, ziel, speicher.get());
    gst_video_frame_unmap(&quelle);
    QVideoFrame bild = Bildpuffer::rahmen(lager, std::move(speicher), lage, formatAus(info, layout));
    if (!bild.isValid())
        return QVideoFrame();
    // Everything of the frame is set here, before it is handed out.
    if (GST_BUFFER_PTS_IS_VALID(puffer))
        bild.setStartTime(qint64(GST_BUFFER_PTS(puffer) / GST_USECOND));
    // Until tagsSehen has accepted a tag, these are unmirrored and 0 degrees.
    bild.setMirrored(gespiegelt);
    // The cast checks nothing: `drehung` has to be 0, 90, 180 or 270.
    bild.setRotationAngle(QVideoFrame::RotationAngle(drehung));
    return bild;
}
