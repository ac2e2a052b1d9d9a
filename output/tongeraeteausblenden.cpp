#include "output/tongeraeteausblenden.h"

#include "output/medienrahmen.h"

// Before Qt's headers: GLib's names must not meet Qt's keyword macros.
#include <gst/gst.h>

#include <QDebug>

#include <mutex>

namespace {

std::once_flag einmal;

void tonAnbieterVerbergen()
{
    GError* fehler = nullptr;
    if (!gst_init_check(nullptr, nullptr, &fehler)) {
        qWarning().noquote() << QStringLiteral("Tonprüfung: GStreamer ließ sich nicht einrichten (%1); Tongeräte "
                                               "bleiben sichtbar.")
                                        .arg(QString::fromUtf8(fehler ? fehler->message : "ohne Grund"));
        g_clear_error(&fehler);
        return;
    }
    int verborgen = 0;
    // The device watch takes every provider ranked above GST_RANK_NONE.
    GList* anbieter = gst_device_provider_factory_list_get_device_providers(static_cast<GstRank>(GST_RANK_NONE + 1));
    for (GList* e = anbieter; e; e = e->next) {
        auto* fabrik = static_cast<GstDeviceProviderFactory*>(e->data);
        if (gst_device_provider_factory_has_classes(fabrik, "Audio")) {
            gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(fabrik), GST_RANK_NONE);
            ++verborgen;
        }
    }
    gst_plugin_feature_list_free(anbieter);
    qInfo().noquote() << QStringLiteral("Tonprüfung: %1 Tongeräte-Anbieter werden nicht beobachtet; Medien laufen ohne Ton.")
                                 .arg(verborgen);
}

} // namespace

namespace Tongeraete {

void ausblenden()
{
    // Never sets the framework up here: on the GUI thread that would build
    // the plug-in registry there. The hiding comes with the set-up instead.
    Medienrahmen::imStart([] { std::call_once(einmal, tonAnbieterVerbergen); });
}

} // namespace Tongeraete
