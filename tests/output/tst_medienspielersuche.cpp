#include "output/medienspieler.h"

#include "support/testclips.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoSink>

#include <gst/gst.h>

#include <algorithm>
#include <mutex>

// A seek by the user drops the stretch of the stream that played before
// it. An end of that stretch already on its way (its message posted a
// moment before the seek, read by the player after it) neither begins a
// pass nor ends the medium: the clip plays on from where the user put it.
// The ends of what plays after the seek still count, over the demuxers and
// parsers a congregation's files go through.
class TstMedienspielerSuche : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;

    // The pipeline of the player under test, taken from the elements it
    // makes; held until the row ends.
    static std::mutex pipelineSperre;
    static GstElement* pipeline;

    static void pipelineMerken(GstElement* element)
    {
        GstObject* oben = GST_OBJECT(gst_object_ref(element));
        while (GstObject* eltern = gst_object_get_parent(oben)) {
            gst_object_unref(oben);
            oben = eltern;
        }
        std::lock_guard<std::mutex> halten(pipelineSperre);
        if (!pipeline && GST_IS_PIPELINE(oben)) {
            pipeline = GST_ELEMENT(oben);
            return;
        }
        gst_object_unref(oben);
    }
    static void pipelineVergessen()
    {
        Medienspieler::elementBeobachterSetzen({});
        std::lock_guard<std::mutex> halten(pipelineSperre);
        if (pipeline)
            gst_object_unref(pipeline);
        pipeline = nullptr;
    }

    // Posts what the pipeline posts at a stretch's end, numbered as a seek
    // made before the user's seek.
    static bool endePosten(bool segmentEnde, guint32 nummer, qint64 dauerMs)
    {
        std::lock_guard<std::mutex> halten(pipelineSperre);
        if (!pipeline)
            return false;
        GstMessage* n = segmentEnde
                ? gst_message_new_segment_done(GST_OBJECT(pipeline), GST_FORMAT_TIME, dauerMs * GST_MSECOND)
                : gst_message_new_eos(GST_OBJECT(pipeline));
        gst_message_set_seqnum(n, nummer);
        return gst_element_post_message(pipeline, n);
    }

    static qint64 pipelinePosition()
    {
        std::lock_guard<std::mutex> halten(pipelineSperre);
        gint64 position = -1;
        if (!pipeline || !gst_element_query_position(pipeline, GST_FORMAT_TIME, &position) || position < 0)
            return -1;
        return position / GST_MSECOND;
    }

    // Posts an error of the stream behind whatever is on its way.
    static bool markePosten()
    {
        std::lock_guard<std::mutex> halten(pipelineSperre);
        if (!pipeline)
            return false;
        GError* fehler = g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_FAILED, "Marke");
        const bool gepostet = gst_element_post_message(
                pipeline, gst_message_new_error(GST_OBJECT(pipeline), fehler, nullptr));
        g_error_free(fehler);
        return gepostet;
    }

    // Loads the player's medium held and puts it to its first third, as
    // the user does; returns a number given before that seek. Held, the
    // stream stands at its start until the seek is taken, and no end of
    // the clip can come meanwhile.
    guint32 gesucht(Medienspieler& spieler)
    {
        spieler.pause();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(spieler.mediaStatus() == Medienspieler::LoadedMedia && spieler.duration() > 0, 30000); }();
        // Numbered before the user's seek, as everything the stream sent
        // before it is.
        const guint32 vorher = gst_util_seqnum_next();
        const qint64 ziel = spieler.duration() / 3;
        spieler.setPosition(ziel);
        // The stream itself stands where the user put it: the seek has been
        // taken.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(pipelinePosition() >= ziel - 50, 30000); }();
        return vorher;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg mit H.264 fehlt: keine Testclips");
    }

    void cleanup() { pipelineVergessen(); }

    void altesEndeNachSuche_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("ton");
        // Repeated once (the end of a pass is a segment's end) or played
        // once (the end is the stream's end).
        QTest::addColumn<bool>("wiederholt");
        const QString h264 = QStringLiteral("libx264");
        const QString aac = QStringLiteral("aac");
        const struct
        {
            const char* name;
            const char* datei;
            QString bild;
            QString ton;
        } arten[] = {
            {"H.264 in MP4", "h264.mp4", h264, aac},
            {"H.264 in Matroska", "h264.mkv", h264, aac},
            {"Telefon-MOV", "telefon.mov", h264, aac},
            {"VP9 in WebM", "vp9.webm", QStringLiteral("libvpx-vp9"), QString()},
            {"Motion-JPEG in AVI", "mjpeg.avi", QStringLiteral("mjpeg"), QStringLiteral("pcm_s16le")},
            {"Theora in Ogg", "theora.ogv", QStringLiteral("libtheora"), QString()},
            {"WAV", "ton.wav", QString(), QStringLiteral("pcm_s16le")},
            {"MP3", "ton.mp3", QString(), QStringLiteral("libmp3lame")},
            {"FLAC", "ton.flac", QString(), QStringLiteral("flac")},
            {"AAC in M4A", "ton.m4a", QString(), aac},
            {"Vorbis in Ogg", "ton.ogg", QString(), QStringLiteral("libvorbis")},
        };
        for (const auto& a : arten) {
            QTest::newRow(qPrintable(QStringLiteral("%1, wiederholt").arg(QLatin1String(a.name))))
                    << QString::fromLatin1(a.datei) << a.bild << a.ton << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, einmal").arg(QLatin1String(a.name))))
                    << QString::fromLatin1(a.datei) << a.bild << a.ton << false;
        }
    }
    void altesEndeNachSuche()
    {
        QFETCH(QString, datei);
        QFETCH(QString, bild);
        QFETCH(QString, ton);
        QFETCH(bool, wiederholt);
        const QString klipp = QDir(ordner.path()).filePath(datei);
        if (!QFileInfo::exists(klipp)) {
            if ((!bild.isEmpty() && !Testclips::kodiererVorhanden(bild))
                || (!ton.isEmpty() && !Testclips::kodiererVorhanden(ton)))
                QSKIP("ffmpeg kann diesen Clip nicht schreiben");
            QVERIFY(Testclips::schreiben(klipp, bild, ton, 2.0));
        }

        // An end of the stretch before the seek, read after it: no pass
        // begins, the medium does not end. A made-up error posted behind
        // the old end shows when the player has read both.
        {
            Medienspieler::elementBeobachterSetzen(&pipelineMerken);
            Medienspieler spieler;
            QVideoSink senke;
            spieler.setVideoOutput(&senke);
            // Repeating without end, so that any end taken for the pass's
            // would begin another.
            spieler.setLoops(wiederholt ? Medienspieler::Infinite : 1);
            spieler.setSource(QUrl::fromLocalFile(klipp));
            const guint32 vorher = gesucht(spieler);
            if (QTest::currentTestFailed())
                return;
            QSignalSpy durchlauf(&spieler, &Medienspieler::durchlaufBegonnen);
            QSignalSpy status(&spieler, &Medienspieler::mediaStatusChanged);
            QSignalSpy fehler(&spieler, &Medienspieler::errorOccurred);
            QVERIFY(endePosten(wiederholt, vorher, spieler.duration()));
            QVERIFY(markePosten());
            QTRY_COMPARE_WITH_TIMEOUT(fehler.count(), 1, 30000);
            QCOMPARE(durchlauf.count(), 0);
            for (const QList<QVariant>& s : status)
                QVERIFY(s.at(0).value<Medienspieler::MediaStatus>() != Medienspieler::EndOfMedia);
            pipelineVergessen();
        }

        // The ends of what plays after the seek still count: played on
        // from there, the clip ends (after its second pass where it
        // repeats).
        Medienspieler::elementBeobachterSetzen(&pipelineMerken);
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        spieler.setLoops(wiederholt ? 2 : 1);
        spieler.setSource(QUrl::fromLocalFile(klipp));
        QSignalSpy durchlauf(&spieler, &Medienspieler::durchlaufBegonnen);
        gesucht(spieler);
        if (QTest::currentTestFailed())
            return;
        spieler.play();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        QCOMPARE(spieler.error(), Medienspieler::NoError);
        QCOMPARE(durchlauf.count(), wiederholt ? 1 : 0);
    }
};

std::mutex TstMedienspielerSuche::pipelineSperre;
GstElement* TstMedienspielerSuche::pipeline = nullptr;

QTEST_GUILESS_MAIN(TstMedienspielerSuche)
#include "tst_medienspielersuche.moc"
