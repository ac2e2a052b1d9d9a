#pragma once

class QMessageBox;

// A message box is as wide as its text and buttons; a longer title would be
// shortened by the window system in its middle ("Impo…ssen"). The box is
// widened so that its whole title fits the title bar beside the window
// system's own icon and buttons.
namespace Meldungstitel {

void einpassen(QMessageBox* box);

} // namespace Meldungstitel
