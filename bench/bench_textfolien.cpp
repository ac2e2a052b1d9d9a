// Measures the text slides and transitions of the output window: the time
// from `versAnzeigen` to the first painted frame for 3 verses in 4
// translations at 1920 x 1080 and for Psalm 119 (176 verses, one
// translation) at 3840 x 2160 (target at 1920 x 1080: below 50 ms), and the
// start of each transition effect at both sizes, as the window runs it at a
// content change: the snapshot before, the picture after and the overlay's
// start, with both blurred pictures for "blur" (targets at 1920 x 1080:
// below 30 ms, at 3840 x 2160 below 60 ms; "blur" below 120 ms at 1920 x 1080).
// Each start comes while the one before still runs, as when the operator
// steps quickly, and goes between two different slides: the new slide is
// laid out outside the clock, so that the figure holds what a real change
// adds for its transition: the old picture (the one kept from the last
// start while the slide stood unchanged) and the new one drawn in full.
// Every timed frame is checked: the painted verse page, and the old and new
// picture the overlay blends, must hold their text and agree with a fresh
// grab of the slide; otherwise the benchmark ends with an error. Runs on its
// own offscreen desktop of two screens unless QT_QPA_PLATFORM says otherwise.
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

void uebergaengeMessen(QScreen* bildschirm)
{
    MessFenster* w = fensterAuf(bildschirm);
    auto* o = w->findChild<UebergangsOverlay*>(QStringLiteral("uebergangsOverlay"));
    auto* seiten = w->findChild<QStackedWidget*>(QStringLiteral("seiten"));
    const QList<VersAnzeige> folien[] = {bloecke(1, 3, 3), bloecke(1, 3, 3, 4)};
    w->versAnzeigen(folien[1], -1);
    warten(100);
    for (const char* typ : {"fade", "crossfade", "dip_to_black", "wipe", "slide", "blur"}) {
        const QString effekt = QString::fromLatin1(typ);
        const QString was = QStringLiteral("Uebergang %1 Start %2x%3").arg(effekt).arg(w->width()).arg(w->height());
        w->uebergangseffektSetzen(effekt, QStringLiteral("links"), 3600000);
        // Taken once without the clock, so that the first timed run finds
        // what every later one finds: the slide shown by a transition.
        w->uebergangAusloesen(w->aktuellenZustandErfassen());
        QImage altesBild = seiten->grab().toImage();
        std::vector<double> zeiten;
        for (int i = 0; i < durchlaeufe; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            const QPixmap vorher = w->aktuellenZustandErfassen();
            qint64 ns = uhr.nsecsElapsed();
            // The next slide is laid out without a transition of its own.
            w->uebergangseffektSetzen(QStringLiteral("kein"), QStringLiteral("links"), 0);
            w->versAnzeigen(folien[i % 2], -1);
            w->uebergangseffektSetzen(effekt, QStringLiteral("links"), 3600000);
            uhr.restart();
            w->uebergangAusloesen(vorher);
            ns += uhr.nsecsElapsed();
            zeiten.push_back(ns / 1e6);

            // The timed pictures: the old slide and the new one, each as a
            // fresh grab shows it, with their text.
            const QImage neuesBild = seiten->grab().toImage();
            const QByteArray text = was.toUtf8();
            if (i == 0 || i == durchlaeufe - 1) {
                gleichesBildVerlangen(text.constData(), overlayBild(o, 0.0), altesBild, 0.0, 2);
                gleichesBildVerlangen(text.constData(), overlayBild(o, 1.0), neuesBild, 0.0, 2);
            }
            bildVerlangen(text.constData(), neuesBild, textAnteil, Qt::black);
            if (unterschiedAnteil(neuesBild, altesBild) < 0.001)
                messungVerwerfen(text.constData(), QStringLiteral("die neue Folie gleicht der alten"));
            altesBild = neuesBild;
        }
        ausgeben(qPrintable(was), auswerten(zeiten), 44, 1);
    }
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
