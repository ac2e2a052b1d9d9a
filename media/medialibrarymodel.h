#pragma once

#include "media/mediaobject.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QList>

class Database;

// The list of media objects that the library tab shows: the objects of one
// library folder, or the whole library. It starts empty at the library root
// and loads nothing until it is asked to reload.
class MediaLibraryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit MediaLibraryModel(Database* datenbank, QObject* parent = nullptr);
    // Releases the rows and the thumbnail icons; stored data is not touched.
    ~MediaLibraryModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int aktuellerOrdner() const { return ordner; }

private:
    Database* datenbank;            // not owned
    QList<MediaObject> objekte;
    int ordner = -1;                // -1: the library root
    bool alleOrdner = false;
    mutable QHash<int, QIcon> iconCache;
};
