// Whether this machine decodes a file, as the media framework finds it, and
// what the output does with a video it cannot decode or one that ends
// before its announced length.
#include "app/programmfaeden.h"
#include "media/dekodierbarkeit.h"
#include "output/dekodierwache.h"
#include "output/displaywindow.h"
#include "output/medienende.h"
#include "output/medienspieler.h"
#include "output/videoablauf.h"

#include "anzeigetestmittel.h"
#include "support/dekoderversteck.h"
#include "support/testclips.h"

#include <QApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <memory>

using namespace Anzeigetest;

namespace {

MediaObject medium(Medientyp typ, const QString& pfad)
{
    MediaObject o;
    o.medientyp = typ;
    o.dateipfad = pfad;
    o.titel = QFileInfo(pfad).fileName();
    return o;
}

QString seite(const DisplayWindow& w)
{
    return w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
}

} // namespace

class TstDekodierbarkeit : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;

    QString clip(const QString& name, const QString& bild, const QString& ton, double sekunden,
                 const QStringList& weitere = {})
    {
        const QString pfad = ordner.filePath(name);
        if (!QFileInfo::exists(pfad) && !Testclips::schreiben(pfad, bild, ton, sekunden, weitere))
            return {};
        return pfad;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY(bildschirm(bedienplatz));
    }

    void cleanup()
    {
        Videoablauf::standardFristSetzen(0);
    }

    // The codec the operator reads, from the format the framework names.
    void codecNamen_data()
    {
        QTest::addColumn<QString>("caps");
        QTest::addColumn<QString>("name");
        QTest::newRow("AV1") << QStringLiteral("video/x-av1, stream-format=(string)obu-stream, alignment=(string)tu")
                             << QStringLiteral("AV1");
        QTest::newRow("H.264") << QStringLiteral("video/x-h264, stream-format=(string)avc") << QStringLiteral("H.264");
        QTest::newRow("HEVC") << QStringLiteral("video/x-h265") << QStringLiteral("H.265 (HEVC)");
        QTest::newRow("MPEG-2") << QStringLiteral("video/mpeg, mpegversion=(int)2, systemstream=(boolean)false")
                                << QStringLiteral("MPEG-2 Video");
        QTest::newRow("MP3") << QStringLiteral("audio/mpeg, mpegversion=(int)1, layer=(int)3, parsed=(boolean)true")
                             << QStringLiteral("MP3");
        QTest::newRow("AAC") << QStringLiteral("audio/mpeg, mpegversion=(int)4, stream-format=(string)raw")
                             << QStringLiteral("AAC");
        QTest::newRow("Motion JPEG") << QStringLiteral("image/jpeg, parsed=(boolean)true")
                                     << QStringLiteral("Motion JPEG");
        QTest::newRow("unknown") << QStringLiteral("video/x-etwas-neues, breite=(int)3")
                                 << QStringLiteral("video/x-etwas-neues");
    }

    void codecNamen()
    {
        QFETCH(QString, caps);
        QFETCH(QString, name);
        QCOMPARE(Dekodierbarkeit::codecName(caps), name);
    }

    // A medium ends short when it stops a tenth of its announced length
    // (and at least two seconds) before it; the last reported position lies
    // a little before the end of a whole one.
    void vorzeitigesEnde_data()
    {
        QTest::addColumn<qint64>("dauer");
        QTest::addColumn<qint64>("erreicht");
        QTest::addColumn<bool>("kurz");
        QTest::newRow("12 of 20 s") << qint64(20000) << qint64(12000) << true;
        QTest::newRow("just beyond the margin") << qint64(20000) << qint64(17999) << true;
        QTest::newRow("within the margin") << qint64(20000) << qint64(18000) << false;
        QTest::newRow("whole") << qint64(20000) << qint64(19900) << false;
        QTest::newRow("short clip, two seconds") << qint64(2000) << qint64(0) << false;
        QTest::newRow("long clip, a tenth") << qint64(600000) << qint64(539000) << true;
        QTest::newRow("long clip, within a tenth") << qint64(600000) << qint64(541000) << false;
        QTest::newRow("no length") << qint64(0) << qint64(0) << false;
        QTest::newRow("no position") << qint64(20000) << qint64(-1) << false;
    }

    void vorzeitigesEnde()
    {
        QFETCH(qint64, dauer);
        QFETCH(qint64, erreicht);
        QFETCH(bool, kurz);
        QCOMPARE(vorAngekuendigterLaengeBeendet(dauer, erreicht), kurz);
    }

    // A video going live whose picture or sound has no decoder here (never
    // one, or one removed since the import) is told at once with its codec
    // and ends like a failed medium, so that an automatic playlist moves on;
    // it is not tried again and never plays as black with sound. The
    // first-frame deadline is set far beyond the test's wait: only the
    // decoding answer can end it. A video without a picture stream still
    // plays as its sound, a whole one as a video.
    void liveNichtDekodierbar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QByteArray>("versteckt");
        QTest::addColumn<QString>("grund"); // empty: it plays
        QTest::newRow("AV1 picture") << QStringLiteral("av1.mkv") << QStringLiteral("libsvtav1")
                                     << QStringLiteral("libopus") << QByteArray()
                                     << QStringLiteral("Für das Bild (AV1) gibt es auf diesem Rechner keinen Decoder.");
        QTest::newRow("H.264 decoder removed")
                << QStringLiteral("h264.mp4") << QStringLiteral("libx264") << QStringLiteral("aac")
                << QByteArray("video/x-h264")
                << QStringLiteral("Für das Bild (H.264) gibt es auf diesem Rechner keinen Decoder.");
        QTest::newRow("AAC decoder removed")
                << QStringLiteral("h264.mp4") << QStringLiteral("libx264") << QStringLiteral("aac")
                << QByteArray("audio/mpeg, mpegversion=(int)4")
                << QStringLiteral("Für den Ton (AAC) gibt es auf diesem Rechner keinen Decoder.");
        QTest::newRow("no picture stream") << QStringLiteral("nurton.mp4") << QString() << QStringLiteral("aac")
                                           << QByteArray() << QString();
        QTest::newRow("all decoders there") << QStringLiteral("h264.mp4") << QStringLiteral("libx264")
                                            << QStringLiteral("aac") << QByteArray() << QString();
    }

    void liveNichtDekodierbar()
    {
        QFETCH(QString, name);
        QFETCH(QString, bild);
        QFETCH(QString, ton);
        QFETCH(QByteArray, versteckt);
        QFETCH(QString, grund);
        for (const QString& kodierer : {bild, ton}) {
            if (!kodierer.isEmpty() && !Testclips::kodiererVorhanden(kodierer))
                QSKIP(qPrintable(QStringLiteral("ffmpeg kann nicht %1 kodieren").arg(kodierer)));
        }
        const QString pfad = clip(name, bild, ton, 4);
        QVERIFY(!pfad.isEmpty());
        std::unique_ptr<Dekoderversteck> weg;
        if (!versteckt.isEmpty()) {
            weg = std::make_unique<Dekoderversteck>(versteckt);
            QVERIFY(!weg->versteckt().isEmpty());
        }
        Videoablauf::standardFristSetzen(600000);

        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList folge;
        connect(&w, &DisplayWindow::inhaltBeendet, this, [&] { folge << QStringLiteral("ende"); });
        connect(&w, &DisplayWindow::wiedergabeFehlgeschlagen, this,
                [&](const QString& d, const QString& g) { folge << d << g; });
        QSignalSpy wiederholt(&w, &DisplayWindow::wiedergabeWiederholt);
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QVERIFY(ablauf);
        // The refusal comes before the picture: the audience never sees a
        // frame of a file that is refused.
        QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
        w.medienobjektAnzeigen(medium(Medientyp::Video, pfad), 0, Wiedergabeherkunft::Playlist);
        // The players come once the media framework is set up.
        QTRY_VERIFY_WITH_TIMEOUT(w.medienBereitgestellt(), 60000);
        auto* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QVERIFY(player);

        if (grund.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(ablauf->zustand(), Videoablauf::Zustand::Spielt, 60000);
            QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), Medienspieler::PlayingState, 60000);
            QVERIFY(folge.isEmpty());
            w.wiedergabeStoppen();
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(folge.size(), 3, 60000);
        QCOMPARE(folge, (QStringList{QStringLiteral("ende"), pfad, grund}));
        QCOMPARE(erstbild.count(), 0);
        QCOMPARE(wiederholt.count(), 0);
        QCOMPARE(ablauf->zustand(), Videoablauf::Zustand::Fehlgeschlagen);
        QVERIFY(player->playbackState() != Medienspieler::PlayingState);
        QVERIFY(player->source().isEmpty());
        // Nothing follows: the standard picture comes back, not a video page.
        QTRY_COMPARE(seite(w), QStringLiteral("inhaltsLabel"));
        QCOMPARE(folge.size(), 3);
    }

    // A file the framework refuses outright (a clip without a single frame:
    // "no playable streams"): the check says so, and the output fails it
    // at once (the player's words or the framework's, whichever comes
    // first) instead of waiting out the first-frame deadline. The deadline
    // is set far beyond the test's wait. A whole clip beside it plays.
    // A decodebin drops the words of an element it is still trying out, and
    // a reader of a file without a stream can stop within that moment (a few
    // opens in a hundred here). The check is asked again and again: the
    // refusal comes every time, and a whole clip beside it is taken every
    // time.
    void ohneStromJedesMal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QStringList>("weitere");
        QTest::addColumn<bool>("scheitert");
        QTest::addColumn<int>("mal");
        const QStringList ohneBild{QStringLiteral("-frames:v"), QStringLiteral("0")};
        QTest::newRow("no frame (.mp4)") << QStringLiteral("stumm.mp4") << QString() << ohneBild << true << 300;
        QTest::newRow("no frame (.mov)") << QStringLiteral("stumm.mov") << QString() << ohneBild << true << 300;
        QTest::newRow("no frame, with sound track (.mp4)")
            << QStringLiteral("stummton.mp4") << QStringLiteral("aac")
            << QStringList{QStringLiteral("-frames:v"), QStringLiteral("0"), QStringLiteral("-frames:a"),
                           QStringLiteral("0")}
            << true << 100;
        QTest::newRow("whole clip with sound (.mov)")
            << QStringLiteral("ganzton.mov") << QStringLiteral("aac") << QStringList() << false << 40;
    }

    void ohneStromJedesMal()
    {
        QFETCH(QString, name);
        QFETCH(QString, ton);
        QFETCH(QStringList, weitere);
        QFETCH(bool, scheitert);
        QFETCH(int, mal);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        const QString pfad = clip(name, QStringLiteral("libx264"), ton, 2, weitere);
        QVERIFY(!pfad.isEmpty());
        QStringList abweichend;
        for (int i = 0; i < mal; ++i) {
            const Dekodierbefund befund = Dekodierbarkeit::pruefen(pfad);
            if (befund.unlesbar != scheitert || befund.dekodierbar() == scheitert)
                abweichend << QStringLiteral("%1: %2").arg(i).arg(befund.fehler);
        }
        QVERIFY2(abweichend.isEmpty(), qPrintable(abweichend.join(QStringLiteral("; "))));
    }

    void ohneEinzigesBild_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QStringList>("weitere");
        QTest::addColumn<bool>("scheitert");
        QTest::newRow("no frame (.mp4)") << QStringLiteral("leer.mp4") << QString()
                                         << QStringList{QStringLiteral("-frames:v"), QStringLiteral("0")} << true;
        QTest::newRow("no frame (.mov)") << QStringLiteral("leer.mov") << QString()
                                         << QStringList{QStringLiteral("-frames:v"), QStringLiteral("0")} << true;
        QTest::newRow("whole clip") << QStringLiteral("ganz.mp4") << QStringLiteral("aac") << QStringList() << false;
    }

    void ohneEinzigesBild()
    {
        QFETCH(QString, name);
        QFETCH(QString, ton);
        QFETCH(QStringList, weitere);
        QFETCH(bool, scheitert);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        const QString pfad = clip(name, QStringLiteral("libx264"), ton, 2, weitere);
        QVERIFY(!pfad.isEmpty());
        const Dekodierbefund befund = Dekodierbarkeit::pruefen(pfad);
        QCOMPARE(befund.unlesbar, scheitert);
        QCOMPARE(befund.fehler.isEmpty(), !scheitert);
        QCOMPARE(befund.dekodierbar(), !scheitert);

        // The first-frame deadline stays as it is: the framework's refusal
        // may come before it or not, the clip fails either way.
        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QVERIFY(ablauf);
        QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
        w.medienobjektAnzeigen(medium(Medientyp::Video, pfad), 0, Wiedergabeherkunft::Playlist);
        QTRY_VERIFY_WITH_TIMEOUT(w.medienBereitgestellt(), 60000);
        if (!scheitert) {
            QTRY_COMPARE_WITH_TIMEOUT(ablauf->zustand(), Videoablauf::Zustand::Spielt, 60000);
            QCOMPARE(fehlschlag.count(), 0);
            w.wiedergabeStoppen();
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(fehlschlag.count(), 1, 60000);
        QCOMPARE(fehlschlag.at(0).at(0).toString(), pfad);
        QVERIFY(!fehlschlag.at(0).at(1).toString().isEmpty());
        QCOMPARE(erstbild.count(), 0);
        QCOMPARE(ablauf->zustand(), Videoablauf::Zustand::Fehlgeschlagen);
        QTRY_COMPARE(seite(w), QStringLiteral("inhaltsLabel"));
        QCOMPARE(fehlschlag.count(), 1);
    }

    // A clip cut short that keeps its index announces its whole length but
    // ends early: the output says so when it ends; a whole clip ends without
    // a word.
    // Whether a video without a frame may play as its sound: only a file
    // read whole that has sound and no picture stream. A clip cut off before
    // its index (an .mp4 whose index comes last) has no streams the
    // framework can name and is never one, whatever its player says.
    void nurTon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<double>("anteil"); // of the file's bytes kept
        QTest::addColumn<bool>("nurTon");
        QTest::newRow("picture and sound") << QStringLiteral("ganz.mp4") << QStringLiteral("libx264")
                                           << QStringLiteral("aac") << 1.0 << false;
        QTest::newRow("sound only") << QStringLiteral("nurton.mp4") << QString() << QStringLiteral("aac") << 1.0
                                    << true;
        QTest::newRow("picture only") << QStringLiteral("stumm.mp4") << QStringLiteral("libx264") << QString() << 1.0
                                      << false;
        QTest::newRow("cut before its index, 60 %")
                << QStringLiteral("ohneindex60.mp4") << QStringLiteral("libx264") << QStringLiteral("aac") << 0.6
                << false;
        QTest::newRow("cut before its index, 10 %")
                << QStringLiteral("ohneindex10.mp4") << QStringLiteral("libx264") << QStringLiteral("aac") << 0.1
                << false;
        QTest::newRow("sound only, cut") << QStringLiteral("nurtonkurz.mp4") << QString() << QStringLiteral("aac")
                                         << 0.5 << false;
        QTest::newRow("empty file") << QStringLiteral("leer.mp4") << QStringLiteral("libx264")
                                    << QStringLiteral("aac") << 0.0 << false;
    }

    void nurTon()
    {
        QFETCH(QString, name);
        QFETCH(QString, bild);
        QFETCH(QString, ton);
        QFETCH(double, anteil);
        QFETCH(bool, nurTon);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        const QString pfad = clip(name, bild, ton, 4);
        QVERIFY(!pfad.isEmpty());
        if (anteil < 1.0)
            QVERIFY(Testclips::kuerzen(pfad, anteil));
        const Dekodierbefund befund = Dekodierbarkeit::pruefen(pfad);
        QCOMPARE(befund.nurTon(), nurTon);
    }

    // A check no longer needed ends: asked to stop before it began it opens
    // nothing; the watch that started one drops its answer once cancelled.
    void pruefungAbgebrochen()
    {
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        const QString pfad = clip(QStringLiteral("ganz.mp4"), QStringLiteral("libx264"), QStringLiteral("aac"), 4);
        QVERIFY(!pfad.isEmpty());
        const Dekodierbarkeit::Abbruch abbruch = Dekodierbarkeit::neuerAbbruch();
        abbruch->store(true);
        const Dekodierbefund befund = Dekodierbarkeit::pruefen(pfad, 600000, abbruch);
        QCOMPARE(befund.urteil, Dekodierbefund::Urteil::Unbestimmt);
        QVERIFY(!befund.hatBild && !befund.hatTon);

        Dekodierwache wache;
        QSignalSpy antwort(&wache, &Dekodierwache::befundDa);
        wache.pruefen(pfad);
        QVERIFY(wache.laeuft());
        wache.abbrechen();
        QVERIFY(!wache.laeuft());
        // A second check runs to its answer; the first one's never comes.
        wache.pruefen(pfad);
        QVERIFY(antwort.wait(60000) || !antwort.isEmpty());
        QCOMPARE(antwort.count(), 1);
        QCOMPARE(wache.befund()->urteil, Dekodierbefund::Urteil::Dekodierbar);
    }

    // The first frame of a video on the output waits for its check: the check
    // goes ahead of the work already queued on the program's threads. Every
    // thread is held, work that never ends once begun is queued, and one
    // thread is let go: the check it takes up answers.
    void pruefungVorDerWarteschlange()
    {
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        const QString pfad = clip(QStringLiteral("vorrang.mp4"), QStringLiteral("libx264"), QStringLiteral("aac"), 2);
        QVERIFY(!pfad.isEmpty());
        QThreadPool* pool = Programmfaeden::pool();
        QVERIFY(pool->waitForDone(60000));
        const int faeden = pool->maxThreadCount();
        QSemaphore begonnen;
        QSemaphore frei;
        QSemaphore wartendeFrei;
        for (int i = 0; i < faeden; ++i)
            pool->start([&] {
                begonnen.release();
                frei.acquire();
            });
        QVERIFY(begonnen.tryAcquire(faeden, 60000));
        for (int i = 0; i < faeden; ++i)
            pool->start([&] { wartendeFrei.acquire(); });

        Dekodierwache wache;
        QSignalSpy antwort(&wache, &Dekodierwache::befundDa);
        wache.pruefen(pfad);
        frei.release(1);
        const bool beantwortet = antwort.wait(60000) || !antwort.isEmpty();
        frei.release(faeden - 1);
        wartendeFrei.release(faeden);
        QVERIFY(pool->waitForDone(60000));
        QVERIFY(beantwortet);
        QCOMPARE(wache.befund()->urteil, Dekodierbefund::Urteil::Dekodierbar);
    }

    // A clip cut off before its index goes live in an automatic playlist:
    // whatever the framework makes of it (an error, a load without a
    // picture, no answer at all), it fails at its deadline at the latest
    // and ends, so that the playlist moves on and the operator reads why;
    // none of it shows as a picture. The deadline is run out by hand.
    void abgeschnittenOhneIndex_data()
    {
        QTest::addColumn<double>("anteil");
        QTest::newRow("60 %") << 0.6;
        QTest::newRow("30 %") << 0.3;
        QTest::newRow("90 %") << 0.9;
    }

    void abgeschnittenOhneIndex()
    {
        QFETCH(double, anteil);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        const QString pfad = ordner.filePath(QStringLiteral("ohneindex-%1.mp4").arg(QTest::currentDataTag()));
        QVERIFY(Testclips::schreiben(pfad, QStringLiteral("libx264"), QStringLiteral("aac"), 6));
        QVERIFY(Testclips::kuerzen(pfad, anteil));
        Videoablauf::standardFristSetzen(600000);

        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QVERIFY(ablauf);
        QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        w.medienobjektAnzeigen(medium(Medientyp::Video, pfad), 0, Wiedergabeherkunft::Playlist);
        auto* wache = w.findChild<Dekodierwache*>();
        QVERIFY(wache);
        // Each try: the framework and the decoding check have their say,
        // then the deadline runs out if nothing else ended the try.
        for (int versuch = 0; versuch < 3 && fehlschlag.isEmpty(); ++versuch) {
            QTRY_VERIFY_WITH_TIMEOUT(!fehlschlag.isEmpty() || !wache->laeuft(), 60000);
            QTest::qWait(300);
            if (!fehlschlag.isEmpty() || !ablauf->wartet())
                break;
            auto* frist = ablauf->findChild<QTimer*>(QStringLiteral("erstbildFrist"));
            QVERIFY(frist && frist->isActive());
            frist->stop();
            QMetaObject::invokeMethod(frist, "timeout", Qt::DirectConnection);
        }
        QTRY_COMPARE_WITH_TIMEOUT(fehlschlag.count(), 1, 60000);
        QCOMPARE(fehlschlag.at(0).at(0).toString(), pfad);
        const QString grund = fehlschlag.at(0).at(1).toString();
        QVERIFY2(!grund.isEmpty(), "ohne Grund");
        // The program's own words, not the framework's.
        QVERIFY2(!grund.contains(QLatin1String("stream")) && !grund.contains(QLatin1String("file")),
                 qPrintable(grund));
        QCOMPARE(ende.count(), 1);
        QCOMPARE(erstbild.count(), 0);
    }

    void vorzeitigBeendetGesagt_data()
    {
        QTest::addColumn<double>("anteil"); // of the file's bytes kept
        QTest::addColumn<bool>("gesagt");
        QTest::newRow("whole") << 1.0 << false;
        QTest::newRow("cut to half") << 0.5 << true;
    }

    void vorzeitigBeendetGesagt()
    {
        QFETCH(double, anteil);
        QFETCH(bool, gesagt);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        const QString pfad = ordner.filePath(QStringLiteral("kurz-%1.mp4").arg(QTest::currentDataTag()));
        QVERIFY(Testclips::schreiben(pfad, QStringLiteral("libx264"), QStringLiteral("aac"), 8,
                                     {QStringLiteral("-movflags"), QStringLiteral("+faststart")}));
        QVERIFY(Testclips::kuerzen(pfad, anteil));

        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QSignalSpy zuKurz(&w, &DisplayWindow::wiedergabeZuKurz);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        w.medienobjektAnzeigen(medium(Medientyp::Video, pfad), 0, Wiedergabeherkunft::Playlist);
        QVERIFY(ende.wait(120000) || !ende.isEmpty());
        QCOMPARE(fehlschlag.count(), 0);
        QCOMPARE(zuKurz.count(), gesagt ? 1 : 0);
        if (gesagt) {
            QCOMPARE(zuKurz.at(0).at(0).toString(), pfad);
            const QString meldung = zuKurz.at(0).at(1).toString();
            QVERIFY2(meldung.startsWith(QStringLiteral("„kurz-cut to half.mp4“ endete nach ")), qPrintable(meldung));
            QVERIFY2(meldung.endsWith(QStringLiteral(" s, vor seiner angekündigten Länge von 8 s: die Datei ist wohl "
                                                     "unvollständig.")),
                     qPrintable(meldung));
        }
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstDekodierbarkeit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dekodierbarkeit.moc"
