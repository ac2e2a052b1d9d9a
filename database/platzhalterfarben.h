#pragma once

#include <QColor>
#include <QString>

// The fixed text colours an operator can give a placeholder row in the
// playlist list. Keys are compared exactly, letter case included; the colour
// shows only in the operator's list, never on the output.
namespace PlatzhalterFarben {

// The translated label of a key; "Standard" for any other text.
QString bezeichnung(const QString& schluessel);

// The opaque colour of a key; an invalid colour for any other text.
QColor farbe(const QString& schluessel);

} // namespace PlatzhalterFarben
