// Measures the text slides and transitions of the output window: the time
// from `versAnzeigen` to the first painted frame for 3 verses in 4
// translations at 1920 x 1080 and for Psalm 119 (176 verses, one
// translation) at 3840 x 2160 (target at 1920 x 1080: below 50 ms; 20 runs
// each), and for each transition effect at both sizes (10 changes each)
// - the time the congregation waits at a change between two slides: from
//   the call that shows the next slide to the transition's first frame in
//   the window system, the new slide's layout, both pictures and the
//   overlay's first paint inside the clock (target below 60 ms at
//   3840 x 2160); medians with the range of single runs;
// - the frames per second the congregation sees while the transition runs
//   (1 s long), read back from the window system: a strip of the projector
//   window is grabbed from the screen between the event loop's rounds, and
//   every grab that differs from the one before is a new frame; with the
//   longest time one frame stood. Measured quiet and again with a busy loop
//   on every core.
// Every timed frame is checked: the painted verse page must hold its text;
// the transition's first frame must show the old slide while the new one,
// with its text, stands under it, and the frame halfway must be neither;
// a transition must show frames; otherwise the benchmark ends with an
// error.
//
// Runs on its own offscreen desktop of two screens unless QT_QPA_PLATFORM
// says otherwise. On a real window system (QT_QPA_PLATFORM=xcb under
// DISPLAY) it measures on the screens of 1920 x 1080 and 3840 x 2160 it
// finds, for example an Xvfb of 5760 x 2160 split in two:
//   Xvfb :N -screen 0 5760x2160x24 -noreset &
//   xrandr --setmonitor HD 1920/508x1080/286+0+0 screen
//   xrandr --setmonitor UHD 3840/1016x2160/572+1920+0 none
// and leaves out the sizes it finds no screen for.
#include "output/displaywindow.h"
#include "output/uebergangsoverlay.h"
#include "app/programmstart.h"

#include "support/benchhilfe.h"
#include "support/videohilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int durchlaeufe = 20;
// Changes timed per transition effect: a blur at 4K takes a second to start,
// and twelve effects and sizes are timed.
constexpr int wechsel = 10;
// The least share of a slide's pixels its text covers: white glyphs on black
// cover far more, an empty slide or one with only its reference line less.
constexpr double textAnteil = 0.02;
// How long a transition runs while its frames are counted, and how often.
constexpr int zaehlDauerMs = 1000;
constexpr int zaehlLaeufe = 2;
// The rows of the strip read back for every frame.
constexpr int streifenHoehe = 32;

const QString psalmVers = QStringLiteral("Wohl denen, die ohne Tadel leben, die im Gesetz des Herrn wandeln.");
// The next slide of a transition says something else: slides that differ in
// their verse numbers alone differ in too few pixels on a small screen.
const QString dankVers = QStringLiteral("Ich danke dir von ganzem Herzen, vor den Göttern will ich dir lobsingen.");

QList<VersAnzeige> bloecke(int uebersetzungen, int verse, int kapitel, int ersterVers = 1,
                           const QString& text = psalmVers)
{
    QList<VersAnzeige> ergebnis;
    for (int u = 0; u < uebersetzungen; ++u) {
        VersAnzeige b;
        b.werkKuerzel = QStringLiteral("UE%1").arg(u + 1);
        b.buchname = QStringLiteral("Psalm");
        b.kapitel = kapitel;
        b.zusammenhaengend = true;
        for (int v = ersterVers; v < ersterVers + verse; ++v)
            b.verse.append({v, text, kapitel});
        ergebnis << b;
    }
    return ergebnis;
}

// The window's own transition steps, which content changes call.
class MessFenster : public DisplayWindow
{
public:
    using DisplayWindow::aktuellenZustandErfassen;
    using DisplayWindow::uebergangAusloesen;
};

void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

MessFenster* fensterAuf(QScreen* bildschirm)
{
    auto* w = new MessFenster;
    w->aufBildschirmAnzeigen(bildschirm);
    warten(400);
    return w;
}

