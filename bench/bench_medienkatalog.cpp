// Measures the media catalogue at the size of a large congregation's library:
// inserting 50,000 media objects with keywords and content groups one by one,
// as the importer does, and then loading the library list of one folder, of
// the root and of all folders, each object with its keywords and groups; last
// deleting the whole library while a playlist of 2,000 rows refers to it.
#include "benchhilfe.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int objekte = 50000;
constexpr int ordner = 50;
constexpr int schlagwoerter = 300;
constexpr int durchlaeufe = 5;

// Loads a list `durchlaeufe` times; counting what came back and freeing it
// happen outside the clock.
void messenUndAusgeben(const char* was, const std::function<QList<MediaObject>()>& laden)
{
    QList<MediaObject> liste;
    qsizetype anzahl = 0;
    qsizetype verknuepfungen = 0;
    const Messung m = messen([&] { liste = laden(); }, durchlaeufe, [&] {
        anzahl = liste.size();
        verknuepfungen = 0;
        for (const MediaObject& o : liste)
            verknuepfungen += o.tags.size() + o.inhaltsgruppen.size();
        liste = QList<MediaObject>();
    });
    ausgeben(was, m, 34, 1,
             QStringLiteral(", %1 Objekte, %2 Schlagwort- und Gruppenverknuepfungen").arg(anzahl).arg(verknuepfungen));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    Database db(QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    QString fehler;

    QList<int> ordnerIds;
    for (int i = 0; i < ordner; ++i)
        ordnerIds << db.medienordnerErstellen(QStringLiteral("Ordner %1").arg(i), -1);

    const Medientyp arten[] = {Medientyp::Standbild, Medientyp::Video, Medientyp::Audio, Medientyp::Dokument};
    const QStringList gruppen = db.alleInhaltsgruppen();
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < objekte; ++i) {
        MediaObject o;
        o.medientyp = arten[i % 4];
        o.titel = QStringLiteral("Objekt %1").arg(i);
        o.dateipfad = QStringLiteral("D:/Medien/Archiv/%1/objekt_%2.dat").arg(i % ordner).arg(i);
        o.thumbnailPfad = QStringLiteral("thumbnails/%1.png").arg(i);
        o.breitePx = 1920;
        o.hoehePx = 1080;
        o.dateigroesseBytes = 1000000 + i;
        // Every tenth object lies in the root, the others in fifty folders.
        o.ordnerId = i % 10 == 0 ? -1 : ordnerIds[i % ordner];
        o.tags = {QStringLiteral("Schlagwort %1").arg(i % schlagwoerter),
                  QStringLiteral("Schlagwort %1").arg((i * 7) % schlagwoerter)};
        if (i % 3 == 0)
            o.inhaltsgruppen = {gruppen[i % gruppen.size()]};
        if (db.medienobjektEinfuegen(o, &fehler) < 0) {
            std::fprintf(stderr, "Einfuegen: %s\n", qPrintable(fehler));
            return 1;
        }
    }
    const double einfuegenMs = uhr.nsecsElapsed() / 1e6;
    std::printf("%d Medienobjekte einfuegen (je mit 2 Schlagwoertern, jedes dritte mit Gruppe, je eine Transaktion): "
                "%.0f ms gesamt, %.3f ms je Objekt\n",
                objekte, einfuegenMs, einfuegenMs / objekte);

    const int einOrdner = ordnerIds[1];
    messenUndAusgeben("Ein Ordner", [&] { return db.medienobjekteImOrdnerLaden(einOrdner); });
    messenUndAusgeben("Bibliothekswurzel", [&] { return db.medienobjekteImOrdnerLaden(-1); });
    messenUndAusgeben("Alle Ordner (Ziel unter 300 ms)", [&] { return db.medienobjekteLaden(); });

    // Deleting an object looks up its playlist rows; without an index on
    // their object column every deleted object scanned the entry table.
    const int playlist = db.playlistErstellen(QStringLiteral("Gottesdienst"), &fehler);
    const QList<MediaObject> alle = db.medienobjekteLaden();
    for (int i = 0; i < 2000 && playlist >= 0; ++i) {
        if (db.playlistEintragHinzufuegen(playlist, alle.at(i * 7).id, &fehler) < 0)
            break;
    }
    if (playlist < 0 || !fehler.isEmpty()) {
        std::fprintf(stderr, "Playlist: %s\n", qPrintable(fehler));
        return 1;
    }
    uhr.restart();
    if (!db.medienobjekteAlleLoeschen(&fehler)) {
        std::fprintf(stderr, "Loeschen: %s\n", qPrintable(fehler));
        return 1;
    }
    std::printf("%lld Medienobjekte mit 2000 Playlist-Eintraegen loeschen (Ziel unter 1 s): %.0f ms\n",
                static_cast<long long>(alle.size()), uhr.nsecsElapsed() / 1e6);
    return 0;
}
