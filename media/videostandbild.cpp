#include "media/videostandbild.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>

namespace {

// How often a wait looks at the cancel flag.
constexpr qint64 schrittMs = 40;

// Only the picture: no sound is decoded, no subtitles are read.
constexpr guint nurBild = 1u << 0; // GST_PLAY_FLAG_VIDEO

// Converted and scaled to square pixels first, then turned: the pixel
// aspect belongs to the coded frame, so it is applied before the turn.
constexpr const char* senkenkette = "videoconvert ! videoscale ! "
                                    "video/x-raw,format=RGBx,pixel-aspect-ratio=1/1 ! "
                                    "videoflip video-direction=auto ! "
                                    "appsink name=senke sync=false max-buffers=1 enable-last-sample=false";

// A still needs one frame. A decoder that works on several frames at once
// on its threads (libav's frame threading) first decodes as many frames as
// it has threads before it hands out the first: for an 8K clip that cost
// seven times the processor time of the one frame, and the still came
// after its limit. Such a decoder is told to share each frame among its
// threads instead (slice threading), which hands out the first frame
// first.
void elementEinrichten(GstElement*, GstElement* element, gpointer)
{
    GParamSpec* art = g_object_class_find_property(G_OBJECT_GET_CLASS(element), "thread-type");
    if (art && G_IS_PARAM_SPEC_FLAGS(art) && (art->flags & G_PARAM_WRITABLE))
        gst_util_set_object_arg(G_OBJECT(element), "thread-type", "slice");
}

// Waits for the pipeline to settle (preroll or seek done). False on an
// error, the end of the stream, the deadline (then `abgelaufen` is set)
// or a cancel.
bool abwarten(GstBus* bus, const QDeadlineTimer& frist, const std::atomic_bool* abbruch, bool& abgelaufen)
{
    for (;;) {
        if (abbruch && abbruch->load())
            return false;
        const qint64 rest = frist.remainingTime();
        if (rest == 0) {
            abgelaufen = true;
            return false;
        }
        const qint64 warten = rest < 0 ? schrittMs : std::min(rest, schrittMs);
        GstMessage* nachricht = gst_bus_timed_pop_filtered(
            bus, GstClockTime(warten) * GST_MSECOND,
            GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
        if (!nachricht)
            continue;
        const GstMessageType art = GST_MESSAGE_TYPE(nachricht);
        gst_message_unref(nachricht);
        return art == GST_MESSAGE_ASYNC_DONE;
    }
}

// The sample's RGBx pixels copied into a picture of their own.
QImage bildAusProbe(GstSample* probe)
{
    GstCaps* caps = gst_sample_get_caps(probe);
    GstBuffer* puffer = gst_sample_get_buffer(probe);
    GstVideoInfo info;
    if (!caps || !puffer || !gst_video_info_from_caps(&info, caps)
        || GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_RGBx)
        return QImage();
    GstVideoFrame rahmen;
    if (!gst_video_frame_map(&rahmen, &info, puffer, GST_MAP_READ))
        return QImage();
    const int breite = GST_VIDEO_FRAME_WIDTH(&rahmen);
    const int hoehe = GST_VIDEO_FRAME_HEIGHT(&rahmen);
    QImage bild(breite, hoehe, QImage::Format_RGBX8888);
    if (!bild.isNull()) {
        const auto* daten = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&rahmen, 0));
        const int zeile = GST_VIDEO_FRAME_PLANE_STRIDE(&rahmen, 0);
        for (int y = 0; y < hoehe; ++y)
            std::memcpy(bild.scanLine(y), daten + qsizetype(y) * zeile, std::size_t(breite) * 4);
    }
    gst_video_frame_unmap(&rahmen);
    return bild;
}

} // namespace

namespace Videostandbild {

QImage lesen(const QString& pfad, qint64 positionMs, int fristMs, const std::atomic_bool* abbruch,
             bool* zeitAbgelaufen)
{
    if (zeitAbgelaufen)
        *zeitAbgelaufen = false;
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile() || !gst_init_check(nullptr, nullptr, nullptr))
        return QImage();
    const QDeadlineTimer frist(std::max(0, fristMs));

    GstElement* spieler = gst_element_factory_make("playbin", nullptr);
    if (!spieler)
        return QImage();
    GError* fehler = nullptr;
    GstElement* senkenbin = gst_parse_bin_from_description(senkenkette, TRUE, &fehler);
    if (!senkenbin) {
        g_clear_error(&fehler);
        gst_object_unref(spieler);
        return QImage();
    }
    GstElement* senke = gst_bin_get_by_name(GST_BIN(senkenbin), "senke");
    // The file's path becomes a URI property, never part of a description.
    gchar* uri = gst_filename_to_uri(QFile::encodeName(QFileInfo(pfad).absoluteFilePath()).constData(), nullptr);
    g_object_set(spieler, "uri", uri, "flags", nurBild, "video-sink", senkenbin, nullptr);
    g_free(uri);
    g_signal_connect(spieler, "element-setup", G_CALLBACK(elementEinrichten), nullptr);

    QImage bild;
    bool abgelaufen = false;
    GstBus* bus = gst_element_get_bus(spieler);
    bool bereit = gst_element_set_state(spieler, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE
                  && abwarten(bus, frist, abbruch, abgelaufen);
    if (bereit && positionMs > 0) {
        bereit = gst_element_seek_simple(spieler, GST_FORMAT_TIME,
                                         GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                         gint64(positionMs) * GST_MSECOND)
                 && abwarten(bus, frist, abbruch, abgelaufen);
    }
    if (bereit && senke) {
        if (GstSample* probe = gst_app_sink_try_pull_preroll(GST_APP_SINK(senke), 0)) {
            bild = bildAusProbe(probe);
            gst_sample_unref(probe);
        }
    }
    if (zeitAbgelaufen)
        *zeitAbgelaufen = bild.isNull() && abgelaufen;
    gst_element_set_state(spieler, GST_STATE_NULL);
    gst_object_unref(bus);
    if (senke)
        gst_object_unref(senke);
    gst_object_unref(spieler);
    return bild;
}

} // namespace Videostandbild