void versfolieMessen(const char* was, QScreen* bildschirm, const QList<VersAnzeige>& inhalt)
{
    MessFenster* w = fensterAuf(bildschirm);
    QWidget* seite = w->findChild<QWidget*>(QStringLiteral("versSeite"));
    Malmelder melder;
    seite->installEventFilter(&melder);
    const Messung m = messen(
        [&] {
            melder.gemalt = false;
            w->versAnzeigen(inhalt, -1);
            QElapsedTimer uhr;
            uhr.start();
            while (!melder.gemalt && uhr.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        },
        durchlaeufe, [&] {
            QCoreApplication::processEvents();
            if (!melder.gemalt)
                messungVerwerfen(was, QStringLiteral("die Versfolie wurde nicht gezeichnet"));
            bildVerlangen(was, gezeigtesBild(seite), textAnteil, Qt::black);
        });
    ausgeben(was, m, 44, 1, QStringLiteral(", %1x%2").arg(w->width()).arg(w->height()));
    seite->removeEventFilter(&melder);
    delete w;
}

// The overlay's frame at progress p: at 0 every effect shows the old
// picture in full, at 1 the new one.
QImage overlayBild(UebergangsOverlay* o, double p)
{
    o->fortschrittSetzen(p);
    QImage bild(o->size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::black);
    o->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

// A standing slide has no transition running: ends the one that runs and
// lets the window draw what stands under it.
void uebergangAuslaufenLassen(UebergangsOverlay* o)
{
    if (auto* animation = o->findChild<QVariantAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->duration());
    }
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The rows where two pictures of one size differ most: a strip
// `streifenHoehe` rows high across the whole width, in which every frame of
// a transition between them shows.
QRect unterschiedsStreifen(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const int hoehe = std::min(streifenHoehe, x.height());
    std::vector<int> anders(size_t(x.height()), 0);
    for (int r = 0; r < x.height() && r < y.height(); ++r) {
        const auto* zx = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* zy = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width() && c < y.width(); ++c)
            anders[size_t(r)] += std::abs(qGray(zx[c]) - qGray(zy[c])) > 24 ? 1 : 0;
    }
    int summe = 0;
    int beste = 0;
    int besteZeile = 0;
    for (int r = 0; r < x.height(); ++r) {
        summe += anders[size_t(r)] - (r >= hoehe ? anders[size_t(r - hoehe)] : 0);
        if (r >= hoehe - 1 && summe > beste) {
            beste = summe;
            besteZeile = r - hoehe + 1;
        }
    }
    return QRect(0, besteZeile, x.width(), hoehe);
}

// What the window system shows of the window in this rectangle now.
QImage streifenBild(QWidget* w, const QRect& streifen)
{
    return w->screen()->grabWindow(w->winId(), streifen.x(), streifen.y(), streifen.width(), streifen.height())
            .toImage();
}

// The frames of one transition as the congregation sees them.
struct Bildfolge
{
    int bilder = 0;          // grabs that differed from the one before
    double dauerMs = 0;      // from the first such grab to the last
    double laengsteMs = 0;   // the longest a frame stood in between
    double proSekunde() const { return dauerMs > 0 ? (bilder - 1) * 1000.0 / dauerMs : 0; }
};

// Runs a transition to `folie` and reads the strip back from the window
// system between the event loop's rounds until the transition has ended;
// each grab that differs from the one before is a new frame. Grabbing a
// strip costs the program a round trip, far less than a frame.
Bildfolge bilderZaehlen(const char* was, MessFenster* w, UebergangsOverlay* o, const QList<VersAnzeige>& folie,
                        const QRect& streifen)
{
    QImage vorher = streifenBild(w, streifen);
    std::vector<double> zeiten;
    bool lief = false;
    QElapsedTimer uhr;
    uhr.start();
    w->versAnzeigen(folie, -1);
    // Bounded from the transition's start (a blur at 4K on a busy machine
    // takes seconds to prepare): one that never ends must not hang the
    // benchmark.
    const qint64 gestartet = uhr.elapsed();
    while (uhr.elapsed() - gestartet < zaehlDauerMs + 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        const QImage jetzt = streifenBild(w, streifen);
        if (jetzt != vorher) {
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);
            vorher = jetzt;
        }
        if (o->istAktiv())
            lief = true;
        else if (lief)
            break;
    }
    if (!lief || zeiten.size() < 2)
        messungVerwerfen(was, QStringLiteral("der Bildschirm zeigte vom Uebergang %1 Bilder").arg(zeiten.size()));
    Bildfolge f;
    f.bilder = int(zeiten.size());
    f.dauerMs = zeiten.back() - zeiten.front();
    for (size_t i = 1; i < zeiten.size(); ++i)
        f.laengsteMs = std::max(f.laengsteMs, zeiten[i] - zeiten[i - 1]);
    return f;
}

