// Measures the songbook file: importing a generated file of 2,800 songs
// (about 20,000 sections, German labels, with the language row "ru" so that
// the label correction runs) into a catalogue that already holds 20,000
// songs (target: under 5 s with the correction), and exporting that songbook
// again (target: under 2 s). Prints songs per second.
//
// The catalogue's songs and the file's rows are written straight into their
// files in one transaction each on a side connection.
#include "benchhilfe.h"
#include "database/database.h"
#include "songs/liedbuchimporter.h"
#include "songs/liederbuchexporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// With seven sections a song this makes 140,000 sections in the catalogue and 19,600 in the file.
constexpr int liederImKatalog = 20000;
constexpr int liederInDatei = 2800;
constexpr int durchlaeufe = 3;

const QStringList& labels()
{
    // The sections of every generated song, in order. The empty entry stands for a section without
    // a label, and "Refrain" occurs twice. The check after the import in main relies on "Vers 1"
    // being first.
    static const QStringList l{QStringLiteral("Vers 1"), QStringLiteral("Refrain"), QStringLiteral("Vers 2"),
                               QString(), QStringLiteral("Vers 3"), QStringLiteral("Bridge"),
                               QStringLiteral("Refrain")};
    return l;
}

// The text must contain no blank line, because dateiSchreiben separates the sections of a song by
// one. Both numbers go into it, so no two sections of the same catalogue or file are alike.
QString abschnittstext(int lied, int abschnitt)
{
    return QStringLiteral("Zeile eins von Lied %1 Teil %2\nZeile zwei mit Gnade und Licht\nZeile drei\nZeile vier")
        .arg(lied)
        .arg(abschnitt);
}

// Expects the tables to exist, so main opens the database before calling this. The first failing
// statement ends it with false, before abschliessen is reached.
bool katalogFuellen(const QString& datei)
{
    Nebenverbindung roh(datei);
    if (!roh.offen())
        return false;
    {
        // The queries live in a block of their own so that they are gone before the connection is
        // concluded.
        QSqlQuery buch(roh.db());
        QSqlQuery lied(roh.db());
        QSqlQuery abschnitt(roh.db());
        lied.prepare(QStringLiteral("INSERT INTO lied (liederbuch_id, nummer, titel, reihenfolge_index) "
                                    "VALUES (?, ?, ?, ?)"));
        abschnitt.prepare(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) "
                                         "VALUES (?, ?, ?, ?)"));
        int buchId = -1;
        for (int i = 0; i < liederImKatalog; ++i) {
            // Starts a new songbook every 2,000 songs, ten in all. This also holds for i = 0, so
            // buchId is set before the first song uses it. Song 4001 lands in "Buch 2" with number
            // 2 and order index 1.
            if (i % 2000 == 0) {
                if (!buch.exec(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Buch %1')").arg(i / 2000)))
                    return false;
                buchId = buch.lastInsertId().toInt();
            }
            lied.addBindValue(buchId);
            lied.addBindValue(i % 2000 + 1);
            lied.addBindValue(QStringLiteral("Lied %1").arg(i));
            lied.addBindValue(i % 2000);
            if (!lied.exec())
                return false;
            const int liedId = lied.lastInsertId().toInt();
            for (int a = 0; a < labels().size(); ++a) {
                abschnitt.addBindValue(liedId);
                abschnitt.addBindValue(a);
                // A missing label is stored as NULL, not as an empty string.
                abschnitt.addBindValue(labels().at(a).isEmpty() ? QVariant() : QVariant(labels().at(a)));
                abschnitt.addBindValue(abschnittstext(i, a));
                if (!abschnitt.exec())
                    return false;
            }
        }
    }
    return roh.abschliessen();
}

