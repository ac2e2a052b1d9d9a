#pragma once

#include <QAudioOutput>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QVideoSink;
typedef struct _GstElement GstElement;

// A player of one medium at a time on a GStreamer pipeline of its own (a
// playbin whose pictures go to the given sink and whose sound goes to the
// chosen sound device). Its calls and signals follow the media framework's
// player, so that code written for one reads the same with the other.
//
// Everything of the pipeline that can block (setting the file, changes of
// state, seeks, the teardown of a pipeline) runs on a worker thread of the
// player's own. The calls here only note what is wanted and wake the
// worker; they return at once, whatever the worker is doing, and what they
// say is at once what the player reports (source, state, position). The
// worker only ever brings the newest wish about: a source given while the
// worker is busy supersedes every one given before it that the worker has
// not taken up yet. What the worker learns comes back as queued signals,
// and only for the source that is still wanted: nothing a dropped stream
// still says reaches the user, and no frame of it reaches the sink once a
// new source is given.
//
// A medium that loops plays on in the same pipeline: the stream is played
// as a segment that is sought back to its start at its end, without a
// flush, so that the decoders and sinks never stop between passes.
class Medienspieler : public QObject
{
    Q_OBJECT

public:
    enum PlaybackState { StoppedState, PlayingState, PausedState };
    Q_ENUM(PlaybackState)
    enum MediaStatus {
        NoMedia,
        LoadingMedia,
        LoadedMedia,
        StalledMedia,
        BufferingMedia,
        BufferedMedia,
        EndOfMedia,
        InvalidMedia
    };
    Q_ENUM(MediaStatus)
    enum Error { NoError, ResourceError, FormatError, NetworkError, AccessDeniedError };
    Q_ENUM(Error)
    enum Loops { Infinite = -1, Once = 1 };

    explicit Medienspieler(QObject* parent = nullptr);
    // Hands the pipeline to the worker, which tears it down and ends; never
    // waits for it.
    ~Medienspieler() override;

    void setSource(const QUrl& quelle);
    QUrl source() const { return quelleUrl; }
    void play();
    void pause();
    void stop();
    qint64 position() const { return positionMs; }
    void setPosition(qint64 ms);
    qint64 duration() const { return dauerMs; }
    bool isSeekable() const { return suchbar; }
    bool hasVideo() const { return mitBild; }
    bool hasAudio() const { return mitTon; }
    // Passes of the medium: `Infinite`, or a count (1: once). Read at each
    // end of a pass; a pass that began without a repeat ends the medium.
    int loops() const { return schleifen; }
    void setLoops(int anzahl);
    PlaybackState playbackState() const { return zustand; }
    MediaStatus mediaStatus() const { return status; }
    Error error() const { return fehlerArt; }
    QString errorString() const { return fehlerText; }

    // Where the pictures go; null: nowhere. The sink must be let go of
    // (set to null, or the player deleted) before it is deleted. Frames
    // are handed to it as posted calls on its own thread.
    void setVideoOutput(QVideoSink* senke);
    QVideoSink* videoSink() const { return bildSenke; }
    // The sound's output: its device, volume and mute. Without one the
    // sound is decoded and dropped (the picture keeps its clock). A changed
    // device takes effect with the next source; volume and mute at once.
    void setAudioOutput(QAudioOutput* ausgabe);
    QAudioOutput* audioOutput() const { return tonAusgabe.data(); }

    // Passes begun again by the repeat since the source was given.
    int durchlaeufe() const { return durchlaufZahl; }

    // --- For tests ---------------------------------------------------------
    // Pipelines made and torn down in this process.
    static quint64 pipelinesGebaut();
    static quint64 pipelinesAbgebaut();
    // Pipelines finalized (their memory given back), and the sinks made for
    // them (picture and sound) and finalized, in this process.
    static quint64 pipelinesFreigegeben();
    static quint64 senkenGebaut();
    static quint64 senkenFreigegeben();
    // Runs on the worker each time before it takes up a wish.
    void werkHaltSetzen(std::function<void()> halt);
    // Waits until every worker of a deleted player has ended, at most
    // `grenzeMs`; true when none runs. Called at the program's end.
    static bool alleBeendetAbwarten(int grenzeMs);
    // How long a medium may load without a word from its stream before it
    // counts as broken (from the next source on); below 1: the standard.
    static void ladegrenzeSetzen(int ms);
    // Called with every element the pipelines of this process make for a
    // stream (decoders, converters), on the thread that makes it, after the
    // player has set it up; empty: nobody.
    static void elementBeobachterSetzen(std::function<void(GstElement*)> beobachter);
    // Called with every pipeline made in this process, on the worker, once
    // its sinks are set and before it starts; empty: nobody.
    static void pipelineBeobachterSetzen(std::function<void(GstElement*)> beobachter);
    static constexpr int standardLadegrenzeMs = 60000;

signals:
    void sourceChanged(const QUrl& quelle);
    void playbackStateChanged(Medienspieler::PlaybackState zustand);
    void mediaStatusChanged(Medienspieler::MediaStatus status);
    void positionChanged(qint64 position);
    void durationChanged(qint64 dauer);
    void hasVideoChanged(bool vorhanden);
    void seekableChanged(bool suchbar);
    void errorOccurred(Medienspieler::Error fehler, const QString& text);
    void errorChanged();
    // The repeat began another pass in the same pipeline.
    void durchlaufBegonnen(int durchlauf);
    // The medium that loads made progress: data moved through its stream
    // or the stream said something. Told at most once a worker's beat.
    void ladeFortschritt();

private:
    struct Werk;
    struct Bericht;
    friend struct Werk;

    void wunschMelden(const std::function<void()>& aendern);
    void berichtAnnehmen(const Bericht& bericht);
    // Play or pause: wanted from the worker and reported at once.
    void zielNehmen(PlaybackState ziel);
    void zustandSetzen(PlaybackState neu);
    void statusSetzen(MediaStatus neu);
    void positionSetzen(qint64 ms);
    void tonAngabenMelden();

    std::shared_ptr<Werk> werk;
    QUrl quelleUrl;
    quint64 generation = 0;
    PlaybackState zustand = StoppedState;
    MediaStatus status = NoMedia;
    Error fehlerArt = NoError;
    QString fehlerText;
    qint64 positionMs = 0;
    qint64 dauerMs = 0;
    bool suchbar = false;
    bool mitBild = false;
    bool mitTon = false;
    int schleifen = 1;
    int durchlaufZahl = 0;
    QVideoSink* bildSenke = nullptr;
    QPointer<QAudioOutput> tonAusgabe;
};
