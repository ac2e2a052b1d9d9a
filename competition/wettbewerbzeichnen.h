#pragma once

#include <QColor>
#include <QString>

class QImage;
class QPainter;
class QRect;
class QSize;

// Colours of a scoreboard look are stored as texts. One that names no colour
// paints white as a text colour and black as a background, so a damaged look
// stays readable.
QColor wettbewerbTextfarbe(const QString& text);
QColor wettbewerbHintergrundfarbe(const QString& text);

// Draws the centre of the picture scaled to cover the target, so logos and
// backgrounds of any aspect ratio fill it without being stretched.
void wettbewerbBildFuellend(QPainter& p, const QRect& ziel, const QImage& bild);

// Reads a picture file at the size it is drawn at: no larger than needed to
// cover `abdecken` (an empty size reads it whole). A null picture when the
// file cannot be read.
QImage wettbewerbBildLaden(const QString& pfad, const QSize& abdecken);
