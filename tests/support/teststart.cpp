// Compiled into every test executable: what each of them needs before its
// first test function runs.
#include "support/tonpruefungsofort.h"

#include <QCoreApplication>

namespace {

void testsEinrichten()
{
    tonpruefungSofort();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(testsEinrichten)
