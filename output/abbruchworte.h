#pragma once

#include <QString>

// The operator's words for a video whose stream broke off or that the media
// framework refused: a file that is gone or cannot be read (itself, or the
// folder it lies in) is named as such; any other file broke while it played.
// The framework's own words go to the log, never in front of the operator.
QString abbruchworte(const QString& datei);
