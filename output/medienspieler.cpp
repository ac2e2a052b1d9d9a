#include "output/medienspieler.h"

#include "output/bildvorrat.h"
#include "output/dekodereinrichtung.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::atomic<quint64> gebaut{0};
std::atomic<quint64> abgebaut{0};
// Finalized, as GStreamer tells through a weak reference: only then is a
// torn-down pipeline's memory (its frames, pools and threads) given back.
std::atomic<quint64> freigegeben{0};
std::atomic<quint64> senkenGemacht{0};
std::atomic<quint64> senkenFrei{0};

void freigabeZaehlen(gpointer zaehler, GObject*)
{
    static_cast<std::atomic<quint64>*>(zaehler)->fetch_add(1);
}

// Counts the object as made and, once it is finalized, as freed.
void lebenVerfolgen(gpointer objekt, std::atomic<quint64>& gemacht, std::atomic<quint64>& frei)
{
    gemacht.fetch_add(1);
    g_object_weak_ref(G_OBJECT(objekt), &freigabeZaehlen, &frei);
}

// Workers of deleted players still tearing their pipeline down, and the
// threads tearing down the pipelines of sources given up.
std::mutex endeSperre;
std::condition_variable endeSignal;
int laufendeWerke = 0;

// At the end of the application object the pipelines still being torn
// down are waited for: the process must not end under a streaming thread.
void zumEndeAbwarten()
{
    Medienspieler::alleBeendetAbwarten(10000);
}

// How often a playing medium's position is read.
constexpr std::chrono::milliseconds positionsTakt(100);
// A stream that never loads and never fails: the demuxer's error can be
// lost inside the framework's autoplugging (it drops an error that comes
// while it sets the element up), and a source that never delivers a byte
// says nothing at all. Past this limit without a word of it the medium
// counts as broken, so that its user hears of it instead of waiting for
// good.
std::atomic<int> ladegrenzeMs{Medienspieler::standardLadegrenzeMs};

std::mutex beobachterSperre;
std::function<void(GstElement*)> elementBeobachter;
std::function<void(GstElement*)> pipelineBeobachter;

// How far a position may run ahead of the pipeline's running time and
// still count as played (sinks that catch up after a late start).
constexpr qint64 positionsVorsprungMs = 1000;

// How long a decoder's input waits for the worker to decide on a
// segment's end. The worker wakes on the end's message, which comes
// before the end reaches the decoders; this only bounds a worker held up.
constexpr std::chrono::milliseconds nahtWartezeit(500);

Medienspieler::Error fehlerEinordnen(GError* fehler, const QString& uri)
{
    if (fehler->domain == GST_RESOURCE_ERROR) {
        if (fehler->code == GST_RESOURCE_ERROR_NOT_AUTHORIZED)
            return Medienspieler::AccessDeniedError;
        const QFileInfo datei(QUrl(uri).toLocalFile());
        if (datei.exists() && !datei.isReadable())
            return Medienspieler::AccessDeniedError;
        return Medienspieler::ResourceError;
    }
    if (fehler->domain == GST_STREAM_ERROR) {
        switch (fehler->code) {
        case GST_STREAM_ERROR_TYPE_NOT_FOUND:
        case GST_STREAM_ERROR_WRONG_TYPE:
        case GST_STREAM_ERROR_CODEC_NOT_FOUND:
        case GST_STREAM_ERROR_DECODE:
        case GST_STREAM_ERROR_DEMUX:
        case GST_STREAM_ERROR_FORMAT:
        case GST_STREAM_ERROR_NOT_IMPLEMENTED:
            return Medienspieler::FormatError;
        default:
            // A stream that broke off ("Internal data stream error").
            return Medienspieler::ResourceError;
        }
    }
    if (fehler->domain == GST_CORE_ERROR && fehler->code == GST_CORE_ERROR_MISSING_PLUGIN)
        return Medienspieler::FormatError;
    return Medienspieler::ResourceError;
}

} // namespace

// What the worker learned, for the source of `generation`.
struct Medienspieler::Bericht
{
    enum Art { Geladen, Fehler, Ende, Position, Durchlauf, Regung } art = Position;
    quint64 generation = 0;
    quint64 suchNummer = 0;
    qint64 wert = 0;
    qint64 dauer = 0;
    bool suchbar = false;
    bool bild = false;
    bool ton = false;
    Medienspieler::Error fehler = Medienspieler::NoError;
    QString text;
};

struct Medienspieler::Werk : std::enable_shared_from_this<Medienspieler::Werk>
{
    // --- Wishes, written by the player's thread ----------------------------
    std::mutex sperre;
    std::condition_variable wecker;
    quint64 generation = 0;
    QString uri;
    Medienspieler::PlaybackState ziel = Medienspieler::StoppedState;
    quint64 suchNummer = 0;
    quint64 suchGeneration = 0;
    qint64 suchMs = 0;
    int schleifen = 1;
    double lautstaerke = 1.0;
    bool stumm = false;
    quint64 tonNummer = 0;
    bool mitAusgabe = false;
    QByteArray geraet;
    bool ende = false;
    // The stream's messages, in the order it posted them. Taken off the
    // bus as they are posted: the bus queues a message only after the hook
    // that wakes the worker has run, so a worker reading the bus could
    // find it empty, sleep, and leave the message unread while the medium
    // was held (an error, the end of a pass) until the next wish.
    std::deque<GstMessage*> nachrichten;
    // Those of the pipeline made ready for the next pass (see `folge`).
    std::deque<GstMessage*> folgeNachrichten;
    bool nachricht = false;
    // The buses of pipelines handed to a thread of their own to be torn
    // down (each with a reference, so that no new bus takes its address):
    // what they still post is dropped, never read as the new source's.
    std::vector<GstBus*> abgegebeneBusse;
    std::function<void()> halt;

    // --- The way of the frames -------------------------------------------
    std::mutex bildSperre;
    QVideoSink* senke = nullptr;
    quint64 bildGeneration = 0;

    // --- The way back ------------------------------------------------------
    std::mutex botenSperre;
    Medienspieler* spieler = nullptr;

