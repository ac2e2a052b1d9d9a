/*
 * Sets matching decoder factories to the lowest rank and remembers their former ranks for the
 * destructor. Caps that cannot be parsed hide nothing, and versteckt() is then empty.
 */
#include "support/dekoderversteck.h"

// Before Qt's headers: GLib's names must not meet Qt's keyword macros.
#include <gst/gst.h>

#include "output/medienrahmen.h"

Dekoderversteck::Dekoderversteck(const QByteArray& caps)
{
    Medienrahmen::abwarten();
    GstCaps* format = gst_caps_from_string(caps.constData());
    if (!format)
        return;
    GList* dekoder = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_NONE);
    // FALSE asks for overlapping caps, not a full subset: a decoder taking just part of the format
    // counts too.
    GList* passende = gst_element_factory_list_filter(dekoder, format, GST_PAD_SINK, FALSE);
    for (GList* e = passende; e; e = e->next) {
        auto* fabrik = static_cast<GstPluginFeature*>(e->data);
        const unsigned rang = gst_plugin_feature_get_rank(fabrik);
        // Already out of use, so it is neither listed as hidden nor touched on restoring.
        if (rang == GST_RANK_NONE)
            continue;
        // Freeing the lists below drops their references; this one keeps the factory alive until
        // the destructor releases it.
        gst_object_ref(fabrik);
        eintraege.append({fabrik, rang});
        gst_plugin_feature_set_rank(fabrik, GST_RANK_NONE);
    }
    gst_plugin_feature_list_free(passende);
    gst_plugin_feature_list_free(dekoder);
    gst_caps_unref(format);
}

Dekoderversteck::~Dekoderversteck()
{
    for (const Eintrag& e : eintraege) {
        auto* fabrik = static_cast<GstPluginFeature*>(e.fabrik);
        gst_plugin_feature_set_rank(fabrik, e.rang);
        gst_object_unref(fabrik);
    }
}

QStringList Dekoderversteck::versteckt() const
{
    QStringList namen;
    for (const Eintrag& e : eintraege)
        namen << QString::fromUtf8(gst_plugin_feature_get_name(static_cast<GstPluginFeature*>(e.fabrik)));
    return namen;
}
