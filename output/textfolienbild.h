#pragma once

#include "output/textfolienplan.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>

class QPainter;

// Draws a text page from its plan as the output window's labels show it:
// the same layout, the same text drawing and the same drop shadow, pixel
// for pixel. Safe on any thread, so that the next slide's page is drawn by
// a worker while the current one stands; going live then only shows it.
class Textfolienbild
{
public:
    Textfolienbild() = delete;

    // The whole page, opaque, at the plan's size.
    static QImage zeichnen(const Textfolienplan& plan);
    // Where the page's layout puts each block.
    static QList<QRect> platzieren(const Textfolienplan& plan);
    // The font a block's label takes from its style sheet.
    static QFont schrift(const Textfolienplan::Block& block);
    // The size a label without a fixed size asks for.
    static QSize eigeneGroesse(const Textfolienplan::Block& block);

    // Test seam: pages drawn on the application's (GUI) thread since the
    // start of the program.
    static int zeichnungenImGuiFaden();

private:
    static void textZeichnen(QPainter& maler, const Textfolienplan::Block& block, const QRect& ort);
    static void mitSchattenZeichnen(QPainter& maler, const Textfolienplan::Block& block, const QRect& ort);
};
