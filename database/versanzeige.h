#pragma once

#include <QList>
#include <QString>

// One verse of a display block, numbered as its translation shows it.
struct VersEintrag
{
    int vers = 0;
    QString text;
    int kapitel = 0;
};

// One translation's block of a resolved verse selection.
struct VersAnzeige
{
    QString werkKuerzel;  // the abbreviation, else the title
    QString buchname;
    int kapitel = 0;      // display chapter of the first verse
    QList<VersEintrag> verse;
    // The positions form one unbroken run and every one has text here.
    bool zusammenhaengend = false;
};
