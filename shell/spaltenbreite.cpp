#include "shell/spaltenbreite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace Spaltenbreite {

namespace {

// Narrow enough for a short caption or a symbol; a button never gets more
// than it asks for itself.
constexpr int knopfMindestbreite = 64;

} // namespace

void quetschbarMachen(QWidget* spalte, int mindestbreite)
{
    if (!spalte || mindestbreite <= 0)
        return;

    const QList<QWidget*> widgets = spalte->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            if (knopf->property("gleicheBreite").toBool())
                continue;
            // An invalid size hint (-1) must not become a negative minimum.
            const int bevorzugt = std::max(0, knopf->sizeHint().width());
            knopf->setMinimumWidth(std::min(bevorzugt, knopfMindestbreite));
        } else if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)) {
            if (w->minimumSizeHint().width() > mindestbreite)
                w->setMinimumWidth(mindestbreite);
        }
    }
}

} // namespace Spaltenbreite
