#include "output/bildvorrat.h"

#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// The frames a stream's pictures are copied into: each holds exactly the
// sample's picture, time and colours for as long as anyone holds it, and
// its memory is taken again for a later picture only once nobody does.
class TstBildvorrat : public QObject
{
    Q_OBJECT

private:
    // A sample of the layout and size whose every byte of picture `n`
    // follows from its plane, row and column, in GStreamer's own layout of
    // that format (rows padded as GStreamer pads them).
    static GstSample* probe(GstVideoFormat format, int breite, int hoehe, int n,
                            GstVideoColorRange umfang = GST_VIDEO_COLOR_RANGE_16_235,
                            GstVideoColorMatrix matrix = GST_VIDEO_COLOR_MATRIX_BT709)
    {
        GstVideoInfo info;
        gst_video_info_set_format(&info, format, guint(breite), guint(hoehe));
        info.colorimetry.range = umfang;
        info.colorimetry.matrix = matrix;
        info.fps_n = 25;
        info.fps_d = 1;
        GstBuffer* puffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
        GstVideoFrame f;
        gst_video_frame_map(&f, &info, puffer, GST_MAP_WRITE);
        for (guint p = 0; p < GST_VIDEO_FRAME_N_PLANES(&f); ++p) {
            auto* daten = static_cast<uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&f, p));
            const int schritt = GST_VIDEO_FRAME_PLANE_STRIDE(&f, p);
            for (int y = 0; y < zeilen(info, int(p)); ++y)
                for (int x = 0; x < schritt; ++x)
                    daten[qsizetype(y) * schritt + x] = wert(int(p), y, x, n);
        }
        gst_video_frame_unmap(&f);
        GST_BUFFER_PTS(puffer) = GstClockTime(n) * 40 * GST_MSECOND;
        GstCaps* caps = gst_video_info_to_caps(&info);
        GstSample* s = gst_sample_new(puffer, caps, nullptr, nullptr);
        gst_caps_unref(caps);
        gst_buffer_unref(puffer);
        return s;
    }
    static int zeilen(const GstVideoInfo& info, int ebene)
    {
        int z = 0;
        for (guint c = 0; c < GST_VIDEO_INFO_N_COMPONENTS(&info); ++c)
            if (int(GST_VIDEO_INFO_COMP_PLANE(&info, c)) == ebene)
                z = std::max(z, int(GST_VIDEO_INFO_COMP_HEIGHT(&info, c)));
        return z;
    }
    static uchar wert(int ebene, int y, int x, int n) { return uchar(ebene * 71 + y * 13 + x * 7 + n * 31); }

    QVideoFrame bildAus(Bildvorrat& vorrat, GstVideoFormat format, int breite, int hoehe, int n)
    {
        GstSample* s = probe(format, breite, hoehe, n);
        QVideoFrame bild = vorrat.bildAus(s);
        gst_sample_unref(s);
        return bild;
    }

    static GstVideoFormat gstLayout(QVideoFrameFormat::PixelFormat f)
    {
        switch (f) {
        case QVideoFrameFormat::Format_YUV420P:
            return GST_VIDEO_FORMAT_I420;
        case QVideoFrameFormat::Format_YV12:
            return GST_VIDEO_FORMAT_YV12;
        case QVideoFrameFormat::Format_NV12:
            return GST_VIDEO_FORMAT_NV12;
        case QVideoFrameFormat::Format_NV21:
            return GST_VIDEO_FORMAT_NV21;
        case QVideoFrameFormat::Format_P010:
            return GST_VIDEO_FORMAT_P010_10LE;
        case QVideoFrameFormat::Format_YUYV:
            return GST_VIDEO_FORMAT_YUY2;
        case QVideoFrameFormat::Format_UYVY:
            return GST_VIDEO_FORMAT_UYVY;
        case QVideoFrameFormat::Format_BGRX8888:
            return GST_VIDEO_FORMAT_BGRx;
        default:
            return GST_VIDEO_FORMAT_UNKNOWN;
        }
    }

    // Whether the frame holds picture `n` of that layout and size as
    // GStreamer writes it in the frame's own layout (the sample itself, or
    // GStreamer's conversion of it where the frame is of another layout):
    // every sample of every component (luma, each chroma) where GStreamer's
    // description of that layout, at the frame's strides, puts it.
    static bool haeltBild(QVideoFrame bild, GstVideoFormat format, int breite, int hoehe, int n)
    {
        GstSample* s = probe(format, breite, hoehe, n);
        GstVideoInfo quellInfo;
        gst_video_info_from_caps(&quellInfo, gst_sample_get_caps(s));
        GstVideoInfo ziel;
        const bool beschrieben = bild.size() == QSize(breite, hoehe)
            && gst_video_info_set_format(&ziel, gstLayout(bild.pixelFormat()), guint(breite), guint(hoehe));
        ziel.colorimetry = quellInfo.colorimetry;
        ziel.chroma_site = quellInfo.chroma_site;
        ziel.fps_n = quellInfo.fps_n;
        ziel.fps_d = quellInfo.fps_d;
        GstBuffer* soll = nullptr;
        if (beschrieben && GST_VIDEO_INFO_FORMAT(&ziel) == format) {
            soll = gst_buffer_ref(gst_sample_get_buffer(s));
        } else if (beschrieben) {
            soll = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&ziel), nullptr);
            GstVideoFrame von, nach;
            gst_video_frame_map(&von, &quellInfo, gst_sample_get_buffer(s), GST_MAP_READ);
            gst_video_frame_map(&nach, &ziel, soll, GST_MAP_WRITE);
            GstVideoConverter* wandler = gst_video_converter_new(&quellInfo, &ziel, nullptr);
            gst_video_converter_frame(wandler, &von, &nach);
            gst_video_converter_free(wandler);
            gst_video_frame_unmap(&nach);
            gst_video_frame_unmap(&von);
        }
        gst_sample_unref(s);
        if (!soll)
            return false;
        GstVideoFrame f;
        gst_video_frame_map(&f, &ziel, soll, GST_MAP_READ);
        bool gleich = bild.map(QVideoFrame::ReadOnly);
        const bool gemappt = gleich;
        for (guint c = 0; gleich && c < GST_VIDEO_INFO_N_COMPONENTS(&ziel); ++c) {
            const int p = int(GST_VIDEO_INFO_COMP_PLANE(&ziel, c));
            const int bytes = int(GST_VIDEO_INFO_COMP_DEPTH(&ziel, c) + 7) / 8;
            for (int y = 0; gleich && y < int(GST_VIDEO_INFO_COMP_HEIGHT(&ziel, c)); ++y) {
                for (int x = 0; gleich && x < int(GST_VIDEO_INFO_COMP_WIDTH(&ziel, c)); ++x) {
                    const qsizetype dort = qsizetype(y) * bild.bytesPerLine(p)
                        + qsizetype(x) * GST_VIDEO_INFO_COMP_PSTRIDE(&ziel, c) + GST_VIDEO_INFO_COMP_POFFSET(&ziel, c);
                    gleich = dort + bytes <= bild.mappedBytes(p)
                        && std::memcmp(bild.bits(p) + dort,
                                       static_cast<const uchar*>(GST_VIDEO_FRAME_COMP_DATA(&f, c))
                                           + qsizetype(y) * GST_VIDEO_FRAME_COMP_STRIDE(&f, c)
                                           + qsizetype(x) * GST_VIDEO_FRAME_COMP_PSTRIDE(&f, c),
                                       std::size_t(bytes))
                            == 0;
                }
            }
        }
        if (gemappt)
            bild.unmap();
        gst_video_frame_unmap(&f);
        gst_buffer_unref(soll);
        return gleich;
    }

