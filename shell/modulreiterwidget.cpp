#include "shell/modulreiterwidget.h"

#include "shell/modulreiterleiste.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>

ModulReiterWidget::ModulReiterWidget(QWidget* parent)
    : QTabWidget(parent)
    , modulLeiste(new ModulReiterLeiste(this))
{
    setTabBar(modulLeiste);
    setObjectName(QStringLiteral("modulReiter"));

    // The tab widget's own Ctrl+Tab and Ctrl+Shift+Tab reach it only through
    // the widgets that pass them on: a selection box takes them for its
    // keyboard search, a tab widget inside a module for its own tabs, and
    // from the playlist they never come here. Keys of the whole window
    // change the module wherever the operator works; the step itself is the
    // tab widget's own.
    const auto modulTaste = [this](const QList<QKeySequence>& tasten, Qt::KeyboardModifiers umschalter) {
        auto* kurzbefehl = new QShortcut(this);
        kurzbefehl->setKeys(tasten);
        kurzbefehl->setContext(Qt::WindowShortcut);
        connect(kurzbefehl, &QShortcut::activated, this, [this, umschalter] {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Tab, umschalter);
            keyPressEvent(&taste);
        });
    };
    modulTaste({QKeySequence(Qt::CTRL | Qt::Key_Tab)}, Qt::ControlModifier);
    // From X11 Shift comes with Backtab, elsewhere with Tab.
    modulTaste({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
               Qt::ControlModifier | Qt::ShiftModifier);
}