    // --- The worker's own ------------------------------------------------
    GstElement* pipeline = nullptr;
    quint64 pipelineGeneration = 0;
    QString pipelineUri;
    Medienspieler::PlaybackState istZiel = Medienspieler::StoppedState;
    quint64 istSuche = 0;
    quint64 istTon = 0;
    bool geladen = false;
    bool kaputt = false;
    // Since when the stream loads, and since its last message or the last
    // data that moved through it; the last of these told.
    std::chrono::steady_clock::time_point ladeRegung;
    std::chrono::steady_clock::time_point gemeldeteRegung;
    // Buffers that passed the pads of the stream's elements, and their
    // count at the last look: a decoder that needs seconds for its first
    // picture under load still takes in and hands on data meanwhile.
    // Counted only while the stream loads; once it is loaded the pads drop
    // their watch at the next buffer, so that what plays carries none.
    std::atomic<quint64> durchgang{0};
    std::atomic<bool> durchgangZaehlen{false};
    quint64 gesehenerDurchgang = 0;
    std::chrono::milliseconds ladeGrenze{0};
    bool segment = false;
    // The stream is not yet prerolled in what it is to play first: loaded,
    // and for a medium that repeats, in the segment that begins its first
    // pass. It is held paused until then, whatever is wanted: a stream set
    // to play while it prerolls plays on by itself from its first picture,
    // and the pictures it played before the seek into the segment came
    // were shown once more after it, as an extra pass.
    bool startOffen = false;
    // The last pass of a repeat has been read to its end; it has ended once
    // every sink has played it whole.
    bool auslauf = false;
    // Segments sent since the stream was last flushed: the pass playing is
    // the segment of this count.
    int segmente = 0;
    // --- What the sinks have played -----------------------------------------
    // The end of a segment travels behind the last picture and the last
    // sound down to each sink, and passes its input once everything before
    // it was played there. The demuxer's message of that end comes as soon
    // as the stream has been read: on a busy machine the sinks may then
    // still have a good part of the pass to play. The end carries no mark
    // of its segment that every demuxer and parser keeps (and a decoder
    // does not see the end of a pass another follows), so the segments
    // are counted from the last flush, at the sink as where they are sent.
    struct Senkenstand
    {
        Werk* werk = nullptr;
        // A stream reaches this sink (its format was given to it).
        std::atomic<bool> belegt{false};
        // Segments begun at it since its last flush, twice, plus one once
        // the last of them has ended there.
        std::atomic<quint32> stand{0};
    };
    using Senkenstaende = std::vector<std::shared_ptr<Senkenstand>>;
    Senkenstaende staende;      // of `pipeline`
    Senkenstaende folgeStaende; // of `folge`
    // The number of the last seek that flushed the stream. An end whose
    // message is numbered before it was on the bus before that seek: the
    // end of a stretch the user has left (a seek in a pass's last moment,
    // a stop), which must neither begin a pass nor end the medium.
    guint32 letzteSpuelung = GST_SEQNUM_INVALID;
    // --- The seam of a repeat -----------------------------------------------
    // A video decoder empties itself when a segment ends: it hands on the
    // pictures it still holds and starts anew, so that the first picture
    // of the next pass comes only once one of its threads has decoded a
    // whole picture alone (at 4K on a busy machine a third of a second the
    // last frame stood). Where the worker has already sent the next pass
    // behind that end, the end is kept from the decoders and they decode
    // on without a break; where no pass follows they empty as the end
    // asks. The worker decides at the end's message, which the demuxer
    // posts before it sends the end down to the decoders; both carry the
    // number of the seek that began the segment.
    struct Nahtentscheid
    {
        guint32 segment = GST_SEQNUM_INVALID;
        bool weiter = false;
    };
    std::mutex nahtSperre;
    std::condition_variable nahtSignal;
    // The newest decisions: of a short clip several ends can be on their
    // way to the decoders at once.
    std::array<Nahtentscheid, 16> nahtEntscheide{};
    std::size_t nahtZeiger = 0;
    // Counted up before a flush or teardown: a decoder's input waiting for
    // a decision lets the end through, since the stream is dropped anyway
    // (and the flush waits for that input).
    quint64 nahtAbbrueche = 0;
    // --- A repeat switched on while a pass plays ---------------------------
    // A pass that began without the repeat ends in the stream's end, after
    // which nothing more flows through its pipeline: a seek then brings no
    // picture, and one made while it still plays meets the pictures the
    // demuxer has already sent ahead. The next pass is therefore made
    // ready in a pipeline of its own while this one plays: loaded, its
    // first picture decoded and kept from the sink, already a segment that
    // repeats in itself. At the end of the pass it plays on at once, and
    // the pipeline of the pass that ended goes.
    struct Senkenbezug;
    GstElement* folge = nullptr;
    Senkenbezug* folgeBezug = nullptr; // owned by the sink of `folge`
    bool folgeGesucht = false;  // the seek into its segment was sent ...
    guint32 folgeSuche = GST_SEQNUM_INVALID; // ... with this number
    bool folgeBereit = false;   // ... and its picture is decoded there
    // What it told that concerns the pass once it plays (the end of its
    // segment: of a short clip the demuxer reaches it while prerolling).
    std::deque<GstMessage*> folgeBehalten;
    bool folgeGescheitert = false; // not made again for this source
    // The stream has ended (its end told); a seek takes it up again.
    bool endeErreicht = false;
    bool suchbarGefunden = false;
    bool pipelineAusgabe = false;
    QByteArray pipelineGeraet;
    double istPegel = 1.0;
    bool istLeise = false;
    int istSchleifen = 1;
    int durchlauf = 0;
    qint64 dauer = 0;
    qint64 letztePosition = -1;
    // The position last told and the pipeline's running time then: a
    // position can only move on as far as the running time did.
    qint64 gemeldetePosition = -1;
    GstClockTime gemeldetBeiLauf = GST_CLOCK_TIME_NONE;

    struct Senkenbezug
    {
        Werk* werk;
        quint64 generation;
        // The frames this stream's pictures are copied into.
        Bildvorrat vorrat{};
        // The buffer last handed on: a pause prerolls the sink on the
        // buffer it already showed, which is no new frame.
        GstClockTime zuletzt = GST_CLOCK_TIME_NONE;
        // The sink prerolled on the buffer last seen: once the stream plays
        // the sink renders that buffer again as its first sample, whose
        // picture is on the sink already (or kept for the pass it belongs
        // to). Handed on again, it was one more picture to copy and draw at
        // the moment the stream starts.
        bool nachVorbild = false;
        // Whether a picture no frame could be made of has been told.
        bool unlesbarGemeldet = false;
        // The pictures of a pass made ready ahead are kept from the sink
        // until it plays; its prerolled one is kept for then.
        std::atomic<bool> verborgen{false};
        std::mutex vorbildSperre;
        GstSample* vorbild = nullptr;
        ~Senkenbezug()
        {
            if (vorbild)
                gst_sample_unref(vorbild);
        }
        void vorbildMerken(GstSample* probe)
        {
            std::lock_guard<std::mutex> halten(vorbildSperre);
            if (vorbild)
                gst_sample_unref(vorbild);
            vorbild = gst_sample_ref(probe);
        }
        GstSample* vorbildNehmen()
        {
            std::lock_guard<std::mutex> halten(vorbildSperre);
            return std::exchange(vorbild, nullptr);
        }
    };

    void laufen();
    void aufbauen(const QString& neueUri, bool ausgabe, const QByteArray& geraetName);
    // A playbin for the source whose frames go to the sink and whose
    // messages to `handler`; null where GStreamer cannot make one. The
    // stands of its sinks are put into `staendeAus`.
    GstElement* pipelineBauen(const QString& neueUri, bool ausgabe, const QByteArray& geraetName,
                              GstBusSyncHandler handler, Senkenbezug** bezug, Senkenstaende& staendeAus);
    void abbauen();
    // The pipeline of the source before is stopped and let go of on a
    // thread of its own, so that the next source's pipeline is built and
    // loads at once instead of after it.
    void abbauAbgeben();
    // Stopped and let go of; its messages dropped.
    void pipelineAbbauen(GstElement* p, std::deque<GstMessage*>& liste);
    // Makes the next pass ready while the repeat is wanted and the pass
    // plays towards the stream's end; drops it otherwise.
    void folgePflegen(int anzahl);
    void folgeVerwerfen();
    // At the end of the stream: the pass made ready plays on in its place.
    // False where there is none or no further pass is wanted.
    bool folgeUebernehmen();
    void zustandAnwenden(Medienspieler::PlaybackState neu);
    // The stream is prerolled in what it plays first: what is wanted now
    // applies.
    void startFreigeben();
    // False where the pipeline refused the seek.
    bool suchen(qint64 ms, bool flush);
    void nachrichtenLesen(quint64 suche);
    // A message of the stream is numbered either as the seek that began its
    // stretch or anew when it was made: numbered before the last flushing
    // seek, it was sent before that seek and belongs to what it dropped.
    bool vorDerSpuelung(GstMessage* n) const
    {
        return letzteSpuelung != GST_SEQNUM_INVALID
            && gst_util_seqnum_compare(gst_message_get_seqnum(n), letzteSpuelung) < 0;
    }
    void ladenUeberwachen();
    // Whether every sink a stream reaches has played up to the end of the
    // segment of that count.
    bool senkenAmEnde(int segment) const;
    // The last pass has ended once its sinks have played it whole.
    void auslaufPruefen();
    void endeMelden();
    // Watches what reaches the sink's input; the sink's stand joins the list.
    void standBeobachten(GstElement* senke, Senkenstaende& liste);
    void positionLesen(quint64 suche);
    void melden(Bericht bericht);
    // The pipeline counts as broken; the error is reported once.
    void scheitern(Medienspieler::Error art, const QString& text);
    void bildLiefern(Senkenbezug& bezug, GstSample* probe);
    void nahtEntscheiden(guint32 segment, bool weiter);
    void nahtAbbrechen();
    // Asked on a decoder's streaming thread: whether another pass follows
    // the end of this segment. Waits a little for the worker's decision;
    // without one the end goes through (the decoder empties: a longer
    // seam, nothing lost).
    bool nahtUeberbruecken(guint32 segment);

