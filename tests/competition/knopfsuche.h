#pragma once

#include <QPushButton>
#include <QWidget>

// The first push button below `w` that carries exactly this text, or null.
inline QPushButton* knopf(QWidget* w, const QString& text)
{
    for (QPushButton* k : w->findChildren<QPushButton*>()) {
        if (k->text() == text)
            return k;
    }
    return nullptr;
}
