#pragma once

// The sound device check of the output windows, answered already: tests
// whose subject is not the check itself must not depend on how fast the
// real helper program starts on a busy machine. Every test executable
// starts with it (see teststart.cpp); tests of the check set their own
// probe and come back to this one.
void tonpruefungSofort();

#include <QString>

// The sound check's helper program where the build put it. Tests hand it to
// the check explicitly: the program looks for it beside its own executable
// only, and a test executable has none there.
QString pruefprogrammPfad();
