#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class QListWidget;

// Lets long verses wrap in rows of the right height while the verse list has
// no horizontal scroll bar; heights are measured once per text and width.
class VersUmbruchZeichner : public QStyledItemDelegate
{
public:
    explicit VersUmbruchZeichner(QListWidget* liste);
    ~VersUmbruchZeichner() override;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QListWidget* liste = nullptr;
    mutable QHash<QString, int> hoehenCache;
    mutable int cacheBreite = -1;
};
