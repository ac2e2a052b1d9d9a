#pragma once

#include <QImage>
#include <QSize>

class QVideoFrame;

// A video frame drawn small, for the playback panel's preview. Only the
// pixels of the small picture are read from the frame's planes and turned
// into colour; converting the whole frame first, as QVideoFrame::toImage
// does, cost a full-HD frame about 35 ms on the GUI thread and made the
// video skip. The picture has exactly `groesse` (the caller keeps the
// shape); empty for an empty size or a frame that cannot be read.
QImage videobildVerkleinern(const QVideoFrame& bild, const QSize& groesse);

// The frame's picture drawn into `ziel` (Format_RGB32), stretched to fill
// it, read the same way. False, with `ziel` untouched, for a frame that
// cannot be read so (a layout of another kind, a hardware texture) or a
// target of another format.
bool videobildZeichnen(const QVideoFrame& bild, QImage& ziel);
