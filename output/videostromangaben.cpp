/*
 * Learns a video stream's pixel shape, colour range and orientation by letting GStreamer decode it
 * just far enough to describe its output. bilddarstellungLesen runs a playbin into sinks that
 * discard everything and waits on its bus. The video pad's caps then go through
 * bilddarstellungAusAngaben, and the stream's tags through ausrichtungSetzen, into one
 * Bilddarstellung. The caps must come first, since they replace the whole result while the tags
 * only add to it. ausrichtungAusTag feeds a plain text through the same tag reading, without a
 * file.
 */
#include "output/videostromangaben.h"

#include <QDeadlineTimer>
#include <QUrl>

#include <gst/gst.h>
#include <gst/video/video.h>

namespace {

// The range a colorimetry names: either one of the framework's short names
// or "range:matrix:transfer:primaries" in numbers, range 1 being 0–255 and
// 2 being 16–235.
QVideoFrameFormat::ColorRange umfang(const QString& farbmetrik)
{
    if (farbmetrik.compare(QStringLiteral("sRGB"), Qt::CaseInsensitive) == 0)
        return QVideoFrameFormat::ColorRange_Full;
    if (farbmetrik.startsWith(QStringLiteral("bt")) || farbmetrik == QStringLiteral("smpte240m"))
        return QVideoFrameFormat::ColorRange_Video;
    // For example "1:4:0:0" gives "1", full range; a text without a colon is compared whole.
    const QString erstes = farbmetrik.section(QLatin1Char(':'), 0, 0);
    if (erstes == QStringLiteral("1"))
        return QVideoFrameFormat::ColorRange_Full;
    if (erstes == QStringLiteral("2"))
        return QVideoFrameFormat::ColorRange_Video;
    // Unknown, also the result for an empty text, lets festfaktoren fall back on the range in the
    // frame's own format.
    return QVideoFrameFormat::ColorRange_Unknown;
}

// GStreamer's reading of the tag list's orientation, as mirror and turn.
bool ausrichtungSetzen(GstTagList* tags, Bilddarstellung& d)
{
    GstVideoOrientationMethod methode = GST_VIDEO_ORIENTATION_IDENTITY;
    // A list without the tag counts as known to be upright, whereas a null list is a failure that
    // leaves `d` as it was.
    if (tags && !gst_tag_list_get_tag_size(tags, GST_TAG_IMAGE_ORIENTATION))
        methode = GST_VIDEO_ORIENTATION_IDENTITY;
    else if (!tags || !gst_video_orientation_from_tag(tags, &methode))
        return false;
    // Mirrored left to right first, then turned clockwise.
    bool spiegeln = false;
    int winkel = 0;
    switch (methode) {
    case GST_VIDEO_ORIENTATION_IDENTITY:
        break;
    case GST_VIDEO_ORIENTATION_90R:
        winkel = 90;
        break;
    case GST_VIDEO_ORIENTATION_180:
        winkel = 180;
        break;
    case GST_VIDEO_ORIENTATION_90L:
        winkel = 270;
        break;
    case GST_VIDEO_ORIENTATION_HORIZ:
        spiegeln = true;
        break;
    // Mirroring takes column x to w - 1 - x, and the half turn takes it back to x while row y
    // becomes h - 1 - y: a flip top to bottom.
    case GST_VIDEO_ORIENTATION_VERT:
        spiegeln = true;
        winkel = 180;
        break;
    // Across the diagonal from the upper left corner: the rows become the
    // columns.
    case GST_VIDEO_ORIENTATION_UL_LR:
        spiegeln = true;
        winkel = 270;
        break;
    case GST_VIDEO_ORIENTATION_UR_LL:
        spiegeln = true;
        winkel = 90;
        break;
    default:
        return false;
    }
    // Written only once the method is recognised, so a false return never leaves `d` half changed.
    // The flag makes lage() prefer these values to the frame's own label.
    d.ausrichtungBekannt = true;
    d.gespiegelt = spiegeln;
    d.drehung = winkel;
    return true;
}

} // namespace

bool ausrichtungAusTag(const QString& tag, Bilddarstellung& darstellung)
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return false;
    GstTagList* tags = gst_tag_list_new_empty();
    if (!tag.isEmpty())
        gst_tag_list_add(tags, GST_TAG_MERGE_REPLACE, GST_TAG_IMAGE_ORIENTATION, tag.toUtf8().constData(), nullptr);
    const bool gelesen = ausrichtungSetzen(tags, darstellung);
    gst_tag_list_unref(tags);
    return gelesen;
}

