/*
 * Checks picture transitions on two levels: the overlay alone, painted into an image at progress
 * values set by hand, and the output window, whose content changes start that overlay. Most
 * transitions get a duration of 3600000 ms, one hour, so that the animation barely moves while a
 * test looks at chosen frames. The window tests hold three pictures against one another: the
 * overlay's frames, the snapshots the window takes of its own state, and a fresh grab of the page
 * stack. The screens have to be arranged before the application object exists, which is why main
 * is written out by hand.
 */
#include "output/displaywindow.h"
#include "output/uebergangsoverlay.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Anzeigetest;

namespace {

// Pure colours let a pixel show which picture it came from and in what share: an even mix of red
// and blue is 128,0,128. Green is in neither picture, so a green pixel means that the overlay
// painted nothing there.
const QColor rot(255, 0, 0), blau(0, 0, 255), gruen(0, 255, 0);

QPixmap flaeche(const QSize& groesse, const QColor& farbe)
{
    QPixmap p(groesse);
    // A pixmap made from a size alone has undefined content until it is filled.
    p.fill(farbe);
    return p;
}

// One frame of the overlay over a green ground, so that what the overlay
// leaves transparent reads as green.
QImage bildBei(UebergangsOverlay& o, double p)
{
    // No event loop runs between setting the progress and painting, so the running animation
    // cannot move it in between.
    o.fortschrittSetzen(p);
    QImage bild(o.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(gruen);
    // The flags leave out DrawWindowBackground, which render would otherwise use by default; the
    // widget's background would cover the green ground.
    o.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

// Gives a colour as "128,0,128" for the message of a failed comparison.
QString farbtext(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The search goes by object name and gives null if nothing matches. The tests use the result
// straight away, so the name has to stay in step with the window.
UebergangsOverlay* overlayVon(DisplayWindow& w)
{
    return w.findChild<UebergangsOverlay*>(QStringLiteral("uebergangsOverlay"));
}

// Builds a still picture entry from a path; the video test takes the same entry and changes its
// type afterwards.
MediaObject standbild(const QString& pfad)
{
    MediaObject o;
    o.medientyp = Medientyp::Standbild;
    o.dateipfad = pfad;
    o.titel = QStringLiteral("Bild");
    return o;
}

// The window's own snapshot steps, as every content change runs them.
class PruefFenster : public DisplayWindow
{
public:
    using DisplayWindow::aktuellenZustandErfassen;
    using DisplayWindow::uebergangAusloesen;
};

// Brings pictures of different origin to one format without transparency, so that a comparison of
// pixel values sees colours and no difference in alpha.
QImage alsBild(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// What a grab of the page stack gives now, after every pending event: the
// picture the audience has once the window has settled.
QImage frischesAbbild(DisplayWindow& w)
{
    QCoreApplication::processEvents();
    // The stack is grabbed, not the window, so a transition running in the overlay does not show
    // in the picture.
    return alsBild(w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->grab());
}

// The number of pixels that differ at all.
qint64 abweichendePixel(const QImage& a, const QImage& b)
{
    // Different sizes give -1. A test for 0 and a test for "more than 0" both fail on it, while a
    // test for "not 0" takes it as a difference.
    if (a.size() != b.size())
        return -1;
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// Share of the pixels that are not black: the slide's text.
double textAnteil(const QImage& bild)
{
    // The mask in the loop drops the alpha byte: an opaque black pixel reads as 0xff000000 and
    // would otherwise count as text.
    qint64 n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xffffff) != 0 ? 1 : 0;
    return double(n) / (qint64(bild.width()) * bild.height());
}

// One text slide of a kind, told apart by its number.
void textfolieZeigen(DisplayWindow& w, const QString& art, int nummer)
{
    // A single arg() replaces both %1 markers, so the slide's number stands in the first and in
    // the last line.
    const QString text = QStringLiteral("Strophe %1\nGroß ist des Herrn Güte\nund seine Treue %1").arg(nummer);
    if (art == QLatin1String("lied")) {
        LiedAbschnittAnzeige a;
        a.text = text;
        // Odd slides carry a rights line and even ones do not, so going from slide 1 to slide 2
        // also has to empty a field, not just replace text.
        a.urheberrecht = nummer % 2 ? QStringLiteral("Rechte beim Verlag") : QString();
        w.liedAnzeigen(a, 0);
    } else if (art == QLatin1String("vermeldung")) {
        w.vermeldungAnzeigen(text, 0, QStringLiteral("Vermeldung"));
    } else {
        // Any other kind is shown as a Bible passage.
        VersAnzeige b;
        b.werkKuerzel = QStringLiteral("LUT");
        b.buchname = QStringLiteral("Psalm");
        b.kapitel = 23;
        b.zusammenhaengend = true;
        // Slide n holds the verses n and n + 1, so slides 1 and 2 share verse 2 and still differ
        // as a whole.
        for (int v = nummer; v < nummer + 2; ++v)
            b.verse.append({v, QStringLiteral("Der Herr ist mein Hirte, mir wird nichts mangeln (%1).").arg(v), 23});
        w.versAnzeigen({b}, 0);
    }
}

} // namespace

// Each test builds its own widgets or window. What the tests share are the picture files and the
// clip, written once before the first of them and then just read.
class TstUebergang : public QObject
{
    Q_OBJECT

private:
    // The directory is deleted together with this object, so the files last as long as the test
    // object does.
    QTemporaryDir ordner;
    // The clip's path stays empty when ffmpeg is not there; the video test skips itself on that.
    QString rotBild, blauBild, video;

    // Puts the window on the screen and waits until it really has 1920 x 1080, because the tests
    // read pixels at fixed places such as 960,540. A failed check in here returns from this
    // helper, not from the test that called it.
    void liveSchalten(DisplayWindow& w)
    {
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
    }

    // Names the page on show by its object name, which lets a test tell a video page from a
    // picture page without looking at pixels.
    QString seite(DisplayWindow& w)
    {
        return w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }

private slots:
    // QtTest runs this before the first test and runs none of them if it fails, so the tests need
    // not check the files again.
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        rotBild = QDir(ordner.path()).filePath(QStringLiteral("rot.png"));
        blauBild = QDir(ordner.path()).filePath(QStringLiteral("blau.png"));
        // Four equal quarters make a picture of one colour. 192 x 108 has the same proportions as
        // the 1920 x 1080 window.
        QVERIFY(viertelbildSchreiben(rotBild, QSize(192, 108), {rot, rot, rot, rot}));
        QVERIFY(viertelbildSchreiben(blauBild, QSize(192, 108), {blau, blau, blau, blau}));
        if (ffmpegVorhanden()) {
            const QString v = QDir(ordner.path()).filePath(QStringLiteral("clip.mp4"));
            QVERIFY(farbclip(v, QStringLiteral("yellow"), 2.0));
            // The path is stored after the clip has been written, so a path that is not empty
            // stands for a finished file.
            video = v;
        }
    }

    // Frames at chosen progress values: old picture red, new picture blue,
    // on a 1920 x 1080 overlay.
    void effekteBeiFortschritt_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("richtung");
        QTest::addColumn<double>("p");
        QTest::addColumn<QList<QPoint>>("stellen");
        QTest::addColumn<QList<QColor>>("farben");

        const QColor schwarz(0, 0, 0);
        // The four outermost pixels and the centre: a picture that is one pixel short at an edge
        // shows up here.
        const QList<QPoint> ecken{{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}, {960, 540}};
        QTest::newRow("dip_to_black halb") << "dip_to_black" << "links" << 0.5 << ecken
                                           << QList<QColor>(5, schwarz);
        QTest::newRow("fade halb") << "fade" << "links" << 0.5 << ecken << QList<QColor>(5, schwarz);
        // Fade passes through black at 0.5, as the row before shows. At 0.25 half of the old
        // picture is left: 255 * 0.5 is about 128 in red, and nothing of the blue is there yet.
        QTest::newRow("fade viertel") << "fade" << "links" << 0.25 << QList<QPoint>{{960, 540}}
                                      << QList<QColor>{QColor(128, 0, 0)};
        // Unlike fade, both pictures are there at once, each with half its strength.
        QTest::newRow("crossfade halb") << "crossfade" << "links" << 0.5 << QList<QPoint>{{960, 540}}
                                        << QList<QColor>{QColor(128, 0, 128)};
        // The edge lies at 1920 * 0.5 = 960, so 959 is the last old column and 960 the first new
        // one. The direction names the side from which the new picture spreads.
        QTest::newRow("wipe rechts halb") << "wipe" << "rechts" << 0.5
                                          << QList<QPoint>{{0, 540}, {959, 540}, {960, 540}, {1919, 540}}
                                          << QList<QColor>{rot, rot, blau, blau};
        QTest::newRow("wipe links halb") << "wipe" << "links" << 0.5
                                         << QList<QPoint>{{0, 540}, {959, 540}, {960, 540}, {1919, 540}}
                                         << QList<QColor>{blau, blau, rot, rot};
        QTest::newRow("wipe unten halb") << "wipe" << "unten" << 0.5
                                         << QList<QPoint>{{960, 539}, {960, 540}}
                                         << QList<QColor>{rot, blau};
        // At progress 0 not a single edge pixel may belong to the new picture yet, whatever the
        // direction.
        for (const char* r : {"links", "rechts", "oben", "unten"})
            QTest::newRow(qPrintable(QStringLiteral("wipe %1 anfang").arg(QLatin1String(r))))
                << "wipe" << r << 0.0 << ecken << QList<QColor>(5, rot);
        // An unknown direction does not uncover part of the picture: at 0.1 the new one already
        // fills the whole area.
        QTest::newRow("wipe unbekannte richtung") << "wipe" << "diagonal" << 0.1 << ecken
                                                  << QList<QColor>(5, blau);
        // A quarter of 1920 is 480, so the new picture has come in from the right as far as column
        // 1440. The direction names the way the pictures move, not the side the new one comes from
        // as with wipe.
        QTest::newRow("slide links viertel") << "slide" << "links" << 0.25
                                             << QList<QPoint>{{0, 540}, {1439, 540}, {1440, 540}, {1919, 540}}
                                             << QList<QColor>{rot, rot, blau, blau};
        QTest::newRow("slide oben halb") << "slide" << "oben" << 0.5
                                         << QList<QPoint>{{960, 539}, {960, 540}}
                                         << QList<QColor>{rot, blau};
        // Blurring darkens the edges, so the exact colours in the corners at 1.0 and 0.0 show that
        // no blur is left at either end.
        QTest::newRow("blur ende") << "blur" << "links" << 1.0 << ecken << QList<QColor>(5, blau);
        QTest::newRow("blur anfang") << "blur" << "links" << 0.0 << ecken << QList<QColor>(5, rot);
        // An unknown effect still counts as running but paints nothing, so the ground shows
        // through everywhere.
        QTest::newRow("unbekannter effekt") << "zoom" << "links" << 0.5 << ecken << QList<QColor>(5, gruen);
    }

    void effekteBeiFortschritt()
    {
        QFETCH(QString, typ);
        QFETCH(QString, richtung);
        QFETCH(double, p);
        QFETCH(QList<QPoint>, stellen);
        QFETCH(QList<QColor>, farben);

        QWidget traeger;
        traeger.resize(1920, 1080);
        UebergangsOverlay o(&traeger);
        o.setGeometry(traeger.rect());
        o.uebergangStarten(flaeche(o.size(), rot), flaeche(o.size(), blau), typ, richtung, 3600000);
        QVERIFY(o.istAktiv());
        // The parent is never shown, so isVisible() would be false in any case; isVisibleTo() asks
        // whether the overlay itself is hidden.
        QVERIFY(o.isVisibleTo(&traeger));
        const QImage bild = bildBei(o, p);
        for (int i = 0; i < stellen.size(); ++i) {
            // Half of 255 is 127.5, so the comparison allows a small distance instead of depending
            // on the rounding.
            const QColor ist = bild.pixelColor(stellen.at(i));
            QVERIFY2(farbeNahe(ist, farben.at(i), 2),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(stellen.at(i).x()).arg(stellen.at(i).y())
                                    .arg(farbtext(ist))));
        }
    }

    void blurDunkeltDieRaenderAb()
    {
        const QPixmap weiss = flaeche(QSize(400, 300), Qt::white);
        const QImage b = UebergangsOverlay::geblurrt(weiss, 18.0).toImage();
        QCOMPARE(b.size(), QSize(400, 300));
        // The centre is 150 pixels from the nearest edge and stays white, while the corner mixes
        // in what lies outside the picture and drops below 200.
        QVERIFY(farbeNahe(b.pixelColor(200, 150), Qt::white, 2));
        QVERIFY(b.pixelColor(0, 0).red() < 200);
        // A null picture gives a null picture back.
        QVERIFY(UebergangsOverlay::geblurrt(QPixmap(), 18.0).isNull());
    }

    void keinStartOhneBilderOderDauer_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("vonNull");
        QTest::addColumn<int>("dauer");
        // Each row spoils one condition and keeps the others good, so a row that fails points to
        // its cause.
        QTest::newRow("kein") << "kein" << false << 500;
        QTest::newRow("ohne altes bild") << "fade" << true << 500;
        QTest::newRow("dauer 0") << "fade" << false << 0;
    }

