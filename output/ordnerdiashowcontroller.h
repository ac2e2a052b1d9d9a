#pragma once

#include "media/mediaobject.h"

#include <QList>
#include <QObject>

class DisplayWindow;

// Shows the pictures of a folder one after another on the output window,
// each for a fixed time, endlessly. It moves on whenever the output reports
// the end of what it shows; a video or sound runs once to its end.
//
// The slideshow owns the output only while its own content is on it: as soon
// as anyone else puts content there (the operator, the playback engine), the
// picture is cleared or the output is hidden, the slideshow ends without
// touching the output again, so that a later end of content can never bring
// its next picture back over someone else's. Emergency content is the one
// exception: it covers the picture and gives it back, and the slideshow goes
// on afterwards.
//
// It watches the output window's hiding, so it must be deleted before that
// window is.
class OrdnerDiashowController : public QObject
{
    Q_OBJECT

public:
    explicit OrdnerDiashowController(DisplayWindow* anzeige, QObject* parent = nullptr);

    bool istAktiv() const { return aktiv; }
    // Index of the object shown; -1 while inactive.
    int aktuellerIndex() const { return index; }
    // The title of the object shown; empty while inactive.
    QString aktuellerTitel() const { return aktiv && index >= 0 ? dateien.at(index).titel : QString(); }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

public slots:
    // Ends a running slideshow (with the standard state) and starts one on
    // the list; an empty list only ends. Seconds that are not above 0 (or
    // not a number) mean 5.
    void starten(const QList<MediaObject>& dateien, double intervallSekunden);
    // Ends a running slideshow and shows the standard state; nothing while
    // none runs.
    void stoppen();

private slots:
    void onInhaltBeendet();
    void onInhaltGewechselt(const QString& dateipfad);
    void onSeiteGewechselt();

private:
    void zeigen();
    // Forgets the slideshow; the output keeps what it shows.
    void vergessen();

    DisplayWindow* anzeige;
    QList<MediaObject> dateien;
    double intervallSekunden = 5.0;
    int index = -1;
    bool aktiv = false;
    // True while the slideshow itself changes the output, so that its own
    // changes are not taken for someone else's.
    bool eigenerWechsel = false;
};
