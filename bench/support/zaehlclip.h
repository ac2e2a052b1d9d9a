#pragma once

// Test clips that carry their frame number, and reading that number off the
// screen: the video benchmarks count a frame only when the X server's
// picture shows it, not when the program says it drew it.
//
// The number sits in the clip's top left corner as a row of black and white
// blocks, lowest bit first, followed by a white and a black block that tell
// a frame of the clip from anything else on the screen.

#include <QSize>
#include <QString>

class QScreen;

namespace Zaehlclip {

constexpr int bildrate = 30;
constexpr int block = 32;
constexpr int zahlBits = 10;

// The kinds of clip: the common 8-bit H.264; 10-bit HEVC, as current phones
// record; and a clip its container turns (a phone held upright), stored on
// its side and shown filling the screen upright.
enum class Art { Achtbit, Zehnbit, Gedreht };

const char* artName(Art art);

// Makes the clip with ffmpeg: `groesse` as shown, `sekunden` long, with a
// sine tone in AAC when `mitTon`. False when ffmpeg is missing or fails.
bool erzeugen(const QString& datei, const QSize& groesse, int sekunden, Art art = Art::Achtbit, bool mitTon = false);

// The frame number the screen shows at its top left, or -1 when it shows no
// frame of a clip of `frames` frames there; `faktor`: how many times the
// clip is enlarged on the screen.
int frameAmBildschirm(QScreen* bildschirm, int faktor, int frames);

} // namespace Zaehlclip
