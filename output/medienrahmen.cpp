#include "output/medienrahmen.h"

// Before Qt's headers: GLib's names must not meet Qt's keyword macros.
#include <gst/gst.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QWaitCondition>

#include <thread>
#include <utility>
#include <vector>

namespace {

struct Auftrag
{
    QPointer<QObject> kontext;
    std::function<void()> aufgabe;
};

// Lives as long as the process: the worker may finish after every window
// has gone.
struct Zustand
{
    QMutex sperre;
    QWaitCondition fertig;
    bool gestartet = false;
    bool bereit = false;
    std::vector<Auftrag> auftraege;
    std::vector<std::function<void()>> schritte;
    std::function<void()> vorDemStart;
    // Made on the GUI thread by the first call; never deleted, so that the
    // worker can post to it whenever it finishes.
    QObject* bote = nullptr;
};

Zustand& zustand()
{
    static Zustand* z = new Zustand;
    return *z;
}

// Runs the waiting calls on the GUI thread, where their contexts live.
void auftraegeAusfuehren(std::vector<Auftrag> auftraege)
{
    for (Auftrag& a : auftraege) {
        if (a.kontext)
            a.aufgabe();
    }
}

void einrichten()
{
    std::function<void()> halt;
    {
        QMutexLocker halten(&zustand().sperre);
        halt = zustand().vorDemStart;
    }
    if (halt)
        halt();
    GError* fehler = nullptr;
    if (!gst_init_check(nullptr, nullptr, &fehler)) {
        qWarning().noquote() << QStringLiteral("Medienwiedergabe: GStreamer ließ sich nicht einrichten (%1).")
                                        .arg(QString::fromUtf8(fehler ? fehler->message : "ohne Grund"));
        g_clear_error(&fehler);
    }
    Zustand& z = zustand();
    std::vector<Auftrag> auftraege;
    QObject* bote = nullptr;
    {
        QMutexLocker halten(&z.sperre);
        // Steps asked for meanwhile run before anyone else may use the
        // framework; one asked for later runs on its caller's thread.
        while (!z.schritte.empty()) {
            std::vector<std::function<void()>> schritte;
            schritte.swap(z.schritte);
            halten.unlock();
            for (auto& s : schritte)
                s();
            halten.relock();
        }
        z.bereit = true;
        auftraege.swap(z.auftraege);
        bote = z.bote;
        z.fertig.wakeAll();
    }
    if (auftraege.empty() || !bote)
        return;
    QMetaObject::invokeMethod(bote, [auftraege = std::move(auftraege)]() mutable {
        auftraegeAusfuehren(std::move(auftraege));
    }, Qt::QueuedConnection);
}

} // namespace

namespace Medienrahmen {

void vorbereiten()
{
    Zustand& z = zustand();
    QMutexLocker halten(&z.sperre);
    if (z.gestartet)
        return;
    z.gestartet = true;
    z.bote = new QObject;
    if (QCoreApplication* app = QCoreApplication::instance())
        z.bote->moveToThread(app->thread());
    std::thread(einrichten).detach();
}

bool bereit()
{
    Zustand& z = zustand();
    QMutexLocker halten(&z.sperre);
    return z.bereit;
}

void wennBereit(QObject* kontext, std::function<void()> aufgabe)
{
    vorbereiten();
    Zustand& z = zustand();
    QMutexLocker halten(&z.sperre);
    if (!z.bereit) {
        z.auftraege.push_back({kontext, std::move(aufgabe)});
        return;
    }
    halten.unlock();
    QMetaObject::invokeMethod(kontext, std::move(aufgabe), Qt::QueuedConnection);
}

void imStart(std::function<void()> schritt)
{
    vorbereiten();
    Zustand& z = zustand();
    QMutexLocker halten(&z.sperre);
    if (!z.bereit) {
        z.schritte.push_back(std::move(schritt));
        return;
    }
    halten.unlock();
    schritt();
}

bool abwarten(int grenzeMs)
{
    vorbereiten();
    Zustand& z = zustand();
    QMutexLocker halten(&z.sperre);
    QDeadlineTimer frist(grenzeMs);
    while (!z.bereit) {
        if (!z.fertig.wait(&z.sperre, frist))
            break;
    }
    return z.bereit;
}

bool eingerichtet()
{
    return gst_is_initialized();
}

void vorDemStartSetzen(std::function<void()> halt)
{
    Zustand& z = zustand();
    QMutexLocker halten(&z.sperre);
    z.vorDemStart = std::move(halt);
}

} // namespace Medienrahmen
