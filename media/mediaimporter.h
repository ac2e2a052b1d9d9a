#pragma once

#include <QObject>
#include <QString>

class Database;

// Turns files on disk into catalogued media objects and keeps their
// thumbnails and converted documents in the thumbnail folder. One importer
// lives for the whole run; the entry function owns it.
class MediaImporter : public QObject
{
    Q_OBJECT

public:
    // Creates the thumbnail folder with all missing parents; a folder that
    // cannot be made is not reported, later writes into it simply fail.
    MediaImporter(Database* datenbank, const QString& thumbnailOrdner, QObject* parent = nullptr);

private:
    Database* datenbank;     // not owned
    QString thumbnailOrdner;
};
