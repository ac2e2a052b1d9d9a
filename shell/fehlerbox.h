#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

class QWidget;

// A message box for errors that always fits the screen. Its text is plain
// (names and words from files and drivers never turn into markup); of a
// long text only the first lines show, the rest waits behind "Details"
// together with the details given, so that OK never leaves the screen.
namespace Fehlerbox {

std::unique_ptr<QMessageBox> erstellen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                                       const QString& text, const QString& details = QString());

// Builds the box with the single button OK and waits for it.
void zeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text,
            const QString& details = QString());

} // namespace Fehlerbox
