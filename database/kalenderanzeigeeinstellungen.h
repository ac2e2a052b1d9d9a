#pragma once

#include <QString>

// How appointments are shown: output fields, the overview of all
// appointments, the calendar tab's list and the tile look of an overview.
// Read and written whole; every default equals the column default.
struct KalenderAnzeigeEinstellungen
{
    bool kategorieAnzeigen = false;
    bool ortAnzeigen = true;
    bool beschreibungAnzeigen = true;
    int beschreibungMaxZeilen = 3;
    // The overview of all appointments leaves out ended ones.
    bool vergangeneAusblenden = true;
    // Only appointments starting within this many days; 0 or less = no limit.
    int uebersichtTage = 0;
    // Most appointments in that overview; 0 or less = no limit.
    int uebersichtMax = 10;
    bool nachTagenGruppieren = false;
    bool listeVergangeneAusblenden = false;
    // Two lists in the tab: imported and own appointments.
    bool listeZweiteilen = false;
    // Keys (not captions) out of titel, uhrzeit, ort, endzeit, kategorie,
    // quelle; the date always comes first and is not listed.
    QString listeSpalten = QStringLiteral("titel,uhrzeit,ort");
    QString darstellung = QStringLiteral("liste"); // "liste" or "kacheln"
    QString kachelFlaeche = QStringLiteral("#FFFFFF");
    QString kachelRand = QStringLiteral("#E0E0E0");
    int kachelRundungPx = 18;
    int kachelInnenabstandPx = 28;
    int kachelSpaltenMax = 3; // upper limit, not the actual number of columns
    QString kachelGruppierung = QStringLiteral("keine"); // "keine", "kategorie" or "tag"
    int kachelTermineJeTag = 6;
    int kachelDeckkraft = 100; // percent
    bool kachelMilchglas = false;
    int kachelMilchglasStaerke = 8;
    // Empty font and colour texts mean "none set".
    QString kachelTitelSchriftart;
    QString kachelTitelFarbe;
    QString kachelTextSchriftart;
    QString kachelTextFarbe;
    bool monatKuerzel = false;
    QString zeitzeileGroesse = QStringLiteral("kleiner"); // a size step, see ZusatzzeilenDarstellung
    QString zeitzeileSchriftart; // empty = like the title
    QString zeitzeileFarbe;      // empty = like the title
    bool zeitzeileKursiv = false;
};
