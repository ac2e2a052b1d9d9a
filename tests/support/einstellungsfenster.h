#pragma once

// Small steps the settings-window tests take again and again: find a named
// control, press a button of the window, answer a colour dialog, and the
// style a colour swatch carries.

#include "settingswindow/einstellungendialog.h"
#include "support/dialogantworten.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>

template<typename T>
T* teil(const QWidget& eltern, const QString& name)
{
    T* gefunden = eltern.findChild<T*>(name);
    if (!gefunden)
        qFatal("Kein Element %s", qPrintable(name));
    return gefunden;
}

inline void knopfDruecken(EinstellungenDialog& dialog, QDialogButtonBox::StandardButton welcher)
{
    dialog.findChild<QDialogButtonBox*>()->button(welcher)->click();
}

inline void uebernehmen(EinstellungenDialog& dialog)
{
    knopfDruecken(dialog, QDialogButtonBox::Apply);
}

// Chooses `gewaehlt` in the colour dialog that opens next, noting the colour
// it started at.
inline DialogAntworten::Antwort farbe(const QColor& gewaehlt, QColor* start = nullptr)
{
    return [gewaehlt, start](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        QVERIFY2(dialog, "kein Farbdialog");
        if (start)
            *start = dialog->currentColor();
        dialog->setCurrentColor(gewaehlt);
        dialog->accept();
    };
}

inline QString farbfeld(const QString& farbe)
{
    return QStringLiteral("background-color: %1;").arg(farbe);
}
