// Measures the black screen with a 24-megapixel black-screen picture on
// full-screen outputs of 1920 x 1080 and 3840 x 2160 (targets: below 50 ms
// and below 100 ms). A picture larger than the window is read on a worker, so
// setting it is printed twice: how long it holds up the GUI thread, and the
// time until the cut-out is ready. Then: setting the same picture again (it
// is kept, nothing is read), the key pressed right after a new picture is set
// until the black-screen page is painted with the picture, and the key (the
// black screen switched on) until the page is painted, with the picture at
// hand. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "benchhilfe.h"
#include "output/deckbild.h"
#include "output/deckbildlader.h"
#include "output/displaywindow.h"
#include "app/programmstart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int durchlaeufe = 30;

bool grossbildSchreiben(const QString& pfad)
{
    QImage bild(6000, 4000, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, bild.width(), bild.height());
    verlauf.setColorAt(0, QColor(20, 30, 90));
    verlauf.setColorAt(1, QColor(200, 120, 40));
    p.fillRect(bild.rect(), verlauf);
    p.setPen(QPen(Qt::white, 12));
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPoint(150 * i, 100 * i), 300, 200);
    p.end();
    return bild.save(pfad, "JPEG", 90);
}

void warten(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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

    const QString bildPfad = QDir(ordner.path()).filePath(QStringLiteral("schwarzbild.jpg"));
    if (!grossbildSchreiben(bildPfad)) {
        std::fprintf(stderr, "Testbild konnte nicht geschrieben werden\n");
        return 1;
    }
    std::printf("Black-Screen-Bild 6000x4000 (24 MP), %d Tastendruecke je Groesse\n", durchlaeufe);

    const QList<QScreen*> bildschirme = QGuiApplication::screens();
    const double ziele[] = {50, 100};
    for (int s = 0; s < bildschirme.size() && s < 2; ++s) {
        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirme.at(s));
        warten(300);
        auto* label = w.findChild<QLabel*>(QStringLiteral("blackScreenLabel"));
        if (!label || !w.isVisible()) {
            std::fprintf(stderr, "Ausgabefenster nicht sichtbar\n");
            return 1;
        }
        auto* lader = w.findChild<DeckbildLader*>(QStringLiteral("blackScreenLader"));
        bool eingetroffen = false;
        QObject::connect(lader, &DeckbildLader::bereit, [&] { eingetroffen = true; });
        const auto eintreffenAbwarten = [&](const QElapsedTimer& uhr) {
            while (!eingetroffen && uhr.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        };

        // Pressed at once after a new picture is set: the page is black
        // first and painted again with the picture when it has been read.
        Deckbild::vergessen();
        Malmelder sofortMelder;
        label->installEventFilter(&sofortMelder);
        eingetroffen = false;
        QElapsedTimer sofort;
        sofort.start();
        w.blackScreenBildSetzen(bildPfad);
        w.blackScreenUmschalten();
        eintreffenAbwarten(sofort);
        sofortMelder.gemalt = false;
        while (!sofortMelder.gemalt && sofort.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const double sofortMs = sofort.nsecsElapsed() / 1e6;
        label->removeEventFilter(&sofortMelder);
        // The picture has no black: a frame that is mostly black shows none.
        bildVerlangen("Taste gleich nach dem Setzen", gezeigtesBild(label), 0.9, Qt::black);
        w.blackScreenUmschalten();
        QCoreApplication::processEvents();

        // Read anew: neither the window nor the kept pictures hold it.
        w.blackScreenBildSetzen(QString());
        Deckbild::vergessen();
        eingetroffen = false;
        QElapsedTimer setzen;
        setzen.start();
        w.blackScreenBildSetzen(bildPfad);
        const double setzenMs = setzen.nsecsElapsed() / 1e6;
        eintreffenAbwarten(setzen);
        const double bereitMs = setzen.nsecsElapsed() / 1e6;
        // The same picture again, as when the look is applied anew: kept
        // from the first time, it is not read again.
        const int gelesen = DeckbildLader::gestarteteLeser();
        setzen.restart();
        w.blackScreenBildSetzen(bildPfad);
        const double erneutMs = setzen.nsecsElapsed() / 1e6;
        if (DeckbildLader::gestarteteLeser() != gelesen)
            std::printf("  (erneut wurde das Bild noch einmal gelesen)\n");

        Malmelder melder;
        label->installEventFilter(&melder);
        std::vector<double> zeiten;
        for (int i = 0; i < durchlaeufe; ++i) {
            QCoreApplication::processEvents();
            melder.gemalt = false;
            QElapsedTimer uhr;
            uhr.start();
            w.blackScreenUmschalten();
            while (!melder.gemalt && uhr.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);
            if (!melder.gemalt)
                messungVerwerfen("Taste bis gemalt", QStringLiteral("die Seite wurde nicht gezeichnet"));
            bildVerlangen("Taste bis gemalt", gezeigtesBild(label), 0.9, Qt::black);
            w.blackScreenUmschalten();
            QCoreApplication::processEvents();
        }
        label->removeEventFilter(&melder);
        std::sort(zeiten.begin(), zeiten.end());
        std::printf("%4dx%-4d Bild setzen: GUI blockiert %5.1f ms, bis Bild bereit %6.1f ms, erneut %5.1f ms\n"
                    "          Taste gleich nach dem Setzen bis Bild gemalt %6.1f ms\n"
                    "          Taste bis gemalt: Median %5.1f ms (kleinste %.1f, groesste %.1f; Ziel < %.0f ms)\n",
                    w.width(), w.height(), setzenMs, bereitMs, erneutMs, sofortMs, zeiten[zeiten.size() / 2],
                    zeiten.front(), zeiten.back(), ziele[s]);
    }
    return 0;
}
