#pragma once

#include <QString>
#include <QStringList>

// The name for something new that must not look like a copy of what is
// there: `wunsch` itself when no entry of `vergeben` has it, else the first
// free "wunsch (2)", "wunsch (3)", …
QString eindeutigerName(const QString& wunsch, const QStringList& vergeben);
