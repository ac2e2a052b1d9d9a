#include "output/dekodierwache.h"

#include "app/programmfaeden.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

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
    waechter->setFuture(QtConcurrent::run(
        Programmfaeden::pool(),
        [pfad, abbruch = abbruch] { return Dekodierbarkeit::pruefen(pfad, Dekodierbarkeit::standardGrenzeMs, abbruch); }));
}
