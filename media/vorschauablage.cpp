/*
 * Turns a video's path, modification time and size into the name and path of its still, and picks
 * surplus entries from a list. It works on strings alone and touches no disk.
 */
#include "media/vorschauablage.h"

#include <QCryptographicHash>
#include <QDir>

namespace Vorschauablage {

QString dateinameFuer(const QString& pfad, qint64 aenderungMs, qint64 groesseBytes)
{
    const QString normal = QDir::fromNativeSeparators(pfad.trimmed());
    if (normal.isEmpty())
        return QString();
    const QByteArray hash = QCryptographicHash::hash(normal.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("%1_%2_%3.png")
            .arg(QString::fromLatin1(hash.left(24)), QString::number(aenderungMs), QString::number(groesseBytes));
}

QString pfadFuer(const QString& ordner, const QString& pfad, qint64 aenderungMs, qint64 groesseBytes)
{
    if (ordner.trimmed().isEmpty())
        return QString();
    const QString name = dateinameFuer(pfad, aenderungMs, groesseBytes);
    if (name.isEmpty())
        return QString();
    return QDir(ordner).filePath(name);
}

QStringList zuLoeschende(const QStringList& dateien, int behalten)
{
    // The caller's order decides: with 5 entries and 3 to keep, mid(0, 2) returns the first two.
    if (behalten < 0 || dateien.size() <= behalten)
        return {};
    return dateien.mid(0, dateien.size() - behalten);
}

} // namespace Vorschauablage