    void keinStartOhneBilderOderDauer()
    {
        QFETCH(QString, typ);
        QFETCH(bool, vonNull);
        QFETCH(int, dauer);
        QWidget traeger;
        traeger.resize(200, 100);
        UebergangsOverlay o(&traeger);
        o.setGeometry(traeger.rect());
        // A transition is put on screen first. Without it the overlay would be hidden anyway, and
        // the refused start below could not show that it also takes down the one still running.
        o.uebergangStarten(flaeche(o.size(), rot), flaeche(o.size(), blau), QStringLiteral("fade"),
                           QStringLiteral("links"), 3600000);
        QVERIFY(o.isVisibleTo(&traeger));
        o.uebergangStarten(vonNull ? QPixmap() : flaeche(o.size(), rot), flaeche(o.size(), blau), typ,
                           QStringLiteral("links"), dauer);
        QVERIFY(!o.isVisibleTo(&traeger));
    }

    void endeVerstecktUndGibtFrei()
    {
        QWidget traeger;
        traeger.resize(200, 100);
        UebergangsOverlay o(&traeger);
        o.uebergangStarten(flaeche(o.size(), rot), flaeche(o.size(), blau), QStringLiteral("blur"),
                           QStringLiteral("links"), 20);
        // The animation needs the event loop, which has not run since the start, so the pictures
        // are held here however short the duration.
        QVERIFY(o.haeltBilder());
        QTRY_VERIFY_WITH_TIMEOUT(!o.istAktiv(), 10000);
        QVERIFY(!o.isVisibleTo(&traeger));
        // At full size a picture takes 1920 * 1080 * 4 bytes, about 8 MB, so the overlay must not
        // keep its two after the end.
        QVERIFY(!o.haeltBilder());
        QCOMPARE(o.aktuellerFortschritt(), 1.0);
    }

