#include "output/standbildvorrat.h"

#include "app/programmfaeden.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

// The playlist's next entry and the one the operator marked (often the
// same); a 4K picture holds 33 MB.
constexpr std::size_t behalten = 2;

std::atomic<int> guiLesungen{0};

} // namespace

Standbildvorrat::Standbildvorrat(QObject* parent)
    : QObject(parent)
    , lebt(std::make_shared<std::atomic<bool>>(true))
{
}

Standbildvorrat::~Standbildvorrat()
{
    lebt->store(false);
}

int Standbildvorrat::leseVorgaengeImGuiFaden()
{
    return guiLesungen.load();
}

QImage Standbildvorrat::lesen(const QString& pfad, const QSize& flaeche)
{
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ++guiLesungen;
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    // A photo far larger than the window is decoded straight at the size it
    // is shown at (JPEG can skip most of the work then): a camera's
    // 24 megapixels would otherwise take longer to decode and shrink than
    // the audience should wait for the next picture.
    const QSize gespeichert = leser.size();
    if (gespeichert.isValid() && !flaeche.isEmpty()) {
        const bool gedreht = leser.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize angezeigt = gedreht ? gespeichert.transposed() : gespeichert;
        const QSize passend = angezeigt.scaled(flaeche, Qt::KeepAspectRatio);
        if (passend.width() < angezeigt.width() && !passend.isEmpty()) {
            leser.setScaledSize(gedreht ? passend.transposed() : passend);
            // The JPEG reader picks its smooth downscaler from this quality
            // on; the audience should never see a coarsely shrunk photo.
            leser.setQuality(75);
        }
    }
    QImage bild = leser.read();
    if (bild.isNull() || flaeche.isEmpty() || bild.size() == bild.size().scaled(flaeche, Qt::KeepAspectRatio))
        return bild;
    return bild.scaled(flaeche, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void Standbildvorrat::vorbereiten(const QString& pfad, const QSize& flaeche)
{
    if (pfad.isEmpty() || flaeche.isEmpty())
        return;
    const Deckbild::Dateistand stand = Deckbild::standVon(pfad);
    if (stand.bytes < 0)
        return;
    const auto gleich = [&](const Eintrag& e) { return e.pfad == pfad && e.flaeche == flaeche && e.stand == stand; };
    const auto da = std::find_if(eintraege.begin(), eintraege.end(), gleich);
    if (da != eintraege.end()) {
        // Asked for again: it stays among the kept ones longest.
        std::rotate(eintraege.begin(), da, da + 1);
        return;
    }
    eintraege.insert(eintraege.begin(), Eintrag{pfad, flaeche, stand, QImage(), false});
    if (eintraege.size() > behalten)
        eintraege.resize(behalten);

    const std::shared_ptr<std::atomic<bool>> besteht = lebt;
    const QPointer<Standbildvorrat> ich(this);
    Programmfaeden::pool()->start([besteht, ich, pfad, flaeche, stand] {
        // An animation is shown by the window's own player.
        if (!besteht->load() || QImageReader(pfad).supportsAnimation())
            return;
        const QImage bild = lesen(pfad, flaeche);
        if (!besteht->load())
            return;
        // Answered on the application's thread, where the object lives; it
        // may be gone by then.
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [ich, pfad, flaeche, stand, bild] {
                    if (ich)
                        ich->eingetroffen(pfad, flaeche, stand, bild);
                },
                Qt::QueuedConnection);
    });
}

void Standbildvorrat::eingetroffen(const QString& pfad, const QSize& flaeche, const Deckbild::Dateistand& stand,
                                   const QImage& bild)
{
    for (Eintrag& e : eintraege) {
        if (e.pfad == pfad && e.flaeche == flaeche && e.stand == stand && !e.fertig) {
            e.bild = bild;
            e.fertig = !bild.isNull();
            if (e.fertig)
                emit vorbereitet(pfad);
            return;
        }
    }
}

bool Standbildvorrat::nehmen(const QString& pfad, const QSize& flaeche, QImage* bild)
{
    const Deckbild::Dateistand stand = Deckbild::standVon(pfad);
    for (const Eintrag& e : eintraege) {
        if (e.fertig && e.pfad == pfad && e.flaeche == flaeche && e.stand == stand) {
            *bild = e.bild;
            return true;
        }
    }
    return false;
}
