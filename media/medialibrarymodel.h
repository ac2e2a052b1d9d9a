#pragma once

#include "media/mediaobject.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

class Database;

// The list of media objects that the library tab shows: the objects of one
// library folder, or the whole library. It starts empty at the library root
// and loads nothing until it is asked to reload. The rows change only by a
// whole reload or by the removal of one row; nothing edits them in place.
class MediaLibraryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The drag format of media objects everywhere in the program: the ids as
    // decimal integers joined by "," in UTF-8, nothing else.
    static const QString MimeTypMedienobjektId;

    enum Rolle {
        MedienobjektIdRolle = Qt::UserRole + 1,   // int id
        MedientypRolle,                           // the kind's display name
        DateipfadRolle,
        ThumbnailPfadRolle,
        DauerRolle,                               // double seconds
        TagsRolle,                                // QStringList
        InhaltsgruppenRolle,                      // QStringList
        ImportdatumRolle,                         // QDateTime; deliberately without a role name
        // qint64: the import time in milliseconds since the epoch, the
        // smallest value for a missing time. Sorting 50,000 rows compares
        // this many times; a number costs nothing to hand over, a QDateTime
        // is copied into every comparison. Without a role name as well.
        ImportdatumSortierRolle
    };

    // The sort key of an import time: ordered as the times themselves,
    // with a missing time before every other.
    static qint64 importdatumSortierschluessel(const QDateTime& zeit);

    explicit MediaLibraryModel(Database* datenbank, QObject* parent = nullptr);
    // Releases the rows and the thumbnail icons; stored data is not touched.
    ~MediaLibraryModel() override;

    // Reads the list of the current folder, or of the whole library with the
    // all-folders switch on, and resets the model. A failed read gives an
    // empty list: the tab shows nothing rather than a stale list.
    void neuLaden();
    // Reloads also when `ordnerId` is the folder already shown, so callers
    // can use it to refresh. -1 is the library root.
    void aktuellenOrdnerSetzen(int ordnerId);
    // Reloads only when the switch really changes.
    void alleOrdnerSetzen(bool an);
    int aktuellerOrdner() const { return ordner; }
    // A copy of the row's object; a default object (id -1, kind Unbekannt)
    // for a row outside the list.
    MediaObject objektBeiIndex(int zeile) const;
    // Drops the first row of the object from the list after the caller has
    // deleted it from the catalogue; an id not listed changes nothing.
    void objektEntfernen(int medienobjektId);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QIcon thumbnailIcon(const MediaObject& objekt) const;

    Database* datenbank;            // not owned
    QList<MediaObject> objekte;     // in the order the database delivered them
    QList<qint64> sortierzeiten;    // per row: the import time's sort key
    int ordner = -1;                // -1: the library root
    bool alleOrdner = false;
    // Icons are made when a row is first shown, not at reload, so a reload
    // of a large library never touches the thumbnail files. A reload drops
    // them so that changed thumbnails show.
    mutable QHash<int, QIcon> iconCache;
};
