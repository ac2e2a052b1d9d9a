#pragma once

#include "output/bildpuffervorrat.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <vector>

// Makes the operator's small picture of what the projector shows. The
// picture is taken from the output's own pixels on the GUI thread (a copy,
// no drawing anew) and scaled down once on a thread of this object's own,
// so that neither the scaling nor a pool that other work fills holds the
// control window. Requests are folded: one picture is taken for all the
// requests made before the event loop comes round, and while one is being
// scaled only the newest taken after it waits; an older result is never
// handed out after a newer request.
class Ausgabevorschau : public QObject
{
    Q_OBJECT

public:
    // The output's picture at its own size, on the GUI thread; a null
    // picture while it shows nothing.
    using Aufnahme = std::function<QImage()>;
    // Whether the output's pixels show its page now; false while something
    // passes over them for a moment (a transition), which is waited out.
    using Ruhig = std::function<bool()>;

    Ausgabevorschau(Aufnahme aufnahme, Ruhig ruhig, QObject* parent = nullptr);
    ~Ausgabevorschau() override;

    // Asks for the picture fitted into `rahmen`; it comes through
    // bildFertig.
    void anfordern(const QSize& rahmen);

    // `bild` fitted into `rahmen` keeping its shape, smoothly; never
    // larger than `bild`.
    static QImage verkleinern(const QImage& bild, const QSize& rahmen);

    // A picture of this size and format that the taking may write the
    // output's pixels into, on the GUI thread, and hand back (a copy of
    // it: the copy shares its pixels). It is one this object keeps and
    // nobody else holds any more, so that the GUI thread writes into memory
    // already mapped: a fresh full-screen picture is mapped page by page
    // as it is written, and while decoders map and unmap their frames each
    // such page waits on the process's memory lock.
    //
    // Of the output's rows only every `zeilenschritt`-th is copied: the
    // picture has `groesse`'s width and as many rows as are taken, and is
    // scaled to `groesse`'s shape. The preview shows a few hundred rows of
    // a projector's thousands; copying every row of a 4K picture on the
    // GUI thread cost it more than anything else it did for the preview.
    QImage& puffer(const QSize& groesse, QImage::Format format);
    // Every how many rows of a picture of `groesse` one is copied for the
    // frame asked for last: at least twice as many rows as the preview shows are
    // kept, so that the smooth scaling still has rows to blend.
    int zeilenschritt(const QSize& groesse) const;
    // Pictures kept for that.
    static constexpr std::size_t pufferHoechstens = 3;

    // How long a transition is waited out before looking again.
    static constexpr int wiederholungMs = 40;

signals:
    // The newest picture asked for; null when the output shows nothing.
    void bildFertig(const QImage& bild);

private:
    void aufnehmen();
    void skalieren(QImage gross, QSize ziel);
    // The size the picture taken stands for: a picture of the rows copied
    // alone stands for the output's whole.
    QSize zielFuer(const QImage& gross) const;
    void skaliert(quint64 nummer, const QImage& klein);

    Aufnahme aufnahme;
    Ruhig ruhig;
    QSize rahmen;
    bool vorgemerkt = false;
    QTimer wiederholung;
    // One thread: pictures are scaled one after the other.
    QThreadPool faden;
    bool inArbeit = false;
    QImage wartend;
    QSize wartendZiel;
    // The output's size and the picture of its rows handed out last.
    QSize gezeigt;
    QSize genommen;
    // Counts the pictures taken: a scaling that finishes after a newer
    // one was taken is not shown.
    quint64 nummer = 0;
    Bildpuffervorrat puffervorrat{pufferHoechstens};
};
