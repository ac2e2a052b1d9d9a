#pragma once

#include "database/wettbewerbinfo.h"

class QSqlQuery;
class QVariant;

// Turning the current row of a competition query into a record. Every reader
// starts from the record's defaults and reads the columns by position:
// integers with the toolkit's conversion (no number = 0), a NULL picture
// reference as -1, a flag as true for every non-zero value, texts as stored.

// The 23 columns id, name, untertitel, header_medienobjekt_id,
// hintergrund_medienobjekt_id, hintergrund_deckkraft, zeilen_modus,
// zeilen_prozent, darstellung_uebersteuern, titel_schriftart, titel_groesse,
// titel_farbe, untertitel_schriftart, untertitel_groesse, untertitel_farbe,
// teamname_schriftart, teamname_groesse, teamname_farbe, tabelle_hg_aktiv,
// tabelle_hg_farbe, tabelle_hg_deckkraft, datei_pfad, seiten_hg_farbe.
WettbewerbInfo wettbewerbAusQuery(const QSqlQuery& q);

// Columns id, wettbewerb_id, name, farbe, logo_medienobjekt_id, bonus,
// bonus_wartend, reihenfolge.
WettbewerbTeamInfo wettbewerbTeamAusQuery(const QSqlQuery& q);
// Columns id, wettbewerb_id, name, punkte, reihenfolge.
WettbewerbAufgabeInfo wettbewerbAufgabeAusQuery(const QSqlQuery& q);
// Columns team_id, aufgabe_id, sichtbar, entfernung_wartend.
WettbewerbErledigtInfo wettbewerbErledigtAusQuery(const QSqlQuery& q);
// Columns id, wettbewerb_id, medienobjekt_id, punkte_von, punkte_bis.
WettbewerbSoundInfo wettbewerbSoundAusQuery(const QSqlQuery& q);

// A look from twelve consecutive columns starting at `ab` (title font, size
// and colour, the same for subtitle and team name, table background on,
// colour and opacity) and the page background colour at `seitenHg`.
WettbewerbDarstellung wettbewerbDarstellungAusQuery(const QSqlQuery& q, int ab, int seitenHg);

// A picture reference: NULL is none (-1).
int wettbewerbBildId(const QVariant& wert);
// A flag column: every non-zero value is set.
bool wettbewerbSchalter(const QVariant& wert);

// Binds a look for writing under the placeholders :titel_schriftart,
// :titel_groesse, ... :tabelle_hg_deckkraft (the own-look column names): a
// null text as '', the flag as 0 or 1, sizes and opacity unchanged.
void wettbewerbDarstellungBinden(QSqlQuery& q, const WettbewerbDarstellung& d);
