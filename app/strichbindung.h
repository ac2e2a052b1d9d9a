#pragma once

#include <QString>

// Keeps the dash of a range ("10–12 Uhr", "10:00 - 12:00", "01.05. – 03.05.")
// on one line with its numbers when a text is wrapped. The line breaker may
// break after a dash and at every blank, so "10–" could end one line and
// "12 Uhr" start the next. Display texts only: stored texts stay as typed.
namespace Strichbindung {

// U+2060 WORD JOINER: invisible, and no line breaks on either side of it.
constexpr char16_t wortverbinder = 0x2060;
// U+00A0 NO-BREAK SPACE: a blank the layout does not break at.
constexpr char16_t festerAbstand = 0x00A0;

// `text` with a word joiner between every two characters from the number
// (or word) before an en dash or hyphen, across its blanks, to the one after
// it, and those blanks as no-break spaces, wherever a digit stands on at
// least one side of the dash.
QString binden(const QString& text);
// A bound text as typed: without word joiners, no-break spaces as blanks
// (one typed as such comes back as a blank, which looks the same).
QString loesen(const QString& text);

} // namespace Strichbindung
