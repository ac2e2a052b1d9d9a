/*
 * Drives a display window through the ways an operator breaks into what is shown: a soft fade-out,
 * the black screen, emergency content and the lower third. The tests call the window's public
 * methods, then read the result from its named child widgets, their pixmaps, timers and signals.
 * Pictures and, where ffmpeg is present, a red clip are written once into a temporary directory
 * and shared by the tests, while each test builds its own window. Expected pixels and rectangles
 * mostly rest on a window of 1920 x 1080. Time is either a test clock moved by hand, timer ticks
 * fired by the test, or a real wait with a limit.
 */
#include "output/bauchbindeoverlay.h"
#include "output/deckbildlader.h"
#include "output/displaywindow.h"

#include "anzeigetestmittel.h"
#include "support/leserhalt.h"
#include "support/testuhr.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoWidget>

#include <memory>
#include <optional>

using namespace Anzeigetest;

namespace {

// Reaches into the window by object name, so a renamed child widget or timer makes these lookups
// return null. It adds no state and overrides nothing: what the tests see is the behaviour of
// DisplayWindow itself.
class PruefAnzeige : public DisplayWindow
{
public:
    // The object name of the page on top of the stack, which is how the tests tell picture,
    // verses, video and black screen apart. It goes through the lookup result unchecked, so the
    // stack must be named "seiten".
    QString seite() const { return findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName(); }
    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }
    QTimer* timer(const QString& name) const { return findChild<QTimer*>(name); }
    BauchbindeOverlay* band() const { return findChild<BauchbindeOverlay*>(); }
    QWidget* abdunkler() const { return findChild<QWidget*>(QStringLiteral("ausblendFlaeche")); }
    // Reads from the pixmap the label holds, not from the screen, so the coordinates count from
    // the pixmap's top left corner, also where the pixmap is smaller than the window.
    QColor pixel(const QString& labelName, int x, int y) const
    {
        return label(labelName)->pixmap().toImage().pixelColor(x, y);
    }
};

// The title is the same for all media here; type and path are what the tests vary.
MediaObject medium(Medientyp typ, const QString& pfad)
{
    MediaObject o;
    o.medientyp = typ;
    o.dateipfad = pfad;
    o.titel = QStringLiteral("Titel");
    return o;
}

// One tick of the fade timer, run by the test instead of the clock.
void takt(QTimer* t)
{
    // A failing check in this helper records the failure but leaves only the helper; the calling
    // test goes on with its next line.
    QVERIFY(t);
    // The signal is private to QTimer and cannot be emitted from outside, so it is invoked by
    // name. This works on a stopped timer too, which lets a test stop the clock and count the
    // steps itself.
    QVERIFY(QMetaObject::invokeMethod(t, "timeout"));
}

// Compared as a whole string with the darkening widget's style sheet, so spacing and punctuation
// have to match what the window writes. Alpha 0 is clear, 255 would be opaque black.
QString abdunkelung(int alpha)
{
    return QStringLiteral("background-color: rgba(0, 0, 0, %1);").arg(alpha);
}

