#pragma once

#include <QString>

// The language of a songbook's section labels: "de", "ru", "gemischt"
// (decided per slide by the script of its text) or empty (labels are never
// touched). Only label lines change, never the song text itself.
class LiedSprache
{
public:
    // Trimmed and lower-cased when "de", "ru" or "gemischt", else empty.
    static QString normalisieren(const QString& sprache);

    // "de", "ru" or empty. For a mixed book: "ru" when Cyrillic letters are
    // more than half of the slide's letters, else "de".
    static QString zielspracheFuerFolie(const QString& buchSprache, const QString& folientext);

    // The label in the target language ("de" or "ru", exactly), keeping its
    // number and colon; a label of no known kind, or another target, comes
    // back unchanged.
    static QString kennungUebersetzen(const QString& label, const QString& zielsprache);

    // The song text with every block's label line in the book's language.
    // A book without language gets its text back untouched; otherwise line
    // ends come back as line feeds.
    static QString liedtextKorrigieren(const QString& liedtext, const QString& buchSprache);
};
