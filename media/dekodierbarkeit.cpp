#include "media/dekodierbarkeit.h"

// Before Qt's headers: GLib's names must not meet Qt's keyword macros.
#include <gst/gst.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <mutex>

namespace {

// What the streaming threads find while the file is opened.
struct Fund
{
    std::mutex sperre;
    GstElement* leitung = nullptr;
    int bilderDekodiert = 0;
    int toeneDekodiert = 0;
    QStringList bildOhne;
    QStringList tonOhne;
};

enum class Art { Bild, Ton, Andere };

Art artVon(const QString& name)
{
    if (name.startsWith(QLatin1String("video/")) || name.startsWith(QLatin1String("image/")))
        return Art::Bild;
    if (name.startsWith(QLatin1String("audio/")))
        return Art::Ton;
    return Art::Andere;
}

QString capsText(const GstCaps* caps)
{
    gchar* text = caps ? gst_caps_to_string(caps) : nullptr;
    const QString ergebnis = QString::fromUtf8(text ? text : "");
    g_free(text);
    return ergebnis;
}

QString capsName(const GstCaps* caps)
{
    if (!caps || gst_caps_get_size(caps) == 0)
        return {};
    return QString::fromUtf8(gst_structure_get_name(gst_caps_get_structure(caps, 0)));
}

// A decoded stream: it ends in a sink that takes one buffer and lets the
// file preroll.
void padHinzugefuegt(GstElement*, GstPad* pad, gpointer daten)
{
    auto* fund = static_cast<Fund*>(daten);
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    const QString name = capsName(caps);
    if (caps)
        gst_caps_unref(caps);
    {
        std::lock_guard<std::mutex> halten(fund->sperre);
        if (name.startsWith(QLatin1String("video/x-raw")))
            ++fund->bilderDekodiert;
        else if (name.startsWith(QLatin1String("audio/x-raw")))
            ++fund->toeneDekodiert;
    }
    GstElement* senke = gst_element_factory_make("fakesink", nullptr);
    if (!senke)
        return;
    g_object_set(senke, "sync", FALSE, nullptr);
    gst_bin_add(GST_BIN(fund->leitung), senke);
    gst_element_sync_state_with_parent(senke);
    GstPad* ziel = gst_element_get_static_pad(senke, "sink");
    gst_pad_link(pad, ziel);
    gst_object_unref(ziel);
}

// A stream no installed decoder takes.
void unbekannterTyp(GstElement*, GstPad*, GstCaps* caps, gpointer daten)
{
    auto* fund = static_cast<Fund*>(daten);
    const QString name = capsName(caps);
    const QString codec = Dekodierbarkeit::codecName(capsText(caps));
    std::lock_guard<std::mutex> halten(fund->sperre);
    switch (artVon(name)) {
    case Art::Bild:
        if (!fund->bildOhne.contains(codec))
            fund->bildOhne.append(codec);
        break;
    case Art::Ton:
        if (!fund->tonOhne.contains(codec))
            fund->tonOhne.append(codec);
        break;
    case Art::Andere:
        break;
    }
}

// The program's words for the framework's refusal, by its kind, never by
// its words: the operator reads them, whatever language the framework
// speaks.
QString ursacheAusFehler(const GError* e)
{
    const auto worte = [](const char* text) { return QCoreApplication::translate("Dekodierbarkeit", text); };
    if (!e)
        return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "das Medienframework kann die Datei nicht lesen"));
    if (e->domain == GST_RESOURCE_ERROR)
        return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "die Datei fehlt oder lässt sich nicht lesen"));
    if ((e->domain == GST_CORE_ERROR && e->code == GST_CORE_ERROR_MISSING_PLUGIN)
        || (e->domain == GST_STREAM_ERROR && e->code == GST_STREAM_ERROR_CODEC_NOT_FOUND))
        return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "auf diesem Rechner gibt es keinen passenden Decoder"));
    if (e->domain == GST_STREAM_ERROR) {
        switch (e->code) {
        case GST_STREAM_ERROR_DECRYPT:
        case GST_STREAM_ERROR_DECRYPT_NOKEY:
            return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "die Datei ist verschlüsselt"));
        case GST_STREAM_ERROR_DECODE:
            return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "Bild oder Ton lassen sich nicht dekodieren"));
        case GST_STREAM_ERROR_TYPE_NOT_FOUND:
        case GST_STREAM_ERROR_WRONG_TYPE:
            return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "die Art der Datei ist nicht zu erkennen"));
        default:
            // A container without a single frame or sample ("no playable
            // streams") and one that is damaged.
            return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "kein abspielbares Bild und kein abspielbarer Ton"));
        }
    }
    return worte(QT_TRANSLATE_NOOP("Dekodierbarkeit", "das Medienframework kann die Datei nicht lesen"));
}

