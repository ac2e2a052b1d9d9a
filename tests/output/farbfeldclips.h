#pragma once
// Clips of four coloured fields (made by the shared clip maker) in any
// codec, layout, range, matrix, pixel shape and turn, and the picture the
// media framework alone makes of them: what the projector tests hold the
// output against.
#include "anzeigetestmittel.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/wiedergabeherkunft.h"
#include "support/testclips.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>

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

// The names the clip tables write their kinds with, as ffmpeg takes them:
// encoders, colour matrices, ranges and containers.
namespace Kodiernamen {
inline const QString x264 = QStringLiteral("libx264");
inline const QString x265 = QStringLiteral("libx265");
inline const QString vp9 = QStringLiteral("libvpx-vp9");
inline const QString bt709 = QStringLiteral("bt709");
inline const QString bt601 = QStringLiteral("bt601");
inline const QString tv = QStringLiteral("tv");
inline const QString pc = QStringLiteral("pc");
inline const QString mp4 = QStringLiteral("mp4");
inline const QString webm = QStringLiteral("webm");
} // namespace Kodiernamen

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

// The four fields of `bild` inside its picture box `ist`: each where
// GStreamer puts it in `referenz`, in the colour it was made of (or the
// reference's own colour where the clip is shown as GStreamer shows it).
// What differs, in words; empty when all four hold.
inline QStringList felderPruefen(const QImage& bild, const QRect& ist, const QImage& referenz, bool wieGStreamer = false)
{
    QStringList fehler;
    for (const QPointF anteil : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
        const QColor dort = referenz.pixelColor(int(anteil.x() * referenz.width()), int(anteil.y() * referenz.height()));
        const QPoint stelle(ist.left() + int(anteil.x() * ist.width()), ist.top() + int(anteil.y() * ist.height()));
        const QColor farbe = bild.pixelColor(stelle);
        const QColor soll = wieGStreamer ? dort : feld(naechstesFeld(dort));
        if (!Anzeigetest::farbeNahe(farbe, soll, 5))
            fehler << QStringLiteral("bei %1,%2: %3 statt %4").arg(stelle.x()).arg(stelle.y()).arg(farbe.name(), soll.name());
    }
    return fehler;
}

inline QImage fensterbild(QWidget& fenster)
{
    fenster.repaint();
    return fenster.screen()->grabWindow(fenster.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The clips of a table of kinds and their reference pictures, each made
// once, in a folder of their own.
class Clipvorrat
{
public:
    explicit Clipvorrat(QHash<QString, Clipart> arten) : alleArten(std::move(arten)) {}
    const QHash<QString, Clipart>& arten() const { return alleArten; }
    bool bereit() const { return ordner.isValid(); }
    // A path in the clips' folder.
    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // The clip of that kind and its reference picture.
    bool clipUndReferenz(const QString& art, QString& clip, QImage& referenz)
    {
        if (!clips.contains(art)) {
            const Clipart c = alleArten.value(art);
            const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("clip%1.%2").arg(clips.size()).arg(c.endung));
            clips.insert(art, clipMachen(c, pfad) ? pfad : QString());
            referenzen.insert(art, clips.value(art).isEmpty() ? QImage() : referenzbild(pfad, pfad + QStringLiteral(".png")));
        }
        clip = clips.value(art);
        referenz = referenzen.value(art);
        return !clip.isEmpty() && !referenz.isNull();
    }

private:
    QTemporaryDir ordner;
    QHash<QString, Clipart> alleArten;
    QHash<QString, QString> clips;
    QHash<QString, QImage> referenzen;
};

// What a table's tests need before their first row: the clips' folder, and
// ffmpeg and GStreamer's own player to make the clips and their references
// (without them every row is skipped). Fails or skips the running test.
inline void vorratPruefen(const Clipvorrat& vorrat)
{
    QVERIFY(vorrat.bereit());
    if (!Anzeigetest::ffmpegVorhanden() || QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0")).isEmpty())
        QSKIP("ffmpeg oder gst-launch-1.0 fehlt");
}

// The clip of kind `art` on the output window on `schirm`: its picture,
// in the reference's shape as large as the screen holds it, in the middle,
// holds the four fields. Fails the running test otherwise.
inline void aufDemProjektorPruefen(Clipvorrat& vorrat, const QString& art, QScreen* schirm)
{
    const Clipart c = vorrat.arten().value(art);
    if (!Testclips::kodiererVorhanden(c.klipp.kodierer))
        QSKIP("ffmpeg kann diesen Kodierer nicht");
    QString clip;
    QImage referenz;
    QVERIFY2(vorrat.clipUndReferenz(art, clip, referenz), qPrintable(art));

    DisplayWindow w;
    w.aufBildschirmAnzeigen(schirm);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.size(), schirm->size());
    MediaObject v;
    v.medientyp = Medientyp::Video;
    v.dateipfad = clip;
    v.titel = art;
    // Emergency content loops: the picture stays however long the
    // check takes.
    w.medienobjektAnzeigen(v, 0, Wiedergabeherkunft::Notfall);

    // Where the picture must lie: the reference's shape, as large as
    // the projector holds it, in the middle.
    QRect soll(QPoint(0, 0), referenz.size().scaled(w.size(), Qt::KeepAspectRatio));
    soll.moveCenter(w.rect().center());
    const int spiel = std::max(2, w.width() / 640);
    QStringList fehler;
    const auto pruefen = [&](const QImage& bild) {
        fehler.clear();
        const QRect ist = bildkasten(bild);
        if (qAbs(ist.left() - soll.left()) > spiel || qAbs(ist.right() - soll.right()) > spiel
            || qAbs(ist.top() - soll.top()) > spiel || qAbs(ist.bottom() - soll.bottom()) > spiel) {
            fehler << QStringLiteral("Bild bei %1,%2 %3x%4, erwartet %5,%6 %7x%8")
                              .arg(ist.x()).arg(ist.y()).arg(ist.width()).arg(ist.height())
                              .arg(soll.x()).arg(soll.y()).arg(soll.width()).arg(soll.height());
            return false;
        }
        fehler = felderPruefen(bild, ist, referenz, c.wieGStreamer);
        return fehler.isEmpty();
    };
    // The file's own facts (pixel shape, range) are read beside the
    // player: the picture takes its final form once they are known.
    QElapsedTimer uhr;
    uhr.start();
    bool richtig = false;
    while (!(richtig = pruefen(fensterbild(w))) && uhr.elapsed() < 20000)
        QTest::qWait(50);
    QVERIFY2(richtig, qPrintable(fehler.join(QStringLiteral("; "))));
    w.leeren();
}

} // namespace Farbfeldclips
