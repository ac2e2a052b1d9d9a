#pragma once

// Drawing helpers that the design-set slide painters share (and that their
// tests reach); nothing outside design/ includes this header.

#include "design/designsetmaler.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <Qt>

class QPainter;

namespace designsetintern {

// No height limit for `setzen`.
constexpr double unbegrenzt = 1e9;

// The design unit, the side and vertical margins and the minimum type size
// of a slide rectangle, in pixels.
struct Folienmass
{
    double u;
    double seite;
    double hoehe;
    double mindest;
};
Folienmass folienmass(const QRectF& r, const DesignsetStil& stil);

// What every slide painter does first: saves the painter state, switches
// antialiasing on and fills r with the ground. The painter restores it.
void folieBeginnen(QPainter& p, const QRectF& r, const DesignsetStil& stil);

// Soft shadow 8 units below a rounded box; nothing unless the style wants it.
void schattenZeichnen(QPainter& p, const QRectF& kasten, double radius, double einheit, const DesignsetStil& stil);

// One line with its baseline at `grundlinie`, elided to `breite` when that is
// above 0 and aligned within it; returns the drawn width.
double zeile(QPainter& p, const QFont& schrift, const QString& text, const QPointF& grundlinie, double breite,
             const QColor& farbe, Qt::Alignment ausrichtung);

// Lays a text out into lines of `breite` from the top-left corner `oben`,
// keeping at most `maxZeilen` (when >= 1) and as many as fit `hoehe`; the
// last kept line of a shortened text ends in " …". Draws when `p` is not
// null, else only measures. `zeilentexte` receives the kept lines' texts.
Textsatz setzen(QPainter* p, const QFont& schrift, const QString& text, const QPointF& oben, double breite,
                double zeilenfaktor, const QColor& farbe, double hoehe, int maxZeilen, Qt::Alignment ausrichtung,
                QStringList* zeilentexte = nullptr);

// The largest pixel size from `minimum` to `maximum` at which the text fits a
// box of `breite` x `hoehe` (and, when `maxZeilen` is not 0, that many lines).
double passendeGroesse(const DesignsetStil& stil, const DesignsetSchriftrolle& rolle, bool betont,
                       const QString& text, double breite, double hoehe, double zeilenfaktor, double minimum,
                       double maximum, int maxZeilen);

} // namespace designsetintern
