// Measures a large competition of 40 teams and 100 tasks with a mark for
// every team and task (4,000 marks, some held back, some pending removal):
// loading its teams, tasks and marks and computing the score, as the tab and
// the scoreboard do after every click, and releasing everything held back
// for all teams at once.
//
// Loading and scoring together should stay under 10 ms, the release under 50 ms.
#include "benchhilfe.h"
#include "competition/wettbewerbstand.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int teams = 40;
constexpr int aufgaben = 100;
constexpr int durchlaeufe = 20;

void ausgeben(const char* was, const Messung& m)
{
    ::ausgeben(was, m, 44, 2);
}

// The teams and tasks of one competition; every team gets a held-back bonus.
int fuellen(Database& db, const QString& pfad)
{
    WettbewerbInfo w;
    w.name = QStringLiteral("Gemeindefest");
    const int id = db.wettbewerbErstellen(w);
    if (id < 0)
        return -1;
    Nebenverbindung roh(pfad, QStringLiteral("fuellen"));
    if (!roh.offen())
        return -1;
    {
        QSqlQuery q(roh.db());
        q.prepare(QStringLiteral("INSERT INTO wettbewerb_team (wettbewerb_id, name, bonus, bonus_wartend, "
                                 "reihenfolge) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < teams; ++i) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Team %1").arg(i));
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
    }
    return roh.abschliessen() ? id : -1;
}

// Writes the 4,000 marks anew: two in ten held back, one in ten pending
// removal, the rest shown; the held-back bonuses come back too. Used before
// each timed release, outside the clock.
bool markenSetzen(const QString& pfad, int wettbewerbId)
{
    Nebenverbindung roh(pfad, QStringLiteral("marken"));
    if (!roh.offen())
        return false;
    {
        QSqlQuery q(roh.db());
        q.exec(QStringLiteral("DELETE FROM wettbewerb_erledigt"));
        q.prepare(QStringLiteral(
            "INSERT INTO wettbewerb_erledigt (team_id, aufgabe_id, sichtbar, entfernung_wartend) "
            "SELECT t.id, a.id, CASE WHEN (t.id * 7 + a.id) % 10 < 2 THEN 0 ELSE 1 END, "
            "CASE WHEN (t.id * 7 + a.id) % 10 = 9 THEN 1 ELSE 0 END "
            "FROM wettbewerb_team t CROSS JOIN wettbewerb_aufgabe a WHERE t.wettbewerb_id = ? AND a.wettbewerb_id = ?"));
        q.addBindValue(wettbewerbId);
        q.addBindValue(wettbewerbId);
        q.exec();
        q.exec(QStringLiteral("UPDATE wettbewerb_team SET bonus_wartend = id % 3"));
    }
    return roh.abschliessen();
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
    const int w = fuellen(db, pfad);
    if (w < 0 || !markenSetzen(pfad, w)) {
        std::fprintf(stderr, "Fuellen fehlgeschlagen\n");
        return 1;
    }
    std::printf("Wettbewerb: %d Teams x %d Aufgaben, %lld Marken\n", teams, aufgaben,
                static_cast<long long>(db.wettbewerbErledigtLaden(w).size()));

    QList<WettbewerbTeamInfo> t;
    QList<WettbewerbAufgabeInfo> a;
    QList<WettbewerbErledigtInfo> e;
    const auto laden = [&] {
        t = db.wettbewerbTeamsLaden(w);
        a = db.wettbewerbAufgabenLaden(w);
        e = db.wettbewerbErledigtLaden(w);
    };
    QList<WettbewerbStandEintrag> stand;
    ausgeben("Laden (Teams, Aufgaben, Marken)", messen(laden, durchlaeufe));
    ausgeben("Stand berechnen", messen([&] { stand = wettbewerbStandBerechnen(t, a, e); }, durchlaeufe));
    ausgeben("Laden und Stand zusammen", messen(
                                             [&] {
                                                 laden();
                                                 stand = wettbewerbStandBerechnen(t, a, e);
                                             },
                                             durchlaeufe));

    int freigegeben = 0;
    const Messung freigabe = messen([&] { freigegeben = db.wettbewerbFreigeben(w, -1); }, 10,
                                    [&] { markenSetzen(pfad, w); });
    ausgeben("Freigeben (alle Teams)", freigabe);
    std::printf("Freigegebene Punkte je Lauf: %d\n", freigegeben);
    return 0;
}
