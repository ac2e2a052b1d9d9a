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
#include "benchhilfe.h"
#include "database/database.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "media/medialibraryview.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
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
    if (!vorschaubilderErzeugen(bildordner, vorschaubilder, QSize(200, 150), QString(), 37, 180)) {
        std::fprintf(stderr, "Vorschaubilder konnten nicht geschrieben werden\n");
        return 1;
    }
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;

    // Every 50th title and every 40th keyword mention Christmas, so "weih"
    // leaves a few thousand rows of the 50,000.
    Katalog katalog;
    katalog.objekte = objekte;
    katalog.schlagwoerter = schlagwoerter;
    katalog.vorschaubilder = vorschaubilder;
    katalog.bildordner = bildordner;
    katalog.mitImportdatum = true;
    katalog.schlagwort = [](int i) {
        return i % 40 == 0 ? QStringLiteral("Weihnachten %1").arg(i) : QStringLiteral("Begriff %1").arg(i);
    };
    katalog.objekt = [](int i) {
        Objektzeile z;
        z.pfad = QStringLiteral("D:/Medien/Weihnachten/%1/objekt_%2.dat").arg(i % 50).arg(i);
        z.titel = i % 50 == 0 ? QStringLiteral("Weihnachtsbild %1").arg(i) : QStringLiteral("Objekt %1").arg(i);
        z.importdatum = QStringLiteral("2020-01-01 00:00:00").replace(0, 4, QString::number(2000 + i % 25));
        return z;
    };
    if (katalogFuellen(datei, katalog) < 0) {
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
        // The timed frame shows the list's first rows (thumbnails and
        // titles), not an empty surface.
        if (r.zeilen > 0)
            bildVerlangen(name.c_str(), gezeigtesBild(liste->viewport()), 0.01,
                          liste->viewport()->palette().color(QPalette::Base));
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
