#include "output/videovorschaubild.h"

#include "output/videobildwandler.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Where the luma and the two chroma samples of a pixel lie in a YUV layout.
struct YuvLage
{
    int uEbene = 0;
    int vEbene = 0;
    int chromaTeilerX = 1;  // luma samples per chroma sample, across
    int chromaTeilerY = 1;  // and down
    int yAbstand = 1;       // bytes from one luma sample to the next
    int chromaAbstand = 1;  // bytes from one chroma sample to the next
    int yVersatz = 0;       // of the first luma byte within its plane's row
    int uVersatz = 0;
    int vVersatz = 0;
    int tiefe = 1;          // bytes per sample: 1, or 2 (little-endian)
    int hoch = 8;           // left shift that puts a sample's top bit at bit 15
};

bool yuvLage(QVideoFrameFormat::PixelFormat format, YuvLage& l)
{
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
        l = {1, 2, 2, 2, 1, 1, 0, 0, 0};
        return true;
    case QVideoFrameFormat::Format_YUV422P:
        l = {1, 2, 2, 1, 1, 1, 0, 0, 0};
        return true;
    case QVideoFrameFormat::Format_YV12:
        l = {2, 1, 2, 2, 1, 1, 0, 0, 0};
        return true;
    case QVideoFrameFormat::Format_NV12:
        l = {1, 1, 2, 2, 1, 2, 0, 0, 1};
        return true;
    case QVideoFrameFormat::Format_NV21:
        l = {1, 1, 2, 2, 1, 2, 0, 1, 0};
        return true;
    // Packed 4:2:2 in one plane: a pair of pixels in four bytes.
    case QVideoFrameFormat::Format_UYVY:
        l = {0, 0, 2, 1, 2, 4, 1, 0, 2};
        return true;
    case QVideoFrameFormat::Format_YUYV:
        l = {0, 0, 2, 1, 2, 4, 0, 1, 3};
        return true;
    // 4:4:4, packed as alpha, Y, U, V: what the media framework makes of
    // every 4:4:4 stream, 8 or 10 bit.
    case QVideoFrameFormat::Format_AYUV:
    case QVideoFrameFormat::Format_AYUV_Premultiplied:
        l = {0, 0, 1, 1, 4, 4, 1, 2, 3};
        return true;
    // 10 and 16 bit 4:2:0 with interleaved chroma, each sample in the top
    // bits of two bytes: how 10-bit HEVC and VP9 arrive.
    case QVideoFrameFormat::Format_P010:
    case QVideoFrameFormat::Format_P016:
        l = {1, 1, 2, 2, 2, 4, 0, 0, 2, 2, 0};
        return true;
    // 10-bit 4:2:0 in three planes, each sample in the low ten bits.
    case QVideoFrameFormat::Format_YUV420P10:
        l = {1, 2, 2, 2, 2, 2, 0, 0, 0, 2, 6};
        return true;
    default:
        return false;
    }
}

// The factors of R' = Y + kr·V, G' = Y − kgu·U − kgv·V, B' = Y + kb·U for
// the frame's colour space; the frame's range decides the scaling.
struct Farbmatrix
{
    double kr, kgu, kgv, kb;
};

Farbmatrix farbmatrix(QVideoFrameFormat::ColorSpace raum)
{
    switch (raum) {
    case QVideoFrameFormat::ColorSpace_BT601:
    // The media framework's name for the colours of JPEG pictures (motion
    // JPEG from cameras): BT.601 in the full range.
    case QVideoFrameFormat::ColorSpace_AdobeRgb:
        return {1.402, 0.344136, 0.714136, 1.772};
    case QVideoFrameFormat::ColorSpace_BT2020:
        return {1.4746, 0.164553, 0.571353, 1.8814};
    default:
        // Undefined is taken as HD video, as Qt's own drawing does.
        return {1.5748, 0.187324, 0.468124, 1.8556};
    }
}

// The factors in fixed point with six fraction bits, scaled for the
// frame's range: what a row of luma and chroma samples turns into.
struct Festfaktoren
{
    int ySockel;  // subtracted from luma first (16 in video range)
    int y;        // luma, times 64, times 256 (taken as the high half)
    int rv, gu, gv, bu;
};

Festfaktoren festfaktoren(const QVideoFrameFormat& format, QVideoFrameFormat::ColorRange umfang)
{
    const Farbmatrix m = farbmatrix(format.colorSpace());
    if (umfang == QVideoFrameFormat::ColorRange_Unknown)
        umfang = format.colorRange();
    const bool voll = umfang == QVideoFrameFormat::ColorRange_Full
                      || format.colorSpace() == QVideoFrameFormat::ColorSpace_AdobeRgb;
    const double yFaktor = voll ? 1.0 : 255.0 / 219.0;
    const double cFaktor = voll ? 1.0 : 255.0 / 224.0;
    const auto fest = [](double wert) { return int(std::lround(wert * 64)); };
    return {voll ? 0 : 16, int(std::lround(yFaktor * 64 * 256)), fest(m.kr * cFaktor), fest(m.kgu * cFaktor),
            fest(m.kgv * cFaktor), fest(m.kb * cFaktor)};
}

// A pixel's luma and one channel's chroma part into the channel's byte,
// as the sixteen-at-a-time code below computes it.
inline int kanalEinzeln(int luma, int anteil)
{
    return std::clamp((std::clamp(luma + anteil, -32768, 32767) + 32) >> 6, 0, 255);
}

inline int lumaEinzeln(uchar y, const Festfaktoren& k)
{
    return (std::max(0, y - k.ySockel) * 256 * k.y) >> 16;
}

#if defined(__SSE2__)
// The luma and factors of sixteen pixels at a time, in 16-bit lanes. The
// sums are saturated: what lies beyond 32767 / 64 is white anyway, and
// below 0 black.
class Sechzehn
{
public:
    explicit Sechzehn(const Festfaktoren& k)
        : sockel(_mm_set1_epi8(char(k.ySockel))), yk(_mm_set1_epi16(short(k.y))), rv(_mm_set1_epi16(short(k.rv))),
          gu(_mm_set1_epi16(short(k.gu))), gv(_mm_set1_epi16(short(k.gv))), bu(_mm_set1_epi16(short(k.bu)))
    {
    }

