// Imports three small files whose headers announce enormous sizes, as a
// careless export or a hostile download would: a PDF whose page is
// 3 x 14400 points, a PNG header of 60000 x 60000 pixels and a GIF whose
// logical screen is 65535 x 65535. Prints for each the time of its import
// and the peak memory while it ran (target: under 2 s and under 400 MB each).
#include "database/database.h"
#include "media/mediaimporter.h"

#include "benchhilfe.h"
#include "testmedien.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

int main(int argc, char** argv)
{
    offscreenWaehlen();
    QGuiApplication app(argc, argv);
    QTemporaryDir ordner;
    const QDir wurzel(ordner.path());
    Database db(wurzel.filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    MediaImporter importer(&db, wurzel.filePath(QStringLiteral("thumbnails")));

    struct Datei
    {
        const char* name;
        std::function<bool(const QString&)> schreiben;
    };
    const QList<Datei> dateien{
            {"streifen.pdf", [](const QString& p) { return TestMedien::rohPdfSchreiben(p, QSizeF(3, 14400)); }},
            {"riesig.png", [](const QString& p) { return TestMedien::pngKopfSchreiben(p, QSize(60000, 60000)); }},
            {"leinwand.gif", [](const QString& p) { return TestMedien::gifKopfSchreiben(p, QSize(65535, 65535)); }},
    };

    std::printf("Import von Dateien mit riesigen Kopfangaben (Ziel: je unter 2 s und 400 MB)\n");
    bool allesGut = true;
    for (const Datei& datei : dateien) {
        const QString pfad = wurzel.filePath(QLatin1String(datei.name));
        if (!datei.schreiben(pfad)) {
            std::printf("  %s konnte nicht geschrieben werden\n", datei.name);
            return 1;
        }
        const long vorherKb = statusWertKb("VmRSS");
        const bool zurueckgesetzt = spitzeZuruecksetzen();
        QElapsedTimer uhr;
        uhr.start();
        QString fehler;
        const int id = importer.importiereDatei(pfad, &fehler);
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        const long spitzeKb = statusWertKb("VmHWM");
        const MediaObject o = db.medienobjektLaden(id);
        const QSize vorschau = QImage(o.thumbnailPfad).size();
        std::printf("  %-13s %8.1f ms, Speicher vorher %.1f MB, Spitze %.1f MB%s; gespeichert %d x %d, "
                    "Vorschau %d x %d%s\n",
                    datei.name, ms, vorherKb / 1024.0, spitzeKb / 1024.0,
                    zurueckgesetzt ? "" : " (des ganzen Laufs)", o.breitePx, o.hoehePx, vorschau.width(),
                    vorschau.height(), id > 0 ? "" : qPrintable(QStringLiteral(" - FEHLER: ") + fehler));
        allesGut = allesGut && id > 0;
    }
    return allesGut ? 0 : 1;
}
