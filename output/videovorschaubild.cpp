#include "output/videovorschaubild.h"

#include "output/videobildwandler.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cmath>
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
    int chromaTeilerX = 1;  // chroma samples per luma sample, across
    int chromaTeilerY = 1;  // and down
    int yAbstand = 1;       // bytes from one luma sample to the next
    int chromaAbstand = 1;  // bytes from one chroma sample to the next
    int yVersatz = 0;       // of the first luma byte within its plane's row
    int uVersatz = 0;
    int vVersatz = 0;
};

bool yuvLage(QVideoFrameFormat::PixelFormat format, YuvLage& l)
{
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
        l = {1, 2, 2, 2, 1, 1, 0, 0, 0};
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

Festfaktoren festfaktoren(const QVideoFrameFormat& format)
{
    const Farbmatrix m = farbmatrix(format.colorSpace());
    const bool voll = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double yFaktor = voll ? 1.0 : 255.0 / 219.0;
    const double cFaktor = voll ? 1.0 : 255.0 / 224.0;
    const auto fest = [](double wert) { return int(std::lround(wert * 64)); };
    return {voll ? 0 : 16, int(std::lround(yFaktor * 64 * 256)), fest(m.kr * cFaktor), fest(m.kgu * cFaktor),
            fest(m.kgv * cFaktor), fest(m.kb * cFaktor)};
}

// One row: luma, and chroma already one sample per pixel, into RGB32.
void zeileWandeln(const uchar* yZeile, const uchar* uZeile, const uchar* vZeile, QRgb* aus, int breite,
                  const Festfaktoren& k)
{
    int x = 0;
#if defined(__SSE2__)
    // Sixteen pixels at a time in 16-bit lanes. The sums are saturated:
    // what lies beyond 32767 / 64 is white anyway, and below 0 black.
    const __m128i null = _mm_setzero_si128();
    const __m128i sockel = _mm_set1_epi8(char(k.ySockel));
    const __m128i mitte = _mm_set1_epi16(128);
    const __m128i yk = _mm_set1_epi16(short(k.y));
    const __m128i rv = _mm_set1_epi16(short(k.rv));
    const __m128i gu = _mm_set1_epi16(short(k.gu));
    const __m128i gv = _mm_set1_epi16(short(k.gv));
    const __m128i bu = _mm_set1_epi16(short(k.bu));
    const __m128i rundung = _mm_set1_epi16(32);
    const __m128i alpha = _mm_set1_epi8(char(0xff));
    const auto kanal16 = [&](__m128i luma, __m128i summe) {
        return _mm_srai_epi16(_mm_adds_epi16(_mm_adds_epi16(luma, summe), rundung), 6);
    };
    for (; x + 16 <= breite; x += 16) {
        const __m128i y8 = _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(yZeile + x)), sockel);
        const __m128i u8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(uZeile + x));
        const __m128i v8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(vZeile + x));
        __m128i r[2], g[2], b[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i yh = h ? _mm_unpackhi_epi8(null, y8) : _mm_unpacklo_epi8(null, y8);
            const __m128i luma = _mm_mulhi_epu16(yh, yk);
            const __m128i u = _mm_sub_epi16(h ? _mm_unpackhi_epi8(u8, null) : _mm_unpacklo_epi8(u8, null), mitte);
            const __m128i v = _mm_sub_epi16(h ? _mm_unpackhi_epi8(v8, null) : _mm_unpacklo_epi8(v8, null), mitte);
            r[h] = kanal16(luma, _mm_mullo_epi16(v, rv));
            g[h] = kanal16(luma, _mm_sub_epi16(null, _mm_adds_epi16(_mm_mullo_epi16(u, gu), _mm_mullo_epi16(v, gv))));
            b[h] = kanal16(luma, _mm_mullo_epi16(u, bu));
        }
        const __m128i r8 = _mm_packus_epi16(r[0], r[1]);
        const __m128i g8 = _mm_packus_epi16(g[0], g[1]);
        const __m128i b8 = _mm_packus_epi16(b[0], b[1]);
        // Bytes B, G, R, A: a 32-bit pixel 0xAARRGGBB.
        const __m128i bgLo = _mm_unpacklo_epi8(b8, g8);
        const __m128i bgHi = _mm_unpackhi_epi8(b8, g8);
        const __m128i raLo = _mm_unpacklo_epi8(r8, alpha);
        const __m128i raHi = _mm_unpackhi_epi8(r8, alpha);
        auto* ziel = reinterpret_cast<__m128i*>(aus + x);
        _mm_storeu_si128(ziel, _mm_unpacklo_epi16(bgLo, raLo));
        _mm_storeu_si128(ziel + 1, _mm_unpackhi_epi16(bgLo, raLo));
        _mm_storeu_si128(ziel + 2, _mm_unpacklo_epi16(bgHi, raHi));
        _mm_storeu_si128(ziel + 3, _mm_unpackhi_epi16(bgHi, raHi));
    }
