#pragma once

#include "output/medienspieler.h"

#include <gst/gst.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// Watches the picture sink and the sound sink of every pipeline the own
// player makes while it lives, and holds the picture sink's input at a
// picture the test names, as a busy machine holds it, until the test lets
// it go: a test waits for what the stream does, never for a time. A held
// picture is let go when the holder ends.
class Bildhalter
{
public:
    // Shared with the probes in the pipelines; they may outlive a test
    // that failed.
    struct Lage
    {
        Lage() { g_weak_ref_init(&neueste, nullptr); }
        ~Lage() { g_weak_ref_clear(&neueste); }
        Lage(const Lage&) = delete;
        Lage& operator=(const Lage&) = delete;
        GWeakRef neueste; // the pipeline made last
        std::mutex sperre;
        std::condition_variable signal;
        int bilderAmEingang = 0; // buffers that reached the picture sink
        int tonEnden = 0;        // segment ends that reached the sound sink
        qint64 segmentBasis = 0; // running time the picture sink's segment starts at
        // The picture to hold: the first from this time on (-1: none) in a
        // segment starting at `mindestBasis` or later.
        qint64 halteAbUs = -1;
        qint64 mindestBasis = 0;
        int halt = 0;        // holds asked for
        bool gehalten = false; // the last one asked for holds a picture
        int freiBis = 0;       // holds let go
        void melden(const std::function<void()>& aendern)
        {
            {
                std::lock_guard<std::mutex> halten(sperre);
                aendern();
            }
            signal.notify_all();
        }
        bool warten(const std::function<bool()>& bedingung)
        {
            std::unique_lock<std::mutex> halten(sperre);
            return signal.wait_for(halten, std::chrono::seconds(30), bedingung);
        }
    };

    Bildhalter()
    {
        Medienspieler::pipelineBeobachterSetzen([l = lage](GstElement* pipeline) { aufnehmen(l, pipeline); });
    }
    ~Bildhalter()
    {
        Medienspieler::pipelineBeobachterSetzen({});
        lage->melden([this] { lage->freiBis = INT_MAX; });
    }
    Bildhalter(const Bildhalter&) = delete;
    Bildhalter& operator=(const Bildhalter&) = delete;

    Lage& stand() { return *lage; }
    // Holds the next picture from `abUs` on in a segment from `basis` on.
    void haltenAb(qint64 abUs, qint64 basis = 0)
    {
        lage->melden([&] {
            lage->halteAbUs = abUs;
            lage->mindestBasis = basis;
            lage->gehalten = false;
            ++lage->halt;
        });
    }
    // The pipeline made last has reached `zustand` and is to stay there:
    // no change of its state is under way or wanted.
    bool ruhtIn(GstState zustand)
    {
        auto* pipeline = static_cast<GstElement*>(g_weak_ref_get(&lage->neueste));
        if (!pipeline)
            return false;
        GstState jetzt = GST_STATE_VOID_PENDING;
        const bool fertig = gst_element_get_state(pipeline, &jetzt, nullptr, 0) == GST_STATE_CHANGE_SUCCESS;
        GST_OBJECT_LOCK(pipeline);
        const GstState ziel = GST_STATE_TARGET(pipeline);
        GST_OBJECT_UNLOCK(pipeline);
        gst_object_unref(pipeline);
        return fertig && jetzt == zustand && ziel == zustand;
    }
    // Lets the held picture go on, and holds no further one.
    void loslassen()
    {
        lage->melden([this] {
            lage->halteAbUs = -1;
            lage->freiBis = lage->halt;
        });
    }

private:
    std::shared_ptr<Lage> lage = std::make_shared<Lage>();

    static GstPadProbeReturn bildEingang(GstPad*, GstPadProbeInfo* info, gpointer daten)
    {
        Lage& lage = **static_cast<std::shared_ptr<Lage>*>(daten);
        if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
            GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
            if (ereignis && GST_EVENT_TYPE(ereignis) == GST_EVENT_SEGMENT) {
                const GstSegment* abschnitt = nullptr;
                gst_event_parse_segment(ereignis, &abschnitt);
                lage.melden([&] { lage.segmentBasis = qint64(abschnitt->base); });
            }
            return GST_PAD_PROBE_OK;
        }
        GstBuffer* puffer = GST_PAD_PROBE_INFO_BUFFER(info);
        std::unique_lock<std::mutex> halten(lage.sperre);
        ++lage.bilderAmEingang;
        const bool anhalten = !lage.gehalten && lage.halteAbUs >= 0 && lage.segmentBasis >= lage.mindestBasis
            && puffer && GST_BUFFER_PTS_IS_VALID(puffer)
            && qint64(GST_BUFFER_PTS(puffer) / GST_USECOND) >= lage.halteAbUs;
        const int nummer = lage.halt;
        if (anhalten)
            lage.gehalten = true;
        halten.unlock();
        lage.signal.notify_all();
        if (anhalten) {
            halten.lock();
            lage.signal.wait(halten, [&] { return lage.freiBis >= nummer; });
        }
        return GST_PAD_PROBE_OK;
    }
    static GstPadProbeReturn tonEingang(GstPad*, GstPadProbeInfo* info, gpointer daten)
    {
        Lage& lage = **static_cast<std::shared_ptr<Lage>*>(daten);
        GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
        if (ereignis && GST_EVENT_TYPE(ereignis) == GST_EVENT_SEGMENT_DONE)
            lage.melden([&] { ++lage.tonEnden; });
        return GST_PAD_PROBE_OK;
    }
    static void lageFreigeben(gpointer daten) { delete static_cast<std::shared_ptr<Lage>*>(daten); }
    static void beobachten(GstElement* senke, GstPadProbeType art, GstPadProbeCallback rueckruf,
                           const std::shared_ptr<Lage>& lage)
    {
        if (!senke)
            return;
        if (GstPad* eingang = gst_element_get_static_pad(senke, "sink")) {
            gst_pad_add_probe(eingang, art, rueckruf, new std::shared_ptr<Lage>(lage), &Bildhalter::lageFreigeben);
            gst_object_unref(eingang);
        }
    }
    static void aufnehmen(const std::shared_ptr<Lage>& lage, GstElement* pipeline)
    {
        g_weak_ref_set(&lage->neueste, pipeline);
        GstElement* bildteil = nullptr;
        GstElement* tonsenke = nullptr;
        g_object_get(pipeline, "video-sink", &bildteil, "audio-sink", &tonsenke, nullptr);
        if (bildteil && GST_IS_BIN(bildteil)) {
            GValue wert = G_VALUE_INIT;
            GstIterator* senken = gst_bin_iterate_sinks(GST_BIN(bildteil));
            if (gst_iterator_next(senken, &wert) == GST_ITERATOR_OK)
                beobachten(GST_ELEMENT(g_value_get_object(&wert)),
                           GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                           &Bildhalter::bildEingang, lage);
            g_value_unset(&wert);
            gst_iterator_free(senken);
        }
        beobachten(tonsenke, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &Bildhalter::tonEingang, lage);
        if (bildteil)
            gst_object_unref(bildteil);
        if (tonsenke)
            gst_object_unref(tonsenke);
    }
};
