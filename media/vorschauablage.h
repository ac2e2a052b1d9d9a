#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Names of the video stills that the file-system browser keeps on disk. A
// still is named after its video's path, modification time and size, so a
// changed video never finds its old still.
namespace Vorschauablage {

// "<first 24 hex digits of SHA-1 of the path>_<mtime ms>_<size>.png"; the path
// is trimmed and written with "/" first. Empty for an empty or blank path.
QString dateinameFuer(const QString& pfad, qint64 aenderungMs, qint64 groesseBytes);
// The still's full path in `ordner`; empty when the folder is blank or the
// name is empty.
QString pfadFuer(const QString& ordner, const QString& pfad, qint64 aenderungMs, qint64 groesseBytes);
// The leading entries to delete so that the last `behalten` remain; none for
// a negative number or a list that is short enough.
QStringList zuLoeschende(const QStringList& dateien, int behalten);

} // namespace Vorschauablage
