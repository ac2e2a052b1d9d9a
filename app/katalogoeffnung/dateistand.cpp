/*
 * Records a file's identity, size, times and first bytes in one look and compares two such looks,
 * so a caller can tell whether the file stayed untouched between them.
 */
#include "app/katalogoeffnung/dateistand.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// SQLite's header: the change counter, the size in pages and the version
// that last wrote the file all lie within it.
constexpr qint64 kopfBytes = 100;

} // namespace

Dateistand Dateistand::von(const QString& pfad)
{
    Dateistand stand;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return stand;
    struct stat st {};
    // Status and header come through the one descriptor, so a rename over the path in between
    // cannot mix two files.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        stand.m_kopf.resize(kopfBytes);
        const ssize_t n = ::pread(fd, stand.m_kopf.data(), kopfBytes, 0);
        // A 60-byte file keeps 60 bytes; a failed read (-1) keeps none and leaves the state
        // invalid, while an empty file stays valid.
        stand.m_kopf.resize(n > 0 ? int(n) : 0);
        stand.m_geraet = st.st_dev;
        stand.m_nummer = st.st_ino;
        stand.m_groesse = st.st_size;
        stand.m_inhaltGeaendert = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        stand.m_eintragGeaendert = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        stand.m_gueltig = n >= 0;
    }
    ::close(fd);
#else
    Q_UNUSED(pfad);
#endif
    return stand;
}

bool Dateistand::operator==(const Dateistand& anderer) const
{
    // An invalid state equals nothing, not even itself.
    return m_gueltig && anderer.m_gueltig && m_geraet == anderer.m_geraet && m_nummer == anderer.m_nummer
           && m_groesse == anderer.m_groesse && m_inhaltGeaendert == anderer.m_inhaltGeaendert
           && m_eintragGeaendert == anderer.m_eintragGeaendert && m_kopf == anderer.m_kopf;
}
