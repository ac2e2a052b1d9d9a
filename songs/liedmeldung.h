#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A message box with the single button OK whose text is shown as plain
// text: titles and texts from songbook files must not turn it into markup.
void liedMeldungZeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text);