    // Sixteen luma bytes, less the range's base.
    __m128i luma8(const uchar* y) const
    {
        return _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(y)), sockel);
    }

    // Luma of the low (h = 0) or high eight of them, times its factor.
    __m128i luma(__m128i y8, int h) const
    {
        const __m128i null = _mm_setzero_si128();
        return _mm_mulhi_epu16(h ? _mm_unpackhi_epi8(null, y8) : _mm_unpacklo_epi8(null, y8), yk);
    }

    // The chroma parts of eight samples, U and V less 128 in 16-bit lanes.
    __m128i rAnteil(__m128i, __m128i v) const { return _mm_mullo_epi16(v, rv); }
    __m128i gAnteil(__m128i u, __m128i v) const
    {
        return _mm_sub_epi16(_mm_setzero_si128(), _mm_adds_epi16(_mm_mullo_epi16(u, gu), _mm_mullo_epi16(v, gv)));
    }
    __m128i bAnteil(__m128i u, __m128i) const { return _mm_mullo_epi16(u, bu); }

    static __m128i kanal(__m128i luma, __m128i anteil)
    {
        return _mm_srai_epi16(_mm_adds_epi16(_mm_adds_epi16(luma, anteil), _mm_set1_epi16(32)), 6);
    }

    // Sixteen pixels' channels, as two halves of eight, into RGB32. With
    // `strom` (`aus` on 16 bytes) they go to memory past the cache: a
    // picture is written whole and read next by someone else (the window's
    // copy, the display server), and a store through the cache first reads
    // every line it writes. Such stores are ordered for other threads only
    // by a fence (see yuvZeichnen).
    template <bool strom = false>
    static void schreiben(const __m128i r[2], const __m128i g[2], const __m128i b[2], QRgb* aus)
    {
        const __m128i alpha = _mm_set1_epi8(char(0xff));
        const __m128i r8 = _mm_packus_epi16(r[0], r[1]);
        const __m128i g8 = _mm_packus_epi16(g[0], g[1]);
        const __m128i b8 = _mm_packus_epi16(b[0], b[1]);
        // Bytes B, G, R, A: a 32-bit pixel 0xAARRGGBB.
        const __m128i bgLo = _mm_unpacklo_epi8(b8, g8);
        const __m128i bgHi = _mm_unpackhi_epi8(b8, g8);
        const __m128i raLo = _mm_unpacklo_epi8(r8, alpha);
        const __m128i raHi = _mm_unpackhi_epi8(r8, alpha);
        auto* ziel = reinterpret_cast<__m128i*>(aus);
        if (strom) {
            _mm_stream_si128(ziel, _mm_unpacklo_epi16(bgLo, raLo));
            _mm_stream_si128(ziel + 1, _mm_unpackhi_epi16(bgLo, raLo));
            _mm_stream_si128(ziel + 2, _mm_unpacklo_epi16(bgHi, raHi));
            _mm_stream_si128(ziel + 3, _mm_unpackhi_epi16(bgHi, raHi));
            return;
        }
        _mm_storeu_si128(ziel, _mm_unpacklo_epi16(bgLo, raLo));
        _mm_storeu_si128(ziel + 1, _mm_unpackhi_epi16(bgLo, raLo));
        _mm_storeu_si128(ziel + 2, _mm_unpacklo_epi16(bgHi, raHi));
        _mm_storeu_si128(ziel + 3, _mm_unpackhi_epi16(bgHi, raHi));
    }

private:
    __m128i sockel, yk, rv, gu, gv, bu;
};
#endif

// One row: luma, and chroma already one sample per pixel, into RGB32.
void zeileWandeln(const uchar* yZeile, const uchar* uZeile, const uchar* vZeile, QRgb* aus, int breite,
                  const Festfaktoren& k)
{
    int x = 0;
#if defined(__SSE2__)
    const Sechzehn s(k);
    const __m128i null = _mm_setzero_si128();
    const __m128i mitte = _mm_set1_epi16(128);
    for (; x + 16 <= breite; x += 16) {
        const __m128i y8 = s.luma8(yZeile + x);
        const __m128i u8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(uZeile + x));
        const __m128i v8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(vZeile + x));
        __m128i r[2], g[2], b[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i luma = s.luma(y8, h);
            const __m128i u = _mm_sub_epi16(h ? _mm_unpackhi_epi8(u8, null) : _mm_unpacklo_epi8(u8, null), mitte);
            const __m128i v = _mm_sub_epi16(h ? _mm_unpackhi_epi8(v8, null) : _mm_unpacklo_epi8(v8, null), mitte);
            r[h] = Sechzehn::kanal(luma, s.rAnteil(u, v));
            g[h] = Sechzehn::kanal(luma, s.gAnteil(u, v));
            b[h] = Sechzehn::kanal(luma, s.bAnteil(u, v));
        }
        Sechzehn::schreiben(r, g, b, aus + x);
    }
#endif
    // The same arithmetic one pixel at a time, for the rest of the row.
    for (; x < breite; ++x) {
        const int luma = lumaEinzeln(yZeile[x], k);
        const int u = uZeile[x] - 128;
        const int v = vZeile[x] - 128;
        aus[x] = qRgb(kanalEinzeln(luma, v * k.rv), kanalEinzeln(luma, -(u * k.gu + v * k.gv)),
                      kanalEinzeln(luma, u * k.bu));
    }
}

// The chroma's part of each channel (R: V·kr, G: −(U·kgu + V·kgv), B:
// U·kb, in fixed point), one per chroma sample of a row.
struct Chromaanteile
{
    explicit Chromaanteile(std::size_t proben) : r(proben), g(proben), b(proben) {}
    std::vector<qint16> r, g, b;
};

