#include "output/bildvorrat.h"

#include <QStringList>
#include <QVideoFrameFormat>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>

namespace {

// The layouts the surfaces read themselves and Qt lays out right in a
// frame of its own memory; anything else is converted by GStreamer into
// the nearest of them, on the way to the sink. Qt 6.4 gives planar 4:2:2
// and planar 10-bit 4:2:0 frames planes of the wrong size: those come as
// packed 4:2:2 and as P010.
struct Layout
{
    GstVideoFormat gst;
    QVideoFrameFormat::PixelFormat qt;
};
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
    default:
        break;
    }
    return format;
}

// The planes of the mapped sample copied into the frame mapped for writing.
void ebenenKopieren(const GstVideoFrame& quelle, QVideoFrame& bild)
{
    const GstVideoInfo& info = quelle.info;
    const int ebenen = std::min<int>(bild.planeCount(), GST_VIDEO_FRAME_N_PLANES(&quelle));
    for (int ebene = 0; ebene < ebenen; ++ebene) {
        const int zielZeile = bild.bytesPerLine(ebene);
        const int quellZeile = GST_VIDEO_FRAME_PLANE_STRIDE(&quelle, ebene);
        if (zielZeile <= 0 || quellZeile <= 0)
            continue;
        // The rows of a plane: those of the first component it holds.
        int komponente = 0;
        for (int k = 0; k < int(GST_VIDEO_FRAME_N_COMPONENTS(&quelle)); ++k) {
            if (int(GST_VIDEO_FORMAT_INFO_PLANE(info.finfo, k)) == ebene) {
                komponente = k;
                break;
            }
        }
        const int zeilen = std::min(bild.mappedBytes(ebene) / zielZeile,
                                    GST_VIDEO_FRAME_COMP_HEIGHT(&quelle, komponente));
        const auto* von = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&quelle, ebene));
        uchar* nach = bild.bits(ebene);
        const int laenge = std::min(zielZeile, quellZeile);
        if (zielZeile == quellZeile) {
            std::memcpy(nach, von, std::size_t(zeilen) * std::size_t(laenge));
        } else {
            for (int y = 0; y < zeilen; ++y)
                std::memcpy(nach + qsizetype(y) * zielZeile, von + qsizetype(y) * quellZeile, std::size_t(laenge));
        }
    }
}

} // namespace

Bildvorrat::Bildvorrat(int hoechstens)
    : hoechstens(std::max(0, hoechstens))
{
}

QString Bildvorrat::layoutListe()
{
    QStringList namen;
    for (const Layout& l : layouts)
        namen << QString::fromLatin1(gst_video_format_to_string(l.gst));
    return namen.join(QLatin1Char(','));
}

QVideoFrame Bildvorrat::schreibbaresBild(const QVideoFrameFormat& format)
{
    // Only once the pool is full, and then the frame written longest ago
    // first: the frames handed out last are on their way to the sink, and
    // one handed out twice in a row would be the same frame to it, not a
    // new picture.
    for (auto it = bilder.begin(); int(bilder.size()) >= hoechstens && it != bilder.end(); ++it) {
        if (it->surfaceFormat() != format || !it->map(QVideoFrame::WriteOnly))
            continue;
        QVideoFrame bild = *it;
        bilder.erase(it);
        bilder.push_back(bild);
        return bild;
    }
    QVideoFrame neu(format);
    if (!neu.isValid() || !neu.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    ++gemacht;
    if (hoechstens > 0) {
        bilder.push_back(neu);
        // Frames of another size or layout, or held mapped for long, give
        // way: their holders keep them as long as they need.
        while (int(bilder.size()) > hoechstens)
            bilder.pop_front();
    }
    return neu;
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
    GstVideoFrame quelle;
    if (!gst_video_frame_map(&quelle, &info, puffer, GST_MAP_READ))
        return QVideoFrame();
    QVideoFrame bild = schreibbaresBild(formatAus(info, layout));
    if (!bild.isValid()) {
        gst_video_frame_unmap(&quelle);
        return QVideoFrame();
    }
    ebenenKopieren(quelle, bild);
    bild.unmap();
    gst_video_frame_unmap(&quelle);
    if (GST_BUFFER_PTS_IS_VALID(puffer))
        bild.setStartTime(qint64(GST_BUFFER_PTS(puffer) / GST_USECOND));
    return bild;
}
