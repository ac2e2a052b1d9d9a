#pragma once

#include "output/videovorschaubild.h"

#include <QString>

#include <functional>

// What the media framework's own decoding of a file says of its pictures
// and the player's frames do not carry (see Bilddarstellung): the stream is
// decoded as far as its first picture and the decoder's output described.
// Blocks for as long as that takes (a tenth of a second for a local file,
// at most `wartezeitMs`): call it away from the GUI thread. A file without
// a picture, or one that cannot be read, gives the defaults. `abgebrochen`,
// when given, is asked every few milliseconds while the stream decodes: once
// it says true, the reading stops and gives the defaults (whoever asked no
// longer needs the answer).
constexpr int bilddarstellungWartezeitMs = 5000;
Bilddarstellung bilddarstellungLesen(const QString& datei, int wartezeitMs = bilddarstellungWartezeitMs,
                                     const std::function<bool()>& abgebrochen = {});

// The parts of a decoder's output description that matter here, from its
// fields "pixel-aspect-ratio" (as width and height of a pixel) and
// "colorimetry". Apart for tests.
Bilddarstellung bilddarstellungAusAngaben(int pixelBreite, int pixelHoehe, const QString& farbmetrik);

// The turn and mirror of GStreamer's orientation tag ("rotate-90",
// "flip-rotate-270" ...) written into `darstellung`, as GStreamer itself
// reads the tag; an empty text is upright. False, with `darstellung`
// untouched, for a text GStreamer does not read as an orientation. Apart
// for tests.
bool ausrichtungAusTag(const QString& tag, Bilddarstellung& darstellung);
