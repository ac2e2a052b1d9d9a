#pragma once

#include "database/bibeltextinfo.h"

#include <QList>
#include <QString>

// Reads a Bible reference as the operator types it ("Joh 3,16", "Ps 23,1-24,3",
// "1 Kor 13") against the books of one translation. Messages are German source
// texts translated in the context "Stellenleser".
namespace Stellenleser {

struct Ergebnis
{
    bool gueltig = false;
    QString fehler;      // the message when not valid
    int buchnummer = 0;  // standard book number of the found book
    QString buchname;    // its name in this translation
    int kapitel = 0;
    int vers = 0;        // 0: from the beginning of the chapter
    int bisKapitel = 0;
    int bisVers = 0;     // 0: to the end of that chapter
};

// A book is found by the translation's own names first, else by the
// interface's name of the same standard book (buchnameDerOberflaeche).
Ergebnis lesen(const QString& text, const QList<BuchInfo>& buecher);

// Index of the first book whose name begins with the given part, plainly
// ignoring case first, then in the simplified form; -1 for none.
int buchFinden(const QString& buchteil, const QList<BuchInfo>& buecher);

// Lower case without blanks, dots, hyphens and Russian ordinal endings
// ("1-е Царств" becomes "1царств"), so that abbreviations find their book.
QString vereinfacht(const QString& text);

} // namespace Stellenleser
