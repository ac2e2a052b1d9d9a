// Measures the playlist check on a playlist of 300 rows (250 local files,
// 25 Bible texts, 25 songs), as the playlist tab runs it on every playlist
// switch: the target is under 100 ms. Also times writing that playlist to a
// file and reading it back, which restores the 50 module rows as new rows.
#include "benchhilfe.h"
#include "bibelfuellung.h"
#include "database/database.h"
#include "database/liedabschnittinfo.h"
#include "database/liedinfo.h"
#include "media/mediaimporter.h"
#include "playlist/playlistdateimanager.h"
#include "playlist/playlistpruefer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The three counts add up to the 300 rows of the playlist; playlistFuellen relies on their
// proportions to place every module row.
constexpr int dateien = 250;
constexpr int bibeltexte = 25;
constexpr int lieder = 25;
constexpr int durchlaeufe = 20;

// Gives every figure of this run the same layout numbers. The leading :: reaches the global
// function, which this one hides inside the namespace.
void ausgeben(const char* was, const Messung& m, const QString& zusatz = {})
{
    ::ausgeben(was, m, 52, 2, zusatz);
}

// Every tenth row is a Bible text or a song in turn, the rest files.
int playlistFuellen(Database& db, const QString& ordner)
{
    // The songs come first because the song rows further down pick their sections by the ids
    // collected here.
    const int buch = db.liederbuchErstellen(QStringLiteral("Gesangbuch"), QString(), QString(), true);
    QList<int> liedIds;
    for (int i = 0; i < lieder; ++i) {
        LiedInfo lied;
        lied.titel = QStringLiteral("Lied %1").arg(i);
        lied.reihenfolgeIndex = i;
        const int id = db.liedErstellen(buch, lied);
        // Four sections a song; a song row later selects the first three, so fewer than three here
        // would make abschnitte.at(a) run past the end.
        for (int a = 0; a < 4; ++a) {
            LiedAbschnittInfo abschnitt;
            abschnitt.reihenfolge = a;
            abschnitt.label = QStringLiteral("Vers %1").arg(a + 1);
            abschnitt.text = QStringLiteral("Zeile eins\nZeile zwei\nZeile drei");
            GESCHRIEBEN(db.liedAbschnittErstellen(id, abschnitt));
        }
        liedIds.append(id);
    }
    // Both works are looked up in the database, so the Bibles must be filled in before this
    // function is called.
    const int werk1 = db.bibeltextWerkIdVonKuerzel(QStringLiteral("U01"));
    const int werk2 = db.bibeltextWerkIdVonKuerzel(QStringLiteral("U02"));

    const int playlist = db.playlistErstellen(QStringLiteral("Gottesdienst"));
    int datei = 0;
    int bibel = 0;
    int lied = 0;
    for (int zeile = 0; zeile < dateien + bibeltexte + lieder; ++zeile) {
        MediaObject o;
        // Rows 5, 11, 17 and so on up to 149 become Bible texts, and rows 2, 8, 14 up to 146
        // songs. By then both counts have reached 25, so rows 150 to 299 are all files: 100 among
        // the first 150 rows and 150 after them.
        if (zeile % 6 == 5 && bibel < bibeltexte) {
            o.medientyp = Medientyp::Bibeltext;
            o.titel = QStringLiteral("Psalm %1").arg(bibel + 1);
            o.versauswahlId = db.versauswahlErstellen(0);
            // The first Bible row, "Psalm 1", gets the coordinates {19, 1, 1} to {19, 1, 3} at
            // positions 0 to 2, and the two works follow at positions 0 and 1.
            for (int v = 0; v < 3; ++v)
                GESCHRIEBEN(
                        db.versauswahlKoordinateHinzufuegen(o.versauswahlId, VersKoordinate{19, bibel + 1, v + 1}, v));
            GESCHRIEBEN(db.versauswahlWerkHinzufuegen(o.versauswahlId, werk1, 0));
            GESCHRIEBEN(db.versauswahlWerkHinzufuegen(o.versauswahlId, werk2, 1));
            ++bibel;
        } else if (zeile % 6 == 2 && lied < lieder) {
            o.medientyp = Medientyp::Liedtext;
            o.titel = QStringLiteral("Lied %1").arg(lied);
            o.liedauswahlId = db.liedauswahlErstellen(0);
            const QList<int> abschnitte = db.liedAbschnittIdsLaden(liedIds.at(lied));
            for (int a = 0; a < 3; ++a)
                GESCHRIEBEN(db.liedauswahlAbschnittHinzufuegen(o.liedauswahlId, abschnitte.at(a), a));
            ++lied;
        } else {
            o.medientyp = Medientyp::Standbild;
            o.dateipfad = QDir(ordner).filePath(QStringLiteral("bild%1.jpg").arg(datei));
            o.titel = QStringLiteral("bild%1.jpg").arg(datei);
            // 250 files share 50 thumbnails, so each picture serves five rows: v0.png belongs to
            // files 0, 50, 100, 150 and 200. main must create at least as many as the modulus.
            o.thumbnailPfad = QDir(ordner).filePath(QStringLiteral("v%1.png").arg(datei % 50));
            QFile f(o.dateipfad);
            if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(4096, 'x')) != 4096)
                return -1;
            // Must equal the number of bytes written above, so that the record agrees with the
            // file on disk.
            o.dateigroesseBytes = 4096;
            ++datei;
        }
        // The object is inserted first because the playlist row refers to its id. Either failure
        // gives -1, which main takes as the end of the run.
        const int id = db.medienobjektEinfuegen(o);
        if (id < 0 || db.playlistEintragHinzufuegen(playlist, id) < 0)
            return -1;
    }
    return playlist;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString pfad = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    Database db(pfad);
    if (!datenbankOeffnen(db))
        return 1;
    bool ausDatei = false;
    if (!bibelnFuellen(pfad, 2, englischeBenchstruktur(&ausDatei)))
        return 1;
    if (!vorschaubilderErzeugen(verzeichnis.path(), 50, QSize(160, 90), QStringLiteral("v"), 7, 160)) {
        std::fprintf(stderr, "Vorschaubilder konnten nicht geschrieben werden\n");
        return 1;
    }
    const int playlist = playlistFuellen(db, verzeichnis.path());
    if (playlist < 0) {
        std::fprintf(stderr, "Die Playlist konnte nicht angelegt werden\n");
        return 1;
    }
    // Loaded once and reused below, even after files have been deleted, so the checks of this list
    // are timed without any loading.
    const QList<PlaylistEintrag> eintraege = db.playlistEintraegeLaden(playlist);
    std::printf("--- %lld Zeilen: %d Dateien, %d Bibeltexte, %d Lieder\n", static_cast<long long>(eintraege.size()),
                dateien, bibeltexte, lieder);

    PlaylistPruefer pruefer(&db);
    // Starts at -1, so a count of 0 can only come from a check that ran.
    qsizetype funde = -1;
    ausgeben("Pruefen der geladenen Zeilen (Ziel unter 100 ms)",
             messen([&] { funde = pruefer.pruefen(eintraege).funde.size(); }, durchlaeufe));
    // Reads the rows from the database in every run; the difference to the figure before is
    // roughly the cost of loading.
    ausgeben("Laden und Pruefen (pruefenNachId)", messen([&] { pruefer.pruefenNachId(playlist); }, durchlaeufe));
    // All files and thumbnails are still there, so any finding means the list was not built as
    // intended and the figures would not be comparable.
    if (funde != 0) {
        std::fprintf(stderr, "%lld Befunde statt keinem\n", static_cast<long long>(funde));
        return 1;
    }

    // Ten missing files and five thumbnails gone: the findings cost little more.
    for (int i = 0; i < 10; ++i)
        QFile::remove(QDir(verzeichnis.path()).filePath(QStringLiteral("bild%1.jpg").arg(i * 20)));
    // Each of v0.png to v4.png is shared by five rows, so 25 rows lose their thumbnail.
    for (int i = 0; i < 5; ++i)
        QFile::remove(QDir(verzeichnis.path()).filePath(QStringLiteral("v%1.png").arg(i)));
    // Measured in a statement of its own because funde goes into the suffix below: C++ does not
    // fix the order in which arguments are evaluated, and the suffix could otherwise show the old
    // count.
    const Messung mitFunden = messen([&] { funde = pruefer.pruefen(eintraege).funde.size(); }, durchlaeufe);
    ausgeben("Pruefen mit fehlenden Dateien", mitFunden, QStringLiteral(", %1 Befunde").arg(funde));

    MediaImporter importer(&db, QDir(verzeichnis.path()).filePath(QStringLiteral("vorschau")));
    // Holds pointers to the database and the importer, so both are declared before it and outlive
    // it.
    PlaylistDateiManager manager(&db, &importer);
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("gottesdienst.lumenviaplaylist"));
    // All five runs write the same path, and the reading below needs the file they leave behind.
    ausgeben("Datei schreiben", messen([&] {
                 manager.speichern(QStringLiteral("Gottesdienst"), false, false, eintraege, datei);
             }, 5));
    qsizetype wiederhergestellt = 0;
    // Kept apart from the output for the same reason as mitFunden; the count shown is that of the
    // last of the five runs.
    const Messung lesen = messen([&] { wiederhergestellt = manager.laden(datei).eintraege.size(); }, 5);
    ausgeben("Datei lesen (50 Modulzeilen neu angelegt)", lesen, QStringLiteral(", %1 Zeilen").arg(wiederhergestellt));
    return 0;
}
