#pragma once

// Helpers that the design-set sources share among themselves (and that their
// tests reach); nothing outside design/ includes this header.

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace designsetintern {

// The colour `anteil` (limited to 0..1) of the way from `a` to `b`, opaque.
QColor mischen(const QColor& a, const QColor& b, double anteil);
// WCAG 2.0 relative luminance, 0..1 (linear below 0.03928).
double relativeLeuchtdichte(const QColor& farbe);
// Exactly "#" and six hexadecimal digits.
bool istHexFarbe(const QString& text);

// Limits of a design-set package, the same for writing and unpacking.
constexpr int paketDateienHoechstens = 200;
constexpr qint64 paketDateiHoechstens = 26214400;  // 25 MiB
constexpr qint64 paketSummeHoechstens = 83886080;  // 80 MiB

// A fresh connection name "designset_<zweck>_<uuid>" for opening a package
// on a connection of its own.
QString verbindungsname(const char* zweck);

// How often a font file has been handed to the font database in this run.
int schriftUebergaben();

} // namespace designsetintern
