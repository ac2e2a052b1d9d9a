#pragma once

#include "calendar/kachelplan.h"
#include "database/kalenderereignisinfo.h"

#include <QDate>
#include <QList>
#include <QString>

// One appointment's texts as its tile shows them, before any breaking.
struct Kachelinhalt
{
    QString kopf; // the day heading of its day tile; empty without grouping by day
    QString kategorie;
    QString zeit;
    QString titel;
    QString ort;          // empty when no place is shown
    QString beschreibung; // empty when no description is shown
};

// One tile: its appointments (indexes into the appointment texts) and, in a
// day tile, how many of that day's appointments it leaves out.
struct Kacheleinheit
{
    QString kopf;
    QList<int> termine;
    int ausgelassen = 0;
    int nummer = 0;
};

// The tiles in a group, as numbers of the tiles (Kacheleinheit::nummer).
struct Kachelgruppenfolge
{
    QString name;
    QList<int> einheiten;
};

// The tiles of an overview before anything is measured: the texts of each
// appointment, the tiles that hold them and the groups of the tiles.
class Kacheleinheiten
{
public:
    static QList<Kachelinhalt> inhalte(const QList<KalenderEreignisInfo>& ereignisse, const KachelVorgaben& vorgaben);
    // Every appointment a tile of its own, or with grouping by day one tile
    // per run of appointments of the same day, holding up to `grenze` of
    // them and counting the others.
    static QList<Kacheleinheit> einheiten(const QList<Kachelinhalt>& inhalte, bool nachTag, int grenze);
    // With grouping by category, the groups in the order in which their
    // categories come up; otherwise one group of all tiles.
    static QList<Kachelgruppenfolge> gruppen(const QList<Kachelinhalt>& inhalte,
                                             const QList<Kacheleinheit>& einheiten, bool nachKategorie);

    // The description's own lines up to `maxZeilen` (none when 0 or less),
    // " …" after the last one kept when lines are left out.
    static QString beschreibungAufbereiten(const QString& beschreibung, int maxZeilen);
    // The heading of a day tile: "SONNTAG, 06.09." or, with month
    // abbreviations, "SONNTAG, 06. SEPT."; empty for an invalid date.
    static QString tageskopf(const QDate& tag, const QString& sprache, bool monatKuerzel);
};
