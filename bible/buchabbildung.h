#pragma once

#include "bible/kapitelsperre.h"

#include <QList>
#include <QString>

// Where one verse of a translation belongs in the standard numbering. Equal
// positions leave the verse where it is.
struct Versabbildung
{
    int buch = 0;
    int vonKapitel = 0;
    int vonVers = 0;
    int nachKapitel = 0;
    int nachVers = 0;
};

// The mapping of one book: either every verse's move, or the reason why the
// book cannot be mapped and the chapters to lock instead.
struct Buchabbildung
{
    int buch = 0;
    bool brauchbar = false;
    QString befund;
    QList<Versabbildung> verse;
    QList<Kapitelsperre> sperren;
};
