#pragma once

#include <QDateTime>
#include <QString>

// SQLite's datetime('now') writes UTC as "yyyy-MM-dd HH:mm:ss". These turn
// such texts into UTC date-times and bounds into comparable texts.
QDateTime sqlZeitLesen(const QString& text);
QString sqlZeitSchreiben(const QDateTime& zeit);
