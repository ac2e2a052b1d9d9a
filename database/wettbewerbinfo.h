#pragma once

#include <QString>

// Competitions and what belongs to them, as carried between storage, the
// score computation, the operator tab, the competition file and the
// scoreboard. Plain value types; -1 in an id means none (no row, no picture).

// A scoreboard look: either a competition's own look or the central look of
// the settings row. Fonts are family names (empty = the scoreboard's standard
// font); colours are texts handed to the colour parser as stored.
struct WettbewerbDarstellung
{
    QString titelSchriftart;
    int titelGroesse = 34;
    QString titelFarbe = QStringLiteral("#E8EAED");
    QString untertitelSchriftart;
    int untertitelGroesse = 15;
    QString untertitelFarbe = QStringLiteral("#8B93A1");
    QString teamnameSchriftart;
    int teamnameGroesse = 14;
    QString teamnameFarbe = QStringLiteral("#E8EAED");
    QString seitenHgFarbe = QStringLiteral("#14171C");
    bool tabelleHgAktiv = true;
    QString tabelleHgFarbe = QStringLiteral("#1B1F26");
    int tabelleHgDeckkraft = 100;
};

// One competition (a row of `wettbewerb`). `darstellung` is its own look,
// used only while `darstellungUebersteuern` is set; the pictures, the
// background opacity and the row size always belong to the competition.
struct WettbewerbInfo
{
    int id = -1;
    QString name;
    QString untertitel;
    int headerMedienobjektId = -1;
    int hintergrundMedienobjektId = -1;
    int hintergrundDeckkraft = 35;
    // "auto" follows the number of teams, "manuell" uses `zeilenProzent`.
    QString zeilenModus = QStringLiteral("auto");
    int zeilenProzent = 100;
    // Path of the competition file last saved or opened; empty = none.
    QString dateiPfad;
    bool darstellungUebersteuern = false;
    WettbewerbDarstellung darstellung;
};

// One team. `bonus` is visible on the output; `bonusWartend` waits for the
// next release. Both may be negative.
struct WettbewerbTeamInfo
{
    int id = -1;
    int wettbewerbId = -1;
    QString name;
    QString farbe = QStringLiteral("#D9A441");
    int logoMedienobjektId = -1;
    int bonus = 0;
    int bonusWartend = 0;
    int reihenfolge = 0;
};

// One task with the points a team gets for it.
struct WettbewerbAufgabeInfo
{
    int id = -1;
    int wettbewerbId = -1;
    QString name;
    int punkte = 0;
    int reihenfolge = 0;
};

// One team's mark for one task. The two flags give its state: shown
// (sichtbar, no removal), held back (not sichtbar) or removal pending
// (entfernungWartend: still counts as visible, goes at the next release).
// No row at all is the open state.
struct WettbewerbErledigtInfo
{
    int teamId = -1;
    int aufgabeId = -1;
    bool sichtbar = true;
    bool entfernungWartend = false;
};

// A sound played when a number of points within [punkteVon, punkteBis]
// becomes visible at once.
struct WettbewerbSoundInfo
{
    int id = -1;
    int wettbewerbId = -1;
    int medienobjektId = -1;
    int punkteVon = 0;
    int punkteBis = 0;
};

// One row of the computed score. Scores are never stored: they are computed
// from the current teams, tasks and marks whenever they are shown.
struct WettbewerbStandEintrag
{
    int teamId = -1;
    QString name;
    QString farbe;
    int logoMedienobjektId = -1;
    // Visible on the output now; the ranking key.
    int punkte = 0;
    // After everything held back for the team is released.
    int punkteNachFreigabe = 0;
    // A held-back bonus, a held-back mark or a pending removal exists.
    bool hatZurueckgehaltene = false;
    // 1 = first; equal points share a rank (1, 1, 3).
    int rang = 1;
};
