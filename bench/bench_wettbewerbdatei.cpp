// Measures the competition file: saving and opening a competition of 40
// teams with logos, 100 tasks, 4,000 marks (some held back) and 20 sounds in
// a library of 50,000 objects, whose titles the file names and the reader
// looks up.
//
// Saving should stay under 200 ms, opening under 1 s.
#include "benchhilfe.h"
#include "competition/wettbewerbdateimanager.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds a filled library and one competition in a temporary database, then times writing that
// competition to a file and reading it back. The library has to be filled first, because the logos
// and sounds of the competition refer to its objects by id. fuellen() hands back the id of the
// competition, which the timed saving uses; opening yields an id of its own, and the closing
// counts are loaded through that one.
constexpr int teams = 40;
constexpr int aufgaben = 100;
constexpr int sounds = 20;

// The competition written straight into the file; logos and sounds name
// library objects by id.
int fuellen(Database& db, const QString& pfad)
{
    WettbewerbInfo w;
    w.name = QStringLiteral("Gemeindefest");
    const int id = db.wettbewerbErstellen(w);
    if (id < 0)
        return -1;
    // The competition row comes from Database, the many rows below it go in over this second
    // connection to the same database file.
    Nebenverbindung roh(pfad, QStringLiteral("fuellen"));
    if (!roh.offen())
        return -1;
    {
        QSqlQuery q(roh.db());
        q.prepare(QStringLiteral("INSERT INTO wettbewerb_team (wettbewerb_id, name, logo_medienobjekt_id, bonus, "
                                 "bonus_wartend, reihenfolge) VALUES (?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < teams; ++i) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Team %1").arg(i));
            // Spreads the logos over the library: team 0 takes object 1, team 39 takes object
            // 38884, which still lies within the 50,000.
            q.addBindValue(1 + i * 997);
            q.addBindValue(i % 7);
            q.addBindValue(i % 3);
            q.addBindValue(i);
            q.exec();
        }
        q.prepare(QStringLiteral(
            "INSERT INTO wettbewerb_aufgabe (wettbewerb_id, name, punkte, reihenfolge) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < aufgaben; ++i) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Aufgabe %1").arg(i));
            q.addBindValue(5 + i % 20);
            q.addBindValue(i);
            q.exec();
        }
        // The ids of teams and tasks are given by the database, so the marks are derived from the
        // stored rows: 40 x 100 pairs make 4,000. Two remainders in ten are held back: team 1 with
        // task 3 gives 10 % 10 = 0 and is hidden, with task 5 it gives 12 % 10 = 2 and is shown.
        q.prepare(QStringLiteral("INSERT INTO wettbewerb_erledigt (team_id, aufgabe_id, sichtbar) "
                                 "SELECT t.id, a.id, CASE WHEN (t.id * 7 + a.id) % 10 < 2 THEN 0 ELSE 1 END "
                                 "FROM wettbewerb_team t CROSS JOIN wettbewerb_aufgabe a "
                                 "WHERE t.wettbewerb_id = ? AND a.wettbewerb_id = ?"));
        // One id for each side of the join, so that both teams and tasks are of this competition.
        q.addBindValue(id);
        q.addBindValue(id);
        q.exec();
        q.prepare(QStringLiteral("INSERT INTO wettbewerb_sound (wettbewerb_id, medienobjekt_id, punkte_von, "
                                 "punkte_bis) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < sounds; ++i) {
            q.addBindValue(id);
            q.addBindValue(2 + i * 1999);
            // Neighbouring ranges without gap or overlap: 0 to 9, 10 to 19, up to 190 to 199.
            q.addBindValue(i * 10);
            q.addBindValue(i * 10 + 9);
            q.exec();
        }
    }
    // The query's block has ended by now, so no statement is left on the connection when it is
    // finished.
    return roh.abschliessen() ? id : -1;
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
    Katalog katalog;
    katalog.bildordner = QDir(verzeichnis.path()).filePath(QStringLiteral("vorschau"));
    katalog.mitImportdatum = true;
    // Each index gets a title of its own, so a title taken from the file matches one object of
    // this catalogue.
    katalog.objekt = [](int i) {
        return Objektzeile{QStringLiteral("/medien/datei%1.jpg").arg(i), QStringLiteral("Datei %1").arg(i), {},
                           QDateTime(QDate(2020, 1, 1), QTime()).addSecs(i * 60)};
    };
    katalog.schlagwort = [](int i) { return QStringLiteral("Wort %1").arg(i); };
    if (katalogFuellen(pfad, katalog) < 0)
        return 1;
    const int w = fuellen(db, pfad);
    if (w < 0) {
        std::fprintf(stderr, "Fuellen fehlgeschlagen\n");
        return 1;
    }
    std::printf("Wettbewerb: %d Teams x %d Aufgaben, %lld Marken, %lld Sounds, Bibliothek %d Objekte\n", teams,
                aufgaben, static_cast<long long>(db.wettbewerbErledigtLaden(w).size()),
                static_cast<long long>(db.wettbewerbSoundsLaden(w).size()), katalog.objekte);

    WettbewerbDateiManager manager(&db);
    const QString datei = QDir(verzeichnis.path()).filePath(QStringLiteral("fest.lumenviawettbewerb"));
    QString fehler;
    ausgeben("Speichern", messen([&] { manager.speichern(w, datei, &fehler); }, 10), 12, 1);
    int neu = -1;
    ausgeben("Oeffnen", messen([&] { neu = manager.laden(datei, &fehler); }, 5), 12, 1);
    // Only the id of the last timed opening is kept, and a negative one means failure.
    if (neu < 0) {
        std::fprintf(stderr, "Oeffnen fehlgeschlagen: %s\n", qPrintable(fehler));
        return 1;
    }
    // Should equal the figures printed before saving: 40 teams, 4,000 marks, 20 sounds.
    std::printf("Geoeffnet: %lld Teams, %lld Marken, %lld Sounds\n",
                static_cast<long long>(db.wettbewerbTeamsLaden(neu).size()),
                static_cast<long long>(db.wettbewerbErledigtLaden(neu).size()),
                static_cast<long long>(db.wettbewerbSoundsLaden(neu).size()));
    return 0;
}
