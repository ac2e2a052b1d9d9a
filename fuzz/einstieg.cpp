// The libFuzzer driver of one entry of fuzz/ziele.h; the entry's name comes
// from the build (LUMENVIA_FUZZ_ZIEL).
#include "fuzz/ziele.h"

#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Readers of design sets and key bindings need the GUI classes, not a
    // screen; the catalogue and the settings stay in the temporary folders.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    return Fuzzziele::LUMENVIA_FUZZ_ZIEL(daten, groesse);
}
