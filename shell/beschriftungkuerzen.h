#pragma once

#include <QString>

class QWidget;

// Captions that do not fit: a push button, check box or (not editable) combo
// box narrower than its text shows the text shortened at its end with "…"
// and the whole text in its tool tip, instead of a text cut at both ends
// (push buttons centre their text) or at the right edge.
//
// The widget keeps its text and its size hint; only what is painted and the
// tool tip change, so layouts still try to give it the room it wants.
namespace Beschriftungkuerzen {

// Lets the widget shorten its caption from now on; several calls are the
// same as one. Other kinds of widget and a null pointer are ignored.
void einrichten(QWidget* widget);

// Whether `widget` shortens its caption (einrichten was called on it).
bool eingerichtet(const QWidget* widget);

// The caption as it is painted at the widget's present width: the whole text
// when it fits or the widget does not shorten it, else the shortened text
// ending in "…".
QString angezeigterText(const QWidget* widget);

// The text of the tool tip at the widget's present width: the widget's own
// tool tip when the caption fits; else the whole caption, followed on a new
// line by the widget's own tool tip, if it has one that does not hold the
// caption already.
QString tooltipText(const QWidget* widget);

} // namespace Beschriftungkuerzen
