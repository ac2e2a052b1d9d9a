// A clip with sound that loops on the output for many passes, its frames
// held back by whoever reads them, and the stall watch of the output's
// video: a medium that plays while its position stands gets one fresh
// stream, and fails in words when that one stands as well.
#include "anzeigetestmittel.h"

#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/medienspieler.h"
#include "output/videoablauf.h"
#include "support/testclips.h"
#include "support/testuhr.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <deque>

using namespace Anzeigetest;

namespace {

QAtomicInt enden;
QtMessageHandler vorherigerHandler = nullptr;

void protokollMitschreiben(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (text.startsWith(QLatin1String("[LMV] Anzeigefenster: Medienende erreicht")))
        enden.fetchAndAddOrdered(1);
    if (vorherigerHandler)
        vorherigerHandler(typ, kontext, text);
}

MediaObject video(const QString& pfad)
{
    MediaObject o;
    o.medientyp = Medientyp::Video;
    o.dateipfad = pfad;
    o.titel = QStringLiteral("Schleife");
    return o;
}

// Reads the frames the player renders, on the stream's own thread, and
// keeps the newest `anzahl` of them: their buffers stay out of the
// decoder's pool as long as a slow reader keeps them.
class Zurueckhalter
{
public:
    Zurueckhalter(QVideoSink* senke, int anzahl)
        : grenze(anzahl)
    {
        verbindung = QObject::connect(
            senke, &QVideoSink::videoFrameChanged, senke,
            [this](const QVideoFrame& f) {
                if (!f.isValid())
                    return;
                bilder.fetch_add(1);
                QMutexLocker sperre(&schutz);
                gehalten.push_back(f);
                while (int(gehalten.size()) > grenze)
                    gehalten.pop_front();
            },
            Qt::DirectConnection);
    }
    ~Zurueckhalter()
    {
        QObject::disconnect(verbindung);
        QMutexLocker sperre(&schutz);
        gehalten.clear();
    }

    std::atomic<qint64> bilder{0};

private:
    const int grenze;
    QMutex schutz;
    std::deque<QVideoFrame> gehalten;
    QMetaObject::Connection verbindung;
};

} // namespace

