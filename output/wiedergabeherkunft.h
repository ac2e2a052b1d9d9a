#pragma once

#include <QMetaType>

// Who asked the output window to show a medium. The origin decides whether a
// video or sound starts again when it reaches its end: playlists and the
// folder slideshow move on by themselves, the emergency content must never
// fall back to the background, and the two browsing tabs loop only while the
// operator's repeat switch of that tab is on. The numbers appear in the
// message log.
enum class Wiedergabeherkunft : int {
    Playlist = 0,       // playlist playback: never loops
    OrdnerDiashow = 1,  // folder slideshow: never loops
    Durchsuchen = 2,    // file-system browser tab: loops with its switch
    Bibliothek = 3,     // library tab: loops with its switch
    Notfall = 4         // emergency content: always loops
};

Q_DECLARE_METATYPE(Wiedergabeherkunft)
