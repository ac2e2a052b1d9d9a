/*
 * Answers icon and type for files from a cache keyed by the lower-cased suffix. Anything else goes
 * to Qt's provider. artFuer fills an entry on the first request, so "A.PDF" and "b.pdf" share one
 * lookup.
 */
#include "media/ordnersymbole.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutexLocker>

Ordnersymbole::Ordnersymbole(QObject* parent)
    : QObject(parent)
{
}

QIcon Ordnersymbole::icon(const QFileInfo& info) const
{
    if (!info.isFile())
        return QAbstractFileIconProvider::icon(info);
    return artFuer(info).symbol;
}

QString Ordnersymbole::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QAbstractFileIconProvider::type(info);
    return artFuer(info).name;
}

Ordnersymbole::Art Ordnersymbole::artFuer(const QFileInfo& info) const
{
    const QString endung = info.suffix().toLower();
    // The cache changes inside const methods; the lock is held until return, so search and insert
    // form one step.
    QMutexLocker halter(&sperre);
    const auto gefunden = arten.constFind(endung);
    if (gefunden != arten.constEnd())
        return gefunden.value();
    // The kind a name with this ending has, looked up once: the lookup by
    // name alone still tries every pattern of the database.
    const QMimeType typ =
            QMimeDatabase().mimeTypeForFile(QStringLiteral("datei.") + endung, QMimeDatabase::MatchExtension);
    Art art;
    art.symbol = QIcon::fromTheme(typ.iconName());
    // The icon theme may lack this type; the generic file icon then stands in and is cached too.
    if (art.symbol.isNull())
        art.symbol = QAbstractFileIconProvider::icon(QAbstractFileIconProvider::File);
    art.name = typ.comment().isEmpty() ? typ.name() : typ.comment();
    arten.insert(endung, art);
    return art;
}
