#include "media/standbildleser.h"

#include "app/programmfaeden.h"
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
    auto* w = new QFutureWatcher<Ergebnis>(this);
    waechter = w;
    connect(w, &QFutureWatcherBase::finished, this, [this, w, pfad] {
        w->deleteLater();
        if (w != waechter)
            return;
        waechter = nullptr;
        abbruch.reset();
        const Ergebnis ergebnis = w->result();
        letzteZeitAbgelaufen = ergebnis.zeitAbgelaufen;
        emit gelesen(pfad, ergebnis.bild);
    });
    // The worker holds its own share of the flag: it outlives this object
    // when the reader goes while a read is under way.
    w->setFuture(QtConcurrent::run(Programmfaeden::pool(), [pfad, positionMs, fristMs, flagge] {
        Ergebnis e;
        e.bild = Videostandbild::lesen(pfad, positionMs, fristMs, flagge.get(), &e.zeitAbgelaufen);
        return e;
    }));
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
