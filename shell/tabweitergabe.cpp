/*
 * Turns off the Tab handling of the text areas and item views already below a window, so it has to
 * run after the window's controls are built.
 */
#include "shell/tabweitergabe.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Tabweitergabe {

void einrichten(QWidget* fenster)
{
    if (!fenster)
        return;
    for (QPlainTextEdit* text : fenster->findChildren<QPlainTextEdit*>())
        text->setTabChangesFocus(true);
    for (QTextEdit* text : fenster->findChildren<QTextEdit*>())
        text->setTabChangesFocus(true);
    for (QAbstractItemView* liste : fenster->findChildren<QAbstractItemView*>())
        liste->setTabKeyNavigation(false);
}

} // namespace Tabweitergabe
