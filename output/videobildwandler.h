#pragma once

#include <QImage>
#include <QSize>

class QVideoFrame;

// A video frame of a layout the program's own reader does not read (planar
// 4:2:2, 10 and 16 bit, AYUV, grey), converted and scaled by GStreamer's
// converter with the frame's colour matrix and range. Qt's whole-frame
// conversion (QVideoFrame::toImage) is not used: in Qt 6.4 it crashes on
// planar 4:2:2 frames and some odd sizes. The picture (Format_RGB32) has
// exactly `groesse`; null for an empty size or a frame GStreamer is not
// told how to read (a hardware texture, JPEG, the IMC layouts).
QImage videobildWandeln(const QVideoFrame& bild, const QSize& groesse);
