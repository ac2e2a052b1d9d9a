// Stress run of go-lives: every container the program meets (.mp4 H.264,
// .webm VP9, .mkv, a portrait .mov, a 4K .mp4), each gone live 50 times in a
// row on the output window, with a busy loop on every core. A go-live counts
// only when the projector shows the video moving within 15 s (two grabs of
// the screen differ, and neither is the picture before nor black). Prints
// the count per container and in all; the goal is every one.
//
// Needs a window system that can be read (Xvfb under DISPLAY, a screen of at
// least the projector's size). Arguments: go-lives per container (default
// 50), "--ruhig" for no load, "--4k" for a 3840 x 2160 projector (default
// 1920 x 1080).
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/medienvorlauf.h"

#include "videohilfe.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    const Startvorgaben vorgaben = startvorgabenLesen(argc, argv, 50);
    const int anzahl = vorgaben.anzahl;
    const bool last = vorgaben.last;
    const QSize beamer = vorgaben.beamer;
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    if (!videobenchBereit())
        return 2;

    QTemporaryDir ordner;
    const auto pfad = [&](const char* name) { return QDir(ordner.path()).filePath(QString::fromLatin1(name)); };
    const QStringList h264{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("veryfast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-c:a"), QStringLiteral("aac")};
    struct Clip
    {
        const char* name;
        QString datei;
        bool gemacht;
    };
    std::vector<Clip> clips{
        {".mp4 H.264 1080p", pfad("film.mp4"), testclipErzeugen(pfad("film.mp4"), QStringLiteral("1920x1080"), 6)},
        {".webm VP9 720p", pfad("film.webm"),
         testclipErzeugen(pfad("film.webm"), QStringLiteral("1280x720"), 6,
                          {QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"), QStringLiteral("-deadline"),
                           QStringLiteral("realtime"), QStringLiteral("-cpu-used"), QStringLiteral("8"),
                           QStringLiteral("-b:v"), QStringLiteral("2M"), QStringLiteral("-c:a"),
                           QStringLiteral("libopus")})},
        {".mkv H.264, Schluesselbilder 10 s", pfad("film.mkv"),
         testclipErzeugen(pfad("film.mkv"), QStringLiteral("1920x1080"), 6,
                          h264 + QStringList{QStringLiteral("-g"), QStringLiteral("250")})},
        {".mov hochkant 1080x1920", pfad("hochkant.mov"),
         testclipErzeugen(pfad("hochkant.mov"), QStringLiteral("1080x1920"), 6)},
        {".mp4 H.264 3840x2160", pfad("uhd.mp4"),
         testclipErzeugen(pfad("uhd.mp4"), QStringLiteral("3840x2160"), 6,
                          {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-c:a"), QStringLiteral("aac")})},
    };

    // The picture shown before every video.
    const QString standbildDatei = pfad("vorher.png");
    {
        QImage bild(beamer, QImage::Format_RGB32);
        bild.fill(QColor(30, 40, 120));
        QPainter maler(&bild);
        maler.fillRect(beamer.width() / 4, beamer.height() / 4, beamer.width() / 2, beamer.height() / 2,
                       QColor(220, 180, 40));
        maler.end();
        bild.save(standbildDatei);
    }

    DisplayWindow w;
    w.setGeometry(QRect(QPoint(0, 0), beamer));
    w.show();
    int wiederholt = 0;
    int gescheitert = 0;
    QObject::connect(&w, &DisplayWindow::wiedergabeWiederholt, [&](const QString& datei, const QString& grund) {
        ++wiederholt;
        std::printf("  noch einmal: %s: %s\n", qPrintable(QFileInfo(datei).fileName()), qPrintable(grund));
    });
    QObject::connect(&w, &DisplayWindow::wiedergabeFehlgeschlagen, [&](const QString& datei, const QString& grund) {
        ++gescheitert;
        std::printf("  gescheitert: %s: %s\n", qPrintable(QFileInfo(datei).fileName()), qPrintable(grund));
    });
    ausgabeAufwaermen(w);

    std::unique_ptr<Dauerlast> belastung;
    if (last)
        belastung = std::make_unique<Dauerlast>(QThread::idealThreadCount());
    std::printf("%d Live-Gaenge je Behaelter, Beamer %dx%d, %s\n", anzahl, beamer.width(), beamer.height(),
                last ? "jeder Kern mit einer Dauerschleife belegt" : "ohne Last");
    std::fflush(stdout);

    MediaObject bild;
    bild.medientyp = Medientyp::Standbild;
    bild.dateipfad = standbildDatei;
    int gesamt = 0;
    int gezaehlt = 0;
    for (const Clip& clip : clips) {
        if (!clip.gemacht) {
            std::printf("%-36s FEHLER: ffmpeg konnte den Clip nicht machen\n", clip.name);
            continue;
        }
        MediaObject video;
        video.medientyp = Medientyp::Video;
        video.dateipfad = clip.datei;
        int bewegt = 0;
        for (int i = 0; i < anzahl; ++i) {
            w.medienobjektAnzeigen(bild, 0, Wiedergabeherkunft::Playlist);
            laufenLassen(400);
            const QImage vorher = projektorBild(&w);
            w.medienobjektAnzeigen(video, 0, Wiedergabeherkunft::Playlist);
            QString grund;
            if (bewegtesBildAbwarten(&w, vorher, 150, 15000, &grund))
                ++bewegt;
            else
                std::printf("  %s, Live-Gang %d: kein bewegtes Video in 15 s (%s)\n", clip.name, i + 1,
                            qPrintable(grund));
            std::fflush(stdout);
        }
        std::printf("%-36s %3d von %d\n", clip.name, bewegt, anzahl);
        std::fflush(stdout);
        gesamt += anzahl;
        gezaehlt += bewegt;
    }
    w.wiedergabeStoppen();
    std::printf("Gesamt: %d von %d mit bewegtem Bild; %d zweite Versuche, %d aufgegeben\n", gezaehlt, gesamt,
                wiederholt, gescheitert);
    return gezaehlt == gesamt ? 0 : 1;
}
