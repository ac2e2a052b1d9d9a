#include "output/bildvorrat.h"

#include "output/videostromangaben.h"

#include <QStringList>
#include <QVideoFrameFormat>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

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

// The layouts a frame is made in, in this order, when Qt's own frame of
// the sample's layout does not hold the planes GStreamer lays out. Qt 6.4
// gives the chroma planes of its three-plane 4:2:0 frames of odd height a
// row too few and a stride a byte off, and the chroma plane of its
// two-plane ones a row too few where the height is 3 modulo 4; a frame of
// one plane holds every row.
constexpr GstVideoFormat ersatzLayouts[] = {GST_VIDEO_FORMAT_NV12, GST_VIDEO_FORMAT_YUY2};

// The mapped frame described as GStreamer describes a frame of `format`
// with the sample's size and colours, at the frame's own strides and plane
// offsets; false when any plane holds fewer rows, or rows of fewer bytes,
// than GStreamer's layout of that format and size gives it.
bool alsGstBild(const QVideoFrame& bild, GstVideoFormat format, const GstVideoInfo& quelle, GstVideoInfo& ziel)
{
    GstVideoInfo eigen;
    if (!gst_video_info_set_format(&eigen, format, GST_VIDEO_INFO_WIDTH(&quelle), GST_VIDEO_INFO_HEIGHT(&quelle)))
        return false;
    const int ebenen = int(GST_VIDEO_INFO_N_PLANES(&eigen));
    if (bild.planeCount() != ebenen || !bild.bits(0))
        return false;
    const uchar* anfang = bild.bits(0);
    const uchar* ende = anfang;
    // Everything but the layout as the sample's: GStreamer converts only
    // between pictures alike in all else.
    ziel = eigen;
    ziel.interlace_mode = quelle.interlace_mode;
    ziel.flags = quelle.flags;
    ziel.views = quelle.views;
    ziel.colorimetry = quelle.colorimetry;
    ziel.chroma_site = quelle.chroma_site;
    ziel.par_n = quelle.par_n;
    ziel.par_d = quelle.par_d;
    ziel.fps_n = quelle.fps_n;
    ziel.fps_d = quelle.fps_d;
    for (int p = 0; p < ebenen; ++p) {
        int zeilen = 0;
        for (guint c = 0; c < GST_VIDEO_INFO_N_COMPONENTS(&eigen); ++c)
            if (int(GST_VIDEO_INFO_COMP_PLANE(&eigen, c)) == p)
                zeilen = std::max(zeilen, int(GST_VIDEO_INFO_COMP_HEIGHT(&eigen, c)));
        const qsizetype schritt = bild.bytesPerLine(p);
        const qsizetype zeile = GST_VIDEO_INFO_PLANE_STRIDE(&eigen, p);
        if (!bild.bits(p) || bild.bits(p) < anfang || zeilen <= 0 || schritt < zeile
            || qsizetype(bild.mappedBytes(p)) < schritt * zeilen)
            return false;
        ziel.stride[p] = gint(schritt);
        ziel.offset[p] = gsize(bild.bits(p) - anfang);
        ende = std::max(ende, bild.bits(p) + bild.mappedBytes(p));
    }
    ziel.size = gsize(ende - anfang);
    return true;
}

} // namespace

// GStreamer's converter between two layouts, kept while they stay.
struct Bildvorrat::Wandler
{
    GstVideoInfo von{};
    GstVideoInfo nach{};
    GstVideoConverter* wandler = nullptr;
    ~Wandler()
    {
        if (wandler)
            gst_video_converter_free(wandler);
    }
};

Bildvorrat::~Bildvorrat() = default;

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