    void fensterOhneEffektSchneidetHart()
    {
        DisplayWindow w;
        liveSchalten(w);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        // The second change has a real picture before it, so the hard cut cannot come from a lack
        // of something to blend from.
        w.medienobjektAnzeigen(standbild(blauBild), 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(!overlayVon(w)->isVisible());
        QVERIFY(!overlayVon(w)->haeltBilder());
        // The overlay fits the window even though no transition has run yet.
        QCOMPARE(overlayVon(w)->geometry(), w.rect());

        // A negative duration is kept as 0 and runs nothing either.
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), -200);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(!overlayVon(w)->isVisible());
    }

    void fensterBlendetZwischenBildern()
    {
        DisplayWindow w;
        liveSchalten(w);
        w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        UebergangsOverlay* o = overlayVon(w);
        // There is no wait here: the overlay has to be up when the call returns, or the new
        // picture would flash before the blend.
        QVERIFY(o->isVisible());
        QVERIFY(o->istAktiv());
        QCOMPARE(o->geometry(), w.rect());
        // From the black standard state to the red picture, which lies
        // underneath already.
        QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), Qt::black, 2));
        QVERIFY(farbeNahe(bildBei(*o, 1.0).pixelColor(960, 540), rot, 2));

        // A new start while one runs: its old picture is the page stack (the
        // red picture in full), not the blend on screen.
        w.medienobjektAnzeigen(standbild(blauBild), 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(o->istAktiv());
        QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), rot, 2));
        QVERIFY(farbeNahe(bildBei(*o, 1.0).pixelColor(960, 540), blau, 2));

        // The overlay follows the window's size.
        w.vollbildVerlassen();
        w.resize(800, 600);
        QTRY_COMPARE(o->geometry(), w.rect());
    }

    // Changes in quick succession, each while the previous transition
    // runs: every start blends from the picture before it to the new one,
    // and the pictures of the page stack come from a few kept ones instead
    // of new ones each time; a new window size gives pictures of that size.
    void schnelleWechselNutzenBehalteneBilder()
    {
        PruefFenster w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
        w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        UebergangsOverlay* o = overlayVon(w);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        QSet<qint64> bilder;
        for (int i = 0; i < 12; ++i) {
            // Even rounds go to blue and odd ones back to red. The twelfth round has i = 11, so
            // red is what stands at the end and what the check after the resize expects.
            const bool zuBlau = i % 2 == 0;
            w.medienobjektAnzeigen(standbild(zuBlau ? blauBild : rotBild), 0, Wiedergabeherkunft::Bibliothek);
            QVERIFY(o->istAktiv());
            QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), zuBlau ? rot : blau, 2));
            QVERIFY(farbeNahe(bildBei(*o, 1.0).pixelColor(960, 540), zuBlau ? blau : rot, 2));

            const QPixmap vorher = w.aktuellenZustandErfassen();
            QCOMPARE(vorher.size(), QSize(1920, 1080));
            QVERIFY(farbeNahe(vorher.toImage().pixelColor(960, 540), zuBlau ? blau : rot, 2));
            // Starts a transition by hand from the state just captured, so its first frame shows
            // the new picture and no longer the one before it.
            w.uebergangAusloesen(vorher);
            QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), zuBlau ? blau : rot, 2));
            // The data behind a picture, not the count of its changes.
            if (i >= 2)
                bilder.insert(vorher.cacheKey() >> 32);
        }
        // Ten rounds, i from 2 to 11, put a key into the set. A new picture each time would give
        // ten different keys, a few reused ones give at most four.
        QVERIFY2(bilder.size() <= 4, qPrintable(QString::number(bilder.size())));

        w.vollbildVerlassen();
        w.resize(800, 600);
        QTRY_COMPARE(w.size(), QSize(800, 600));
        const QPixmap klein = w.aktuellenZustandErfassen();
        // The size is compared with the device pixel ratio divided out, since the pixmap may hold
        // more pixels than the window has units.
        QCOMPARE(klein.deviceIndependentSize().toSize(), QSize(800, 600));
        QVERIFY(farbeNahe(klein.toImage().pixelColor(400, 300), rot, 2));
    }

    // A text slide's picture is drawn once, when its transition starts, and
    // is the old picture of the next change: the same pixels a grab of the
    // settled page gives, text included, and the same picture however long
    // the slide stands.
    void textfolieBehaeltIhrBild_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("vers") << "vers";
        QTest::newRow("lied") << "lied";
        QTest::newRow("vermeldung") << "vermeldung";
    }

    void textfolieBehaeltIhrBild()
    {
        QFETCH(QString, art);
        PruefFenster w;
        liveSchalten(w);
        w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        UebergangsOverlay* o = overlayVon(w);
        // This first slide comes out of the window's starting state; the blend under test is the
        // one from slide 1 to slide 2.
        textfolieZeigen(w, art, 1);
        const QImage erste = frischesAbbild(w);
        // The same page with new labels, while the transition before runs.
        textfolieZeigen(w, art, 2);
        QVERIFY(o->istAktiv());
        const QImage zweite = frischesAbbild(w);
        // 0.005 of 1920 x 1080 is about 10400 pixels. Without this floor two empty black pages
        // would match each other and pass the comparisons below.
        QVERIFY2(textAnteil(zweite) > 0.005, qPrintable(QString::number(textAnteil(zweite))));
        // If the two slides looked the same, the first and the last frame of the blend could not
        // be told apart.
        QVERIFY(abweichendePixel(erste, zweite) > 0);
        // The blend runs from the whole first slide to the whole second.
        QCOMPARE(abweichendePixel(bildBei(*o, 0.0).convertToFormat(QImage::Format_RGB32), erste), 0);
        QCOMPARE(abweichendePixel(bildBei(*o, 1.0).convertToFormat(QImage::Format_RGB32), zweite), 0);

        const QPixmap gemerkt = w.aktuellenZustandErfassen();
        QCOMPARE(abweichendePixel(alsBild(gemerkt), zweite), 0);
        // The wait runs the event loop, so ticks of the running transition and late repaints get
        // their chance to disturb the kept picture.
        QTest::qWait(50);
        const QPixmap spaeter = w.aktuellenZustandErfassen();
        // An equal cache key means the very same pixmap, not merely an equal one drawn again.
        QCOMPARE(spaeter.cacheKey(), gemerkt.cacheKey());
        QCOMPARE(abweichendePixel(alsBild(spaeter), frischesAbbild(w)), 0);
    }

    // Whatever changes the page stack's picture lets the kept one go: the
    // old picture of the next change is then the page as it is.
    void textfolienbildVerfaellt_data()
    {
        QTest::addColumn<QString>("aenderung");
        // False marks the rows that end on the same sight as before. For them a kept and a newly
        // drawn picture are both accepted, as long as the pixels match the page.
        QTest::addColumn<bool>("bildAnders");
        QTest::newRow("fenstergroesse") << "fenstergroesse" << true;
        QTest::newRow("textflaeche") << "textflaeche" << true;
        QTest::newRow("hintergrundfarbe") << "hintergrundfarbe" << true;
        QTest::newRow("hintergrundfarbe ohne uebergang") << "hintergrundfarbe ohne uebergang" << true;
        QTest::newRow("andere folie ohne uebergang") << "andere folie ohne uebergang" << true;
        QTest::newRow("bild dazwischen") << "bild dazwischen" << false;
        QTest::newRow("gleiche folie nochmal") << "gleiche folie nochmal" << false;
        QTest::newRow("schwarzbild und zurueck") << "schwarzbild und zurueck" << false;
    }

    void textfolienbildVerfaellt()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, bildAnders);
        PruefFenster w;
        liveSchalten(w);
        w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        textfolieZeigen(w, QStringLiteral("lied"), 1);
        textfolieZeigen(w, QStringLiteral("lied"), 2);
        const QPixmap vorher = w.aktuellenZustandErfassen();
        // Two snapshots in a row share one key, which proves that a picture is being kept; a
        // different key later then means that it was let go.
        QCOMPARE(w.aktuellenZustandErfassen().cacheKey(), vorher.cacheKey());

        if (aenderung == QLatin1String("fenstergroesse")) {
            w.vollbildVerlassen();
            w.resize(1280, 720);
            QTRY_COMPARE(w.size(), QSize(1280, 720));
        } else if (aenderung == QLatin1String("textflaeche")) {
            w.textFlaechenanteilSetzen(55);
        } else if (aenderung.startsWith(QLatin1String("hintergrundfarbe"))) {
            // The row without a transition switches the effect off first. No start of a blend
            // draws the new state then, and the kept picture has to go all the same.
            if (aenderung.endsWith(QLatin1String("ohne uebergang")))
                w.uebergangseffektSetzen(QStringLiteral("kein"), QStringLiteral("links"), 0);
            w.liedtextHintergrundSetzen(QStringLiteral("farbe"), QColor(0, 0, 120), MediaObject());
            w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        } else if (aenderung == QLatin1String("andere folie ohne uebergang")) {
            w.uebergangseffektSetzen(QStringLiteral("kein"), QStringLiteral("links"), 0);
            // Slide 3 comes as a hard cut, so the kept picture still shows slide 2 unless the
            // change itself drops it.
            textfolieZeigen(w, QStringLiteral("lied"), 3);
            w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        } else if (aenderung == QLatin1String("bild dazwischen")) {
            // Another page comes in between, and then slide 2 again: the sight is the old one,
            // though the labels were set anew.
            w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
            textfolieZeigen(w, QStringLiteral("lied"), 2);
        } else if (aenderung == QLatin1String("gleiche folie nochmal")) {
            textfolieZeigen(w, QStringLiteral("lied"), 2);
        } else if (aenderung == QLatin1String("schwarzbild und zurueck")) {
            w.blackScreenUmschalten();
            QCOMPARE(seite(w), QStringLiteral("blackScreenLabel"));
            w.blackScreenUmschalten();
        }
        // Every change has to end on the song page, or the pixels below would be compared for the
        // wrong page.
        QCOMPARE(seite(w), QStringLiteral("liedSeite"));

        const QImage jetzt = frischesAbbild(w);
        const QPixmap nachher = w.aktuellenZustandErfassen();
        QCOMPARE(abweichendePixel(alsBild(nachher), jetzt), 0);
        if (bildAnders) {
            QVERIFY(nachher.cacheKey() != vorher.cacheKey());
            // After the change of window size the two pictures differ in size and the count is -1,
            // which passes here as a difference.
            QVERIFY(abweichendePixel(alsBild(vorher), jetzt) != 0);
        }
    }

    void bewegteBilderSchneidenHart()
    {
        // Without the clip there is nothing to test, so the test is reported as skipped and not as
        // passed.
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: kein Testclip");
        DisplayWindow w;
        liveSchalten(w);
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 3600000);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        UebergangsOverlay* o = overlayVon(w);
        // Let the first blend end, so that whatever follows starts fresh.
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 10);
        w.medienobjektAnzeigen(standbild(blauBild), 0, Wiedergabeherkunft::Bibliothek);
        QTRY_VERIFY_WITH_TIMEOUT(!o->isVisible(), 10000);
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 3600000);

        MediaObject clip = standbild(video);
        clip.medientyp = Medientyp::Video;
        w.medienobjektAnzeigen(clip, 0, Wiedergabeherkunft::Bibliothek);
        // The video page may come up some time after the call, so the test waits for it.
        QTRY_COMPARE_WITH_TIMEOUT(seite(w), QStringLiteral("videoSeite"), 10000);
        // With a duration of an hour a blend that had been started would still be visible, so a
        // hidden overlay means that none was started.
        QVERIFY(!o->isVisible());

        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        // On the way back the picture's page is there at once, and leaving the video is a hard cut
        // too.
        QCOMPARE(seite(w), QStringLiteral("inhaltsLabel"));
        QVERIFY(!o->isVisible());
    }
};

int main(int argc, char** argv)
{
    // Declared before the application object and so destroyed after it: the directory is there for
    // as long as the application is.
    QTemporaryDir konfiguration;
    // Has to come before QApplication, which sets up the platform and its screens when it is
    // constructed.
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstUebergang test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uebergang.moc"
