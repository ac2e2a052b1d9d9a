#include "output/medienspieler.h"

#include "bildhalter.h"
#include "bildzeiten.h"
#include "output/bildspeicherlager.h"
#include "pipelinewache.h"
#include "support/testclips.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <gst/gst.h>

#include <algorithm>
#include <memory>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

// The player on a pipeline of its own, without a window: what it reports
// for clips made here, that only the newest of many sources plays and
// every pipeline made is torn down again, that its calls never wait for
// its worker, and that a repeat plays on in the same pipeline.
class TstMedienspieler : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString kurz;       // one second, picture and sound
    QString lang;       // twenty seconds, picture and sound
    QString nurTon;     // one second, sound only
    QString kaputt;     // not a medium at all
    QString abgebrochen; // a clip cut off after a quarter of its bytes

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // The player's limit for a stream that says nothing while it loads,
    // for one test.
    struct Ladegrenze
    {
        explicit Ladegrenze(int ms) { Medienspieler::ladegrenzeSetzen(ms); }
        ~Ladegrenze() { Medienspieler::ladegrenzeSetzen(0); }
    };

    // Every byte of the frame's planes, hashed; empty where it cannot be read.
    static QByteArray inhalt(QVideoFrame f)
    {
        if (!f.map(QVideoFrame::ReadOnly))
            return QByteArray();
        QCryptographicHash summe(QCryptographicHash::Md5);
        for (int p = 0; p < f.planeCount(); ++p)
            summe.addData(QByteArrayView(f.bits(p), f.mappedBytes(p)));
        f.unmap();
        return summe.result();
    }

    // Every pipeline made so far is torn down again.
    static bool alleAbgebaut() { return Medienspieler::pipelinesAbgebaut() == Medienspieler::pipelinesGebaut(); }
    // Every pipeline made so far, and every sink made for one, is finalized.
    static bool alleFreigegeben()
    {
        return Medienspieler::pipelinesFreigegeben() == Medienspieler::pipelinesGebaut()
            && Medienspieler::senkenFreigegeben() == Medienspieler::senkenGebaut();
    }
    static QString bestand()
    {
        return QStringLiteral("%1 von %2 Pipelines, %3 von %4 Senken freigegeben")
            .arg(Medienspieler::pipelinesFreigegeben())
            .arg(Medienspieler::pipelinesGebaut())
            .arg(Medienspieler::senkenFreigegeben())
            .arg(Medienspieler::senkenGebaut());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")) || !Testclips::kodiererVorhanden(QStringLiteral("aac")))
            QSKIP("ffmpeg mit H.264 und AAC fehlt: keine Testclips");
        Testclips::Klipp k;
        k.ton = QStringLiteral("aac");
        k.sekunden = 1.0;
        kurz = pfad(QStringLiteral("kurz.mp4"));
        QVERIFY(Testclips::schreiben(kurz, k));
        k.sekunden = 20.0;
        lang = pfad(QStringLiteral("lang.mp4"));
        QVERIFY(Testclips::schreiben(lang, k));
        abgebrochen = pfad(QStringLiteral("abgebrochen.mp4"));
        QVERIFY(Testclips::schreiben(abgebrochen, k));
        QVERIFY(Testclips::kuerzen(abgebrochen, 0.25));
        nurTon = pfad(QStringLiteral("ton.m4a"));
        QVERIFY(Testclips::schreiben(nurTon, QString(), QStringLiteral("aac"), 1.0));
        kaputt = pfad(QStringLiteral("kaputt.mp4"));
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }

    // What a medium reports, as the framework's player reports it: loaded
    // with its length and streams, playing with a moving position and
    // frames on the sink, and its end.
    void spieltBisZumEnde_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("bild");
        QTest::newRow("Bild und Ton") << QStringLiteral("kurz.mp4") << true;
        QTest::newRow("nur Ton") << QStringLiteral("ton.m4a") << false;
    }
    void spieltBisZumEnde()
    {
        QFETCH(QString, datei);
        QFETCH(bool, bild);
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        int bilder = 0;
        connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) {
            if (f.isValid())
                ++bilder;
        });
        QSignalSpy status(&spieler, &Medienspieler::mediaStatusChanged);
        spieler.setSource(QUrl::fromLocalFile(pfad(datei)));
        QCOMPARE(spieler.mediaStatus(), Medienspieler::LoadingMedia);
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::LoadedMedia, 30000);
        QVERIFY(spieler.duration() > 900 && spieler.duration() < 1200);
        QCOMPARE(spieler.hasVideo(), bild);
        QVERIFY(spieler.isSeekable());
        spieler.play();
        QCOMPARE(spieler.playbackState(), Medienspieler::PlayingState);
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        QCOMPARE(spieler.playbackState(), Medienspieler::StoppedState);
        QVERIFY2(spieler.position() > spieler.duration() / 2, qPrintable(QString::number(spieler.position())));
        QCOMPARE(spieler.error(), Medienspieler::NoError);
        if (bild)
            QVERIFY(bilder > 5);
        else
            QCOMPARE(bilder, 0);
        // Played again after its end: from its start, to its end.
        spieler.play();
        QCOMPARE(spieler.mediaStatus(), Medienspieler::LoadedMedia);
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
    }

    // A sink that keeps every frame it was given while the stream goes on:
    // each keeps the picture and the time it came with (nothing writes a
    // frame once it is handed out), and no frame comes twice in a row (the
    // sink would take it for no new picture).
    void gehalteneBilderBleiben()
    {
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        struct Gehalten
        {
            QVideoFrame bild;
            qint64 zeit;
            QByteArray inhalt;
        };
        std::vector<Gehalten> bilder;
        int gleichWieDavor = 0;
        connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) {
            if (!f.isValid())
                return;
            if (!bilder.empty() && bilder.back().bild == f)
                ++gleichWieDavor;
            bilder.push_back({f, f.startTime(), inhalt(f)});
        });
        spieler.setSource(QUrl::fromLocalFile(kurz));
        spieler.play();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        QVERIFY2(bilder.size() > 10, qPrintable(QString::number(bilder.size())));
        for (std::size_t i = 0; i < bilder.size(); ++i) {
            QCOMPARE(bilder[i].bild.startTime(), bilder[i].zeit);
            QVERIFY2(!bilder[i].inhalt.isEmpty() && inhalt(bilder[i].bild) == bilder[i].inhalt,
                     qPrintable(QStringLiteral("Bild %1 von %2").arg(i).arg(bilder.size())));
        }
        QCOMPARE(gleichWieDavor, 0);
    }

    // A sink that lets each frame go for the next: the stream's pictures
    // go into the memory of the frames let go, not into fresh memory each
    // (whose pages cost more than the decoding).
    void bilderInWenigenSpeichern()
    {
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        int bilder = 0;
        connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) { bilder += f.isValid(); });
        const int vorher = Bildspeicherlager::allesGemacht();
        spieler.setSource(QUrl::fromLocalFile(lang));
        spieler.play();
        QTRY_VERIFY_WITH_TIMEOUT(bilder >= 60, 30000);
        const int gemacht = Bildspeicherlager::allesGemacht() - vorher;
        QVERIFY2(gemacht <= bilder / 2, qPrintable(QStringLiteral("%1 Speicher für %2 Bilder").arg(gemacht).arg(bilder)));
    }

    // The decoder of a stream that nothing converts on its way (the
    // commonest clip: 8-bit H.264 4:2:0) writes into frames of its own, and
    // its question where its frames may go is answered by the chain behind
    // it; a stream converted on its way (10 bit, 4:2:2) is decoded into the
    // decoder's own memory. Unanswered, the decoder copied every picture on
    // the stream's thread; at 4K that thread then fell behind.
    void dekoderWegJeStrom_data()
    {
        QTest::addColumn<QString>("kodierer");
        QTest::addColumn<QString>("pixelformat");
        QTest::addColumn<bool>("direkt");
        QTest::newRow("H.264 8 bit 4:2:0") << "libx264" << "yuv420p" << true;
        QTest::newRow("H.264 8 bit 4:2:2") << "libx264" << "yuv422p" << false;
        QTest::newRow("H.264 10 bit") << "libx264" << "yuv420p10le" << false;
        QTest::newRow("HEVC 8 bit") << "libx265" << "yuv420p" << true;
        QTest::newRow("HEVC 10 bit") << "libx265" << "yuv420p10le" << false;
    }
    void dekoderWegJeStrom()
    {
        QFETCH(QString, kodierer);
        QFETCH(QString, pixelformat);
        QFETCH(bool, direkt);
        Testclips::Klipp k;
        k.kodierer = kodierer;
        k.pixelformat = pixelformat;
        const QString clip = pfad(QStringLiteral("weg_%1_%2.mp4").arg(kodierer, pixelformat));
        if (!Testclips::schreiben(clip, k))
            QSKIP("ffmpeg schreibt diesen Clip nicht");
        // Shared with the watcher, which streaming threads call; let go of
        // however the test ends.
        struct Gesehen
        {
            std::mutex sperre;
            QList<GstElement*> dekoder;
            // The decoder's question where its frames may go came back
            // answered (probes after a query see only answered ones).
            std::atomic<bool> beantwortet{false};
            ~Gesehen()
            {
                for (GstElement* element : std::as_const(dekoder))
                    gst_object_unref(element);
            }
        };
        const auto gesehen = std::make_shared<Gesehen>();
        const std::weak_ptr<Gesehen> gesehenSchwach = gesehen;
        Medienspieler::elementBeobachterSetzen([gesehenSchwach](GstElement* element) {
            const auto gesehen = gesehenSchwach.lock();
            if (!gesehen)
                return;
            GstElementFactory* fabrik = gst_element_get_factory(element);
            if (fabrik && g_str_has_prefix(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(fabrik)), "avdec_")) {
                std::lock_guard<std::mutex> halten(gesehen->sperre);
                gesehen->dekoder << GST_ELEMENT(gst_object_ref(element));
                GstPad* ausgang = gst_element_get_static_pad(element, "src");
                gst_pad_add_probe(
                    ausgang, GstPadProbeType(GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM | GST_PAD_PROBE_TYPE_PULL),
                    [](GstPad*, GstPadProbeInfo* info, gpointer daten) {
                        GstQuery* frage = GST_PAD_PROBE_INFO_QUERY(info);
                        const auto wer = static_cast<std::weak_ptr<Gesehen>*>(daten)->lock();
                        if (wer && frage && GST_QUERY_TYPE(frage) == GST_QUERY_ALLOCATION)
                            wer->beantwortet = true;
                        return GST_PAD_PROBE_OK;
                    },
                    new std::weak_ptr<Gesehen>(gesehen),
                    [](gpointer daten) { delete static_cast<std::weak_ptr<Gesehen>*>(daten); });
                gst_object_unref(ausgang);
            }
        });
        const std::unique_ptr<void, void (*)(void*)> abmelden(
            this, [](void*) { Medienspieler::elementBeobachterSetzen({}); });
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        int bilder = 0;
        connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) { bilder += f.isValid(); });
        spieler.setSource(QUrl::fromLocalFile(clip));
        QTRY_VERIFY_WITH_TIMEOUT(bilder > 0, 30000);
        GstElement* element = nullptr;
        {
            std::lock_guard<std::mutex> halten(gesehen->sperre);
            QCOMPARE(gesehen->dekoder.size(), 1);
            element = gesehen->dekoder.first();
        }
        gboolean eigeneRahmen = FALSE;
        g_object_get(element, "direct-rendering", &eigeneRahmen, nullptr);
        QCOMPARE(bool(eigeneRahmen), direkt);
        QVERIFY(gesehen->beantwortet);
    }

    // A file that is no medium, one broken off, one that is not there: an
    // error of its kind and no end; the worker stays usable.
    void fehlerArten_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("ungueltig");
        QTest::newRow("kein Medium") << QStringLiteral("kaputt.mp4") << int(Medienspieler::FormatError) << true;
        QTest::newRow("fehlt") << QStringLiteral("fehlt.mp4") << int(Medienspieler::ResourceError) << true;
    }
    void fehlerArten()
    {
        QFETCH(QString, datei);
        QFETCH(int, art);
        QFETCH(bool, ungueltig);
        Medienspieler spieler;
        QSignalSpy fehler(&spieler, &Medienspieler::errorOccurred);
        spieler.setSource(QUrl::fromLocalFile(pfad(datei)));
        spieler.pause();
        QTRY_COMPARE_WITH_TIMEOUT(fehler.count(), 1, 30000);
        QCOMPARE(fehler.at(0).at(0).value<Medienspieler::Error>(), Medienspieler::Error(art));
        QCOMPARE(spieler.error(), Medienspieler::Error(art));
        QCOMPARE(spieler.mediaStatus() == Medienspieler::InvalidMedia, ungueltig);
        QCOMPARE(spieler.playbackState(), Medienspieler::StoppedState);
        // The next source plays as if nothing had been.
        spieler.setSource(QUrl::fromLocalFile(kurz));
        QCOMPARE(spieler.error(), Medienspieler::NoError);
        spieler.play();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        QCOMPARE(fehler.count(), 1);
    }

    // A stream that breaks off in the middle: an error (and never an end
    // taken for a whole medium). The framework's autoplugging can drop the
    // demuxer's error when it comes while the demuxer is being set up: the
    // stream then says nothing more, which counts as broken as well.
    void abgebrochenerStrom()
    {
        const Ladegrenze grenze(10000);
        Medienspieler spieler;
        QSignalSpy fehler(&spieler, &Medienspieler::errorOccurred);
        spieler.setSource(QUrl::fromLocalFile(abgebrochen));
        spieler.play();
        QTRY_VERIFY_WITH_TIMEOUT(fehler.count() > 0 || spieler.mediaStatus() == Medienspieler::EndOfMedia, 60000);
        // A cut clip either fails or ends early; it never plays its whole
        // length.
        QVERIFY(fehler.count() > 0 || spieler.position() < 15000);
    }

    // A stream that never loads and never fails (a source that never
    // delivers a byte, as a hung network share or a pipe): past the limit
    // without a word of it, an error of the resource; no end, never
    // playing. The worker takes the next source as if nothing had been.
    void stummerStromIstKaputt()
    {
        const QString rohr = pfad(QStringLiteral("rohr.mp4"));
        QVERIFY(::mkfifo(QFile::encodeName(rohr).constData(), 0600) == 0);
        // A writer that never writes: the reader opens and then waits.
        struct Schreiber
        {
            int fd;
            ~Schreiber()
            {
                if (fd >= 0)
                    ::close(fd);
            }
        } schreiber{::open(QFile::encodeName(rohr).constData(), O_RDWR)};
        QVERIFY(schreiber.fd >= 0);
        {
            const Ladegrenze grenze(300);
            Medienspieler spieler;
            QSignalSpy fehler(&spieler, &Medienspieler::errorOccurred);
            QSignalSpy status(&spieler, &Medienspieler::mediaStatusChanged);
            spieler.setSource(QUrl::fromLocalFile(rohr));
            spieler.play();
            QTRY_COMPARE_WITH_TIMEOUT(fehler.count(), 1, 30000);
            QCOMPARE(spieler.error(), Medienspieler::ResourceError);
            QCOMPARE(spieler.mediaStatus(), Medienspieler::InvalidMedia);
            QCOMPARE(spieler.playbackState(), Medienspieler::StoppedState);
            for (const QList<QVariant>& s : status)
                QVERIFY(s.at(0).value<Medienspieler::MediaStatus>() != Medienspieler::EndOfMedia);
            // The pipe ends: its stream can be let go of.
            ::close(schreiber.fd);
            schreiber.fd = -1;
            Medienspieler::ladegrenzeSetzen(0);
            spieler.setSource(QUrl::fromLocalFile(kurz));
            spieler.play();
            QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
            QCOMPARE(fehler.count(), 1);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(alleFreigegeben(), qPrintable(bestand()), 30000);
    }

    // Hundreds of sources in a row, as fast as the operator's keys can
    // give them: the last one plays, every pipeline made on the way is
    // torn down, and far fewer were made than sources given.
    void quellenSturm()
    {
        const quint64 vorher = Medienspieler::pipelinesGebaut();
        QVERIFY(alleAbgebaut() || QTest::qWaitFor(alleAbgebaut, 30000));
        {
            Medienspieler spieler;
            QVideoSink senke;
            spieler.setVideoOutput(&senke);
            QString gezeigt;
            connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) {
                if (f.isValid())
                    gezeigt = spieler.source().toLocalFile();
            });
            QSignalSpy fehler(&spieler, &Medienspieler::errorOccurred);
            constexpr int anzahl = 300;
            for (int i = 0; i < anzahl; ++i) {
                spieler.setSource(QUrl::fromLocalFile(i % 2 ? kurz : lang));
                spieler.pause();
                if (i % 50 == 0)
                    QCoreApplication::processEvents();
                spieler.setSource(QUrl());
            }
            spieler.setSource(QUrl::fromLocalFile(lang));
            spieler.play();
            QTRY_VERIFY_WITH_TIMEOUT(spieler.position() > 300, 30000);
            QCOMPARE(spieler.source(), QUrl::fromLocalFile(lang));
            QCOMPARE(spieler.playbackState(), Medienspieler::PlayingState);
            QCOMPARE(spieler.duration() / 1000, 20);
            QCOMPARE(gezeigt, lang);
            QCOMPARE(fehler.count(), 0);
            const quint64 gemacht = Medienspieler::pipelinesGebaut() - vorher;
            QVERIFY2(gemacht >= 1 && gemacht < quint64(anzahl),
                     qPrintable(QStringLiteral("%1 Pipelines für %2 Quellen").arg(gemacht).arg(2 * anzahl + 1)));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(alleFreigegeben(), qPrintable(bestand()), 30000);
    }

    // Gone while its medium is still loading, at many stages of the
    // loading: the pipeline is torn down on the worker.
    void abbauBeimLaden()
    {
        for (int runden : {0, 1, 2, 3, 5, 8, 13, 21}) {
            auto spieler = std::make_unique<Medienspieler>();
            QVideoSink senke;
            spieler->setVideoOutput(&senke);
            spieler->setSource(QUrl::fromLocalFile(lang));
            spieler->pause();
            for (int i = 0; i < runden; ++i)
                QTest::qWait(1);
            spieler.reset();
        }
        QTRY_VERIFY2_WITH_TIMEOUT(alleFreigegeben(), qPrintable(bestand()), 30000);
        QVERIFY(Medienspieler::alleBeendetAbwarten(30000));
    }

    // The calls only note what is wanted: with the worker held inside its
    // work, every call returns and reports at once what it asked for, and
    // the worker, let go, brings about only the newest of it.
    void aufrufeWartenNichtAufDasWerk()
    {
        Medienspieler spieler;
        std::mutex m;
        std::condition_variable cv;
        bool frei = false;
        std::atomic_int imHalt{0};
        spieler.werkHaltSetzen([&] {
            imHalt.fetch_add(1);
            std::unique_lock<std::mutex> l(m);
            cv.wait(l, [&] { return frei; });
        });
        spieler.setSource(QUrl::fromLocalFile(kurz));
        QTRY_VERIFY_WITH_TIMEOUT(imHalt.load() > 0, 30000);
        // The worker is held now: nothing of this may wait for it.
        const quint64 vorher = Medienspieler::pipelinesGebaut();
        for (int i = 0; i < 100; ++i) {
            spieler.setSource(QUrl::fromLocalFile(i % 2 ? kurz : lang));
            spieler.play();
            spieler.setPosition(200);
            spieler.pause();
            spieler.stop();
        }
        spieler.setSource(QUrl::fromLocalFile(lang));
        QCOMPARE(spieler.mediaStatus(), Medienspieler::LoadingMedia);
        spieler.play();
        QCOMPARE(spieler.playbackState(), Medienspieler::PlayingState);
        QCOMPARE(spieler.source(), QUrl::fromLocalFile(lang));
        QCOMPARE(Medienspieler::pipelinesGebaut(), vorher);
        {
            std::lock_guard<std::mutex> l(m);
            frei = true;
        }
        cv.notify_all();
        QTRY_VERIFY_WITH_TIMEOUT(spieler.position() > 200, 30000);
        QCOMPARE(spieler.duration() / 1000, 20);
        // Taken up at once: the source held while the worker was held, and
        // the newest; none of those in between.
        QVERIFY(Medienspieler::pipelinesGebaut() - vorher <= 2);
        spieler.werkHaltSetzen({});
    }

    // A repeat plays on in the one pipeline: passes counted, no end, no
    // new pipeline; frames keep coming. Turned off, the pass running ends
    // the medium.
    void wiederholungImSelbenStrom()
    {
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        std::atomic_int bilder{0};
        connect(&senke, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame& f) {
            if (f.isValid())
                bilder.fetch_add(1);
        });
        QSignalSpy durchlauf(&spieler, &Medienspieler::durchlaufBegonnen);
        spieler.setLoops(Medienspieler::Infinite);
        spieler.setSource(QUrl::fromLocalFile(kurz));
        spieler.play();
        QTRY_VERIFY_WITH_TIMEOUT(spieler.mediaStatus() == Medienspieler::LoadedMedia, 30000);
        const quint64 vorher = Medienspieler::pipelinesGebaut();
        int bilderVorher = bilder.load();
        for (int i = 1; i <= 4; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(durchlauf.count() >= i, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(bilder.load() > bilderVorher, 30000);
            bilderVorher = bilder.load();
            QCOMPARE(spieler.mediaStatus(), Medienspieler::LoadedMedia);
            QCOMPARE(spieler.playbackState(), Medienspieler::PlayingState);
        }
        QCOMPARE(Medienspieler::pipelinesGebaut(), vorher);
        QCOMPARE(spieler.durchlaeufe(), durchlauf.count());
        spieler.setLoops(1);
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        QCOMPARE(Medienspieler::pipelinesGebaut(), vorher);
    }

    // What the operator's panel reads of a repeating medium: its position
    // runs up to the length and starts again from the front with each
    // pass, in the same pipeline, and never reaches an end. Every return
    // to the front comes after a pass was begun.
    void positionBeginntJedenDurchlaufVorn()
    {
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QList<qint64> positionen;
        connect(&spieler, &Medienspieler::positionChanged, this, [&](qint64 ms) { positionen << ms; });
        QSignalSpy status(&spieler, &Medienspieler::mediaStatusChanged);
        spieler.setLoops(Medienspieler::Infinite);
        spieler.setSource(QUrl::fromLocalFile(kurz));
        spieler.play();
        QTRY_VERIFY_WITH_TIMEOUT(spieler.mediaStatus() == Medienspieler::LoadedMedia, 30000);
        const quint64 gebaut = Medienspieler::pipelinesGebaut();
        const auto ruecklaeufe = [&] {
            int anzahl = 0;
            for (int i = 1; i < positionen.size(); ++i)
                anzahl += positionen.at(i) < positionen.at(i - 1);
            return anzahl;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ruecklaeufe() >= 3 && spieler.position() > 0, 60000);
        QCOMPARE(Medienspieler::pipelinesGebaut(), gebaut);
        QVERIFY2(spieler.durchlaeufe() >= ruecklaeufe(),
                 qPrintable(QStringLiteral("%1 Durchlaeufe, %2 Ruecklaeufe").arg(spieler.durchlaeufe()).arg(ruecklaeufe())));
        const qint64 hoechste = *std::max_element(positionen.cbegin(), positionen.cend());
        QVERIFY2(hoechste > spieler.duration() / 2 && hoechste <= spieler.duration() + 100,
                 qPrintable(QStringLiteral("hoechste Position %1 bei %2 ms Laenge").arg(hoechste).arg(spieler.duration())));
        for (const QList<QVariant>& s : status)
            QVERIFY(s.at(0).value<Medienspieler::MediaStatus>() != Medienspieler::EndOfMedia);
        QCOMPARE(spieler.playbackState(), Medienspieler::PlayingState);
    }

    // A count of passes: exactly that many, then the end.
    void gezaehlteDurchlaeufe()
    {
        Medienspieler spieler;
        QSignalSpy durchlauf(&spieler, &Medienspieler::durchlaufBegonnen);
        spieler.setLoops(3);
        spieler.setSource(QUrl::fromLocalFile(kurz));
        spieler.play();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 60000);
        QCOMPARE(durchlauf.count(), 2);
    }

    // Every pass of a repeat reaches the sink whole and in order, the last
    // one too: the decoders decode on across a seam, and where no pass
    // follows they still hand on the pictures they hold. Counted by the
    // frames' times on the sink, over the kinds of clip a congregation
    // loops (pictures decoded out of order, converted ones, a phone's
    // turned one, other decoders); a decoder that lost its place at a
    // seam or kept its last pictures shows.
    void jederDurchlaufGanz_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("pixel");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<int>("drehung");
        // "": three passes from the start; "aus": repeating, switched off
        // in the third; "an": switched on to three passes after the first
        // pictures of the first; "spaet": the same in its last half;
        // "an-aus-an": on, off and on again in the first.
        QTest::addColumn<QString>("schalten");
        const QString h264 = QStringLiteral("libx264");
        const QString yuv = QStringLiteral("yuv420p");
        const QString aac = QStringLiteral("aac");
        const QString vp9 = QStringLiteral("libvpx-vp9");
        const QString an = QStringLiteral("an");
        QTest::newRow("H.264, drei Durchlaeufe") << "h264.mp4" << h264 << yuv << aac << 0 << QString();
        QTest::newRow("H.264, Wiederholung im dritten abgeschaltet")
                << "h264.mp4" << h264 << yuv << aac << 0 << QStringLiteral("aus");
        QTest::newRow("H.264, im ersten eingeschaltet") << "h264.mp4" << h264 << yuv << aac << 0 << an;
        QTest::newRow("H.264, spaet im ersten eingeschaltet")
                << "h264.mp4" << h264 << yuv << aac << 0 << QStringLiteral("spaet");
        QTest::newRow("H.264, ein, aus und wieder ein")
                << "h264.mp4" << h264 << yuv << aac << 0 << QStringLiteral("an-aus-an");
        QTest::newRow("Telefon, gedreht") << "telefon.mov" << h264 << yuv << aac << 90 << QString();
        QTest::newRow("Telefon, im ersten eingeschaltet") << "telefon.mov" << h264 << yuv << aac << 90 << an;
        QTest::newRow("HEVC 10 Bit") << "hevc10.mp4" << QStringLiteral("libx265") << QStringLiteral("yuv420p10le")
                                     << aac << 0 << QString();
        // ffmpeg cannot feed its sine into Opus or Vorbis here: WebM
        // without sound.
        QTest::newRow("VP9") << "vp9.webm" << vp9 << yuv << QString() << 0 << QString();
        QTest::newRow("VP9, im ersten eingeschaltet") << "vp9.webm" << vp9 << yuv << QString() << 0 << an;
        QTest::newRow("Motion-JPEG") << "mjpeg.avi" << QStringLiteral("mjpeg") << QStringLiteral("yuvj420p")
                                     << QStringLiteral("pcm_s16le") << 0 << QString();
        QTest::newRow("Theora") << "theora.mkv" << QStringLiteral("libtheora") << yuv << aac << 0 << QString();
    }
    void jederDurchlaufGanz()
    {
        QFETCH(QString, datei);
        QFETCH(QString, bild);
        QFETCH(QString, pixel);
        QFETCH(QString, ton);
        QFETCH(int, drehung);
        QFETCH(QString, schalten);
        const bool abschalten = schalten == QLatin1String("aus");
        const bool einschalten = !abschalten && !schalten.isEmpty();
        const QString klippPfad = pfad(datei);
        if (!QFileInfo::exists(klippPfad)) {
            if (!Testclips::kodiererVorhanden(bild) || (!ton.isEmpty() && !Testclips::kodiererVorhanden(ton)))
                QSKIP("ffmpeg kann diesen Clip nicht schreiben");
            Testclips::Klipp k;
            k.kodierer = bild;
            k.pixelformat = pixel;
            k.ton = ton;
            k.drehung = drehung;
            k.sekunden = 1.0;
            QVERIFY(Testclips::schreiben(klippPfad, k));
        }
        Bildhalter halter;
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        // Rounds of the player's worker, each of which takes up the wishes.
        const auto runden = std::make_shared<std::atomic<int>>(0);
        spieler.werkHaltSetzen([runden] { ++*runden; });
        QList<qint64> zeiten;
        Bildzeiten::sammeln(senke, zeiten);
        QSignalSpy durchlauf(&spieler, &Medienspieler::durchlaufBegonnen);
        QSignalSpy status(&spieler, &Medienspieler::mediaStatusChanged);
        spieler.setLoops(abschalten ? Medienspieler::Infinite : einschalten ? 1 : 3);
        spieler.setSource(QUrl::fromLocalFile(klippPfad));
        spieler.play();
        // Switched while the first pass plays: its picture of `ab` (in
        // microseconds of the clip) is held at the sink's input, so that the
        // pass cannot end before the worker has taken the switch up, however
        // far behind this thread is.
        const auto umschalten = [&](qint64 ab, int anzahl) {
            halter.haltenAb(ab);
            QVERIFY(halter.stand().warten([&] { return halter.stand().gehalten; }));
            QCOMPARE(durchlauf.count(), 0);
            spieler.setLoops(anzahl);
            const int seit = runden->load();
            QTRY_VERIFY_WITH_TIMEOUT(runden->load() >= seit + 2, 30000);
            halter.loslassen();
        };
        if (abschalten) {
            QTRY_VERIFY_WITH_TIMEOUT(durchlauf.count() >= 2, 60000);
            spieler.setLoops(1);
        } else if (schalten == QLatin1String("an")) {
            umschalten(80000, 3);
        } else if (schalten == QLatin1String("spaet")) {
            umschalten(600000, 3);
        } else if (schalten == QLatin1String("an-aus-an")) {
            umschalten(80000, 3);
            umschalten(200000, 1);
            umschalten(320000, 3);
        }
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 60000);
        QCOMPARE(spieler.error(), Medienspieler::NoError);
        if (einschalten) {
            // The passes follow each other in the player, with one end of
            // the medium: after the last.
            QCOMPARE(durchlauf.count(), 2);
            int enden = 0;
            for (const QList<QVariant>& s : status)
                enden += s.at(0).value<Medienspieler::MediaStatus>() == Medienspieler::EndOfMedia;
            QCOMPARE(enden, 1);
        }
        const QList<QList<qint64>> durchlaeufe = Bildzeiten::durchlaeufe(zeiten);
        // A picture every 40 ms, 25 of them, from where the demuxer starts
        // the clip (that of HEVC with pictures out of order at 80 ms).
        QList<qint64> ganz;
        for (int b = 0; b < 25; ++b)
            ganz << durchlaeufe.constFirst().value(0) + b * 40000;
        if (abschalten)
            QVERIFY2(durchlaeufe.size() >= 3, qPrintable(QString::number(durchlaeufe.size())));
        else
            QCOMPARE(durchlaeufe.size(), 3);
        for (const QList<qint64>& d : durchlaeufe)
            QCOMPARE(d, ganz);
    }

    // Reports of a stream given up never reach the user. The worker is held
    // at the start of a round it began for the long clip, which plays far
    // past the short clip's length; the short clip is given and played
    // meanwhile, and the round let go reads the long clip's position once
    // more and reports it after the short clip was given. The short clip's
    // own end comes after that report: by then it has been seen or dropped.
    void keineBerichteAlterQuellen()
    {
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        spieler.setSource(QUrl::fromLocalFile(lang));
        spieler.play();
        QTRY_VERIFY_WITH_TIMEOUT(spieler.position() > 1500, 30000);

        std::mutex m;
        std::condition_variable cv;
        bool festhalten = true;
        bool gehalten = false;
        auto letzteRunde = std::chrono::steady_clock::now();
        spieler.werkHaltSetzen([&] {
            // Only a round that begins a while after the one before: the
            // position has surely moved on since it was last read.
            const auto jetzt = std::chrono::steady_clock::now();
            std::unique_lock<std::mutex> l(m);
            const bool lange = jetzt - letzteRunde >= std::chrono::milliseconds(20);
            letzteRunde = jetzt;
            if (!festhalten || !lange)
                return;
            gehalten = true;
            cv.notify_all();
            cv.wait(l, [&] { return !festhalten; });
        });
        {
            std::unique_lock<std::mutex> l(m);
            QVERIFY(cv.wait_for(l, std::chrono::seconds(30), [&] { return gehalten; }));
        }
        QList<qint64> positionen;
        connect(&spieler, &Medienspieler::positionChanged, this, [&](qint64 ms) { positionen << ms; });
        QSignalSpy dauer(&spieler, &Medienspieler::durationChanged);
        spieler.setSource(QUrl::fromLocalFile(kurz));
        spieler.play();
        {
            std::lock_guard<std::mutex> l(m);
            festhalten = false;
        }
        cv.notify_all();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        spieler.werkHaltSetzen({});
        QVERIFY(!positionen.isEmpty());
        for (qint64 ms : positionen)
            QVERIFY2(ms <= spieler.duration() + 100, qPrintable(QStringLiteral("Position %1 bei %2 ms Laenge")
                                                                   .arg(ms)
                                                                   .arg(spieler.duration())));
        for (const QList<QVariant>& d : dauer)
            QVERIFY2(d.at(0).toLongLong() < 2000, qPrintable(d.at(0).toString()));
    }

    // However the player lets a stream go, its pipeline and both sinks are
    // finalized: a new source, no source, the player gone, after the end,
    // after an error, after repeating passes, after a stop.
    void jederAbgangGibtFrei_data()
    {
        QTest::addColumn<QString>("abgang");
        for (const char* a : {"neue Quelle", "keine Quelle", "Spieler weg", "nach dem Ende", "nach einem Fehler",
                              "nach Wiederholungen", "nach dem Anhalten", "im Lauf wiederholt",
                              "im Lauf ein- und ausgeschaltet"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void jederAbgangGibtFrei()
    {
        QFETCH(QString, abgang);
        QTRY_VERIFY2_WITH_TIMEOUT(alleFreigegeben(), qPrintable(bestand()), 30000);
        Pipelinewache wache;
        auto spieler = std::make_unique<Medienspieler>();
        QVideoSink senke;
        spieler->setVideoOutput(&senke);
        const bool fehler = abgang == QLatin1String("nach einem Fehler");
        const bool ende = abgang == QLatin1String("nach dem Ende");
        if (abgang == QLatin1String("nach Wiederholungen"))
            spieler->setLoops(Medienspieler::Infinite);
        spieler->setSource(QUrl::fromLocalFile(fehler ? kaputt : ende || abgang.startsWith(QLatin1String("nach W")) || abgang == QLatin1String("im Lauf wiederholt") ? kurz : lang));
        spieler->play();
        if (fehler) {
            QTRY_VERIFY_WITH_TIMEOUT(spieler->error() != Medienspieler::NoError, 30000);
        } else if (ende) {
            QTRY_COMPARE_WITH_TIMEOUT(spieler->mediaStatus(), Medienspieler::EndOfMedia, 30000);
        } else if (abgang == QLatin1String("nach Wiederholungen")) {
            QTRY_VERIFY_WITH_TIMEOUT(spieler->durchlaeufe() >= 2, 30000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(spieler->position() > 200, 30000);
            if (abgang == QLatin1String("nach dem Anhalten"))
                spieler->stop();
        }
        // A repeat switched on while the clip plays makes its next pass
        // ready in a pipeline of its own: the one of the pass that ended
        // goes at the seam, the one made ready goes when the repeat is
        // switched off before it played.
        int gebaut = 1;
        if (abgang == QLatin1String("im Lauf wiederholt")) {
            spieler->setLoops(Medienspieler::Infinite);
            QTRY_VERIFY_WITH_TIMEOUT(spieler->durchlaeufe() >= 1, 60000);
            gebaut = 2;
            QTRY_VERIFY2_WITH_TIMEOUT(wache.lebend(0, 1).isEmpty(), qPrintable(wache.lebend(0, 1).join(QLatin1String("; "))),
                                      30000);
        } else if (abgang == QLatin1String("im Lauf ein- und ausgeschaltet")) {
            spieler->setLoops(Medienspieler::Infinite);
            QTRY_COMPARE_WITH_TIMEOUT(wache.gebaut(), 2, 30000);
            spieler->setLoops(1);
            gebaut = 2;
            QTRY_VERIFY2_WITH_TIMEOUT(wache.lebend(1, 2).isEmpty(), qPrintable(wache.lebend(1, 2).join(QLatin1String("; "))),
                                      30000);
            QVERIFY(spieler->mediaStatus() != Medienspieler::EndOfMedia);
        }
        QCOMPARE(wache.gebaut(), gebaut);
        if (abgang == QLatin1String("neue Quelle")) {
            spieler->setSource(QUrl::fromLocalFile(kurz));
            spieler->play();
            QTRY_COMPARE_WITH_TIMEOUT(spieler->mediaStatus(), Medienspieler::EndOfMedia, 30000);
        } else if (abgang == QLatin1String("Spieler weg")) {
            spieler.reset();
        } else {
            spieler->setSource(QUrl());
        }
        QTRY_VERIFY2_WITH_TIMEOUT(wache.lebend(0, gebaut).isEmpty(),
                                  qPrintable(wache.lebend(0, gebaut).join(QLatin1String("; "))), 30000);
        QVERIFY(wache.vollstaendig(gebaut));
        spieler.reset();
        QTRY_VERIFY2_WITH_TIMEOUT(wache.lebend(0, wache.gebaut()).isEmpty(),
                                  qPrintable(wache.lebend(0, wache.gebaut()).join(QLatin1String("; "))), 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(alleFreigegeben(), qPrintable(bestand()), 30000);
    }
};

QTEST_GUILESS_MAIN(TstMedienspieler)
#include "tst_medienspieler.moc"