// A reader of the file (a demuxer: its input pad runs a task of its own)
// that stopped without a single stream to hand on. The framework posts why
// it stopped, but a decodebin drops the words of an element while it is
// still trying that element out, and a reader of a file without a stream
// can stop within that moment: the file then gets neither its refusal nor
// anything else. Read from the elements' own state, after the reader's
// loop has run out, so that any word it did post has arrived.
bool verstummt(GstElement* leitung)
{
    bool aufgegeben = false;
    GstIterator* elemente = gst_bin_iterate_recurse(GST_BIN(leitung));
    GValue wert = G_VALUE_INIT;
    bool weiter = true;
    while (weiter) {
        switch (gst_iterator_next(elemente, &wert)) {
        case GST_ITERATOR_OK: {
            auto* element = GST_ELEMENT(g_value_get_object(&wert));
            GST_OBJECT_LOCK(element);
            const bool ohneAusgang = element->numsrcpads == 0;
            GList* eingaenge = nullptr;
            if (ohneAusgang) {
                for (GList* p = element->sinkpads; p; p = p->next)
                    eingaenge = g_list_prepend(eingaenge, gst_object_ref(p->data));
            }
            GST_OBJECT_UNLOCK(element);
            for (GList* p = eingaenge; p; p = p->next) {
                GstPad* eingang = GST_PAD(p->data);
                if (gst_pad_get_task_state(eingang) == GST_TASK_PAUSED) {
                    // The stream lock is held while the loop runs: once it
                    // is free, the loop that paused has posted what it had.
                    GST_PAD_STREAM_LOCK(eingang);
                    GST_PAD_STREAM_UNLOCK(eingang);
                    aufgegeben = true;
                }
            }
            g_list_free_full(eingaenge, gst_object_unref);
            g_value_reset(&wert);
            break;
        }
        case GST_ITERATOR_RESYNC:
            gst_iterator_resync(elemente);
            aufgegeben = false;
            break;
        default:
            weiter = false;
            break;
        }
    }
    g_value_unset(&wert);
    gst_iterator_free(elemente);
    return aufgegeben;
}

enum class Versuch {
    Antwort,        // the framework answered: an error, or the file prerolled or ended
    Verstummt,      // a reader stopped without a stream and without a word
    Frist,          // no answer within the limit, or the check was cancelled
    OhneDecodebin,  // the framework lacks the element that opens files
};

// Opens the file once and waits for the framework's answer.
template<typename Abgebrochen>
Versuch versuchen(const gchar* uri, const QDeadlineTimer& frist, const Abgebrochen& abgebrochen, Fund& fund,
                  Dekodierbefund& befund)
{
    GstElement* quelle = gst_element_factory_make("uridecodebin", nullptr);
    if (!quelle)
        return Versuch::OhneDecodebin;
    fund.leitung = gst_pipeline_new(nullptr);
    g_object_set(quelle, "uri", uri, nullptr);
    gst_bin_add(GST_BIN(fund.leitung), quelle);
    g_signal_connect(quelle, "pad-added", G_CALLBACK(padHinzugefuegt), &fund);
    g_signal_connect(quelle, "unknown-type", G_CALLBACK(unbekannterTyp), &fund);

    GstBus* bus = gst_element_get_bus(fund.leitung);
    Versuch ausgang = Versuch::Frist;
    if (gst_element_set_state(fund.leitung, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        // The reason follows on the bus.
    }
    // Waited for in short steps, so that a check no longer needed ends soon.
    constexpr qint64 schrittMs = 50;
    const auto nachricht = [bus](GstClockTime warten) {
        return gst_bus_timed_pop_filtered(bus, warten,
                                          GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_EOS));
    };
    while (ausgang == Versuch::Frist && !frist.hasExpired() && !abgebrochen()) {
        GstMessage* n = nachricht(GstClockTime(qMin(schrittMs, frist.remainingTime())) * GST_MSECOND);
        if (!n && verstummt(fund.leitung)) {
            // What the reader posted before it stopped is on the bus by now.
            n = nachricht(0);
            if (!n) {
                ausgang = Versuch::Verstummt;
                break;
            }
        }
        if (!n)
            continue;
        ausgang = Versuch::Antwort;
        if (GST_MESSAGE_TYPE(n) == GST_MESSAGE_ERROR) {
            GError* e = nullptr;
            gst_message_parse_error(n, &e, nullptr);
            befund.fehler = QString::fromUtf8(e ? e->message : "");
            // A file whose kind the framework cannot even find (empty, or
            // text under a media name) is a damaged file of the kind its name
            // says; only a file it recognises and then finds nothing to play
            // in is refused.
            befund.typUnbekannt = e && e->domain == GST_STREAM_ERROR
                                  && (e->code == GST_STREAM_ERROR_TYPE_NOT_FOUND || e->code == GST_STREAM_ERROR_WRONG_TYPE);
            befund.ursache = ursacheAusFehler(e);
            g_clear_error(&e);
        }
        gst_message_unref(n);
    }
    // Taken apart before the findings are read: no streaming thread runs
    // any more.
    gst_element_set_state(fund.leitung, GST_STATE_NULL);
    gst_object_unref(bus);
    gst_object_unref(fund.leitung);
    fund.leitung = nullptr;
    return ausgang;
}

} // namespace

