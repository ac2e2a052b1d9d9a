#include "media/medialibrarymodel.h"

MediaLibraryModel::MediaLibraryModel(Database* db, QObject* parent)
    : QAbstractListModel(parent)
    , datenbank(db)
{
}

MediaLibraryModel::~MediaLibraryModel() = default;

int MediaLibraryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(objekte.size());
}

QVariant MediaLibraryModel::data(const QModelIndex&, int) const
{
    // No rows are loaded before the first reload, so there is nothing to show.
    return {};
}
