#include "output/medienspieler.h"

#include "support/testclips.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <gst/gst.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

// The own player going from one source to the next while the pipeline of
// the one before cannot be stopped yet: the next one's pipeline is built
// and shows its picture without waiting for that teardown.
class TstMedienspielerwechsel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString erster;
    QString zweiter;

    // A decoder whose pictures are held at its output until let go of:
    // its streaming thread waits there, and a pipeline whose thread waits
    // cannot be stopped before it returns.
    struct Sperre
    {
        std::mutex sperre;
        std::condition_variable signal;
        bool halten = true;
        bool gehalten = false;
        bool gesetzt = false;

        void loslassen()
        {
            {
                std::lock_guard<std::mutex> h(sperre);
                halten = false;
            }
            signal.notify_all();
        }
    };

    static bool alleFreigegeben()
    {
        return Medienspieler::pipelinesFreigegeben() == Medienspieler::pipelinesGebaut();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg mit H.264 fehlt: keine Testclips");
        Testclips::Klipp k;
        k.sekunden = 2.0;
        erster = QDir(ordner.path()).filePath(QStringLiteral("erster.mp4"));
        zweiter = QDir(ordner.path()).filePath(QStringLiteral("zweiter.mp4"));
        QVERIFY(Testclips::schreiben(erster, k));
        QVERIFY(Testclips::schreiben(zweiter, k));
    }

    void naechsteQuelleWartetNichtAufAbbau()
    {
        const auto sperre = std::make_shared<Sperre>();
        const std::weak_ptr<Sperre> schwach = sperre;
        // Only the first decoder made (the first source's) is held.
        Medienspieler::elementBeobachterSetzen([schwach](GstElement* element) {
            const auto s = schwach.lock();
            GstElementFactory* fabrik = gst_element_get_factory(element);
            if (!s || !fabrik || !g_str_has_prefix(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(fabrik)), "avdec_"))
                return;
            {
                std::lock_guard<std::mutex> h(s->sperre);
                if (std::exchange(s->gesetzt, true))
                    return;
            }
            GstPad* ausgang = gst_element_get_static_pad(element, "src");
            gst_pad_add_probe(
                ausgang, GST_PAD_PROBE_TYPE_BUFFER,
                [](GstPad*, GstPadProbeInfo*, gpointer daten) {
                    const auto s = static_cast<std::weak_ptr<Sperre>*>(daten)->lock();
                    if (!s)
                        return GST_PAD_PROBE_OK;
                    std::unique_lock<std::mutex> h(s->sperre);
                    s->gehalten = true;
                    s->signal.wait(h, [&] { return !s->halten; });
                    return GST_PAD_PROBE_OK;
                },
                new std::weak_ptr<Sperre>(s), [](gpointer daten) { delete static_cast<std::weak_ptr<Sperre>*>(daten); });
            gst_object_unref(ausgang);
        });
        // However the test ends, the held thread goes on and the watcher
        // goes.
        const std::unique_ptr<Sperre, void (*)(Sperre*)> freigeben(sperre.get(), [](Sperre* s) {
            Medienspieler::elementBeobachterSetzen({});
            s->loslassen();
        });
        const auto gehalten = [&] {
            std::lock_guard<std::mutex> h(sperre->sperre);
            return sperre->gehalten;
        };
        {
            Medienspieler spieler;
            QVideoSink senke;
            spieler.setVideoOutput(&senke);
            int bilder = 0;
            connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) { bilder += f.isValid(); });
            spieler.setSource(QUrl::fromLocalFile(erster));
            spieler.pause();
            QTRY_VERIFY_WITH_TIMEOUT(gehalten(), 30000);
            QCOMPARE(bilder, 0);

            // The first pipeline's decoder still holds its thread: its
            // teardown cannot end until it is let go of.
            spieler.setSource(QUrl::fromLocalFile(zweiter));
            spieler.pause();
            QTRY_VERIFY_WITH_TIMEOUT(bilder > 0, 30000);
            sperre->loslassen();
        }
        // Torn down on its own thread, the first pipeline is still freed
        // once its thread was let go of.
        QTRY_VERIFY_WITH_TIMEOUT(alleFreigegeben(), 30000);
        QVERIFY(Medienspieler::alleBeendetAbwarten(30000));
    }
};

QTEST_GUILESS_MAIN(TstMedienspielerwechsel)
#include "tst_medienspielerwechsel.moc"
