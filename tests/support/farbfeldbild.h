#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QVideoFrame>
#include <QVideoFrameFormat>

// A frame of four coloured fields (top left, top right, bottom left, bottom
// right, in the order of `feldfarben`), written in the given layout with the
// colour space's own factors, as a decoder would hand it over; 8-bit sample
// values are shifted up for the wider formats. A null frame for a layout it
// cannot write.
QVideoFrame farbfeldbild(QVideoFrameFormat::PixelFormat pixel, QVideoFrameFormat::ColorSpace raum,
                         QVideoFrameFormat::ColorRange bereich, QSize groesse, const QList<QColor>& feldfarben);
