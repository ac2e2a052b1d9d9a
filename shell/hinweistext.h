#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

// Operating hints of the module tabs ("double click shows it live", ...), made
// in one place so every tab shows them alike. The skin's style sheet colours
// them through the dynamic property "hinweis".
namespace Hinweistext {

// A new italic, word-wrapped hint label; `eltern` (may be null) owns it.
QLabel* label(const QString& text, QWidget* eltern);

// One hint label listing the given lines, each trimmed and led by a bullet;
// blank lines are dropped.
QLabel* block(const QList<QString>& hinweiszeilen, QWidget* eltern);

} // namespace Hinweistext