// A row of `proben` 8-bit chroma samples into their parts, each sample
// once: a sample with a pixel pair of its own need not be weighed twice.
// `abstand` is 1 for a plane of its own, 2 for chroma interleaved with the
// other component, the `versatz` each component's byte within its pair.
void chromaAnteile(const uchar* uReihe, int uVersatz, const uchar* vReihe, int vVersatz, int abstand, int proben,
                   const Festfaktoren& k, Chromaanteile& aus)
{
    int i = 0;
#if defined(__SSE2__)
    const Sechzehn s(k);
    const __m128i null = _mm_setzero_si128();
    const __m128i mitte = _mm_set1_epi16(128);
    const __m128i unten = _mm_set1_epi16(0x00ff);
    // Eight samples from sample i on, in 16-bit lanes. Interleaved, bytes
    // 2i … 2i + 15 (eight pairs) lie within the row's pairs.
    const auto acht = [&](const uchar* reihe, int versatz) {
        if (abstand == 1)
            return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(reihe + i)), null);
        const __m128i paare = _mm_loadu_si128(reinterpret_cast<const __m128i*>(reihe + 2 * i));
        return versatz ? _mm_srli_epi16(paare, 8) : _mm_and_si128(paare, unten);
    };
    if (abstand == 1 || abstand == 2) {
        for (; i + 8 <= proben; i += 8) {
            const __m128i u = _mm_sub_epi16(acht(uReihe, uVersatz), mitte);
            const __m128i v = _mm_sub_epi16(acht(vReihe, vVersatz), mitte);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(aus.r.data() + i), s.rAnteil(u, v));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(aus.g.data() + i), s.gAnteil(u, v));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(aus.b.data() + i), s.bAnteil(u, v));
        }
    }
#endif
    for (; i < proben; ++i) {
        const int u = uReihe[i * abstand + uVersatz] - 128;
        const int v = vReihe[i * abstand + vVersatz] - 128;
        aus.r[std::size_t(i)] = qint16(v * k.rv);
        aus.g[std::size_t(i)] = qint16(-(u * k.gu + v * k.gv));
        aus.b[std::size_t(i)] = qint16(u * k.bu);
    }
}

// `werte` 16-bit little-endian samples, each with its top bit at bit 15
// once shifted left by `hoch`, rounded to 8 bits as a row read across
// unblended is (see Querreihen::lesen): the same bytes, sixteen at a time.
void schmaelern(const uchar* quelle, int werte, int hoch, uchar* aus)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i rundung = _mm_set1_epi16(128);
    const __m128i schieben = _mm_cvtsi32_si128(hoch);
    const auto acht = [&](const uchar* p) {
        const __m128i wert = _mm_sll_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), schieben);
        return _mm_srli_epi16(_mm_adds_epu16(wert, rundung), 8);
    };
    for (; i + 16 <= werte; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(aus + i),
                         _mm_packus_epi16(acht(quelle + 2 * i), acht(quelle + 2 * i + 16)));
#endif
    for (; i < werte; ++i) {
        const int wert = quint16((int(quelle[2 * i]) | (int(quelle[2 * i + 1]) << 8)) << hoch);
        aus[i] = uchar(std::min(255, (wert + 128) >> 8));
    }
}

// One row at the frame's own width with a chroma sample for every two
// pixels: pixel x takes the parts of sample x / 2, as the unblended
// supports give it (see stuetzen), so the picture is the one zeileWandeln
// draws, bit for bit.
void zeileMitAnteilen(const uchar* yZeile, const Chromaanteile& c, QRgb* aus, int breite, const Festfaktoren& k,
                      bool strom)
{
    int x = 0;
#if defined(__SSE2__)
    const Sechzehn s(k);
    const bool ausgerichtet = strom && (reinterpret_cast<quintptr>(aus) & 15) == 0;
    // Parts x / 2 … x / 2 + 7 lie within the row's (breite + 1) / 2.
    for (; x + 16 <= breite; x += 16) {
        const __m128i y8 = s.luma8(yZeile + x);
        const __m128i tr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c.r.data() + x / 2));
        const __m128i tg = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c.g.data() + x / 2));
        const __m128i tb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c.b.data() + x / 2));
        __m128i r[2], g[2], b[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i luma = s.luma(y8, h);
            r[h] = Sechzehn::kanal(luma, h ? _mm_unpackhi_epi16(tr, tr) : _mm_unpacklo_epi16(tr, tr));
            g[h] = Sechzehn::kanal(luma, h ? _mm_unpackhi_epi16(tg, tg) : _mm_unpacklo_epi16(tg, tg));
            b[h] = Sechzehn::kanal(luma, h ? _mm_unpackhi_epi16(tb, tb) : _mm_unpacklo_epi16(tb, tb));
        }
        if (ausgerichtet)
            Sechzehn::schreiben<true>(r, g, b, aus + x);
        else
            Sechzehn::schreiben(r, g, b, aus + x);
    }
#endif
    for (; x < breite; ++x) {
        const int luma = lumaEinzeln(yZeile[x], k);
        const std::size_t i = std::size_t(x / 2);
        aus[x] = qRgb(kanalEinzeln(luma, c.r[i]), kanalEinzeln(luma, c.g[i]), kanalEinzeln(luma, c.b[i]));
    }
}

// Where a target pixel's value comes from along one axis: the two nearest
// samples (indices) and the weight of the second, in 1/256.
struct Stuetze
{
    int a = 0;
    int b = 0;
    int gewicht = 0;
};

// For `ziel` target pixels over `quelle` luma pixels, with `teiler` luma
// pixels per sample: the samples around each target pixel's middle. At the
// frame's own size every pixel meets its own sample with no weight.
//
// A picture drawn at its own size or larger takes, for each pixel, the one
// sample it lies in, unblended: enlarging to a 4K projector with a blend
// of neighbours cost so much that frames were dropped, and a picture
// enlarged gains no detail by it. Only a picture drawn smaller is blended,
// where single samples would flicker and alias.
std::vector<Stuetze> stuetzen(int ziel, int quelle, int teiler)
{
    const int proben = (quelle + teiler - 1) / teiler;
    std::vector<Stuetze> ergebnis(std::size_t(std::max(0, ziel)));
    if (ziel >= quelle) {
        for (int i = 0; i < ziel; ++i) {
            const int luma = std::min(quelle - 1, int((qint64(i) * 2 + 1) * quelle / (qint64(ziel) * 2)));
            Stuetze& s = ergebnis[std::size_t(i)];
            s.a = s.b = std::min(luma / teiler, proben - 1);
        }
        return ergebnis;
    }
    for (int i = 0; i < ziel; ++i) {
        const double mitte = (i + 0.5) * quelle / ziel;
        const double p = std::clamp(mitte / teiler - 0.5, 0.0, double(proben - 1));
        Stuetze& s = ergebnis[std::size_t(i)];
        s.a = int(p);
        s.b = std::min(s.a + 1, proben - 1);
        s.gewicht = int(std::lround((p - s.a) * 256));
        if (s.gewicht == 256) {
            s.a = s.b;
            s.gewicht = 0;
        }
    }
    return ergebnis;
}

