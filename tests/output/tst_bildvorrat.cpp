#include "output/bildvorrat.h"

#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <vector>

// The frames a stream's pictures are copied into: a few kept and written
// again instead of fresh memory for every picture, never one that is being
// read, each holding exactly the sample's picture and colours.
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

    // Whether the frame holds picture `n` of the sample's layout, row by
    // row as far as the plane's own rows reach.
    static bool haeltBild(QVideoFrame bild, GstVideoFormat format, int n)
    {
        GstVideoInfo info;
        gst_video_info_set_format(&info, format, guint(bild.width()), guint(bild.height()));
        if (!bild.map(QVideoFrame::ReadOnly))
            return false;
        bool gleich = true;
        for (int p = 0; p < int(GST_VIDEO_INFO_N_PLANES(&info)) && gleich; ++p) {
            int zeilen = 0;
            int bytes = 0;
            for (guint c = 0; c < GST_VIDEO_INFO_N_COMPONENTS(&info); ++c) {
                if (int(GST_VIDEO_INFO_COMP_PLANE(&info, c)) != p)
                    continue;
                zeilen = std::max(zeilen, int(GST_VIDEO_INFO_COMP_HEIGHT(&info, c)));
                bytes = std::max(bytes, int(GST_VIDEO_INFO_COMP_WIDTH(&info, c)) * int(GST_VIDEO_INFO_COMP_PSTRIDE(&info, c)));
            }
            for (int y = 0; y < zeilen && gleich; ++y)
                for (int x = 0; x < bytes && gleich; ++x)
                    gleich = bild.bits(p)[qsizetype(y) * bild.bytesPerLine(p) + x] == wert(p, y, x, n);
        }
        bild.unmap();
        return gleich;
    }

private slots:
    void initTestCase() { QVERIFY(gst_init_check(nullptr, nullptr, nullptr)); }

    // A receiver that keeps every frame it was given (as a sink keeps its
    // newest and a surface the one it reads) without reading it: the pool
    // still makes no more frames than it keeps, and each frame handed out
    // holds the newest picture.
    void wenigeBilderFuerVieleProben_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("I420 full HD") << int(GST_VIDEO_FORMAT_I420) << 1920 << 1080;
        QTest::newRow("I420 odd width") << int(GST_VIDEO_FORMAT_I420) << 321 << 240;
        QTest::newRow("NV12") << int(GST_VIDEO_FORMAT_NV12) << 640 << 360;
        QTest::newRow("P010") << int(GST_VIDEO_FORMAT_P010_10LE) << 640 << 360;
        QTest::newRow("YUY2") << int(GST_VIDEO_FORMAT_YUY2) << 322 << 240;
        QTest::newRow("BGRx") << int(GST_VIDEO_FORMAT_BGRx) << 320 << 240;
    }
    void wenigeBilderFuerVieleProben()
    {
        QFETCH(int, format);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        Bildvorrat vorrat(4);
        std::vector<QVideoFrame> gehalten;
        for (int n = 0; n < 30; ++n) {
            const QVideoFrame bild = bildAus(vorrat, GstVideoFormat(format), breite, hoehe, n);
            QVERIFY(bild.isValid());
            QCOMPARE(bild.size(), QSize(breite, hoehe));
            QCOMPARE(bild.startTime(), qint64(n) * 40000);
            QVERIFY2(haeltBild(bild, GstVideoFormat(format), n), qPrintable(QString::number(n)));
            gehalten.push_back(bild);
        }
        QCOMPARE(vorrat.neuGemacht(), 4);
    }

    // A frame someone is reading (mapped) is never written: its picture
    // stays as it was and the pictures after it go to other frames, fresh
    // ones when every kept frame is being read.
    void gelesenesBildBleibt_data()
    {
        QTest::addColumn<int>("gelesen");
        QTest::newRow("one read") << 1;
        QTest::newRow("every kept frame read") << 3;
    }
    void gelesenesBildBleibt()
    {
        QFETCH(int, gelesen);
        Bildvorrat vorrat(3);
        std::vector<QVideoFrame> lesende;
        for (int n = 0; n < gelesen; ++n) {
            QVideoFrame bild = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, n);
            QVERIFY(bild.map(QVideoFrame::ReadOnly));
            lesende.push_back(bild);
        }
        for (int n = gelesen; n < gelesen + 10; ++n) {
            const QVideoFrame bild = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, n);
            QVERIFY(bild.isValid());
            for (const QVideoFrame& l : lesende)
                QVERIFY(!(bild == l));
            QVERIFY(haeltBild(bild, GST_VIDEO_FORMAT_I420, n));
        }
        for (int n = 0; n < gelesen; ++n) {
            QVideoFrame& l = lesende[std::size_t(n)];
            l.unmap();
            QVERIFY2(haeltBild(l, GST_VIDEO_FORMAT_I420, n), qPrintable(QString::number(n)));
        }
    }

    // A stream that changes its size or colours mid-way gets frames of the
    // new format, never a kept frame of the old one.
    void neuesFormatNeueBilder()
    {
        Bildvorrat vorrat(4);
        const QVideoFrame klein = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 64, 48, 0);
        const QVideoFrame gross = bildAus(vorrat, GST_VIDEO_FORMAT_I420, 128, 96, 1);
        QCOMPARE(gross.size(), QSize(128, 96));
        QVERIFY(haeltBild(gross, GST_VIDEO_FORMAT_I420, 1));
        QCOMPARE(klein.size(), QSize(64, 48));
        QVERIFY(haeltBild(klein, GST_VIDEO_FORMAT_I420, 0));
        GstSample* voll = probe(GST_VIDEO_FORMAT_I420, 128, 96, 2, GST_VIDEO_COLOR_RANGE_0_255,
                                GST_VIDEO_COLOR_MATRIX_BT601);
        const QVideoFrame farbig = vorrat.bildAus(voll);
        gst_sample_unref(voll);
        QCOMPARE(farbig.surfaceFormat().colorRange(), QVideoFrameFormat::ColorRange_Full);
        QCOMPARE(farbig.surfaceFormat().colorSpace(), QVideoFrameFormat::ColorSpace_BT601);
        QCOMPARE(gross.surfaceFormat().colorRange(), QVideoFrameFormat::ColorRange_Video);
        QCOMPARE(gross.surfaceFormat().colorSpace(), QVideoFrameFormat::ColorSpace_BT709);
        QVERIFY(haeltBild(gross, GST_VIDEO_FORMAT_I420, 1));
        QCOMPARE(vorrat.neuGemacht(), 3);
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
