#include "media/standbildleser.h"

#include "media/videostandbild.h"

#include <QFutureWatcher>
#include <QtConcurrent>

Standbildleser::Standbildleser(QObject* parent) : QObject(parent) {}

Standbildleser::~Standbildleser()
{
    abbrechen();
}

void Standbildleser::anfordern(const QString& pfad, qint64 positionMs, int fristMs)
{
    abbrechen();
    auto flagge = std::make_shared<std::atomic_bool>(false);
    abbruch = flagge;
    auto* w = new QFutureWatcher<QImage>(this);
    waechter = w;
    connect(w, &QFutureWatcherBase::finished, this, [this, w, pfad] {
        w->deleteLater();
        if (w != waechter)
            return;
        waechter = nullptr;
        abbruch.reset();
        emit gelesen(pfad, w->result());
    });
    // The worker holds its own share of the flag: it outlives this object
    // when the reader goes while a read is under way.
    w->setFuture(QtConcurrent::run(
        [pfad, positionMs, fristMs, flagge] { return Videostandbild::lesen(pfad, positionMs, fristMs, flagge.get()); }));
    emit angefordert(pfad);
}

void Standbildleser::abbrechen()
{
    if (abbruch)
        abbruch->store(true);
    abbruch.reset();
    // The dropped watcher deletes itself once its worker is done.
    waechter = nullptr;
}
