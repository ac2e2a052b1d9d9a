/*
 * Turns the output's picture into a small preview: a request queues one taking on the GUI thread,
 * a one-thread pool scales the pixels, and the result comes back to the GUI thread as a signal.
 * The worker touches only its captured picture and size, so the members need no lock. A taking
 * that copies only some rows must get its buffer from puffer during the callback, which notes the
 * full size those rows stand for.
 */
#include "output/ausgabevorschau.h"

#include <QFutureWatcher>

#include <algorithm>
#include <QtConcurrent/QtConcurrentRun>

Ausgabevorschau::Ausgabevorschau(Aufnahme aufnahme, Ruhig ruhig, QObject* parent)
    : QObject(parent)
    , aufnahme(std::move(aufnahme))
    , ruhig(std::move(ruhig))
{
    faden.setObjectName(QStringLiteral("lumenvia-vorschau"));
    faden.setMaxThreadCount(1);
    wiederholung.setSingleShot(true);
    wiederholung.setInterval(wiederholungMs);
    connect(&wiederholung, &QTimer::timeout, this, &Ausgabevorschau::aufnehmen);
}

Ausgabevorschau::~Ausgabevorschau()
{
    // A scaling under way reads only its own copy; it is let finish.
    faden.waitForDone();
}

void Ausgabevorschau::anfordern(const QSize& neu)
{
    // Taken over even when a taking is already pending, so that one uses the newest frame.
    rahmen = neu;
    if (vorgemerkt || wiederholung.isActive())
        return;
    vorgemerkt = true;
    // After the events queued now: the change that asked for a picture may
    // still be drawn by them.
    QMetaObject::invokeMethod(this, &Ausgabevorschau::aufnehmen, Qt::QueuedConnection);
}

void Ausgabevorschau::aufnehmen()
{
    vorgemerkt = false;
    if (ruhig && !ruhig()) {
        wiederholung.start();
        return;
    }
    // Cleared before the callback, because puffer fills them in during it; a picture made
    // otherwise then counts at its own size.
    gezeigt = genommen = QSize();
    QImage gross = aufnahme ? aufnahme() : QImage();
    // Counted for a null picture too, so that a scaling still running cannot bring back the old
    // one.
    ++nummer;
    if (gross.isNull() || rahmen.isEmpty()) {
        wartend = QImage();
        emit bildFertig(QImage());
        return;
    }
    const QSize ziel = zielFuer(gross);
    if (inArbeit) {
        wartend = std::move(gross);
        wartendZiel = ziel;
        return;
    }
    skalieren(std::move(gross), ziel);
}

QSize Ausgabevorschau::zielFuer(const QImage& gross) const
{
    // 3840x540 pixels taken from a 3840x2160 output count as 3840x2160, which gives 480x270 in a
    // 480x270 frame.
    const QSize ganz = !genommen.isEmpty() && gross.size() == genommen ? gezeigt : gross.size();
    return ganz.scaled(rahmen, Qt::KeepAspectRatio).boundedTo(ganz).expandedTo(QSize(1, 1));
}

int Ausgabevorschau::zeilenschritt(const QSize& groesse) const
{
    if (rahmen.isEmpty() || groesse.isEmpty())
        return 1;
    const int zeilen = groesse.scaled(rahmen, Qt::KeepAspectRatio).height();
    // For 2160 rows shown as 270, 2160 / 540 keeps every 4th row.
    return std::max(1, groesse.height() / std::max(1, 2 * zeilen));
}

void Ausgabevorschau::skalieren(QImage gross, QSize ziel)
{
    inArbeit = true;
    const quint64 diese = nummer;
    auto* waechter = new QFutureWatcher<QImage>(this);
    connect(waechter, &QFutureWatcherBase::finished, this, [this, waechter, diese] {
        waechter->deleteLater();
        skaliert(diese, waechter->result());
    });
    waechter->setFuture(QtConcurrent::run(&faden, [gross = std::move(gross), ziel] {
        return gross.size() == ziel ? gross : gross.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }));
}

void Ausgabevorschau::skaliert(quint64 diese, const QImage& klein)
{
    inArbeit = false;
    // The waiting picture is newer than this result, which is dropped.
    if (!wartend.isNull()) {
        QImage naechstes = std::move(wartend);
        wartend = QImage();
        skalieren(std::move(naechstes), wartendZiel);
        return;
    }
    if (diese == nummer)
        emit bildFertig(klein);
}

QImage& Ausgabevorschau::puffer(const QSize& ganz, QImage::Format format)
{
    const int schritt = zeilenschritt(ganz);
    // Rounded up because row 0 counts: 10 rows at step 4 need room for 3, rows 0, 4 and 8.
    const QSize groesse(ganz.width(), (ganz.height() + schritt - 1) / schritt);
    gezeigt = ganz;
    genommen = groesse;
    // Where every kept one is still being scaled or waits for it: one for
    // this time only.
    return puffervorrat.nehmen(groesse, format);
}

QImage Ausgabevorschau::verkleinern(const QImage& bild, const QSize& rahmen)
{
    if (bild.isNull() || rahmen.isEmpty())
        return QImage();
    const QSize ziel = bild.size().scaled(rahmen, Qt::KeepAspectRatio).boundedTo(bild.size()).expandedTo(QSize(1, 1));
    if (ziel == bild.size())
        return bild;
    return bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
