/*
 * Gives each list row a height that fits its text wrapped to the visible width. The width is read
 * from the viewport on every call, and a change empties the cache, since its heights hold for one
 * width alone. Empty text or a very narrow list keeps the base size.
 */
#include "bible/versumbruchzeichner.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

VersUmbruchZeichner::VersUmbruchZeichner(QListWidget* liste) : QStyledItemDelegate(liste), liste(liste) {}

VersUmbruchZeichner::~VersUmbruchZeichner() = default;

QSize VersUmbruchZeichner::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize basis = QStyledItemDelegate::sizeHint(option, index);
    if (!liste)
        return basis;
    const int breite = liste->viewport()->width() - 12;
    if (breite <= 40)
        return basis;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return basis;
    if (cacheBreite != breite) {
        hoehenCache.clear();
        cacheBreite = breite;
    }
    // A bold chapter row and a verse row with the same text differ in height.
    QStyleOptionViewItem opt = option;
    // Fills in the row's own font, which both the key and the measurement need.
    initStyleOption(&opt, index);
    const QString schluessel = opt.font.weight() > 500 ? QChar(0x0001) + text : text;
    const auto gefunden = hoehenCache.constFind(schluessel);
    if (gefunden != hoehenCache.constEnd())
        return QSize(breite, std::max(basis.height(), *gefunden));
    // The zero height sets no limit; the returned rectangle grows with the wrapped lines.
    const QRect rahmen = QFontMetrics(opt.font).boundingRect(QRect(0, 0, breite, 0), Qt::TextWordWrap, text);
    const int hoehe = rahmen.height() + 6;
    hoehenCache.insert(schluessel, hoehe);
    return QSize(breite, std::max(basis.height(), hoehe));
}
