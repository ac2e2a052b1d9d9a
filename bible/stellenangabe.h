#pragma once

#include "database/versanzeige.h"

#include <QList>
#include <QString>

// The chapter-and-verse part of a Bible reference in the German manner
// ("3,16-18,20", "3,35-4,2", "3,16; 4,1"), or with a colon between chapter
// and verse as English and Russian readers write it ("3:16-18,20"), and the
// verse marks of a display block. Never adds the book name or the
// translation's abbreviation: every caller puts those in front itself.
class Stellenangabe
{
public:
    Stellenangabe() = delete;

    // What stands between chapter and verse: a comma, or a colon.
    enum class Schreibweise { Komma, Doppelpunkt };
    // The manner of the interface language with this code.
    static Schreibweise schreibweiseFuer(const QString& sprache);

    struct Stelle
    {
        int kapitel = 0;
        int vers = 0;
    };

    // The chapter of the verse at that position (its own when 1 or more, else
    // the block's); the block's chapter for a position outside the list.
    static int kapitelVon(const VersAnzeige& block, int position);
    // The verse number, with its chapter in front where the chapter changes
    // inside the block; empty for a position outside the list.
    static QString versMarke(const VersAnzeige& block, int position, Schreibweise schreibweise = Schreibweise::Komma);
    // Runs of consecutive numbers in the given order: "1-3,5,7-8".
    static QString versBereich(const QList<int>& verse);
    // Several chapters joined by "; ", or, when the caller vouches for one
    // unbroken run, written as first and last position ("3,35-4,2").
    static QString kapitelUndVerse(const QList<Stelle>& stellen, bool zusammenhaengend,
                                   Schreibweise schreibweise = Schreibweise::Komma);
    static QString fuerBlock(const VersAnzeige& block, Schreibweise schreibweise = Schreibweise::Komma);

private:
    static QChar trenner(Schreibweise schreibweise);
};
