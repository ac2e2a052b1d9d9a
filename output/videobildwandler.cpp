#include "output/videobildwandler.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>

namespace {

GstVideoFormat gstFormat(QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
        return GST_VIDEO_FORMAT_I420;
    case QVideoFrameFormat::Format_YUV422P:
        return GST_VIDEO_FORMAT_Y42B;
    case QVideoFrameFormat::Format_YV12:
        return GST_VIDEO_FORMAT_YV12;
    case QVideoFrameFormat::Format_UYVY:
        return GST_VIDEO_FORMAT_UYVY;
    case QVideoFrameFormat::Format_YUYV:
        return GST_VIDEO_FORMAT_YUY2;
    case QVideoFrameFormat::Format_NV12:
        return GST_VIDEO_FORMAT_NV12;
    case QVideoFrameFormat::Format_NV21:
        return GST_VIDEO_FORMAT_NV21;
    case QVideoFrameFormat::Format_AYUV:
        return GST_VIDEO_FORMAT_AYUV;
    case QVideoFrameFormat::Format_Y8:
        return GST_VIDEO_FORMAT_GRAY8;
    case QVideoFrameFormat::Format_Y16:
        return GST_VIDEO_FORMAT_GRAY16_LE;
    case QVideoFrameFormat::Format_P010:
        return GST_VIDEO_FORMAT_P010_10LE;
    case QVideoFrameFormat::Format_P016:
        return GST_VIDEO_FORMAT_P016_LE;
    case QVideoFrameFormat::Format_YUV420P10:
        return GST_VIDEO_FORMAT_I420_10LE;
    default:
        return GST_VIDEO_FORMAT_UNKNOWN;
    }
}

// The frame's matrix and range as its format names them; what it leaves
// open keeps GStreamer's default for the size.
void farbenSetzen(const QVideoFrameFormat& f, GstVideoInfo& info)
{
    switch (f.colorSpace()) {
    case QVideoFrameFormat::ColorSpace_BT601:
        info.colorimetry.matrix = GST_VIDEO_COLOR_MATRIX_BT601;
        break;
    case QVideoFrameFormat::ColorSpace_BT709:
        info.colorimetry.matrix = GST_VIDEO_COLOR_MATRIX_BT709;
        break;
    case QVideoFrameFormat::ColorSpace_BT2020:
        info.colorimetry.matrix = GST_VIDEO_COLOR_MATRIX_BT2020;
        break;
    default:
        break;
    }
    switch (f.colorRange()) {
    case QVideoFrameFormat::ColorRange_Video:
        info.colorimetry.range = GST_VIDEO_COLOR_RANGE_16_235;
        break;
    case QVideoFrameFormat::ColorRange_Full:
        info.colorimetry.range = GST_VIDEO_COLOR_RANGE_0_255;
        break;
    default:
        break;
    }
}

// The bytes a row of plane `p` holds in this format: up to the last byte
// of the last sample of every component in it. For packed 4:2:2 of an odd
// width that is the whole last pixel pair, whose chroma the last pixel
// takes; width times the luma step would cut it off.
int zeilenBytes(const GstVideoInfo& info, int p)
{
    const GstVideoFormatInfo* format = info.finfo;
    int bytes = 0;
    for (guint c = 0; c < GST_VIDEO_FORMAT_INFO_N_COMPONENTS(format); ++c) {
        if (int(GST_VIDEO_FORMAT_INFO_PLANE(format, c)) != p)
            continue;
        const int breite = GST_VIDEO_INFO_COMP_WIDTH(&info, c);
        const int tiefe = int(GST_VIDEO_FORMAT_INFO_DEPTH(format, c) + GST_VIDEO_FORMAT_INFO_SHIFT(format, c) + 7) / 8;
        if (breite > 0)
            bytes = std::max(bytes, (breite - 1) * int(GST_VIDEO_INFO_COMP_PSTRIDE(&info, c))
                                        + int(GST_VIDEO_INFO_COMP_POFFSET(&info, c)) + tiefe);
    }
    return bytes;
}

int zeilenZahl(const GstVideoInfo& info, int p)
{
    const GstVideoFormatInfo* format = info.finfo;
    int zeilen = 0;
    for (guint c = 0; c < GST_VIDEO_FORMAT_INFO_N_COMPONENTS(format); ++c)
        if (int(GST_VIDEO_FORMAT_INFO_PLANE(format, c)) == p)
            zeilen = std::max(zeilen, int(GST_VIDEO_INFO_COMP_HEIGHT(&info, c)));
    return zeilen;
}

