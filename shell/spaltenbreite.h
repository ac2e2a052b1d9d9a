#pragma once

class QWidget;

// Lets a column of the control window shrink below the width its contents
// would normally demand.
namespace Spaltenbreite {

// Lowers the minimum widths of the push buttons (to at most 64 px), labels,
// check boxes and combo boxes (to `mindestbreite`) that are inside `spalte`
// now, and lets the captions of the buttons, check boxes and combo boxes end
// in "…" when they get less room than their text needs (Beschriftungkuerzen).
// Push buttons with the dynamic property "gleicheBreite" set keep their
// width, so rows of equally wide buttons stay even. A label on one line that
// gets less room than its text carries its whole text as tool tip while it
// is cut (unless it has a tool tip of its own); a word-wrapped label keeps
// the height its lines need at its width. Does nothing for a null column or
// a width of 0 or less.
void quetschbarMachen(QWidget* spalte, int mindestbreite);

} // namespace Spaltenbreite
