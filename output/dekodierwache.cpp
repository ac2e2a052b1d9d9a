#include "output/dekodierwache.h"

#include "app/programmfaeden.h"

#include <QFutureWatcher>
#include <QtConcurrent/qtconcurrenttask.h>

namespace {

// Above the program's other work, which is queued at priority 0.
constexpr int vorrang = 1;

} // namespace

Dekodierwache::Dekodierwache(QObject* parent)
    : QObject(parent)
{
}

Dekodierwache::~Dekodierwache()
{
    abbrechen();
}

void Dekodierwache::abbrechen()
{
    if (abbruch)
        abbruch->store(true);
    abbruch.reset();
    // An answer still on its way belongs to nothing now.
    ++zaehler;
    if (!letzter)
        aktuellerPfad.clear();
}

void Dekodierwache::pruefen(const QString& pfad)
{
    abbrechen();
    const quint64 nummer = ++zaehler;
    aktuellerPfad = pfad;
    letzter.reset();
    abbruch = Dekodierbarkeit::neuerAbbruch();
    auto* waechter = new QFutureWatcher<Dekodierbefund>(this);
    connect(waechter, &QFutureWatcherBase::finished, this, [this, waechter, nummer, pfad] {
        waechter->deleteLater();
        if (nummer != zaehler)
            return;
        letzter = waechter->result();
        abbruch.reset();
        emit befundDa(pfad, *letzter);
    });
    // The video's first frame waits for this answer: it goes ahead of the
    // work queued on the program's threads (a stream's facts read for each
    // clip stepped through), which would hold it for seconds.
    waechter->setFuture(QtConcurrent::task([pfad, abbruch = abbruch] {
                            return Dekodierbarkeit::pruefen(pfad, Dekodierbarkeit::standardGrenzeMs, abbruch);
                        })
                                .onThreadPool(*Programmfaeden::pool())
                                .withPriority(vorrang)
                                .spawn());
}