    // A handler that drops a message owns it: the message is kept without
    // a reference of its own and released where it is read (or at the
    // teardown). Each message refers to its source, and one kept too many
    // kept the whole pipeline alive.
    GstBusSyncReply ablegen(std::deque<GstMessage*>& liste, GstMessage* n, GstBus* bus = nullptr)
    {
        {
            std::lock_guard<std::mutex> halten(sperre);
            if (bus && std::find(abgegebeneBusse.begin(), abgegebeneBusse.end(), bus) != abgegebeneBusse.end()) {
                gst_message_unref(n);
                return GST_BUS_DROP;
            }
            liste.push_back(n);
            nachricht = true;
        }
        wecker.notify_one();
        return GST_BUS_DROP;
    }
    static GstBusSyncReply busWecken(GstBus* bus, GstMessage* n, gpointer daten)
    {
        auto* w = static_cast<Werk*>(daten);
        return w->ablegen(w->nachrichten, n, bus);
    }
    static GstBusSyncReply busWeckenFolge(GstBus*, GstMessage* n, gpointer daten)
    {
        auto* w = static_cast<Werk*>(daten);
        return w->ablegen(w->folgeNachrichten, n);
    }
    GstMessage* naechsteNachricht()
    {
        std::lock_guard<std::mutex> halten(sperre);
        if (nachrichten.empty())
            return nullptr;
        GstMessage* n = nachrichten.front();
        nachrichten.pop_front();
        return n;
    }
    static GstFlowReturn neueProbe(GstAppSink* senke, gpointer daten)
    {
        auto* bezug = static_cast<Senkenbezug*>(daten);
        if (GstSample* probe = gst_app_sink_pull_sample(senke)) {
            GstBuffer* puffer = gst_sample_get_buffer(probe);
            const GstClockTime zeit = puffer ? GST_BUFFER_PTS(puffer) : GST_CLOCK_TIME_NONE;
            const bool schonDa = std::exchange(bezug->nachVorbild, false) && zeit != GST_CLOCK_TIME_NONE
                && zeit == bezug->zuletzt;
            bezug->zuletzt = zeit;
            if (!schonDa)
                bezug->werk->bildLiefern(*bezug, probe);
            gst_sample_unref(probe);
        }
        return GST_FLOW_OK;
    }
    // The stream's tags reach the sink on the thread and in the order of
    // its pictures, before the first of them.
    static GstPadProbeReturn tagsSehen(GstPad*, GstPadProbeInfo* info, gpointer daten)
    {
        GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
        if (ereignis && GST_EVENT_TYPE(ereignis) == GST_EVENT_TAG) {
            GstTagList* tags = nullptr;
            gst_event_parse_tag(ereignis, &tags);
            static_cast<Senkenbezug*>(daten)->vorrat.tagsSehen(tags);
        }
        return GST_PAD_PROBE_OK;
    }
    static GstFlowReturn neuesVorbild(GstAppSink* senke, gpointer daten)
    {
        auto* bezug = static_cast<Senkenbezug*>(daten);
        if (GstSample* probe = gst_app_sink_pull_preroll(senke)) {
            GstBuffer* puffer = gst_sample_get_buffer(probe);
            const GstClockTime zeit = puffer ? GST_BUFFER_PTS(puffer) : GST_CLOCK_TIME_NONE;
            if (bezug->verborgen.load())
                bezug->vorbildMerken(probe);
            else if (zeit == GST_CLOCK_TIME_NONE || zeit != bezug->zuletzt)
                bezug->werk->bildLiefern(*bezug, probe);
            bezug->zuletzt = zeit;
            bezug->nachVorbild = true;
            gst_sample_unref(probe);
        }
        return GST_FLOW_OK;
    }
    static GstPadProbeReturn segmentEndeSehen(GstPad*, GstPadProbeInfo* info, gpointer daten)
    {
        GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
        if (!ereignis || GST_EVENT_TYPE(ereignis) != GST_EVENT_SEGMENT_DONE)
            return GST_PAD_PROBE_OK;
        return static_cast<Werk*>(daten)->nahtUeberbruecken(gst_event_get_seqnum(ereignis)) ? GST_PAD_PROBE_DROP
                                                                                            : GST_PAD_PROBE_OK;
    }
    static GstPadProbeReturn datenSehen(GstPad*, GstPadProbeInfo*, gpointer daten)
    {
        auto* w = static_cast<Werk*>(daten);
        if (!w->durchgangZaehlen.load(std::memory_order_relaxed))
            return GST_PAD_PROBE_REMOVE;
        w->durchgang.fetch_add(1, std::memory_order_relaxed);
        return GST_PAD_PROBE_OK;
    }
    static void elementEinrichten(GstElement*, GstElement* element, gpointer daten)
    {
        for (const char* name : {"sink", "src"}) {
            if (GstPad* pad = gst_element_get_static_pad(element, name)) {
                gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
                                  &Werk::datenSehen, daten, nullptr);
                gst_object_unref(pad);
            }
        }
        if (GST_IS_VIDEO_DECODER(element)) {
            if (GstPad* eingang = gst_element_get_static_pad(element, "sink")) {
                gst_pad_add_probe(eingang, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &Werk::segmentEndeSehen, daten, nullptr);
                gst_object_unref(eingang);
            }
        }
        Dekodereinrichtung::dekoderEinrichten(element);
        std::lock_guard<std::mutex> halten(beobachterSperre);
        if (elementBeobachter)
            elementBeobachter(element);
    }
    static void bezugFreigeben(gpointer daten) { delete static_cast<Senkenbezug*>(daten); }
    static GstPadProbeReturn senkeSehen(GstPad*, GstPadProbeInfo* info, gpointer daten)
    {
        GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
        if (!ereignis)
            return GST_PAD_PROBE_OK;
        Senkenstand& stand = **static_cast<std::shared_ptr<Senkenstand>*>(daten);
        // Events reach a sink's input one after another, on its stream's
        // thread and, for a flush, on the one that seeks.
        switch (GST_EVENT_TYPE(ereignis)) {
        case GST_EVENT_CAPS:
            stand.belegt.store(true);
            break;
        case GST_EVENT_FLUSH_STOP:
            stand.stand.store(0);
            break;
        case GST_EVENT_SEGMENT:
            stand.stand.store(((stand.stand.load() >> 1) + 1) << 1);
            break;
        case GST_EVENT_SEGMENT_DONE: {
            stand.stand.store(stand.stand.load() | 1u);
            Werk* w = stand.werk;
            {
                std::lock_guard<std::mutex> halten(w->sperre);
                w->nachricht = true;
            }
            w->wecker.notify_one();
            break;
        }
        default:
            break;
        }
        return GST_PAD_PROBE_OK;
    }
    static void standFreigeben(gpointer daten) { delete static_cast<std::shared_ptr<Senkenstand>*>(daten); }
};

void Medienspieler::Werk::melden(Bericht bericht)
{
    std::lock_guard<std::mutex> halten(botenSperre);
    if (!spieler)
        return;
    // Posted to the player: dropped with it when it goes first.
    QMetaObject::invokeMethod(
        spieler, [s = spieler, bericht] { s->berichtAnnehmen(bericht); }, Qt::QueuedConnection);
}

void Medienspieler::Werk::bildLiefern(Senkenbezug& bezug, GstSample* probe)
{
    const quint64 gen = bezug.generation;
    if (bezug.verborgen.load())
        return;
    {
        std::lock_guard<std::mutex> halten(bildSperre);
        if (gen != bildGeneration || !senke)
            return;
    }
    const QVideoFrame bild = bezug.vorrat.bildAus(probe);
    if (!bild.isValid()) {
        // Never a black picture with sound and no word: the stream counts
        // as one whose format is not supported.
        if (!bezug.unlesbarGemeldet) {
            bezug.unlesbarGemeldet = true;
            Bericht b;
            b.art = Bericht::Fehler;
            b.generation = gen;
            b.fehler = Medienspieler::FormatError;
            b.text = QStringLiteral("A picture of the stream fits no frame that can be shown");
            melden(b);
        }
        return;
    }
    // Checked again while posting: a source given meanwhile sends no frame
    // of this stream on, and every frame posted before it was given is
    // ahead of whatever the user does on the sink's thread after that.
    std::lock_guard<std::mutex> halten(bildSperre);
    if (gen != bildGeneration || !senke)
        return;
    QVideoSink* ziel = senke;
    // The frame is the sink's own copy: the pool never writes a frame
    // again once it is handed out, so it arrives as it was sent.
    QMetaObject::invokeMethod(
        ziel, [ziel, bild] { ziel->setVideoFrame(bild); }, Qt::QueuedConnection);
}