Bilddarstellung bilddarstellungAusAngaben(int pixelBreite, int pixelHoehe, const QString& farbmetrik)
{
    Bilddarstellung d;
    // Both parts must be positive, as they later serve as divisors. With 64 and 45, a frame 720
    // wide is shown 1024 wide.
    if (pixelBreite > 0 && pixelHoehe > 0) {
        d.pixelBreite = pixelBreite;
        d.pixelHoehe = pixelHoehe;
    }
    d.umfang = umfang(farbmetrik);
    return d;
}

Bilddarstellung bilddarstellungLesen(const QString& datei, int wartezeitMs, const std::function<bool()>& abgebrochen)
{
    if (datei.isEmpty() || !gst_init_check(nullptr, nullptr, nullptr))
        return {};
    GstElement* spieler = gst_element_factory_make("playbin", nullptr);
    if (!spieler)
        return {};
    // Only the picture, decoded as the decoder delivers it, into nothing.
    constexpr guint nurBild = 0x1;
    constexpr guint eigenesFormat = 0x40;
    // Encoding keeps characters such as '#' in a file name from being read as URL syntax.
    const QByteArray uri = QUrl::fromLocalFile(datei).toEncoded();
    g_object_set(spieler, "uri", uri.constData(), "video-sink", gst_element_factory_make("fakesink", nullptr),
                 "audio-sink", gst_element_factory_make("fakesink", nullptr), "flags", nurBild | eigenesFormat,
                 nullptr);
    Bilddarstellung d;
    GstTagList* leer = gst_tag_list_new_empty();
    GstBus* bus = gst_element_get_bus(spieler);
    // Paused is enough: the sink then holds its first picture and the caps are settled. The change
    // runs asynchronously, so its end is awaited on the bus.
    if (gst_element_set_state(spieler, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE) {
        // Waited for in short steps, so that a reading no longer needed
        // (a clip stepped past) stops its decoding at once instead of
        // decoding on beside the clip now wanted.
        constexpr qint64 schrittMs = 50;
        const QDeadlineTimer frist(qMax(0, wartezeitMs));
        GstMessage* meldung = nullptr;
        do {
            // The last step is cut to the time left: 120 ms are waited as 50, 50 and 20. With a
            // wait of 0 the bus is still polled once.
            meldung = gst_bus_timed_pop_filtered(bus, GstClockTime(qMin(schrittMs, frist.remainingTime())) * GST_MSECOND,
                                                 GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR));
        } while (!meldung && !frist.hasExpired() && !(abgebrochen && abgebrochen()));
        if (meldung && GST_MESSAGE_TYPE(meldung) == GST_MESSAGE_ASYNC_DONE) {
            GstPad* pad = nullptr;
            g_signal_emit_by_name(spieler, "get-video-pad", 0, &pad);
            GstCaps* caps = pad ? gst_pad_get_current_caps(pad) : nullptr;
            if (caps && gst_caps_get_size(caps) > 0) {
                const GstStructure* s = gst_caps_get_structure(caps, 0);
                int zaehler = 1;
                int nenner = 1;
                if (!gst_structure_get_fraction(s, "pixel-aspect-ratio", &zaehler, &nenner))
                    zaehler = nenner = 1;
                const char* farbmetrik = gst_structure_get_string(s, "colorimetry");
                d = bilddarstellungAusAngaben(zaehler, nenner, QString::fromUtf8(farbmetrik ? farbmetrik : ""));
            }
            // The stream's tags as the demuxer found them: a file without an
            // orientation tag is upright.
            GstTagList* tags = nullptr;
            g_signal_emit_by_name(spieler, "get-video-tags", 0, &tags);
            // A null list is swapped for the empty one, because ausrichtungSetzen would otherwise
            // report failure instead of upright. Without caps the defaults stay.
            if (caps)
                ausrichtungSetzen(tags ? tags : leer, d);
            if (tags)
                gst_tag_list_unref(tags);
            if (caps)
                gst_caps_unref(caps);
            if (pad)
                gst_object_unref(pad);
        }
        if (meldung)
            gst_message_unref(meldung);
    }
    // Reached on success, error, timeout and cancellation alike. GStreamer requires an element to
    // be in the NULL state before its last reference goes, and this also ends the decoding.
    gst_element_set_state(spieler, GST_STATE_NULL);
    gst_tag_list_unref(leer);
    gst_object_unref(bus);
    gst_object_unref(spieler);
    return d;
}
