#pragma once

typedef struct _GstCaps GstCaps;
typedef struct _GstElement GstElement;

// How the decoders of the output's own player write their pictures, and
// how the end of its picture chain answers them.
//
// A libav decoder writes straight into frames of its own pool ("direct
// rendering") and hands them on, where nothing converts them behind it:
// taking its frames apart into memory of another layout cost the stream's
// own thread as much as the decoding at 4K. A stream that is converted on
// its way (10 bit, 4:2:2, 4:4:4) is decoded into memory of the decoder's
// own instead: handed to the converter, the frames it still refers to were
// copied into fresh memory, one picture at a time.
namespace Dekodereinrichtung {

// Whether a decoder of a stream with these input caps writes into frames
// of its own: false for a profile whose pictures are converted on their
// way (one of more than 8 bits, or of 4:2:2 or 4:4:4); true without one.
bool direktSchreiben(const GstCaps* eingang);

// Sets a decoder up as a player makes it: a libav decoder writes into its
// own frames or not (see direktSchreiben) once its input caps come, before
// its first picture. Other elements are left as they are.
void dekoderEinrichten(GstElement* element);

// The sink's input answers the elements in front of it, when they ask
// where their frames may go, as a video sink does: anywhere, in their own
// pools. An appsink leaves the question unanswered; the decoder in front
// then copied every picture on the stream's own thread, into memory taken
// afresh page by page (at 4K the thread needed up to half a core, and the
// pictures came late on a busy machine).
void zuteilungBeantworten(GstElement* senke);

} // namespace Dekodereinrichtung
