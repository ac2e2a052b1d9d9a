#include "output/videobildflaeche.h"

#include "app/programmfaeden.h"
#include "output/videostromangaben.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoSink>

#include <vector>

namespace {

// The threads that read the surfaces' frames, apart from every other pool:
// a frame waits for no one else's work. Lives to the end of the process.
QThreadPool* bildwerk()
{
    static QThreadPool* werk = [] {
        auto* w = new QThreadPool;
        w->setObjectName(QStringLiteral("lumenvia-bildwandlung"));
        w->setMaxThreadCount(2);
        return w;
    }();
    return werk;
}

std::atomic<quint64> gelesen{0};

QImage darstellen(const QVideoFrame& rahmen, const QSize& flaeche, const Bilddarstellung& angaben,
                  QImage vorrat = QImage(), QImage* zwischen = nullptr)
{
    const QSize eigen = videobildAnzeigegroesse(rahmen, angaben);
    const QSize groesse = eigen.scaled(flaeche, Qt::KeepAspectRatio);
    if (groesse.isEmpty())
        return QImage();
    // Enlarged, every pixel takes the sample it lies in, which the painter
    // does on its way to the window as well: the frame is read at its own
    // size, a fraction of the pixels of a projector's picture (a full-HD
    // clip on a 4K projector: a quarter), and the copy into the window
    // enlarges it at no cost beyond the copy's.
    if (groesse.width() > eigen.width() && groesse.height() > eigen.height()
        && videobildUngemischtVergroessert(rahmen.pixelFormat()))
        return videobildDarstellen(rahmen, eigen, angaben, std::move(vorrat), zwischen);
    return videobildDarstellen(rahmen, groesse, angaben, std::move(vorrat), zwischen);
}

// The frame read straight into the window's own pixels at `ziel` (the
// painter's coordinates), where the painter writes into a picture in
// memory at those pixels one to one and may write all of them; false, with
// nothing written, otherwise (a grab, a scaled or clipped painter).
bool insFensterLesen(QPainter& maler, const QRect& ziel, const QVideoFrame& rahmen,
                     QVideoFrameFormat::ColorRange umfang)
{
    QPaintEngine* motor = maler.paintEngine();
    if (!motor || motor->type() != QPaintEngine::Raster || maler.hasClipping())
        return false;
    QPaintDevice* geraet = motor->paintDevice();
    if (!geraet || geraet->devType() != QInternal::Image)
        return false;
    auto* fenster = static_cast<QImage*>(geraet);
    // Shared, its memory would be copied on writing, away from the engine.
    if (!fenster->isDetached()
        || (fenster->format() != QImage::Format_RGB32 && fenster->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QTransform& lage = maler.deviceTransform();
    if (lage.type() > QTransform::TxTranslate)
        return false;
    const QRect imFenster = lage.mapRect(ziel);
    if (!fenster->rect().contains(imFenster))
        return false;
    const QRegion erlaubt = motor->systemClip();
    if (!erlaubt.isEmpty() && !QRegion(imFenster).subtracted(erlaubt).isEmpty())
        return false;
    // The painter's engine took this memory for writing when it began; an
    // opaque pixel (alpha 255) is the same in either format.
    uchar* anfang = fenster->bits() + qsizetype(imFenster.y()) * fenster->bytesPerLine() + qsizetype(imFenster.x()) * 4;
    QImage teil(anfang, imFenster.width(), imFenster.height(), fenster->bytesPerLine(), QImage::Format_RGB32);
    return videobildZeichnen(rahmen, teil, umfang);
}

} // namespace

// Shared between the GUI thread and the reading thread.
struct Videobildflaeche::Wandlung
{
    QMutex sperre;
    // The frame waiting to be read, with what it is read for.
    QVideoFrame rahmen;
    QSize flaeche;
    Bilddarstellung angaben;
    bool liegt = false;
    bool laeuft = false;
    // Pictures of frames given before the surface last forgot its picture
    // are never taken.
    quint64 runde = 0;
    quint64 rahmenRunde = 0;
    QImage fertig;
    bool fertigLiegt = false;
    // Pictures shown before the newest, or finished and passed over,
    // handed back to be drawn into. Two are kept: a frame read while the
    // GUI thread still holds the picture before last found none and took
    // fresh memory, which at 4K (33 MB a picture, pages of its own) cost
    // more than reading the frame.
    std::vector<QImage> vorraete;
    static constexpr std::size_t vorraeteHoechstens = 2;

    // With the lock held.
    void zurueckgeben(QImage&& bild)
    {
        if (!bild.isNull() && vorraete.size() < vorraeteHoechstens)
            vorraete.push_back(std::move(bild));
        bild = QImage();
    }
    // A turned stream's frame as read, before it is turned; only the one
    // reading thread at work touches it.
    QImage zwischen;
    Videobildflaeche* empfaenger = nullptr;

    static void arbeiten(const std::shared_ptr<Wandlung>& w)
    {
        for (;;) {
            QVideoFrame rahmen;
            QSize flaeche;
            Bilddarstellung angaben;
            quint64 runde = 0;
            QImage vorrat;
            {
                QMutexLocker halten(&w->sperre);
                if (!w->liegt || !w->empfaenger) {
                    w->laeuft = false;
                    return;
                }
                rahmen = w->rahmen;
                w->rahmen = QVideoFrame();
                w->liegt = false;
                flaeche = w->flaeche;
                angaben = w->angaben;
                runde = w->rahmenRunde;
                if (!w->vorraete.empty()) {
                    vorrat = std::move(w->vorraete.back());
                    w->vorraete.pop_back();
                }
            }
            QImage bild = darstellen(rahmen, flaeche, angaben, std::move(vorrat), &w->zwischen);
            rahmen = QVideoFrame();
            QMutexLocker halten(&w->sperre);
            if (runde != w->runde || !w->empfaenger)
                continue;
            const bool schonGemeldet = w->fertigLiegt;
            // A finished picture not taken yet is drawn into next time.
            if (schonGemeldet)
                w->zurueckgeben(std::move(w->fertig));
            w->fertig = std::move(bild);
            w->fertigLiegt = true;
            if (!schonGemeldet)
                QMetaObject::invokeMethod(
                        w->empfaenger, [e = w->empfaenger] { e->bildAbholen(); }, Qt::QueuedConnection);
        }
    }
};

Videobildflaeche::Videobildflaeche(QWidget* parent)
    : QVideoWidget(parent)
    , wandlung(std::make_shared<Wandlung>())
    , quellenNummer(std::make_shared<std::atomic<quint64>>(0))
{
    wandlung->empfaenger = this;
    // The framework's own surface (a child window) would draw every frame
    // as well: it stays hidden, and this widget draws instead.
    for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        kind->hide();
    // Every pixel is drawn here: nothing behind needs drawing first. A style
    // sheet with a transparent background takes this back (Qt's style sheet
    // style clears it), and every frame then filled the pages behind anew.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(videoSink(), &QVideoSink::videoFrameChanged, this, &Videobildflaeche::rahmenEingetroffen);
}

Videobildflaeche::~Videobildflaeche()
{
    // Work still queued for this surface is wanted by no one.
    quellenNummer->fetch_add(1);
    QMutexLocker halten(&wandlung->sperre);
    wandlung->empfaenger = nullptr;
    wandlung->rahmen = QVideoFrame();
    wandlung->fertig = QImage();
    wandlung->vorraete.clear();
}

QSize Videobildflaeche::pixelGroesse() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void Videobildflaeche::rahmenEingetroffen(const QVideoFrame& rahmen)
{
    if (!rahmen.isValid()) {
        bildVergessen();
        update();
        return;
    }
    // Read straight into the window when painted, as long as the last
    // paint could; otherwise (an opaque sibling over part of the surface)
    // read by the reading thread into a picture that is then copied.
    if (fensterGelesen && insFensterLesbar(rahmen)) {
        bildVergessen();
        update();
        return;
    }
    QMutexLocker halten(&wandlung->sperre);
    wandlung->rahmen = rahmen;
    wandlung->flaeche = pixelGroesse();
    wandlung->angaben = angaben;
    wandlung->rahmenRunde = wandlung->runde;
    wandlung->liegt = true;
    if (!wandlung->laeuft) {
        wandlung->laeuft = true;
        bildwerk()->start([w = wandlung] { Wandlung::arbeiten(w); });
    }
}

bool Videobildflaeche::insFensterLesbar(const QVideoFrame& rahmen) const
{
    return devicePixelRatioF() == 1.0 && videobildWieGespeichert(rahmen, angaben)
        && rahmen.size().scaled(pixelGroesse(), Qt::KeepAspectRatio) == rahmen.size();
}

void Videobildflaeche::bildAbholen()
{
    {
        QMutexLocker halten(&wandlung->sperre);
        if (!wandlung->fertigLiegt)
            return;
        // The picture shown until now has been copied into the window and
        // is held by no one else: the next frame is drawn into it.
        QImage alt = std::move(bild);
        bild = std::move(wandlung->fertig);
        wandlung->fertig = QImage();
        wandlung->fertigLiegt = false;
        wandlung->zurueckgeben(std::move(alt));
    }
    update();
}

void Videobildflaeche::bildVergessen()
{
    bild = QImage();
    QMutexLocker halten(&wandlung->sperre);
    ++wandlung->runde;
    wandlung->rahmen = QVideoFrame();
    wandlung->liegt = false;
    wandlung->fertig = QImage();
    wandlung->fertigLiegt = false;
    wandlung->vorraete.clear();
}

void Videobildflaeche::quelleSetzen(const QString& datei)
{
    const quint64 nummer = quellenNummer->fetch_add(1) + 1;
    angaben = {};
    bildVergessen();
    if (datei.isEmpty())
        return;
    // On the program's pool: reading a file may take its while and must
    // never hold up the frames. Stepping through clips queues one read
    // each; those of the clips passed by are dropped when their turn
    // comes, and one under way stops decoding, so they hold neither a
    // thread nor the processor the clip now wanted waits for.
    QPointer<Videobildflaeche> selbst(this);
    Programmfaeden::pool()->start([selbst, datei, nummer, gewollt = quellenNummer] {
        if (gewollt->load() != nummer)
            return;
        gelesen.fetch_add(1);
        const Bilddarstellung angaben = bilddarstellungLesen(
                datei, bilddarstellungWartezeitMs, [nummer, gewollt] { return gewollt->load() != nummer; });
        if (gewollt->load() != nummer)
            return;
        QMetaObject::invokeMethod(
                qApp,
                [selbst, angaben, nummer, gewollt] {
                    if (selbst && gewollt->load() == nummer)
                        selbst->darstellungSetzen(angaben);
                },
                Qt::QueuedConnection);
    });
}

quint64 Videobildflaeche::darstellungenGelesen()
{
    return gelesen.load();
}

void Videobildflaeche::darstellungSetzen(const Bilddarstellung& neu)
{
    const QSize vorher = anzeigegroesse();
    angaben = neu;
    // The frame on show is read again with what is now known.
    const QVideoFrame rahmen = videoSink()->videoFrame();
    if (rahmen.isValid())
        rahmenEingetroffen(rahmen);
    if (anzeigegroesse() != vorher)
        emit anzeigegroesseGeaendert();
}

QSize Videobildflaeche::anzeigegroesse() const
{
    return videobildAnzeigegroesse(videoSink()->videoFrame(), angaben);
}

void Videobildflaeche::hideEvent(QHideEvent* event)
{
    // Shown again, the surface starts from the frame it then has: never
    // from a picture of a stream gone by.
    bildVergessen();
    QVideoWidget::hideEvent(event);
}

void Videobildflaeche::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    const QRect flaeche = rect();
    const QVideoFrame rahmen = videoSink()->videoFrame();
    if (!rahmen.isValid() || rahmen.size().isEmpty()) {
        maler.fillRect(event->rect(), Qt::black);
        return;
    }
    if (insFensterLesbar(rahmen)) {
        QRect ziel(QPoint(0, 0), rahmen.size());
        ziel.moveCenter(flaeche.center());
        const bool gelesen = insFensterLesen(maler, ziel, rahmen, angaben.umfang);
        const QPaintEngine* motor = maler.paintEngine();
        const bool imFenster = motor && backingStore() && motor->paintDevice() == backingStore()->paintDevice();
        // Only the window's own paints decide how the next frames go.
        if (gelesen || imFenster)
            fensterGelesen = gelesen;
        if (gelesen || (!imFenster && bild.isNull())) {
            for (const QRect& rand : QRegion(flaeche).subtracted(ziel))
                maler.fillRect(rand, Qt::black);
        }
        if (gelesen)
            return;
        if (!imFenster && bild.isNull()) {
            // A picture of the surface made elsewhere (the control window's
            // preview, an export) while its frames go straight to the
            // window: read at the size it is drawn at there, for this paint
            // only, not at the projector's.
            const QSize dort = maler.deviceTransform()
                                       .mapRect(QRectF(ziel))
                                       .size()
                                       .toSize()
                                       .expandedTo(QSize(1, 1))
                                       .boundedTo(ziel.size());
            const QImage einmal = videobildDarstellen(rahmen, dort, angaben);
            if (einmal.isNull())
                maler.fillRect(ziel, Qt::black);
            else
                maler.drawImage(ziel, einmal);
            return;
        }
    }
    // The first frame after the surface came out is drawn at once: the
    // surface is shown with it.
    if (bild.isNull())
        bild = darstellen(rahmen, pixelGroesse(), angaben);
    const qreal dpr = devicePixelRatioF();
    const QSize gezeigt = bild.isNull() ? videobildAnzeigegroesse(rahmen, angaben) : bild.size();
    const QSize pixel = gezeigt.scaled(pixelGroesse(), Qt::KeepAspectRatio);
    QRect ziel(QPoint(0, 0), (QSizeF(pixel) / dpr).toSize());
    ziel.moveCenter(flaeche.center());
    for (const QRect& rand : QRegion(flaeche).subtracted(ziel))
        maler.fillRect(rand, Qt::black);
    if (pixel.isEmpty() || bild.isNull()) {
        maler.fillRect(ziel, Qt::black);
        return;
    }
    if (bild.size() == pixel) {
        bild.setDevicePixelRatio(dpr);
        maler.drawImage(ziel.topLeft(), bild);
        return;
    }
    // A picture read at the frame's own size is enlarged without blending,
    // as the reader draws it; one made for a larger size before a resize is
    // blended down until the next frame.
    if (bild.width() > pixel.width())
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(ziel, bild);
}
