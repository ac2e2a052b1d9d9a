#include "output/medienspieler.h"

#include "bildhalter.h"
#include "bildzeiten.h"
#include "support/testclips.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Holds the player's worker at the start of its rounds while the test says
// so, as a busy machine holds it, and lets it go when it ends.
class Werkhalter
{
public:
    explicit Werkhalter(Medienspieler& spieler)
    {
        spieler.werkHaltSetzen([l = lage] {
            std::unique_lock<std::mutex> halten(l->sperre);
            ++l->runden;
            if (l->halten) {
                l->gehalten = true;
                l->signal.notify_all();
                l->signal.wait(halten, [&] { return !l->halten; });
                l->gehalten = false;
            }
            l->signal.notify_all();
        });
    }
    ~Werkhalter() { loslassen(); }
    Werkhalter(const Werkhalter&) = delete;
    Werkhalter& operator=(const Werkhalter&) = delete;

    // Until two rounds began since the call: one that began after it has
    // taken up every wish given before it, and ended.
    bool rundenAbwarten()
    {
        std::unique_lock<std::mutex> halten(lage->sperre);
        const int seit = lage->runden;
        return lage->signal.wait_for(halten, std::chrono::seconds(30), [&] { return lage->runden >= seit + 2; });
    }
    // Holds it at the start of its next round; true once it is held there.
    bool halten()
    {
        std::unique_lock<std::mutex> halten(lage->sperre);
        lage->halten = true;
        return lage->signal.wait_for(halten, std::chrono::seconds(30), [&] { return lage->gehalten; });
    }
    void loslassen()
    {
        {
            std::lock_guard<std::mutex> halten(lage->sperre);
            lage->halten = false;
        }
        lage->signal.notify_all();
    }

private:
    struct Lage
    {
        std::mutex sperre;
        std::condition_variable signal;
        int runden = 0;
        bool halten = false;
        bool gehalten = false;
    };
    std::shared_ptr<Lage> lage = std::make_shared<Lage>();
};

// Lets the buffers into the video decoders of the pipelines made while it
// lives one at a time, as the test allows them: a decoder that needs long
// for each picture, as a 4K clip under load does.
class Dekoderschleuse
{
public:
    Dekoderschleuse()
    {
        Medienspieler::elementBeobachterSetzen([l = lage](GstElement* element) {
            if (!GST_IS_VIDEO_DECODER(element))
                return;
            if (GstPad* eingang = gst_element_get_static_pad(element, "sink")) {
                gst_pad_add_probe(eingang, GST_PAD_PROBE_TYPE_BUFFER, &Dekoderschleuse::eingang,
                                  new std::shared_ptr<Lage>(l), &Dekoderschleuse::freigeben);
                gst_object_unref(eingang);
            }
        });
    }
    ~Dekoderschleuse()
    {
        Medienspieler::elementBeobachterSetzen({});
        {
            std::lock_guard<std::mutex> halten(lage->sperre);
            lage->erlaubt = 1 << 30;
        }
        lage->signal.notify_all();
    }
    Dekoderschleuse(const Dekoderschleuse&) = delete;
    Dekoderschleuse& operator=(const Dekoderschleuse&) = delete;

    // Until a buffer waits at a decoder's input.
    bool wartetEiner()
    {
        std::unique_lock<std::mutex> halten(lage->sperre);
        return lage->signal.wait_for(halten, std::chrono::seconds(30), [&] { return lage->wartend; });
    }
    // One more buffer in; true once it passed and the next one waits.
    bool einenHinein()
    {
        std::unique_lock<std::mutex> halten(lage->sperre);
        const int ziel = ++lage->erlaubt;
        lage->signal.notify_all();
        return lage->signal.wait_for(halten, std::chrono::seconds(30),
                                     [&] { return lage->durch >= ziel && lage->wartend; });
    }

private:
    struct Lage
    {
        std::mutex sperre;
        std::condition_variable signal;
        int erlaubt = 0;
        int durch = 0;
        bool wartend = false;
    };
    std::shared_ptr<Lage> lage = std::make_shared<Lage>();

    static GstPadProbeReturn eingang(GstPad*, GstPadProbeInfo*, gpointer daten)
    {
        Lage& l = **static_cast<std::shared_ptr<Lage>*>(daten);
        std::unique_lock<std::mutex> halten(l.sperre);
        l.wartend = true;
        l.signal.notify_all();
        l.signal.wait(halten, [&] { return l.durch < l.erlaubt; });
        l.wartend = false;
        ++l.durch;
        l.signal.notify_all();
        return GST_PAD_PROBE_OK;
    }
    static void freigeben(gpointer daten) { delete static_cast<std::shared_ptr<Lage>*>(daten); }
};

} // namespace

