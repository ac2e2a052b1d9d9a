/*
 * Wraps Qt's file and folder dialogs so that each takes its start folder from startordner and
 * passes the result to merken before returning it. The two meet in QSettings: merken stores one
 * folder per kind under the key built by schluessel, and startordner reads it back. Nothing is
 * held in memory between calls, so a choice in one dialog already counts for the next one of the
 * same kind.
 */
#include "shell/dateidialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace Dateidialoge {

namespace {

QString schluessel(const Art& art)
{
    return QStringLiteral("dateidialoge/") + QLatin1String(art.schluessel);
}

bool gibtOrdner(const QString& pfad)
{
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}

} // namespace

QString startordner(const Art& art, const QString& bevorzugt)
{
    // A relative folder would be taken from the working folder.
    if (QDir::isAbsolutePath(bevorzugt) && gibtOrdner(bevorzugt))
        return QDir::cleanPath(bevorzugt);
    // The remembered folder may have been deleted or its drive removed since, so it is checked at
    // each use. The stored value is left alone and counts again once the folder is back.
    const QString gemerkt = QSettings().value(schluessel(art)).toString();
    if (gibtOrdner(gemerkt))
        return gemerkt;
    const QString ueblich = QStandardPaths::writableLocation(art.ersatz);
    if (gibtOrdner(ueblich))
        return ueblich;
    return QDir::homePath();
}

void merken(const Art& art, const QString& gewaehlt)
{
    // A cancelled dialog ends here, which keeps the folder remembered so far.
    if (gewaehlt.isEmpty())
        return;
    const QFileInfo info(gewaehlt);
    // Choosing /a/b/x.png stores /a/b, choosing the folder /a/b stores /a/b itself. A file about
    // to be saved need not exist yet: it is no folder, so its parent is stored.
    QSettings().setValue(schluessel(art), info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

QString dateiOeffnen(QWidget* eltern, const QString& titel, const Art& art, const QString& filter,
                     const QString& bevorzugt)
{
    const QString pfad = QFileDialog::getOpenFileName(eltern, titel, startordner(art, bevorzugt), filter);
    merken(art, pfad);
    return pfad;
}

QStringList dateienOeffnen(QWidget* eltern, const QString& titel, const Art& art, const QString& filter)
{
    const QStringList pfade = QFileDialog::getOpenFileNames(eltern, titel, startordner(art), filter);
    // first() needs a list that is not empty, and a cancelled dialog returns an empty one.
    if (!pfade.isEmpty())
        merken(art, pfade.first());
    return pfade;
}

QString dateiSpeichern(QWidget* eltern, const QString& titel, const Art& art, const QString& vorschlag,
                       const QString& filter)
{
    // A bare name would be proposed in the working folder.
    const QString start = QDir(startordner(art)).filePath(vorschlag);
    const QString pfad = QFileDialog::getSaveFileName(eltern, titel, start, filter);
    merken(art, pfad);
    return pfad;
}

QString ordnerWaehlen(QWidget* eltern, const QString& titel, const Art& art, const QString& bevorzugt)
{
    const QString ordner =
            QFileDialog::getExistingDirectory(eltern, titel, startordner(art, bevorzugt), QFileDialog::ShowDirsOnly);
    merken(art, ordner);
    return ordner;
}

} // namespace Dateidialoge
