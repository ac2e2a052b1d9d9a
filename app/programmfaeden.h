#pragma once

class QThreadPool;

// The program's own threads for work that may take its while: a media
// file's facts, whether the machine decodes it, a still, a page picture, a
// look at a catalogue. None of it goes on Qt's global pool: Qt uses that
// pool for its own short work on the GUI thread's behalf (a picture scaled
// smoothly is cut into strips that the pool's threads scale while the
// caller waits for them), and a file or a decoder that held every thread of
// it for seconds held the control window as long.
//
// Made on first use; when the application object goes, queued work is
// dropped and the work under way is waited for (bounded: a thread still
// stuck in a file then is left to the end of the process).
class Programmfaeden
{
public:
    static QThreadPool* pool();

private:
    static void beenden();
};
