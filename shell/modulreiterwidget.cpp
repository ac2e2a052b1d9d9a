#include "shell/modulreiterwidget.h"

#include "shell/modulreiterleiste.h"

ModulReiterWidget::ModulReiterWidget(QWidget* parent)
    : QTabWidget(parent)
    , modulLeiste(new ModulReiterLeiste(this))
{
    setTabBar(modulLeiste);
    setObjectName(QStringLiteral("modulReiter"));
}