void Medienspieler::Werk::nahtEntscheiden(guint32 segment, bool weiter)
{
    {
        std::lock_guard<std::mutex> halten(nahtSperre);
        nahtEntscheide[nahtZeiger] = Nahtentscheid{segment, weiter};
        nahtZeiger = (nahtZeiger + 1) % nahtEntscheide.size();
    }
    nahtSignal.notify_all();
}

void Medienspieler::Werk::nahtAbbrechen()
{
    {
        std::lock_guard<std::mutex> halten(nahtSperre);
        ++nahtAbbrueche;
    }
    nahtSignal.notify_all();
}

bool Medienspieler::Werk::nahtUeberbruecken(guint32 segment)
{
    std::unique_lock<std::mutex> halten(nahtSperre);
    const quint64 abbrueche = nahtAbbrueche;
    const Nahtentscheid* entscheid = nullptr;
    const auto gefunden = [&] {
        for (const Nahtentscheid& e : nahtEntscheide) {
            if (e.segment == segment) {
                entscheid = &e;
                return true;
            }
        }
        return false;
    };
    nahtSignal.wait_for(halten, nahtWartezeit, [&] { return gefunden() || nahtAbbrueche != abbrueche; });
    return entscheid && entscheid->weiter && nahtAbbrueche == abbrueche;
}

void Medienspieler::Werk::aufbauen(const QString& neueUri, bool ausgabe, const QByteArray& geraetName)
{
    geladen = false;
    kaputt = false;
    ladeRegung = std::chrono::steady_clock::now();
    gemeldeteRegung = ladeRegung;
    gesehenerDurchgang = durchgang.load();
    durchgangZaehlen.store(true);
    ladeGrenze = std::chrono::milliseconds(ladegrenzeMs.load());
    segment = false;
    startOffen = true;
    auslauf = false;
    segmente = 1;
    letzteSpuelung = GST_SEQNUM_INVALID;
    durchlauf = 0;
    dauer = 0;
    letztePosition = -1;
    gemeldetePosition = -1;
    endeErreicht = false;
    suchbarGefunden = false;
    folgeGescheitert = false;
    pipelineUri = neueUri;
    pipelineAusgabe = ausgabe;
    pipelineGeraet = geraetName;
    if (!gst_init_check(nullptr, nullptr, nullptr)) {
        scheitern(Medienspieler::ResourceError, QStringLiteral("GStreamer could not be initialised"));
        return;
    }
    pipeline = pipelineBauen(neueUri, ausgabe, geraetName, &Werk::busWecken, nullptr, staende);
    if (!pipeline)
        scheitern(Medienspieler::FormatError, QStringLiteral("playbin is missing"));
}

void Medienspieler::Werk::standBeobachten(GstElement* senke, Senkenstaende& liste)
{
    GstPad* eingang = gst_element_get_static_pad(senke, "sink");
    if (!eingang)
        return;
    auto stand = std::make_shared<Senkenstand>();
    stand->werk = this;
    gst_pad_add_probe(eingang, GstPadProbeType(GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM | GST_PAD_PROBE_TYPE_EVENT_FLUSH),
                      &Werk::senkeSehen,
                      new std::shared_ptr<Senkenstand>(stand), &Werk::standFreigeben);
    gst_object_unref(eingang);
    liste.push_back(std::move(stand));
}

GstElement* Medienspieler::Werk::pipelineBauen(const QString& neueUri, bool ausgabe, const QByteArray& geraetName,
                                              GstBusSyncHandler handler, Senkenbezug** bezugAus,
                                              Senkenstaende& staendeAus)
{
    staendeAus.clear();
    GstElement* pipeline = gst_element_factory_make("playbin", nullptr);
    if (!pipeline)
        return nullptr;
    // Owned here from the start: the teardown's unref is the last one.
    gst_object_ref_sink(pipeline);
    lebenVerfolgen(pipeline, gebaut, freigegeben);
    // Only what the surfaces cannot read (10-bit, 4:2:2) is converted,
    // by GStreamer, on several threads. A frame that comes late is still
    // shown: dropping frames later than a video sink's 20 ms (and telling
    // the decoder to skip) showed a third of the frames of the media
    // framework's own player on a busy machine.
    const int faeden = std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 4);
    const QByteArray bildkette = QStringLiteral("videoconvert n-threads=%2 ! video/x-raw,format={%1} ! "
                                                "appsink name=senke sync=true max-buffers=2 "
                                                "enable-last-sample=false")
                                         .arg(Bildvorrat::layoutListe())
                                         .arg(faeden)
                                         .toLatin1();
    GError* fehler = nullptr;
    GstElement* bildbin = gst_parse_bin_from_description(bildkette.constData(), TRUE, &fehler);
    g_clear_error(&fehler);
    if (bildbin) {
        GstElement* senke = gst_bin_get_by_name(GST_BIN(bildbin), "senke");
        GstAppSinkCallbacks rueckrufe{};
        rueckrufe.new_sample = &Werk::neueProbe;
        rueckrufe.new_preroll = &Werk::neuesVorbild;
        auto* bezug = new Senkenbezug{this, pipelineGeneration};
        if (bezugAus)
            *bezugAus = bezug;
        if (GstPad* eingang = gst_element_get_static_pad(senke, "sink")) {
            gst_pad_add_probe(eingang, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &Werk::tagsSehen, bezug, nullptr);
            gst_object_unref(eingang);
        }
        gst_app_sink_set_callbacks(GST_APP_SINK(senke), &rueckrufe, bezug, &Werk::bezugFreigeben);
        standBeobachten(senke, staendeAus);
        Dekodereinrichtung::zuteilungBeantworten(senke);
        lebenVerfolgen(senke, senkenGemacht, senkenFrei);
        gst_object_unref(senke);
        g_object_set(pipeline, "video-sink", bildbin, nullptr);
    }
    g_signal_connect(pipeline, "element-setup", G_CALLBACK(&Werk::elementEinrichten), this);
    GstElement* tonsenke = nullptr;
    if (ausgabe) {
        // A device of its own is the sound server's sink of that name; one
        // that cannot be opened gives way to the default. The default is
        // GStreamer's own choice, which plays on in silence (in time) when
        // no device can be opened, as a picture must.
        if (!geraetName.isEmpty()) {
            tonsenke = gst_element_factory_make("pulsesink", nullptr);
            if (tonsenke) {
                // Held by a reference of its own until the pipeline takes it.
                gst_object_ref_sink(tonsenke);
                g_object_set(tonsenke, "device", geraetName.constData(), nullptr);
                if (gst_element_set_state(tonsenke, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
                    gst_element_set_state(tonsenke, GST_STATE_NULL);
                    gst_object_unref(tonsenke);
                    tonsenke = nullptr;
                }
            }
        }
        if (!tonsenke && (tonsenke = gst_element_factory_make("autoaudiosink", nullptr)))
            gst_object_ref_sink(tonsenke);
    } else {
        // Without an output the sound is dropped in time, so that the
        // picture plays as it would with it.
        tonsenke = gst_element_factory_make("fakesink", nullptr);
        if (tonsenke) {
            gst_object_ref_sink(tonsenke);
            g_object_set(tonsenke, "sync", TRUE, nullptr);
        }
    }
    if (tonsenke) {
        lebenVerfolgen(tonsenke, senkenGemacht, senkenFrei);
        standBeobachten(tonsenke, staendeAus);
        // The pipeline holds its own reference from here on.
        g_object_set(pipeline, "audio-sink", tonsenke, nullptr);
        gst_object_unref(tonsenke);
    }
    // Subtitles are never shown on the projector.
    guint flags = 0;
    g_object_get(pipeline, "flags", &flags, nullptr);
    flags &= ~(1u << 2); // GST_PLAY_FLAG_TEXT
    g_object_set(pipeline, "flags", flags, "uri", neueUri.toUtf8().constData(), nullptr);

    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, handler, this, nullptr);
    gst_object_unref(bus);
    std::lock_guard<std::mutex> halten(beobachterSperre);
    if (pipelineBeobachter)
        pipelineBeobachter(pipeline);
    return pipeline;
}