void bildfolgeAusgeben(const char* was, const char* bedingung, const std::vector<Bildfolge>& folgen)
{
    // The slowest run and the longest stand: what the congregation noticed.
    const auto langsamste = std::min_element(folgen.begin(), folgen.end(), [](const Bildfolge& a, const Bildfolge& b) {
        return a.proSekunde() < b.proSekunde();
    });
    double laengste = 0;
    for (const Bildfolge& f : folgen)
        laengste = std::max(laengste, f.laengsteMs);
    std::printf("%-44s %s: %5.1f Bilder/s (%d Bilder in %.0f ms, laengstes Standbild %.0f ms)\n", was, bedingung,
                langsamste->proSekunde(), langsamste->bilder, langsamste->dauerMs, laengste);
}

// What the congregation waits for at a change between two slides: from the
// call that shows the next slide (snapshot, layout of the new slide, its
// picture, the overlay's start) to the transition's first frame in the
// window system (the overlay painted and the window flushed; a read of a
// strip of the window waits until the window system holds it). Every
// change starts from a standing slide, as when the operator turns a page.
// Then the frames per second of each effect, quiet and with every core
// busy.
void uebergaengeMessen(QScreen* bildschirm)
{
    MessFenster* w = fensterAuf(bildschirm);
    auto* o = w->findChild<UebergangsOverlay*>(QStringLiteral("uebergangsOverlay"));
    auto* seiten = w->findChild<QStackedWidget*>(QStringLiteral("seiten"));
    const QList<VersAnzeige> folien[] = {bloecke(1, 3, 3), bloecke(1, 3, 3, 4, dankVers)};
    // The rows where the two slides differ most, read back for every frame.
    w->uebergangseffektSetzen(QStringLiteral("kein"), QStringLiteral("links"), 0);
    w->versAnzeigen(folien[0], -1);
    uebergangAuslaufenLassen(o);
    const QImage folieA = seiten->grab().toImage();
    w->versAnzeigen(folien[1], -1);
    uebergangAuslaufenLassen(o);
    const QImage folieB = seiten->grab().toImage();
    const QRect streifen = unterschiedsStreifen(folieA, folieB).translated(seiten->mapTo(w, QPoint(0, 0)));
    const QRect streifenInSeiten = streifen.translated(-seiten->mapTo(w, QPoint(0, 0)));

    Malmelder melder;
    o->installEventFilter(&melder);
    const QStringList effekte{QStringLiteral("fade"), QStringLiteral("crossfade"), QStringLiteral("dip_to_black"),
                              QStringLiteral("wipe"), QStringLiteral("slide"), QStringLiteral("blur")};
    for (const QString& effekt : effekte) {
        const QString was =
                QStringLiteral("Uebergang %1 bis zum 1. Bild %2x%3").arg(effekt).arg(w->width()).arg(w->height());
        const QByteArray text = was.toUtf8();
        w->uebergangseffektSetzen(effekt, QStringLiteral("links"), 3600000);
        // One change without the clock, so that the first timed run finds
        // what every later one finds: a slide that came by a transition.
        w->versAnzeigen(folien[1], -1);
        uebergangAuslaufenLassen(o);
        std::vector<double> zeiten;
        for (int i = 0; i < wechsel; ++i) {
            // The first run checks the whole picture, every run the strip.
            const bool ganz = i == 0;
            const QImage altesBild = ganz ? gezeigtesBild(w) : QImage();
            const QImage alterStreifen = streifenBild(w, streifen);
            melder.gemalt = false;
            QElapsedTimer uhr;
            uhr.start();
            w->versAnzeigen(folien[i % 2], -1);
            while (!melder.gemalt && uhr.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            const QImage ersterStreifen = streifenBild(w, streifen);
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);

            // The timed frame is the transition's first: the overlay shows
            // the old slide while the new one stands under it, laid out
            // with its text.
            if (!melder.gemalt || !o->isVisible() || !o->istAktiv())
                messungVerwerfen(text.constData(), QStringLiteral("kein Bild des Uebergangs gezeichnet"));
            gleichesBildVerlangen(text.constData(), ersterStreifen, alterStreifen, 0.001, 4);
            const QImage neuerStreifen = seiten->grab(streifenInSeiten).toImage();
            bildVerlangen(text.constData(), neuerStreifen, textAnteil, Qt::black);
            if (unterschiedAnteil(neuerStreifen, alterStreifen) < 0.001)
                messungVerwerfen(text.constData(), QStringLiteral("die neue Folie gleicht der alten"));
            if (ganz) {
                gleichesBildVerlangen(text.constData(), gezeigtesBild(w), altesBild, 0.001, 4);
                const QImage neueFolie = seiten->grab().toImage();
                bildVerlangen(text.constData(), neueFolie, textAnteil, Qt::black);
                // Halfway the frame is neither slide alone.
                const QImage mitte = overlayBild(o, 0.5);
                if (unterschiedAnteil(mitte, altesBild) <= 0.0 || unterschiedAnteil(mitte, neueFolie) <= 0.0)
                    messungVerwerfen(text.constData(), QStringLiteral("der Uebergang blendet nicht"));
            }
            uebergangAuslaufenLassen(o);
        }
        medianAusgeben(text.constData(), auswerten(zeiten), 44, 1);
    }
    o->removeEventFilter(&melder);

    for (const QString& effekt : effekte) {
        const QString was = QStringLiteral("Uebergang %1 %2x%3").arg(effekt).arg(w->width()).arg(w->height());
        const QByteArray text = was.toUtf8();
        w->uebergangseffektSetzen(effekt, QStringLiteral("links"), zaehlDauerMs);
        for (const bool last : {false, true}) {
            std::unique_ptr<Dauerlast> belastung;
            if (last)
                belastung = std::make_unique<Dauerlast>(QThread::idealThreadCount());
            std::vector<Bildfolge> folgen;
            for (int i = 0; i < zaehlLaeufe; ++i) {
                w->versAnzeigen(folien[(i + 1) % 2], -1);
                uebergangAuslaufenLassen(o);
                folgen.push_back(bilderZaehlen(text.constData(), w, o, folien[i % 2], streifen));
            }
            bildfolgeAusgeben(text.constData(), last ? "alle Kerne belegt" : "ruhig", folgen);
        }
    }
    delete w;
}

