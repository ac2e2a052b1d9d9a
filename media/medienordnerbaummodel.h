#pragma once

#include <QAbstractItemModel>
#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// The library's own folders as a tree for the folder pane of the library tab:
// one item per folder, nested as stored, showing its name and carrying its
// id. The library root is the invisible root of the tree, not an item.
class MedienordnerBaumModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int OrdnerIdRolle = Qt::UserRole + 1;

    // One folder of the tree. A node owns its children.
    struct Knoten
    {
        int id = -1;                  // -1 for the root
        QString name;
        int elternId = -1;            // as stored; -1: in the library root
        QDateTime erstellungsdatum;
        Knoten* eltern = nullptr;     // none for the root
        QList<Knoten*> kinder;        // in display order

        Knoten() = default;
        Knoten(const Knoten&) = delete;
        Knoten& operator=(const Knoten&) = delete;
        ~Knoten();
    };

    // Loads the tree at once.
    explicit MedienordnerBaumModel(Database* datenbank, QObject* parent = nullptr);
    ~MedienordnerBaumModel() override;

    // Rebuilds the whole tree from the database; every index and node from
    // before is invalid afterwards. A failed read gives an empty tree.
    void neuLaden();
    // Invalid for a negative or an unknown id: the root is not an item.
    QModelIndex indexFuerOrdnerId(int ordnerId) const;
    // The root for an invalid index.
    Knoten* knotenFuerIndex(const QModelIndex& index) const;
    // `start` itself when its id matches, else the first match of a
    // depth-first walk below it (a node before its children); none without one.
    static Knoten* knotenSuchen(Knoten* start, int ordnerId);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QModelIndex indexFuerKnoten(Knoten* knoten) const;

    Database* datenbank;   // not owned
    Knoten* wurzel;        // owned; kept across reloads
};