void Bildvorrat::bilderVergessen(const QVideoFrameFormat& format)
{
    bilder.erase(std::remove_if(bilder.begin(), bilder.end(),
                                [&](const QVideoFrame& b) { return b.surfaceFormat() == format; }),
                 bilder.end());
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

void Bildvorrat::tagsSehen(const GstTagList* tags)
{
    gchar* text = nullptr;
    if (!tags || !gst_tag_list_get_string(tags, GST_TAG_IMAGE_ORIENTATION, &text))
        return;
    Bilddarstellung gelesen;
    if (ausrichtungAusTag(QString::fromUtf8(text), gelesen)) {
        gespiegelt = gelesen.gespiegelt;
        drehung = gelesen.drehung;
    }
    g_free(text);
}

bool Bildvorrat::schreiben(const GstVideoFrame& quelle, const QVideoFrame& bild, const GstVideoInfo& ziel)
{
    // The frame's memory as a GStreamer buffer of the frame's layout, so
    // that GStreamer itself copies or converts each plane by its own rules.
    GstBuffer* huelle = gst_buffer_new_wrapped_full(GstMemoryFlags(0), const_cast<uchar*>(bild.bits(0)), ziel.size, 0,
                                                    ziel.size, nullptr, nullptr);
    GstVideoFrame nach;
    if (!huelle || !gst_video_frame_map(&nach, &ziel, huelle, GST_MAP_WRITE)) {
        if (huelle)
            gst_buffer_unref(huelle);
        return false;
    }
    bool geschrieben = true;
    if (GST_VIDEO_INFO_FORMAT(&ziel) == GST_VIDEO_FRAME_FORMAT(&quelle)) {
        // Each plane's rows as GStreamer counts them, each row as far as
        // both strides reach: GStreamer's own copy of a frame cuts the last
        // chroma sample off a packed 4:2:2 row of odd width.
        for (guint p = 0; p < GST_VIDEO_FRAME_N_PLANES(&quelle); ++p) {
            int zeilen = 0;
            for (guint c = 0; c < GST_VIDEO_FRAME_N_COMPONENTS(&quelle); ++c)
                if (GST_VIDEO_FRAME_COMP_PLANE(&quelle, c) == p)
                    zeilen = std::max(zeilen, int(GST_VIDEO_FRAME_COMP_HEIGHT(&quelle, c)));
            const int vonSchritt = GST_VIDEO_FRAME_PLANE_STRIDE(&quelle, p);
            const int nachSchritt = GST_VIDEO_FRAME_PLANE_STRIDE(&nach, p);
            const auto* von = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&quelle, p));
            auto* hin = static_cast<uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&nach, p));
            if (vonSchritt == nachSchritt) {
                std::memcpy(hin, von, std::size_t(zeilen) * std::size_t(vonSchritt));
            } else {
                const std::size_t laenge = std::size_t(std::min(vonSchritt, nachSchritt));
                for (int y = 0; y < zeilen; ++y)
                    std::memcpy(hin + qsizetype(y) * nachSchritt, von + qsizetype(y) * vonSchritt, laenge);
            }
        }
    } else {
        if (!wandler || !gst_video_info_is_equal(&wandler->von, &quelle.info)
            || !gst_video_info_is_equal(&wandler->nach, &ziel)) {
            wandler = std::make_unique<Wandler>();
            wandler->von = quelle.info;
            wandler->nach = ziel;
            wandler->wandler = gst_video_converter_new(&wandler->von, &wandler->nach, nullptr);
        }
        if (wandler->wandler)
            gst_video_converter_frame(wandler->wandler, &quelle, &nach);
        else
            geschrieben = false;
    }
    gst_video_frame_unmap(&nach);
    gst_buffer_unref(huelle);
    return geschrieben;
}

QVideoFrame Bildvorrat::bildAus(GstSample* probe)
{
    GstCaps* caps = gst_sample_get_caps(probe);
    GstBuffer* puffer = gst_sample_get_buffer(probe);
    GstVideoInfo info;
    if (!caps || !puffer || !gst_video_info_from_caps(&info, caps))
        return QVideoFrame();
    if (qtLayout(GST_VIDEO_INFO_FORMAT(&info)) == QVideoFrameFormat::Format_Invalid)
        return QVideoFrame();
    GstVideoFrame quelle;
    if (!gst_video_frame_map(&quelle, &info, puffer, GST_MAP_READ))
        return QVideoFrame();
    // The sample's own layout where Qt's frame of it holds its planes,
    // else the nearest one whose frame does.
    QVideoFrame bild;
    GstVideoInfo ziel;
    std::vector<GstVideoFormat> moeglich{GST_VIDEO_INFO_FORMAT(&info)};
    moeglich.insert(moeglich.end(), std::begin(ersatzLayouts), std::end(ersatzLayouts));
    for (const GstVideoFormat format : moeglich) {
        const QVideoFrameFormat::PixelFormat layout = qtLayout(format);
        if (layout == QVideoFrameFormat::Format_Invalid)
            continue;
        const QVideoFrameFormat qtFormat = formatAus(info, layout);
        if (std::find(unpassend.begin(), unpassend.end(), qtFormat) != unpassend.end())
            continue;
        bild = schreibbaresBild(qtFormat);
        if (!bild.isValid())
            break;
        if (alsGstBild(bild, format, info, ziel))
            break;
        // Every frame of this format is laid out alike: none is made again.
        unpassend.push_back(qtFormat);
        bild.unmap();
        bilderVergessen(qtFormat);
        bild = QVideoFrame();
    }
    const bool geschrieben = bild.isValid() && schreiben(quelle, bild, ziel);
    gst_video_frame_unmap(&quelle);
    if (!bild.isValid())
        return QVideoFrame();
    bild.unmap();
    if (!geschrieben) {
        bilderVergessen(bild.surfaceFormat());
        return QVideoFrame();
    }
    if (GST_BUFFER_PTS_IS_VALID(puffer))
        bild.setStartTime(qint64(GST_BUFFER_PTS(puffer) / GST_USECOND));
    bild.setMirrored(gespiegelt);
    bild.setRotationAngle(QVideoFrame::RotationAngle(drehung));
    return bild;
}
