#include "output/abbruchworte.h"

#include <QCoreApplication>
#include <QFileInfo>

QString abbruchworte(const QString& datei)
{
    // A file in a folder that cannot be entered any more is not found at
    // all; one that is there but closed to this user is not readable.
    const QFileInfo info(datei);
    if (!info.isFile() || !info.isReadable())
        return QCoreApplication::translate("DisplayWindow", "Die Datei fehlt, ist nicht lesbar oder beschädigt.");
    return QCoreApplication::translate("DisplayWindow", "Die Wiedergabe brach ab.");
}
