// Measures the pause the operator sees after "Übernehmen" in the settings
// window: the control window re-applying every stored setting to the module
// tabs, the skin, the keys, the output window and its own interface, with
// every tab built so far, an active playlist with its own background and a
// library of 50,000 media objects (under 500 ms).
//
// The compact mode is measured switched on, and switched off again, as the
// operator would toggle it, and once unchanged.
#include "benchhilfe.h"
#include "database/database.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "output/displaymanager.h"
#include "app/programmstart.h"
#include "shell/controlwindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int durchlaeufe = 20;

void ausgeben(const char* was, const Messung& m)
{
    ::ausgeben(was, m, 44, 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir verzeichnis;
    // The design-set storage and the settings store stay in the throw-away
    // folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(verzeichnis.path()).filePath(QStringLiteral("daten"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(verzeichnis.path()).filePath(QStringLiteral("konfig"))));
    // The environment the program itself sets up before its application object.
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);

    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("katalog.sqlite3"));
    {
        Database leer(datei);
        if (!datenbankOeffnen(leer))
            return 1;
    }
    Katalog katalog;
    katalog.bildordner = QDir(verzeichnis.path()).filePath(QStringLiteral("vorschau"));
    if (!vorschaubilderErzeugen(katalog.bildordner, katalog.vorschaubilder, QSize(200, 112), QString(), 7, 160))
        return 1;
    katalog.mitImportdatum = true;
    katalog.objekt = [](int i) {
        return Objektzeile{QStringLiteral("/medien/datei%1.jpg").arg(i), QStringLiteral("Datei %1").arg(i), {},
                           QDateTime(QDate(2020, 1, 1), QTime()).addSecs(i * 60)};
    };
    katalog.schlagwort = [](int i) { return QStringLiteral("Wort %1").arg(i); };
    if (katalogFuellen(datei, katalog) < 0)
        return 1;

    Database db(datei);
    if (!datenbankOeffnen(db))
        return 1;
    // General and playlist backgrounds as real 1920 x 1080 pictures.
    const auto bild = [&](const QString& name) {
        const QString pfad = QDir(verzeichnis.path()).filePath(name);
        QImage b(1920, 1080, QImage::Format_RGB32);
        b.fill(Qt::darkBlue);
        b.save(pfad);
        return pfad;
    };
    GESCHRIEBEN(db.einstellungHintergrundDateipfadSetzen(bild(QStringLiteral("hintergrund.png"))));
    MediaObject eigenes;
    eigenes.medientyp = Medientyp::Standbild;
    eigenes.dateipfad = bild(QStringLiteral("playlist.png"));
    eigenes.titel = QStringLiteral("playlist");
    const int playlist = db.playlistErstellen(QStringLiteral("Gottesdienst"));
    GESCHRIEBEN(db.playlistHintergrundMedienobjektSetzen(playlist, db.medienobjektEinfuegen(eigenes)));
    GESCHRIEBEN(db.einstellungLetztePlaylistIdSetzen(playlist));
    GESCHRIEBEN(db.einstellungBibeltextHintergrundTypSetzen(QStringLiteral("bild")));
    GESCHRIEBEN(db.einstellungBibeltextHintergrundBildPfadSetzen(bild(QStringLiteral("vers.png"))));
    GESCHRIEBEN(db.einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
    // The catalogue's files do not exist: the library check after the start
    // would stop the run with its dialog.
    GESCHRIEBEN(db.einstellungIntegritaetBeimStartSetzen(false));

    MediaImporter importer(&db, QDir(verzeichnis.path()).filePath(QStringLiteral("thumbnails")));
    MediaLibraryModel modell(&db);
    DisplayManager anzeigen;
    ControlWindow fenster(&db, &importer, &modell, &anzeigen, -1);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;
    std::printf("Medienobjekte in der Bibliothek: %d\n", modell.rowCount());

    const auto anwenden = [&] {
        fenster.einstellungenLiveAnwenden();
        QApplication::processEvents();
    };
    // The timed repaint leaves the control window with its interface drawn:
    // tabs, lists and labels, not a plain surface.
    const auto gezeichnet = [&](const char* was) {
        bildVerlangen(was, gezeigtesBild(&fenster), 0.05, fenster.palette().color(QPalette::Window));
    };
    ausgeben("Einstellungen uebernehmen (unveraendert)",
             messen(anwenden, durchlaeufe, [&] { gezeichnet("Einstellungen uebernehmen (unveraendert)"); }));
    // Each run finds the switch flipped since the run before.
    bool kompakt = true;
    GESCHRIEBEN(db.einstellungKompaktmodusSetzen(kompakt));
    ausgeben("Einstellungen uebernehmen (Kompaktmodus um)", messen(anwenden, durchlaeufe, [&] {
                 gezeichnet("Einstellungen uebernehmen (Kompaktmodus um)");
                 kompakt = !kompakt;
                 GESCHRIEBEN(db.einstellungKompaktmodusSetzen(kompakt));
             }));
    return 0;
}
