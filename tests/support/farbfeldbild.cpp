/*
 * Paints a frame with four flat colour quadrants, one pixel at a time. Layouts that QImage can
 * hold are painted through an image laid over the frame's memory; the rest convert each pixel's
 * colour to 8-bit Y, U and V and store it through setzen or setzen16 at the place the layout gives
 * it. All writes happen while the frame is mapped, and it is unmapped before being returned.
 */
#include "support/farbfeldbild.h"

#include <QImage>

#include <algorithm>
#include <cmath>

QVideoFrame farbfeldbild(QVideoFrameFormat::PixelFormat pixel, QVideoFrameFormat::ColorSpace raum,
                         QVideoFrameFormat::ColorRange bereich, QSize groesse, const QList<QColor>& feldfarben)
{
    QVideoFrameFormat format(groesse, pixel);
    format.setColorSpace(raum);
    format.setColorRange(bereich);
    QVideoFrame f(format);
    if (!f.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    // Integer halves give the extra column or row of an odd size to the right and bottom fields:
    // at width 5, columns 0 and 1 are left and 2 to 4 right. The list needs four colours, since
    // at() checks the index only by assertion.
    const auto feld = [&](int x, int y) {
        return feldfarben.at((y < groesse.height() / 2 ? 0 : 2) + (x < groesse.width() / 2 ? 0 : 1));
    };
    const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(pixel);
    if (rgb != QImage::Format_Invalid) {
        // The image borrows the mapped memory with the frame's own row stride, so setPixelColor
        // writes straight into the frame and must finish before unmap().
        QImage bild(f.bits(0), f.width(), f.height(), f.bytesPerLine(0), rgb);
        for (int y = 0; y < groesse.height(); ++y)
            for (int x = 0; x < groesse.width(); ++x)
                bild.setPixelColor(x, y, feld(x, y));
        f.unmap();
        return f;
    }
    // JPEG's colours (the framework calls them Adobe RGB) are BT.601 in the
    // full range, whatever range the frame names.
    const bool jpeg = raum == QVideoFrameFormat::ColorSpace_AdobeRgb;
    const bool sd = raum == QVideoFrameFormat::ColorSpace_BT601 || jpeg;
    const double kr = sd ? 0.299 : 0.2126;
    const double kb = sd ? 0.114 : 0.0722;
    const bool voll = bereich == QVideoFrameFormat::ColorRange_Full || jpeg;
    struct Yuv { int y, u, v; };
    // Red (255, 0, 0) with BT.601 factors has a luma of 76.2, cb -43.0 and cr 127.5. The limited
    // range stores 81, 90, 240; the full range 76, 85, 255, where the clamp catches a cr that
    // could round to 256.
    const auto yuv = [&](const QColor& c) {
        const double luma = kr * c.red() + (1 - kr - kb) * c.green() + kb * c.blue();
        const double cb = (c.blue() - luma) / (2 * (1 - kb));
        const double cr = (c.red() - luma) / (2 * (1 - kr));
        const auto rund = [](double w) { return std::clamp(int(std::lround(w)), 0, 255); };
        return voll ? Yuv{rund(luma), rund(128 + cb), rund(128 + cr)}
                    : Yuv{rund(16 + luma * 219 / 255), rund(128 + cb * 224 / 255), rund(128 + cr * 224 / 255)};
    };
    // Only bytes inside the plane as Qt laid it out are written: Qt 6.4 makes
    // some planes of odd sizes too small for their rows, and the frame is
    // then meant to be refused by its readers, not written past.
    const auto drin = [&](int ebene, qsizetype stelle, int bytes) {
        return ebene < f.planeCount() && stelle >= 0 && stelle + bytes <= f.mappedBytes(ebene);
    };
    const auto setzen = [&](int ebene, int x, int y, int wert) {
        const qsizetype stelle = qsizetype(y) * f.bytesPerLine(ebene) + x;
        if (drin(ebene, stelle, 1))
            f.bits(ebene)[stelle] = uchar(wert);
    };
    // A sample of `bits` bits in two bytes, little-endian, at its top
    // (`oben`) or in its low bits; `x` counts samples.
    const auto setzen16 = [&](int ebene, int x, int y, int wert8, int bits, bool oben) {
        // 235 at 10 bits becomes 940, stored low as the bytes AC 03; at the top it is 60160, bytes
        // 00 EB, the same as a 16-bit sample gets.
        const int wert = (wert8 << (bits - 8)) << (oben ? 16 - bits : 0);
        const qsizetype stelle = qsizetype(y) * f.bytesPerLine(ebene) + x * 2;
        if (!drin(ebene, stelle, 2))
            return;
        uchar* p = f.bits(ebene) + stelle;
        p[0] = uchar(wert & 0xff);
        p[1] = uchar(wert >> 8);
    };
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x) {
            const Yuv w = yuv(feld(x, y));
            switch (pixel) {
            case QVideoFrameFormat::Format_YUV420P:
            case QVideoFrameFormat::Format_YV12: {
                const bool yv = pixel == QVideoFrameFormat::Format_YV12;
                setzen(0, x, y, w.y);
                // Every pixel of a 2x2 block writes the shared chroma sample, so the last one,
                // bottom right, decides it where a field border cuts through a block.
                setzen(yv ? 2 : 1, x / 2, y / 2, w.u);
                setzen(yv ? 1 : 2, x / 2, y / 2, w.v);
                break;
            }
            case QVideoFrameFormat::Format_NV12:
            case QVideoFrameFormat::Format_NV21: {
                const bool nv21 = pixel == QVideoFrameFormat::Format_NV21;
                setzen(0, x, y, w.y);
                // U and V alternate in one plane: x = 5 addresses bytes 4 and 5, in swapped roles
                // for NV21.
                setzen(1, (x / 2) * 2 + (nv21 ? 1 : 0), y / 2, w.u);
                setzen(1, (x / 2) * 2 + (nv21 ? 0 : 1), y / 2, w.v);
                break;
            }
            case QVideoFrameFormat::Format_YUV422P:
                setzen(0, x, y, w.y);
                setzen(1, x / 2, y, w.u);
                setzen(2, x / 2, y, w.v);
                break;
            case QVideoFrameFormat::Format_AYUV:
                setzen(0, x * 4, y, 255);
                setzen(0, x * 4 + 1, y, w.y);
                setzen(0, x * 4 + 2, y, w.u);
                setzen(0, x * 4 + 3, y, w.v);
                break;
            case QVideoFrameFormat::Format_P010:
            case QVideoFrameFormat::Format_P016: {
                const int bits = pixel == QVideoFrameFormat::Format_P010 ? 10 : 16;
                setzen16(0, x, y, w.y, bits, true);
                setzen16(1, (x / 2) * 2, y / 2, w.u, bits, true);
                setzen16(1, (x / 2) * 2 + 1, y / 2, w.v, bits, true);
                break;
            }
            case QVideoFrameFormat::Format_YUV420P10:
                setzen16(0, x, y, w.y, 10, false);
                setzen16(1, x / 2, y / 2, w.u, 10, false);
                setzen16(2, x / 2, y / 2, w.v, 10, false);
                break;
            case QVideoFrameFormat::Format_UYVY:
                // Two pixels share four bytes, U Y V Y: x = 3 puts its luma in byte 7 and its
                // chroma in bytes 4 and 6.
                setzen(0, x * 2 + 1, y, w.y);
                setzen(0, (x / 2) * 4, y, w.u);
                setzen(0, (x / 2) * 4 + 2, y, w.v);
                break;
            case QVideoFrameFormat::Format_YUYV:
                setzen(0, x * 2, y, w.y);
                setzen(0, (x / 2) * 4 + 1, y, w.u);
                setzen(0, (x / 2) * 4 + 3, y, w.v);
                break;
            default:
                f.unmap();
                return QVideoFrame();
            }
        }
    }
    f.unmap();
    return f;
}
