#pragma once

#include <QObject>
#include <QPointer>
#include <QVideoSink>

#include <memory>


// The end of a player's stream in a thread of its own, in front of the
// surface that shows it.
//
// The media framework hands every frame of a stream, and the stream's format
// once before the first, to the thread its sink belongs to, and waits for
// that thread: a second for the format, 300 ms for a frame. A surface's own
// sink belongs to the GUI thread, so every moment the GUI thread is busy
// (a 4K still painted, a database write, a loaded machine) held the stream:
// a format not taken within the second broke it ("Internal data stream
// error"), a first frame not taken within 300 ms was lost and a paused video
// stayed black, and frames held back made the picture stand while the clock
// ran and then jump ahead. The sink here belongs to a thread that does
// nothing else, so the stream never waits for the GUI thread; the surface
// gets the newest frame whenever the GUI thread comes to it, and frames the
// GUI thread could not show in time are skipped instead of delaying the
// stream.
class Bildrelais : public QObject
{
    Q_OBJECT

public:
    explicit Bildrelais(QObject* parent = nullptr);
    ~Bildrelais() override;

    // The sink to give the player. Lives as long as this object; the player
    // must let go of it before this object goes.
    QVideoSink* senke() const { return quelle; }

    // Where the frames go; null sends them nowhere. A frame on its way to
    // the previous surface never reaches the new one.
    void zielSetzen(QVideoSink* neu);

    // The player let go of its stream: no frame of it reaches the surface
    // any more, neither one waiting here nor one the sink's thread is still
    // taking. Only what the player delivers after this call is passed on.
    void verwerfen();

private:
    struct Uebergabe;
    void abliefern();

    QVideoSink* quelle = nullptr;
    QPointer<QVideoSink> zielSenke;
    std::shared_ptr<Uebergabe> uebergabe;
};
