#include "media/medialibrarymodel.h"

#include "database/database.h"

#include <QIconEngine>
#include <QImageReader>
#include <QMimeData>
#include <QSet>

#include <limits>
#include <optional>

namespace {

// An icon of a thumbnail file that reads the file only when it is painted.
// QIcon's own file icon decodes the whole picture as soon as it is made, and
// views ask every row for its icon to measure it; here measuring reads only
// the picture header, and the pixels follow on the first paint.
class VorschauIconEngine : public QIconEngine
{
public:
    explicit VorschauIconEngine(const QString& pfad)
        : pfad(pfad)
    {
    }

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        geladen().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return geladen().pixmap(groesse, modus, zustand);
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand, qreal skala) override
    {
        return geladen().pixmap(groesse, skala, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override
    {
        // Like a file icon: the picture's own size, scaled down to fit.
        QSize s = bildgroesse();
        if (s.isValid() && (s.width() > groesse.width() || s.height() > groesse.height()))
            s.scale(groesse, Qt::KeepAspectRatio);
        return s;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        const QSize s = bildgroesse();
        return s.isValid() ? QList<QSize>{s} : QList<QSize>{};
    }
    bool isNull() override { return !bildgroesse().isValid(); }
    QString key() const override { return QStringLiteral("lumenvia-vorschau"); }
    QIconEngine* clone() const override { return new VorschauIconEngine(*this); }

private:
    VorschauIconEngine(const VorschauIconEngine&) = default;

    const QIcon& geladen()
    {
        if (!inhalt)
            inhalt = QIcon(pfad);
        return *inhalt;
    }
    QSize bildgroesse()
    {
        if (!groesse) {
            QImageReader leser(pfad);
            QSize s = leser.size();
            // Formats that cannot tell their size from the header are read whole.
            if (!s.isValid() && leser.canRead())
                s = leser.read().size();
            groesse = s;
        }
        return *groesse;
    }

    QString pfad;
    std::optional<QSize> groesse;   // from the header; invalid when unreadable
    std::optional<QIcon> inhalt;    // the decoded picture, made on the first paint
};

} // namespace

qint64 MediaLibraryModel::importdatumSortierschluessel(const QDateTime& zeit)
{
    // An invalid time sorts before every valid one, as QDateTime itself
    // orders them.
    return zeit.isValid() ? zeit.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

const QString MediaLibraryModel::MimeTypMedienobjektId = QStringLiteral("application/x-vesperon-medienobjekt-id");

MediaLibraryModel::MediaLibraryModel(Database* db, QObject* parent)
    : QAbstractListModel(parent)
    , datenbank(db)
{
}

MediaLibraryModel::~MediaLibraryModel() = default;

void MediaLibraryModel::neuLaden()
{
    beginResetModel();
    QList<MediaObject> neu;
    if (datenbank)
        neu = alleOrdner ? datenbank->medienobjekteLaden() : datenbank->medienobjekteImOrdnerLaden(ordner);
    objekte = std::move(neu);
    sortierzeiten.clear();
    sortierzeiten.reserve(objekte.size());
    for (const MediaObject& o : std::as_const(objekte))
        sortierzeiten.append(importdatumSortierschluessel(o.importdatum));
    iconCache.clear();
    endResetModel();
}

void MediaLibraryModel::aktuellenOrdnerSetzen(int ordnerId)
{
    ordner = ordnerId;
    neuLaden();
}

void MediaLibraryModel::alleOrdnerSetzen(bool an)
{
    if (an == alleOrdner)
        return;
    alleOrdner = an;
    neuLaden();
}

MediaObject MediaLibraryModel::objektBeiIndex(int zeile) const
{
    if (zeile < 0 || zeile >= objekte.size())
        return MediaObject();
    return objekte.at(zeile);
}

void MediaLibraryModel::objektEntfernen(int medienobjektId)
{
    for (qsizetype i = 0; i < objekte.size(); ++i) {
        if (objekte.at(i).id != medienobjektId)
            continue;
        const int zeile = static_cast<int>(i);
        beginRemoveRows(QModelIndex(), zeile, zeile);
        objekte.removeAt(i);
        sortierzeiten.removeAt(i);
        endRemoveRows();
        return;
    }
}

int MediaLibraryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(objekte.size());
}

QIcon MediaLibraryModel::thumbnailIcon(const MediaObject& objekt) const
{
    const auto treffer = iconCache.constFind(objekt.id);
    if (treffer != iconCache.constEnd())
        return *treffer;
    const QIcon icon(new VorschauIconEngine(objekt.thumbnailPfad));
    iconCache.insert(objekt.id, icon);
    return icon;
}

QVariant MediaLibraryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= objekte.size() || index.column() != 0)
        return {};
    const MediaObject& o = objekte.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return o.titel;
    case Qt::DecorationRole:
        if (o.thumbnailPfad.isEmpty())
            return {};
        return thumbnailIcon(o);
    case Qt::ToolTipRole:
        return QStringLiteral("%1\n%2").arg(o.titel, medientypDisplayName(o.medientyp));
    case MedienobjektIdRolle:
        return o.id;
    case MedientypRolle:
        return medientypDisplayName(o.medientyp);
    case DateipfadRolle:
        return o.dateipfad;
    case ThumbnailPfadRolle:
        return o.thumbnailPfad;
    case DauerRolle:
        return o.dauerSekunden;
    case TagsRolle:
        return o.tags;
    case InhaltsgruppenRolle:
        return o.inhaltsgruppen;
    case ImportdatumRolle:
        return o.importdatum;
    case ImportdatumSortierRolle:
        return sortierzeiten.at(index.row());
    default:
        return {};
    }
}

QStringList MediaLibraryModel::mimeTypes() const
{
    return {MimeTypMedienobjektId};
}

QMimeData* MediaLibraryModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    // Several columns or repeated indexes of one row carry one id, in the
    // order of the row's first appearance.
    QSet<int> gesehen;
    QStringList ids;
    for (const QModelIndex& index : indexes) {
        const int zeile = index.row();
        if (gesehen.contains(zeile))
            continue;
        gesehen.insert(zeile);
        ids << QString::number(objektBeiIndex(zeile).id);
    }
    auto* daten = new QMimeData;
    daten->setData(MimeTypMedienobjektId, ids.join(QLatin1Char(',')).toUtf8());
    return daten;
}

Qt::ItemFlags MediaLibraryModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (index.isValid())
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QHash<int, QByteArray> MediaLibraryModel::roleNames() const
{
    // Only the object's fields: no names of the base class's standard roles,
    // and the import time stays reachable by number alone.
    return {
        {MedienobjektIdRolle, QByteArrayLiteral("medienobjektId")},
        {MedientypRolle, QByteArrayLiteral("medientyp")},
        {DateipfadRolle, QByteArrayLiteral("dateipfad")},
        {ThumbnailPfadRolle, QByteArrayLiteral("thumbnailPfad")},
        {DauerRolle, QByteArrayLiteral("dauer")},
        {TagsRolle, QByteArrayLiteral("tags")},
        {InhaltsgruppenRolle, QByteArrayLiteral("inhaltsgruppen")},
    };
}