void Medienspieler::Werk::pipelineAbbauen(GstElement* p, std::deque<GstMessage*>& liste)
{
    GstBus* bus = gst_element_get_bus(p);
    nahtAbbrechen();
    gst_element_set_state(p, GST_STATE_NULL);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_bus_set_flushing(bus, TRUE);
    gst_object_unref(bus);
    std::deque<GstMessage*> reste;
    {
        std::lock_guard<std::mutex> halten(sperre);
        reste.swap(liste);
    }
    for (GstMessage* n : reste)
        gst_message_unref(n);
    gst_object_unref(p);
    abgebaut.fetch_add(1);
}

void Medienspieler::Werk::abbauen()
{
    folgeVerwerfen();
    if (!pipeline)
        return;
    pipelineAbbauen(pipeline, nachrichten);
    pipeline = nullptr;
    staende.clear();
    geladen = false;
    kaputt = false;
}

void Medienspieler::Werk::abbauAbgeben()
{
    folgeVerwerfen();
    if (!pipeline)
        return;
    GstElement* alt = std::exchange(pipeline, nullptr);
    GstBus* bus = gst_element_get_bus(alt);
    std::deque<GstMessage*> reste;
    {
        std::lock_guard<std::mutex> halten(sperre);
        abgegebeneBusse.push_back(bus);
        reste.swap(nachrichten);
    }
    staende.clear();
    geladen = false;
    kaputt = false;
    {
        std::lock_guard<std::mutex> halten(endeSperre);
        ++laufendeWerke;
    }
    // The worker's own state is not touched there: only the pipeline, its
    // messages, and the locked parts its streaming threads reach until
    // they stop. The worker object lives until then.
    std::thread([w = shared_from_this(), alt, bus, reste = std::move(reste)]() mutable {
        w->pipelineAbbauen(alt, reste);
        {
            std::lock_guard<std::mutex> halten(w->sperre);
            w->abgegebeneBusse.erase(std::remove(w->abgegebeneBusse.begin(), w->abgegebeneBusse.end(), bus),
                                     w->abgegebeneBusse.end());
        }
        gst_object_unref(bus);
        std::lock_guard<std::mutex> halten(endeSperre);
        --laufendeWerke;
        endeSignal.notify_all();
    }).detach();
}

void Medienspieler::Werk::folgeVerwerfen()
{
    if (!folge)
        return;
    pipelineAbbauen(folge, folgeNachrichten);
    folge = nullptr;
    folgeBezug = nullptr;
    folgeStaende.clear();
    folgeGesucht = false;
    folgeSuche = GST_SEQNUM_INVALID;
    folgeBereit = false;
    for (GstMessage* n : folgeBehalten)
        gst_message_unref(n);
    folgeBehalten.clear();
}

void Medienspieler::Werk::folgePflegen(int anzahl)
{
    // Only for a pass that plays to the stream's end: one in a segment
    // repeats in its own stream.
    const bool gewollt = pipeline && geladen && !kaputt && !segment && suchbarGefunden && !endeErreicht
        && !folgeGescheitert && (anzahl == Medienspieler::Infinite || durchlauf + 1 < anzahl);
    if (!gewollt) {
        folgeVerwerfen();
        return;
    }
    if (!folge) {
        folge = pipelineBauen(pipelineUri, pipelineAusgabe, pipelineGeraet, &Werk::busWeckenFolge, &folgeBezug,
                              folgeStaende);
        if (!folge) {
            folgeGescheitert = true;
            return;
        }
        folgeBezug->verborgen.store(true);
        // On the sound server's clock a pipeline that stood prerolled for
        // a while held its first picture that long once it played: that
        // clock had run on meanwhile. On the system clock it plays at once;
        // its sound follows that clock.
        GstClock* uhr = gst_system_clock_obtain();
        gst_pipeline_use_clock(GST_PIPELINE(folge), uhr);
        gst_object_unref(uhr);
        g_object_set(folge, "volume", istPegel, "mute", gboolean(istLeise), nullptr);
        gst_element_set_state(folge, GST_STATE_PAUSED);
    }
    for (;;) {
        GstMessage* n = nullptr;
        {
            std::lock_guard<std::mutex> halten(sperre);
            if (folgeNachrichten.empty())
                break;
            n = folgeNachrichten.front();
            folgeNachrichten.pop_front();
        }
        switch (GST_MESSAGE_TYPE(n)) {
        case GST_MESSAGE_ERROR:
            // The pass that plays ends as it would have without it.
            folgeGescheitert = true;
            break;
        case GST_MESSAGE_EOS:
        case GST_MESSAGE_SEGMENT_DONE:
        case GST_MESSAGE_DURATION_CHANGED:
            folgeBehalten.push_back(n);
            n = nullptr;
            break;
        case GST_MESSAGE_ASYNC_DONE:
            if (!folgeGesucht) {
                // Loaded: into the segment from the start, as a medium that
                // repeats from its load plays.
                GstEvent* suche = gst_event_new_seek(
                        1.0, GST_FORMAT_TIME,
                        GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_SEGMENT | GST_SEEK_FLAG_ACCURATE),
                        GST_SEEK_TYPE_SET, 0, GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE);
                folgeSuche = gst_event_get_seqnum(suche);
                folgeGesucht = true;
                if (!gst_element_send_event(folge, suche))
                    folgeGescheitert = true;
            } else {
                folgeBereit = true;
            }
            break;
        default:
            break;
        }
        if (n)
            gst_message_unref(n);
    }
    if (folgeGescheitert)
        folgeVerwerfen();
}

bool Medienspieler::Werk::folgeUebernehmen()
{
    if (!folge)
        return false;
    int anzahl = 1;
    {
        std::lock_guard<std::mutex> halten(sperre);
        anzahl = schleifen;
    }
    if (anzahl != Medienspieler::Infinite && durchlauf + 1 >= anzahl)
        return false;
    GstElement* neu = folge;
    Senkenbezug* bezug = folgeBezug;
    const bool gesucht = folgeGesucht;
    const guint32 suche = folgeSuche;
    const bool bereit = folgeBereit;
    folge = nullptr;
    folgeBezug = nullptr;
    folgeGesucht = false;
    folgeSuche = GST_SEQNUM_INVALID;
    folgeBereit = false;
    // Its pictures reach the sink from now on. The first, decoded while it
    // prerolled, goes at once (its sink renders it again when it plays, and
    // that is not handed on), before its streaming threads run.
    if (GstSample* erstes = bezug->vorbildNehmen()) {
        bezug->verborgen.store(false);
        bildLiefern(*bezug, erstes);
        gst_sample_unref(erstes);
    }
    bezug->verborgen.store(false);
    // One not yet prerolled in its segment plays once it is, as a stream
    // that loads does.
    startOffen = !bereit;
    if (istZiel == Medienspieler::PlayingState && !startOffen)
        gst_element_set_state(neu, GST_STATE_PLAYING);
    pipelineAbbauen(pipeline, nachrichten);
    pipeline = neu;
    staende = std::move(folgeStaende);
    folgeStaende.clear();
    // Its messages come to the player's own list, after those it already
    // posted.
    GstBus* bus = gst_element_get_bus(neu);
    gst_bus_set_sync_handler(bus, &Werk::busWecken, this, nullptr);
    gst_object_unref(bus);
    {
        std::lock_guard<std::mutex> halten(sperre);
        nachrichten.insert(nachrichten.begin(), folgeNachrichten.begin(), folgeNachrichten.end());
        nachrichten.insert(nachrichten.begin(), folgeBehalten.begin(), folgeBehalten.end());
        folgeNachrichten.clear();
        folgeBehalten.clear();
        nachricht = true;
    }
    // Not yet loaded, it goes on as a medium that loads; a loaded one that
    // has not yet prerolled in its segment is a segment all the same.
    geladen = bereit;
    kaputt = false;
    segment = gesucht;
    letzteSpuelung = gesucht ? suche : GST_SEQNUM_INVALID;
    auslauf = false;
    // Its first segment since its flush (or its start).
    segmente = 1;
    endeErreicht = false;
    letztePosition = -1;
    gemeldetePosition = -1;
    ladeRegung = std::chrono::steady_clock::now();
    ++durchlauf;
    Bericht b;
    b.art = Bericht::Durchlauf;
    b.generation = pipelineGeneration;
    b.wert = durchlauf;
    melden(b);
    return true;
}

