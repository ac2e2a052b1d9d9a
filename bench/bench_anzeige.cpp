// Measures how long the output window takes from the request to show a
// picture to the first frame painted with it: a 1920 x 1080 and a 3840 x 2160
// JPEG on a full-screen 1920 x 1080 output (targets: below 50 ms and below
// 150 ms). Each size alternates between two photos so that every request
// really changes the picture. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include "benchhilfe.h"
#include "output/displaywindow.h"
#include "app/programmstart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int durchlaeufe = 30;

struct Ergebnis
{
    double kleinste, median, groesste;
};

Ergebnis messen(const char* was, DisplayWindow& w, QLabel* label, const QString& a, const QString& b)
{
    QImage vorigesBild;
    Malmelder melder;
    label->installEventFilter(&melder);
    std::vector<double> zeiten;
    for (int i = 0; i < durchlaeufe; ++i) {
        MediaObject o;
        o.medientyp = Medientyp::Standbild;
        o.dateipfad = (i % 2 == 0) ? a : b;
        // Settle first, so that nothing of the previous round is counted.
        QCoreApplication::processEvents();
        melder.gemalt = false;
        QElapsedTimer uhr;
        uhr.start();
        w.medienobjektAnzeigen(o, 0, Wiedergabeherkunft::Playlist);
        while (!melder.gemalt && uhr.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        // The photos fill the output and hold no black; each request shows
        // the other one.
        if (!melder.gemalt)
            messungVerwerfen(was, QStringLiteral("das Bild wurde nicht gezeichnet"));
        const QImage bild = gezeigtesBild(label);
        bildVerlangen(was, bild, 0.9, Qt::black);
        if (!vorigesBild.isNull() && unterschiedAnteil(bild, vorigesBild) < 0.1)
            messungVerwerfen(was, QStringLiteral("das neue Bild gleicht dem vorigen"));
        vorigesBild = bild;
    }
    label->removeEventFilter(&melder);
    std::sort(zeiten.begin(), zeiten.end());
    return {zeiten.front(), zeiten[zeiten.size() / 2], zeiten.back()};
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    if (!offscreenBildschirmeEinrichten(ordner.path(), {{"BEAMER", 1920, 1080}}))
        return 1;
    // The environment the program itself sets up before its application object.
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);

    const QString hdA = QDir(ordner.path()).filePath(QStringLiteral("hd_a.jpg"));
    const QString hdB = QDir(ordner.path()).filePath(QStringLiteral("hd_b.jpg"));
    const QString ukA = QDir(ordner.path()).filePath(QStringLiteral("uhd_a.jpg"));
    const QString ukB = QDir(ordner.path()).filePath(QStringLiteral("uhd_b.jpg"));
    if (!fotoSchreiben(hdA, {1920, 1080}, 1) || !fotoSchreiben(hdB, {1920, 1080}, 2)
        || !fotoSchreiben(ukA, {3840, 2160}, 3) || !fotoSchreiben(ukB, {3840, 2160}, 4)) {
        std::fprintf(stderr, "Testbilder konnten nicht geschrieben werden\n");
        return 1;
    }

    DisplayWindow w;
    w.aufBildschirmAnzeigen(QGuiApplication::primaryScreen());
    QElapsedTimer warten;
    warten.start();
    while (warten.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto* label = w.findChild<QLabel*>(QStringLiteral("inhaltsLabel"));
    if (!label || !w.isVisible()) {
        std::fprintf(stderr, "Ausgabefenster nicht sichtbar\n");
        return 1;
    }

    std::printf("Ausgabefenster %dx%d auf \"%s\", %d Anzeigen je Groesse\n", w.width(), w.height(),
                qPrintable(w.screen()->name()), durchlaeufe);
    const struct
    {
        const char* name;
        QString a, b;
        double ziel;
    } faelle[] = {{"JPEG 1920x1080", hdA, hdB, 50}, {"JPEG 3840x2160", ukA, ukB, 150}};
    for (const auto& fall : faelle) {
        const Ergebnis e = messen(fall.name, w, label, fall.a, fall.b);
        std::printf("%-16s Anfrage bis erstes Bild: Median %6.1f ms (kleinste %.1f, groesste %.1f; Ziel < %.0f ms)\n",
                    fall.name, e.median, e.kleinste, e.groesste, fall.ziel);
    }
    return 0;
}
