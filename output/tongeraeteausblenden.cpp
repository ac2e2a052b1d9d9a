#include "output/tongeraeteausblenden.h"

#include <QDebug>

#include <mutex>

#include <dlfcn.h>

namespace {

// The few parts of GStreamer's stable C interface used here.
struct GListEintrag
{
    void* data;
    GListEintrag* next;
    GListEintrag* prev;
};
using GstInitCheck = int (*)(int*, char***, void**);
using AnbieterListe = GListEintrag* (*)(unsigned);
using HatKlassen = int (*)(void*, const char*);
using RangSetzen = void (*)(void*, unsigned);
using ListeFreigeben = void (*)(GListEintrag*);
// GST_RANK_NONE; the device watch takes only providers ranked above it.
constexpr unsigned rangKeiner = 0;
constexpr unsigned rangBeobachtet = 1;

std::once_flag einmal;

void tonAnbieterVerbergen()
{
    void* bibliothek = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!bibliothek) {
        qWarning().noquote() << QStringLiteral("Tonprüfung: GStreamer wurde nicht gefunden; Tongeräte bleiben sichtbar.");
        return;
    }
    const auto init = reinterpret_cast<GstInitCheck>(dlsym(bibliothek, "gst_init_check"));
    const auto liste = reinterpret_cast<AnbieterListe>(
            dlsym(bibliothek, "gst_device_provider_factory_list_get_device_providers"));
    const auto hatKlassen = reinterpret_cast<HatKlassen>(dlsym(bibliothek, "gst_device_provider_factory_has_classes"));
    const auto rangSetzen = reinterpret_cast<RangSetzen>(dlsym(bibliothek, "gst_plugin_feature_set_rank"));
    const auto freigeben = reinterpret_cast<ListeFreigeben>(dlsym(bibliothek, "gst_plugin_feature_list_free"));
    if (!init || !liste || !hatKlassen || !rangSetzen || !freigeben || !init(nullptr, nullptr, nullptr)) {
        qWarning().noquote() << QStringLiteral("Tonprüfung: GStreamer ließ sich nicht einrichten; Tongeräte bleiben sichtbar.");
        return;
    }
    int verborgen = 0;
    GListEintrag* anbieter = liste(rangBeobachtet);
    for (GListEintrag* e = anbieter; e; e = e->next) {
        if (hatKlassen(e->data, "Audio")) {
            rangSetzen(e->data, rangKeiner);
            ++verborgen;
        }
    }
    freigeben(anbieter);
    qInfo().noquote() << QStringLiteral("Tonprüfung: %1 Tongeräte-Anbieter werden nicht beobachtet; Medien laufen ohne Ton.")
                                 .arg(verborgen);
}

} // namespace

namespace Tongeraete {

void ausblenden()
{
    std::call_once(einmal, tonAnbieterVerbergen);
}

} // namespace Tongeraete