// How the own player starts a medium: a repeating one plays its first pass
// whole and only once, however late its worker comes to seek into the
// repeat; and one whose first picture takes long tells that it is on its
// way while its data still moves.
class TstMedienspielerstart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString kurz;     // one second, picture and sound
    QString stumm;    // one second, picture only

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        const QString bild = QStringLiteral("libx264");
        const QString ton = QStringLiteral("aac");
        if (!Testclips::kodiererVorhanden(bild) || !Testclips::kodiererVorhanden(ton))
            QSKIP("ffmpeg mit H.264 und AAC fehlt: keine Testclips");
        stumm = QDir(ordner.path()).filePath(QStringLiteral("stumm.mp4"));
        QVERIFY(Testclips::schreiben(stumm, bild, QString(), 1.0));
        kurz = QDir(ordner.path()).filePath(QStringLiteral("kurz.mp4"));
        QVERIFY(Testclips::schreiben(kurz, bild, ton, 1.0));
    }

    // Played at once after the source is given: the stream prerolls while
    // play is already wanted, and the worker learns that it has prerolled
    // only after the stream could have played on by itself (held here at
    // that moment, as load holds it). Every pass reaches the sink whole,
    // from its first picture, and none more than once.
    void ersterDurchlaufEinmal_data()
    {
        QTest::addColumn<int>("schleifen");
        QTest::newRow("drei Durchläufe") << 3;
        QTest::newRow("einmal") << 1;
    }
    void ersterDurchlaufEinmal()
    {
        QFETCH(int, schleifen);
        Bildhalter bildhalter;
        Medienspieler spieler;
        Werkhalter werk(spieler);
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QList<qint64> zeiten;
        Bildzeiten::sammeln(senke, zeiten);
        // The first picture is held at the sink's input: the stream cannot
        // preroll before the worker has taken up the wish to play.
        bildhalter.haltenAb(0);
        spieler.setLoops(schleifen);
        spieler.setSource(QUrl::fromLocalFile(kurz));
        spieler.play();
        QVERIFY(bildhalter.stand().warten([&] { return bildhalter.stand().gehalten; }));
        QVERIFY(werk.rundenAbwarten());
        QVERIFY(werk.halten());
        bildhalter.loslassen();
        // Either the stream plays on by itself (its pictures reach the
        // sink), or it stays paused, prerolled, until its worker comes.
        QTRY_VERIFY_WITH_TIMEOUT(zeiten.size() >= 4 || bildhalter.ruhtIn(GST_STATE_PAUSED), 30000);
        werk.loslassen();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 60000);
        QCOMPARE(spieler.error(), Medienspieler::NoError);
        const QList<QList<qint64>> durchlaeufe = Bildzeiten::durchlaeufe(zeiten);
        QList<qint64> ganz;
        for (int b = 0; b < 25; ++b)
            ganz << b * 40000;
        QCOMPARE(durchlaeufe.size(), schleifen);
        for (const QList<qint64>& d : durchlaeufe)
            QCOMPARE(d, ganz);
    }

    // A decoder that takes its data in only slowly, one buffer at a time
    // while the stream has not shown its first picture: each buffer taken in
    // is told as progress of the loading medium, long after the stream last
    // said anything on its bus.
    void langsamerStartIstUnterwegs()
    {
        Dekoderschleuse schleuse;
        Medienspieler spieler;
        Werkhalter werk(spieler);
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QSignalSpy fortschritt(&spieler, &Medienspieler::ladeFortschritt);
        spieler.setSource(QUrl::fromLocalFile(stumm));
        spieler.pause();
        QVERIFY(schleuse.wartetEiner());
        // A decoder with threads of its own takes in a few buffers before
        // its first picture: until that comes.
        for (int i = 0; i < 3; ++i) {
            // Whatever moved before is told by the time two rounds began.
            QVERIFY(werk.rundenAbwarten());
            if (i > 0 && spieler.mediaStatus() != Medienspieler::LoadingMedia)
                break;
            QCOMPARE(spieler.mediaStatus(), Medienspieler::LoadingMedia);
            const int vorher = int(fortschritt.count());
            QVERIFY(schleuse.einenHinein());
            QTRY_VERIFY_WITH_TIMEOUT(fortschritt.count() > vorher, 30000);
        }
    }
};

QTEST_MAIN(TstMedienspielerstart)
#include "tst_medienspielerstart.moc"