// The screen of this size, else none.
QScreen* bildschirmMit(const QSize& groesse)
{
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->size() == groesse)
            return s;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    if (!offscreenBildschirmeEinrichten(ordner.path(), {{"HD", 1920, 1080}, {"UHD", 3840, 2160}}))
        return 1;
    // The environment the program itself sets up before its application object.
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    QScreen* hd = bildschirmMit(QSize(1920, 1080));
    QScreen* uhd = bildschirmMit(QSize(3840, 2160));
    std::printf("%d Laeufe je Versfolie, %d je Uebergang, Plattform %s\n", durchlaeufe, wechsel,
                qPrintable(QGuiApplication::platformName()));
    if (!hd)
        std::printf("Kein Bildschirm von 1920x1080: die Messungen dieser Groesse fehlen.\n");
    if (!uhd)
        std::printf("Kein Bildschirm von 3840x2160: die Messungen dieser Groesse fehlen.\n");
    if (!hd && !uhd)
        return 2;
    std::fflush(stdout);
    if (hd)
        versfolieMessen("Versfolie 3 Verse x 4 Uebersetzungen (< 50 ms)", hd, bloecke(4, 3, 3));
    if (uhd)
        versfolieMessen("Versfolie Psalm 119, 176 Verse", uhd, bloecke(1, 176, 119));
    if (hd)
        uebergaengeMessen(hd);
    if (uhd)
        uebergaengeMessen(uhd);
    return 0;
}