void Medienspieler::Werk::zustandAnwenden(Medienspieler::PlaybackState neu)
{
    const Medienspieler::PlaybackState vorher = istZiel;
    istZiel = neu;
    if (!pipeline || kaputt)
        return;
    switch (neu) {
    case Medienspieler::PlayingState:
        if (!startOffen)
            gst_element_set_state(pipeline, GST_STATE_PLAYING);
        break;
    case Medienspieler::PausedState:
        gst_element_set_state(pipeline, GST_STATE_PAUSED);
        break;
    case Medienspieler::StoppedState:
        gst_element_set_state(pipeline, GST_STATE_PAUSED);
        // Stopped is loaded, at the start.
        if (geladen && vorher != Medienspieler::StoppedState) {
            auslauf = false;
            suchen(0, true);
        }
        break;
    }
}

void Medienspieler::Werk::startFreigeben()
{
    startOffen = false;
    if (istZiel == Medienspieler::PlayingState)
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
}

bool Medienspieler::Werk::suchen(qint64 ms, bool flush)
{
    if (!pipeline || kaputt)
        return false;
    int flags = GST_SEEK_FLAG_ACCURATE;
    if (flush) {
        flags |= GST_SEEK_FLAG_FLUSH;
        nahtAbbrechen();
    }
    if (segment)
        flags |= GST_SEEK_FLAG_SEGMENT;
    GstEvent* suche = gst_event_new_seek(1.0, GST_FORMAT_TIME, GstSeekFlags(flags), GST_SEEK_TYPE_SET,
                                         gint64(std::max<qint64>(0, ms)) * GST_MSECOND, GST_SEEK_TYPE_NONE,
                                         GST_CLOCK_TIME_NONE);
    const guint32 nummer = gst_event_get_seqnum(suche);
    // Only a seek that was taken drops what came before it: where it was
    // refused, the stretch playing goes on and so does its end.
    const bool genommen = gst_element_send_event(pipeline, suche);
    if (genommen) {
        if (flush) {
            letzteSpuelung = nummer;
            endeErreicht = false;
            segmente = 1;
        } else {
            ++segmente;
        }
    }
    letztePosition = -1;
    gemeldetePosition = -1;
    return genommen;
}

void Medienspieler::Werk::nachrichtenLesen(quint64 suche)
{
    if (!pipeline)
        return;
    while (GstMessage* n = naechsteNachricht()) {
        // Any word of the stream while it loads (a state reached, a
        // stream found, a tag read) shows that it is on its way.
        if (!geladen)
            ladeRegung = std::chrono::steady_clock::now();
        switch (GST_MESSAGE_TYPE(n)) {
        case GST_MESSAGE_ERROR: {
            if (kaputt)
                break;
            GError* fehler = nullptr;
            gchar* einzelheiten = nullptr;
            gst_message_parse_error(n, &fehler, &einzelheiten);
            Bericht b;
            b.art = Bericht::Fehler;
            b.generation = pipelineGeneration;
            b.fehler = fehlerEinordnen(fehler, pipelineUri);
            b.text = QString::fromUtf8(fehler->message);
            b.bild = geladen;
            g_clear_error(&fehler);
            g_free(einzelheiten);
            kaputt = true;
            melden(b);
            break;
        }
        case GST_MESSAGE_EOS:
            if (!kaputt && !vorDerSpuelung(n)) {
                if (!segment && folgeUebernehmen())
                    break;
                endeErreicht = true;
                endeMelden();
            }
            break;
        case GST_MESSAGE_SEGMENT_DONE:
            if (GST_MESSAGE_SRC(n) != GST_OBJECT(pipeline) || kaputt)
                break;
            if (vorDerSpuelung(n)) {
                // Should its end still reach a decoder, it goes through.
                nahtEntscheiden(gst_message_get_seqnum(n), false);
                break;
            }
            {
                std::unique_lock<std::mutex> halten(sperre);
                const int anzahl = schleifen;
                halten.unlock();
                const bool weiter = anzahl == Medienspieler::Infinite || durchlauf + 1 < anzahl;
                nahtEntscheiden(gst_message_get_seqnum(n), weiter);
                if (weiter) {
                    // The same stream once more from its start: no flush,
                    // so that decoders and sinks play on without a break.
                    ++durchlauf;
                    suchen(0, false);
                    Bericht b;
                    b.art = Bericht::Durchlauf;
                    b.generation = pipelineGeneration;
                    b.wert = durchlauf;
                    melden(b);
                } else {
                    auslauf = true;
                }
            }
            break;
        case GST_MESSAGE_ASYNC_DONE:
            if (!geladen && !kaputt) {
                geladen = true;
                durchgangZaehlen.store(false);
                gint64 d = -1;
                if (gst_element_query_duration(pipeline, GST_FORMAT_TIME, &d) && d > 0)
                    dauer = d / GST_MSECOND;
                gboolean suchbar = FALSE;
                GstQuery* frage = gst_query_new_seeking(GST_FORMAT_TIME);
                if (gst_element_query(pipeline, frage))
                    gst_query_parse_seeking(frage, nullptr, &suchbar, nullptr, nullptr);
                gst_query_unref(frage);
                suchbarGefunden = suchbar;
                gint bilder = 0;
                gint toene = 0;
                g_object_get(pipeline, "n-video", &bilder, "n-audio", &toene, nullptr);
                Bericht b;
                b.art = Bericht::Geladen;
                b.generation = pipelineGeneration;
                b.dauer = dauer;
                b.suchbar = suchbar;
                b.bild = bilder > 0;
                b.ton = toene > 0;
                melden(b);
                std::unique_lock<std::mutex> halten(sperre);
                const int anzahl = schleifen;
                halten.unlock();
                // A medium that repeats plays as a segment from here on:
                // its end is then a message instead of the stream's end.
                // (One made ready for a pass already is.) It plays once it
                // has prerolled anew in the segment, with the next message
                // of this kind: the seek flushes the stream while it is
                // paused, so no picture before it is ever played.
                if (anzahl != 1 && suchbar && !segment) {
                    segment = true;
                    if (suchen(0, true))
                        break;
                }
                startFreigeben();
            } else if (startOffen && !kaputt) {
                startFreigeben();
            } else if (geladen && !kaputt && istZiel == Medienspieler::PlayingState) {
                positionLesen(suche);
            }
            break;
        case GST_MESSAGE_DURATION_CHANGED:
            if (geladen) {
                gint64 d = -1;
                if (gst_element_query_duration(pipeline, GST_FORMAT_TIME, &d) && d > 0 && d / GST_MSECOND != dauer) {
                    dauer = d / GST_MSECOND;
                    Bericht b;
                    b.art = Bericht::Geladen;
                    b.generation = pipelineGeneration;
                    b.dauer = dauer;
                    gint bilder = 0;
                    gint toene = 0;
                    g_object_get(pipeline, "n-video", &bilder, "n-audio", &toene, nullptr);
                    b.bild = bilder > 0;
                    b.ton = toene > 0;
                    b.suchbar = true;
                    melden(b);
                }
            }
            break;
        default:
            break;
        }
        gst_message_unref(n);
    }
}