// The mapped planes copied into a buffer laid out as GStreamer lays out
// that format; false, with nothing read, when any plane holds fewer bytes
// than its rows need. Every plane is checked before the first is read: a
// frame whose later planes lie past its buffer (a one-plane buffer shorter
// than its luma plane, split into planes by Qt) has a first plane that
// looks whole but is not.
bool ebenenKopieren(const QVideoFrame& f, const GstVideoInfo& info, GstVideoFrame& ziel)
{
    const int ebenen = int(GST_VIDEO_INFO_N_PLANES(&info));
    if (f.planeCount() != ebenen)
        return false;
    for (int p = 0; p < ebenen; ++p) {
        const int zeilen = zeilenZahl(info, p);
        const int breite = zeilenBytes(info, p);
        const int quellAbstand = f.bytesPerLine(p);
        const int zielAbstand = GST_VIDEO_FRAME_PLANE_STRIDE(&ziel, p);
        if (zeilen <= 0 || breite <= 0 || !f.bits(p) || quellAbstand < breite || zielAbstand < breite
            || f.mappedBytes(p) < 0 || qint64(quellAbstand) * (zeilen - 1) + breite > f.mappedBytes(p))
            return false;
    }
    for (int p = 0; p < ebenen; ++p) {
        const int zeilen = zeilenZahl(info, p);
        const int breite = zeilenBytes(info, p);
        const int quellAbstand = f.bytesPerLine(p);
        const int zielAbstand = GST_VIDEO_FRAME_PLANE_STRIDE(&ziel, p);
        const uchar* quelle = f.bits(p);
        auto* nach = static_cast<uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&ziel, p));
        for (int y = 0; y < zeilen; ++y)
            std::memcpy(nach + qsizetype(y) * zielAbstand, quelle + qsizetype(y) * quellAbstand, std::size_t(breite));
    }
    return true;
}

} // namespace

QImage videobildWandeln(const QVideoFrame& bild, const QSize& groesse)
{
    if (!bild.isValid() || groesse.isEmpty() || bild.size().isEmpty())
        return QImage();
    const GstVideoFormat format = gstFormat(bild.pixelFormat());
    if (format == GST_VIDEO_FORMAT_UNKNOWN || !gst_init_check(nullptr, nullptr, nullptr))
        return QImage();

    GstVideoInfo quellInfo;
    if (!gst_video_info_set_format(&quellInfo, format, guint(bild.width()), guint(bild.height())))
        return QImage();
    farbenSetzen(bild.surfaceFormat(), quellInfo);
    GstVideoInfo zielInfo;
    // Format_RGB32 holds B, G, R, x in memory on a little-endian machine.
    const GstVideoFormat rgb = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? GST_VIDEO_FORMAT_BGRx : GST_VIDEO_FORMAT_xRGB;
    if (!gst_video_info_set_format(&zielInfo, rgb, guint(groesse.width()), guint(groesse.height())))
        return QImage();

    GstBuffer* quellPuffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&quellInfo), nullptr);
    GstBuffer* zielPuffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&zielInfo), nullptr);
    QImage ergebnis;
    QVideoFrame f(bild);
    GstVideoFrame quelle, ziel;
    if (quellPuffer && zielPuffer && f.map(QVideoFrame::ReadOnly)) {
        const bool kopiert = gst_video_frame_map(&quelle, &quellInfo, quellPuffer, GST_MAP_WRITE);
        const bool gelesen = kopiert && ebenenKopieren(f, quellInfo, quelle);
        f.unmap();
        if (kopiert)
            gst_video_frame_unmap(&quelle);
        if (gelesen && gst_video_frame_map(&quelle, &quellInfo, quellPuffer, GST_MAP_READ)) {
            if (gst_video_frame_map(&ziel, &zielInfo, zielPuffer, GST_MAP_WRITE)) {
                if (GstVideoConverter* wandler = gst_video_converter_new(&quellInfo, &zielInfo, nullptr)) {
                    gst_video_converter_frame(wandler, &quelle, &ziel);
                    gst_video_converter_free(wandler);
                    const QImage aussen(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&ziel, 0)),
                                        groesse.width(), groesse.height(), GST_VIDEO_FRAME_PLANE_STRIDE(&ziel, 0),
                                        QImage::Format_RGB32);
                    ergebnis = aussen.copy();
                }
                gst_video_frame_unmap(&ziel);
            }
            gst_video_frame_unmap(&quelle);
        }
    }
    if (quellPuffer)
        gst_buffer_unref(quellPuffer);
    if (zielPuffer)
        gst_buffer_unref(zielPuffer);
    return ergebnis;
}
