#include "app/datenordner.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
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
    if ((vorher & (S_IRWXG | S_IRWXO)) == 0)
        return {};
    const QString rechte = QString::number(vorher & 0777, 8);
    if (::chmod(pfad.constData(), S_IRWXU) != 0) {
        return QStringLiteral("Der Datenordner %1 ist auch für andere Benutzer zugänglich (Rechte %2) und konnte "
                              "nicht geschützt werden.")
                .arg(QDir::toNativeSeparators(ordner), rechte);
    }
    return QStringLiteral("Der Datenordner %1 war auch für andere Benutzer zugänglich (Rechte %2); er ist jetzt nur "
                          "noch für den eigenen Benutzer zugänglich (Rechte 700).")
            .arg(QDir::toNativeSeparators(ordner), rechte);
#else
    return {};
#endif
}
