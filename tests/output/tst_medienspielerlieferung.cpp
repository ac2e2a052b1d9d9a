#include "output/medienspieler.h"

#include "support/testclips.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// What reaches the sink and when the medium ends, where a thread on the
// way falls behind as on a busy machine: the sink's own thread, or the
// stream's picture sink. Each is held by the test until the stream has
// gone on far enough, never for a time.
class TstMedienspielerLieferung : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;

    // Shared with the probes the test puts into the player's pipeline; they
    // may outlive a test that failed.
    struct Lage
    {
        std::mutex sperre;
        std::condition_variable signal;
        int bilderAmEingang = 0;   // buffers that reached the picture sink
        int tonEnden = 0;          // segment ends that reached the sound sink
        qint64 segmentBasis = 0;   // running time the picture sink's segment starts at
        bool gehalten = false;     // a picture of the second pass is held
        bool freigegeben = false;
        qint64 halteAbUs = -1;     // from this time of the second pass on; -1: never
        void melden(const std::function<void()>& aendern)
        {
            {
                std::lock_guard<std::mutex> halten(sperre);
                aendern();
            }
            signal.notify_all();
        }
        bool warten(const std::function<bool()>& bedingung)
        {
            std::unique_lock<std::mutex> halten(sperre);
            return signal.wait_for(halten, std::chrono::seconds(30), bedingung);
        }
    };

    static GstPadProbeReturn bildEingang(GstPad*, GstPadProbeInfo* info, gpointer daten)
    {
        Lage& lage = **static_cast<std::shared_ptr<Lage>*>(daten);
        if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
            GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
            if (ereignis && GST_EVENT_TYPE(ereignis) == GST_EVENT_SEGMENT) {
                const GstSegment* abschnitt = nullptr;
                gst_event_parse_segment(ereignis, &abschnitt);
                lage.melden([&] { lage.segmentBasis = qint64(abschnitt->base); });
            }
            return GST_PAD_PROBE_OK;
        }
        GstBuffer* puffer = GST_PAD_PROBE_INFO_BUFFER(info);
        std::unique_lock<std::mutex> halten(lage.sperre);
        ++lage.bilderAmEingang;
        const bool anhalten = !lage.gehalten && lage.halteAbUs >= 0 && lage.segmentBasis > 0 && puffer
            && GST_BUFFER_PTS_IS_VALID(puffer) && qint64(GST_BUFFER_PTS(puffer) / GST_USECOND) >= lage.halteAbUs;
        if (anhalten)
            lage.gehalten = true;
        halten.unlock();
        lage.signal.notify_all();
        if (anhalten) {
            halten.lock();
            lage.signal.wait(halten, [&] { return lage.freigegeben; });
        }
        return GST_PAD_PROBE_OK;
    }
    static GstPadProbeReturn tonEingang(GstPad*, GstPadProbeInfo* info, gpointer daten)
    {
        Lage& lage = **static_cast<std::shared_ptr<Lage>*>(daten);
        GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
        if (ereignis && GST_EVENT_TYPE(ereignis) == GST_EVENT_SEGMENT_DONE)
            lage.melden([&] { ++lage.tonEnden; });
        return GST_PAD_PROBE_OK;
    }
    static void lageFreigeben(gpointer daten) { delete static_cast<std::shared_ptr<Lage>*>(daten); }
    static void beobachten(GstElement* senke, GstPadProbeType art, GstPadProbeCallback rueckruf,
                           const std::shared_ptr<Lage>& lage)
    {
        if (!senke)
            return;
        if (GstPad* eingang = gst_element_get_static_pad(senke, "sink")) {
            gst_pad_add_probe(eingang, art, rueckruf, new std::shared_ptr<Lage>(lage), &TstMedienspielerLieferung::lageFreigeben);
            gst_object_unref(eingang);
        }
    }

    // Watches the picture sink and the sound sink of every pipeline made
    // while it lives; lets a held picture go when it ends.
    struct Beobachtung
    {
        std::shared_ptr<Lage> lage = std::make_shared<Lage>();
        Beobachtung()
        {
            Medienspieler::pipelineBeobachterSetzen([l = lage](GstElement* pipeline) {
                GstElement* bildteil = nullptr;
                GstElement* tonsenke = nullptr;
                g_object_get(pipeline, "video-sink", &bildteil, "audio-sink", &tonsenke, nullptr);
                GstElement* bildsenke = bildteil;
                if (bildteil && GST_IS_BIN(bildteil)) {
                    GValue wert = G_VALUE_INIT;
                    GstIterator* senken = gst_bin_iterate_sinks(GST_BIN(bildteil));
                    bildsenke = gst_iterator_next(senken, &wert) == GST_ITERATOR_OK
                            ? GST_ELEMENT(g_value_get_object(&wert))
                            : nullptr;
                    beobachten(bildsenke, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                               &TstMedienspielerLieferung::bildEingang, l);
                    g_value_unset(&wert);
                    gst_iterator_free(senken);
                }
                beobachten(tonsenke, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &TstMedienspielerLieferung::tonEingang, l);
                if (bildteil)
                    gst_object_unref(bildteil);
                if (tonsenke)
                    gst_object_unref(tonsenke);
            });
        }
        ~Beobachtung()
        {
            Medienspieler::pipelineBeobachterSetzen({});
            lage->melden([this] { lage->freigegeben = true; });
        }
    };

    // The times of the pictures on the sink; the first comes as the loaded
    // one and again as the played one.
    static void zeitenSammeln(QVideoSink& senke, QList<qint64>& zeiten)
    {
        QObject::connect(&senke, &QVideoSink::videoFrameChanged, &senke, [&zeiten](const QVideoFrame& f) {
            if (f.isValid() && (zeiten.isEmpty() || zeiten.constLast() != f.startTime()))
                zeiten << f.startTime();
        });
    }

    // A picture every 40 ms from the first, `bilder` of them, in passes of
    // `jeDurchlauf`.
    static QList<qint64> ganz(qint64 erstes, int bilder, int jeDurchlauf)
    {
        QList<qint64> z;
        for (int b = 0; b < bilder; ++b)
            z << erstes + (b % jeDurchlauf) * 40000;
        return z;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")) || !Testclips::kodiererVorhanden(QStringLiteral("aac")))
            QSKIP("ffmpeg mit H.264 und AAC fehlt: keine Testclips");
    }

    // The sink's thread takes nothing up while ten pictures are handed to
    // it: each still reaches it, in order, with its own picture. A frame
    // written again before it arrived showed a later picture first, and
    // the one it had carried never.
    void saeumigeSenkeBekommtJedesBild()
    {
        Testclips::Klipp k;
        k.sekunden = 2.0;
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("zwei.mp4"));
        QVERIFY(Testclips::schreiben(datei, k));
        Beobachtung beobachtung;
        Lage& lage = *beobachtung.lage;
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QList<qint64> zeiten;
        zeitenSammeln(senke, zeiten);
        spieler.setSource(QUrl::fromLocalFile(datei));
        spieler.play();
        QTRY_VERIFY_WITH_TIMEOUT(!zeiten.isEmpty(), 30000);
        int bis = 0;
        lage.melden([&] { bis = lage.bilderAmEingang + 10; });
        // This thread, the sink's, stands until they have come.
        QVERIFY(lage.warten([&] { return lage.bilderAmEingang >= bis; }));
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 60000);
        QCOMPARE(zeiten, ganz(zeiten.constFirst(), 50, 50));
    }

    // The last pass of a repeat ends once its last picture has reached the
    // sink, not when the stream has been read or the sound has played: the
    // picture sink is held in the second pass until the sound sink has
    // played that pass's end and the player has looked again several
    // times; only then may the medium end, with every picture shown.
    void letzterDurchlaufEndetNachSeinemLetztenBild()
    {
        Testclips::Klipp k;
        k.ton = QStringLiteral("aac");
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("eins.mp4"));
        QVERIFY(Testclips::schreiben(datei, k));
        Beobachtung beobachtung;
        Lage& lage = *beobachtung.lage;
        lage.halteAbUs = 400000;
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QList<qint64> zeiten;
        zeitenSammeln(senke, zeiten);
        int bilderBeimEnde = -1;
        connect(&spieler, &Medienspieler::mediaStatusChanged, this, [&](Medienspieler::MediaStatus s) {
            if (s == Medienspieler::EndOfMedia)
                bilderBeimEnde = zeiten.size();
        });
        // Rounds of the player's worker, each of which looks at the stream.
        const auto runden = std::make_shared<std::atomic<int>>(0);
        spieler.werkHaltSetzen([runden] { ++*runden; });
        spieler.setLoops(2);
        spieler.setSource(QUrl::fromLocalFile(datei));
        spieler.play();
        QVERIFY(lage.warten([&] { return lage.gehalten && lage.tonEnden >= 2; }));
        const int ab = runden->load();
        QTRY_VERIFY_WITH_TIMEOUT(runden->load() >= ab + 6, 30000);
        QCoreApplication::processEvents();
        QVERIFY2(spieler.mediaStatus() != Medienspieler::EndOfMedia,
                 qPrintable(QStringLiteral("Ende nach %1 Bildern").arg(bilderBeimEnde)));
        lage.melden([&] { lage.freigegeben = true; });
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        QCOMPARE(spieler.error(), Medienspieler::NoError);
        QCOMPARE(bilderBeimEnde, 50);
        QCOMPARE(zeiten, ganz(zeiten.constFirst(), 50, 25));
    }

    void cleanupTestCase() { QVERIFY(Medienspieler::alleBeendetAbwarten(30000)); }
};

QTEST_GUILESS_MAIN(TstMedienspielerLieferung)
#include "tst_medienspielerlieferung.moc"
