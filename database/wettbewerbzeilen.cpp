/*
 * Maps between rows of the competition tables and the plain records, one row at a time. The
 * readers neither run nor advance a query: the caller executes it and steps onto a row first, and
 * the select list must keep the column order each reader counts on, since a shifted column would
 * silently land in the wrong field. Writing covers the look only and goes by placeholder name, so
 * there the order does not matter.
 */
#include "database/wettbewerbzeilen.h"

#include "database/database.h"

#include <QSqlQuery>
#include <QVariant>

int wettbewerbBildId(const QVariant& wert)
{
    // The NULL test has to come first: toInt() turns NULL into 0, which would pass for a real id
    // instead of "none".
    return wert.isNull() ? -1 : wert.toInt();
}

bool wettbewerbSchalter(const QVariant& wert)
{
    // NULL converts to 0 and so reads as off, even where the record's own default is on.
    return wert.toInt() != 0;
}

// With `ab` = 9 the block covers columns 9 to 20. The page background has its own index because it
// need not follow the block.
WettbewerbDarstellung wettbewerbDarstellungAusQuery(const QSqlQuery& q, int ab, int seitenHg)
{
    WettbewerbDarstellung d;
    // Every field is overwritten from here on, so a NULL size arrives as 0, not as the default 34.
    d.titelSchriftart = q.value(ab).toString();
    d.titelGroesse = q.value(ab + 1).toInt();
    d.titelFarbe = q.value(ab + 2).toString();
    d.untertitelSchriftart = q.value(ab + 3).toString();
    d.untertitelGroesse = q.value(ab + 4).toInt();
    d.untertitelFarbe = q.value(ab + 5).toString();
    d.teamnameSchriftart = q.value(ab + 6).toString();
    d.teamnameGroesse = q.value(ab + 7).toInt();
    d.teamnameFarbe = q.value(ab + 8).toString();
    d.tabelleHgAktiv = wettbewerbSchalter(q.value(ab + 9));
    d.tabelleHgFarbe = q.value(ab + 10).toString();
    d.tabelleHgDeckkraft = q.value(ab + 11).toInt();
    d.seitenHgFarbe = q.value(seitenHg).toString();
    return d;
}

WettbewerbInfo wettbewerbAusQuery(const QSqlQuery& q)
{
    WettbewerbInfo w;
    w.id = q.value(0).toInt();
    w.name = q.value(1).toString();
    w.untertitel = q.value(2).toString();
    w.headerMedienobjektId = wettbewerbBildId(q.value(3));
    w.hintergrundMedienobjektId = wettbewerbBildId(q.value(4));
    w.hintergrundDeckkraft = q.value(5).toInt();
    w.zeilenModus = q.value(6).toString();
    w.zeilenProzent = q.value(7).toInt();
    w.darstellungUebersteuern = wettbewerbSchalter(q.value(8));
    // Read even when the override flag is off, so the stored own look is kept in the record.
    // Column 21, between the block and the page colour, is the file path.
    w.darstellung = wettbewerbDarstellungAusQuery(q, 9, 22);
    w.dateiPfad = q.value(21).toString();
    return w;
}

WettbewerbTeamInfo wettbewerbTeamAusQuery(const QSqlQuery& q)
{
    WettbewerbTeamInfo t;
    t.id = q.value(0).toInt();
    t.wettbewerbId = q.value(1).toInt();
    t.name = q.value(2).toString();
    t.farbe = q.value(3).toString();
    t.logoMedienobjektId = wettbewerbBildId(q.value(4));
    t.bonus = q.value(5).toInt();
    t.bonusWartend = q.value(6).toInt();
    t.reihenfolge = q.value(7).toInt();
    return t;
}

WettbewerbAufgabeInfo wettbewerbAufgabeAusQuery(const QSqlQuery& q)
{
    WettbewerbAufgabeInfo a;
    a.id = q.value(0).toInt();
    a.wettbewerbId = q.value(1).toInt();
    a.name = q.value(2).toString();
    a.punkte = q.value(3).toInt();
    a.reihenfolge = q.value(4).toInt();
    return a;
}

WettbewerbErledigtInfo wettbewerbErledigtAusQuery(const QSqlQuery& q)
{
    WettbewerbErledigtInfo e;
    e.teamId = q.value(0).toInt();
    e.aufgabeId = q.value(1).toInt();
    // Flags 1 and 0 mean shown, 0 and 0 held back, 1 and 1 removal pending.
    e.sichtbar = wettbewerbSchalter(q.value(2));
    e.entfernungWartend = wettbewerbSchalter(q.value(3));
    return e;
}

WettbewerbSoundInfo wettbewerbSoundAusQuery(const QSqlQuery& q)
{
    WettbewerbSoundInfo s;
    s.id = q.value(0).toInt();
    s.wettbewerbId = q.value(1).toInt();
    s.medienobjektId = q.value(2).toInt();
    s.punkteVon = q.value(3).toInt();
    s.punkteBis = q.value(4).toInt();
    return s;
}

// The statement must already be prepared with these names; the caller binds whatever else it
// contains and executes it.
void wettbewerbDarstellungBinden(QSqlQuery& q, const WettbewerbDarstellung& d)
{
    // A font never set is a null QString, which Qt would bind as SQL NULL.
    q.bindValue(QStringLiteral(":titel_schriftart"), nichtNull(d.titelSchriftart));
    q.bindValue(QStringLiteral(":titel_groesse"), d.titelGroesse);
    q.bindValue(QStringLiteral(":titel_farbe"), nichtNull(d.titelFarbe));
    q.bindValue(QStringLiteral(":untertitel_schriftart"), nichtNull(d.untertitelSchriftart));
    q.bindValue(QStringLiteral(":untertitel_groesse"), d.untertitelGroesse);
    q.bindValue(QStringLiteral(":untertitel_farbe"), nichtNull(d.untertitelFarbe));
    q.bindValue(QStringLiteral(":teamname_schriftart"), nichtNull(d.teamnameSchriftart));
    q.bindValue(QStringLiteral(":teamname_groesse"), d.teamnameGroesse);
    q.bindValue(QStringLiteral(":teamname_farbe"), nichtNull(d.teamnameFarbe));
    q.bindValue(QStringLiteral(":seiten_hg_farbe"), nichtNull(d.seitenHgFarbe));
    q.bindValue(QStringLiteral(":tabelle_hg_aktiv"), d.tabelleHgAktiv ? 1 : 0);
    q.bindValue(QStringLiteral(":tabelle_hg_farbe"), nichtNull(d.tabelleHgFarbe));
    q.bindValue(QStringLiteral(":tabelle_hg_deckkraft"), d.tabelleHgDeckkraft);
}
