/*
 * Returns milliseconds from a timer started at the first real reading, or from a replacement
 * function set in its place. One mutex guards the replacement.
 */
#include "app/monotonuhr.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& quellenSperre()
{
    static QMutex sperre;
    return sperre;
}

std::function<qint64()>& ersatzquelle()
{
    static std::function<qint64()> quelle;
    return quelle;
}

qint64 echteZeitMs()
{
    static const QElapsedTimer beginn = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return beginn.elapsed();
}

} // namespace

qint64 Monotonuhr::jetztMs()
{
    std::function<qint64()> quelle;
    {
        QMutexLocker sperre(&quellenSperre());
        quelle = ersatzquelle();
    }
    // Called after the lock is released, so a source may itself call quelleSetzen.
    return quelle ? quelle() : echteZeitMs();
}

void Monotonuhr::quelleSetzen(std::function<qint64()> quelle)
{
    QMutexLocker sperre(&quellenSperre());
    ersatzquelle() = std::move(quelle);
}
