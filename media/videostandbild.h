#pragma once

#include <QImage>
#include <QString>

#include <atomic>

// One still of a video file, read by the media framework on its own: it
// decodes the frame, turns it upright by the file's rotation tag, scales it
// to square pixels and converts it to RGB with the colour matrix and range
// the stream names. Qt's whole-frame conversion (QVideoFrame::toImage) is
// never used: in Qt 6.4 it crashes on planar 4:2:2 frames and on some odd
// sizes, and it knows nothing of rotation or pixel aspect.
//
// The call blocks until the frame is there, the file turns out unreadable,
// `fristMs` has passed or `abbruch` is set (checked every few tens of
// milliseconds): run it on a worker, never on the GUI thread.
namespace Videostandbild {

// The frame at `positionMs` (0: the first frame, without a seek), or a
// null picture when none could be read in time. `zeitAbgelaufen`, when
// given, tells whether the limit ended the read (the file may still give
// its frame later, on a quieter machine) rather than the file itself.
QImage lesen(const QString& pfad, qint64 positionMs, int fristMs, const std::atomic_bool* abbruch = nullptr,
             bool* zeitAbgelaufen = nullptr);

} // namespace Videostandbild
