#include "app/programmfaeden.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

QMutex sperre;
QThreadPool* werk = nullptr;

// Every job's owner has told it to stop by then; this is the time it is
// given to come back from the file or decoder it waits on.
constexpr int wartezeitBeimEndeMs = 10000;

} // namespace

QThreadPool* Programmfaeden::pool()
{
    QMutexLocker halten(&sperre);
    if (!werk) {
        werk = new QThreadPool;
        werk->setObjectName(QStringLiteral("lumenvia-arbeit"));
        // Most of the work waits on a disk or a decoder rather than
        // computing: a few more threads than a small machine has cores.
        werk->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        if (QCoreApplication::instance())
            qAddPostRoutine(&Programmfaeden::beenden);
    }
    return werk;
}

void Programmfaeden::beenden()
{
    QThreadPool* ende = nullptr;
    {
        QMutexLocker halten(&sperre);
        ende = werk;
        werk = nullptr;
    }
    if (!ende)
        return;
    ende->clear();
    if (ende->waitForDone(wartezeitBeimEndeMs))
        delete ende;
}
