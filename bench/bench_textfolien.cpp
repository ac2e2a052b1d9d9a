// Measures the text slides and transitions of the output window: the time
// from `versAnzeigen` to the first painted frame for 3 verses in 4
// translations at 1920 x 1080 and for Psalm 119 (176 verses, one
// translation) at 3840 x 2160 (target at 1920 x 1080: below 50 ms), and for
// each transition effect at both sizes the time the congregation waits at a
// change between two slides: from the call that shows the next slide to the
// transition's first frame in the window system, the new slide's layout,
// both pictures and the overlay's first paint inside the clock (target
// below 60 ms at 3840 x 2160). Transition figures are medians with the
// range of single runs. Every timed frame is checked: the painted verse
// page must hold its text; the transition's first frame must show the old
// slide whole while the new one, with its text, stands under it, and the
// frame halfway must be neither; otherwise the benchmark ends with an
// error. Runs on its own offscreen desktop of two screens unless
// QT_QPA_PLATFORM says otherwise.
#include "output/displaywindow.h"
#include "output/uebergangsoverlay.h"
#include "app/programmstart.h"

#include "support/benchhilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVariantAnimation>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int durchlaeufe = 20;
// The least share of a slide's pixels its text covers: white glyphs on black
// cover far more, an empty slide or one with only its reference line less.
constexpr double textAnteil = 0.02;

QList<VersAnzeige> bloecke(int uebersetzungen, int verse, int kapitel, int ersterVers = 1)
{
    QList<VersAnzeige> ergebnis;
    for (int u = 0; u < uebersetzungen; ++u) {
        VersAnzeige b;
        b.werkKuerzel = QStringLiteral("UE%1").arg(u + 1);
        b.buchname = QStringLiteral("Psalm");
        b.kapitel = kapitel;
        b.zusammenhaengend = true;
        for (int v = ersterVers; v < ersterVers + verse; ++v)
            b.verse.append({v, QStringLiteral("Wohl denen, die ohne Tadel leben, die im Gesetz des Herrn wandeln."),
                            kapitel});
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

// What the congregation waits for at a change between two slides: from the
// call that shows the next slide (snapshot, layout of the new slide, its
// picture, the overlay's start) to the transition's first frame in the
// window system (the overlay painted and the window flushed; a one-pixel
// read of the window waits until the window system holds it). Every
// change starts from a standing slide, as when the operator turns a page.
void uebergaengeMessen(QScreen* bildschirm)
{
    MessFenster* w = fensterAuf(bildschirm);
    auto* o = w->findChild<UebergangsOverlay*>(QStringLiteral("uebergangsOverlay"));
    auto* seiten = w->findChild<QStackedWidget*>(QStringLiteral("seiten"));
    const QList<VersAnzeige> folien[] = {bloecke(1, 3, 3), bloecke(1, 3, 3, 4)};
    Malmelder melder;
    o->installEventFilter(&melder);
    for (const char* typ : {"fade", "crossfade", "dip_to_black", "wipe", "slide", "blur"}) {
        const QString effekt = QString::fromLatin1(typ);
        const QString was =
                QStringLiteral("Uebergang %1 bis zum 1. Bild %2x%3").arg(effekt).arg(w->width()).arg(w->height());
        const QByteArray text = was.toUtf8();
        w->uebergangseffektSetzen(effekt, QStringLiteral("links"), 3600000);
        // One change without the clock, so that the first timed run finds
        // what every later one finds: a slide that came by a transition.
        w->versAnzeigen(folien[1], -1);
        uebergangAuslaufenLassen(o);
        std::vector<double> zeiten;
        for (int i = 0; i < durchlaeufe; ++i) {
            const QImage altesBild = gezeigtesBild(w);
            melder.gemalt = false;
            QElapsedTimer uhr;
            uhr.start();
            w->versAnzeigen(folien[i % 2], -1);
            while (!melder.gemalt && uhr.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            w->screen()->grabWindow(w->winId(), 0, 0, 1, 1);
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);

            // The timed frame is the transition's first: the overlay shows
            // the old slide whole while the new one stands under it, laid
            // out with its text.
            if (!melder.gemalt || !o->isVisible() || !o->istAktiv())
                messungVerwerfen(text.constData(), QStringLiteral("kein Bild des Uebergangs gezeichnet"));
            gleichesBildVerlangen(text.constData(), gezeigtesBild(w), altesBild, 0.001, 4);
            const QImage neueFolie = seiten->grab().toImage();
            bildVerlangen(text.constData(), neueFolie, textAnteil, Qt::black);
            if (unterschiedAnteil(neueFolie, altesBild) < 0.001)
                messungVerwerfen(text.constData(), QStringLiteral("die neue Folie gleicht der alten"));
            if (i == 0) {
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
    delete w;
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
    const QList<QScreen*> bildschirme = QGuiApplication::screens();
    QScreen* hd = bildschirme.value(0);
    QScreen* uhd = bildschirme.value(1, hd);
    if (!hd)
        return 1;

    std::printf("%d Laeufe je Messung\n", durchlaeufe);
    versfolieMessen("Versfolie 3 Verse x 4 Uebersetzungen (< 50 ms)", hd, bloecke(4, 3, 3));
    versfolieMessen("Versfolie Psalm 119, 176 Verse", uhd, bloecke(1, 176, 119));
    uebergaengeMessen(hd);
    uebergaengeMessen(uhd);
    return 0;
}
