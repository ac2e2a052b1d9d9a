#include "app/betriebsprotokoll.h"

#include "app/eigenedatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringConverter>
#include <QTextStream>

namespace {

constexpr qint64 maxGroesseVorRollover = 1048576;

// The backup worker writes beside the GUI thread: one line at a time, so
// that a rollover never renames the log under another thread's line.
QMutex& schreibSperre()
{
    static QMutex sperre;
    return sperre;
}

} // namespace

QString Betriebsprotokoll::pfadNeben(const QString& datenbankpfad)
{
    if (datenbankpfad.trimmed().isEmpty())
        return QString();
    const QString ordner = QFileInfo(datenbankpfad).absolutePath();
    return QDir(ordner).filePath(QStringLiteral("betriebsprotokoll.txt"));
}

QString Betriebsprotokoll::zeileBilden(const QString& zeitText, const QString& kategorie, const QString& text)
{
    QString einzeilig = text;
    einzeilig.replace(QLatin1Char('\n'), QLatin1Char(' '));
    einzeilig.remove(QLatin1Char('\r'));
    return QStringLiteral("%1  [%2]  %3").arg(zeitText, kategorie, einzeilig.trimmed());
}

bool Betriebsprotokoll::schreiben(const QString& datenbankpfad, const QString& kategorie, const QString& text)
{
    const QString pfad = pfadNeben(datenbankpfad);
    if (pfad.isEmpty())
        return false;

    const QMutexLocker sperre(&schreibSperre());
    // Only the log itself rolls over and takes the line: a link in its
    // place would carry the line into a file elsewhere.
    const QFileInfo info(pfad);
    if (EigeneDatei::istEigeneDatei(pfad) && info.size() > maxGroesseVorRollover) {
        const QString alt = pfad + QStringLiteral(".alt");
        QFile::remove(alt);
        QFile::rename(pfad, alt);
    }

    QFile datei;
    if (!EigeneDatei::zumAnhaengenOeffnen(datei, pfad))
        return false;

    QTextStream strom(&datei);
    strom.setEncoding(QStringConverter::Utf8);
    strom << zeileBilden(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                         kategorie, text)
          << '\n';
    strom.flush();
    return datei.flush();
}
