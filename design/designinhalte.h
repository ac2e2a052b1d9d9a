#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The contents of design-set slides as the output window fills them and the
// design-set painters draw them. Plain values; nothing here is painted.

struct DesignVermeldung
{
    QString titel;  // blank = no title
    QString text;
};

struct DesignTermin
{
    QString wochentag;
    QString tag;           // day of the month as digits
    QString monat;
    QString titel;
    QStringList details;   // short facts in one row: time first, then place
    QString beschreibung;
};

struct DesignTerminZeile
{
    QString uhrzeit;       // time text or the all-day word
    QString titel;
    QString ort;           // may be empty
};

struct DesignTerminGruppe
{
    QString ueberschrift;  // the day heading
    QList<DesignTerminZeile> zeilen;
};

struct DesignTerminliste
{
    QString titel;
    QList<DesignTerminGruppe> gruppen;
    QString leerText;              // shown when there are no groups
    QString weitereTermineText;    // "%1" stands for the number left out
    QString einWeitererTerminText; // used when exactly one is left out; may be empty
};

struct DesignCountdown
{
    QString titel;
    QString zeit;                  // the big number, or a text in its place
    bool zeitIstText = false;      // `zeit` is a text: title font, sized on itself
    QString begleittext;
    bool warnung = false;
    double fortschritt = -1.0;     // elapsed share 0..1; negative = no progress shape
    QString breitenvorlage;        // sample sizing the number; empty = "-88:88"
};
