#include "app/datenordner.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

void Datenordner::privatAnlegen()
{
#ifdef Q_OS_UNIX
    // Covers everything made later in one place: SQLite's file and its
    // journals, the log, thumbnails, design sets, backups, the configuration.
    ::umask(S_IRWXG | S_IRWXO);
#endif
}

QString Datenordner::vorbereiten(const QString& ordner)
{
    QDir().mkpath(ordner);
#ifdef Q_OS_UNIX
    // A link or a folder of another user is left as it is: changing it is
    // not this program's business, and it could not anyway.
    const QByteArray pfad = QFile::encodeName(ordner);
    struct stat st {};
    if (::lstat(pfad.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    const mode_t vorher = st.st_mode & 07777;
    // A folder its owner made write-protected is refused as it is, not
    // changed: the start stops on it with the read-only message.
    if ((vorher & (S_IRWXG | S_IRWXO)) == 0 || (vorher & S_IWUSR) == 0)
        return {};
    const QString rechte = QString::number(vorher & 0777, 8);
    const mode_t nachher = vorher & ~static_cast<mode_t>(S_IRWXG | S_IRWXO);
    if (::chmod(pfad.constData(), nachher) != 0) {
        return QStringLiteral("Der Datenordner %1 ist auch für andere Benutzer zugänglich (Rechte %2) und konnte "
                              "nicht geschützt werden.")
                .arg(QDir::toNativeSeparators(ordner), rechte);
    }
    return QStringLiteral("Der Datenordner %1 war auch für andere Benutzer zugänglich (Rechte %2); er ist jetzt nur "
                          "noch für den eigenen Benutzer zugänglich (Rechte %3).")
            .arg(QDir::toNativeSeparators(ordner), rechte, QString::number(nachher & 0777, 8));
#else
    return {};
#endif
}

bool Datenordner::schreibgeschuetzt(const QString& ordner)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(ordner).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0;
#else
    Q_UNUSED(ordner);
    return false;
#endif
}

QStringList Datenordner::dateienSchuetzen(const QString& ordner)
{
    QStringList geaendert;
#ifdef Q_OS_UNIX
    const auto schuetzen = [&geaendert](const QString& pfad) {
        // Opened without following a link, and changed through the handle:
        // what is changed is the file that was looked at.
        const QByteArray name = QFile::encodeName(pfad);
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & (S_IRWXG | S_IRWXO | S_IXUSR)) != 0
            && ::fchmod(fd, st.st_mode & (S_IRUSR | S_IWUSR)) == 0)
            geaendert << pfad;
        ::close(fd);
    };
    for (const QString& o : {ordner, QDir(ordner).filePath(QStringLiteral("sicherungen"))}) {
        const QDir d(o);
        for (const QString& name : d.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
            schuetzen(d.filePath(name));
    }
#else
    Q_UNUSED(ordner);
#endif
    return geaendert;
}
