#pragma once

#include <QtGlobal>

// The process's working set in KB, read from the operating system: the
// working-set counter on Windows, the resident set on Linux. 0 means the
// platform cannot tell, which switches the memory self-monitoring off.
qint64 arbeitsspeicherKb();
