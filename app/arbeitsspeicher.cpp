/*
 * Asks the operating system afresh on each call; a failed query ends in the same 0 as an
 * unsupported platform.
 */
#include "app/arbeitsspeicher.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#elif defined(Q_OS_LINUX)
#include <QFile>
#include <unistd.h>
#endif

qint64 arbeitsspeicherKb()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS zaehler;
    ZeroMemory(&zaehler, sizeof(zaehler));
    zaehler.cb = sizeof(zaehler);
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &zaehler, sizeof(zaehler)))
        return 0;
    // Bytes to KB: 52428800 becomes 51200.
    return static_cast<qint64>(zaehler.WorkingSetSize >> 10);
#elif defined(Q_OS_LINUX)
    // Second field of statm: resident pages, the Linux counterpart of the
    // working set.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> felder = statm.readAll().split(' ');
    // An empty read still splits into one empty field, so at(1) below needs this check.
    if (felder.size() < 2)
        return 0;
    bool ok = false;
    const qint64 seiten = felder.at(1).trimmed().toLongLong(&ok);
    const long seitengroesse = sysconf(_SC_PAGESIZE);
    if (!ok || seitengroesse <= 0)
        return 0;
    // Pages to KB: 12800 pages of 4096 bytes give 51200.
    return seiten * seitengroesse / 1024;
#else
    return 0;
#endif
}