void Medienspieler::Werk::ladenUeberwachen()
{
    if (!pipeline || geladen || kaputt)
        return;
    const auto jetzt = std::chrono::steady_clock::now();
    const quint64 bisher = durchgang.load();
    if (bisher != gesehenerDurchgang) {
        gesehenerDurchgang = bisher;
        ladeRegung = jetzt;
    }
    if (ladeRegung != gemeldeteRegung) {
        // Told, so that whoever waits for the first picture knows the
        // stream is slow, not stuck.
        gemeldeteRegung = ladeRegung;
        Bericht b;
        b.art = Bericht::Regung;
        b.generation = pipelineGeneration;
        melden(b);
    }
    if (jetzt - ladeRegung < ladeGrenze)
        return;
    scheitern(Medienspieler::ResourceError,
              QStringLiteral("The stream said nothing for %1 s while loading").arg(ladeGrenze.count() / 1000.0));
}

void Medienspieler::Werk::scheitern(Medienspieler::Error art, const QString& text)
{
    kaputt = true;
    Bericht b;
    b.art = Bericht::Fehler;
    b.generation = pipelineGeneration;
    b.fehler = art;
    b.text = text;
    melden(b);
}

bool Medienspieler::Werk::senkenAmEnde(int segment) const
{
    for (const std::shared_ptr<Senkenstand>& stand : staende) {
        const quint32 s = stand->stand.load();
        if (stand->belegt.load() && (int(s >> 1) < segment || !(s & 1u)))
            return false;
    }
    return true;
}

void Medienspieler::Werk::auslaufPruefen()
{
    if (!auslauf || !pipeline || kaputt || !senkenAmEnde(segmente))
        return;
    auslauf = false;
    endeMelden();
}

void Medienspieler::Werk::endeMelden()
{
    Bericht b;
    b.art = Bericht::Ende;
    b.generation = pipelineGeneration;
    melden(b);
}

void Medienspieler::Werk::positionLesen(quint64 suche)
{
    if (!pipeline || !geladen || kaputt)
        return;
    gint64 p = -1;
    if (!gst_element_query_position(pipeline, GST_FORMAT_TIME, &p) || p < 0)
        return;
    const qint64 ms = p / GST_MSECOND;
    if (ms == letztePosition)
        return;
    letztePosition = ms;
    // A position further on than the running time went since the last one
    // told was not played: at the cut of a file cut short the demuxer ends
    // the sound with a gap up to the announced length, and the pipeline
    // (the furthest of its sinks) answers with that length until its end
    // comes. Told, it made an end far before the announced length look
    // like a whole one.
    const GstClockTime lauf = gst_element_get_current_running_time(pipeline);
    if (gemeldetePosition >= 0 && ms > gemeldetePosition && GST_CLOCK_TIME_IS_VALID(lauf)
        && GST_CLOCK_TIME_IS_VALID(gemeldetBeiLauf) && lauf >= gemeldetBeiLauf
        && ms - gemeldetePosition > qint64((lauf - gemeldetBeiLauf) / GST_MSECOND) + positionsVorsprungMs)
        return;
    gemeldetePosition = ms;
    gemeldetBeiLauf = lauf;
    Bericht b;
    b.art = Bericht::Position;
    b.generation = pipelineGeneration;
    b.suchNummer = suche;
    b.wert = ms;
    melden(b);
}

void Medienspieler::Werk::laufen()
{
    for (;;) {
        QString neueUri;
        quint64 gen = 0;
        Medienspieler::PlaybackState neuesZiel = Medienspieler::StoppedState;
        quint64 suche = 0;
        quint64 sucheGen = 0;
        qint64 sucheMs = 0;
        quint64 ton = 0;
        double pegel = 1.0;
        bool leise = false;
        bool ausgabe = false;
        QByteArray geraetName;
        bool beenden = false;
        int anzahl = 1;
        std::function<void()> warten;
        {
            std::unique_lock<std::mutex> halten(sperre);
            const auto etwasZuTun = [this] {
                return ende || nachricht || generation != pipelineGeneration || ziel != istZiel
                    || suchNummer != istSuche || tonNummer != istTon || schleifen != istSchleifen;
            };
            // A medium that plays is read on a beat; one that loads is
            // watched on it.
            if (pipeline && !kaputt && (!geladen || istZiel == Medienspieler::PlayingState))
                wecker.wait_for(halten, positionsTakt, etwasZuTun);
            else
                wecker.wait(halten, etwasZuTun);
            nachricht = false;
            neueUri = uri;
            gen = generation;
            neuesZiel = ziel;
            suche = suchNummer;
            sucheGen = suchGeneration;
            sucheMs = suchMs;
            ton = tonNummer;
            pegel = lautstaerke;
            leise = stumm;
            ausgabe = mitAusgabe;
            geraetName = geraet;
            beenden = ende;
            anzahl = schleifen;
            istSchleifen = anzahl;
            warten = halt;
        }
        if (warten)
            warten();
        if (beenden) {
            abbauen();
            return;
        }
        if (gen != pipelineGeneration) {
            // Only the newest source is played; every one between is never
            // built.
            abbauAbgeben();
            pipelineGeneration = gen;
            istZiel = Medienspieler::StoppedState;
            if (!neueUri.isEmpty()) {
                aufbauen(neueUri, ausgabe, geraetName);
                istTon = ton - 1;
                if (pipeline) {
                    // Loaded (and its first picture shown) as the player of
                    // the media framework loads a medium it is given.
                    gst_element_set_state(pipeline, GST_STATE_PAUSED);
                }
            }
        }
        if (!pipeline) {
            istZiel = neuesZiel;
            istSuche = suche;
            istTon = ton;
            continue;
        }
        if (ton != istTon) {
            istTon = ton;
            istPegel = pegel;
            istLeise = leise;
            g_object_set(pipeline, "volume", pegel, "mute", gboolean(leise), nullptr);
            if (folge)
                g_object_set(folge, "volume", pegel, "mute", gboolean(leise), nullptr);
        }
        if (neuesZiel != istZiel)
            zustandAnwenden(neuesZiel);
        nachrichtenLesen(suche);
        auslaufPruefen();
        folgePflegen(anzahl);
        ladenUeberwachen();
        // A seek waits until the medium is loaded; one meant for an earlier
        // source is dropped.
        if (suche != istSuche && (sucheGen != pipelineGeneration || geladen)) {
            istSuche = suche;
            if (sucheGen == pipelineGeneration) {
                auslauf = false;
                suchen(sucheMs, true);
            }
        }
        if (istZiel == Medienspieler::PlayingState)
            positionLesen(suche);
    }
}

// --- The player's side ------------------------------------------------------

Medienspieler::Medienspieler(QObject* parent)
    : QObject(parent)
    , werk(std::make_shared<Werk>())
{
    werk->spieler = this;
    {
        std::lock_guard<std::mutex> halten(endeSperre);
        ++laufendeWerke;
        static bool angemeldet = false;
        if (!angemeldet && QCoreApplication::instance()) {
            angemeldet = true;
            qAddPostRoutine(&zumEndeAbwarten);
        }
    }
    std::thread([w = werk] {
        w->laufen();
        std::lock_guard<std::mutex> halten(endeSperre);
        --laufendeWerke;
        endeSignal.notify_all();
    }).detach();
}

Medienspieler::~Medienspieler()
{
    {
        std::lock_guard<std::mutex> halten(werk->botenSperre);
        werk->spieler = nullptr;
    }
    {
        std::lock_guard<std::mutex> halten(werk->bildSperre);
        werk->senke = nullptr;
    }
    {
        std::lock_guard<std::mutex> halten(werk->sperre);
        werk->ende = true;
    }
    werk->wecker.notify_one();
}

bool Medienspieler::alleBeendetAbwarten(int grenzeMs)
{
    std::unique_lock<std::mutex> halten(endeSperre);
    return endeSignal.wait_for(halten, std::chrono::milliseconds(std::max(0, grenzeMs)),
                               [] { return laufendeWerke == 0; });
}

void Medienspieler::ladegrenzeSetzen(int ms)
{
    ladegrenzeMs.store(ms > 0 ? ms : standardLadegrenzeMs);
}

quint64 Medienspieler::pipelinesGebaut()
{
    return gebaut.load();
}

quint64 Medienspieler::pipelinesAbgebaut()
{
    return abgebaut.load();
}

quint64 Medienspieler::pipelinesFreigegeben()
{
    return freigegeben.load();
}