// Unlike the catalogue, this file starts out empty, so its tables are created here. The connection
// is given a name of its own.
bool dateiSchreiben(const QString& datei)
{
    Nebenverbindung roh(datei, QStringLiteral("bench-datei"));
    if (!roh.offen())
        return false;
    {
        QSqlQuery q(roh.db());
        // Run in list order, so each table is there before its row is inserted. The 'sprache' row
        // is what the label check in main depends on.
        const QStringList tabellen{
            QStringLiteral("CREATE TABLE SongBook (title TEXT, info TEXT)"),
            QStringLiteral("CREATE TABLE Songs (number INTEGER, title TEXT, category INTEGER DEFAULT 0, tune TEXT, "
                           "words TEXT, music TEXT, song_text TEXT, copyright TEXT)"),
            QStringLiteral("CREATE TABLE lumenvia_format (schluessel TEXT PRIMARY KEY, wert TEXT)"),
            QStringLiteral("INSERT INTO lumenvia_format VALUES ('format', 'lumenvia-liederbuch-v1')"),
            QStringLiteral("INSERT INTO lumenvia_format VALUES ('sprache', 'ru')"),
            QStringLiteral("INSERT INTO SongBook VALUES ('Grosses Liederbuch', '')"),
        };
        for (const QString& sql : tabellen) {
            if (!q.exec(sql))
                return false;
        }
        q.prepare(QStringLiteral("INSERT INTO Songs (number, title, category, song_text) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < liederInDatei; ++i) {
            QStringList bloecke;
            for (int a = 0; a < labels().size(); ++a) {
                const QString text = abschnittstext(i, a);
                // A label goes on a line of its own above its text; a section without one is just
                // its text. The blocks are then joined by a blank line into a single song_text
                // value.
                bloecke << (labels().at(a).isEmpty() ? text : labels().at(a) + QLatin1Char('\n') + text);
            }
            q.addBindValue(i + 1);
            q.addBindValue(QStringLiteral("Datei-Lied %1").arg(i));
            // Mixes text and numbers in one column: every fourth song gets "Lob", the others a
            // number from 1 to 19 (song 5 gets 5, song 21 gets 1). SQLite keeps the text as it is
            // although the column is declared INTEGER.
            q.addBindValue(i % 4 == 0 ? QVariant(QStringLiteral("Lob")) : QVariant(i % 20));
            q.addBindValue(bloecke.join(QStringLiteral("\n\n")));
            if (!q.exec())
                return false;
        }
    }
    return roh.abschliessen();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    const QString katalog = QDir(verzeichnis.path()).filePath(QStringLiteral("bench.sqlite3"));
    const QString quelle = QDir(verzeichnis.path()).filePath(QStringLiteral("gross.sps"));
    const QString ziel = QDir(verzeichnis.path()).filePath(QStringLiteral("export.lumenviasongbook"));
    Database db(katalog);
    // Comes before katalogFuellen, which inserts into tables that the new file gets only by being
    // opened here.
    if (!datenbankOeffnen(db))
        return 1;
    if (!katalogFuellen(katalog) || !dateiSchreiben(quelle)) {
        std::fprintf(stderr, "Testdaten konnten nicht geschrieben werden\n");
        return 1;
    }
    std::printf("%d Lieder im Katalog, %d Lieder (%d Abschnitte) in der Datei\n", liederImKatalog, liederInDatei,
                liederInDatei * int(labels().size()));

    int buch = -1;
    QString fehler;
    // All runs import the same file into the same database. buch keeps the id from the last run,
    // and that songbook is the one checked and exported below.
    const Messung einlesen = messen(
        [&] { buch = Liedbuchimporter(&db).importieren(quelle, &fehler); }, durchlaeufe);
    if (buch < 0 || !fehler.isEmpty()) {
        std::fprintf(stderr, "Import fehlgeschlagen: %s\n", qPrintable(fehler));
        return 1;
    }
    const QList<LiedInfo> eingelesen = db.liederLaden(buch);
    // The size is compared first, so first() is never called on an empty list. The file says "Vers
    // 1" for this section, so reading "Куплет 1" shows that the correction took place.
    if (eingelesen.size() != liederInDatei
        || db.liedAbschnitteLaden(eingelesen.first().id).first().label != QStringLiteral("Куплет 1")) {
        std::fprintf(stderr, "Import unvollstaendig oder Kennungen nicht korrigiert\n");
        return 1;
    }
    // The rate uses the mean here: 2,800 songs in 1,400 ms make 2,000 Lieder/s.
    ausgeben("Import mit Kennungskorrektur", einlesen, 36, 0,
             QStringLiteral(", %1 Lieder/s").arg(int(liederInDatei * 1000.0 / einlesen.mittel)));

    bool ok = true;
    // The export stands to the left of &&, so it runs in every round even after a failure, while
    // ok stays false once one round has failed. Each round writes to the same target path.
    const Messung schreiben = messen([&] { ok = LiederbuchExporter(&db).exportieren(buch, ziel, &fehler) && ok; },
                                     durchlaeufe);
    if (!ok) {
        std::fprintf(stderr, "Export fehlgeschlagen: %s\n", qPrintable(fehler));
        return 1;
    }
    ausgeben("Export", schreiben, 36, 0,
             QStringLiteral(", %1 Lieder/s").arg(int(liederInDatei * 1000.0 / schreiben.mittel)));
    return 0;
}
