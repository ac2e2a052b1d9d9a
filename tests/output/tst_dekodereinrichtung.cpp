#include "output/dekodereinrichtung.h"

#include <QTest>

#include <gst/gst.h>

// How the output's own player sets up the decoders of a stream and the end
// of its picture chain: a decoder writes into frames of its own exactly
// where nothing converts them behind it, and the chain's end answers the
// decoder's question where its frames may go.
class TstDekodereinrichtung : public QObject
{
    Q_OBJECT

private:
    static GstCaps* caps(const char* text) { return gst_caps_from_string(text); }

    static bool zuteilungBeantwortet(GstElement* senke)
    {
        GstCaps* format = caps("video/x-raw,format=I420,width=64,height=48,framerate=25/1");
        GstQuery* frage = gst_query_new_allocation(format, TRUE);
        GstPad* eingang = gst_element_get_static_pad(senke, "sink");
        const bool beantwortet = gst_pad_query(eingang, frage);
        gst_object_unref(eingang);
        gst_query_unref(frage);
        gst_caps_unref(format);
        return beantwortet;
    }

private slots:
    void initTestCase() { gst_init(nullptr, nullptr); }

    // The caps as the demuxers give them; the commonest stream (8-bit
    // H.264 4:2:0 from a camera or an editor) is written into the
    // decoder's own frames.
    void direktSchreiben_data()
    {
        QTest::addColumn<QString>("eingang");
        QTest::addColumn<bool>("direkt");
        QTest::newRow("H.264 high") << "video/x-h264,stream-format=avc,profile=high" << true;
        QTest::newRow("H.264 constrained-baseline") << "video/x-h264,profile=constrained-baseline" << true;
        QTest::newRow("H.264 main") << "video/x-h264,profile=main" << true;
        QTest::newRow("H.264 high-10") << "video/x-h264,profile=high-10" << false;
        QTest::newRow("H.264 high-10-intra") << "video/x-h264,profile=high-10-intra" << false;
        QTest::newRow("H.264 high-4:2:2") << "video/x-h264,profile=high-4:2:2" << false;
        QTest::newRow("H.264 high-4:4:4") << "video/x-h264,profile=high-4:4:4" << false;
        QTest::newRow("HEVC main") << "video/x-h265,stream-format=hvc1,profile=main" << true;
        QTest::newRow("HEVC main-still-picture") << "video/x-h265,profile=main-still-picture" << true;
        QTest::newRow("HEVC main-10") << "video/x-h265,stream-format=hvc1,profile=main-10,tier=main" << false;
        QTest::newRow("HEVC main-422-10") << "video/x-h265,profile=main-422-10" << false;
        QTest::newRow("HEVC main-444") << "video/x-h265,profile=main-444" << false;
        QTest::newRow("HEVC main-12") << "video/x-h265,profile=main-12" << false;
        QTest::newRow("VP9 0") << "video/x-vp9,profile=(string)0" << true;
        QTest::newRow("VP9 2") << "video/x-vp9,profile=(string)2" << false;
        QTest::newRow("VP8 ohne Profil") << "video/x-vp8" << true;
        QTest::newRow("MPEG-4 simple") << "video/mpeg,mpegversion=4,profile=simple" << true;
    }
    void direktSchreiben()
    {
        QFETCH(QString, eingang);
        QFETCH(bool, direkt);
        GstCaps* c = caps(eingang.toLatin1().constData());
        QVERIFY(c);
        QCOMPARE(Dekodereinrichtung::direktSchreiben(c), direkt);
        gst_caps_unref(c);
    }

    // An appsink leaves the question unanswered by itself; set up, its
    // input answers it.
    void zuteilungBeantwortet()
    {
        GstElement* senke = gst_element_factory_make("appsink", nullptr);
        QVERIFY(senke);
        gst_object_ref_sink(senke);
        QVERIFY(!zuteilungBeantwortet(senke));
        Dekodereinrichtung::zuteilungBeantworten(senke);
        QVERIFY(zuteilungBeantwortet(senke));
        gst_object_unref(senke);
    }

    // A libav decoder takes its way when its input caps come: into its own
    // frames for an 8-bit 4:2:0 stream, into its own memory for one that
    // is converted; the same decoder follows a change of stream.
    void dekoderFolgtDemEingang()
    {
        GstElement* dekoder = gst_element_factory_make("avdec_h264", nullptr);
        if (!dekoder)
            QSKIP("avdec_h264 fehlt");
        gst_object_ref_sink(dekoder);
        Dekodereinrichtung::dekoderEinrichten(dekoder);
        QCOMPARE(gst_element_set_state(dekoder, GST_STATE_PAUSED), GST_STATE_CHANGE_SUCCESS);
        GstPad* eingang = gst_element_get_static_pad(dekoder, "sink");
        gst_pad_send_event(eingang, gst_event_new_stream_start("dekoder"));
        const auto richtung = [&](const char* profil) {
            GstCaps* c = gst_caps_new_simple("video/x-h264", "stream-format", G_TYPE_STRING, "byte-stream",
                                             "alignment", G_TYPE_STRING, "au", "profile", G_TYPE_STRING, profil,
                                             nullptr);
            gst_pad_send_event(eingang, gst_event_new_caps(c));
            gst_caps_unref(c);
            gboolean direkt = FALSE;
            g_object_get(dekoder, "direct-rendering", &direkt, nullptr);
            return bool(direkt);
        };
        QCOMPARE(richtung("high-10"), false);
        QCOMPARE(richtung("high"), true);
        QCOMPARE(richtung("high-4:2:2"), false);
        gst_object_unref(eingang);
        gst_element_set_state(dekoder, GST_STATE_NULL);
        gst_object_unref(dekoder);
    }
};

QTEST_GUILESS_MAIN(TstDekodereinrichtung)
#include "tst_dekodereinrichtung.moc"
