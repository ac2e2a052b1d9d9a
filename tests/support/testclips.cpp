/*
 * Makes test clips by running ffmpeg on pictures and tones it generates itself, so no sample files
 * are needed. The Klipp form builds a filter graph: quelle() yields an RGB picture, scale turns it
 * into YUV with the chosen matrix and range, and the output options tag the stream to match. A
 * turn or mirroring is patched into the finished file afterwards by walking its boxes. Failures
 * come back as false, with ffmpeg's messages passed on to the test's error output.
 */
#include "support/testclips.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Testclips {

namespace {

// Options that keep each encoder fast on a busy machine; the picture stays
// what the filter made, only the compression is poorer.
QStringList schnell(const QString& kodierer)
{
    if (kodierer == QLatin1String("libx264"))
        return {QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("25")};
    if (kodierer == QLatin1String("libx265"))
        return {QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("25"),
                QStringLiteral("-x265-params"), QStringLiteral("log-level=error")};
    if (kodierer == QLatin1String("libvpx-vp9") || kodierer == QLatin1String("libvpx"))
        return {QStringLiteral("-deadline"), QStringLiteral("realtime"), QStringLiteral("-cpu-used"),
                QStringLiteral("8"), QStringLiteral("-b:v"), QStringLiteral("2M"), QStringLiteral("-g"),
                QStringLiteral("25")};
    if (kodierer == QLatin1String("prores_ks"))
        return {QStringLiteral("-profile:v"), QStringLiteral("hq")};
    return {};
}

QString ffmpegFarbe(const QColor& farbe)
{
    // The mask drops the alpha byte and the padding keeps leading zeros: blue becomes 0x0000ff.
    return QStringLiteral("0x%1").arg(farbe.rgb() & 0xffffff, 6, 16, QLatin1Char('0'));
}

QString flaeche(const QColor& farbe, int breite, int hoehe, const Klipp& k)
{
    return QStringLiteral("color=c=%1:s=%2x%3:r=%4:d=%5,format=rgb24")
        .arg(ffmpegFarbe(farbe))
        .arg(breite)
        .arg(hoehe)
        .arg(k.bildrate)
        .arg(k.sekunden);
}

// The filter graph up to the RGB picture, ending in [rgb].
QString quelle(const Klipp& k)
{
    switch (k.muster) {
    case Muster::Flaeche:
        return flaeche(k.farbe, k.breite, k.hoehe, k) + QStringLiteral("[rgb]");
    case Muster::Viertel: {
        // The second halves take the remainder, so that an odd size still adds up: 321 wide gives
        // 160 and 161. Stacking needs equal heights side by side and equal widths one above the
        // other.
        const int l = k.breite / 2, r = k.breite - l, o = k.hoehe / 2, u = k.hoehe - o;
        return flaeche(viertelFarbe(0), l, o, k) + QStringLiteral("[a];") + flaeche(viertelFarbe(1), r, o, k)
               + QStringLiteral("[b];") + flaeche(viertelFarbe(2), l, u, k) + QStringLiteral("[c];")
               + flaeche(viertelFarbe(3), r, u, k)
               + QStringLiteral("[d];[a][b]hstack[oben];[c][d]hstack[unten];[oben][unten]vstack[rgb]");
    }
    case Muster::Testbild:
        break;
    }
    return QStringLiteral("testsrc=size=%1x%2:rate=%3:duration=%4,format=rgb24[rgb]")
        .arg(k.breite)
        .arg(k.hoehe)
        .arg(k.bildrate)
        .arg(k.sekunden);
}

// Goes through quint8 because a plain char may be signed and would spread its sign over the higher
// bytes. Four bytes must exist from `i` on.
quint32 gross32(const QByteArray& d, qint64 i)
{
    return (quint32(quint8(d[i])) << 24) | (quint32(quint8(d[i + 1])) << 16) | (quint32(quint8(d[i + 2])) << 8)
           | quint32(quint8(d[i + 3]));
}

void gross32Setzen(QByteArray& d, qint64 i, qint32 wert)
{
    const auto w = quint32(wert);
    d[i] = char(w >> 24);
    d[i + 1] = char(w >> 16);
    d[i + 2] = char(w >> 8);
    d[i + 3] = char(w);
}

// The first box of `typ` among the boxes from `von` to `bis`: its start, or -1.
qint64 kasten(const QByteArray& d, qint64 von, qint64 bis, const char* typ)
{
    while (von + 8 <= bis) {
        qint64 groesse = gross32(d, von);
        // A size of 1 means that the real one follows the type in 64 bits, and 0 that the box runs
        // to the end.
        if (groesse == 1 && von + 16 <= bis)
            groesse = (qint64(gross32(d, von + 8)) << 32) | gross32(d, von + 12);
        else if (groesse == 0)
            groesse = bis - von;
        // A size under the 8-byte header could leave the walk standing still, and one past `bis`
        // would lead out of the range.
        if (groesse < 8 || von + groesse > bis)
            return -1;
        if (d.mid(von + 4, 4) == typ)
            return von;
        von += groesse;
    }
    return -1;
}

// Writes the turn into the video track's display matrix, as a phone held
// upright does: the coded picture stays as the sensor saw it. ffmpeg 5 has
// no option for it (its "rotate" tag is no longer written).
bool drehungEintragen(const QString& pfad, int drehung, bool gespiegelt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite))
        return false;
    QByteArray d = datei.readAll();
    // Everything is patched in place at the same length, so the offsets to the media data stored
    // elsewhere in the file stay right.
    const qint64 moov = kasten(d, 0, d.size(), "moov");
    if (moov < 0)
        return false;
    // Takes the first track, which is the picture because schreiben() maps [v] before [t]. The 8
    // skips the parent's own header.
    const qint64 trak = kasten(d, moov + 8, moov + gross32(d, moov), "trak");
    if (trak < 0)
        return false;
    const qint64 tkhd = kasten(d, trak + 8, trak + gross32(d, trak), "tkhd");
    if (tkhd < 0)
        return false;
    const bool v1 = d[tkhd + 8] == 1;
    // Version 1 has wider times and duration: the matrix starts 48 bytes into the box for version
    // 0 and 60 for version 1. Its nine values take 36 bytes, and width and height follow as 16.16
    // fixed point.
    const qint64 matrix = tkhd + 8 + 4 + (v1 ? 8 + 8 + 4 + 4 + 8 : 4 + 4 + 4 + 4 + 4) + 8 + 8;
    const qint32 breite = qint32(gross32(d, matrix + 36) >> 16);
    const qint32 hoehe = qint32(gross32(d, matrix + 40) >> 16);
    // a b u / c d v / x y w, x' = a x + c y + tx, y' = b x + d y + ty
    qint32 a = 0x10000, b = 0, c = 0, dd = 0x10000, tx = 0, ty = 0;
    // Brings negative and larger turns into 0 to 359, so -90 is handled as 270.
    switch (((drehung % 360) + 360) % 360) {
    case 90:
        // For 320x240 this gives x' = 240 - y and y' = x: the top left corner moves to the top
        // right, a clockwise turn, and tx brings the picture back to positive columns.
        a = 0, b = 0x10000, c = -0x10000, dd = 0, tx = hoehe * 0x10000;
        break;
    case 180:
        a = -0x10000, dd = -0x10000, tx = breite * 0x10000, ty = hoehe * 0x10000;
        break;
    case 270:
        a = 0, b = -0x10000, c = 0x10000, dd = 0, ty = breite * 0x10000;
        break;
    case 0:
        if (gespiegelt)
            break;
        // An unmirrored turn of zero has nothing to enter; schreiben() leaves the call out for
        // drehung 0.
        return false;
    default:
        return false;
    }
    if (gespiegelt) {
        // Mirrored after the turn: the columns of the turned picture run
        // the other way.
        const qint32 gezeigt = (((drehung % 360) + 360) % 360) % 180 ? hoehe : breite;
        // Replaces x' by the shown width minus x'. At 90 degrees and 320x240, tx goes from 240 to
        // 0 and c from -1 to 1, leaving x' = y.
        a = -a;
        c = -c;
        tx = gezeigt * 0x10000 - tx;
    }
    // The last value is 1.0 with 30 fraction bits; a to ty have 16.
    const qint32 werte[] = {a, b, 0, c, dd, 0, tx, ty, 0x40000000};
    for (int i = 0; i < 9; ++i)
        gross32Setzen(d, matrix + 4 * i, werte[i]);
    // Reading left the position at the end, so without the seek the data would be appended.
    return datei.seek(0) && datei.write(d) == d.size();
}

} // namespace

