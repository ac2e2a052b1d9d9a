/*
 * Checks, reads and opens files only if they are regular files and not links. On Unix reading and
 * appending first open the file and then examine the open descriptor, so the file judged is the
 * one used, even if the name is replaced meanwhile. Elsewhere the checks go by path and do not
 * compare the owner.
 */
#include "app/eigenedatei.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// lstat describes a link itself rather than its target, so a link fails both type tests.
bool eigenerEintrag(const QString& pfad, bool ordner)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    return ordner ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// The descriptor names one of this user's regular files.
bool eigeneRegulaereDatei(int fd, struct stat* st)
{
    return ::fstat(fd, st) == 0 && S_ISREG(st->st_mode) && st->st_uid == ::geteuid();
}
#else
bool eigenerEintrag(const QString& pfad, bool ordner)
{
    const QFileInfo info(pfad);
    return info.exists() && !info.isSymLink() && (ordner ? info.isDir() : info.isFile());
}
#endif

} // namespace

bool EigeneDatei::istEigeneDatei(const QString& pfad)
{
    return eigenerEintrag(pfad, false);
}

bool EigeneDatei::istEigenerOrdner(const QString& pfad)
{
    return eigenerEintrag(pfad, true);
}

EigeneDatei::Gelesen EigeneDatei::lesen(const QString& pfad, qint64 hoechstBytes)
{
    Gelesen ergebnis;
#ifdef Q_OS_UNIX
    // Not blocking either: a named pipe put there must not hold the start.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing name, or a missing folder above it, counts as `Fehlt`. A link refused by
        // O_NOFOLLOW gives `Untauglich`.
        ergebnis.stand = errno == ENOENT ? Gelesen::Stand::Fehlt : Gelesen::Stand::Untauglich;
        return ergebnis;
    }
    struct stat st {};
    ergebnis.stand = Gelesen::Stand::Untauglich;
    if (eigeneRegulaereDatei(fd, &st) && st.st_size <= hoechstBytes) {
        QFile datei;
        if (datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            // Bounded again: the file may grow after it was measured.
            ergebnis.inhalt = datei.read(hoechstBytes + 1);
            // With a limit of 100 up to 101 bytes are read, and the 101st shows that the file is
            // too large. Partial content is dropped. An empty file is still `Gelesen`, so callers
            // must look at `stand`.
            if (datei.error() == QFileDevice::NoError && ergebnis.inhalt.size() <= hoechstBytes)
                ergebnis.stand = Gelesen::Stand::Gelesen;
            else
                ergebnis.inhalt.clear();
            // `datei` owns the descriptor now and closes it when destroyed; going on to the close
            // below would close it twice.
            return ergebnis;
        }
    }
    ::close(fd);
    return ergebnis;
#else
    const QFileInfo info(pfad);
    // A link whose target is gone does not "exist" for QFileInfo, yet must not pass as `Fehlt`.
    if (!info.exists() && !info.isSymLink())
        return ergebnis;
    ergebnis.stand = Gelesen::Stand::Untauglich;
    QFile datei(pfad);
    if (info.isSymLink() || !info.isFile() || info.size() > hoechstBytes || !datei.open(QIODevice::ReadOnly))
        return ergebnis;
    ergebnis.inhalt = datei.read(hoechstBytes + 1);
    if (ergebnis.inhalt.size() <= hoechstBytes && datei.error() == QFileDevice::NoError)
        ergebnis.stand = Gelesen::Stand::Gelesen;
    else
        ergebnis.inhalt.clear();
    return ergebnis;
#endif
}

bool EigeneDatei::zumAnhaengenOeffnen(QFile& datei, const QString& pfad)
{
#ifdef Q_OS_UNIX
    // The mode 0600 applies only when the file is created; an existing file keeps its rights.
    const int fd = ::open(QFile::encodeName(pfad).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st {};
    if (!eigeneRegulaereDatei(fd, &st) || !datei.open(fd, QIODevice::WriteOnly | QIODevice::Append,
                                                      QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (QFileInfo(pfad).isSymLink())
        return false;
    datei.setFileName(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Append);
#endif
}
