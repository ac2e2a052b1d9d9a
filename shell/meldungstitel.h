#pragma once

class QDialog;
class QMessageBox;
class QWidget;

// A message box or a small dialog is as wide as its text and buttons; a
// longer title would be shortened by the window system in its middle
// ("Impo…ssen"). The dialog is widened so that its whole title fits the
// title bar beside the window system's own icon and buttons.
namespace Meldungstitel {

void einpassen(QMessageBox* box);
// Any other dialog: its minimum width grows to the title's.
void einpassen(QDialog* dialog);

// The width a window needs for its whole title in the title bar.
int titelbreite(const QWidget* fenster);

} // namespace Meldungstitel
