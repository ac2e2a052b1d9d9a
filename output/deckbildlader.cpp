/*
 * Answers a request from the kept pictures, by reading at once, or through a worker whose result
 * comes back by way of eingetroffen. A shared counter decides what is current: new requests,
 * verwerfen and the destructor raise it, a worker compares its number before reading, and
 * eingetroffen compares it again before emitting. The waiting path, size and state belong to the
 * loader's own thread; workers get copies and the counter.
 */
#include "output/deckbildlader.h"

#include "app/programmfaeden.h"

#include <QFutureWatcher>
#include <QMutex>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentRun>

namespace {

std::atomic<int> leserGestartet{0};

struct Haltepunkt
{
    QMutex mutex;
    QWaitCondition frei;
    bool angehalten = false;
    int wartende = 0;
};

Haltepunkt& haltepunkt()
{
    static Haltepunkt h;
    return h;
}

void wartenFallsAngehalten()
{
    Haltepunkt& h = haltepunkt();
    QMutexLocker sperre(&h.mutex);
    if (!h.angehalten)
        return;
    ++h.wartende;
    // The wait releases the mutex, so leserAnhalten can get in to lift the hold. The loop is
    // needed because a wait can also end without the hold having been lifted.
    while (h.angehalten)
        h.frei.wait(&h.mutex);
    --h.wartende;
}

} // namespace

DeckbildLader::DeckbildLader(QObject* parent)
    : QObject(parent)
    , neuester(std::make_shared<std::atomic<quint64>>(0))
{
}

DeckbildLader::~DeckbildLader()
{
    // A worker that has not begun yet need not read for nobody.
    ++*neuester;
}

int DeckbildLader::gestarteteLeser()
{
    return leserGestartet.load();
}

int DeckbildLader::angehalteneLeser()
{
    Haltepunkt& h = haltepunkt();
    QMutexLocker sperre(&h.mutex);
    return h.wartende;
}

void DeckbildLader::leserAnhalten(bool anhalten)
{
    Haltepunkt& h = haltepunkt();
    QMutexLocker sperre(&h.mutex);
    h.angehalten = anhalten;
    if (!anhalten)
        h.frei.wakeAll();
}

void DeckbildLader::verwerfen()
{
    ++*neuester;
    wartenderPfad.clear();
    wartendeFlaeche = QSize();
}

bool DeckbildLader::anfordern(const QString& pfad, const QSize& flaeche, QPixmap* bild)
{
    *bild = QPixmap();
    const Deckbild::Dateistand stand = pfad.isEmpty() ? Deckbild::Dateistand() : Deckbild::standVon(pfad);
    // An empty path and a missing file both arrive here with -1 bytes; the answer is a null pixmap
    // at once, and an older request is dropped.
    if (stand.bytes < 0) {
        verwerfen();
        return true;
    }
    // The state is compared too, so a file changed during its read is requested anew.
    if (wartet() && pfad == wartenderPfad && flaeche == wartendeFlaeche && stand == wartenderStand)
        return false;
    QImage behalten;
    if (Deckbild::behalten(pfad, stand, flaeche, &behalten)) {
        verwerfen();
        *bild = QPixmap::fromImage(behalten);
        return true;
    }
    // An unreadable file and an empty page size also give false, so they are dealt with here and
    // never reach a worker.
    if (!Deckbild::groesserAlsFlaeche(pfad, flaeche)) {
        // No larger than the page: reading it costs less than a worker's
        // round trip would be worth.
        verwerfen();
        const QImage gelesen = Deckbild::lesen(pfad, flaeche);
        Deckbild::aufnehmen(pfad, stand, flaeche, gelesen);
        if (!gelesen.isNull())
            *bild = QPixmap::fromImage(gelesen);
        return true;
    }

    // If one request gets 1 and the next 2, the first worker finds 2 and returns a null image
    // without reading, provided it had not begun.
    const quint64 nummer = ++*neuester;
    wartenderPfad = pfad;
    wartendeFlaeche = flaeche;
    wartenderStand = stand;
    ++laufend;
    leserGestartet.fetch_add(1);
    auto* waechter = new QFutureWatcher<QImage>(this);
    // Connected before setFuture, so that even a read finishing at once is noticed. The watcher is
    // a child of the loader and goes with it, so this handler cannot run on a deleted loader.
    connect(waechter, &QFutureWatcherBase::finished, this, [this, waechter, nummer, pfad, stand, flaeche] {
        const QImage gelesen = waechter->future().resultCount() > 0 ? waechter->result() : QImage();
        waechter->deleteLater();
        --laufend;
        eingetroffen(nummer, pfad, stand, flaeche, gelesen);
    });
    // The worker holds the counter itself and not `this`, since it may outlive the loader.
    const std::shared_ptr<std::atomic<quint64>> aktuell = neuester;
    waechter->setFuture(QtConcurrent::run(Programmfaeden::pool(), [aktuell, nummer, pfad, flaeche]() -> QImage {
        if (aktuell->load() != nummer)
            return QImage();
        wartenFallsAngehalten();
        return Deckbild::lesen(pfad, flaeche);
    }));
    return false;
}

void DeckbildLader::eingetroffen(quint64 nummer, const QString& pfad, const Deckbild::Dateistand& stand,
                                 const QSize& flaeche, const QImage& bild)
{
    // Also a superseded request's picture, when it was read, is worth
    // keeping; it just does not replace what was asked for since.
    Deckbild::aufnehmen(pfad, stand, flaeche, bild);
    if (nummer != neuester->load())
        return;
    // Cleared before the signal, so that a slot calling wartet or anfordern finds the request
    // finished.
    wartenderPfad.clear();
    wartendeFlaeche = QSize();
    emit bereit(pfad, flaeche, bild.isNull() ? QPixmap() : QPixmap::fromImage(bild));
}
