/*
 * Gives items their foreground anew from the colour key each one stores, looked up in the active
 * skin, because a brush set on an item does not follow a change of skin by itself. List and table
 * items share one helper; tree items keep their data per column and are handled in place.
 */
#include "shell/skinvordergrund.h"
#include "shell/skin.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

template <typename Eintrag>
void nachziehen(Eintrag* eintrag)
{
    // Table cells and headers that were never set come in as null.
    if (!eintrag)
        return;
    const QString schluessel = eintrag->data(SKINFARBE_ROLLE).toString();
    if (!schluessel.isEmpty())
        eintrag->setForeground(QBrush(SkinManager::aktiv().farbe(schluessel)));
}

} // namespace

void skinVordergrundNachziehen(QWidget* wurzel)
{
    if (!wurzel)
        return;

    // findChildren searches every level below the root but leaves out the root itself.
    for (QListWidget* liste : wurzel->findChildren<QListWidget*>()) {
        for (int i = 0; i < liste->count(); ++i)
            nachziehen(liste->item(i));
    }

    for (QTableWidget* tabelle : wurzel->findChildren<QTableWidget*>()) {
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
            nachziehen(tabelle->horizontalHeaderItem(spalte));
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            nachziehen(tabelle->verticalHeaderItem(zeile));
            for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
                nachziehen(tabelle->item(zeile, spalte));
        }
    }

    for (QTreeWidget* baum : wurzel->findChildren<QTreeWidget*>()) {
        // The iterator also reaches nested items whose parents are collapsed.
        for (QTreeWidgetItemIterator it(baum); *it; ++it) {
            for (int spalte = 0; spalte < baum->columnCount(); ++spalte) {
                const QString schluessel = (*it)->data(spalte, SKINFARBE_ROLLE).toString();
                if (!schluessel.isEmpty())
                    (*it)->setForeground(spalte, QBrush(SkinManager::aktiv().farbe(schluessel)));
            }
        }
    }
}
