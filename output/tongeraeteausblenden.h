#pragma once

// Starts the media framework's use without the sound devices: the
// framework's first use starts a watch of every device, and the watch of a
// sound device that never answers holds the process there. Hidden before
// that first use, the watch skips the sound devices; pictures of videos
// then play, without sound. Qt offers no way to choose the watched devices,
// so this asks GStreamer, which Qt's media framework uses here, itself.
//
// Must run before the framework's first use in the process; later it
// changes nothing. Once done, it stays done for the process. It never waits
// for the framework's set-up (see Medienrahmen): asked before that is over,
// the hiding is done by the set-up itself.
namespace Tongeraete {

void ausblenden();

} // namespace Tongeraete
