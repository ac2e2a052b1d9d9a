// Measures the media catalogue at the size of a large congregation's library:
// inserting 50,000 media objects with keywords and content groups one by one,
// as the importer does, and then loading the library list of one folder, of
// the root and of all folders, each object with its keywords and groups.
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int objekte = 50000;
constexpr int ordner = 50;
constexpr int schlagwoerter = 300;
constexpr int durchlaeufe = 5;

struct Messung
{
    double kleinste = 0;
    double mittel = 0;
    qsizetype anzahl = 0;
    qsizetype verknuepfungen = 0;
};

Messung messen(const std::function<QList<MediaObject>()>& laden)
{
    std::vector<double> zeiten;
    Messung m;
    for (int i = 0; i < durchlaeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const QList<MediaObject> liste = laden();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        m.anzahl = liste.size();
        m.verknuepfungen = 0;
        for (const MediaObject& o : liste)
            m.verknuepfungen += o.tags.size() + o.inhaltsgruppen.size();
    }
    m.kleinste = *std::min_element(zeiten.begin(), zeiten.end());
    for (double z : zeiten)
        m.mittel += z / durchlaeufe;
    return m;
}

void ausgeben(const char* was, const Messung& m)
{
    std::printf("%-34s %8.1f ms (Mittel %.1f ms, %lld Objekte, %lld Schlagwort- und Gruppenverknuepfungen)\n", was,
                m.kleinste, m.mittel, static_cast<long long>(m.anzahl), static_cast<long long>(m.verknuepfungen));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    Database db(QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3")));
    QString fehler;
    if (!db.oeffnen(&fehler)) {
        std::fprintf(stderr, "Datenbank: %s\n", qPrintable(fehler));
        return 1;
    }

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
    ausgeben("Ein Ordner", messen([&] { return db.medienobjekteImOrdnerLaden(einOrdner); }));
    ausgeben("Bibliothekswurzel", messen([&] { return db.medienobjekteImOrdnerLaden(-1); }));
    ausgeben("Alle Ordner (Ziel unter 300 ms)", messen([&] { return db.medienobjekteLaden(); }));
    return 0;
}
