// The file-system browser's previews, timed the way the operator meets them:
// selecting a folder of 10,000 files (its summary counts the displayable
// ones), 20 camera pictures of 12 megapixels one after the other (decoded at
// the label's size), and 40 video stills from the preview folder and then
// from memory. Targets: folder under 100 ms, picture under 60 ms, still from
// the folder under 60 ms and from memory under 20 ms.
#include "database/database.h"
#include "media/dateisystembrowserview.h"
#include "media/vorschauablage.h"

#include "benchhilfe.h"
#include "testmedien.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace {

struct Zeiten
{
    double kleinste = 1e9;
    double groesste = 0;
    double summe = 0;
    int anzahl = 0;

    void dazu(double ms)
    {
        kleinste = std::min(kleinste, ms);
        groesste = std::max(groesste, ms);
        summe += ms;
        ++anzahl;
    }
    void drucken(const char* was, double ziel) const
    {
        const double mittel = anzahl ? summe / anzahl : 0;
        std::printf("  %-34s kleinste %7.2f ms, Mittel %7.2f ms, größte %7.2f ms (Ziel unter %.0f ms)%s\n", was,
                    kleinste, mittel, groesste, ziel, groesste < ziel ? "" : "  ÜBER DEM ZIEL");
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    const QDir wurzel(ordner.path());
    Database db(wurzel.filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    const QString vorschauen = wurzel.filePath(QStringLiteral("vorschauen"));

    // 10,000 files, most of them displayable.
    const QString gross = wurzel.filePath(QStringLiteral("gross"));
    QDir().mkpath(gross);
    const char* endungen[] = {"jpg", "png", "mp4", "mp3", "pdf", "txt", "docx", "svg"};
    for (int i = 0; i < 10000; ++i) {
        QFile f(QDir(gross).filePath(QStringLiteral("datei%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(QLatin1String(endungen[i % 8]))));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }

    // 20 camera pictures of 4000 x 3000 pixels.
    const QString fotos = wurzel.filePath(QStringLiteral("fotos"));
    QDir().mkpath(fotos);
    QStringList fotoPfade;
    for (int i = 0; i < 20; ++i) {
        const QString p = QDir(fotos).filePath(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')));
        if (!TestMedien::bildSchreiben(p, QSize(4000, 3000), QColor::fromHsv(i * 18, 160, 200)))
            return 1;
        fotoPfade << p;
    }

    // 40 videos with their stills (full HD) already in the preview folder.
    const QString videos = wurzel.filePath(QStringLiteral("videos"));
    QDir().mkpath(videos);
    QDir().mkpath(vorschauen);
    QStringList videoPfade;
    for (int i = 0; i < 40; ++i) {
        const QString p = QDir(videos).filePath(QStringLiteral("clip%1.mp4").arg(i, 2, 10, QLatin1Char('0')));
        TestMedien::dateiSchreiben(p, QByteArray(1000 + i, 'v'));
        const QFileInfo info(p);
        QImage still(1920, 1080, QImage::Format_RGB32);
        still.fill(QColor::fromHsv(i * 9, 200, 180));
        if (!still.save(Vorschauablage::pfadFuer(vorschauen, p,
                                                 info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(),
                                                 info.size())))
            return 1;
        videoPfade << p;
    }

    DateisystemBrowserView ansicht(&db, vorschauen, nullptr);
    ansicht.resize(1280, 800);
    ansicht.show();
    QCoreApplication::processEvents();
    auto* baum = ansicht.findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    auto* bild = ansicht.findChild<QLabel*>(QStringLiteral("vorschauBild"));
    auto* info = ansicht.findChild<QLabel*>(QStringLiteral("infoLabel"));
    const auto messe = [&](const QString& pfad) {
        const QModelIndex index = modell->index(pfad);
        baum->setCurrentIndex(QModelIndex());
        QElapsedTimer uhr;
        uhr.start();
        baum->setCurrentIndex(index);
        return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    };
    // The pictures and stills are coloured surfaces: a timed preview must
    // show one, not an empty field.
    const auto vorschauPruefen = [&](const char* was) {
        bildVerlangen(was, bild->pixmap().toImage(), 0.9, Qt::black);
    };

    // The operator never selects faster than the tree fills itself: each
    // folder is loaded before its files are timed.
    const auto ruhe = [&](const QString& pfad) {
        modell->fetchMore(modell->index(pfad));
        QElapsedTimer frist;
        frist.start();
        while (frist.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };

    std::printf("Vorschauen im Reiter Durchsuchen\n");
    ruhe(gross);
    {
        QElapsedTimer uhr;
        uhr.start();
        const qsizetype n = ansicht.unterstuetzteDateienImOrdner(gross).size();
        std::printf("  Dateiliste des Ordners (%lld Dateien, nach Namen): %.2f ms\n", static_cast<long long>(n),
                    static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    Zeiten ordnerZeit;
    for (int i = 0; i < 5; ++i) {
        const double ms = messe(gross);
        ordnerZeit.dazu(ms);
        std::printf("    Durchgang %d: %.2f ms\n", i + 1, ms);
    }
    ordnerZeit.drucken("Ordner mit 10.000 Dateien", 100);
    std::printf("    %s\n", qPrintable(info->text().replace(QLatin1Char('\n'), QLatin1String(" / "))));

    ruhe(fotos);
    Zeiten fotoZeit;
    for (const QString& p : fotoPfade) {
        fotoZeit.dazu(messe(p));
        vorschauPruefen("Bild 4000 x 3000");
    }
    fotoZeit.drucken("Bild 4000 x 3000 (12 MP)", 60);
    std::printf("    gezeigt %d x %d im Feld %d x %d\n", bild->pixmap().width(), bild->pixmap().height(),
                bild->width(), bild->height());

    ruhe(videos);
    Zeiten platteZeit;
    for (const QString& p : videoPfade) {
        platteZeit.dazu(messe(p));
        vorschauPruefen("Standbild aus dem Vorschauordner");
    }
    platteZeit.drucken("Standbild aus dem Vorschauordner", 60);
    Zeiten speicherZeit;
    for (const QString& p : videoPfade) {
        speicherZeit.dazu(messe(p));
        vorschauPruefen("Standbild aus dem Speicher");
    }
    speicherZeit.drucken("Standbild aus dem Speicher", 20);
    return 0;
}
