#pragma once

#include "design/designinhalte.h"
#include "design/designsetstil.h"

#include <QPointF>
#include <QRectF>

class QPainter;

// Result of laying a text out into lines.
struct Textsatz
{
    double hoehe = 0.0;    // kept lines x line height
    double breite = 0.0;   // widest kept line as drawn
    int zeilen = 0;        // lines kept
    bool gekuerzt = false; // more lines than kept; the last kept one ends in an ellipsis
    int fehlend = 0;       // characters of the text not shown
};

// Result of painting one design-set slide.
struct DesignMalErgebnis
{
    bool gekuerzt = false; // some text was cut short or some appointments left out
    int weitere = 0;       // appointments of a list that were not shown
    int fehlend = 0;       // characters of an announcement not shown
};

// Static painters of design-set slides. Layouts are written for a
// 1920 x 1080 reference screen and scaled by the design unit of the target
// rectangle, so the same slide paints into a window, a preview or an image.
class DesignsetMaler
{
public:
    DesignsetMaler() = delete;

    // max(min(width / 1920, height / 1080), 0.05); the floor keeps degenerate
    // rectangles drawable.
    static double einheit(const QRectF& r);
    // Side margin clamp(1728 x masseRand, 160, 260) and vertical margin
    // max(1080 x masseRand, 70), both in pixels for the unit `einheit`.
    static double seitenrand(const DesignsetStil& stil, double einheit);
    static double hoehenrand(const DesignsetStil& stil, double einheit);
    // The smallest type size the set allows, in pixels for the unit.
    static double mindestschrift(const DesignsetStil& stil, double einheit);

    // Fills r with the style's ground colour.
    static void grundZeichnen(QPainter& p, const QRectF& r, const DesignsetStil& stil);
    // Draws the style's accent shape with its top edge at punkt.y; punkt.x is
    // its left edge, or its centre when `zentriert`. Returns its height in
    // pixels.
    static double akzentZeichnen(QPainter& p, const QPointF& punkt, double einheit, const DesignsetStil& stil,
                                 bool zentriert);
    // Draws the style's logo at the lower right of r, when there is one.
    static void logoZeichnen(QPainter& p, const QRectF& r, const DesignsetStil& stil);

    // The slides. Each paints the whole of r (ground, content, logo) and
    // leaves the painter's state as it found it.
    static DesignMalErgebnis vermeldung(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                        const DesignVermeldung& daten);
    static DesignMalErgebnis termin(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                    const DesignTermin& daten);
    // Shrinks everything together down to 0.7 before it leaves rows out.
    static DesignMalErgebnis terminliste(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                         const DesignTerminliste& daten);
    static DesignMalErgebnis countdown(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                       const DesignCountdown& daten);
};
