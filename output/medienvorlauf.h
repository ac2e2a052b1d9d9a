#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class QMediaPlayer;
class QTemporaryFile;
class QVideoSink;

// Loads the media framework's demuxers and decoders once per process, off
// the operator's way: a clip of a few black frames is loaded unseen and
// without sound into a player of its own until its first frame. Without
// this, the first video after a start pays for loading them, which on a
// busy machine takes seconds while the picture before it stands (later
// videos take a fraction of that). It touches no sound device.
//
// The clip is so short that its end waits in the decoder's queue right
// behind its first frames. The framework's H.264 decoder crashes now and
// then when its player is torn down in that state, so the warm-up player
// plays its clip through, unseen, and goes only at its end, also when its
// window went first.
class Medienvorlauf : public QObject
{
    Q_OBJECT

public:
    explicit Medienvorlauf(QObject* parent = nullptr);
    ~Medienvorlauf() override;

    // Starts once per process; later calls (and calls in any window) do
    // nothing, unless the window of a warm-up went before it was done. Ends
    // by itself with `fertig`.
    void starten();
    bool laeuft() const { return spieler != nullptr; }
    static bool erledigt();
    // Warm-up players not yet gone, those handed on by a window that closed
    // among them.
    static int offeneSpieler();

signals:
    void fertig();

private:
    void bildErhalten();
    void abbauen();
    void spielerAbbauen();

    std::unique_ptr<QMediaPlayer> spieler;
    std::unique_ptr<QVideoSink> senke;
    std::unique_ptr<QTemporaryFile> datei;
    QTimer frist;
    bool gemeldet = false;
    // Carries on a player whose window went, and goes with it.
    bool nachlaufend = false;
};
