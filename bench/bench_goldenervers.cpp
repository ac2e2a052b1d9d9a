// Measures one step change of the memory-verse page: a 60-word verse with its
// reference over a 24-megapixel background picture, painted at 1920 x 1080
// and at 3840 x 2160 (under 40 ms and under 100 ms). Each measured run does
// what a step does on the output: the look is handed over again, the verse
// is set with the next step, and the page is painted once into an image.
// A new background (a JPEG, as a camera writes it) is read on a worker, so
// the first paint is printed twice: how long it holds up the GUI thread (it
// paints the verse on black), and the time until a paint with the picture,
// which includes the worker's read; the very first paint at a size, which
// lays out the glyphs, is printed before them on a plain colour. The first
// paint of a second page with the same picture, which finds it read, is
// printed on its own.
#include "benchhilfe.h"
#include "memoryverse/goldenerverswidget.h"
#include "output/deckbildlader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    offscreenWaehlen();
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    const QString bildPfad = QDir(ordner.path()).filePath(QStringLiteral("hintergrund.jpg"));
    {
        QImage bild(6000, 4000, QImage::Format_RGB32);
        QPainter p(&bild);
        QLinearGradient verlauf(0, 0, 6000, 4000);
        verlauf.setColorAt(0, QColor(20, 40, 90));
        verlauf.setColorAt(1, QColor(200, 120, 40));
        p.fillRect(bild.rect(), verlauf);
        p.end();
        if (!bild.save(bildPfad, "JPEG", 90)) {
            std::fprintf(stderr, "Hintergrundbild nicht schreibbar\n");
            return 1;
        }
    }

    QStringList woerter;
    for (int i = 0; i < 60; ++i)
        woerter.append(QStringLiteral("Gnadenwort%1").arg(i % 7 == 0 ? QStringLiteral(",") : QString()));
    const QString vers = woerter.join(QLatin1Char(' '));

    GoldenerVersDarstellung d;
    d.schriftart = QStringLiteral("DejaVu Sans");
    d.hintergrundTyp = QStringLiteral("bild");
    d.hintergrundBildPfad = bildPfad;

    std::printf("Goldener Vers, ein Schritt (60 Wörter, Referenz, 24-Megapixel-Hintergrund):\n");
    for (const QSize groesse : {QSize(1920, 1080), QSize(3840, 2160)}) {
        GoldenerVersWidget seite;
        seite.resize(groesse);
        QImage ziel(groesse, QImage::Format_ARGB32_Premultiplied);
        int stufe = 0;
        const auto schritt = [&] {
            stufe = (stufe + 1) % 6;
            seite.darstellungSetzen(d);
            seite.referenzMitlernenSetzen(false);
            seite.versSetzen(vers, QStringLiteral("Römer 8,38-39"));
            seite.lernzustandSetzen(stufe, Lernmodus::Zufaellig, true, 12345);
            seite.render(&ziel);
        };
        // The verse's words are white, hidden ones amber lines; neither
        // colour occurs in the background.
        const QList<QColor> textfarben{QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xC1, 0x07)};
        const QByteArray was = QStringLiteral("  %1 x %2").arg(groesse.width()).arg(groesse.height()).toUtf8();
        auto* lader = seite.findChild<DeckbildLader*>();
        bool eingetroffen = false;
        QObject::connect(lader, &DeckbildLader::bereit, [&] { eingetroffen = true; });
        {
            // The first paint at a size lays out and rasterises the verse's
            // glyphs, whatever the background; done once beforehand on a
            // plain colour, so that the figures below hold only the picture.
            GoldenerVersDarstellung farbe = d;
            farbe.hintergrundTyp = QStringLiteral("farbe");
            GoldenerVersWidget probe;
            probe.resize(groesse);
            probe.darstellungSetzen(farbe);
            probe.versSetzen(vers, QStringLiteral("Römer 8,38-39"));
            const Messung m = messen([&] { probe.render(&ziel); }, 1);
            farbeVerlangen(was.constData(), ziel, textfarben, 0.02);
            ausgeben((was + " erstes Bild ohne Bild (Schrift)").constData(), m, 44, 1);
        }
        QElapsedTimer bisBild;
        bisBild.start();
        ausgeben((was + " erstes Bild, GUI blockiert").constData(), messen(schritt, 1), 44, 1);
        while (!eingetroffen && bisBild.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        seite.render(&ziel);
        const double bildMs = bisBild.nsecsElapsed() / 1e6;
        // The picture (no black in it) with the verse over it.
        bildVerlangen(was.constData(), ziel, 0.9, Qt::black);
        farbeVerlangen(was.constData(), ziel, textfarben, 0.01);
        ausgeben((was + " bis Bild mit Hintergrund").constData(), Messung{bildMs, bildMs, bildMs}, 44, 1,
                 eingetroffen ? QString() : QStringLiteral(", nicht eingetroffen"));
        {
            GoldenerVersWidget zweite;
            zweite.resize(groesse);
            const Messung m = messen(
                    [&] {
                        zweite.darstellungSetzen(d);
                        zweite.versSetzen(vers, QStringLiteral("Römer 8,38-39"));
                        zweite.lernzustandSetzen(0, Lernmodus::Zufaellig, true, 12345);
                        zweite.render(&ziel);
                    },
                    1);
            farbeVerlangen(was.constData(), ziel, textfarben, 0.02);
            ausgeben((was + " zweites Bild (neue Seite)").constData(), m, 44, 1);
        }
        ausgeben(was.constData(), messen(schritt, 20, [&] {
                     bildVerlangen(was.constData(), ziel, 0.9, Qt::black);
                     farbeVerlangen(was.constData(), ziel, textfarben, 0.01);
                 }),
                 44, 1);
    }
    return 0;
}