// A sample with its top bit at bit 15.
template<int Tiefe>
inline int probe(const uchar* p, int hoch)
{
    if constexpr (Tiefe == 1)
        return int(*p) << hoch;
    else
        return (int(p[0]) | (int(p[1]) << 8)) << hoch;
}

// One source row of one component at the target's columns (`spalten`:
// byte offsets and weights), blended across: 16-bit values, top-aligned.
template<int Tiefe>
void reiheQuer(const uchar* reihe, const std::vector<Stuetze>& spalten, int hoch, quint16* aus)
{
    const int n = int(spalten.size());
    for (int x = 0; x < n; ++x) {
        const Stuetze& s = spalten[std::size_t(x)];
        const int a = probe<Tiefe>(reihe + s.a, hoch);
        aus[x] = quint16(s.gewicht ? (a * (256 - s.gewicht) + probe<Tiefe>(reihe + s.b, hoch) * s.gewicht + 128) >> 8
                                   : a);
    }
}

// Rows of one component blended across, kept while neighbouring target
// rows need them: a source row is blended across once, however many target
// rows it serves.
class Querreihen
{
public:
    Querreihen(const uchar* ebene, int zeile, const std::vector<Stuetze>& spalten, int tiefe, int hoch)
        : ebene(ebene), zeile(zeile), spalten(spalten), tiefe(tiefe), hoch(hoch)
    {
        for (Platz& p : plaetze)
            p.werte.resize(spalten.size());
        direkt = tiefe == 1 && hoch == 8
                 && std::all_of(spalten.begin(), spalten.end(), [](const Stuetze& st) { return !st.gewicht; });
    }

    // The target row between source rows `s.a` and `s.b` at weight `s.gewicht`.
    void lesen(const Stuetze& s, uchar* aus)
    {
        if (direkt && !s.gewicht) {
            // Single 8-bit samples, unblended: taken from the row as they are.
            const uchar* r = ebene + qsizetype(s.a) * zeile;
            const int n = int(spalten.size());
            for (int x = 0; x < n; ++x)
                aus[x] = r[spalten[std::size_t(x)].a];
            return;
        }
        const quint16* a = reihe(s.a, -1);
        const int n = int(spalten.size());
        if (!s.gewicht) {
            for (int x = 0; x < n; ++x)
                aus[x] = uchar(std::min(255, (a[x] + 128) >> 8));
            return;
        }
        // (The weights of the two rows are then both below 256.)
        const quint16* b = reihe(s.b, s.a);
        const int wb = s.gewicht, wa = 256 - s.gewicht;
        int x = 0;
#if defined(__SSE2__)
        // Eight at a time: the high halves of the products are the blend
        // in 16 bits (both weights lie between 1 and 255 here).
        const __m128i ga = _mm_set1_epi16(short(wa << 8));
        const __m128i gb = _mm_set1_epi16(short(wb << 8));
        const __m128i rundung = _mm_set1_epi16(128);
        for (; x + 8 <= n; x += 8) {
            const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
            const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
            __m128i summe = _mm_adds_epu16(_mm_mulhi_epu16(va, ga), _mm_mulhi_epu16(vb, gb));
            summe = _mm_srli_epi16(_mm_adds_epu16(summe, rundung), 8);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(aus + x), _mm_packus_epi16(summe, summe));
        }
#endif
        for (; x < n; ++x)
            aus[x] = uchar(std::min(255, (a[x] * wa + b[x] * wb + (1 << 15)) >> 16));
    }

private:
    struct Platz
    {
        int quelle = -1;
        std::vector<quint16> werte;
    };

    // Source row `nummer` blended across; the row `behalten` stays kept.
    const quint16* reihe(int nummer, int behalten)
    {
        for (Platz& p : plaetze) {
            if (p.quelle == nummer)
                return p.werte.data();
        }
        Platz& frei = plaetze[0].quelle == behalten ? plaetze[1] : plaetze[0];
        const uchar* r = ebene + qsizetype(nummer) * zeile;
        if (tiefe == 2)
            reiheQuer<2>(r, spalten, hoch, frei.werte.data());
        else
            reiheQuer<1>(r, spalten, hoch, frei.werte.data());
        frei.quelle = nummer;
        return frei.werte.data();
    }

    const uchar* ebene;
    int zeile;
    const std::vector<Stuetze>& spalten;
    int tiefe;
    int hoch;
    bool direkt = false;
    Platz plaetze[2];
};

// The column supports in bytes within a row: sample index times the
// distance between samples, plus the component's offset.
std::vector<Stuetze> spaltenInBytes(std::vector<Stuetze> s, int abstand, int versatz)
{
    for (Stuetze& st : s) {
        st.a = st.a * abstand + versatz;
        st.b = st.b * abstand + versatz;
    }
    return s;
}

// Half-width 8-bit chroma at the frame's own width (4:2:0 and 4:2:2,
// planar or interleaved, how nearly every clip arrives) is weighed once per
// sample, not per pixel: at 4K that halved reading a frame.
bool achtBitHalb(const YuvLage& l)
{
    return l.tiefe == 1 && l.hoch == 8 && l.chromaTeilerX == 2 && (l.chromaAbstand == 1 || l.chromaAbstand == 2);
}

// Samples of 10 or 16 bits with interleaved half-width chroma (a phone's
// HEVC, as the media framework hands it) are rounded to 8 bits a row at a
// time first, then read as 8-bit ones: the picture the sample-by-sample
// reading draws, at a fraction of its cost.
bool sechzehnBitHalb(const YuvLage& l)
{
    return l.tiefe == 2 && l.chromaTeilerX == 2 && l.yAbstand == 2 && l.yVersatz == 0 && l.chromaAbstand == 4
        && l.uEbene == l.vEbene && l.uVersatz % 2 == 0 && l.vVersatz % 2 == 0 && l.uVersatz < 4 && l.vVersatz < 4;
}

