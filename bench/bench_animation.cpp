// Shows a 300-frame 1280 x 720 animated GIF (made with ffmpeg) on the output
// window for 30 s of its playing and prints the peak memory of the process
// (target: under 400 MB). The animation's own timer drives the frames, so
// the run takes those 30 s.
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "app/programmstart.h"

#include "benchhilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMovie>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir ordner;
    if (!offscreenBildschirmeEinrichten(ordner.path(), {{"BEAMER", 1280, 720}}))
        return 1;
    // The environment the program itself sets up before its application object.
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::printf("ffmpeg fehlt - keine Messung\n");
        return 0;
    }
    const QString gif = QDir(ordner.path()).filePath(QStringLiteral("schleife.gif"));
    QProcess erzeugen;
    erzeugen.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                            QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=size=1280x720:rate=10"), QStringLiteral("-frames:v"),
                            QStringLiteral("300"), QStringLiteral("-y"), gif});
    if (!erzeugen.waitForFinished(300000) || erzeugen.exitCode() != 0 || !QFileInfo(gif).isFile()) {
        std::printf("GIF konnte nicht erzeugt werden: %s\n", erzeugen.readAllStandardError().constData());
        return 1;
    }

    DisplayWindow fenster;
    fenster.resize(1280, 720);
    fenster.show();
    app.processEvents();

    MediaObject obj;
    obj.id = 1;
    obj.dateipfad = gif;
    obj.titel = QStringLiteral("schleife");
    obj.medientyp = Medientyp::Standbild;

    const long vorherKb = statusWertKb("VmRSS");
    const bool zurueckgesetzt = spitzeZuruecksetzen();
    fenster.medienobjektAnzeigen(obj, 0, Wiedergabeherkunft::Playlist);

    QEventLoop schleife;
    QTimer::singleShot(30000, &schleife, &QEventLoop::quit);
    QElapsedTimer uhr;
    uhr.start();
    schleife.exec();

    const long spitzeKb = statusWertKb("VmHWM");
    // The memory figure counts only for an animation that really played:
    // the output shows a frame of the colourful test pattern, and the
    // frames went on meanwhile.
    auto* film = fenster.findChild<QMovie*>();
    if (!film || film->state() != QMovie::Running || film->currentFrameNumber() < 0)
        messungVerwerfen("Animiertes GIF", QStringLiteral("die Animation laeuft nicht"));
    bildVerlangen("Animiertes GIF", gezeigtesBild(&fenster), 0.5, Qt::black);
    const long jetztKb = statusWertKb("VmRSS");
    std::printf("Animiertes GIF 300 Bilder 1280 x 720 (%.1f MB) %.1f s auf der Ausgabe (Ziel: Spitze unter 400 MB)\n",
                QFileInfo(gif).size() / (1024.0 * 1024.0), uhr.elapsed() / 1000.0);
    std::printf("  Speicher vorher %.1f MB, Spitze %.1f MB%s, am Ende %.1f MB\n", vorherKb / 1024.0,
                spitzeKb / 1024.0, zurueckgesetzt ? "" : " (des ganzen Laufs)", jetztKb / 1024.0);
    return spitzeKb > 0 && spitzeKb < 400 * 1024 ? 0 : 1;
}
