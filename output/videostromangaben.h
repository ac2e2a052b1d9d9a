#pragma once

#include "output/videovorschaubild.h"

#include <QString>

// What the media framework's own decoding of a file says of its pictures
// and the player's frames do not carry (see Bilddarstellung): the stream is
// decoded as far as its first picture and the decoder's output described.
// Blocks for as long as that takes (a tenth of a second for a local file,
// at most `wartezeitMs`): call it away from the GUI thread. A file without
// a picture, or one that cannot be read, gives the defaults.
Bilddarstellung bilddarstellungLesen(const QString& datei, int wartezeitMs = 5000);

// The parts of a decoder's output description that matter here, from its
// fields "pixel-aspect-ratio" (as width and height of a pixel) and
// "colorimetry". Apart for tests.
Bilddarstellung bilddarstellungAusAngaben(int pixelBreite, int pixelHoehe, const QString& farbmetrik);