// Given to viertelbildSchreiben in this order they fill the quadrants top left, top right, bottom
// left and bottom right. Four distinct corners show cropping, scaling and a swapped picture from a
// few sampled pixels.
const QColor rot(255, 0, 0), gruen(0, 200, 0), blau(0, 0, 255), gelb(255, 255, 0);

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// feeds the rows to the test of the same name. The tests share files but no window, so none
// depends on what another left on the screen.
class TstEingriffe : public QObject
{
    Q_OBJECT

private:
    // Holds the files of the whole run and removes them when the test object is destroyed, after
    // the last test.
    QTemporaryDir ordner;
    // Paths set by initTestCase. An empty video path means that no clip could be made, and the
    // tests that need one skip themselves on it.
    QString bild, quadrat, notfallBild, video;

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Puts the window on the screen and waits until it has its full size. The numbers in the tests
    // follow from 1920 x 1080, so content shown before the resize has arrived would be laid out
    // for another size.
    void liveSchalten(PruefAnzeige& w)
    {
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
    }

private slots:
    // Qt Test calls this once before the first test; if a check fails here, the tests themselves
    // are not run.
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        bild = pfad(QStringLiteral("bild.png"));
        QVERIFY(viertelbildSchreiben(bild, QSize(400, 300), {rot, gruen, blau, gelb}));
        quadrat = pfad(QStringLiteral("quadrat.png"));
        // Square on purpose: filling a 16:9 window with it has to cut something off, which a
        // picture of the window's own shape would not show.
        QVERIFY(viertelbildSchreiben(quadrat, QSize(1000, 1000), {rot, gruen, blau, gelb}));
        notfallBild = pfad(QStringLiteral("notfall.png"));
        // One colour throughout, yellow, so that a single pixel in the middle of the window tells
        // the emergency picture from the content below it.
        QVERIFY(viertelbildSchreiben(notfallBild, QSize(160, 90), {gelb, gelb, gelb, gelb}));
        if (ffmpegVorhanden()) {
            const QString v = pfad(QStringLiteral("rot.mp4"));
            QVERIFY(farbclip(v, QStringLiteral("red"), 6));
            // Set only once the clip has been written, so a path that is not empty stands for a
            // clip that exists.
            video = v;
        }
    }

    // --- Soft fade-out ------------------------------------------------------

    void ausblendenInSchritten()
    {
        // 2500 ms at 40 ms a tick make 62 steps (62.5 cut down). The test fires exactly that many
        // ticks and looks at the state after the first, the last but one and the last.
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), -1, Wiedergabeherkunft::Bibliothek);
        QSignalSpy fertig(&w, &DisplayWindow::sanftAusgeblendet);
        w.sanftAusblenden(2500);
        QTimer* t = w.timer(QStringLiteral("ausblendTimer"));
        QVERIFY(t && t->isActive());
        QCOMPARE(t->interval(), 40);
        // From here on only the ticks fired by the test count. With the real timer still running,
        // a slow machine would add steps and shift each expected value.
        t->stop();
        QVERIFY(w.abdunkler()->isVisible());
        QCOMPARE(w.abdunkler()->styleSheet(), abdunkelung(0));

        takt(t);
        // One step of 62: 255 / 62 = 4.1 gives alpha 4, and the volume falls from 100 to 98.4,
        // read as 98.
        QCOMPARE(w.abdunkler()->styleSheet(), abdunkelung(4));
        QCOMPARE(w.lautstaerke(), 98);
        // A second request changes nothing while the first runs.
        w.sanftAusblenden(80);
        // Besides the single timer, the tick count shows that the running fade was kept: 80 ms
        // would be two steps, and a fade restarted with them would end early in the loop below.
        QCOMPARE(w.findChildren<QTimer*>(QStringLiteral("ausblendTimer")).size(), 1);
        // Ticks 2 to 61. With the first one above that makes 61, one short of the end, so the
        // content must still be up and the signal not yet sent.
        for (int i = 2; i < 62; ++i)
            takt(t);
        QCOMPARE(fertig.count(), 0);
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(!w.zeigtStandardzustand());

        // Tick 62 ends the fade. The content is gone, and darkening and volume are back at their
        // starting values, so the next content does not come up dark or silent.
        takt(t);
        QCOMPARE(fertig.count(), 1);
        QVERIFY(w.zeigtStandardzustand());
        QVERIFY(!w.abdunkler()->isVisible());
        QCOMPARE(w.abdunkler()->styleSheet(), abdunkelung(0));
        QCOMPARE(w.lautstaerke(), 100);
        QVERIFY(!w.sanftAusblendenLaeuft());
    }

    // Durations shorter than two ticks. 79 / 40 gives one step, while 0 and -5 would give none and
    // still have to run one; without that lower bound there would be no step on which to end.
    void kurzeZeitenLaufenEinenSchritt_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("0") << 0;
        QTest::newRow("79") << 79;
        QTest::newRow("-5") << -5;
    }

    void kurzeZeitenLaufenEinenSchritt()
    {
        QFETCH(int, ms);
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy fertig(&w, &DisplayWindow::sanftAusgeblendet);
        w.sanftAusblenden(ms);
        QTimer* t = w.timer(QStringLiteral("ausblendTimer"));
        QVERIFY(t && t->isActive());
        // The interval stays at 40 ms however short the requested time is; only the number of
        // steps shrinks.
        QCOMPARE(t->interval(), 40);
        // The real timer: one tick ends it.
        QVERIFY(fertig.wait(5000));
        QCOMPARE(fertig.count(), 1);
        QCOMPARE(w.abdunkler()->styleSheet(), abdunkelung(0));
        // More than two intervals of 40 ms, so a timer still running after the end would have sent
        // the signal a second time.
        QTest::qWait(100);
        QCOMPARE(fertig.count(), 1);
        // The fade is over: a new one may start.
        w.sanftAusblenden(0);
        // Waits for a further signal, which comes only if the finished fade no longer blocks a new
        // request.
        QVERIFY(fertig.wait(5000));
    }

    // The video surface is a native window that no widget darkens: while the
    // fade runs, the frames go on under the darkening page instead.
    void ausblendenDunkeltAuchDasVideo()
    {
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testclips");
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), -1, Wiedergabeherkunft::Playlist);
        // The video page comes up only after the first frame, so reaching it means there is a
        // picture to darken.
        QTRY_COMPARE_WITH_TIMEOUT(w.seite(), QStringLiteral("videoSeite"), 10000);
        QSignalSpy fertig(&w, &DisplayWindow::sanftAusgeblendet);
        w.sanftAusblenden(2500);
        QTimer* t = w.timer(QStringLiteral("ausblendTimer"));
        // Holds the fade at its start, so that it cannot end and clear the frame while the test is
        // still waiting for one.
        t->stop();
        const auto flaechen = w.findChild<QWidget*>(QStringLiteral("videoSeite"))->findChildren<QVideoWidget*>();
        for (const QVideoWidget* f : flaechen)
            QVERIFY(!f->isVisible());
        QLabel* unterlage = w.label(QStringLiteral("videoUnterlage"));
        // The frame comes from the running video and not from the call that starts the fade, hence
        // the wait.
        QTRY_VERIFY(!unterlage->pixmap().isNull());
        // 320 x 240 fitted into 1920 x 1080.
        QCOMPARE(unterlage->pixmap().size(), QSize(1440, 1080));
        // The middle of the 1440 x 1080 frame. The wide tolerance allows for the colour shift of
        // encoding and decoding.
        QVERIFY(farbeNahe(unterlage->pixmap().toImage().pixelColor(720, 540), rot, 40));
        // The video plays on under the darkening.
        QVERIFY(w.wiedergabeAktiv());

        // No tick has been fired by hand yet, so all 62 steps of the 2500 ms are run here.
        for (int i = 0; i < 62; ++i)
            takt(t);
        QCOMPARE(fertig.count(), 1);
        QVERIFY(w.zeigtStandardzustand());
        // The last frame must go with the video, or it would lie under whatever uses the video
        // page next.
        QVERIFY(unterlage->pixmap().isNull());
        QVERIFY(!w.wiedergabeAktiv());
    }

    // --- Black screen ---------------------------------------------------------

    void blackScreenBildWirdBeschnitten()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.blackScreenBildSetzen(quadrat);
        w.blackScreenUmschalten();
        QVERIFY(w.blackScreenAktiv());
        QCOMPARE(w.seite(), QStringLiteral("blackScreenLabel"));
        const QString l = QStringLiteral("blackScreenLabel");
        // The full window size and not 1080 x 1080: the square is enlarged until it covers the
        // window, and the overhang is cut away.
        QCOMPARE(w.label(l)->pixmap().size(), QSize(1920, 1080));
        // Scaled to 1920 x 1920, its middle shown from 420 down: the line
        // between the quadrants lies at 960 - 420 = 540.
        QVERIFY(farbeNahe(w.pixel(l, 10, 10), rot));
        // Rows 530 and 550 lie 10 px above and below the colour border at 540. A picture cropped
        // from the top instead of the middle would have its border at 960 and show red and green
        // in both rows.
        QVERIFY(farbeNahe(w.pixel(l, 1900, 530), gruen));
        QVERIFY(farbeNahe(w.pixel(l, 10, 550), blau));
        QVERIFY(farbeNahe(w.pixel(l, 1900, 1070), gelb));

        w.blackScreenUmschalten();
        QVERIFY(!w.blackScreenAktiv());
        // A missing picture gives plain black.
        w.blackScreenBildSetzen(pfad(QStringLiteral("fehlt.png")));
        w.blackScreenUmschalten();
        // A null pixmap leaves the label without a picture, and the square shown before must not
        // remain on it.
        QVERIFY(w.label(l)->pixmap().isNull());
    }

    // A camera-sized picture is read at the window's size, by a worker; a
    // file replaced under the same name shows its new content, however often
    // the same picture was set before. The same picture again is at hand.
    void blackScreenGrossesBildUndErsetzteDatei()
    {
        PruefAnzeige w;
        liveSchalten(w);
        const QString gross = pfad(QStringLiteral("kamera.jpg"));
        // A square again, so the crop is the same as for the small picture and the same corner
        // pixels can be checked.
        QVERIFY(viertelbildSchreiben(gross, QSize(4000, 4000), {rot, gruen, blau, gelb}, "JPEG", 95));
        const QString l = QStringLiteral("blackScreenLabel");
        // The first round has to wait for the worker. The second sets the same unchanged file and
        // must have the picture at once, without another reader being started.
        for (int mal = 0; mal < 2; ++mal) {
            // Taken before the picture is set, so a reader started by that call would show as a
            // higher count.
            const int gelesen = DeckbildLader::gestarteteLeser();
            w.blackScreenBildSetzen(gross);
            w.blackScreenUmschalten();
            if (mal == 0)
                QTRY_COMPARE_WITH_TIMEOUT(w.label(l)->pixmap().size(), QSize(1920, 1080), 30000);
            else
                QCOMPARE(DeckbildLader::gestarteteLeser(), gelesen);
            QCOMPARE(w.label(l)->pixmap().size(), QSize(1920, 1080));
            QVERIFY(farbeNahe(w.pixel(l, 10, 10), rot));
            QVERIFY(farbeNahe(w.pixel(l, 1900, 1070), gelb));
            w.blackScreenUmschalten();
        }
        // Same path, other size, and the corners swapped crosswise. Top left turns from red to
        // yellow, so a picture kept from the earlier reads cannot pass for the new one; the pixmap
        // size alone would be the same for both.
        QVERIFY(viertelbildSchreiben(gross, QSize(3000, 3000), {gelb, blau, gruen, rot}, "JPEG", 95));
        w.blackScreenBildSetzen(gross);
        w.blackScreenUmschalten();
        QTRY_COMPARE_WITH_TIMEOUT(w.label(l)->pixmap().size(), QSize(1920, 1080), 30000);
        QVERIFY(farbeNahe(w.pixel(l, 10, 10), gelb));
        QVERIFY(farbeNahe(w.pixel(l, 1900, 1070), rot));
    }

    // While a large picture is read the black screen is plain black; a
    // picture set meanwhile wins over the one read before it, even when that
    // one arrives later.
    void blackScreenWartetAufDenLeser()
    {
        PruefAnzeige w;
        liveSchalten(w);
        const QString erstes = pfad(QStringLiteral("erstes.jpg"));
        const QString zweites = pfad(QStringLiteral("zweites.jpg"));
        QVERIFY(viertelbildSchreiben(erstes, QSize(3840, 2160), {rot, rot, rot, rot}, "JPEG", 90));
        QVERIFY(viertelbildSchreiben(zweites, QSize(3840, 2160), {blau, gruen, blau, gruen}, "JPEG", 90));
        // The loader belongs to the window and is found by name; its signal and its count of
        // running readers tell when the workers are through.
        auto* lader = w.findChild<DeckbildLader*>(QStringLiteral("blackScreenLader"));
        QVERIFY(lader);
        QSignalSpy bereit(lader, &DeckbildLader::bereit);
        const QString l = QStringLiteral("blackScreenLabel");

        // While this object lives, readers stop at a point where they can be counted, which makes
        // the overlap of two reads certain instead of a matter of timing. The optional lets the
        // test end the hold in the middle of the function.
        std::optional<LeserHalt> halt(std::in_place);
        w.blackScreenBildSetzen(erstes);
        // The black screen is switched on only when the reader is known to be held, so the picture
        // cannot have arrived before the check for plain black.
        QTRY_COMPARE_WITH_TIMEOUT(DeckbildLader::angehalteneLeser(), 1, 30000);
        w.blackScreenUmschalten();
        QCOMPARE(w.seite(), l);
        QVERIFY(w.label(l)->pixmap().isNull());
        w.blackScreenUmschalten();
        // The first read is under way; the second picture is asked for.
        w.blackScreenBildSetzen(zweites);
        // Two held readers: the second request neither waits for the first nor replaces its
        // thread, so both results will arrive, in either order.
        QTRY_COMPARE_WITH_TIMEOUT(DeckbildLader::angehalteneLeser(), 2, 30000);
        // The look applied again meanwhile starts no second read.
        const int gestartet = DeckbildLader::gestarteteLeser();
        w.blackScreenBildSetzen(zweites);
        // The picture asked for is already being read, so the count of started readers stays where
        // it was.
        QCOMPARE(DeckbildLader::gestarteteLeser(), gestartet);
        halt.reset();
        // With no reader left running no further result can come, so the signal count below is
        // final. One signal, with the second path, means the first picture was dropped although it
        // was read to its end.
        QTRY_COMPARE_WITH_TIMEOUT(lader->laufendeLeser(), 0, 30000);
        QCOMPARE(bereit.count(), 1);
        QCOMPARE(bereit.first().at(0).toString(), zweites);
        w.blackScreenUmschalten();
        QCOMPARE(w.label(l)->pixmap().size(), QSize(1920, 1080));
        QVERIFY(farbeNahe(w.pixel(l, 10, 10), blau));
    }

    // The window goes while its picture is read.
    void blackScreenFensterWegWaehrendGelesenWird()
    {
        // On the heap, because the window has to be destroyed before the function ends. The helper
        // gets the window and the hold by reference, so it can let go of both while the read is
        // still open.
        auto w = std::make_unique<PruefAnzeige>();
        liveSchalten(*w);
        const QString gross = pfad(QStringLiteral("weg.jpg"));
        QVERIFY(viertelbildSchreiben(gross, QSize(3840, 2160), {gelb, gelb, gelb, gelb}, "JPEG", 90));
        std::optional<LeserHalt> halt(std::in_place);
        w->blackScreenBildSetzen(gross);
        loeschenWaehrendGelesenWird(w, halt);
    }

    // The black screen stops the display time instead of letting it run on. Of 10 s, 4 s pass
    // before the black and 60 s during it; afterwards 6000 ms must be left.
    void blackScreenHaeltDieAnzeigedauer()
    {
        TestUhr uhr;
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 10, Wiedergabeherkunft::Playlist);
        QTimer* t = w.timer(QStringLiteral("standbildTimer"));
        uhr.vorstellen(4000);
        w.blackScreenUmschalten();
        // A timer still running under the black page would end the content unseen.
        QVERIFY(!t->isActive());
        uhr.vorstellen(60000);
        w.blackScreenUmschalten();
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 6000);
        // The minute under black counted for nothing: had it been added to the 4 s, the 10 s would
        // be over and the end reported.
        QCOMPARE(ende.count(), 0);
    }

    // Content shown during the black screen takes the black page's place but does not switch the
    // black screen off. Switching it off then leads back to the page that stood before it, here
    // the verses, and not to the picture shown meanwhile.
    void inhaltWaehrendBlackScreenErsetztDieSchwarzeSeite()
    {
        PruefAnzeige w;
        liveSchalten(w);
        VersAnzeige block;
        block.buchname = QStringLiteral("Johannes");
        block.verse = {VersEintrag{16, QStringLiteral("Denn also hat Gott die Welt geliebt"), 3}};
        w.versAnzeigen({block}, -1);
        QCOMPARE(w.seite(), QStringLiteral("versSeite"));
        w.blackScreenUmschalten();
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), -1, Wiedergabeherkunft::Playlist);
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(w.blackScreenAktiv());
        w.blackScreenUmschalten();
        QCOMPARE(w.seite(), QStringLiteral("versSeite"));
        QVERIFY(!w.blackScreenAktiv());
    }

    // Switching the black screen off starts a medium even if it had been paused before the black,
    // unlike the emergency content below, which gives a paused video back paused.
    void blackScreenSetztAuchEinAngehaltenesMediumFort_data()
    {
        QTest::addColumn<bool>("erstesBildAbwarten");
        QTest::newRow("Video steht") << true;
        // The first frame arrives under the black page and must not lift it.
        QTest::newRow("erstes Bild steht aus") << false;
    }

    void blackScreenSetztAuchEinAngehaltenesMediumFort()
    {
        QFETCH(bool, erstesBildAbwarten);
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testclips");
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), -1, Wiedergabeherkunft::Bibliothek);
        // Without this wait the black screen comes while the first frame is still due, which is
        // the second row's case.
        if (erstesBildAbwarten)
            QTRY_COMPARE_WITH_TIMEOUT(w.seite(), QStringLiteral("videoSeite"), 10000);
        w.wiedergabePausieren();
        QVERIFY(!w.wiedergabeAktiv());
        w.blackScreenUmschalten();
        QCOMPARE(w.seite(), QStringLiteral("blackScreenLabel"));
        // Longer than the first-frame watchdog.
        QTest::qWait(DisplayWindow::erstbildWartezeitMs + 300);
        QCOMPARE(w.seite(), QStringLiteral("blackScreenLabel"));
        w.blackScreenUmschalten();
        QCOMPARE(w.seite(), QStringLiteral("videoSeite"));
        QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabeAktiv(), 10000);
    }

    // A video that the black screen paused goes on, once it is switched off,
    // from the position the player reported when it was paused, not from
    // where a clock running through the black would have taken it.
    void blackScreenSetztDasVideoAnSeinerStelleFort()
    {
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testclips");
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), -1, Wiedergabeherkunft::Bibliothek);
        QTRY_COMPARE_WITH_TIMEOUT(w.seite(), QStringLiteral("videoSeite"), 10000);
        // At least a second into the clip, so that a restart from the beginning can be told from
        // going on at the held position.
        QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabePositionMs() >= 1000, 15000);

        w.blackScreenUmschalten();
        QCOMPARE(w.seite(), QStringLiteral("blackScreenLabel"));
        QVERIFY(!w.wiedergabeAktiv());
        QVERIFY(w.istPausiert());
        // Read after the pause, so it is the position the video has to go on from.
        const qint64 gehalten = w.wiedergabePositionMs();
        // The black lasts a while; the player's reports decide, not this wait.
        QTest::qWait(1500);
        QVERIFY(!w.wiedergabeAktiv());

        // Created right before the toggle, so its first entry is the first position reported after
        // the black screen.
        QSignalSpy fortschritt(&w, &DisplayWindow::wiedergabeFortschrittGeaendert);
        w.blackScreenUmschalten();
        QVERIFY(!w.blackScreenAktiv());
        QTRY_COMPARE_WITH_TIMEOUT(w.seite(), QStringLiteral("videoSeite"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabeAktiv(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!fortschritt.isEmpty(), 10000);
        const qint64 erste = fortschritt.first().at(0).toLongLong();
        // For a hold at 1040 ms the first report may lie from 940 to 2039 ms. A clock that ran
        // through the 1500 ms of black would give about 2540, and a restart about 0; both fall
        // outside.
        QVERIFY2(erste >= gehalten - 100 && erste < gehalten + 1000,
                 qPrintable(QStringLiteral("angehalten bei %1 ms, weiter bei %2 ms").arg(gehalten).arg(erste)));
        QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabePositionMs() > gehalten, 10000);
    }

    // --- Emergency content ------------------------------------------------------

    void notfallGibtDasStandbildZurueck()
    {
        // Emergency content covers a picture with a display time of 10 s. After 7 s the time is
        // held, the 30 s of emergency do not count, and 3000 ms remain when the picture returns.
        TestUhr uhr;
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), 10, Wiedergabeherkunft::Playlist);
        // Kept for an exact comparison: the picture has to come back pixel for pixel.
        const QImage vorher = w.label(QStringLiteral("inhaltsLabel"))->pixmap().toImage();
        uhr.vorstellen(7000);
        QSignalSpy wechsel(&w, &DisplayWindow::inhaltGewechselt);
        w.notfallUmschalten(medium(Medientyp::Standbild, notfallBild));
        QVERIFY(w.notfallAktiv());
        // One announcement, carrying the path of the emergency picture. The spy is created after
        // the first picture went up, so that change is not counted.
        QCOMPARE(wechsel.count(), 1);
        QCOMPARE(wechsel.first().first().toString(), notfallBild);
        QVERIFY(farbeNahe(w.pixel(QStringLiteral("inhaltsLabel"), 960, 540), gelb));
        QVERIFY(!w.timer(QStringLiteral("standbildTimer"))->isActive());

        uhr.vorstellen(30000);
        // The second call takes the emergency content off. Its argument is an empty medium, since
        // what comes back is what the window held.
        w.notfallUmschalten(MediaObject());
        QVERIFY(!w.notfallAktiv());
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QCOMPARE(w.label(QStringLiteral("inhaltsLabel"))->pixmap().toImage(), vorher);
        QTimer* t = w.timer(QStringLiteral("standbildTimer"));
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 3000);
    }

    // The video returns in the state it was left in: playing if it played, paused if it was
    // paused.
    void notfallSetztDasVideoAnSeinerStelleFort_data()
    {
        QTest::addColumn<bool>("angehalten");
        QTest::newRow("spielte") << false;
        // Paused by the operator before: it comes back paused, at its place.
        QTest::newRow("angehalten") << true;
    }

    void notfallSetztDasVideoAnSeinerStelleFort()
    {
        QFETCH(bool, angehalten);
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testclips");
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video), -1, Wiedergabeherkunft::Playlist);
        QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabePositionMs() >= 2000, 15000);
        if (angehalten)
            w.wiedergabePausieren();
        // Read before the emergency content takes the window over, since afterwards the position
        // no longer has to be that of the covered video.
        const qint64 gehalten = w.wiedergabePositionMs();
        w.notfallUmschalten(medium(Medientyp::Standbild, notfallBild));
        QTRY_COMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(!w.wiedergabeAktiv());

        w.notfallUmschalten(MediaObject());
        QTRY_COMPARE_WITH_TIMEOUT(w.seite(), QStringLiteral("videoSeite"), 10000);
        if (angehalten) {
            // The player may settle near the held position instead of exactly on it, hence the 300
            // ms and the wait.
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(w.wiedergabePositionMs() - gehalten) < 300, 10000);
            QVERIFY(!w.wiedergabeAktiv());
            QVERIFY(w.istPausiert());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabeAktiv(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabePositionMs() >= gehalten, 10000);
        }
        // Taking the video up again must not raise this count.
        QCOMPARE(w.schleifenAmMedium(), 1);
    }

    // The reverse case: the emergency content is the video, and the picture under it needs no
    // player to return. It therefore has to be back at once, with no waiting check.
    void notfallvideoUeberEinemStandbild()
    {
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testclips");
        PruefAnzeige w;
        liveSchalten(w);
        w.medienobjektAnzeigen(medium(Medientyp::Standbild, bild), -1, Wiedergabeherkunft::Bibliothek);
        const QImage vorher = w.label(QStringLiteral("inhaltsLabel"))->pixmap().toImage();
        w.notfallUmschalten(medium(Medientyp::Video, video));
        QTRY_COMPARE_WITH_TIMEOUT(w.seite(), QStringLiteral("videoSeite"), 10000);
        QVERIFY(w.wiedergabeAktiv());
        w.notfallUmschalten(MediaObject());
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
        QCOMPARE(w.label(QStringLiteral("inhaltsLabel"))->pixmap().toImage(), vorher);
        QVERIFY(!w.wiedergabeAktiv());
        // Gives a late frame of the ended video time to arrive; it must not bring the video page
        // back over the picture.
        QTest::qWait(300);
        QCOMPARE(w.seite(), QStringLiteral("inhaltsLabel"));
    }

    // Both interventions are on at once and are dropped with one call. The toggle afterwards shows
    // that the state itself was reset: were it still on, that toggle would switch it off.
    void vergessenLaesstBeidesAus()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.blackScreenUmschalten();
        w.notfallUmschalten(medium(Medientyp::Standbild, notfallBild));
        QVERIFY(w.blackScreenAktiv() && w.notfallAktiv());
        w.eingriffeVergessen();
        QVERIFY(!w.blackScreenAktiv());
        QVERIFY(!w.notfallAktiv());
        // The next toggle switches on again.
        w.blackScreenUmschalten();
        QVERIFY(w.blackScreenAktiv());
        QCOMPARE(w.seite(), QStringLiteral("blackScreenLabel"));
    }

    // --- Lower third ------------------------------------------------------------

    void bandGeometrie_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QRect>("erwartet");
        QTest::newRow("Vorgaben") << 72 << 90 << 20 << QRect(96, 777, 1728, 216);
        // 95 % would start at 1026 and reach down to 1242, so the band is moved up to 1080 - 216 =
        // 864 and keeps its height.
        QTest::newRow("unten an der Kante") << 95 << 90 << 20 << QRect(96, 864, 1728, 216);
        // 5 % is raised to 10 %, 192 px. The left edge stays at 96, so a narrower band is not
        // centred.
        QTest::newRow("mindestens 10 % breit") << 72 << 5 << 20 << QRect(96, 777, 192, 216);
        // 200 % is cut to the window's height, which leaves 0 as the only possible top edge.
        QTest::newRow("höchstens ganz hoch") << 72 << 90 << 200 << QRect(96, 0, 1728, 1080);
    }

    void bandGeometrie()
    {
        QFETCH(int, y);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(QRect, erwartet);
        PruefAnzeige w;
        liveSchalten(w);
        BauchbindeDarstellung d;
        d.yProzent = y;
        d.breiteProzent = breite;
        d.hoeheProzent = hoehe;
        w.bauchbindeAnzeigen(QStringLiteral("Johannes 3,16"), d);
        QVERIFY(w.zeigtBauchbinde());
        QCOMPARE(w.band()->geometry(), erwartet);
        QVERIFY(w.band()->isVisible());
    }

    void bandMasse()
    {
        // The measures follow the band's height: 216 / 12 = 18 for the corner, 216 / 8 = 27 and
        // 216 / 16 = 13.5, cut to 13, for the padding. At 50 px the padding would come to 6 and 3;
        // the expected 8 and 4 are lower bounds.
        QCOMPARE(BauchbindeOverlay::eckenradius(216), 18);
        QCOMPARE(BauchbindeOverlay::innenabstand(216), QSize(27, 13));
        QCOMPARE(BauchbindeOverlay::eckenradius(50), 4);
        QCOMPARE(BauchbindeOverlay::innenabstand(50), QSize(8, 4));
        // 191 is 75 % of 255, cut down.
        QCOMPARE(BauchbindeOverlay::bandfarbe(BauchbindeDarstellung()), QColor(0x10, 0x14, 0x18, 191));

        BauchbindeOverlay band(nullptr);
        // Fitted: the largest size that fits, at least 8.
        band.anzeigen(QStringLiteral("Text"), BauchbindeDarstellung());
        // The text area of the 216 px band: 1728 - 2 * 27 = 1674 wide and 216 - 2 * 13 = 190 high.
        const int passend = band.schriftgroesseBerechnen(QStringLiteral("Text"), QSize(1674, 190));
        QVERIFY(passend > 40);
        QVERIFY(passend <= 190);
        // Forty letters cannot fit into 5 x 5 px at any size. The answer is then the lower limit
        // of 8, so a caller must not take the result as proof that the text fits.
        QCOMPARE(band.schriftgroesseBerechnen(QString(40, QLatin1Char('x')), QSize(5, 5)), 8);
    }

    // A fixed size stays where one line of it fits the band; where none
    // fits, the band writes at the largest size that holds a line instead of
    // drawing the line below its edge and showing empty.
    void festeGroesseFuelltDasBand_data()
    {
        QTest::addColumn<QSize>("fenster");
        QTest::addColumn<int>("fest");
        QTest::addColumn<int>("bandhoehe");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("600 px in 216 px") << QSize(1920, 1080) << 600 << 216 << false;
        QTest::newRow("400 px in 216 px") << QSize(1920, 1080) << 400 << 216 << false;
        // The band takes 20 % of the window's height, so a window 250 px high gives the band of 50
        // px.
        QTest::newRow("120 px in 50 px") << QSize(1000, 250) << 120 << 50 << false;
        QTest::newRow("60 px in 216 px") << QSize(1920, 1080) << 60 << 216 << true;
        QTest::newRow("8 px in 50 px") << QSize(1000, 250) << 8 << 50 << true;
    }

    void festeGroesseFuelltDasBand()
    {
        QFETCH(QSize, fenster);
        QFETCH(int, fest);
        QFETCH(int, bandhoehe);
        QFETCH(bool, bleibt);
        PruefAnzeige w;
        w.setGeometry(QRect(QPoint(0, 0), fenster));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        BauchbindeDarstellung d;
        d.schriftgroesse = fest;
        w.bauchbindeAnzeigen(QStringLiteral("Gott ist die Liebe"), d);
        BauchbindeOverlay* band = w.band();
        QCOMPARE(band->height(), bandhoehe);
        const QRect text = BauchbindeOverlay::textRechteck(band->size());
        const int groesse = band->schriftgroesseBerechnen(QStringLiteral("Gott ist die Liebe"), text.size());
        // The size worked out from the window alone must equal the one the band itself uses, or a
        // setting would be reported at another size than it is drawn.
        QCOMPARE(BauchbindeOverlay::festeGroesseAufAusgabe(d, band->font(), fenster), groesse);
        if (bleibt) {
            QCOMPARE(groesse, fest);
        } else {
            // The largest size whose line fits the height.
            QVERIFY2(groesse < fest && groesse > text.height() / 2, qPrintable(QString::number(groesse)));
            QFont f = band->font();
            f.setPixelSize(groesse);
            QVERIFY(QFontMetrics(f).height() <= text.height());
            // Two pixels more must no longer fit, so the chosen size may lie at most one step
            // under the true limit.
            f.setPixelSize(groesse + 2);
            QVERIFY(QFontMetrics(f).height() > text.height());
        }

        // The text reaches the band's pixels: white over the dark band.
        const QImage bild = band->grab().toImage();
        int hell = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                hell += bild.pixelColor(x, y).lightness() > 160 ? 1 : 0;
        // The least number of bright pixels grows with the square of the font size: 180 at 60 px,
        // and 4 at 8 px, where 3.2 is the bound. A line drawn outside the band would leave next to
        // none.
        QVERIFY2(hell >= 0.05 * groesse * groesse, qPrintable(QString::number(hell)));
    }

    // Translations of Lukas 2,10-11 as the control window joins them (verses,
    // then their reference): each stands whole while the band holds them at
    // a size read from the back of the room, is shortened where it does
    // not, and none without its reference.
    void bandZeigtJedeUebersetzungGanz_data()
    {
        QTest::addColumn<QStringList>("uebersetzungen");
        QTest::addColumn<int>("wiederholt");  // each translation's verses this many times, as in a long selection
        QTest::addColumn<bool>("ganz");
        // Verses and reference are joined by a dash with two spaces on either side; the test cuts
        // the texts apart at that mark, so a new entry needs it too.
        const QStringList lukas{
                QStringLiteral("Da sagte der Engel zu ihnen: »Fürchtet euch nicht! Denn wisset wohl: ich verkündige "
                               "euch große Freude, die dem ganzen Volke widerfahren wird; denn euch ist heute ein "
                               "Retter geboren, welcher ist Christus, der Herr, in der Stadt Davids.  —  Lukas "
                               "2,10-11 (MENG)"),
                QStringLiteral("Und der Engel sprach zu ihnen: Fürchtet euch nicht! Denn siehe, ich verkündige euch "
                               "grosse Freude, die dem ganzen Volke widerfahren wird. Denn euch ist heute in der "
                               "Stadt Davids der Heiland geboren, welcher ist Christus, der Herr.  —  Lukas 2,10-11 "
                               "(ZÜR)"),
                QStringLiteral("И сказал им Ангел: не бойтесь; я возвещаю вам великую радость, которая будет всем "
                               "людям: ибо ныне родился вам в городе Давидовом Спаситель, Который есть Христос "
                               "Господь;  —  Lukas 2,10-11 (RUSS)")};
        QTest::newRow("eine Übersetzung") << lukas.mid(0, 1) << 1 << true;
        QTest::newRow("zwei Übersetzungen") << lukas.mid(0, 2) << 1 << true;
        // More than the band holds at the smallest size read from the back
        // of the room.
        QTest::newRow("drei Übersetzungen") << lukas << 1 << false;
        QTest::newRow("drei Übersetzungen, lange Auswahl") << lukas << 8 << false;
    }

    void bandZeigtJedeUebersetzungGanz()
    {
        QFETCH(QStringList, uebersetzungen);
        QFETCH(int, wiederholt);
        QFETCH(bool, ganz);
        const QString trenner = QStringLiteral("  \u2014  ");
        QStringList zeilen;
        for (const QString& u : uebersetzungen) {
            // The last dash is the one before the reference, so a dash within the verses does no
            // harm.
            const qsizetype stelle = u.lastIndexOf(trenner);
            QStringList verse;
            for (int i = 0; i < wiederholt; ++i)
                verse << u.left(stelle);
            // Only the verses are repeated; the reference stands once at the end, as it would
            // after a long selection.
            zeilen << verse.join(QLatin1Char(' ')) + u.mid(stelle);
        }
        PruefAnzeige w;
        liveSchalten(w);
        w.bauchbindeAnzeigen(zeilen.join(QLatin1Char('\n')), BauchbindeDarstellung());
        BauchbindeOverlay* band = w.band();
        QCOMPARE(band->size(), QSize(1728, 216));
        // The band without its padding, 1674 x 190. It must be the area the band itself uses, or
        // the sizes compared below would belong to different layouts.
        const QSize flaeche(1728 - 2 * 27, 216 - 2 * 13);
        const BauchbindeOverlay::Satz satz = band->satzBerechnen(flaeche);

        // Never below the size read from the back of the room, and laid out
        // at its size the text fits the band.
        const int lesbar = BauchbindeOverlay::lesbareGroesse(band->font(), w.height());
        QVERIFY(satz.pixelgroesse >= lesbar);
        // Fitting the finished text anew must allow at least the chosen size; a smaller result
        // would mean that the text runs over the band.
        QVERIFY(band->schriftgroesseBerechnen(satz.text, flaeche) >= satz.pixelgroesse);
        // Each translation on lines of its own, or all running on.
        const QStringList gezeigt = satz.text.split(QRegularExpression(QStringLiteral("\n|   ")));
        QCOMPARE(gezeigt.size(), zeilen.size());
        for (int i = 0; i < zeilen.size(); ++i) {
            // Includes the dash, so the check also shows that the reference is still set off from
            // the verses.
            const QString bezug = zeilen.at(i).mid(zeilen.at(i).lastIndexOf(trenner));
            QVERIFY2(gezeigt.at(i).endsWith(bezug), qPrintable(gezeigt.at(i)));
            if (ganz) {
                // The translation's last word stands before its reference.
                const QString verse = zeilen.at(i).left(zeilen.at(i).lastIndexOf(trenner));
                QCOMPARE(gezeigt.at(i), zeilen.at(i));
                QVERIFY(gezeigt.at(i).contains(verse.section(QLatin1Char(' '), -1) + trenner));
            } else {
                // The ellipsis stands directly before the dash: the verses are shortened at their
                // end, and the reference is left whole.
                QVERIFY2(gezeigt.at(i).contains(QChar(0x2026) + trenner), qPrintable(gezeigt.at(i)));
                QVERIFY(gezeigt.at(i).size() < zeilen.at(i).size());
            }
        }
    }

    // The screen export shows what the congregation sees: the band lies over
    // the picture where it stands.
    void exportZeigtDieBauchbinde()
    {
        PruefAnzeige w;
        liveSchalten(w);
        BauchbindeDarstellung d;
        d.hgFarbe = QStringLiteral("#FF0000");
        // Fully opaque, so the pixel in the band is exactly red, with nothing of the background
        // mixed in.
        d.hgDeckkraft = 100;
        const QImage ohne = w.abbildErzeugen(0, 0);
        w.bauchbindeAnzeigen(QStringLiteral("Johannes 3,16"), d);
        const QImage mit = w.abbildErzeugen(0, 0);
        QCOMPARE(mit.size(), QSize(1920, 1080));
        // Inside the band, clear of its text and its rounded corner.
        const QPoint imBand(96 + 1728 - 30, 777 + 20);
        QCOMPARE(mit.pixelColor(imBand), QColor(255, 0, 0));
        QVERIFY(ohne.pixelColor(imBand) != QColor(255, 0, 0));
        // A point well outside the band: the export with the band must leave the rest of the
        // picture as it was.
        QCOMPARE(mit.pixelColor(20, 20), ohne.pixelColor(20, 20));
        // Its text in its colour.
        int weiss = 0;
        // Pure red has a lightness of 127, so above 200 only pixels of the text are counted.
        for (int x = 96; x < 96 + 600; ++x)
            for (int y = 777; y < 777 + 216; ++y)
                weiss += mit.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        QVERIFY(weiss > 50);

        // Taken away, it is gone from the export too.
        w.bauchbindeAusblenden();
        QCOMPARE(w.abbildErzeugen(0, 0).pixelColor(imBand), ohne.pixelColor(imBand));
    }

    // The band exists as soon as the window is built, hidden and without content. It is a window
    // of its own that stays on top, lets clicks through and does not take the focus from the
    // operator's window.
    void bandFensterart()
    {
        PruefAnzeige w;
        BauchbindeOverlay* band = w.band();
        QVERIFY(band);
        const Qt::WindowFlags flags = band->windowFlags();
        // The whole type field is compared, since Qt::Tool shares bits with other window types and
        // testing for single bits could accept one of those.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        for (const Qt::WindowType f : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                                       Qt::WindowTransparentForInput, Qt::WindowDoesNotAcceptFocus})
            QVERIFY(flags.testFlag(f));
        for (const Qt::WidgetAttribute a : {Qt::WA_TranslucentBackground, Qt::WA_ShowWithoutActivating,
                                            Qt::WA_TransparentForMouseEvents, Qt::WA_NoSystemBackground})
            QVERIFY(band->testAttribute(a));
        QVERIFY(!band->autoFillBackground());
        QCOMPARE(band->styleSheet(), QStringLiteral("background: transparent;"));
        QVERIFY(!band->isVisible());
    }

    void bandMaltUndBleibtDurchsichtig()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.bauchbindeAnzeigen(QStringLiteral("Johannes 3,16"), BauchbindeDarstellung());
        const QImage gefuellt = w.band()->grab().toImage();
        // Inside the band, clear of the text: the band colour at 75 %.
        const QColor mitte = gefuellt.pixelColor(gefuellt.width() - 30, 6);
        QCOMPARE(mitte.alpha(), 191);
        // The rounded corner leaves its very corner clear.
        QCOMPARE(gefuellt.pixelColor(0, 0).alpha(), 0);

        // An empty text shows the window but paints nothing.
        w.bauchbindeAnzeigen(QString(), BauchbindeDarstellung());
        QVERIFY(w.band()->isVisible());
        // Visibility and having something to show are two things here: the window stays open for
        // an empty text, but no lower third is reported.
        QVERIFY(!w.zeigtBauchbinde());
        const QImage leer = w.band()->grab().toImage();
        QCOMPARE(leer.pixelColor(leer.width() / 2, leer.height() / 2).alpha(), 0);
    }

    void bandFolgtUndGehtMitDemFenster()
    {
        PruefAnzeige w;
        w.setGeometry(100, 50, 1000, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.bauchbindeAnzeigen(QStringLiteral("Text"), BauchbindeDarstellung());
        // The band is a top-level window, so its geometry is in screen coordinates. In the window
        // it starts at 5 % of 1000 = 50 and 72 % of 500 = 360, and measures 900 x 100.
        QCOMPARE(w.band()->geometry(), QRect(w.mapToGlobal(QPoint(50, 360)), QSize(900, 100)));
        w.resize(2000, 1000);
        // Size and position follow through events, so the band may lag behind the call; hence the
        // waiting checks here and after the move.
        QTRY_COMPARE(w.band()->geometry().size(), QSize(1800, 200));
        w.move(300, 80);
        QTRY_COMPARE(w.band()->geometry().topLeft(), w.mapToGlobal(QPoint(100, 720)));

        // Hiding the window takes the band along and drops its text. As a window of its own it
        // would otherwise stay on the screen, and showing the window again must not bring the old
        // text back.
        w.hide();
        QVERIFY(!w.band()->isVisible());
        QVERIFY(!w.zeigtBauchbinde());
        QVERIFY(w.band()->aktuellerText().isEmpty());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.band()->isVisible());
    }
};

// The screens have to be set up before QApplication is constructed, because Qt starts its platform
// plugin there. The directory is declared first and so is removed last, after the application has
// gone.
int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstEingriffe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eingriffe.moc"
