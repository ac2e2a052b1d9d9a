/*
 * Reads fixed-size pages of a file by offset and copies files without filling their holes. The
 * constructor opens the file and fixes the page count that seite and naechsteMitDaten check
 * against, so after a failed open they find no page. A walk asks naechsteMitDaten for the next
 * page number and hands it to seite. On Unix lseek finds the holes; elsewhere each page counts as
 * data.
 */
#include "database/seitendatei.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

Seitendatei::Seitendatei(const QString& pfad, int seitengroesse)
    : f(pfad)
    , seitenGroesse(seitengroesse)
{
    geoeffnet = seitengroesse > 0 && f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Rounds down, so a last page cut short does not count: 10000 bytes at 4096 give 2 pages.
    seiten = geoeffnet ? f.size() / seitengroesse : 0;
}

QByteArray Seitendatei::seite(qint64 nummer)
{
    if (nummer < 1 || nummer > seiten)
        return {};
    QByteArray s(seitenGroesse, Qt::Uninitialized);
    const qint64 stelle = (nummer - 1) * seitenGroesse;
#ifdef Q_OS_UNIX
    qint64 gelesen = 0;
    // pread may deliver less than asked or be interrupted by a signal, so it repeats until the
    // page is full. 0 bytes mean the file ended early; the rest of the buffer is then
    // uninitialised and must not go out.
    while (gelesen < seitenGroesse) {
        const ssize_t n = ::pread(f.handle(), s.data() + gelesen, size_t(seitenGroesse - gelesen), stelle + gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        gelesen += n;
    }
    return s;
#else
    if (!f.seek(stelle) || f.read(s.data(), seitenGroesse) != seitenGroesse)
        return {};
    return s;
#endif
}

qint64 Seitendatei::naechsteMitDaten(qint64 ab)
{
    if (ab < 1)
        ab = 1;
    if (ab > seiten)
        return 0;
    const qint64 stelle = (ab - 1) * seitenGroesse;
#ifdef Q_OS_UNIX
    // Spares two lseek calls per page inside the extent found last. Only its end is kept, so this
    // relies on a walk that moves upward.
    if (stelle < datenBis)
        return ab;
    const off_t daten = ::lseek(f.handle(), off_t(stelle), SEEK_DATA);
    if (daten < 0)
        return errno == ENXIO ? 0 : ab; // no more data, or a file system that cannot tell
    const off_t loch = ::lseek(f.handle(), daten, SEEK_HOLE);
    datenBis = loch < 0 ? f.size() : qint64(loch);
    // An extent may begin inside a page: at 4096 bytes per page, data from 21000 on gives 21000 /
    // 4096 + 1 = page 6.
    const qint64 seite = qint64(daten) / seitenGroesse + 1;
    return seite <= seiten ? qMax(seite, ab) : 0;
#else
    Q_UNUSED(stelle);
    return ab;
#endif
}

bool Seitendatei::kopieren(const QString& von, const QString& nach, QString* fehler, int seitengroesse)
{
    QFile quelle(von);
    QFile ziel(nach);
    const auto scheitern = [fehler](const QFile& datei) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    };
    if (!quelle.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return scheitern(quelle);
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return scheitern(ziel);
    const qint64 groesse = seitengroesse > 0 ? quelle.size() / seitengroesse * seitengroesse : quelle.size();
    constexpr qint64 block = 1024 * 1024;
    QByteArray puffer(block, Qt::Uninitialized);
    qint64 stelle = 0;
    while (stelle < groesse) {
        // Stays the end where lseek cannot tell holes: the whole rest is then copied as one
        // extent.
        qint64 ende = groesse;
#ifdef Q_OS_UNIX
        const off_t daten = ::lseek(quelle.handle(), off_t(stelle), SEEK_DATA);
        if (daten < 0 && errno == ENXIO)
            break;
        if (daten >= 0) {
            stelle = qint64(daten);
            const off_t loch = ::lseek(quelle.handle(), daten, SEEK_HOLE);
            ende = loch < 0 ? groesse : qMin(groesse, qint64(loch));
        }
#endif
        while (stelle < ende) {
            const qint64 n = qMin(block, ende - stelle);
            if (!quelle.seek(stelle) || quelle.read(puffer.data(), n) != n)
                return scheitern(quelle);
            if (!ziel.seek(stelle) || ziel.write(puffer.constData(), n) != n)
                return scheitern(ziel);
            stelle += n;
        }
    }
    // The holes at the end, too, as holes: the copy has the original's size.
    if (!ziel.resize(groesse) || !ziel.flush())
        return scheitern(ziel);
    return true;
}
