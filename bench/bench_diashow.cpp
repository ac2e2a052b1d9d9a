// A folder slideshow of 200 photos of 24 megapixels (6000 x 4000 JPEGs) on a
// full-screen 1920 x 1080 output with a shortened interval: the time from
// each change of picture to the first frame painted with it (target: below
// 200 ms), and the resident memory at the start and the end (target: growth
// below 5 %; the start is taken after the first picture and once more after
// the first few, when the heap has settled). A few distinct photos are made
// at run time and repeated under 200 names. Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include "benchhilfe.h"
#include "output/displaywindow.h"
#include "app/programmstart.h"
#include "output/ordnerdiashowcontroller.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int bilderAnzahl = 200;
constexpr int verschiedene = 4;
const QSize fotoGroesse(6000, 4000);
constexpr double intervallSekunden = 0.2;
// The memory after this many pictures: every distinct photo has been shown
// and the heap holds what one change of picture needs at once.
constexpr int einschwingen = 10;

// Times every change of picture up to the first paint of the content label.
class Stoppuhr : public QObject
{
public:
    std::vector<double> zeiten;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && wartet) {
            wartet = false;
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        }
        return false;
    }
    void wechsel()
    {
        wartet = true;
        uhr.start();
    }

private:
    QElapsedTimer uhr;
    bool wartet = false;
};

// One name per picture of the slideshow; the files share the few photos by
// hard link where the file system allows it, else they are copies.
bool namenAnlegen(const QString& ordner, const QStringList& fotos, QList<MediaObject>& liste)
{
    for (int i = 0; i < bilderAnzahl; ++i) {
        const QString quelle = fotos.at(i % fotos.size());
        const QString ziel = QDir(ordner).filePath(QStringLiteral("bild_%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        std::error_code fehler;
        std::filesystem::create_hard_link(QFile::encodeName(quelle).toStdString(),
                                          QFile::encodeName(ziel).toStdString(), fehler);
        if (fehler && !QFile::copy(quelle, ziel))
            return false;
        MediaObject o;
        o.medientyp = Medientyp::Standbild;
        o.dateipfad = ziel;
        o.titel = QFileInfo(ziel).completeBaseName();
        liste << o;
    }
    return true;
}

double anteil(const std::vector<double>& sortiert, double p)
{
    return sortiert[std::min(sortiert.size() - 1, size_t(p * double(sortiert.size())))];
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

    QElapsedTimer erzeugung;
    erzeugung.start();
    QStringList fotos;
    for (int i = 0; i < verschiedene; ++i) {
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("foto_%1.jpg").arg(i));
        if (!fotoSchreiben(pfad, fotoGroesse, quint32(i + 1))) {
            std::fprintf(stderr, "Foto konnte nicht geschrieben werden\n");
            return 1;
        }
        fotos << pfad;
    }
    QList<MediaObject> liste;
    if (!namenAnlegen(ordner.path(), fotos, liste)) {
        std::fprintf(stderr, "Bilder konnten nicht angelegt werden\n");
        return 1;
    }
    std::printf("%d Bilder %dx%d (%d verschiedene, je %.1f MB) in %.1f s erzeugt\n", bilderAnzahl,
                fotoGroesse.width(), fotoGroesse.height(), verschiedene, QFileInfo(fotos.first()).size() / 1e6,
                erzeugung.elapsed() / 1000.0);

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
    // Declared after the window, so it goes first.
    OrdnerDiashowController diashow(&w);

    Stoppuhr stoppuhr;
    label->installEventFilter(&stoppuhr);
    QObject::connect(&w, &DisplayWindow::inhaltGewechselt, &stoppuhr, [&stoppuhr] { stoppuhr.wechsel(); });

    const long vorherKb = statusWertKb("VmRSS");
    long startKb = -1;
    long eingeschwungenKb = -1;
    QElapsedTimer lauf;
    lauf.start();
    diashow.starten(liste, intervallSekunden);
    // One round through all pictures, and the first again.
    size_t geprueft = 0;
    while (stoppuhr.zeiten.size() < size_t(bilderAnzahl + 1) && lauf.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        // Each timed frame holds its photo, which has no black; the photos
        // are 3 : 2, so a 16 : 9 output keeps black bars beside them.
        if (stoppuhr.zeiten.size() > geprueft) {
            geprueft = stoppuhr.zeiten.size();
            bildVerlangen("Wechsel bis gemaltes Bild", gezeigtesBild(label), 0.7, Qt::black);
        }
        if (startKb < 0 && !stoppuhr.zeiten.empty())
            startKb = statusWertKb("VmRSS");
        if (eingeschwungenKb < 0 && stoppuhr.zeiten.size() >= size_t(einschwingen))
            eingeschwungenKb = statusWertKb("VmRSS");
    }
    const long endeKb = statusWertKb("VmRSS");
    diashow.stoppen();
    label->removeEventFilter(&stoppuhr);

    std::vector<double> zeiten = stoppuhr.zeiten;
    if (zeiten.size() < size_t(bilderAnzahl + 1)) {
        std::fprintf(stderr, "Nur %zu Bildwechsel gemalt\n", zeiten.size());
        return 1;
    }
    const size_t ueberZiel = size_t(std::count_if(zeiten.begin(), zeiten.end(), [](double t) { return t >= 200; }));
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("Ausgabefenster %dx%d, Intervall %.1f s, %zu Wechsel in %.1f s\n", w.width(), w.height(),
                intervallSekunden, zeiten.size(), lauf.elapsed() / 1000.0);
    std::printf("Wechsel bis gemaltes Bild: Median %.1f ms, 90 %% %.1f ms, groesste %.1f ms, kleinste %.1f ms; "
                "%zu von %zu ab 200 ms (Ziel < 200 ms)\n",
                anteil(zeiten, 0.5), anteil(zeiten, 0.9), zeiten.back(), zeiten.front(), ueberZiel, zeiten.size());
    const auto zuwachs = [endeKb](long abKb) { return abKb > 0 ? 100.0 * double(endeKb - abKb) / double(abKb) : 0.0; };
    std::printf("Speicher (VmRSS): vor der Diashow %ld kB, nach dem ersten Bild %ld kB, nach %d Bildern %ld kB, "
                "am Ende %ld kB\n",
                vorherKb, startKb, einschwingen, eingeschwungenKb, endeKb);
    std::printf("Zuwachs bis zum Ende: ab dem ersten Bild %.1f %%, ab Bild %d %.1f %% (Ziel < 5 %%)\n",
                zuwachs(startKb), einschwingen, zuwachs(eingeschwungenKb));
    return 0;
}
