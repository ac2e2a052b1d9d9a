#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/transaktion.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>

// A team's mark for a task is open (no row), shown, held back (sichtbar 0)
// or removal pending (entfernung_wartend 1: still visible until the next
// release). Only these two operations move a mark between the states.

bool Database::wettbewerbErledigtUmschalten(int teamId, int aufgabeId, bool sofort, QString* fehler)
{
    QSqlQuery lesen(db);
    lesen.setForwardOnly(true);
    lesen.prepare(QStringLiteral(
        "SELECT sichtbar, entfernung_wartend FROM wettbewerb_erledigt WHERE team_id=:t AND aufgabe_id=:a"));
    lesen.bindValue(QStringLiteral(":t"), teamId);
    lesen.bindValue(QStringLiteral(":a"), aufgabeId);
    if (!ausfuehren(lesen, fehler))
        return false;

    QSqlQuery schreiben(db);
    if (!lesen.next()) {
        // Open: the mark is made, visible at once or held back.
        schreiben.prepare(QStringLiteral(
            "INSERT INTO wettbewerb_erledigt (team_id, aufgabe_id, sichtbar) VALUES (:t, :a, :s)"));
        schreiben.bindValue(QStringLiteral(":s"), sofort ? 1 : 0);
    } else if (lesen.value(1).toInt() != 0) {
        // Removal pending: cancelled whatever `sofort` says; the visible
        // score never changed.
        schreiben.prepare(QStringLiteral(
            "UPDATE wettbewerb_erledigt SET entfernung_wartend=0 WHERE team_id=:t AND aufgabe_id=:a"));
    } else if (lesen.value(0).toInt() != 0 && !sofort) {
        // Shown, taken back while holding back: stays visible until released.
        schreiben.prepare(QStringLiteral(
            "UPDATE wettbewerb_erledigt SET entfernung_wartend=1 WHERE team_id=:t AND aufgabe_id=:a"));
    } else {
        // Shown and taken back at once, or held back: open again. A held-back
        // mark thus vanishes without ever having been visible.
        schreiben.prepare(QStringLiteral("DELETE FROM wettbewerb_erledigt WHERE team_id=:t AND aufgabe_id=:a"));
    }
    lesen.finish();
    schreiben.bindValue(QStringLiteral(":t"), teamId);
    schreiben.bindValue(QStringLiteral(":a"), aufgabeId);
    return ausfuehren(schreiben, fehler);
}

namespace {

// Prepares and runs one statement of a release; :t is bound only when the
// statement names it (a team was given), since binding a placeholder the
// statement lacks makes the query fail.
bool freigabeSchritt(QSqlQuery& q, const QString& sql, int wettbewerbId, int teamId, QString* fehler)
{
    q.setForwardOnly(true);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":w"), wettbewerbId);
    if (teamId >= 0)
        q.bindValue(QStringLiteral(":t"), teamId);
    return ausfuehren(q, fehler);
}

// The single value of a successful sum query.
qint64 summeLesen(QSqlQuery& q)
{
    return q.next() ? q.value(0).toLongLong() : 0;
}

} // namespace

int Database::wettbewerbFreigeben(int wettbewerbId, int teamId, QString* fehler)
{
    // All five steps in one transaction: a failure of any of them leaves the
    // marks and bonuses as they were, so the returned sum always matches what
    // became visible.
    const bool einTeam = teamId >= 0;
    const QString teamFilter = einTeam ? QStringLiteral("AND t.id = :t ") : QString();
    Transaktion transaktion(*this, fehler);
    if (!transaktion.aktiv())
        return 0;

    // Held-back marks minus pending removals at the tasks' current values,
    // then the held-back bonus.
    const QString summenschritte[] = {
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN e.entfernung_wartend = 1 THEN -a.punkte ELSE a.punkte END), 0) "
                       "FROM wettbewerb_erledigt e JOIN wettbewerb_team t ON t.id = e.team_id "
                       "JOIN wettbewerb_aufgabe a ON a.id = e.aufgabe_id "
                       "WHERE t.wettbewerb_id = :w AND (e.sichtbar = 0 OR e.entfernung_wartend = 1) ")
            + teamFilter,
        QStringLiteral("SELECT COALESCE(SUM(bonus_wartend), 0) FROM wettbewerb_team t WHERE t.wettbewerb_id = :w ")
            + teamFilter,
    };
    // SQLite sums in 64 bits; so does this, and the result saturates
    // rather than wrapping into a number of the wrong sign.
    qint64 summe = 0;
    for (const QString& sql : summenschritte) {
        QSqlQuery q(db);
        if (!freigabeSchritt(q, sql, wettbewerbId, teamId, fehler))
            return 0;
        summe += summeLesen(q);
    }

    const QString teamsDesWettbewerbs =
        QStringLiteral("team_id IN (SELECT t.id FROM wettbewerb_team t WHERE t.wettbewerb_id = :w ") + teamFilter
        + QStringLiteral(")");
    // Pending removals go, held-back marks become visible, the held-back
    // bonus joins the visible one.
    const QString schreibschritte[] = {
        QStringLiteral("DELETE FROM wettbewerb_erledigt WHERE entfernung_wartend = 1 AND ") + teamsDesWettbewerbs,
        QStringLiteral("UPDATE wettbewerb_erledigt SET sichtbar = 1 WHERE sichtbar = 0 AND ") + teamsDesWettbewerbs,
        QStringLiteral("UPDATE wettbewerb_team SET bonus = bonus + bonus_wartend, bonus_wartend = 0 "
                       "WHERE wettbewerb_id = :w ")
            + (einTeam ? QStringLiteral("AND id = :t") : QString()),
    };
    for (const QString& sql : schreibschritte) {
        QSqlQuery q(db);
        if (!freigabeSchritt(q, sql, wettbewerbId, teamId, fehler))
            return 0;
    }

    if (!transaktion.commit(fehler))
        return 0;
    return static_cast<int>(
            std::clamp<qint64>(summe, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
