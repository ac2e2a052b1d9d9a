#include "output/videovorschaubild.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <vector>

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

QImage yuvVerkleinern(const QVideoFrame& f, const YuvLage& l, const QSize& groesse)
{
    const int breite = f.width();
    const int hoehe = f.height();
    const QVideoFrameFormat format = f.surfaceFormat();
    const Farbmatrix m = farbmatrix(format.colorSpace());
    const bool voll = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double yFaktor = voll ? 1.0 : 255.0 / 219.0;
    const double cFaktor = voll ? 1.0 : 255.0 / 224.0;
    const int ySockel = voll ? 0 : 16;

    // The source column of every picture column, taken from its middle.
    std::vector<int> spalten(static_cast<std::size_t>(groesse.width()));
    for (int x = 0; x < groesse.width(); ++x)
        spalten[std::size_t(x)] = std::min(breite - 1, int((2LL * x + 1) * breite / (2LL * groesse.width())));

    QImage ziel(groesse, QImage::Format_RGB32);
    const uchar* yEbene = f.bits(0);
    const uchar* uEbene = f.bits(l.uEbene);
    const uchar* vEbene = f.bits(l.vEbene);
    const int yZeile = f.bytesPerLine(0);
    const int uZeile = f.bytesPerLine(l.uEbene);
    const int vZeile = f.bytesPerLine(l.vEbene);
    for (int y = 0; y < groesse.height(); ++y) {
        const int sy = std::min(hoehe - 1, int((2LL * y + 1) * hoehe / (2LL * groesse.height())));
        const uchar* yReihe = yEbene + qsizetype(sy) * yZeile + l.yVersatz;
        const int cy = sy / l.chromaTeilerY;
        const uchar* uReihe = uEbene + qsizetype(cy) * uZeile + l.uVersatz;
        const uchar* vReihe = vEbene + qsizetype(cy) * vZeile + l.vVersatz;
        auto* aus = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        for (int x = 0; x < groesse.width(); ++x) {
            const int sx = spalten[std::size_t(x)];
            const int cx = sx / l.chromaTeilerX;
            const double luma = (yReihe[qsizetype(sx) * l.yAbstand] - ySockel) * yFaktor;
            const double u = (uReihe[qsizetype(cx) * l.chromaAbstand] - 128) * cFaktor;
            const double v = (vReihe[qsizetype(cx) * l.chromaAbstand] - 128) * cFaktor;
            const auto kanal = [](double wert) { return std::clamp(int(wert + 0.5), 0, 255); };
            aus[x] = qRgb(kanal(luma + m.kr * v), kanal(luma - m.kgu * u - m.kgv * v), kanal(luma + m.kb * u));
        }
    }
    return ziel;
}

} // namespace

QImage videobildVerkleinern(const QVideoFrame& bild, const QSize& groesse)
{
    if (!bild.isValid() || groesse.isEmpty() || bild.size().isEmpty())
        return QImage();
    QVideoFrame f(bild);
    YuvLage lage;
    const bool yuv = yuvLage(f.pixelFormat(), lage);
    const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(f.pixelFormat());
    if ((yuv || rgb != QImage::Format_Invalid) && f.map(QVideoFrame::ReadOnly)) {
        QImage ergebnis;
        if (yuv) {
            ergebnis = yuvVerkleinern(f, lage, groesse);
        } else {
            // The frame's own pixels, wrapped without a copy; the fast
            // scaling reads only the pixels it keeps.
            const QImage ganz(f.bits(0), f.width(), f.height(), f.bytesPerLine(0), rgb);
            ergebnis = ganz.scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_RGB32);
        }
        f.unmap();
        return ergebnis;
    }
    // Layouts of other kinds (hardware textures among them) take Qt's way.
    const QImage ganz = f.toImage();
    if (ganz.isNull())
        return QImage();
    return ganz.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