// Reads the frame's planes at the pixels of `ziel` and fills it: drawn
// smaller, each component blended from its nearest samples (bilinear), so
// the picture keeps smooth edges; at its own size or larger, each pixel
// from the sample it lies in (see stuetzen). The frame is mapped.
//
// The picture has `groesse`; row y is written to `zeile(y)`. Read in
// strips of `streifen` rows, `fertig(y0, y1)` is told of each strip once
// its rows are written, before the next strip's rows are: a picture that
// is then turned is read strip by strip into memory that stays in the
// cache. Rows go to memory past the cache only with `strom`.
void yuvZeichnen(const QVideoFrame& f, const YuvLage& l, const QSize& groesse, QVideoFrameFormat::ColorRange umfang,
                 const std::function<QRgb*(int)>& zeile, int streifen, const std::function<void(int, int)>& fertig,
                 bool strom)
{
    const int breite = f.width();
    const int hoehe = f.height();
    const int zielBreite = groesse.width();
    const int zielHoehe = groesse.height();
    const Festfaktoren k = festfaktoren(f.surfaceFormat(), umfang);

    const std::vector<Stuetze> lumaX = stuetzen(zielBreite, breite, 1);
    const std::vector<Stuetze> chromaX = stuetzen(zielBreite, breite, l.chromaTeilerX);
    const std::vector<Stuetze> ySpalten = spaltenInBytes(lumaX, l.yAbstand, l.yVersatz);
    const std::vector<Stuetze> uSpalten = spaltenInBytes(chromaX, l.chromaAbstand, l.uVersatz);
    const std::vector<Stuetze> vSpalten = spaltenInBytes(chromaX, l.chromaAbstand, l.vVersatz);
    const std::vector<Stuetze> lumaY = stuetzen(zielHoehe, hoehe, 1);
    const std::vector<Stuetze> chromaY = stuetzen(zielHoehe, hoehe, l.chromaTeilerY);

    // Luma is read in place where the frame's row is the target's row.
    const bool lumaDirekt = zielBreite == breite && l.tiefe == 1 && l.yAbstand == 1 && l.yVersatz == 0;
    const bool schmal = zielBreite == breite && sechzehnBitHalb(l);
    const bool chromaHalb = schmal || (zielBreite == breite && achtBitHalb(l));
    const std::size_t spalten = std::size_t(zielBreite);
    const int proben = (breite + 1) / 2;
    std::vector<uchar> yPuffer(spalten), uPuffer(spalten), vPuffer(spalten);
    // Interleaved 16-bit chroma narrowed: both components, a pair per sample.
    std::vector<uchar> paarPuffer(schmal ? std::size_t(proben) * 2 : 0);
    Chromaanteile anteile(chromaHalb ? std::size_t(proben) : 0);

    const uchar* yEbene = f.bits(0);
    const int yZeile = f.bytesPerLine(0);
    Querreihen luma(yEbene, yZeile, ySpalten, l.tiefe, l.hoch);
    const uchar* uEbene = f.bits(l.uEbene);
    const int uZeile = f.bytesPerLine(l.uEbene);
    const uchar* vEbene = f.bits(l.vEbene);
    const int vZeile = f.bytesPerLine(l.vEbene);
    Querreihen u(uEbene, uZeile, uSpalten, l.tiefe, l.hoch);
    Querreihen v(vEbene, vZeile, vSpalten, l.tiefe, l.hoch);
    Stuetze letzteChroma{-1, -1, -1};
    const auto gleich = [](const Stuetze& a, const Stuetze& b) {
        return a.a == b.a && a.b == b.b && a.gewicht == b.gewicht;
    };
    const int proStreifen = streifen > 0 ? streifen : zielHoehe;
    QRgb* vorige = nullptr;
    for (int y = 0; y < zielHoehe; ++y) {
        if (y > 0 && y % proStreifen == 0) {
            fertig(y - proStreifen, y);
            vorige = nullptr;
        }
        QRgb* aus = zeile(y);
        const Stuetze& sy = lumaY[std::size_t(y)];
        // A row made of the same samples as the one above (an enlarged
        // picture) is that row again, where that row is still at hand.
        if (vorige && gleich(sy, lumaY[std::size_t(y) - 1]) && gleich(chromaY[std::size_t(y)], chromaY[std::size_t(y) - 1])) {
            std::copy_n(vorige, spalten, aus);
            vorige = aus;
            continue;
        }
        vorige = aus;
        const uchar* lumen = yEbene + qsizetype(sy.a) * yZeile;
        if (schmal && !sy.gewicht) {
            schmaelern(lumen, breite, l.hoch, yPuffer.data());
            lumen = yPuffer.data();
        } else if (!lumaDirekt || sy.gewicht) {
            luma.lesen(sy, yPuffer.data());
            lumen = yPuffer.data();
        }
        // Neighbouring rows often share their chroma rows.
        const Stuetze& cy = chromaY[std::size_t(y)];
        const bool halb = chromaHalb && !cy.gewicht;
        if (cy.a != letzteChroma.a || cy.b != letzteChroma.b || cy.gewicht != letzteChroma.gewicht) {
            if (halb && schmal) {
                schmaelern(uEbene + qsizetype(cy.a) * uZeile, 2 * proben, l.hoch, paarPuffer.data());
                chromaAnteile(paarPuffer.data(), l.uVersatz / 2, paarPuffer.data(), l.vVersatz / 2, 2, proben, k,
                              anteile);
            } else if (halb) {
                chromaAnteile(uEbene + qsizetype(cy.a) * uZeile, l.uVersatz, vEbene + qsizetype(cy.a) * vZeile,
                              l.vVersatz, l.chromaAbstand, proben, k, anteile);
            } else {
                u.lesen(cy, uPuffer.data());
                v.lesen(cy, vPuffer.data());
            }
            letzteChroma = cy;
        }
        if (halb)
            zeileMitAnteilen(lumen, anteile, aus, zielBreite, k, strom);
        else
            zeileWandeln(lumen, uPuffer.data(), vPuffer.data(), aus, zielBreite, k);
    }
#if defined(__SSE2__)
    // The rows stored past the cache reach memory before whoever takes the
    // picture next reads it.
    if (strom)
        _mm_sfence();
#endif
    if (zielHoehe > 0)
        fertig((zielHoehe - 1) / proStreifen * proStreifen, zielHoehe);
}

