#pragma once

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
// Cuts the file to `anteil` of its bytes, as a copy broken off does.
bool kuerzen(const QString& pfad, double anteil);

} // namespace Testclips