#endif
    // The same arithmetic one pixel at a time, for the rest of the row.
    const auto kanal = [](int luma, int summe) {
        return std::clamp((std::clamp(luma + summe, -32768, 32767) + 32) >> 6, 0, 255);
    };
    for (; x < breite; ++x) {
        const int luma = (std::max(0, yZeile[x] - k.ySockel) * 256 * k.y) >> 16;
        const int u = uZeile[x] - 128;
        const int v = vZeile[x] - 128;
        aus[x] = qRgb(kanal(luma, v * k.rv), kanal(luma, -(u * k.gu + v * k.gv)), kanal(luma, u * k.bu));
    }
}

// Reads the frame's planes at the pixels of `ziel` (nearest sample, the
// middle of each target pixel) and fills it. The frame is mapped.
void yuvZeichnen(const QVideoFrame& f, const YuvLage& l, QImage& ziel)
{
    const int breite = f.width();
    const int hoehe = f.height();
    const int zielBreite = ziel.width();
    const Festfaktoren k = festfaktoren(f.surfaceFormat());

    // Where the samples of every target column lie within their rows.
    const std::size_t spalten = std::size_t(zielBreite);
    std::vector<int> ySpalten(spalten), uSpalten(spalten), vSpalten(spalten);
    for (int x = 0; x < zielBreite; ++x) {
        const int sx = std::min(breite - 1, int((2LL * x + 1) * breite / (2LL * zielBreite)));
        const int cx = sx / l.chromaTeilerX;
        ySpalten[std::size_t(x)] = sx * l.yAbstand + l.yVersatz;
        uSpalten[std::size_t(x)] = cx * l.chromaAbstand + l.uVersatz;
        vSpalten[std::size_t(x)] = cx * l.chromaAbstand + l.vVersatz;
    }
    // Luma is read in place where the frame's row is the target's row.
    const bool lumaDirekt = zielBreite == breite && l.yAbstand == 1 && l.yVersatz == 0;
    std::vector<uchar> yPuffer(spalten), uPuffer(spalten), vPuffer(spalten);

    const uchar* yEbene = f.bits(0);
    const uchar* uEbene = f.bits(l.uEbene);
    const uchar* vEbene = f.bits(l.vEbene);
    const int yZeile = f.bytesPerLine(0);
    const int uZeile = f.bytesPerLine(l.uEbene);
    const int vZeile = f.bytesPerLine(l.vEbene);
    int letzteChromazeile = -1;
    for (int y = 0; y < ziel.height(); ++y) {
        const int sy = std::min(hoehe - 1, int((2LL * y + 1) * hoehe / (2LL * ziel.height())));
        const uchar* yReihe = yEbene + qsizetype(sy) * yZeile;
        const uchar* lumen = yReihe;
        if (!lumaDirekt) {
            for (int x = 0; x < zielBreite; ++x)
                yPuffer[std::size_t(x)] = yReihe[ySpalten[std::size_t(x)]];
            lumen = yPuffer.data();
        }
        // Neighbouring rows often share their chroma row.
        const int cy = sy / l.chromaTeilerY;
        if (cy != letzteChromazeile) {
            const uchar* uReihe = uEbene + qsizetype(cy) * uZeile;
            const uchar* vReihe = vEbene + qsizetype(cy) * vZeile;
            for (int x = 0; x < zielBreite; ++x) {
                uPuffer[std::size_t(x)] = uReihe[uSpalten[std::size_t(x)]];
                vPuffer[std::size_t(x)] = vReihe[vSpalten[std::size_t(x)]];
            }
            letzteChromazeile = cy;
        }
        zeileWandeln(lumen, uPuffer.data(), vPuffer.data(), reinterpret_cast<QRgb*>(ziel.scanLine(y)), zielBreite,
                     k);
    }
}

} // namespace

bool videobildZeichnen(const QVideoFrame& bild, QImage& ziel)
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
        yuvZeichnen(f, lage, ziel);
    } else {
        // The frame's own pixels, wrapped without a copy; the fast scaling
        // reads only the pixels it keeps.
        const QImage ganz(f.bits(0), f.width(), f.height(), f.bytesPerLine(0), rgb);
        const QImage klein = ganz.scaled(ziel.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < ziel.height(); ++y)
            std::copy_n(klein.constScanLine(y), ziel.width() * 4, ziel.scanLine(y));
    }
    f.unmap();
    return true;
}

QImage videobildVerkleinern(const QVideoFrame& bild, const QSize& groesse)
{
    if (!bild.isValid() || groesse.isEmpty() || bild.size().isEmpty())
        return QImage();
    QImage ergebnis(groesse, QImage::Format_RGB32);
    if (videobildZeichnen(bild, ergebnis))
        return ergebnis;
    // Layouts not read here go to GStreamer's converter; Qt's whole-frame
    // conversion crashes on some of them (planar 4:2:2).
    return videobildWandeln(bild, groesse);
}