// Whether the mapped frame's planes hold every sample the layout reads:
// a frame laid out by other rules than the layout's (Qt 6.4 allocates some
// planes of its own frames too small) is not read at all.
bool ebenenReichen(const QVideoFrame& f, const YuvLage& l)
{
    const auto reicht = [&](int ebene, qsizetype zeilenBytes, qsizetype zeilen) {
        if (ebene >= f.planeCount() || !f.bits(ebene))
            return false;
        const qsizetype schritt = f.bytesPerLine(ebene);
        return schritt >= zeilenBytes && f.mappedBytes(ebene) >= (zeilen - 1) * schritt + zeilenBytes;
    };
    const qsizetype breite = f.width();
    const qsizetype chromaBreite = (breite + l.chromaTeilerX - 1) / l.chromaTeilerX;
    const qsizetype chromaHoehe = (f.height() + l.chromaTeilerY - 1) / l.chromaTeilerY;
    return reicht(0, (breite - 1) * l.yAbstand + l.yVersatz + l.tiefe, f.height())
        && reicht(l.uEbene, (chromaBreite - 1) * l.chromaAbstand + l.uVersatz + l.tiefe, chromaHoehe)
        && reicht(l.vEbene, (chromaBreite - 1) * l.chromaAbstand + l.vVersatz + l.tiefe, chromaHoehe);
}

// A frame of a layout read here, at `groesse`, strip by strip into
// `streifen` (made or kept at the strip's size): `fertig(y0, y1)` takes
// each strip's rows y0 … y1 - 1 before the next strip overwrites them.
// False, with nothing told, for a frame that cannot be read so.
bool yuvStreifenweise(const QVideoFrame& bild, const QSize& groesse, QVideoFrameFormat::ColorRange umfang,
                      QImage& streifen, const std::function<void(int, int)>& fertig)
{
    // 32 rows of a turned 4K picture are 270 KB: they stay in the cache
    // between being read and being turned.
    constexpr int streifenZeilen = 32;
    YuvLage lage;
    if (groesse.isEmpty() || !yuvLage(bild.pixelFormat(), lage))
        return false;
    const QSize teil(groesse.width(), std::min(groesse.height(), streifenZeilen));
    if (streifen.size() != teil || streifen.format() != QImage::Format_RGB32 || !streifen.isDetached())
        streifen = QImage(teil, QImage::Format_RGB32);
    if (streifen.isNull())
        return false;
    QVideoFrame f(bild);
    if (!f.map(QVideoFrame::ReadOnly))
        return false;
    if (!ebenenReichen(f, lage)) {
        f.unmap();
        return false;
    }
    uchar* bits = streifen.bits();
    const qsizetype schritt = streifen.bytesPerLine();
    const int zeilen = teil.height();
    yuvZeichnen(
        f, lage, groesse, umfang,
        [bits, schritt, zeilen](int y) { return reinterpret_cast<QRgb*>(bits + qsizetype(y % zeilen) * schritt); },
        zeilen, fertig, false);
    f.unmap();
    return true;
}

} // namespace

bool videobildZeichnen(const QVideoFrame& bild, QImage& ziel, QVideoFrameFormat::ColorRange umfang)
{
    if (!bild.isValid() || ziel.isNull() || bild.size().isEmpty() || ziel.format() != QImage::Format_RGB32)
        return false;
    QVideoFrame f(bild);
    YuvLage lage;
    const bool yuv = yuvLage(f.pixelFormat(), lage);
    const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(f.pixelFormat());
    if ((!yuv && rgb == QImage::Format_Invalid) || !f.map(QVideoFrame::ReadOnly))
        return false;
    if (yuv) {
        if (!ebenenReichen(f, lage)) {
            f.unmap();
            return false;
        }
        uchar* bits = ziel.bits();
        const qsizetype schritt = ziel.bytesPerLine();
        yuvZeichnen(
            f, lage, ziel.size(), umfang,
            [bits, schritt](int y) { return reinterpret_cast<QRgb*>(bits + qsizetype(y) * schritt); }, 0,
            [](int, int) {}, true);
    } else {
        const qsizetype zeile = qsizetype(f.width()) * QImage::toPixelFormat(rgb).bitsPerPixel() / 8;
        if (f.bytesPerLine(0) < zeile || f.mappedBytes(0) < (f.height() - 1) * qsizetype(f.bytesPerLine(0)) + zeile) {
            f.unmap();
            return false;
        }
        // The frame's own pixels, wrapped without a copy where its buffer
        // holds every line whole: QImage takes a line as long as its step and
        // copies whole lines, so a last line without padding would be read
        // past the buffer's end. Such a frame is copied row by row first.
        const qsizetype schritt = f.bytesPerLine(0);
        QImage ganz;
        if (f.mappedBytes(0) >= qsizetype(f.height()) * schritt) {
            ganz = QImage(f.bits(0), f.width(), f.height(), int(schritt), rgb);
        } else {
            ganz = QImage(f.width(), f.height(), rgb);
            if (ganz.isNull()) {
                f.unmap();
                return false;
            }
            for (int y = 0; y < f.height(); ++y)
                std::copy_n(f.bits(0) + y * schritt, zeile, ganz.scanLine(y));
        }
        const QImage klein = ganz.scaled(ziel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < ziel.height(); ++y)
            std::copy_n(klein.constScanLine(y), ziel.width() * 4, ziel.scanLine(y));
    }
    f.unmap();
    return true;
}

bool videobildUngemischtVergroessert(QVideoFrameFormat::PixelFormat format)
{
    // The layouts read here; the others are scaled by Qt or GStreamer,
    // which blend.
    YuvLage lage;
    return yuvLage(format, lage);
}