bool kodiererVorhanden(const QString& kodierer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return false;
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-h"),
                                       QStringLiteral("encoder=%1").arg(kodierer)});
    if (!p.waitForFinished(30000))
        return false;
    return !p.readAllStandardOutput().contains("is not recognized");
}

bool schreiben(const QString& pfad, const QString& bild, const QString& ton, double sekunden,
               const QStringList& weitere)
{
    const QString dauer = QString::number(sekunden);
    QStringList a{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
    if (!bild.isEmpty())
        a << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
          << QStringLiteral("testsrc=size=320x240:rate=25:duration=%1").arg(dauer);
    if (!ton.isEmpty())
        a << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
          << QStringLiteral("sine=frequency=440:duration=%1").arg(dauer);
    if (!bild.isEmpty()) {
        a << QStringLiteral("-c:v") << bild << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
        if (bild == QLatin1String("libx264"))
            a << schnell(bild);
    }
    if (!ton.isEmpty())
        a << QStringLiteral("-c:a") << ton;
    // ffmpeg applies options to the file named after them, so the extra ones must precede the
    // path.
    a << weitere << pfad;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("ffmpeg"), a);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QColor viertelFarbe(int viertel)
{
    static const QColor farben[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255)};
    return farben[qBound(0, viertel, 3)];
}

