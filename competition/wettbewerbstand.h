#pragma once

#include "database/wettbewerbinfo.h"

#include <QList>

// The score of one competition, computed from its current teams, tasks and
// marks: one entry per team, in ranking order (points, then the names in the
// collation of the current locale). Equal points share a rank and the next
// rank skips (1, 1, 3). Without state and without database access; marks of
// teams not in the list are ignored, a task not in the list is worth 0.
QList<WettbewerbStandEintrag> wettbewerbStandBerechnen(const QList<WettbewerbTeamInfo>& teams,
                                                       const QList<WettbewerbAufgabeInfo>& aufgaben,
                                                       const QList<WettbewerbErledigtInfo>& erledigt);
