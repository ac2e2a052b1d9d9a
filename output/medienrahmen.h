#pragma once

#include <QObject>

#include <functional>

// The media framework's own start (GStreamer's set-up, which builds its
// plug-in registry) on a worker thread of its own. On a fresh profile the
// registry is built by scanning every plug-in, several seconds; done on the
// GUI thread that froze the window right after it came up. Everything of
// the program that uses the framework on the GUI thread asks here first.
namespace Medienrahmen {

// Starts the set-up once per process; never waits. Safe to call again.
void vorbereiten();
// The set-up is over (whether the framework could be set up or not).
bool bereit();
// Runs `aufgabe` on the GUI thread once the set-up is over, as a posted
// call, unless `kontext` is gone by then. Starts the set-up when needed.
void wennBereit(QObject* kontext, std::function<void()> aufgabe);
// Runs `schritt` once the framework is set up and before anything else can
// use it: at once on the calling thread when the set-up is over, else on
// the worker right after the set-up. For changes that must precede the
// framework's first use (ranks of the registry's features).
void imStart(std::function<void()> schritt);
// For a use that cannot be put off (a medium asked for before the set-up
// is over): waits for the set-up at most `grenzeMs` ms; true when it is
// over. The start of the program never calls it.
bool abwarten(int grenzeMs = 60000);
// Whether GStreamer is set up in this process, by whomever.
bool eingerichtet();

// Test seam: runs on the worker before the set-up, which waits for it.
// Takes effect only when set before the first start.
void vorDemStartSetzen(std::function<void()> halt);

} // namespace Medienrahmen
