#pragma once

// Projector text is far larger than desktop text. Qt's raster painter keeps
// rasterised glyphs only up to 64 pixels and fills every larger glyph as an
// outline path on each paint, which made a slide's snapshot for a transition
// cost more than everything else of its start. This raises that limit to a
// size that covers the output's text on a 4K projector. Qt reads the limit
// once, at the first text it paints, so this must run before the application
// object is made; a limit the user has set in the environment is kept.
void grosseGlyphenZwischenspeichern();

// The glyph size in pixels up to which the output's text is kept rasterised.
constexpr int groessteZwischengespeicherteGlyphe = 512;
