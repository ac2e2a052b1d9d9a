#include "shell/aufklappschutz.h"

#include <QApplication>
#include <QKeyEvent>

Aufklappschutz::Aufklappschutz(QObject* parent)
    : QObject(parent)
{
}

bool Aufklappschutz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Accepted here, the key is no shortcut; the popup still gets it and
        // closes.
        if (taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier)
            ereignis->accept();
    }
    return QObject::eventFilter(objekt, ereignis);
}
