#pragma once

// Shared helpers of the output-window tests: a two-screen desktop for the
// offscreen platform and media made at test time.

#include "app/programmstart.h"
#include "media/mediaobject.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

namespace Anzeigetest {

// The names sort the operator's screen first, so that the platform makes it
// the primary one; the projector is smaller and lies to its right.
inline const QString bedienplatz = QStringLiteral("1-BEDIENPLATZ");
inline const QString beamer = QStringLiteral("2-BEAMER");

// Writes the offscreen platform's screen file and makes the platform use it.
// Must run before the application object exists. The projector is 1280 x 720
// unless a size is given.
inline void zweiBildschirmeEinrichten(const QString& ordner, const QSize& beamerGroesse = QSize(1280, 720))
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("bildschirme.json"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        datei.write(QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
{"name": "1-BEDIENPLATZ", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
{"name": "2-BEAMER", "x": 1920, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                            .arg(beamerGroesse.width())
                            .arg(beamerGroesse.height())
                            .toUtf8());
        datei.close();
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(pfad));
}

inline QScreen* bildschirm(const QString& name)
{
    const QList<QScreen*> alle = QGuiApplication::screens();
    for (QScreen* s : alle) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

// A picture in four solid quadrants (top left, top right, bottom left,
// bottom right), so that scaling and placement can be read off a few pixels.
inline bool viertelbildSchreiben(const QString& pfad, const QSize& groesse, const QList<QColor>& farben,
                                 const char* format = "PNG", int qualitaet = -1)
{
    QImage bild(groesse, QImage::Format_RGB32);
    const int w = groesse.width() / 2;
    const int h = groesse.height() / 2;
    QPainter p(&bild);
    p.fillRect(0, 0, w, h, farben.value(0));
    p.fillRect(w, 0, groesse.width() - w, h, farben.value(1));
    p.fillRect(0, h, w, groesse.height() - h, farben.value(2));
    p.fillRect(w, h, groesse.width() - w, groesse.height() - h, farben.value(3));
    p.end();
    return bild.save(pfad, format, qualitaet);
}

// A PDF with one A4 page per colour; each page carries a block of its colour
// in the middle and leaves the rest of the paper unpainted.
inline bool pdfSchreiben(const QString& pfad, const QList<QColor>& seitenfarben)
{
    QPdfWriter schreiber(pfad);
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    schreiber.setResolution(72);
    QPainter p;
    if (!p.begin(&schreiber))
        return false;
    for (int i = 0; i < seitenfarben.size(); ++i) {
        if (i > 0)
            schreiber.newPage();
        const QRect flaeche = p.viewport();
        p.fillRect(QRect(flaeche.width() / 4, flaeche.height() / 4, flaeche.width() / 2, flaeche.height() / 2),
                   seitenfarben.at(i));
    }
    return p.end();
}

inline bool ffmpegVorhanden()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

// Runs ffmpeg quietly with the given arguments and the output path last.
// Encoding is not what the tests time: on a busy machine a clip of some
// seconds takes well over half a minute, so only a hung encoder is cut off.
inline bool ffmpeg(const QStringList& argumente, const QString& ausgabe)
{
    QProcess prozess;
    prozess.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")} + argumente
                      + QStringList{ausgabe});
    return prozess.waitForFinished(600000) && prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0
        && QFile::exists(ausgabe);
}

// A silent clip of one colour.
inline bool farbclip(const QString& pfad, const QString& farbe, double sekunden, const QString& groesse = QStringLiteral("320x240"))
{
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("color=c=%1:size=%2:rate=25").arg(farbe, groesse), QStringLiteral("-t"),
                   QString::number(sekunden), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                   QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")},
                  pfad);
}

// A medium of the library as the output is given it, titled by its file.
inline MediaObject medienobjekt(Medientyp typ, const QString& pfad)
{
    MediaObject o;
    o.medientyp = typ;
    o.dateipfad = pfad;
    o.titel = QFileInfo(pfad).fileName();
    return o;
}

// True when the colours differ by at most `toleranz` in every channel.
inline bool farbeNahe(const QColor& ist, const QColor& soll, int toleranz = 24)
{
    return qAbs(ist.red() - soll.red()) <= toleranz && qAbs(ist.green() - soll.green()) <= toleranz
        && qAbs(ist.blue() - soll.blue()) <= toleranz;
}

// Runs the test object of type `Test` as the program starts: on a desktop
// of the operator's full-HD screen and a projector of `beamerGroesse`, in
// the environment the program's own start sets up before its application
// object exists, with the style it uses. For tests that judge the pixels
// the congregation sees.
template <typename Test>
int wieDasProgrammAusfuehren(int argc, char** argv, const QSize& beamerGroesse)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path(), beamerGroesse);
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    if (QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(stil);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace Anzeigetest
