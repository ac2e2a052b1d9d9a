// Measures typing in the library tab's search field on a catalogue of 50,000
// media objects with "Alle Ordner" on: the time from a key press to the
// filtered list (target under 100 ms), once for the filter alone and once
// until the list shows its first rows again, laid out and painted. The list
// lays out the rest of a long result in batches between later events, so
// those batches never hold up the next key press.
// Narrowing keys ("w", "e", "i", "h") only drop rows; widening keys
// (Backspace, clearing the field) bring rows back and are the harder case.
//
// The catalogue is written straight into the file in one transaction on a
// side connection, as in bench_bibliotheksmodell.
#include "database/database.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "media/medialibraryview.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int objekte = 50000;
constexpr int schlagwoerter = 300;
constexpr int vorschaubilder = 100;
constexpr int durchlaeufe = 5;

bool ausfuehren(QSqlQuery& q)
{
    if (q.exec())
        return true;
    std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Every 50th title and every 40th keyword set mention Christmas, so "weih"
// leaves a few thousand rows of the 50,000.
bool katalogFuellen(const QString& datei, const QString& bildordner)
{
    const QString name = QStringLiteral("bench-fuellen");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(datei);
        if (!db.open() || !db.transaction())
            return false;
        QSqlQuery q(db);
        QList<int> tags;
        q.prepare(QStringLiteral("INSERT INTO tag (name) VALUES (:name)"));
        for (int i = 0; i < schlagwoerter; ++i) {
            q.bindValue(QStringLiteral(":name"), i % 40 == 0 ? QStringLiteral("Weihnachten %1").arg(i)
                                                             : QStringLiteral("Begriff %1").arg(i));
            if (!ausfuehren(q))
                return false;
            tags << q.lastInsertId().toInt();
        }
        const char* const arten[] = {"standbild", "video", "audio", "dokument"};
        QSqlQuery objekt(db);
        objekt.prepare(QStringLiteral(
            "INSERT INTO medienobjekt (dateipfad, medientyp, titel, breite_px, hoehe_px, dateigroesse_bytes, "
            "thumbnail_pfad, importdatum) VALUES (:pfad, :typ, :titel, 1920, 1080, :groesse, :thumb, :datum)"));
        QSqlQuery tag(db);
        tag.prepare(QStringLiteral("INSERT OR IGNORE INTO medienobjekt_tag (medienobjekt_id, tag_id) VALUES (:m, :t)"));
        for (int i = 0; i < objekte; ++i) {
            objekt.bindValue(QStringLiteral(":pfad"),
                             QStringLiteral("D:/Medien/Weihnachten/%1/objekt_%2.dat").arg(i % 50).arg(i));
            objekt.bindValue(QStringLiteral(":typ"), QString::fromLatin1(arten[i % 4]));
            objekt.bindValue(QStringLiteral(":titel"), i % 50 == 0 ? QStringLiteral("Weihnachtsbild %1").arg(i)
                                                                   : QStringLiteral("Objekt %1").arg(i));
            objekt.bindValue(QStringLiteral(":groesse"), 1000000 + i);
            objekt.bindValue(QStringLiteral(":thumb"),
                             QDir(bildordner).filePath(QStringLiteral("%1.png").arg(i % vorschaubilder)));
            objekt.bindValue(QStringLiteral(":datum"),
                             QStringLiteral("2020-01-01 00:00:00").replace(0, 4, QString::number(2000 + i % 25)));
            if (!ausfuehren(objekt))
                return false;
            const int id = objekt.lastInsertId().toInt();
            for (int t : {i % schlagwoerter, (i * 7) % schlagwoerter}) {
                tag.bindValue(QStringLiteral(":m"), id);
                tag.bindValue(QStringLiteral(":t"), tags.at(t));
                if (!ausfuehren(tag))
                    return false;
            }
        }
        if (!db.commit())
            return false;
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return true;
}

struct Reihe
{
    std::vector<double> nurFilter;
    std::vector<double> mitDarstellung;
    int zeilen = 0;
};

void ausgeben(const std::string& was, const std::vector<double>& zeiten, int zeilen)
{
    const double kleinste = *std::min_element(zeiten.begin(), zeiten.end());
    const double groesste = *std::max_element(zeiten.begin(), zeiten.end());
    double mittel = 0;
    for (double z : zeiten)
        mittel += z / zeiten.size();
    std::printf("%-40s %7.1f ms (Mittel %.1f, hoechstens %.1f ms; %d Zeilen)\n", was.c_str(), kleinste, mittel,
                groesste, zeilen);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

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
    if (!katalogFuellen(datei, bildordner)) {
        std::fprintf(stderr, "Katalog konnte nicht gefuellt werden\n");
        return 1;
    }

    MediaImporter importer(&db, bildordner);
    MediaLibraryModel modell(&db);
    QElapsedTimer uhr;
    uhr.start();
    MediaLibraryView ansicht(&db, &importer, &modell, nullptr);
    ansicht.resize(1280, 800);
    ansicht.show();
    QCoreApplication::processEvents();
    auto* alleOrdner = ansicht.findChild<QCheckBox*>(QStringLiteral("alleOrdnerSchalter"));
    auto* suchfeld = ansicht.findChild<QLineEdit*>(QStringLiteral("suchfeld"));
    auto* liste = ansicht.findChild<QListView*>(QStringLiteral("liste"));
    alleOrdner->setChecked(true);
    QCoreApplication::processEvents();
    std::printf("Bibliothek mit %d Medienobjekten geladen, sortiert und dargestellt in %.0f ms\n",
                liste->model()->rowCount(), uhr.nsecsElapsed() / 1e6);
    suchfeld->setFocus();

    // A key press and release as the window system delivers them.
    const auto tippen = [&](int taste, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
        QCoreApplication::sendEvent(suchfeld, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
        QCoreApplication::sendEvent(suchfeld, &los);
    };

    // One key press: the filter runs inside the key handling; the list lays
    // itself out and paints in the events that follow.
    std::map<std::string, Reihe> reihen;
    std::vector<std::string> reihenfolge;
    const auto taste = [&](const std::string& name, const std::function<void()>& druecken) {
        if (!reihen.count(name))
            reihenfolge.push_back(name);
        Reihe& r = reihen[name];
        QElapsedTimer t;
        t.start();
        druecken();
        r.nurFilter.push_back(t.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
        liste->viewport()->repaint();
        r.mitDarstellung.push_back(t.nsecsElapsed() / 1e6);
        r.zeilen = liste->model()->rowCount();
    };

    for (int lauf = 0; lauf < durchlaeufe; ++lauf) {
        for (char c : std::string("weih")) {
            const std::string name = std::string("Taste '") + c + "'";
            taste(name, [&] { tippen(Qt::Key_A + (c - 'a'), QString(QLatin1Char(c))); });
        }
        taste("Ruecktaste (weih -> wei)", [&] { tippen(Qt::Key_Backspace, QString()); });
        taste("Feld leeren (alle 50.000 zurueck)", [&] { suchfeld->clear(); });
    }

    std::printf("\nTastendruck bis gefilterte Liste (Ziel unter 100 ms):\n");
    for (const std::string& name : reihenfolge)
        ausgeben(name + ", nur Filter", reihen[name].nurFilter, reihen[name].zeilen);
    std::printf("\nTastendruck bis neu dargestellte Liste:\n");
    for (const std::string& name : reihenfolge)
        ausgeben(name + ", mit Darstellung", reihen[name].mitDarstellung, reihen[name].zeilen);
    return 0;
}
