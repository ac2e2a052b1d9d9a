/*
 * Computes a ranking in one pass over the teams, followed by a sort and a ranking pass. For each
 * team the marks are split into what the audience sees now and a correction that a release would
 * apply; both totals come from these two numbers. Ranks compare neighbours, so they can be set
 * only after sorting.
 */
#include "competition/wettbewerbstand.h"

#include "competition/wettbewerbpunkte.h"

#include <QHash>

#include <algorithm>

QList<WettbewerbStandEintrag> wettbewerbStandBerechnen(const QList<WettbewerbTeamInfo>& teams,
                                                       const QList<WettbewerbAufgabeInfo>& aufgaben,
                                                       const QList<WettbewerbErledigtInfo>& erledigt)
{
    QHash<int, int> punkteJeAufgabe;
    punkteJeAufgabe.reserve(aufgaben.size());
    for (const WettbewerbAufgabeInfo& a : aufgaben)
        punkteJeAufgabe.insert(a.id, a.punkte);

    QList<WettbewerbStandEintrag> stand;
    stand.reserve(teams.size());
    for (const WettbewerbTeamInfo& team : teams) {
        WettbewerbStandEintrag e;
        e.teamId = team.id;
        e.name = team.name;
        e.farbe = team.farbe;
        e.logoMedienobjektId = team.logoMedienobjektId;
        // 64 bits: many tasks of large value must not wrap a team's sum.
        qint64 sichtbar = team.bonus;
        // What a release would add (or take away) on top of the visible points.
        qint64 korrektur = team.bonusWartend;
        // Kept apart from the correction, which can cancel out: a held +10 and a held removal of
        // 10 sum to 0, yet both still wait.
        bool zurueckgehalten = team.bonusWartend != 0;
        for (const WettbewerbErledigtInfo& m : erledigt) {
            if (m.teamId != team.id)
                continue;
            const qint64 p = punkteJeAufgabe.value(m.aufgabeId, 0);
            // Tested before the visible flag, which therefore doesn't count while a removal waits.
            // With bonus 5 and a 10-point task, the team shows 15 and drops to 5 on release.
            if (m.entfernungWartend) {
                // Taken back while holding back: the audience still sees it.
                sichtbar += p;
                korrektur -= p;
                zurueckgehalten = true;
            } else if (m.sichtbar) {
                sichtbar += p;
            } else {
                korrektur += p;
                zurueckgehalten = true;
            }
        }
        e.punkte = wettbewerbpunkte::summe(sichtbar);
        // Added in 64 bits and only then clamped; adding the already clamped score would distort
        // the result.
        e.punkteNachFreigabe = wettbewerbpunkte::summe(sichtbar + korrektur);
        e.hatZurueckgehaltene = zurueckgehalten;
        stand.append(e);
    }

    std::sort(stand.begin(), stand.end(), [](const WettbewerbStandEintrag& a, const WettbewerbStandEintrag& b) {
        if (a.punkte != b.punkte)
            return a.punkte > b.punkte;
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    for (qsizetype i = 1; i < stand.size(); ++i)
        stand[i].rang = stand[i].punkte == stand[i - 1].punkte ? stand[i - 1].rang : int(i + 1);
    return stand;
}
