#include "output/medienspieler.h"

#include "support/testclips.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <gst/check/gsttestclock.h>
#include <gst/gst.h>

#include <map>
#include <mutex>

// The first second of a clip with picture and sound on a clock the test
// moves (GStreamer's own test clock given to every pipeline the player
// makes): the picture loaded first reaches the sink once, and once the
// stream plays every picture reaches it only when the clock has come to
// it, beside the sound of the same moment.
class TstMedienspieleruhr : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;

    // Every pipeline made while it lives runs on its clock.
    struct Testuhr
    {
        GstClock* uhr = nullptr;
        std::mutex sperre;
        GstElement* pipeline = nullptr;
        Testuhr()
        {
            gst_init(nullptr, nullptr);
            uhr = gst_test_clock_new();
            Medienspieler::pipelineBeobachterSetzen([this](GstElement* p) {
                gst_pipeline_use_clock(GST_PIPELINE(p), uhr);
                std::lock_guard<std::mutex> halten(sperre);
                if (!pipeline)
                    pipeline = GST_ELEMENT(gst_object_ref(p));
            });
        }
        ~Testuhr()
        {
            Medienspieler::pipelineBeobachterSetzen({});
            if (pipeline)
                gst_object_unref(pipeline);
            gst_object_unref(uhr);
        }
        GstTestClock* test() const { return GST_TEST_CLOCK(uhr); }
        // Moves the clock to `ms` after its start and lets every sink go on
        // that waits for a moment up to it, until both sinks (picture and
        // sound) wait for a later one. False when they do not within the
        // bound (a sink that stopped waiting on the clock).
        bool bis(qint64 ms)
        {
            const GstClockTime ziel = GstClockTime(ms) * GST_MSECOND;
            if (gst_clock_get_time(uhr) < ziel)
                gst_test_clock_set_time(test(), ziel);
            for (int runde = 0; runde < 1000; ++runde) {
                if (!gst_test_clock_timed_wait_for_multiple_pending_ids(test(), 2, 10000, nullptr))
                    return false;
                if (gst_test_clock_get_next_entry_time(test()) > ziel)
                    return true;
                gst_test_clock_process_next_clock_id(test());
            }
            return false;
        }
        // The running time of the sound the sound sink last played; -1
        // before any.
        qint64 tonMs()
        {
            GstElement* senke = nullptr;
            {
                std::lock_guard<std::mutex> halten(sperre);
                if (pipeline)
                    g_object_get(pipeline, "audio-sink", &senke, nullptr);
            }
            if (!senke)
                return -1;
            GstSample* probe = nullptr;
            g_object_get(senke, "last-sample", &probe, nullptr);
            gst_object_unref(senke);
            if (!probe)
                return -1;
            qint64 ms = -1;
            const GstSegment* abschnitt = gst_sample_get_segment(probe);
            GstBuffer* puffer = gst_sample_get_buffer(probe);
            if (abschnitt && puffer && GST_BUFFER_PTS_IS_VALID(puffer)) {
                const guint64 lauf = gst_segment_to_running_time(abschnitt, GST_FORMAT_TIME, GST_BUFFER_PTS(puffer));
                if (lauf != GST_CLOCK_TIME_NONE)
                    ms = qint64(lauf / GST_MSECOND);
            }
            gst_sample_unref(probe);
            return ms;
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")) || !Testclips::kodiererVorhanden(QStringLiteral("aac")))
            QSKIP("ffmpeg mit H.264 und AAC fehlt: keine Testclips");
    }

    void erstesBildEinmalDannImTakt_data()
    {
        QTest::addColumn<int>("bildrate");
        QTest::newRow("25 Bilder/s") << 25;
        QTest::newRow("30 Bilder/s") << 30;
        QTest::newRow("50 Bilder/s") << 50;
    }
    void erstesBildEinmalDannImTakt()
    {
        QFETCH(int, bildrate);
        Testclips::Klipp k;
        k.ton = QStringLiteral("aac");
        k.sekunden = 3.0;
        k.bildrate = bildrate;
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("klipp%1.mp4").arg(bildrate));
        QVERIFY(Testclips::schreiben(datei, k));

        Testuhr uhr;
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QList<qint64> stempel;
        connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) {
            if (f.isValid())
                stempel << f.startTime();
        });
        spieler.setSource(QUrl::fromLocalFile(datei));
        spieler.pause();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::LoadedMedia, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!stempel.isEmpty(), 30000);
        QVERIFY(spieler.hasAudio());
        // The first picture is the stream's start: running time 0.
        const qint64 anfangUs = stempel.first();

        spieler.play();
        const qint64 bildUs = 1000000 / bildrate;
        for (qint64 ms = 0; ms <= 1000; ms += 10) {
            QVERIFY2(uhr.bis(ms), qPrintable(QStringLiteral("Die Senken warten bei %1 ms nicht mehr auf die Uhr")
                                                 .arg(ms)));
            // The frames handed on before the sinks waited again are posted.
            QCoreApplication::processEvents();
            std::map<qint64, int> gezaehlt;
            for (const qint64 s : std::as_const(stempel))
                ++gezaehlt[s];
            for (const auto& [s, anzahl] : gezaehlt)
                QVERIFY2(anzahl == 1, qPrintable(QStringLiteral("Das Bild von %1 ms kam %2-mal (Uhr bei %3 ms)")
                                                     .arg((s - anfangUs) / 1000.0)
                                                     .arg(anzahl)
                                                     .arg(ms)));
            const qint64 bildMs = (stempel.last() - anfangUs) / 1000;
            // No picture before the clock has come to it ...
            QVERIFY2(bildMs <= ms, qPrintable(QStringLiteral("Bild von %1 ms bei Uhr %2 ms").arg(bildMs).arg(ms)));
            // ... and every one when it has.
            QVERIFY2(ms - bildMs < bildUs / 1000 + 1,
                     qPrintable(QStringLiteral("Uhr bei %1 ms, das Bild steht noch bei %2 ms").arg(ms).arg(bildMs)));
            // The sound of the same moment plays beside it.
            const qint64 tonMs = uhr.tonMs();
            QVERIFY2(tonMs >= 0 && tonMs <= ms && ms - tonMs <= 100,
                     qPrintable(QStringLiteral("Uhr bei %1 ms, Ton bei %2 ms").arg(ms).arg(tonMs)));
        }
        spieler.stop();
        spieler.setSource(QUrl());
    }

    void cleanupTestCase() { QVERIFY(Medienspieler::alleBeendetAbwarten(30000)); }
};

QTEST_MAIN(TstMedienspieleruhr)
#include "tst_medienspieleruhr.moc"