quint64 Medienspieler::senkenGebaut()
{
    return senkenGemacht.load();
}

quint64 Medienspieler::senkenFreigegeben()
{
    return senkenFrei.load();
}

void Medienspieler::elementBeobachterSetzen(std::function<void(GstElement*)> beobachter)
{
    std::lock_guard<std::mutex> halten(beobachterSperre);
    elementBeobachter = std::move(beobachter);
}

void Medienspieler::pipelineBeobachterSetzen(std::function<void(GstElement*)> beobachter)
{
    std::lock_guard<std::mutex> halten(beobachterSperre);
    pipelineBeobachter = std::move(beobachter);
}

void Medienspieler::werkHaltSetzen(std::function<void()> halt)
{
    std::lock_guard<std::mutex> halten(werk->sperre);
    werk->halt = std::move(halt);
}

void Medienspieler::wunschMelden(const std::function<void()>& aendern)
{
    {
        std::lock_guard<std::mutex> halten(werk->sperre);
        aendern();
    }
    werk->wecker.notify_one();
}

void Medienspieler::setSource(const QUrl& quelle)
{
    if (quelle == quelleUrl)
        return;
    quelleUrl = quelle;
    const quint64 gen = ++generation;
    const QString uri = quelle.isEmpty() ? QString() : QString::fromUtf8(quelle.toEncoded());
    {
        // From here on no frame of the stream given before is passed on.
        std::lock_guard<std::mutex> halten(werk->bildSperre);
        werk->bildGeneration = gen;
    }
    wunschMelden([&] {
        werk->generation = gen;
        werk->uri = uri;
        werk->ziel = StoppedState;
    });
    durchlaufZahl = 0;
    const bool fehlerWar = fehlerArt != NoError;
    fehlerArt = NoError;
    fehlerText.clear();
    if (fehlerWar)
        emit errorChanged();
    emit sourceChanged(quelle);
    zustandSetzen(StoppedState);
    positionSetzen(0);
    if (dauerMs != 0) {
        dauerMs = 0;
        emit durationChanged(0);
    }
    if (suchbar) {
        suchbar = false;
        emit seekableChanged(false);
    }
    if (mitBild) {
        mitBild = false;
        emit hasVideoChanged(false);
    }
    mitTon = false;
    statusSetzen(quelle.isEmpty() ? NoMedia : LoadingMedia);
}

void Medienspieler::play()
{
    zielNehmen(PlayingState);
}

void Medienspieler::pause()
{
    zielNehmen(PausedState);
}

void Medienspieler::zielNehmen(PlaybackState ziel)
{
    if (quelleUrl.isEmpty() || status == InvalidMedia || fehlerArt != NoError)
        return;
    // Taken up again after its end: from the start.
    if (status == EndOfMedia) {
        setPosition(0);
        statusSetzen(LoadedMedia);
    }
    wunschMelden([&] { werk->ziel = ziel; });
    zustandSetzen(ziel);
}

void Medienspieler::stop()
{
    if (zustand == StoppedState && status != EndOfMedia)
        return;
    wunschMelden([&] { werk->ziel = StoppedState; });
    zustandSetzen(StoppedState);
    positionSetzen(0);
    if (status == EndOfMedia)
        statusSetzen(LoadedMedia);
}

void Medienspieler::setPosition(qint64 ms)
{
    if (quelleUrl.isEmpty())
        return;
    ms = std::max<qint64>(0, ms);
    wunschMelden([&] {
        ++werk->suchNummer;
        werk->suchGeneration = generation;
        werk->suchMs = ms;
    });
    positionSetzen(ms);
}

void Medienspieler::setLoops(int anzahl)
{
    if (anzahl == 0 || anzahl < Infinite)
        anzahl = 1;
    if (anzahl == schleifen)
        return;
    schleifen = anzahl;
    wunschMelden([&] { werk->schleifen = anzahl; });
}

void Medienspieler::setVideoOutput(QVideoSink* senke)
{
    bildSenke = senke;
    std::lock_guard<std::mutex> halten(werk->bildSperre);
    werk->senke = senke;
}

void Medienspieler::setAudioOutput(QAudioOutput* ausgabe)
{
    if (tonAusgabe == ausgabe)
        return;
    if (tonAusgabe)
        disconnect(tonAusgabe, nullptr, this, nullptr);
    tonAusgabe = ausgabe;
    if (ausgabe) {
        connect(ausgabe, &QAudioOutput::volumeChanged, this, &Medienspieler::tonAngabenMelden);
        connect(ausgabe, &QAudioOutput::mutedChanged, this, &Medienspieler::tonAngabenMelden);
        connect(ausgabe, &QAudioOutput::deviceChanged, this, &Medienspieler::tonAngabenMelden);
        connect(ausgabe, &QObject::destroyed, this, [this] {
            wunschMelden([&] {
                werk->mitAusgabe = false;
                ++werk->tonNummer;
            });
        });
    }
    tonAngabenMelden();
}

void Medienspieler::tonAngabenMelden()
{
    const bool mit = !tonAusgabe.isNull();
    const double pegel = mit ? double(tonAusgabe->volume()) : 1.0;
    const bool leise = mit && tonAusgabe->isMuted();
    QByteArray geraet;
    if (mit && !tonAusgabe->device().isNull() && !tonAusgabe->device().isDefault())
        geraet = tonAusgabe->device().id();
    wunschMelden([&] {
        werk->mitAusgabe = mit;
        werk->lautstaerke = pegel;
        werk->stumm = leise;
        werk->geraet = geraet;
        ++werk->tonNummer;
    });
}

void Medienspieler::zustandSetzen(PlaybackState neu)
{
    if (zustand == neu)
        return;
    zustand = neu;
    emit playbackStateChanged(neu);
}

void Medienspieler::statusSetzen(MediaStatus neu)
{
    if (status == neu)
        return;
    status = neu;
    emit mediaStatusChanged(neu);
}

void Medienspieler::positionSetzen(qint64 ms)
{
    if (positionMs == ms)
        return;
    positionMs = ms;
    emit positionChanged(ms);
}

void Medienspieler::berichtAnnehmen(const Bericht& bericht)
{
    // A report of a stream given up is no longer of any concern.
    if (bericht.generation != generation)
        return;
    switch (bericht.art) {
    case Bericht::Geladen: {
        if (dauerMs != bericht.dauer) {
            dauerMs = bericht.dauer;
            emit durationChanged(dauerMs);
        }
        if (suchbar != bericht.suchbar) {
            suchbar = bericht.suchbar;
            emit seekableChanged(suchbar);
        }
        mitTon = bericht.ton;
        if (mitBild != bericht.bild) {
            mitBild = bericht.bild;
            emit hasVideoChanged(mitBild);
        }
        if (status == LoadingMedia)
            statusSetzen(LoadedMedia);
        break;
    }
    case Bericht::Fehler:
        fehlerArt = bericht.fehler;
        fehlerText = bericht.text;
        emit errorChanged();
        zustandSetzen(StoppedState);
        if (!bericht.bild)
            statusSetzen(InvalidMedia);
        emit errorOccurred(fehlerArt, fehlerText);
        break;
    case Bericht::Ende:
        // One that comes after a stop belongs to the stream before it.
        if (status == EndOfMedia || status == InvalidMedia || zustand == StoppedState)
            break;
        // The position stays where the stream last was: an end far before
        // the announced length tells of a file cut short.
        zustandSetzen(StoppedState);
        statusSetzen(EndOfMedia);
        break;
    case Bericht::Position: {
        // Only what the stream says after the newest seek or stop.
        std::unique_lock<std::mutex> halten(werk->sperre);
        const bool veraltet = bericht.suchNummer != werk->suchNummer;
        halten.unlock();
        if (veraltet || zustand == StoppedState)
            break;
        positionSetzen(bericht.wert);
        break;
    }
    case Bericht::Durchlauf:
        durchlaufZahl = int(bericht.wert);
        emit durchlaufBegonnen(durchlaufZahl);
        break;
    case Bericht::Regung:
        if (status == LoadingMedia)
            emit ladeFortschritt();
        break;
    }
}
