#pragma once
// Clips of four coloured fields, made with ffmpeg in any codec, layout,
// range, matrix, pixel shape and turn, and the picture the media framework
// alone makes of them: what the projector tests hold the output against.
#include "anzeigetestmittel.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <climits>

namespace Farbfeldclips {

using Anzeigetest::ffmpeg;

// The four fields of every clip (top left, top right, bottom left, bottom
// right): saturated colours, where a wrong matrix or range shows most.
const QList<QColor> felder{QColor(220, 20, 20), QColor(20, 200, 40), QColor(30, 40, 220), QColor(235, 235, 60)};

// How one clip is made.
struct Clipart
{
    QString kodierer;     // ffmpeg encoder
    QString pixel;        // ffmpeg pixel format
    QString matrix;       // "bt709", "bt601" (tagged) or empty (untagged, made as the player assumes)
    bool voll = false;    // full range, tagged so
    QSize groesse{320, 240};
    QString pixelform;    // sample aspect ratio, e.g. "64/45"; empty 1:1
    int drehung = 0;      // the container's rotation tag
    QString endung = QStringLiteral("mp4");
    bool auch4k = false;  // also shown on the 4K projector
    // The media framework's decoder itself takes the picture for another
    // range than the file's (it names full range only for the "J" layouts of
    // the decoder library): the projector shows what GStreamer alone shows.
    bool wieGStreamer = false;
};

inline Clipart k(const QString& kodierer, const QString& pixel, const QString& matrix, bool voll = false,
          QSize groesse = QSize(320, 240), const QString& pixelform = QString(), int drehung = 0,
          const QString& endung = QStringLiteral("mp4"), bool auch4k = false, bool wieGStreamer = false)
{
    return {kodierer, pixel, matrix, voll, groesse, pixelform, drehung, endung, auch4k, wieGStreamer};
}

// The ffmpeg filter graph of the four fields in RGB, turned into YUV with
// the clip's matrix and range.
inline QString feldergraph(const Clipart& c)
{
    const int b1 = c.groesse.width() / 2, b2 = c.groesse.width() - b1;
    const int h1 = c.groesse.height() / 2, h2 = c.groesse.height() - h1;
    const auto feld = [](const QColor& farbe, int b, int h, const QString& name) {
        return QStringLiteral("color=c=0x%1:s=%2x%3:r=25:d=1,format=gbrp[%4];")
                .arg(farbe.name().mid(1))
                .arg(b)
                .arg(h)
                .arg(name);
    };
    // Untagged clips are made with the matrix the framework assumes for
    // untagged pictures: BT.709 from HD on, BT.601 below.
    const QString matrix = !c.matrix.isEmpty() ? c.matrix
                         : c.groesse.height() >= 720 ? QStringLiteral("bt709") : QStringLiteral("bt601");
    QString graph = feld(felder.at(0), b1, h1, QStringLiteral("a")) + feld(felder.at(1), b2, h1, QStringLiteral("b"))
                    + feld(felder.at(2), b1, h2, QStringLiteral("c")) + feld(felder.at(3), b2, h2, QStringLiteral("d"))
                    + QStringLiteral("[a][b]hstack[o];[c][d]hstack[u];[o][u]vstack,scale=out_color_matrix=%1:"
                                     "out_range=%2,format=%3")
                              .arg(matrix == QLatin1String("bt601") ? QStringLiteral("bt601") : matrix,
                                   c.voll ? QStringLiteral("pc") : QStringLiteral("tv"), c.pixel);
    if (!c.pixelform.isEmpty())
        graph += QStringLiteral(",setsar=%1").arg(c.pixelform);
    return graph;
}

inline bool clipMachen(const Clipart& c, const QString& pfad)
{
    QStringList a{QStringLiteral("-filter_complex"), feldergraph(c), QStringLiteral("-c:v"), c.kodierer};
    // Lossless or nearly: the colours are the encoder's least concern.
    if (c.kodierer == QLatin1String("libx264"))
        a << QStringLiteral("-preset") << QStringLiteral("ultrafast") << QStringLiteral("-qp") << QStringLiteral("0");
    else if (c.kodierer == QLatin1String("libx265"))
        a << QStringLiteral("-preset") << QStringLiteral("ultrafast") << QStringLiteral("-x265-params")
          << QStringLiteral("lossless=1:log-level=error");
    else if (c.kodierer == QLatin1String("libvpx-vp9"))
        a << QStringLiteral("-lossless") << QStringLiteral("1") << QStringLiteral("-deadline") << QStringLiteral("realtime")
          << QStringLiteral("-cpu-used") << QStringLiteral("8");
    else
        a << QStringLiteral("-q:v") << QStringLiteral("2");
    if (!c.matrix.isEmpty())
        a << QStringLiteral("-colorspace") << (c.matrix == QLatin1String("bt601") ? QStringLiteral("smpte170m") : c.matrix)
          << QStringLiteral("-color_primaries") << (c.matrix == QLatin1String("bt601") ? QStringLiteral("smpte170m") : c.matrix)
          << QStringLiteral("-color_trc") << (c.matrix == QLatin1String("bt601") ? QStringLiteral("smpte170m") : c.matrix);
    if (c.voll && c.pixel != QLatin1String("yuvj420p") && c.pixel != QLatin1String("yuvj422p"))
        a << QStringLiteral("-color_range") << QStringLiteral("pc");
    a << QStringLiteral("-pix_fmt") << c.pixel << QStringLiteral("-an");
    if (!c.drehung)
        return ffmpeg(a, pfad);
    // The rotation tag goes on in a second step, as a phone's file carries it.
    const QString roh = pfad + QStringLiteral(".roh.") + c.endung;
    return ffmpeg(a, roh)
        && ffmpeg({QStringLiteral("-i"), roh, QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-metadata:s:v:0"),
                   QStringLiteral("rotate=%1").arg(c.drehung)},
                  pfad);
}

// The first picture of the file as GStreamer alone shows it: decoded,
// turned as its stream says and scaled to square pixels.
inline QImage referenzbild(const QString& clip, const QString& png)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0")),
            {QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + clip, QStringLiteral("!"),
             QStringLiteral("decodebin"), QStringLiteral("!"), QStringLiteral("videoconvert"), QStringLiteral("!"),
             QStringLiteral("videoflip"), QStringLiteral("video-direction=auto"), QStringLiteral("!"),
             QStringLiteral("videoscale"), QStringLiteral("!"), QStringLiteral("video/x-raw,pixel-aspect-ratio=1/1"),
             QStringLiteral("!"), QStringLiteral("videoconvert"), QStringLiteral("!"),
             QStringLiteral("video/x-raw,format=RGB"), QStringLiteral("!"), QStringLiteral("pngenc"),
             QStringLiteral("snapshot=true"), QStringLiteral("!"), QStringLiteral("filesink"),
             QStringLiteral("location=") + png});
    if (!p.waitForFinished(300000) || p.exitCode() != 0)
        return QImage();
    return QImage(png);
}

