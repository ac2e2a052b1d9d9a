#include "shell/skin.h"
#include "shell/skinintern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace skinintern {

bool ordnerPrivatMachen(const QString& ordner)
{
    if (ordner.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(ordner).absolutePath());
#ifdef Q_OS_UNIX
    // The temporary folder is shared by every user of the machine. Whoever
    // creates the folder first owns it; a folder planted by someone else (or
    // a link to one) would let that user swap the images the interface loads.
    const QByteArray pfad = QFile::encodeName(ordner);
    if (::mkdir(pfad.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(pfad.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(pfad.constData(), S_IRWXU) != 0)
        return false;
    return true;
#else
    return QDir().mkpath(ordner);
#endif
}

bool symbolSchreiben(const QString& pfad, const QString& inhalt)
{
    const QByteArray bytes = inhalt.toUtf8();
    {
        QFile vorhanden(pfad);
        if (vorhanden.open(QIODevice::ReadOnly) && vorhanden.readAll() == bytes)
            return true;
    }
    // Another process may read the file at the same moment: it must see either
    // the old or the new image, never half of one.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(bytes) != bytes.size() || !datei.flush())
        return false;
    return datei.commit();
}

} // namespace skinintern

QString SkinManager::symbolOrdner(const QString& basis)
{
    const QString wurzel = basis.isEmpty() ? QDir::tempPath() : basis;
    QStringList kandidaten = {QDir(wurzel).filePath(QStringLiteral("lumenvia_skin"))};
#ifdef Q_OS_UNIX
    kandidaten << QDir(wurzel).filePath(QStringLiteral("lumenvia_skin-%1").arg(::geteuid()));
#endif
    for (const QString& ordner : kandidaten) {
        if (skinintern::ordnerPrivatMachen(ordner))
            return ordner;
    }
    return QString();
}