private slots:
    void initTestCase() { QVERIFY(gst_init_check(nullptr, nullptr, nullptr)); }

    // A receiver that lets a frame go once it has the next but one (as a
    // sink keeps its newest and a surface the one it reads): every frame
    // holds its picture, and the pictures go into the memory of the frames
    // let go, not fresh memory each.
    void wenigeBilderFuerVieleProben_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        const int i420 = GST_VIDEO_FORMAT_I420, yv12 = GST_VIDEO_FORMAT_YV12, nv12 = GST_VIDEO_FORMAT_NV12,
                  p010 = GST_VIDEO_FORMAT_P010_10LE, yuy2 = GST_VIDEO_FORMAT_YUY2, uyvy = GST_VIDEO_FORMAT_UYVY,
                  bgrx = GST_VIDEO_FORMAT_BGRx;
        QTest::newRow("I420 full HD") << i420 << 1920 << 1080;
        QTest::newRow("I420 odd width") << i420 << 321 << 240;
        QTest::newRow("I420 odd height") << i420 << 1920 << 1081;
        QTest::newRow("I420 odd width and height") << i420 << 1921 << 1081;
        QTest::newRow("I420 1281 x 721") << i420 << 1281 << 721;
        QTest::newRow("I420 3 x 3") << i420 << 3 << 3;
        QTest::newRow("YV12 odd height") << yv12 << 64 << 47;
        QTest::newRow("NV12") << nv12 << 640 << 360;
        QTest::newRow("NV12 odd width and height") << nv12 << 321 << 241;
        QTest::newRow("NV12 1920 x 1083") << nv12 << 1920 << 1083;
        QTest::newRow("P010") << p010 << 640 << 360;
        QTest::newRow("P010 odd width and height") << p010 << 321 << 241;
        QTest::newRow("P010 1921 x 1083") << p010 << 1921 << 1083;
        QTest::newRow("YUY2") << yuy2 << 322 << 240;
        QTest::newRow("YUY2 odd width and height") << yuy2 << 321 << 241;
        QTest::newRow("UYVY odd width and height") << uyvy << 1921 << 1081;
        QTest::newRow("BGRx") << bgrx << 320 << 240;
        QTest::newRow("BGRx odd width and height") << bgrx << 321 << 241;
    }
    void wenigeBilderFuerVieleProben()
    {
        QFETCH(int, format);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        Bildvorrat vorrat(4);
        std::deque<QVideoFrame> gehalten;
        for (int n = 0; n < 30; ++n) {
            const QVideoFrame bild = bildAus(vorrat, GstVideoFormat(format), breite, hoehe, n);
            QVERIFY(bild.isValid());
            QCOMPARE(bild.size(), QSize(breite, hoehe));
            QCOMPARE(bild.startTime(), qint64(n) * 40000);
            QVERIFY2(haeltBild(bild, GstVideoFormat(format), breite, hoehe, n), qPrintable(QString::number(n)));
            gehalten.push_back(bild);
            if (gehalten.size() > 2)
                gehalten.pop_front();
        }
        // Two held while the third is written.
        QCOMPARE(vorrat.neuGemacht(), 3);
    }

    // A frame handed out is never written again while anyone holds it,
    // whether they read it or only keep it (a sink keeps its newest, a
    // queue the frames on their way, a window the one it shows): its
    // picture, time and orientation stay as they were handed out, however
    // many pictures come after it and whatever the stream's tags say
    // meanwhile.
    void gehaltenesBildBleibt_data()
    {
        QTest::addColumn<int>("gehalten");
        QTest::addColumn<bool>("gelesen");
        QTest::newRow("one kept") << 1 << false;
        QTest::newRow("one read") << 1 << true;
        QTest::newRow("more kept than the pool keeps") << 5 << false;
        QTest::newRow("more read than the pool keeps") << 5 << true;
    }
    void gehaltenesBildBleibt()
    {
        QFETCH(int, gehalten);
        QFETCH(bool, gelesen);
        Bildvorrat vorrat(3);
        std::vector<QVideoFrame> halter;
        for (int n = 0; n < gehalten; ++n) {
            QVideoFrame bild = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, n);
            if (gelesen)
                QVERIFY(bild.map(QVideoFrame::ReadOnly));
            halter.push_back(bild);
        }
        GstTagList* gedreht = gst_tag_list_new(GST_TAG_IMAGE_ORIENTATION, "flip-rotate-90", nullptr);
        vorrat.tagsSehen(gedreht);
        gst_tag_list_unref(gedreht);
        for (int n = gehalten; n < gehalten + 12; ++n) {
            const QVideoFrame bild = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, n);
            QVERIFY(bild.isValid());
            for (const QVideoFrame& h : halter)
                QVERIFY(bild != h);
            QVERIFY(haeltBild(bild, GST_VIDEO_FORMAT_I420, 64, 48, n));
            QCOMPARE(int(bild.rotationAngle()), 90);
        }
        for (int n = 0; n < gehalten; ++n) {
            QVideoFrame& h = halter[std::size_t(n)];
            if (gelesen)
                h.unmap();
            QVERIFY2(haeltBild(h, GST_VIDEO_FORMAT_I420, 64, 48, n), qPrintable(QString::number(n)));
            QCOMPARE(h.startTime(), qint64(n) * 40000);
            QCOMPARE(int(h.rotationAngle()), 0);
            QVERIFY(!h.mirrored());
        }
    }

    // Memory comes back when the last holder lets a frame go and is taken
    // for the next pictures; beyond the pool's count it is let go, so that
    // a moment in which many frames were held leaves no more behind.
    void speicherKommtZurueck()
    {
        Bildvorrat vorrat(4);
        std::vector<QVideoFrame> viele;
        for (int n = 0; n < 10; ++n)
            viele.push_back(bildAus(vorrat, GST_VIDEO_FORMAT_NV12, 64, 48, n));
        QCOMPARE(vorrat.neuGemacht(), 10);
        viele.clear();
        for (int n = 10; n < 20; ++n)
            QVERIFY(haeltBild(bildAus(vorrat, GST_VIDEO_FORMAT_NV12, 64, 48, n), GST_VIDEO_FORMAT_NV12, 64, 48, n));
        QCOMPARE(vorrat.neuGemacht(), 10);
        for (int n = 20; n < 30; ++n)
            viele.push_back(bildAus(vorrat, GST_VIDEO_FORMAT_NV12, 64, 48, n));
        QCOMPARE(vorrat.neuGemacht(), 16);
    }

    // Frames let go on another thread (a window's reader, the sink's
    // thread) while the stream makes the next ones: each holds its own
    // picture until then, and its memory comes back to the stream.
    void andererFadenLaesstLos()
    {
        Bildvorrat vorrat(8);
        std::mutex sperre;
        std::condition_variable signal;
        std::deque<std::pair<int, QVideoFrame>> unterwegs;
        bool fertig = false;
        int falsch = -1;
        std::thread leser([&] {
            std::deque<std::pair<int, QVideoFrame>> gehalten;
            for (;;) {
                std::unique_lock<std::mutex> halten(sperre);
                signal.wait(halten, [&] { return !unterwegs.empty() || fertig; });
                if (unterwegs.empty())
                    break;
                gehalten.push_back(std::move(unterwegs.front()));
                unterwegs.pop_front();
                halten.unlock();
                signal.notify_all();
                // Checked as it is let go, after the stream went on.
                if (gehalten.size() > 3) {
                    const auto& [n, bild] = gehalten.front();
                    if (falsch < 0 && (bild.startTime() != qint64(n) * 40000
                                       || !haeltBild(bild, GST_VIDEO_FORMAT_I420, 32, 17, n)))
                        falsch = n;
                    gehalten.pop_front();
                }
            }
        });
        for (int n = 0; n < 200; ++n) {
            QVideoFrame bild = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 32, 17, n);
            {
                // As a sink's queue: a frame or two on their way at most.
                std::unique_lock<std::mutex> halten(sperre);
                signal.wait(halten, [&] { return unterwegs.size() < 2; });
                unterwegs.emplace_back(n, std::move(bild));
            }
            signal.notify_all();
        }
        {
            std::lock_guard<std::mutex> halten(sperre);
            fertig = true;
        }
        signal.notify_all();
        leser.join();
        QCOMPARE(falsch, -1);
        // Four held by the reader, two on their way, one being written.
        QVERIFY2(vorrat.neuGemacht() <= 7, qPrintable(QString::number(vorrat.neuGemacht())));
    }

    // A frame still held when its stream's pool is gone (the pipeline torn
    // down while the window shows its last picture) keeps its picture.
    void bildUeberlebtVorrat()
    {
        QVideoFrame bild;
        {
            Bildvorrat vorrat(2);
            bild = bildAus(vorrat, GST_VIDEO_FORMAT_NV12, 64, 48, 7);
            bildAus(vorrat, GST_VIDEO_FORMAT_NV12, 64, 48, 8);
        }
        QVERIFY(haeltBild(bild, GST_VIDEO_FORMAT_NV12, 64, 48, 7));
        QCOMPARE(bild.startTime(), qint64(7) * 40000);
    }

    // A stream that changes its size or colours mid-way gets frames of the
    // new format, never a kept frame of the old one.
    void neuesFormatNeueBilder()
    {
        Bildvorrat vorrat(4);
        const QVideoFrame klein = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, 0);
        const QVideoFrame gross = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 128, 96, 1);
        QCOMPARE(gross.size(), QSize(128, 96));
        QVERIFY(haeltBild(gross, GST_VIDEO_FORMAT_I420, 128, 96, 1));
        QCOMPARE(klein.size(), QSize(64, 48));
        QVERIFY(haeltBild(klein, GST_VIDEO_FORMAT_I420, 64, 48, 0));
        GstSample* voll = probe(GST_VIDEO_FORMAT_I420, 128, 96, 2, GST_VIDEO_COLOR_RANGE_0_255,
                                GST_VIDEO_COLOR_MATRIX_BT601);
        const QVideoFrame farbig = vorrat.bildAus(voll);
        gst_sample_unref(voll);
        QCOMPARE(farbig.surfaceFormat().colorRange(), QVideoFrameFormat::ColorRange_Full);
        QCOMPARE(farbig.surfaceFormat().colorSpace(), QVideoFrameFormat::ColorSpace_BT601);
        QCOMPARE(gross.surfaceFormat().colorRange(), QVideoFrameFormat::ColorRange_Video);
        QCOMPARE(gross.surfaceFormat().colorSpace(), QVideoFrameFormat::ColorSpace_BT709);
        QVERIFY(haeltBild(gross, GST_VIDEO_FORMAT_I420, 128, 96, 1));
        QCOMPARE(vorrat.neuGemacht(), 3);
    }

    // The stream's orientation, as GStreamer reads its tag, goes with every
    // frame from the first on; tags without one (the container's title)
    // leave it, a later one replaces it.
    void ausrichtungMitDemBild_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<bool>("gespiegelt");
        QTest::newRow("none") << QString() << 0 << false;
        QTest::newRow("rotate-0") << "rotate-0" << 0 << false;
        QTest::newRow("rotate-90") << "rotate-90" << 90 << false;
        QTest::newRow("rotate-180") << "rotate-180" << 180 << false;
        QTest::newRow("rotate-270") << "rotate-270" << 270 << false;
        QTest::newRow("flip-rotate-0") << "flip-rotate-0" << 0 << true;
        QTest::newRow("flip-rotate-90") << "flip-rotate-90" << 90 << true;
        QTest::newRow("flip-rotate-180") << "flip-rotate-180" << 180 << true;
        QTest::newRow("flip-rotate-270") << "flip-rotate-270" << 270 << true;
    }
    void ausrichtungMitDemBild()
    {
        QFETCH(QString, tag);
        QFETCH(int, winkel);
        QFETCH(bool, gespiegelt);
        Bildvorrat vorrat(3);
        GstTagList* tags = gst_tag_list_new(GST_TAG_TITLE, "Gemeindefest", nullptr);
        if (!tag.isEmpty())
            gst_tag_list_add(tags, GST_TAG_MERGE_REPLACE, GST_TAG_IMAGE_ORIENTATION, tag.toUtf8().constData(), nullptr);
        vorrat.tagsSehen(tags);
        gst_tag_list_unref(tags);
        GstTagList* ohne = gst_tag_list_new(GST_TAG_TITLE, "Kapitel 2", nullptr);
        for (int n = 0; n < 8; ++n) {
            const QVideoFrame bild = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, n);
            QCOMPARE(int(bild.rotationAngle()), winkel);
            QCOMPARE(bild.mirrored(), gespiegelt);
            vorrat.tagsSehen(ohne);
        }
        gst_tag_list_unref(ohne);
        GstTagList* neu = gst_tag_list_new(GST_TAG_IMAGE_ORIENTATION, "rotate-180", nullptr);
        vorrat.tagsSehen(neu);
        gst_tag_list_unref(neu);
        const QVideoFrame danach = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, 9);
        QCOMPARE(int(danach.rotationAngle()), 180);
        QVERIFY(!danach.mirrored());
    }

    // A layout no surface reads gives no frame.
    void fremdesLayout()
    {
        Bildvorrat vorrat;
        QVERIFY(!bildAus(vorrat, GST_VIDEO_FORMAT_Y42B, 64, 48, 0).isValid());
        QVERIFY(!bildAus(vorrat, GST_VIDEO_FORMAT_I420_10LE, 64, 48, 0).isValid());
        QCOMPARE(vorrat.neuGemacht(), 0);
    }
};

QTEST_GUILESS_MAIN(TstBildvorrat)
#include "tst_bildvorrat.moc"
