#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class Medienspieler;
class QTemporaryFile;
class QVideoSink;

// Loads the media framework's demuxers and decoders once per process, off
// the operator's way: a clip of a few black frames is loaded unseen and
// without sound into a player of its own until its first frame. Without
// this, the first video after a start pays for loading them, which on a
// busy machine takes seconds while the picture before it stands (later
// videos take a fraction of that). It touches no sound device.
//
// The clip runs ten seconds although one frame is all the warm-up waits
// for: the player goes while the clip's end is still far off. A clip of a
// few frames has its end waiting right behind its first frame, and the
// framework's H.264 decoder crashes now and then when its player is torn
// down in that state. For the same reason the player is torn down as it
// stands, without a stop that would set its stream moving again.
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

signals:
    void fertig();

private:
    void beenden();
    void abbauen();

    std::unique_ptr<Medienspieler> spieler;
    std::unique_ptr<QVideoSink> senke;
    std::unique_ptr<QTemporaryFile> datei;
    QTimer frist;
};
