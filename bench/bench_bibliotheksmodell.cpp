// Measures the library list model on a catalogue of 50,000 media objects:
// reloading the whole library (all-folders switch on, target under 500 ms),
// reloading one folder of 2,000 objects (target under 50 ms), and what a
// view then does for its first screen of rows: measuring their icons (header
// only) and painting them (the thumbnail pixels are read here, never at
// reload).
//
// The catalogue is written straight into the file in one transaction on a
// side connection: the importer's path (one transaction per object) would
// take minutes and is measured by bench_medienkatalog.
#include "benchhilfe.h"
#include "database/database.h"
#include "media/medialibrarymodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int objekte = 50000;
constexpr int grosserOrdner = 2000;      // objects in the folder that is measured
constexpr int weitereOrdner = 49;
constexpr int schlagwoerter = 300;
constexpr int vorschaubilder = 100;      // distinct thumbnail files, shared round-robin
constexpr int ersterBildschirm = 60;     // rows a thumbnail view shows at once
constexpr int durchlaeufe = 5;

void ausgeben(const char* was, const Messung& m, int zeilen)
{
    ::ausgeben(was, m, 52, 1, QStringLiteral(", %1 Zeilen").arg(zeilen));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTemporaryDir verzeichnis;
    const QString bildordner = QDir(verzeichnis.path()).filePath(QStringLiteral("thumbnails"));
    if (!vorschaubilderErzeugen(bildordner, vorschaubilder, QSize(200, 150), QString(), 37, 180)) {
        std::fprintf(stderr, "Vorschaubilder konnten nicht geschrieben werden\n");
        return 1;
    }

    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;
    QElapsedTimer uhr;
    uhr.start();
    Katalog katalog;
    katalog.objekte = objekte;
    katalog.schlagwoerter = schlagwoerter;
    katalog.vorschaubilder = vorschaubilder;
    katalog.bildordner = bildordner;
    katalog.ordner = 1 + weitereOrdner;
    katalog.objekteImErstenOrdner = grosserOrdner;
    katalog.mitInhaltsgruppen = true;
    katalog.mitDauer = true;
    katalog.schlagwort = [](int i) { return QStringLiteral("Schlagwort %1").arg(i); };
    katalog.objekt = [](int i) {
        Objektzeile z;
        z.pfad = QStringLiteral("D:/Medien/Archiv/%1/objekt_%2.dat").arg(i % 50).arg(i);
        z.titel = QStringLiteral("Objekt %1").arg(i);
        z.dauer = i % 4 == 1 ? QVariant(95.5) : QVariant();
        return z;
    };
    const int ordnerId = katalogFuellen(datei, katalog);
    if (ordnerId < 0) {
        std::fprintf(stderr, "Katalog konnte nicht gefuellt werden\n");
        return 1;
    }
    std::printf("Katalog mit %d Medienobjekten (ein Ordner mit %d) gefuellt in %.0f ms\n", objekte, grosserOrdner,
                uhr.nsecsElapsed() / 1e6);

    MediaLibraryModel modell(&db);

    modell.alleOrdnerSetzen(true);
    const Messung alle = messen([&] { modell.neuLaden(); }, durchlaeufe);
    const int alleZeilen = modell.rowCount();
    ausgeben("Neu laden, alle Ordner (Ziel unter 500 ms)", alle, alleZeilen);

    modell.alleOrdnerSetzen(false);
    const Messung einer = messen([&] { modell.aktuellenOrdnerSetzen(ordnerId); }, durchlaeufe);
    const int ordnerZeilen = modell.rowCount();
    ausgeben("Neu laden, ein Ordner (Ziel unter 20 ms)", einer, ordnerZeilen);

    // What a thumbnail view does for its first screen after a reload: ask
    // each row for its icon and measure it, then paint it once.
    const QSize kachel(96, 72);
    const Messung vermessen = messen([&] {
        modell.neuLaden();
        for (int i = 0; i < ersterBildschirm; ++i) {
            const QIcon icon = modell.data(modell.index(i), Qt::DecorationRole).value<QIcon>();
            if (icon.isNull() || !icon.actualSize(kachel).isValid())
                std::fprintf(stderr, "Zeile %d ohne Vorschaubild\n", i);
        }
    }, durchlaeufe);
    ausgeben("Neu laden + erste Seite vermessen (nur Bildkoepfe)", vermessen, ersterBildschirm);

    // The thumbnails are plain coloured pictures: each one of the first
    // screen, as painted, must show its colour.
    const auto bilderPruefen = [&] {
        for (int i = 0; i < ersterBildschirm; ++i) {
            const QIcon icon = modell.data(modell.index(i), Qt::DecorationRole).value<QIcon>();
            bildVerlangen("Erste Seite malen", icon.pixmap(kachel).toImage(), 0.5, Qt::black);
        }
    };
    const Messung malen = messen([&] {
        modell.neuLaden();
        for (int i = 0; i < ersterBildschirm; ++i) {
            const QIcon icon = modell.data(modell.index(i), Qt::DecorationRole).value<QIcon>();
            if (icon.pixmap(kachel).isNull())
                std::fprintf(stderr, "Zeile %d nicht malbar\n", i);
        }
    }, durchlaeufe, bilderPruefen);
    ausgeben("Neu laden + erste Seite malen (Bilder gelesen)", malen, ersterBildschirm);

    const Messung wiederholt = messen([&] {
        for (int i = 0; i < ersterBildschirm; ++i)
            modell.data(modell.index(i), Qt::DecorationRole).value<QIcon>().pixmap(kachel);
    }, durchlaeufe, bilderPruefen);
    ausgeben("Erste Seite erneut malen (aus dem Icon-Cache)", wiederholt, ersterBildschirm);
    return 0;
}
