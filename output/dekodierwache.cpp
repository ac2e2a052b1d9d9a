#include "output/dekodierwache.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

Dekodierwache::Dekodierwache(QObject* parent)
    : QObject(parent)
{
}

void Dekodierwache::pruefen(const QString& pfad)
{
    const quint64 nummer = ++zaehler;
    aktuellerPfad = pfad;
    letzter.reset();
    auto* waechter = new QFutureWatcher<Dekodierbefund>(this);
    connect(waechter, &QFutureWatcherBase::finished, this, [this, waechter, nummer, pfad] {
        waechter->deleteLater();
        if (nummer != zaehler)
            return;
        letzter = waechter->result();
        emit befundDa(pfad, *letzter);
    });
    waechter->setFuture(QtConcurrent::run([pfad] { return Dekodierbarkeit::pruefen(pfad); }));
}
