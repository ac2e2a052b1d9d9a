#pragma once

#include <QString>

// Rows of the Bible tables as the storage hands them out.

// One imported translation.
struct BibeltextWerkInfo
{
    int id = -1;
    QString titel;
    QString kuerzel;   // empty for none
    QString sprache;   // empty for none
    QString quelldateiPfad;
};

// One book of a translation.
struct BuchInfo
{
    int id = -1;
    int standardBuchnummer = 0;
    QString name;
    int reihenfolgeIndex = 0;  // position in the imported file, from 1
};

// One verse in stored numbering.
struct VersInfo
{
    int id = -1;
    int versnummer = 0;
    QString text;
};

// A verse to be stored, with the display numbering its file prints (0 for
// none).
struct NeuerVers
{
    int kapitelId = -1;
    int versnummer = 0;
    QString text;
    int anzeigeKapitel = 0;
    int anzeigeVers = 0;
};

// One verse in stored and in display numbering; each display number falls
// back to its stored number on its own.
struct AnzeigeVersInfo
{
    int kapitelnummer = 0;
    int versnummer = 0;
    int anzeigeKapitelnummer = 0;
    int anzeigeVersnummer = 0;
    QString text;
};

// One hit of the full-text search; `werkKuerzel` only when all translations
// were searched.
struct VersSucheErgebnis
{
    int standardBuchnummer = 0;
    QString buchname;
    int kapitelnummer = 0;
    int versnummer = 0;
    QString text;
    QString werkKuerzel;
};
