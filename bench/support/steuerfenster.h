#pragma once

// What the benchmarks that run the whole program in a child share: finding
// the control window the moment it first shows.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

class ControlWindow;
class DisplayWindow;
class PlaybackController;
class PlaylistEditorView;
class PlaylistListe;
class WiedergabeSteuerungView;
class QCoreApplication;
class QEvent;

// The control window when `ereignis` is the expose of its window (an event
// filter on the application sees it), else null.
ControlWindow* freigelegtesSteuerfenster(QObject* objekt, QEvent* ereignis);

// Sets the control window to 1280 x 720 on its screen, as on the laptop of
// an operator, once the event loop runs again.
void steuerfensterHerrichten(ControlWindow* kontrolle);

// Answers every message box on show as a volunteer would go on: Yes where
// it asks, else its default answer, else it is closed. Returns their texts
// (shortened), for the report.
QStringList meldungsfensterBeantworten();

// A monotonic clock in milliseconds, the same in every thread.
qint64 jetztMs();

// The first argument by which such a benchmark starts itself as the child.
inline constexpr char kindSchalter[] = "--kind";

// The child's side: an event filter on the application that hands the
// control window once to fensterDa(), at its first exposure.
class Fensterwache : public QObject
{
public:
    bool gezeigt = false;
    ControlWindow* kontrolle = nullptr;

    bool eventFilter(QObject* objekt, QEvent* ereignis) final;

protected:
    virtual void fensterDa(ControlWindow* kontrolle) = 0;
};

// Runs the program's real entry function (with no arguments of its own)
// with `wache` on its application from the application's start. Its exit
// code.
int programmMitWache(char** argv, Fensterwache* wache);

// Every `taktMs` on the GUI thread asks `schluss` for the child's line: the
// first that is not empty is printed after `marke`, and the window closes.
void meldenUndSchliessen(ControlWindow* kontrolle, int taktMs, const QByteArray& marke,
                         const std::function<QByteArray()>& schluss);

// The parent's side: starts this program as the child in `umgebung` (its
// errors discarded) and waits at most `grenzeMs` for its end. The values of
// the line the child printed after `marke`, empty when it did not end in
// time or printed none.
QList<QByteArray> kindWerte(const QProcessEnvironment& umgebung, const QByteArray& marke, int grenzeMs);

// The end of a child's run, for the parent to read: the message boxes it
// answered, and when it did not measure (no window, `fehler` said, or not
// `fertig`) "Misst nichts" and why. Whether it measured.
bool kindMassEtwas(const Fensterwache& wache, const QStringList& boxen, bool fertig, const QString& fehler);

// The parent's side of a long child run: starts this program as the child
// with `argumente` after the switch, in `umgebung` and `arbeitsordner` (its
// output passed on, its log discarded), and kills it after `grenzeMs`.
// Meanwhile a 10 ms timer of this process, which does nothing else, shows
// how long the machine's load alone holds a thread; it is printed beside
// `antwortZielMs`. The child's exit code; 1 when it crashed or was killed.
int kindBegleiten(QCoreApplication& app, const QProcessEnvironment& umgebung, const QString& arbeitsordner,
                  const QStringList& argumente, int grenzeMs, qint64 antwortZielMs);

// The environment of a child start whose user lives in `heim`: data,
// settings and caches below it, no error boxes, and the offscreen platform
// where there is no display.
QProcessEnvironment kindUmgebung(const QString& heim);

// Waits with the event loop running until `bedingung` holds, at most
// `grenzeMs`; false when it did not.
bool abwarten(const std::function<bool()>& bedingung, int grenzeMs);

// A key as the window hands it to the widget that has the keys: first asked
// whether that widget takes it before the window's shortcuts, then pressed
// and let go.
void tasteGeben(int schluessel);

// Chooses the screen the control window is not on as the projector and
// switches the output live. The visible output window, or null with the
// reason in `fehler`.
DisplayWindow* beamerLiveSchalten(ControlWindow* kontrolle, WiedergabeSteuerungView* steuerung, QString* fehler);

// The operator opens the playlist tab, clicks into the list and chooses its
// first entry: the list has the keys. The reason when it did not work, else
// empty.
QString listeBedienen(ControlWindow* kontrolle, PlaylistEditorView* editor, PlaylistListe* liste);

// The parts of the control window the playlist benchmarks drive.
struct Bedienteile
{
    PlaylistEditorView* editor = nullptr;
    WiedergabeSteuerungView* steuerung = nullptr;
    PlaybackController* controller = nullptr;
    PlaylistListe* liste = nullptr;
};
// Finds them, and answers every message box from now on, keeping their
// texts in `boxen` (which must outlive the window). The reason when one is
// missing, else empty.
QString bedienteileFinden(ControlWindow* kontrolle, Bedienteile* teile, QStringList* boxen);

// Waits with the event loop running until the playlist holds `anzahl`
// entries, at most `grenzeMs`. The reason when it did not, else empty.
QString eintraegeAbwarten(PlaybackController* controller, int anzahl, int grenzeMs);
