// Measures the two runs that keep the catalogue in line with the disk at the
// size of a large library: the quick library check, which runs at every start
// on the GUI thread, over 50,000 media objects whose files and thumbnails
// exist; and the comparison of a watched folder of 20,000 files, 10,000 of
// them catalogued, with that catalogue.
#include "benchhilfe.h"
#include "database/bibliotheksquelle.h"
#include "database/database.h"
#include "media/bibliotheksabgleich.h"
#include "media/bibliothekspruefer.h"
#include "media/mediaobject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int objekte = 50000;
constexpr int ueberwacht = 20000;
constexpr int davonKatalogisiert = 10000;
constexpr int durchlaeufe = 5;

// Sparse files of the catalogued size: they cost no disk space, and the
// check sees exactly the size it stored.
bool dateiAnlegen(const QString& pfad, qint64 groesse)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.resize(groesse);
}

QString pfadVon(const QString& ueberwachtOrdner, const QString& andereOrdner, int i)
{
    return i < ueberwacht ? QDir(ueberwachtOrdner).filePath(QStringLiteral("datei_%1.jpg").arg(i, 5, 10, QLatin1Char('0')))
                          : QDir(andereOrdner).filePath(QStringLiteral("objekt_%1.jpg").arg(i));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    const QString bilder = QDir(verzeichnis.path()).filePath(QStringLiteral("thumbnails"));
    const QString w = QDir(verzeichnis.path()).filePath(QStringLiteral("ueberwacht"));
    const QString andere = QDir(verzeichnis.path()).filePath(QStringLiteral("andere"));
    QDir().mkpath(w);
    QDir().mkpath(andere);

    QElapsedTimer uhr;
    uhr.start();
    // Files 0 .. 19,999 lie in the watched folder, 20,000 .. 59,999 elsewhere.
    // Catalogue row i names file i below 10,000 and file i + 10,000 from
    // there on, so files 10,000 .. 19,999 stay uncatalogued; each file has
    // the size the filler stores for its row.
    const int gesamtDateien = objekte + (ueberwacht - davonKatalogisiert);
    const auto nummerVonZeile = [](int i) { return i < davonKatalogisiert ? i : i + (ueberwacht - davonKatalogisiert); };
    for (int n = 0; n < gesamtDateien; ++n) {
        const int zeile = n < davonKatalogisiert ? n : (n < ueberwacht ? -1 : n - (ueberwacht - davonKatalogisiert));
        if (!dateiAnlegen(pfadVon(w, andere, n), zeile < 0 ? 1 : 1000000 + zeile)) {
            std::fprintf(stderr, "Datei %d konnte nicht angelegt werden\n", n);
            return 1;
        }
    }
    if (!vorschaubilderErzeugen(bilder, 100, QSize(64, 48), QString(), 7, 120))
        return 1;

    // The schema comes from opening; the filler writes past the class.
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;
    Katalog katalog;
    katalog.objekte = objekte;
    katalog.schlagwoerter = 50;
    katalog.bildordner = bilder;
    katalog.schlagwort = [](int i) { return QStringLiteral("Schlagwort %1").arg(i); };
    katalog.objekt = [&](int i) {
        Objektzeile z;
        z.pfad = pfadVon(w, andere, nummerVonZeile(i));
        z.titel = QStringLiteral("Objekt %1").arg(i);
        return z;
    };
    if (katalogFuellen(datei, katalog) < 0) {
        std::fprintf(stderr, "Katalog konnte nicht gefuellt werden\n");
        return 1;
    }
    std::printf("%d Dateien und ein Katalog mit %d Medienobjekten angelegt in %.0f ms\n", gesamtDateien, objekte,
                uhr.nsecsElapsed() / 1e6);

    PruefErgebnis ergebnis;
    qint64 kleinsteDauer = -1;
    const Messung pruefen = messen([&] { ergebnis = BibliotheksPruefer(&db).pruefen(PruefTiefe::Schnell); },
                                   durchlaeufe, [&] {
                                       if (kleinsteDauer < 0 || ergebnis.dauerMs < kleinsteDauer)
                                           kleinsteDauer = ergebnis.dauerMs;
                                   });
    ausgeben("Schnellpruefung (Ziel unter 500 ms)", pruefen, 40, 1,
             QStringLiteral(", %1 geprueft, %2 Befunde, dauerMs %3").arg(ergebnis.geprueft).arg(ergebnis.funde.size())
                 .arg(kleinsteDauer));

    QList<MediaObject> liste;
    const Messung laden = messen([&] { liste = db.medienobjekteLaden(); }, durchlaeufe);
    ausgeben("davon den Katalog laden", laden, 40, 1);

    const QList<BibliotheksQuelle> quellen{{1, w, true}};
    AbgleichBefund befund;
    const Messung abgleich = messen([&] { befund = BibliotheksAbgleich::pruefen(&db, quellen); }, durchlaeufe);
    ausgeben("Ordnerabgleich (Ziel unter 2000 ms)", abgleich, 40, 1,
             QStringLiteral(", %1 neue, %2 fehlende Dateien").arg(befund.neueDateien.size())
                 .arg(befund.fehlendeDateien.size()));
    return 0;
}
