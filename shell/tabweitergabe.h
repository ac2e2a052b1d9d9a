#pragma once

class QWidget;

// In the operator's window Tab moves on from every control: a tab character
// typed into a note, or a table's walk from cell to cell that starts again
// at the first cell, would hold the keys there, and an operator without a
// mouse could not get out forwards. The arrow keys still move in a text and
// between a table's cells.
namespace Tabweitergabe {

// Every text area and every list or table in `fenster` passes Tab and
// Shift+Tab on to the next control, through their own switches.
void einrichten(QWidget* fenster);

} // namespace Tabweitergabe
