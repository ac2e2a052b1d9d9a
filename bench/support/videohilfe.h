#pragma once

// What the video benchmarks share: test clips made with ffmpeg, a load on
// every core, and the check that the projector shows a moving picture.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>
#include <vector>

class DisplayWindow;
class DisplayWindow;
class QWidget;

// A busy loop on each core while the object lives (none for 0 threads).
class Dauerlast
{
public:
    explicit Dauerlast(int faeden);
    ~Dauerlast();
    Dauerlast(const Dauerlast&) = delete;
    Dauerlast& operator=(const Dauerlast&) = delete;

private:
    std::atomic<bool> ende{false};
    std::vector<std::thread> laeufer;
};

// Runs ffmpeg quietly with these arguments and the output last; false when
// ffmpeg is missing or fails.
bool clipErzeugen(const QStringList& argumente, const QString& ausgabe);
// A moving test picture with a sine tone, H.264 and AAC unless other codec
// arguments are given.
bool testclipErzeugen(const QString& ausgabe, const QString& groesse, int sekunden,
                      const QStringList& codec = {});

// What the screen shows where the window lies (its child windows, the video
// surface among them, included). Null without a window system that can be
// read (offscreen).
QImage projektorBild(QWidget* fenster);

// Waits (the event loop running) until two grabs `abstandMs` apart show a
// picture that is neither black nor `vorher` and that changed between them,
// at most `grenzeMs`. True when it came; `grund` says what was seen else.
bool bewegtesBildAbwarten(QWidget* fenster, const QImage& vorher, int abstandMs, int grenzeMs, QString* grund);

// The output window on screen (the announcement preview keeps a hidden one of
// its own); null when there is none.
DisplayWindow* sichtbaresAusgabefenster();

// Starts the output's media framework and waits (at most 30 s) until its
// warm-up is over, as a volunteer meets it after the start.
void ausgabeAufwaermen(DisplayWindow& fenster);

// Lets the event loop run for `ms`.
void laufenLassen(int ms);

// What a benchmark of many video starts on one projector is told: how many
// (a bare number), "--ruhig" for no load, "--4k" for a 3840 x 2160
// projector (else 1920 x 1080).
struct Startvorgaben
{
    int anzahl;
    bool last = true;
    QSize beamer{1920, 1080};
};
Startvorgaben startvorgabenLesen(int argc, char** argv, int anzahl);
// False, with a note, without a screen that can be read (DISPLAY).
bool anzeigeVorhanden();
// After the application object: false, with a note, without a screen that
// can be read (DISPLAY); else the sound check is told to answer at once.
bool videobenchBereit();

double medianVon(std::vector<double> werte);

// The head of a result row: "3840x2160 mit Last, <wer>:".
QString zeilenkopf(bool uhd, bool last, const QString& wer);

// The still a go-live leaves: blue with a yellow middle, at `groesse`.
QImage vorherStandbild(const QSize& groesse);

// Runs `programm` with `argumente` as a child (its errors passed through)
// for at most three minutes; the words of its output after `marke`, empty
// when it did not end in time or printed no such line.
QList<QByteArray> kindErgebnis(const QString& programm, const QStringList& argumente, const QByteArray& marke);
