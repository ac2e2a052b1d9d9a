#pragma once
// Clips of four coloured fields (made by the shared clip maker) in any
// codec, layout, range, matrix, pixel shape and turn, and the picture the
// media framework alone makes of them: what the projector tests hold the
// output against.
#include "anzeigetestmittel.h"
#include "support/testclips.h"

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

// The four fields of every clip (top left, top right, bottom left, bottom
// right), as the shared clip maker paints them.
inline QColor feld(int i)
{
    return Testclips::viertelFarbe(i);
}

// One clip of the tables: how it is made, and how it is checked.
struct Clipart
{
    Testclips::Klipp klipp;
    QString endung = QStringLiteral("mp4");
    bool auch4k = false; // also shown on the 4K projector
    // The media framework's decoder itself takes the picture for another
    // range than the file's (it names full range only for the "J" layouts of
    // the decoder library): the projector shows what GStreamer alone shows.
    bool wieGStreamer = false;
};

// A clip of four coloured fields; `matrix` and `bereich` as the clip maker
// takes them, `pixelseiten` as "64:45", `drehung` clockwise.
inline Clipart k(const QString& kodierer, const QString& pixel, const QString& matrix, const QString& bereich = QString(),
                 QSize groesse = QSize(320, 240), const QString& pixelseiten = QString(), int drehung = 0,
                 const QString& endung = QStringLiteral("mp4"), bool auch4k = false, bool wieGStreamer = false)
{
    Clipart c;
    c.klipp.kodierer = kodierer;
    c.klipp.pixelformat = pixel;
    c.klipp.matrix = matrix;
    c.klipp.bereich = bereich;
    c.klipp.breite = groesse.width();
    c.klipp.hoehe = groesse.height();
    c.klipp.pixelseiten = pixelseiten;
    c.klipp.drehung = drehung;
    c.klipp.muster = Testclips::Muster::Viertel;
    c.klipp.sekunden = 1;
    c.endung = endung;
    c.auch4k = auch4k;
    c.wieGStreamer = wieGStreamer;
    return c;
}

inline bool clipMachen(const Clipart& c, const QString& pfad)
{
    return Testclips::schreiben(pfad, c.klipp);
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
    for (int i = 0; i < 4; ++i) {
        const QColor f = feld(i);
        const int d = qAbs(f.red() - farbe.red()) + qAbs(f.green() - farbe.green()) + qAbs(f.blue() - farbe.blue());
        if (d < abstand) {
            abstand = d;
            bestes = i;
        }
    }
    return bestes;
}

} // namespace Farbfeldclips
