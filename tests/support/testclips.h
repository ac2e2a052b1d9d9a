#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// Clips made at test time with ffmpeg, in any codec it can encode.
namespace Testclips {

// Whether ffmpeg runs and has an encoder of that name.
bool kodiererVorhanden(const QString& kodierer);
// A test picture of 320 x 240 at 25 frames and a sine tone, `sekunden`
// long; `bild` and `ton` are ffmpeg encoders, empty for no such stream.
// `weitere` come before the output file (container flags).
bool schreiben(const QString& pfad, const QString& bild, const QString& ton, double sekunden,
               const QStringList& weitere = {});
// What a clip made by `schreiben(pfad, klipp)` shows.
enum class Muster {
    Testbild, // ffmpeg's moving test picture
    Flaeche,  // one colour, `farbe`, over the whole picture
    Viertel,  // four quarters: viertelFarbe(0) top left, 1 top right, 2 bottom left, 3 bottom right
};

// One clip as a camera, phone or editor writes it: every field is one
// property a reader has to honour. The container follows the file name
// (.mp4, .mov, .mkv, .webm, .avi).
struct Klipp {
    QString kodierer = QStringLiteral("libx264"); // ffmpeg encoder
    // ffmpeg pixel format: yuv420p, yuv422p, yuv444p, yuv420p10le,
    // yuv422p10le, yuvj420p (full range by its name) ...
    QString pixelformat = QStringLiteral("yuv420p");
    int breite = 320;
    int hoehe = 240;
    // Pixel aspect as ffmpeg's setsar takes it ("64:45"); empty for square.
    QString pixelseiten;
    // Clockwise degrees the player has to turn the picture (0, 90, 180, 270),
    // written as the container's display matrix (.mp4/.mov).
    int drehung = 0;
    // Mirrored as well, as a front camera's clip is written: the picture is
    // to be turned by `drehung`, then mirrored left to right. GStreamer
    // 1.22 reads these matrices as "flip-rotate-0" (0), "flip-rotate-270"
    // (90) and "flip-rotate-180" (180); the one for 270 it does not read.
    bool gespiegelt = false;
    // "tv" (limited) or "pc" (full): converted to and tagged; empty: limited, untagged.
    QString bereich;
    // "bt601" or "bt709": converted with that matrix and tagged; empty:
    // converted with BT.601 and left untagged.
    QString matrix;
    Muster muster = Muster::Testbild;
    QColor farbe = Qt::red; // for Muster::Flaeche
    double sekunden = 1.0;
    int bildrate = 25;
    QString ton; // audio encoder (a sine tone), empty for no sound
};

// The colours of Muster::Viertel, 0..3: red, green, blue, white.
QColor viertelFarbe(int viertel);

// Writes `klipp` to `pfad`; false when ffmpeg cannot (no such encoder, or
// one that refuses the size or pixel format).
bool schreiben(const QString& pfad, const Klipp& klipp);

// Cuts the file to `anteil` of its bytes, as a copy broken off does.
bool kuerzen(const QString& pfad, double anteil);

} // namespace Testclips
