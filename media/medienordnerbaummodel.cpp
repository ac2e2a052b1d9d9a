/*
 * Keeps the stored folders as a tree of nodes and answers Qt's item model calls from it. The
 * database is read only in neuLaden, which the constructor runs, so views see that snapshot until
 * the next reload. Valid indexes carry their node's pointer, and knotenFuerIndex turns an index
 * back into its node, with wurzel standing for the invalid one.
 */
#include "media/medienordnerbaummodel.h"

#include "database/database.h"

#include <QHash>

MedienordnerBaumModel::Knoten::~Knoten()
{
    // Recursive: each child frees its own children, so deleting a node frees its whole subtree.
    qDeleteAll(kinder);
}

MedienordnerBaumModel::MedienordnerBaumModel(Database* db, QObject* parent)
    : QAbstractItemModel(parent)
    , datenbank(db)
    , wurzel(new Knoten)
{
    wurzel->name = tr("Bibliothek");
    neuLaden();
}

MedienordnerBaumModel::~MedienordnerBaumModel()
{
    delete wurzel;
}

void MedienordnerBaumModel::neuLaden()
{
    beginResetModel();
    // Only the folders go; wurzel stays with its name. The list is cleared because qDeleteAll
    // leaves the dangling pointers in it.
    qDeleteAll(wurzel->kinder);
    wurzel->kinder.clear();

    // Ordered by name ignoring case, so siblings appear in that order.
    const QList<MedienordnerInfo> zeilen = datenbank ? datenbank->medienordnerAlleLaden() : QList<MedienordnerInfo>();

    // Two passes: rows come sorted by name, so a child can precede its parent, and linking has to
    // wait until nachId holds every node.
    QList<Knoten*> knoten;
    knoten.reserve(zeilen.size());
    QHash<int, Knoten*> nachId;
    nachId.reserve(zeilen.size());
    for (const MedienordnerInfo& z : zeilen) {
        auto* k = new Knoten;
        k->id = z.id;
        k->name = z.name;
        k->elternId = z.elternOrdnerId;
        k->erstellungsdatum = z.erstellungsdatum;
        knoten << k;
        nachId.insert(z.id, k);
    }

    for (Knoten* k : std::as_const(knoten)) {
        Knoten* eltern = k->elternId >= 0 ? nachId.value(k->elternId, nullptr) : nullptr;
        // A parent chain that leads back to the folder itself (only in a
        // damaged file) would hang the folders outside the tree, where the
        // walks loop and the nodes are never freed: such a folder goes to the
        // top level, like one whose parent is missing.
        for (Knoten* vorfahr = eltern; vorfahr; vorfahr = vorfahr->eltern) {
            // Example: folder 1 has parent 2 and 2 has parent 1. Linking 1 first puts it under 2;
            // for 2 the walk visits 1, then 2 itself, so 2 goes to the top level with 1 below it.
            if (vorfahr == k) {
                eltern = nullptr;
                break;
            }
        }
        if (!eltern)
            eltern = wurzel;
        eltern->kinder << k;
        k->eltern = eltern;
    }
    endResetModel();
}

MedienordnerBaumModel::Knoten* MedienordnerBaumModel::knotenSuchen(Knoten* start, int ordnerId)
{
    if (!start)
        return nullptr;
    if (start->id == ordnerId)
        return start;
    for (Knoten* kind : std::as_const(start->kinder)) {
        if (Knoten* treffer = knotenSuchen(kind, ordnerId))
            return treffer;
    }
    return nullptr;
}

MedienordnerBaumModel::Knoten* MedienordnerBaumModel::knotenFuerIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return wurzel;
    return static_cast<Knoten*>(index.internalPointer());
}

QModelIndex MedienordnerBaumModel::indexFuerKnoten(Knoten* knoten) const
{
    if (!knoten || !knoten->eltern)
        return {};
    // The row is searched in the parent's list, so the cost grows with the number of siblings.
    return createIndex(static_cast<int>(knoten->eltern->kinder.indexOf(knoten)), 0, knoten);
}

QModelIndex MedienordnerBaumModel::indexFuerOrdnerId(int ordnerId) const
{
    if (ordnerId < 0)
        return {};
    return indexFuerKnoten(knotenSuchen(wurzel, ordnerId));
}

QModelIndex MedienordnerBaumModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex checks against rowCount and columnCount, so at(row) below stays in range.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, knotenFuerIndex(parent)->kinder.at(row));
}

QModelIndex MedienordnerBaumModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    Knoten* eltern = knotenFuerIndex(index)->eltern;
    if (!eltern || eltern == wurzel)
        return {};
    return indexFuerKnoten(eltern);
}

int MedienordnerBaumModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return static_cast<int>(knotenFuerIndex(parent)->kinder.size());
}

int MedienordnerBaumModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant MedienordnerBaumModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Knoten* k = knotenFuerIndex(index);
    if (role == Qt::DisplayRole)
        return k->name;
    if (role == OrdnerIdRolle)
        return k->id;
    return {};
}