QString Dekodierbefund::grund() const
{
    if (urteil != Urteil::NichtDekodierbar)
        return {};
    const auto liste = [](const QStringList& codecs) { return codecs.join(QStringLiteral(", ")); };
    if (!bildOhneDekoder.isEmpty() && hatBild && !tonOhneDekoder.isEmpty() && hatTon)
        return QCoreApplication::translate("Dekodierbarkeit",
                                           "Für das Bild (%1) und den Ton (%2) gibt es auf diesem Rechner keinen "
                                           "Decoder.")
            .arg(liste(bildOhneDekoder), liste(tonOhneDekoder));
    if (!bildOhneDekoder.isEmpty())
        return QCoreApplication::translate("Dekodierbarkeit",
                                           "Für das Bild (%1) gibt es auf diesem Rechner keinen Decoder.")
            .arg(liste(bildOhneDekoder));
    return QCoreApplication::translate("Dekodierbarkeit", "Für den Ton (%1) gibt es auf diesem Rechner keinen Decoder.")
        .arg(liste(tonOhneDekoder));
}

namespace Dekodierbarkeit {

QString codecName(const QString& caps)
{
    const QString name = caps.section(QLatin1Char(','), 0, 0).trimmed();
    const auto feld = [&caps](const char* schluessel) {
        const QString muster = QLatin1String(schluessel) + QLatin1Char('=');
        const int stelle = caps.indexOf(muster);
        if (stelle < 0)
            return QString();
        QString wert = caps.mid(stelle + muster.size()).section(QLatin1Char(','), 0, 0).trimmed();
        // "(int)4" -> "4"
        if (wert.startsWith(QLatin1Char('(')))
            wert = wert.section(QLatin1Char(')'), 1);
        return wert.trimmed();
    };
    static const struct
    {
        const char* caps;
        const char* name;
    } bekannte[] = {
        {"video/x-av1", "AV1"},       {"video/x-h264", "H.264"},       {"video/x-h265", "H.265 (HEVC)"},
        {"video/x-vp8", "VP8"},       {"video/x-vp9", "VP9"},          {"video/x-theora", "Theora"},
        {"video/x-prores", "ProRes"}, {"video/x-dnxhd", "DNxHD"},      {"video/x-wmv", "Windows Media Video"},
        {"video/x-divx", "DivX"},     {"video/x-xvid", "Xvid"},        {"video/x-h263", "H.263"},
        {"video/x-ffv", "FFV1"},      {"video/x-cinepak", "Cinepak"},  {"image/jpeg", "Motion JPEG"},
        {"audio/x-ac3", "AC-3"},      {"audio/x-eac3", "E-AC-3"},      {"audio/x-dts", "DTS"},
        {"audio/x-opus", "Opus"},     {"audio/x-vorbis", "Vorbis"},    {"audio/x-flac", "FLAC"},
        {"audio/x-alac", "ALAC"},     {"audio/x-wma", "Windows Media Audio"}, {"audio/x-true-hd", "Dolby TrueHD"},
    };
    for (const auto& b : bekannte) {
        if (name == QLatin1String(b.caps))
            return QString::fromLatin1(b.name);
    }
    // A stream the file's reader could not name itself is handed on by the
    // four characters of its container entry: named by its codec where
    // that code is known, else in words as a format unknown here.
    const QString unbenannt = name.section(QLatin1String("x-gst-fourcc-"), 1);
    if (!unbenannt.isEmpty() && name.contains(QLatin1String("/x-gst-fourcc-"))) {
        static const struct
        {
            const char* kennung;
            const char* name;
        } kennungen[] = {
            {"AVdh", "DNxHR"},
            {"AVdn", "DNxHD"},
        };
        for (const auto& k : kennungen) {
            if (unbenannt == QLatin1String(k.kennung))
                return QString::fromLatin1(k.name);
        }
        return QCoreApplication::translate("Dekodierbarkeit", "unbekanntes Format „%1“").arg(unbenannt);
    }
    if (name == QLatin1String("video/mpeg")) {
        const QString version = feld("mpegversion");
        return version.isEmpty() ? QStringLiteral("MPEG Video") : QStringLiteral("MPEG-%1 Video").arg(version);
    }
    if (name == QLatin1String("audio/mpeg")) {
        const QString version = feld("mpegversion");
        if (version == QLatin1String("1"))
            return feld("layer").isEmpty() ? QStringLiteral("MPEG Audio") : QStringLiteral("MP%1").arg(feld("layer"));
        return QStringLiteral("AAC");
    }
    return name;
}

Abbruch neuerAbbruch()
{
    return std::make_shared<std::atomic<bool>>(false);
}

Dekodierbefund pruefen(const QString& pfad, int grenzeMs, Abbruch abbruch)
{
    const auto abgebrochen = [&abbruch] { return abbruch && abbruch->load(); };
    if (abgebrochen())
        return {};
    Dekodierbefund befund;
    GError* fehler = nullptr;
    if (!gst_init_check(nullptr, nullptr, &fehler)) {
        befund.fehler = QString::fromUtf8(fehler ? fehler->message : "GStreamer");
        g_clear_error(&fehler);
        return befund;
    }
    const QFileInfo datei(pfad);
    if (!datei.isFile() || !datei.isReadable()) {
        befund.fehler = QCoreApplication::translate("Dekodierbarkeit", "Die Datei fehlt oder ist nicht lesbar.");
        befund.ursache = QCoreApplication::translate("Dekodierbarkeit", "die Datei fehlt oder lässt sich nicht lesen");
        befund.unlesbar = true;
        return befund;
    }
    gchar* uri = gst_filename_to_uri(QFile::encodeName(datei.absoluteFilePath()).constData(), nullptr);
    if (!uri) {
        befund.fehler = QStringLiteral("uridecodebin");
        return befund;
    }
    const QDeadlineTimer frist(grenzeMs);
    // The framework's word on a file it refuses can be lost inside it (see
    // verstummt): a few opens in a hundred here, many more on a slow,
    // busy machine. The file is then opened again, as long as the limit
    // allows.
    std::unique_ptr<Fund> fund;
    Versuch ausgang = Versuch::Frist;
    do {
        befund.fehler.clear();
        befund.typUnbekannt = false;
        befund.ursache.clear();
        fund = std::make_unique<Fund>();
        ausgang = versuchen(uri, frist, abgebrochen, *fund, befund);
    } while (ausgang == Versuch::Verstummt && !frist.hasExpired() && !abgebrochen());
    g_free(uri);
    if (ausgang == Versuch::OhneDecodebin) {
        befund.fehler = QStringLiteral("uridecodebin");
        return befund;
    }
    const bool fertig = ausgang == Versuch::Antwort;

    befund.bildOhneDekoder = fund->bildOhne;
    befund.tonOhneDekoder = fund->tonOhne;
    befund.hatBild = fund->bilderDekodiert > 0 || !fund->bildOhne.isEmpty();
    befund.hatTon = fund->toeneDekodiert > 0 || !fund->tonOhne.isEmpty();
    const bool bildFehlt = !fund->bildOhne.isEmpty() && fund->bilderDekodiert == 0;
    const bool tonFehlt = !fund->tonOhne.isEmpty() && fund->toeneDekodiert == 0;
    if (bildFehlt || tonFehlt) {
        // Only the parts that cannot be decoded at all are named.
        if (!bildFehlt)
            befund.bildOhneDekoder.clear();
        if (!tonFehlt)
            befund.tonOhneDekoder.clear();
        befund.urteil = Dekodierbefund::Urteil::NichtDekodierbar;
        befund.fehler.clear();
    } else if (fertig && befund.fehler.isEmpty()) {
        befund.urteil = Dekodierbefund::Urteil::Dekodierbar;
    } else if (fertig) {
        // The framework's error ended the wait.
        befund.unlesbar = true;
    } else if (!fertig && abgebrochen()) {
        befund.fehler = QCoreApplication::translate("Dekodierbarkeit", "Die Prüfung wurde abgebrochen.");
    } else if (!fertig && befund.fehler.isEmpty()) {
        befund.fehler = QCoreApplication::translate("Dekodierbarkeit", "Keine Antwort innerhalb von %1 s.")
                            .arg(QString::number(grenzeMs / 1000.0, 'g', 3));
    }
    return befund;
}

} // namespace Dekodierbarkeit
