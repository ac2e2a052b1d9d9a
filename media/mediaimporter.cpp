#include "media/mediaimporter.h"

#include <QDir>

MediaImporter::MediaImporter(Database* db, const QString& ordner, QObject* parent)
    : QObject(parent)
    , datenbank(db)
    , thumbnailOrdner(ordner)
{
    QDir().mkpath(thumbnailOrdner);
}