namespace {

// Mirrored first, then turned clockwise: by the stream's tag where it has
// been read, else by the frame's own label.
struct Lage
{
    bool gespiegelt = false;
    int winkel = 0;
};

Lage lage(const QVideoFrame& bild, const Bilddarstellung& darstellung)
{
    if (darstellung.ausrichtungBekannt)
        return {darstellung.gespiegelt, ((darstellung.drehung % 360) + 360) % 360};
    return {bild.mirrored(), int(bild.rotationAngle())};
}

// A picture whose rows begin on a cache line, for a turned frame: its
// columns are written four pixels at a time, and a line goes to memory past
// the cache only when it is written whole (see drehenIn).
QImage zeilenAusgerichtet(const QSize& groesse)
{
    const qsizetype zeile = (qsizetype(groesse.width()) * 4 + 63) / 64 * 64;
    void* platz = groesse.isEmpty() ? nullptr : std::aligned_alloc(64, std::size_t(zeile) * std::size_t(groesse.height()));
    if (!platz)
        return QImage(groesse, QImage::Format_RGB32);
    return QImage(static_cast<uchar*>(platz), groesse.width(), groesse.height(), zeile, QImage::Format_RGB32,
                  [](void* p) { std::free(p); }, platz);
}

bool zeilenSindAusgerichtet(const QImage& bild)
{
    return ((quintptr(bild.constBits()) | quintptr(bild.bytesPerLine())) & 63) == 0;
}

// Rows `y0` … `y1` - 1 of a picture `hoehe` rows high (`quelle` holds them
// from its first row on) mirrored left to right (first) and turned
// clockwise by `winkel` into `ziel`, which has the whole picture's turned
// size: the part of `ziel` they make. Tile by tile, four pixels by four, so
// that the side of a quarter turn that runs across the rows stays in the
// cache.
void drehenIn(const QImage& quelle, int y0, int y1, int hoehe, bool spiegeln, int winkel, QImage& ziel)
{
    const int w = quelle.width();
    const auto* q = reinterpret_cast<const QRgb*>(quelle.constBits());
    const qsizetype qZeile = quelle.bytesPerLine() / qsizetype(sizeof(QRgb));
    const bool quer = winkel == 90 || winkel == 270;
    // The step in the source from one pixel of a target row to the next.
    qsizetype schritt = 1;
    switch (winkel) {
    case 90:
        schritt = -qZeile;
        break;
    case 180:
        schritt = -1;
        break;
    case 270:
        schritt = qZeile;
        break;
    default:
        break;
    }
    if (spiegeln && !quer)
        schritt = -schritt;
    // The source pixel of target pixel (u, v).
    const auto ort = [&](int u, int v) {
        int x = u;
        int y = v;
        switch (winkel) {
        case 90:
            x = v;
            y = hoehe - 1 - u;
            break;
        case 180:
            x = w - 1 - u;
            y = hoehe - 1 - v;
            break;
        case 270:
            x = w - 1 - v;
            y = u;
            break;
        default:
            break;
        }
        if (spiegeln)
            x = w - 1 - x;
        return q + qsizetype(y - y0) * qZeile + x;
    };
    // The target's part: columns for a quarter turn, else rows.
    const int zw = ziel.width();
    const int zh = ziel.height();
    int uAnfang = 0, uEnde = zw, vAnfang = 0, vEnde = zh;
    const int vorn = winkel == 90 || winkel == 180 ? hoehe - y1 : y0;
    (quer ? uAnfang : vAnfang) = vorn;
    (quer ? uEnde : vEnde) = vorn + (y1 - y0);
    uchar* zielBits = ziel.bits();
    const qsizetype zielSchritt = ziel.bytesPerLine();
    const auto zielZeile = [&](int v) { return reinterpret_cast<QRgb*>(zielBits + qsizetype(v) * zielSchritt); };
    // The turned picture goes to memory past the cache, as a picture read
    // at its own size does (see Sechzehn::schreiben): by four pixels down
    // the columns only where each cache line it writes is written whole
    // (rows on cache lines, the columns begun on one), else a line would
    // go out in parts; by whole rows where rows lie on 16 bytes.
#if defined(__SSE2__)
    const bool strom = quer ? zeilenSindAusgerichtet(ziel) && uAnfang % 16 == 0
                            : ((quintptr(zielBits) | quintptr(zielSchritt)) & 15) == 0;
    const auto schreiben = [strom](QRgb* wohin, __m128i was) {
        if (strom)
            _mm_stream_si128(reinterpret_cast<__m128i*>(wohin), was);
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(wohin), was);
    };
#endif
    constexpr int kachel = 64;
    for (int v0 = vAnfang; v0 < vEnde; v0 += kachel) {
        const int vBis = std::min(vEnde, v0 + kachel);
        for (int u0 = uAnfang; u0 < uEnde; u0 += kachel) {
            const int uBis = std::min(uEnde, u0 + kachel);
            int v = v0;
#if defined(__SSE2__)
            if (quer) {
                // Four source rows of four pixels, transposed in registers,
                // are four target rows. The source columns of target rows
                // v … v + 3 run up (90 degrees, or 270 mirrored) or down.
                const bool aufwaerts = (winkel == 90) != spiegeln;
                for (; v + 4 <= vBis; v += 4) {
                    QRgb* zeilen[4];
                    for (int j = 0; j < 4; ++j)
                        zeilen[j] = zielZeile(aufwaerts ? v + j : v + 3 - j);
                    const int vLinks = aufwaerts ? v : v + 3;
                    int u = u0;
                    for (const QRgb* von = ort(u, vLinks); u + 4 <= uBis; u += 4, von += 4 * schritt) {
                        const auto laden = [&](int k) {
                            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(von + k * schritt));
                        };
                        const __m128i a0 = laden(0), a1 = laden(1), a2 = laden(2), a3 = laden(3);
                        const __m128i t0 = _mm_unpacklo_epi32(a0, a1);
                        const __m128i t1 = _mm_unpacklo_epi32(a2, a3);
                        const __m128i t2 = _mm_unpackhi_epi32(a0, a1);
                        const __m128i t3 = _mm_unpackhi_epi32(a2, a3);
                        schreiben(zeilen[0] + u, _mm_unpacklo_epi64(t0, t1));
                        schreiben(zeilen[1] + u, _mm_unpackhi_epi64(t0, t1));
                        schreiben(zeilen[2] + u, _mm_unpacklo_epi64(t2, t3));
                        schreiben(zeilen[3] + u, _mm_unpackhi_epi64(t2, t3));
                    }
                    for (int j = 0; j < 4; ++j) {
                        QRgb* zeile = zielZeile(v + j);
                        for (int r = u; r < uBis; ++r)
                            zeile[r] = *ort(r, v + j);
                    }
                }
            }
#endif
            for (; v < vBis; ++v) {
                QRgb* zeile = zielZeile(v);
                int u = u0;
#if defined(__SSE2__)
                // A row read backwards (half a turn, or mirrored): four
                // pixels at a time, their order reversed in a register.
                if (schritt == -1) {
                    for (const QRgb* von = ort(u, v); u + 4 <= uBis; u += 4, von -= 4)
                        schreiben(zeile + u, _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(von - 3)),
                                                               _MM_SHUFFLE(0, 1, 2, 3)));
                }
#endif
                if (u < uBis) {
                    const QRgb* von = ort(u, v);
                    for (; u < uBis; ++u, von += schritt)
                        zeile[u] = *von;
                }
            }
        }
    }
