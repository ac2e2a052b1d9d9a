#include "output/bildrelais.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QVideoFrame>

namespace {

// One thread for the sinks of every player: taking a frame costs it a
// moment, so it never keeps a stream waiting. Its messenger object is the
// one through which work reaches it. Both live to the end of the process: a
// sink whose player is gone may still be deleted on it then.
QObject* bildfadenBote()
{
    static QObject* bote = [] {
        auto* faden = new QThread;
        faden->setObjectName(QStringLiteral("lumenvia-videobilder"));
        auto* b = new QObject;
        b->moveToThread(faden);
        faden->start();
        return b;
    }();
    return bote;
}

} // namespace

// Shared between the sink's thread and the GUI thread: the newest frame and
// whether a delivery is on its way.
struct Bildrelais::Uebergabe
{
    QMutex sperre;
    QVideoFrame bild;
    // A frame (an empty one included: the stream was flushed) waits.
    bool liegt = false;
    bool unterwegs = false;
    Bildrelais* empfaenger = nullptr;
    // The stream the GUI thread wants frames of, and the one the sink's
    // thread takes frames of. The media framework posts each frame to the
    // sink's thread; one posted before the player let go of its stream may
    // be handled there after that. The sink's thread therefore takes frames
    // again only once the marker posted with the new number has come
    // through its queue, behind every frame of the old stream.
    quint64 gewuenscht = 0;
    quint64 angenommen = 0;
};

Bildrelais::Bildrelais(QObject* parent)
    : QObject(parent)
    , uebergabe(std::make_shared<Uebergabe>())
{
    uebergabe->empfaenger = this;
    // The sink is made on its thread: the media framework hands the frames
    // to the thread its sink was made on.
    QMetaObject::invokeMethod(
        bildfadenBote(), [this] { quelle = new QVideoSink; }, Qt::BlockingQueuedConnection);
    quelle->setObjectName(QStringLiteral("bildrelaisSenke"));
    const std::shared_ptr<Uebergabe> u = uebergabe;
    connect(quelle, &QVideoSink::videoFrameChanged, quelle, [u](const QVideoFrame& bild) {
        QMutexLocker halten(&u->sperre);
        if (u->angenommen != u->gewuenscht)
            return;
        u->bild = bild;
        u->liegt = true;
        if (u->unterwegs || !u->empfaenger)
            return;
        u->unterwegs = true;
        // Read under the lock: the receiver clears itself under it before
        // it goes, and a call posted to it is dropped with it.
        QMetaObject::invokeMethod(
            u->empfaenger, [empfaenger = u->empfaenger] { empfaenger->abliefern(); }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

Bildrelais::~Bildrelais()
{
    {
        QMutexLocker halten(&uebergabe->sperre);
        uebergabe->empfaenger = nullptr;
        uebergabe->bild = QVideoFrame();
    }
    QVideoSink* senke = quelle;
    quelle = nullptr;
    // Deleted on its own thread, after whatever it is doing there.
    QMetaObject::invokeMethod(senke, [senke] { delete senke; }, Qt::QueuedConnection);
}

void Bildrelais::abliefern()
{
    QVideoFrame bild;
    {
        QMutexLocker halten(&uebergabe->sperre);
        uebergabe->unterwegs = false;
        if (!uebergabe->liegt)
            return;
        bild = uebergabe->bild;
        uebergabe->bild = QVideoFrame();
        uebergabe->liegt = false;
    }
    if (zielSenke)
        zielSenke->setVideoFrame(bild);
}

void Bildrelais::zielSetzen(QVideoSink* neu)
{
    if (zielSenke.data() == neu)
        return;
    // The stream goes on into the new surface; only the frame meant for the
    // old one stays behind.
    QMutexLocker halten(&uebergabe->sperre);
    uebergabe->bild = QVideoFrame();
    uebergabe->liegt = false;
    zielSenke = neu;
}

void Bildrelais::verwerfen()
{
    quint64 neu = 0;
    {
        QMutexLocker halten(&uebergabe->sperre);
        uebergabe->bild = QVideoFrame();
        uebergabe->liegt = false;
        neu = ++uebergabe->gewuenscht;
    }
    const std::shared_ptr<Uebergabe> u = uebergabe;
    QMetaObject::invokeMethod(
        quelle,
        [u, neu] {
            QMutexLocker halten(&u->sperre);
            if (u->gewuenscht == neu)
                u->angenommen = neu;
        },
        Qt::QueuedConnection);
}
