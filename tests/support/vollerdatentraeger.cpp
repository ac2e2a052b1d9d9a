/*
 * Mounts a tmpfs of limited size and uses one filler file to take up or give back its space. The
 * constructor records whether the mount worked; filling and unmounting depend on that flag, while
 * emptying and shrinking find the filler by name alone. Shrinking needs a filler written earlier.
 */
#include "support/vollerdatentraeger.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

const QString fuellname = QStringLiteral("fuellung.bin");

} // namespace

VollerDatentraeger::VollerDatentraeger(const QString& ordner, int kibibytes)
    : pfad(QDir(ordner).absolutePath())
{
#ifdef Q_OS_LINUX
    QDir().mkpath(pfad);
    const QByteArray optionen = QByteArrayLiteral("mode=0700,size=") + QByteArray::number(kibibytes) + "k";
    eingehaengt = ::mount("tmpfs", QFile::encodeName(pfad).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                          optionen.constData())
                  == 0;
    if (!eingehaengt)
        grund = QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(kibibytes);
    grund = QStringLiteral("only Linux has the tmpfs these tests use");
#endif
}

QString VollerDatentraeger::uebersprungen() const
{
    return QStringLiteral("FULL-DISK TEST NOT RUN: no tmpfs could be mounted on %1 (%2); it needs root or "
                          "CAP_SYS_ADMIN")
            .arg(pfad, grund);
}

VollerDatentraeger::~VollerDatentraeger()
{
#ifdef Q_OS_LINUX
    // Detached: a file a test still holds open must not keep it mounted.
    if (eingehaengt)
        ::umount2(QFile::encodeName(pfad).constData(), MNT_DETACH);
#endif
}

bool VollerDatentraeger::fuellen()
{
#ifdef Q_OS_LINUX
    if (!eingehaengt)
        return false;
    const QByteArray name = QFile::encodeName(QDir(pfad).filePath(fuellname));
    // Appending lets a later call top up a filler that was shrunk before.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // A disk too full to take even a new file already counts as full.
    if (fd < 0)
        return errno == ENOSPC;
    // Large blocks first, then ever smaller ones down to a single byte.
    const QByteArray block(64 * 1024, 'f');
    bool voll = false;
    // Sizes halve from 65536 to 1; each repeats until a write fails, and a short write just leads
    // to the next attempt.
    for (qsizetype groesse = block.size(); groesse >= 1; groesse /= 2) {
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(groesse));
            if (n < 0) {
                // An error other than ENOSPC ends the filling with false.
                voll = errno == ENOSPC;
                break;
            }
        }
        if (!voll)
            break;
    }
    ::close(fd);
    return voll;
#else
    return false;
#endif
}

void VollerDatentraeger::leeren()
{
    QFile::remove(QDir(pfad).filePath(fuellname));
}

bool VollerDatentraeger::freigeben(qint64 bytes)
{
    QFile f(QDir(pfad).filePath(fuellname));
    // Clamped at zero: releasing 300 bytes from a filler of 100 leaves it empty.
    return f.exists() && f.resize(qMax<qint64>(0, f.size() - bytes));
}
