// Measures the text slides and transitions of the output window: the time
// from `versAnzeigen` to the first painted frame for 3 verses in 4
// translations at 1920 x 1080 and for Psalm 119 (176 verses, one
// translation) at 3840 x 2160 (target at 1920 x 1080: below 50 ms), and the
// start of each transition effect at both sizes, as the window runs it at a
// content change: the snapshot before, the picture after and the overlay's
// start, with both blurred pictures for "blur" (targets at 1920 x 1080:
// below 30 ms, "blur" below 120 ms). Each start comes while the one before
// still runs, as when the operator steps quickly. Runs on its own offscreen desktop of two
// screens unless QT_QPA_PLATFORM says otherwise.
#include "output/displaywindow.h"
#include "app/programmstart.h"

#include "support/benchhilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int durchlaeufe = 20;

QList<VersAnzeige> bloecke(int uebersetzungen, int verse, int kapitel)
{
    QList<VersAnzeige> ergebnis;
    for (int u = 0; u < uebersetzungen; ++u) {
        VersAnzeige b;
        b.werkKuerzel = QStringLiteral("UE%1").arg(u + 1);
        b.buchname = QStringLiteral("Psalm");
        b.kapitel = kapitel;
        b.zusammenhaengend = true;
        for (int v = 1; v <= verse; ++v)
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
        durchlaeufe, [] { QCoreApplication::processEvents(); });
    ausgeben(was, m, 44, 1, QStringLiteral(", %1x%2").arg(w->width()).arg(w->height()));
    seite->removeEventFilter(&melder);
    delete w;
}

void uebergaengeMessen(QScreen* bildschirm)
{
    MessFenster* w = fensterAuf(bildschirm);
    w->versAnzeigen(bloecke(1, 3, 3), -1);
    warten(100);
    for (const char* typ : {"fade", "crossfade", "dip_to_black", "wipe", "slide", "blur"}) {
        w->uebergangseffektSetzen(QString::fromLatin1(typ), QStringLiteral("links"), 3600000);
        const Messung m = messen(
            [&] {
                const QPixmap vorher = w->aktuellenZustandErfassen();
                w->uebergangAusloesen(vorher);
            },
            durchlaeufe);
        const QString was = QStringLiteral("Uebergang %1 Start %2x%3").arg(QLatin1String(typ)).arg(w->width())
                                .arg(w->height());
        ausgeben(qPrintable(was), m, 44, 1);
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
