#include "memoryverse/goldenerverswidget.h"

GoldenerVersWidget::GoldenerVersWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
