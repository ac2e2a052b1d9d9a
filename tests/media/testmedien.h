#pragma once

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Media files made at test time, so that no binary fixture has to be kept.
namespace TestMedien {

// A picture with a colour gradient (so that it does not compress to nothing)
// saved in the format of the suffix; false when it could not be written.
bool bildSchreiben(const QString& pfad, QSize groesse, const QColor& farbe = QColor(40, 90, 160));
// A PDF of `seiten` pages of the given size, each with its number on it.
bool pdfSchreiben(const QString& pfad, int seiten, const QPageSize& format = QPageSize(QPageSize::A4));
// A bare PDF of `seiten` empty pages of exactly `punkte` (any size, also
// beyond what a writer accepts), written byte by byte.
bool rohPdfSchreiben(const QString& pfad, QSizeF punkte, int seiten = 1);
// A PNG whose header claims `groesse` (1-bit grey) but which holds the data
// of its first rows only: a few hundred bytes that announce any size.
bool pngKopfSchreiben(const QString& pfad, QSize groesse);
// A GIF whose logical screen is `groesse`, holding one 1 x 1 picture.
bool gifKopfSchreiben(const QString& pfad, QSize groesse);
// Writes `inhalt` as the whole file.
bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt);

// Whether ffmpeg can be run; the clip tests skip without it.
bool ffmpegVorhanden();
// Runs ffmpeg quietly with `argumente` (output file last); false on failure.
bool ffmpeg(const QStringList& argumente);
// A video of `sekunden` whose picture is red for the first second, green
// until 1.8 s and blue afterwards, with a sine tone; every frame a key frame,
// so that a seek lands exactly.
bool farbVideoSchreiben(const QString& pfad, double sekunden, QSize groesse = QSize(160, 120));

// Whether a picture is the importer's placeholder card: 200 x 200,
// transparent corners, the card's colour inside and the label's colour in
// the middle.
bool istPlatzhalter(const QImage& bild);
// The bounding box of the label's pixels on a placeholder.
QRect beschriftungsRahmen(const QImage& bild);

// The office suite writes its profile below HOME and XDG_CONFIG_HOME; tests
// point both into `ordner` so that parallel runs never share a profile.
void privatesOfficeProfil(const QString& ordner);

} // namespace TestMedien
