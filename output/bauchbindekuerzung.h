#pragma once

#include <QString>

// A band text shortened to a share of its words: every line (one
// translation, say) keeps the first `promille` thousandths of its words,
// at least none, and ends in "…" where it lost any. The part of a line
// after its last "  —  " (two blanks, an em dash, two blanks) is its
// reference: it is kept whole, so that no shortened line stands without it.
QString bauchbindeAnteilKuerzen(const QString& text, int promille);
