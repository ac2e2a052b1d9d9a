#include "output/dekodereinrichtung.h"

#include <gst/gst.h>

#include <cstring>
#include <initializer_list>

namespace {

GstPadProbeReturn eingangsformatGekommen(GstPad*, GstPadProbeInfo* info, gpointer daten)
{
    GstEvent* ereignis = GST_PAD_PROBE_INFO_EVENT(info);
    if (!ereignis || GST_EVENT_TYPE(ereignis) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(ereignis, &caps);
    g_object_set(G_OBJECT(daten), "direct-rendering", gboolean(Dekodereinrichtung::direktSchreiben(caps)),
                 nullptr);
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn zuteilungsfrage(GstPad*, GstPadProbeInfo* info, gpointer)
{
    GstQuery* frage = GST_PAD_PROBE_INFO_QUERY(info);
    if (!frage || GST_QUERY_TYPE(frage) != GST_QUERY_ALLOCATION)
        return GST_PAD_PROBE_OK;
    // Handled here: the query counts as answered, with no pool and no
    // wishes, so the asker keeps to its own.
    return GST_PAD_PROBE_HANDLED;
}

} // namespace

bool Dekodereinrichtung::direktSchreiben(const GstCaps* eingang)
{
    if (!eingang || gst_caps_get_size(eingang) == 0)
        return true;
    const gchar* profil = gst_structure_get_string(gst_caps_get_structure(eingang, 0), "profile");
    if (!profil)
        return true;
    // The profiles' names as the demuxers and parsers give them: "high-10",
    // "high-4:2:2-intra", "main-10", "main-422-10", "main-444", "2" (VP9
    // at 10 or 12 bits), "3".
    for (const char* gewandelt : {"10", "12", "422", "4:2:2", "444", "4:4:4"}) {
        if (std::strstr(profil, gewandelt))
            return false;
    }
    if (std::strcmp(profil, "2") == 0 || std::strcmp(profil, "3") == 0)
        return false;
    return true;
}

void Dekodereinrichtung::dekoderEinrichten(GstElement* element)
{
    GstElementFactory* fabrik = gst_element_get_factory(element);
    const gchar* name = fabrik ? gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(fabrik)) : nullptr;
    if (!name || !g_str_has_prefix(name, "avdec_")
        || !g_object_class_find_property(G_OBJECT_GET_CLASS(element), "direct-rendering"))
        return;
    GstPad* eingang = gst_element_get_static_pad(element, "sink");
    if (!eingang)
        return;
    // The element outlives its pad's probes: it holds the pad.
    gst_pad_add_probe(eingang, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &eingangsformatGekommen, element, nullptr);
    gst_object_unref(eingang);
}

void Dekodereinrichtung::zuteilungBeantworten(GstElement* senke)
{
    GstPad* eingang = gst_element_get_static_pad(senke, "sink");
    if (!eingang)
        return;
    gst_pad_add_probe(eingang, GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM, &zuteilungsfrage, nullptr, nullptr);
    gst_object_unref(eingang);
}
