#pragma once

#include <QWidget>

// The output window's page for a memory verse shown in learning steps. It
// paints everything itself and lets mouse events pass to what lies beneath.
// Until the memory verse is shown on the output the page stays empty and the
// window's black shows through.
class GoldenerVersWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GoldenerVersWidget(QWidget* parent = nullptr);
};
