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

// Chooses `gewaehlt` in the colour dialog that opens next.
inline DialogAntworten::Antwort farbe(const QColor& gewaehlt)
{
    return [gewaehlt](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        QVERIFY2(dialog, "kein Farbdialog");
        dialog->setCurrentColor(gewaehlt);
        dialog->accept();
    };
}

inline QString farbfeld(const QString& farbe)
{
    return QStringLiteral("background-color: %1;").arg(farbe);
}
