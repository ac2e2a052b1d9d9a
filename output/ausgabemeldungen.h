#pragma once

#include <QObject>
#include <QtGlobal>

// The reports of an output that its players listen to: the end of shown
// content, the progress of a playing medium and a turned document page. The
// output window passes its own signals on through one of these before any
// other receiver hears them, so that the playback engine still answers an end
// of content first.
class Ausgabemeldungen : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // Shown content reached its end: a medium that does not loop, or the
    // display time of a still, a slide or the last document page.
    void inhaltBeendet();
    void wiedergabeFortschrittGeaendert(qint64 positionMs, qint64 dauerMs, bool relevant);
    // A page of a document was drawn, the first one included.
    void dokumentSeiteGewechselt(int seite);
    // The audience sees other content now, or none: the projector's
    // `inhaltsnummer` changed.
    void projektorInhaltGewechselt();
};