// The box of the picture: where its middle row and middle column stop
// being black (the picture is a rectangle with no black in it).
inline QRect bildkasten(const QImage& bild)
{
    const auto hell = [&](int x, int y) {
        const QRgb p = bild.pixel(x, y);
        return qRed(p) > 12 || qGreen(p) > 12 || qBlue(p) > 12;
    };
    const int mx = bild.width() / 2, my = bild.height() / 2;
    int links = 0, rechts = bild.width() - 1, oben = 0, unten = bild.height() - 1;
    while (links < bild.width() && !hell(links, my))
        ++links;
    while (rechts > links && !hell(rechts, my))
        --rechts;
    while (oben < bild.height() && !hell(mx, oben))
        ++oben;
    while (unten > oben && !hell(mx, unten))
        --unten;
    return links >= bild.width() || oben >= bild.height() ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

inline int naechstesFeld(const QColor& farbe)
{
    int bestes = 0;
    int abstand = INT_MAX;
    for (int i = 0; i < felder.size(); ++i) {
        const QColor& f = felder.at(i);
        const int d = qAbs(f.red() - farbe.red()) + qAbs(f.green() - farbe.green()) + qAbs(f.blue() - farbe.blue());
        if (d < abstand) {
            abstand = d;
            bestes = i;
        }
    }
    return bestes;
}

} // namespace Farbfeldclips