#if defined(__SSE2__)
    if (strom)
        _mm_sfence();
#endif
}

} // namespace

QSize videobildAnzeigegroesse(const QVideoFrame& bild, const Bilddarstellung& darstellung)
{
    if (!bild.isValid() || bild.size().isEmpty())
        return QSize();
    QSize groesse = bild.size();
    if (darstellung.pixelBreite > 0 && darstellung.pixelHoehe > 0
        && darstellung.pixelBreite != darstellung.pixelHoehe) {
        // Wider pixels widen the picture, taller ones heighten it: never
        // fewer pixels than the frame has.
        if (darstellung.pixelBreite > darstellung.pixelHoehe)
            groesse.setWidth(int(std::lround(double(groesse.width()) * darstellung.pixelBreite
                                             / darstellung.pixelHoehe)));
        else
            groesse.setHeight(int(std::lround(double(groesse.height()) * darstellung.pixelHoehe
                                              / darstellung.pixelBreite)));
    }
    const int winkel = lage(bild, darstellung).winkel;
    if (winkel == 90 || winkel == 270)
        groesse.transpose();
    return groesse;
}

bool videobildWieGespeichert(const QVideoFrame& bild, const Bilddarstellung& darstellung)
{
    // The 4:2:0 layouts read many pixels at a time, 8 bits or more. A
    // camera's 4:2:2 stays with the reading thread: the direct reading is
    // proven against the copy only for frames that can be made here.
    YuvLage yuv;
    if (!yuvLage(bild.pixelFormat(), yuv) || !(achtBitHalb(yuv) || sechzehnBitHalb(yuv)) || yuv.chromaTeilerY != 2)
        return false;
    const Lage l = lage(bild, darstellung);
    return !l.gespiegelt && l.winkel == 0 && videobildAnzeigegroesse(bild, darstellung) == bild.size();
}

QImage videobildDarstellen(const QVideoFrame& bild, const QSize& groesse, const Bilddarstellung& darstellung)
{
    return videobildDarstellen(bild, groesse, darstellung, QImage());
}

QImage videobildDarstellen(const QVideoFrame& bild, const QSize& groesse, const Bilddarstellung& darstellung,
                           QImage vorrat, QImage* zwischen)
{
    if (!bild.isValid() || groesse.isEmpty() || bild.size().isEmpty())
        return QImage();
    const Lage l = lage(bild, darstellung);
    const bool quer = l.winkel == 90 || l.winkel == 270;
    const bool drehen = l.gespiegelt || l.winkel;
    const auto passt = [](const QImage& b, const QSize& g) {
        return b.size() == g && b.format() == QImage::Format_RGB32 && b.isDetached();
    };
    // The frame is read in its own orientation and then turned: read into
    // the caller's picture for reading, turned into the picture shown
    // before, so that a turned stream takes no fresh memory either.
    const QSize gelesen = quer ? groesse.transposed() : groesse;
    QImage eigenes;
    QImage& ergebnis = drehen && zwischen ? *zwischen : eigenes;
    if (drehen) {
        // Strip by strip where the layout is read here: each strip is
        // turned while it is still in the cache, not the whole picture
        // read out to memory and read back.
        QImage gedreht = passt(vorrat, groesse) && zeilenSindAusgerichtet(vorrat) ? std::move(vorrat)
                                                                                 : zeilenAusgerichtet(groesse);
        if (gedreht.isNull())
            return QImage();
        if (yuvStreifenweise(bild, gelesen, darstellung.umfang, ergebnis, [&](int y0, int y1) {
                drehenIn(ergebnis, y0, y1, gelesen.height(), l.gespiegelt, l.winkel, gedreht);
            }))
            return gedreht;
        vorrat = std::move(gedreht);
    }
    if (!drehen && passt(vorrat, gelesen))
        ergebnis = std::move(vorrat);
    else if (!passt(ergebnis, gelesen))
        ergebnis = QImage(gelesen, QImage::Format_RGB32);
    if (ergebnis.isNull())
        return QImage();
    if (!videobildZeichnen(bild, ergebnis, darstellung.umfang)) {
        // Layouts not read here, and frames whose planes are laid out by
        // other rules than the layout's, go to GStreamer's converter; Qt's
        // whole-frame conversion crashes on some of them (planar 4:2:2).
        ergebnis = videobildWandeln(bild, ergebnis.size());
        if (ergebnis.isNull())
            return QImage();
    }
    if (!drehen)
        return std::move(ergebnis);
    QImage gedreht = passt(vorrat, groesse) ? std::move(vorrat) : QImage(groesse, QImage::Format_RGB32);
    if (gedreht.isNull())
        return QImage();
    drehenIn(ergebnis, 0, ergebnis.height(), ergebnis.height(), l.gespiegelt, l.winkel, gedreht);
    return gedreht;
}

QImage videobildVerkleinern(const QVideoFrame& bild, const QSize& groesse)
{
    return videobildDarstellen(bild, groesse);
}
