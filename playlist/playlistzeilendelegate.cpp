/*
 * Takes the base delegate's size hint and caps its width at the list's viewport; the height stays
 * as it is.
 */
#include "playlist/playlistzeilendelegate.h"

#include <QAbstractItemView>

QSize PlaylistZeilenDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize groesse = LiveMarkierungDelegate::sizeHint(option, index);
    if (auto* liste = qobject_cast<const QAbstractItemView*>(option.widget))
        groesse.setWidth(qMin(groesse.width(), liste->viewport()->width()));
    return groesse;
}