class TstVideoschleife : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString mitTon;
    QString langMitTon;

    // On the projector, with the sound outputs there: the loop's fault
    // lies in the sound's way.
    void liveSchalten(DisplayWindow& w)
    {
        w.aufBildschirmAnzeigen(bildschirm(beamer));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.medienBereitstellen();
        QTRY_VERIFY_WITH_TIMEOUT(w.tonBereit(), 30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY(bildschirm(beamer));
        vorherigerHandler = qInstallMessageHandler(protokollMitschreiben);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")) || !Testclips::kodiererVorhanden(QStringLiteral("aac")))
            QSKIP("ffmpeg mit H.264 und AAC fehlt: keine Testclips");
        // One second of picture with AAC sound, as a phone or camera writes
        // it: the sound's end comes with the picture's.
        Testclips::Klipp k;
        k.ton = QStringLiteral("aac");
        k.sekunden = 1.0;
        mitTon = QDir(ordner.path()).filePath(QStringLiteral("schleife.mp4"));
        QVERIFY(Testclips::schreiben(mitTon, k));
        // Long enough that no end of a pass comes between the steps of a
        // stall.
        k.sekunden = 20.0;
        langMitTon = QDir(ordner.path()).filePath(QStringLiteral("lang.mp4"));
        QVERIFY(Testclips::schreiben(langMitTon, k));
    }

    void cleanup()
    {
        Videoablauf::stillstandSetzen(0, 0);
        Videoablauf::standardFristSetzen(0);
    }

    // Every origin that loops, with a reader that takes frames as they
    // come and one that holds several back: each pass brings new frames,
    // the clip never ends and never fails. A seek back after the end of a
    // stream with sound left its sound output waiting for good within a
    // few passes, and the picture stood on the last frame. The first
    // frame's deadline and the stall watch are out of the way: a heavily
    // loaded machine takes longer than they allow, and what they do then
    // has tests of its own.
    void vieleDurchlaeufe_data()
    {
        QTest::addColumn<int>("herkunft");
        QTest::addColumn<int>("gehalten");
        QTest::newRow("Bibliothek, Schalter an") << int(Wiedergabeherkunft::Bibliothek) << 0;
        QTest::newRow("Bibliothek, Bilder zurückgehalten") << int(Wiedergabeherkunft::Bibliothek) << 6;
        QTest::newRow("Durchsuchen, Bilder zurückgehalten") << int(Wiedergabeherkunft::Durchsuchen) << 6;
        QTest::newRow("Notfall, Bilder zurückgehalten") << int(Wiedergabeherkunft::Notfall) << 6;
    }

    void vieleDurchlaeufe()
    {
        QFETCH(int, herkunft);
        QFETCH(int, gehalten);
        TestUhr uhr;
        Videoablauf::standardFristSetzen(600000);
        DisplayWindow w;
        liveSchalten(w);
        w.wiederholenSetzen(true, Wiedergabeherkunft::Bibliothek);
        w.wiederholenSetzen(true, Wiedergabeherkunft::Durchsuchen);
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QVERIFY(ablauf);
        Zurueckhalter leser(ablauf->senke(), gehalten);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QSignalSpy gescheitert(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy wiederholt(&w, &DisplayWindow::wiedergabeWiederholt);
        enden = 0;
        w.medienobjektAnzeigen(video(mitTon), 0, static_cast<Wiedergabeherkunft>(herkunft));

        auto* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->audioOutput(), 30000);

        constexpr int durchlaeufe = 8;
        qint64 bilderVorher = 0;
        for (int i = 1; i <= durchlaeufe; ++i) {
            // A pass of one second; a loaded machine gets ample time, a
            // stalled loop never gets there.
            QTRY_VERIFY2_WITH_TIMEOUT(enden.loadAcquire() >= i,
                                      qPrintable(QStringLiteral("Durchlauf %1 kam nicht zu Ende (%2 Bilder)")
                                                     .arg(i)
                                                     .arg(leser.bilder.load())),
                                      30000);
            const qint64 bilder = leser.bilder.load();
            QVERIFY2(bilder > bilderVorher, qPrintable(QStringLiteral("Durchlauf %1 brachte kein Bild").arg(i)));
            bilderVorher = bilder;
        }
        QCOMPARE(ende.count(), 0);
        QCOMPARE(gescheitert.count(), 0);
        QCOMPARE(wiederholt.count(), 0);
        QVERIFY(w.wiedergabeAktiv());
        // Every pass in the stream of the first: the player's own repeat,
        // no stream given afresh.
        QVERIFY2(player->durchlaeufe() >= durchlaeufe, qPrintable(QString::number(player->durchlaeufe())));
        w.wiedergabeStoppen();
    }

    // A medium that plays while its position stands (here: the player held
    // behind the window's back) is given once more from where it stood, and
    // the operator learns of it; when the second stream stands as well, it
    // fails with the reason and a playlist moves on. Time runs on the test's
    // clock; the watch looks every few milliseconds.
    void stillstandWirdNeuGestartetDannGemeldet()
    {
        TestUhr uhr;
        Videoablauf::stillstandSetzen(5000, 20);
        DisplayWindow w;
        liveSchalten(w);
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QVERIFY(ablauf);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QSignalSpy gescheitert(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy wiederholt(&w, &DisplayWindow::wiedergabeWiederholt);
        w.wiederholenSetzen(true, Wiedergabeherkunft::Bibliothek);
        w.medienobjektAnzeigen(video(langMitTon), 0, Wiedergabeherkunft::Bibliothek);
        QTRY_COMPARE_WITH_TIMEOUT(ablauf->zustand(), Videoablauf::Zustand::Spielt, 30000);
        auto* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QVERIFY(player);

        // The clock moves on in steps until the watch speaks: a frame or a
        // position report of the held stream that comes late, as under a
        // heavy load, starts the wait afresh, and the steps go on past it.
        const auto stillstehenBis = [&](const QSignalSpy& meldung) {
            // Held once the stream rolls, with frames drawn since it was
            // told to play. A sink held in the moment it is let go from its
            // first frame, before its thread has run, renders on behind
            // the held pipeline (GStreamer's own race): that is not the
            // stall this test makes.
            QSignalSpy bilder(ablauf->senke(), &QVideoSink::videoFrameChanged);
            QTRY_VERIFY_WITH_TIMEOUT(bilder.count() >= 2, 30000);
            player->pause();
            QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), Medienspieler::PausedState, 10000);
            QTRY_VERIFY_WITH_TIMEOUT((uhr.vorstellen(250), meldung.count() == 1), 60000);
        };
        // A check that fails inside the lambda only leaves the lambda.
        stillstehenBis(wiederholt);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(wiederholt.at(0).at(1).toString(), QStringLiteral("Das Video stand still und lief nicht weiter."));
        QCOMPARE(gescheitert.count(), 0);
        // The second stream plays.
        QTRY_COMPARE_WITH_TIMEOUT(ablauf->zustand(), Videoablauf::Zustand::Spielt, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), Medienspieler::PlayingState, 10000);

        stillstehenBis(gescheitert);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(gescheitert.at(0).at(0).toString(), langMitTon);
        QCOMPARE(gescheitert.at(0).at(1).toString(), QStringLiteral("Das Video stand still und lief nicht weiter. "
                                                                    "Auch der zweite Versuch ist gescheitert."));
        QCOMPARE(wiederholt.count(), 1);
        QCOMPARE(ende.count(), 1);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstVideoschleife test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videoschleife.moc"
