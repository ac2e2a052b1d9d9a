#pragma once

// The child process of a video benchmark that shows a clip on the program's
// output window while its parent measures from outside: the parent reads the
// X server's picture and the child's processor time, so nothing of the
// measuring runs in the program's process.

#include <QSize>
#include <QString>

class QCoreApplication;

// Silences the child's message log (it stays out of the figures) and ends
// the event loop when the parent closes the child's input, or after
// `grenzeMs` (0: no bound).
void kindEndeEinrichten(QCoreApplication& app, int grenzeMs);

// Runs the output window at the top left, `groesse` large, with the media
// framework warmed up as a volunteer meets it, and shows `clip` on it: as a
// playlist entry, or with the library's repeat switch on when
// `wiederholen`. With `einschaltenNachMs` of 0 or more the clip goes live
// from the library with the switch off, and the switch is turned on that
// long after the go-live, while the clip plays. Returns the exit code once
// the parent lets it go.
int ausgabeKindLaufen(int argc, char** argv, const QSize& groesse, const QString& clip, bool wiederholen,
                      int grenzeMs, int einschaltenNachMs = -1);
