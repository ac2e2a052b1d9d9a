#pragma once

#include <QString>

// A band text is made of entries: one translation with its reference, say,
// or a song section. The part of a line after its last "  —  " (two blanks,
// an em dash, two blanks) is its reference, and a line with a reference ends
// its entry; lines without one run on into the next line's entry.

// How much of a band text a shortening left out: its entries (lines) and
// words, the reference after "  —  " not counted, and how many of each it
// shortened or left out.
struct BauchbindeAuslassung
{
    int eintraege = 0;
    int gekuerzteEintraege = 0;
    int woerter = 0;
    int ausgelasseneWoerter = 0;
    bool gekuerzt() const { return ausgelasseneWoerter > 0; }
    bool operator==(const BauchbindeAuslassung& andere) const
    {
        return eintraege == andere.eintraege && gekuerzteEintraege == andere.gekuerzteEintraege
               && woerter == andere.woerter && ausgelasseneWoerter == andere.ausgelasseneWoerter;
    }
    bool operator!=(const BauchbindeAuslassung& andere) const { return !(*this == andere); }
};

// A band text shortened to a share of its words: every line (one
// translation, say) keeps the first `promille` thousandths of its words,
// but at least one, and ends in "…" where it lost any. A line's reference
// is kept whole, so that no shortened line stands without it. `auslassung`,
// when given, receives what was left out.
QString bauchbindeAnteilKuerzen(const QString& text, int promille, BauchbindeAuslassung* auslassung = nullptr);

// The text with one line per entry: the lines of an entry run on, joined by
// a blank, so that a song section fills the band's lines instead of
// keeping its own line breaks.
QString bauchbindeEintragszeilen(const QString& text);

// Entry lines (as `bauchbindeEintragszeilen` gives them, shortened or not)
// as one flowing paragraph: the entries joined by three blanks.
QString bauchbindeFliessend(QString zeilen);