bool schreiben(const QString& pfad, const Klipp& k)
{
    const bool voll = k.bereich == QLatin1String("pc") || k.pixelformat.startsWith(QLatin1String("yuvj"));
    QString graph = quelle(k) + QStringLiteral(";[rgb]scale=out_range=%1").arg(voll ? QStringLiteral("pc") : QStringLiteral("tv"));
    // Any matrix other than bt709 converts with bt601, but only a named bt709 or bt601 is tagged
    // below; otherwise no matrix tag is requested.
    graph += QStringLiteral(":out_color_matrix=%1").arg(k.matrix == QLatin1String("bt709") ? QStringLiteral("bt709") : QStringLiteral("bt601"));
    graph += QStringLiteral(",format=%1").arg(k.pixelformat);
    if (!k.pixelseiten.isEmpty())
        // setsar reads "64:45" as two options; the ratio goes as "64/45"
        graph += QStringLiteral(",setsar=%1").arg(QString(k.pixelseiten).replace(QLatin1Char(':'), QLatin1Char('/')));
    graph += QStringLiteral("[v]");
    if (!k.ton.isEmpty())
        graph += QStringLiteral(";sine=frequency=440:duration=%1[t]").arg(k.sekunden);

    QStringList a{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-filter_complex"),
                  graph, QStringLiteral("-map"), QStringLiteral("[v]")};
    if (!k.ton.isEmpty())
        a << QStringLiteral("-map") << QStringLiteral("[t]") << QStringLiteral("-c:a") << k.ton;
    a << QStringLiteral("-c:v") << k.kodierer << schnell(k.kodierer);
    if (!k.bereich.isEmpty())
        a << QStringLiteral("-color_range") << k.bereich;
    if (k.matrix == QLatin1String("bt709"))
        a << QStringLiteral("-colorspace") << QStringLiteral("bt709") << QStringLiteral("-color_primaries")
          << QStringLiteral("bt709") << QStringLiteral("-color_trc") << QStringLiteral("bt709");
    else if (k.matrix == QLatin1String("bt601"))
        a << QStringLiteral("-colorspace") << QStringLiteral("smpte170m") << QStringLiteral("-color_primaries")
          << QStringLiteral("smpte170m") << QStringLiteral("-color_trc") << QStringLiteral("smpte170m");
    a << pfad;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("ffmpeg"), a);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0
        || QFileInfo(pfad).size() == 0)
        return false;
    // Needs an MP4-like container, since the turn goes into its moov box; without one the call
    // returns false.
    return (k.drehung == 0 && !k.gespiegelt) || drehungEintragen(pfad, k.drehung, k.gespiegelt);
}

bool kuerzen(const QString& pfad, double anteil)
{
    QFile datei(pfad);
    // Keeps the front part, rounded down: 0.5 of 1001 bytes leaves 500.
    return datei.resize(qint64(datei.size() * anteil));
}

} // namespace Testclips
