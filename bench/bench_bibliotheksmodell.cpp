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
#include "database/database.h"
#include "media/medialibrarymodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int objekte = 50000;
constexpr int grosserOrdner = 2000;      // objects in the folder that is measured
constexpr int weitereOrdner = 49;
constexpr int schlagwoerter = 300;
constexpr int vorschaubilder = 100;      // distinct thumbnail files, shared round-robin
constexpr int ersterBildschirm = 60;     // rows a thumbnail view shows at once
constexpr int durchlaeufe = 5;

struct Messung
{
    double kleinste = 0;
    double mittel = 0;
};

Messung messen(const std::function<void()>& schritt)
{
    std::vector<double> zeiten;
    for (int i = 0; i < durchlaeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
    }
    Messung m;
    m.kleinste = *std::min_element(zeiten.begin(), zeiten.end());
    for (double z : zeiten)
        m.mittel += z / durchlaeufe;
    return m;
}

bool ausfuehren(QSqlQuery& q)
{
    if (q.exec())
        return true;
    std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Fills the catalogue; returns the id of the folder of 2,000 objects, -1 on failure.
int katalogFuellen(const QString& datei, const QString& bildordner)
{
    int grosseOrdnerId = -1;
    const QString name = QStringLiteral("bench-fuellen");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(datei);
        if (!db.open() || !db.transaction())
            return -1;
        QSqlQuery q(db);

        QList<int> ordner;
        q.prepare(QStringLiteral("INSERT INTO medienordner (name) VALUES (:name)"));
        for (int i = 0; i <= weitereOrdner; ++i) {
            q.bindValue(QStringLiteral(":name"), QStringLiteral("Ordner %1").arg(i));
            if (!ausfuehren(q))
                return -1;
            ordner << q.lastInsertId().toInt();
        }
        grosseOrdnerId = ordner.takeFirst();

        QList<int> tags;
        q.prepare(QStringLiteral("INSERT INTO tag (name) VALUES (:name)"));
        for (int i = 0; i < schlagwoerter; ++i) {
            q.bindValue(QStringLiteral(":name"), QStringLiteral("Schlagwort %1").arg(i));
            if (!ausfuehren(q))
                return -1;
            tags << q.lastInsertId().toInt();
        }
        QList<int> gruppen;
        if (!q.exec(QStringLiteral("SELECT id FROM inhaltsgruppe")))
            return -1;
        while (q.next())
            gruppen << q.value(0).toInt();
        if (gruppen.isEmpty())
            return -1;

        const char* const arten[] = {"standbild", "video", "audio", "dokument"};
        QSqlQuery objekt(db);
        objekt.prepare(QStringLiteral(
            "INSERT INTO medienobjekt (dateipfad, medientyp, titel, dauer_sekunden, breite_px, hoehe_px, "
            "dateigroesse_bytes, thumbnail_pfad, ordner_id) VALUES (:pfad, :typ, :titel, :dauer, 1920, 1080, "
            ":groesse, :thumb, :ordner)"));
        QSqlQuery tag(db);
        tag.prepare(QStringLiteral("INSERT OR IGNORE INTO medienobjekt_tag (medienobjekt_id, tag_id) VALUES (:m, :t)"));
        QSqlQuery gruppe(db);
        gruppe.prepare(QStringLiteral(
            "INSERT INTO medienobjekt_inhaltsgruppe (medienobjekt_id, inhaltsgruppe_id) VALUES (:m, :g)"));
        for (int i = 0; i < objekte; ++i) {
            // The measured folder's objects are spread over the whole import
            // history, as a folder filled over the years would be; every
            // tenth other object lies in the root.
            QVariant ordnerId;
            if (i % (objekte / grosserOrdner) == 0)
                ordnerId = grosseOrdnerId;
            else if (i % 10 != 1)
                ordnerId = ordner.at(i % ordner.size());
            objekt.bindValue(QStringLiteral(":pfad"), QStringLiteral("D:/Medien/Archiv/%1/objekt_%2.dat").arg(i % 50).arg(i));
            objekt.bindValue(QStringLiteral(":typ"), QString::fromLatin1(arten[i % 4]));
            objekt.bindValue(QStringLiteral(":titel"), QStringLiteral("Objekt %1").arg(i));
            objekt.bindValue(QStringLiteral(":dauer"), i % 4 == 1 ? QVariant(95.5) : QVariant());
            objekt.bindValue(QStringLiteral(":groesse"), 1000000 + i);
            objekt.bindValue(QStringLiteral(":thumb"),
                             QDir(bildordner).filePath(QStringLiteral("%1.png").arg(i % vorschaubilder)));
            objekt.bindValue(QStringLiteral(":ordner"), ordnerId);
            if (!ausfuehren(objekt))
                return -1;
            const int id = objekt.lastInsertId().toInt();
            for (int t : {i % schlagwoerter, (i * 7) % schlagwoerter}) {
                tag.bindValue(QStringLiteral(":m"), id);
                tag.bindValue(QStringLiteral(":t"), tags.at(t));
                if (!ausfuehren(tag))
                    return -1;
            }
            if (i % 3 == 0) {
                gruppe.bindValue(QStringLiteral(":m"), id);
                gruppe.bindValue(QStringLiteral(":g"), gruppen.at(i % gruppen.size()));
                if (!ausfuehren(gruppe))
                    return -1;
            }
        }
        if (!db.commit())
            return -1;
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return grosseOrdnerId;
}

void ausgeben(const char* was, const Messung& m, int zeilen)
{
    std::printf("%-52s %8.1f ms (Mittel %.1f ms, %d Zeilen)\n", was, m.kleinste, m.mittel, zeilen);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTemporaryDir verzeichnis;
    const QString bildordner = QDir(verzeichnis.path()).filePath(QStringLiteral("thumbnails"));
    QDir().mkpath(bildordner);
    for (int i = 0; i < vorschaubilder; ++i) {
        QImage bild(200, 150, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv((i * 37) % 360, 180, 200));
        bild.save(QDir(bildordner).filePath(QStringLiteral("%1.png").arg(i)), "PNG");
    }

    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    QString fehler;
    if (!db.oeffnen(&fehler)) {
        std::fprintf(stderr, "Datenbank: %s\n", qPrintable(fehler));
        return 1;
    }
    QElapsedTimer uhr;
    uhr.start();
    const int ordnerId = katalogFuellen(datei, bildordner);
    if (ordnerId < 0) {
        std::fprintf(stderr, "Katalog konnte nicht gefuellt werden\n");
        return 1;
    }
    std::printf("Katalog mit %d Medienobjekten (ein Ordner mit %d) gefuellt in %.0f ms\n", objekte, grosserOrdner,
                uhr.nsecsElapsed() / 1e6);

    MediaLibraryModel modell(&db);

    modell.alleOrdnerSetzen(true);
    const Messung alle = messen([&] { modell.neuLaden(); });
    const int alleZeilen = modell.rowCount();
    ausgeben("Neu laden, alle Ordner (Ziel unter 500 ms)", alle, alleZeilen);

    modell.alleOrdnerSetzen(false);
    const Messung einer = messen([&] { modell.aktuellenOrdnerSetzen(ordnerId); });
    const int ordnerZeilen = modell.rowCount();
    ausgeben("Neu laden, ein Ordner (Ziel unter 50 ms)", einer, ordnerZeilen);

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
    });
    ausgeben("Neu laden + erste Seite vermessen (nur Bildkoepfe)", vermessen, ersterBildschirm);

    const Messung malen = messen([&] {
        modell.neuLaden();
        for (int i = 0; i < ersterBildschirm; ++i) {
            const QIcon icon = modell.data(modell.index(i), Qt::DecorationRole).value<QIcon>();
            if (icon.pixmap(kachel).isNull())
                std::fprintf(stderr, "Zeile %d nicht malbar\n", i);
        }
    });
    ausgeben("Neu laden + erste Seite malen (Bilder gelesen)", malen, ersterBildschirm);

    const Messung wiederholt = messen([&] {
        for (int i = 0; i < ersterBildschirm; ++i)
            modell.data(modell.index(i), Qt::DecorationRole).value<QIcon>().pixmap(kachel);
    });
    ausgeben("Erste Seite erneut malen (aus dem Icon-Cache)", wiederholt, ersterBildschirm);
    return 0;
}
