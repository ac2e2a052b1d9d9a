#pragma once

#include "output/medienspieler.h"

#include <QString>
#include <QStringList>

#include <algorithm>

#include <gst/gst.h>

#include <memory>
#include <mutex>
#include <vector>

// Watches every pipeline the own player makes while it exists, with weak
// references on the pipeline, its picture sink and its sound sink: GStreamer
// calls them when the object is finalized, so a part counts as gone only
// once its memory is given back, never because a teardown ran.
class Pipelinewache
{
public:
    Pipelinewache()
        : stand(std::make_shared<Stand>())
    {
        Medienspieler::pipelineBeobachterSetzen([s = stand](GstElement* pipeline) { aufnehmen(s, pipeline); });
    }
    ~Pipelinewache()
    {
        Medienspieler::pipelineBeobachterSetzen({});
        std::lock_guard<std::mutex> halten(stand->sperre);
        for (auto& verweis : stand->verweise)
            g_weak_ref_clear(verweis.get());
    }
    Pipelinewache(const Pipelinewache&) = delete;
    Pipelinewache& operator=(const Pipelinewache&) = delete;

    // Pipelines made since the watch began.
    int gebaut() const
    {
        std::lock_guard<std::mutex> halten(stand->sperre);
        return int(stand->pipelines.size());
    }

    // The parts of the pipelines numbered [von, bis) still alive, named
    // ("2: Pipeline, Tonsenke"); empty when all are finalized.
    QStringList lebend(int von, int bis) const
    {
        std::lock_guard<std::mutex> halten(stand->sperre);
        QStringList namen;
        for (int i = std::max(0, von); i < bis && i < int(stand->pipelines.size()); ++i) {
            QStringList teile;
            for (const Teil& t : stand->pipelines[std::size_t(i)]) {
                if (!t.frei)
                    teile << t.name;
            }
            if (!teile.isEmpty())
                namen << QStringLiteral("%1: %2").arg(i).arg(teile.join(QStringLiteral(", ")));
        }
        return namen;
    }

    // Posts an error of its stream on the bus of pipeline `nummer`, as a
    // decoder or a source that broke would; false when it is gone.
    bool fehlerMelden(int nummer)
    {
        GObject* objekt = nullptr;
        {
            std::lock_guard<std::mutex> halten(stand->sperre);
            if (nummer < 0 || nummer >= int(stand->verweise.size()))
                return false;
            objekt = static_cast<GObject*>(g_weak_ref_get(stand->verweise[std::size_t(nummer)].get()));
        }
        if (!objekt)
            return false;
        GError* fehler = g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_FAILED, "Internal data stream error.");
        const gboolean gesendet = gst_element_post_message(
            GST_ELEMENT(objekt), gst_message_new_error(GST_OBJECT(objekt), fehler, "vom Test gemeldet"));
        g_error_free(fehler);
        g_object_unref(objekt);
        return gesendet;
    }

    // Whether every pipeline numbered below `bis` had its three parts.
    bool vollstaendig(int bis) const
    {
        std::lock_guard<std::mutex> halten(stand->sperre);
        for (int i = 0; i < bis && i < int(stand->pipelines.size()); ++i) {
            if (stand->pipelines[std::size_t(i)].size() != 3)
                return false;
        }
        return true;
    }

private:
    struct Teil
    {
        QString name;
        bool frei = false;
    };
    struct Stand
    {
        std::mutex sperre;
        std::vector<std::vector<Teil>> pipelines;
        // A weak reference on each pipeline, to reach it while it lives.
        std::vector<std::unique_ptr<GWeakRef>> verweise;
    };
    // What a weak reference's notification needs; it outlives the watch
    // for as long as the object lives.
    struct Verweis
    {
        std::shared_ptr<Stand> stand;
        std::size_t pipeline;
        std::size_t teil;
    };

    static void freigegeben(gpointer daten, GObject*)
    {
        std::unique_ptr<Verweis> v(static_cast<Verweis*>(daten));
        std::lock_guard<std::mutex> halten(v->stand->sperre);
        v->stand->pipelines[v->pipeline][v->teil].frei = true;
    }

    static void verfolgen(const std::shared_ptr<Stand>& s, std::size_t nummer, gpointer objekt, const QString& name)
    {
        if (!objekt)
            return;
        std::size_t teil;
        {
            std::lock_guard<std::mutex> halten(s->sperre);
            teil = s->pipelines[nummer].size();
            s->pipelines[nummer].push_back(Teil{name});
        }
        g_object_weak_ref(G_OBJECT(objekt), &freigegeben, new Verweis{s, nummer, teil});
    }

    // On the player's worker, while the pipeline is being set up.
    static void aufnehmen(const std::shared_ptr<Stand>& s, GstElement* pipeline)
    {
        std::size_t nummer;
        {
            std::lock_guard<std::mutex> halten(s->sperre);
            nummer = s->pipelines.size();
            s->pipelines.emplace_back();
            s->verweise.push_back(std::make_unique<GWeakRef>());
            g_weak_ref_init(s->verweise.back().get(), pipeline);
        }
        verfolgen(s, nummer, pipeline, QStringLiteral("Pipeline"));
        GstElement* bildkette = nullptr;
        GstElement* tonsenke = nullptr;
        g_object_get(pipeline, "video-sink", &bildkette, "audio-sink", &tonsenke, nullptr);
        if (bildkette) {
            GstElement* senke = GST_IS_BIN(bildkette) ? gst_bin_get_by_name(GST_BIN(bildkette), "senke") : nullptr;
            verfolgen(s, nummer, senke, QStringLiteral("Bildsenke"));
            if (senke)
                gst_object_unref(senke);
            gst_object_unref(bildkette);
        }
        verfolgen(s, nummer, tonsenke, QStringLiteral("Tonsenke"));
        if (tonsenke)
            gst_object_unref(tonsenke);
    }

    std::shared_ptr<Stand> stand;
};
