#pragma once

#include <QTabWidget>

class ModulReiterLeiste;

// The control window's module tabs, drawn by a `ModulReiterLeiste`. Its
// object name "modulReiter" is what the skins' style sheets address.
// Ctrl+Tab and Ctrl+Shift+Tab change the module from anywhere in its window.
class ModulReiterWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit ModulReiterWidget(QWidget* parent = nullptr);

    ModulReiterLeiste* leiste() const { return modulLeiste; }

private:
    ModulReiterLeiste* modulLeiste;
};
